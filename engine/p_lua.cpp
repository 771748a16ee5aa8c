/*
 * Wraps Lua states and their stack values. State chooses an allocator and a set of libraries from
 * its sandbox kind, runs code, and records failures. StackValue handles that copy one another
 * share a single stack slot through a ring of links. The slot is released only when the last
 * handle of the ring leaves, and the stack shrinks only past a run of released slots at the top.
 * Table reads check the value's type first, and they run under a protected call when a metatable
 * could raise an error. CollectAllGarbage reaches every open state through the OpenStates list.
 */
#include "engine/p_lua.h"

#include <lua.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/p_log.h"
#include "engine/p_lua_data.h"
#include "platform/os.h"

namespace p_engine {
namespace Lua {
namespace {

// Slots whose handles are gone hold this marker until everything above them
// is released too.
const char g_releaseMarker = 0;

// Only logs the error text; nothing else is done here.
int LuaPanic(lua_State* L) {
    const char* text = lua_tostring(L, -1);
    WriteLog(LOG_ERROR, "p_lua", __LINE__, text ? text : "unknown lua error");
    return 0;
}

void EnsureRoom(lua_State* L, int n, const char* what) {
    if (!lua_checkstack(L, n)) throw Error(std::string("lua stack cannot grow for ") + what);
}

// A count hook that ends runaway player files.
void InstructionHook(lua_State* L, lua_Debug*) {
    // Runs once every 1000 instructions, so each call takes 1000 from the budget that Run stores
    // in the registry. The error raised when the budget reaches zero unwinds to Run's protected
    // call.
    lua_getfield(L, LUA_REGISTRYINDEX, "p_engine.budget");
    lua_Number left = lua_tonumber(L, -1) - 1000;
    lua_pop(L, 1);
    lua_pushnumber(L, left);
    lua_setfield(L, LUA_REGISTRYINDEX, "p_engine.budget");
    if (left <= 0) luaL_error(L, "instruction limit reached");
}

// Opens only the base, table, string and math libraries, then removes the listed globals and
// string.dump. The count hook is set last, so library setup does not spend the budget.
void OpenSandboxed(lua_State* L) {
    static const luaL_Reg libs[] = {{"", luaopen_base}, {LUA_TABLIBNAME, luaopen_table},
                                    {LUA_STRLIBNAME, luaopen_string}, {LUA_MATHLIBNAME, luaopen_math}};
    for (const luaL_Reg& lib : libs) {
        lua_pushcfunction(L, lib.func);
        lua_pushstring(L, lib.name);
        lua_call(L, 1, 0);
    }
    // Nothing that reaches files, code loading or the collector's internals.
    for (const char* name : {"dofile", "loadfile", "load", "loadstring", "require", "module", "collectgarbage",
                             "getfenv", "setfenv", "newproxy", "os", "io", "package", "debug"}) {
        lua_pushnil(L);
        lua_setglobal(L, name);
    }
    lua_getglobal(L, "string");
    lua_pushnil(L);
    lua_setfield(L, -2, "dump");
    lua_pop(L, 1);
    lua_sethook(L, InstructionHook, LUA_MASKCOUNT, 1000);
}

// Reads t[key] where the key is on top of the stack and the table at `table`;
// a table with a metatable is read under protection, so a failing __index
// throws instead of ending the program.
int ProtectedGet(lua_State* L) {
    lua_gettable(L, 1);
    return 1;
}

// Without a metatable, no __index or other metamethod can run, so a plain lua_gettable is used.
// Otherwise the read runs under lua_pcall. On success the key copy is removed, so the stack ends
// with only the value in the key's place, just as in the direct path.
void ReadTableKey(lua_State* L, int table) {
    if (!lua_getmetatable(L, table)) {
        lua_gettable(L, table);
        return;
    }
    lua_pop(L, 1);
    // stack: ..., key
    lua_pushcfunction(L, ProtectedGet);
    lua_pushvalue(L, table);
    lua_pushvalue(L, -3);  // the key
    if (lua_pcall(L, 2, 1, 0) != 0) {
        std::string msg = lua_tostring(L, -1) ? lua_tostring(L, -1) : "error";
        lua_pop(L, 2);  // error and key
        throw Error("table read failed: " + msg);
    }
    lua_remove(L, -2);  // the key
}

}  // namespace

// Player files get a bounded heap, so a file that builds a huge string or
// table fails to run instead of exhausting memory.
void* State::BoundedAlloc(void* ud, void* ptr, size_t osize, size_t nsize) {
    // ud is the state's byte count. Frees always succeed and shrinking is never refused; only
    // growth past kMemoryLimit returns null. The count changes only when realloc succeeds.
    size_t& used = *static_cast<size_t*>(ud);
    if (nsize == 0) {
        used -= osize;
        std::free(ptr);
        return nullptr;
    }
    if (nsize > osize && used + (nsize - osize) > kMemoryLimit) return nullptr;
    void* p = std::realloc(ptr, nsize);
    if (p) used = used - osize + nsize;
    return p;
}

// ---- StackValue ----

StackValue::StackValue(lua_State* L, int index) : L_(L), index_(index), prev_(this), next_(this) {}

StackValue::StackValue(const StackValue& other) : L_(other.L_), index_(other.index_), prev_(this), next_(this) {
    Join(other);
}

StackValue& StackValue::operator=(const StackValue& other) {
    if (this == &other) return *this;
    // Already sharing the slot: nothing to do.
    for (const StackValue* p = next_; p != this; p = p->next_)
        if (p == &other) return *this;
    Leave();
    L_ = other.L_;
    index_ = other.index_;
    prev_ = next_ = this;
    Join(other);
    return *this;
}

StackValue::~StackValue() { Leave(); }

// Inserts this handle into other's ring right after other, so every handle of the ring now shares
// the slot.
void StackValue::Join(const StackValue& other) {
    next_ = other.next_;
    prev_ = &other;
    other.next_->prev_ = this;
    other.next_ = this;
}

// Only the last handle of a ring releases the slot; the others just unlink themselves.
void StackValue::Leave() {
    if (next_ == this) {
        Release();
        return;
    }
    prev_->next_ = next_;
    next_->prev_ = prev_;
    prev_ = next_ = this;
}

// The slot becomes a marker, and then every marker at the top is popped. Example: with slots 3, 4
// and 5 held, releasing 4 pops nothing. Releasing 5 afterwards pops both 5 and 4, and slot 3
// stays.
void StackValue::Release() {
    if (!L_ || index_ <= 0 || index_ > lua_gettop(L_)) return;
    lua_pushlightuserdata(L_, const_cast<char*>(&g_releaseMarker));
    lua_replace(L_, index_);
    int count = 0;
    for (int i = lua_gettop(L_); i >= 1; --i) {
        if (lua_type(L_, i) == LUA_TLIGHTUSERDATA && lua_touserdata(L_, i) == &g_releaseMarker)
            ++count;
        else
            break;
    }
    lua_pop(L_, count);
}

int StackValue::Type() const { return lua_type(L_, index_); }

double StackValue::ToNumber() const { return lua_tonumber(L_, index_); }

// Examples: 3.9 gives 3, -3.9 gives -3, and 3e9 gives 2147483647.
int StackValue::ToInt() const {
    // Truncated toward zero; values past the int range are clamped, NaN is 0.
    double v = ToNumber();
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

// A non-boolean is true only if lua_tonumber reads a nonzero number. Nil, tables and non-numeric
// strings are false.
bool StackValue::ToBool() const {
    if (lua_type(L_, index_) == LUA_TBOOLEAN) return lua_toboolean(L_, index_) != 0;
    return lua_tonumber(L_, index_) != 0;
}

// Only strings and numbers convert; every other type gives an empty string. lua_tostring turns a
// number into a string in place in its slot.
std::string StackValue::ToString() const {
    int t = lua_type(L_, index_);
    if (t != LUA_TSTRING && t != LUA_TNUMBER) return std::string();
    const char* s = lua_tostring(L_, index_);
    return s ? std::string(s) : std::string();
}

int StackValue::Length() const { return static_cast<int>(lua_objlen(L_, index_)); }

void StackValue::CheckTable(const char* what) const {
    if (lua_type(L_, index_) != LUA_TTABLE)
        throw Error(std::string(what) + " read from a value of type " + lua_typename(L_, lua_type(L_, index_)));
}

// The names in the checks' messages are only made when a check fails: the
// reads run thousands of times a frame.
StackValue StackValue::GetField(const std::string& key) const {
    if (lua_type(L_, index_) != LUA_TTABLE) CheckTable(("field [" + key + "]").c_str());
    EnsureRoom(L_, 3, "a field read");
    lua_pushlstring(L_, key.data(), key.size());
    ReadTableKey(L_, index_);
    return StackValue(L_, lua_gettop(L_));
}

StackValue StackValue::GetIndex(int i) const {
    if (lua_type(L_, index_) != LUA_TTABLE) CheckTable(("index [" + std::to_string(i) + "]").c_str());
    EnsureRoom(L_, 3, "an index read");
    lua_pushnumber(L_, i);
    ReadTableKey(L_, index_);
    return StackValue(L_, lua_gettop(L_));
}

std::vector<std::string> StackValue::GetKeys() const {
    CheckTable("keys");
    EnsureRoom(L_, 4, "a key list");
    std::vector<std::string> keys;
    // The key is read from a copy: converting a number key in place would
    // break the traversal.
    lua_pushnil(L_);
    // lua_next leaves the key and its value on the stack. The copy and the value are popped, so
    // the original key stays for the next step. A key that is neither a string nor a number comes
    // out as an empty string.
    while (lua_next(L_, index_) != 0) {
        lua_pushvalue(L_, -2);
        const char* k = lua_tostring(L_, -1);
        keys.push_back(k ? k : "");
        lua_pop(L_, 2);
    }
    return keys;
}

// ---- State ----

namespace {
std::vector<State*>& OpenStates() {
    static std::vector<State*> states;
    return states;
}
}  // namespace

State::State(Sandbox sandbox) : sandbox_(sandbox) { Open(); }

State::~State() { Close(); }

void State::Open() {
    // PlayerData states count their bytes in allocated_ through BoundedAlloc. DataOnly states open
    // no libraries at all.
    L_ = sandbox_ == Sandbox::PlayerData ? lua_newstate(BoundedAlloc, &allocated_) : luaL_newstate();
    if (!L_) throw Error("can't create lua state");
    OpenStates().push_back(this);
    lua_atpanic(L_, LuaPanic);
    if (sandbox_ == Sandbox::PlayerData)
        OpenSandboxed(L_);
    else if (sandbox_ == Sandbox::None)
        luaL_openlibs(L_);
}

void State::Close() {
    if (L_) {
        auto& states = OpenStates();
        // The state is dropped from the list before lua_close, so CollectAllGarbage never touches
        // a closed state.
        states.erase(std::remove(states.begin(), states.end(), this), states.end());
        lua_close(L_);
    }
    L_ = nullptr;
    allocated_ = 0;
}

void State::Reset() {
    Close();
    Open();
}

namespace {
std::string g_lastFailure;
}

int State::Failed(const std::string& shownName, const std::string& error) {
    // Example: for shown name "a.lua", the error "a.lua:3: x" is stored as it is, while "syntax"
    // becomes "a.lua: syntax". Every failure returns 1.
    g_lastFailure = error.find(shownName) == std::string::npos ? shownName + ": " + error : error;
    P_LOG(LOG_ERROR, "p_lua", boost::format("can't do lua file [%1%]. error: %2%") % shownName % error);
    return 1;
}

const std::string& State::LastFailure() { return g_lastFailure; }

int State::Run(const std::string& code, const std::string& chunkName, const std::string& shownName) {
    const char* error = nullptr;
    std::string refused;
    if (sandbox_ == Sandbox::PlayerData) {
        // A chunk starting with the first byte of Lua's binary signature is refused before
        // loading. Every accepted run gets a fresh instruction budget.
        if (!code.empty() && code[0] == LUA_SIGNATURE[0]) {
            refused = "precompiled chunks are not accepted";
        } else {
            lua_pushnumber(L_, static_cast<lua_Number>(kInstructionLimit));
            lua_setfield(L_, LUA_REGISTRYINDEX, "p_engine.budget");
        }
    }
    if (refused.empty()) {
        if (luaL_loadbuffer(L_, code.data(), code.size(), chunkName.c_str()) != 0 ||
            lua_pcall(L_, 0, 0, 0) != 0) {
            error = lua_tostring(L_, -1);
            refused = error ? error : "unknown error";
            lua_pop(L_, 1);
            // What a failed run built is garbage now; free it before the next
            // run meets the memory bound.
            lua_gc(L_, LUA_GCCOLLECT, 0);
        } else {
            return 0;
        }
    }
    // Both a refused chunk and a failed load or run end here with a nonzero result.
    return Failed(shownName, refused);
}

int State::DoFile(const std::string& path) {
    if (sandbox_ == Sandbox::DataOnly) {
        std::string error;
        const DataRead read = ReadDataFile(*this, path, &error);
        if (read == DataRead::kRead) return 0;
        return Failed(path, read == DataRead::kMissing ? "cannot open " + path : error);
    }
    std::ifstream in(platform::NativePath(path), std::ios::binary);
    if (!in) return Failed(path, "cannot open " + path);
    std::stringstream ss;
    ss << in.rdbuf();
    // By Lua's convention, "@" marks the chunk name as a file path in error messages, while "=" in
    // DoString makes the name appear as it is.
    return Run(ss.str(), "@" + path, path);
}

int State::DoString(const std::string& code, const std::string& chunkName) {
    if (sandbox_ == Sandbox::DataOnly) {
        // DataOnly text is parsed as data and never run as Lua code.
        const DataFile file = ParseData(code);
        if (!file.Ok()) return Failed(chunkName, file.error);
        PushData(*this, file);
        return 0;
    }
    return Run(code, "=" + chunkName, chunkName);
}

StackValue State::GetGlobal(const std::string& name) {
    EnsureRoom(L_, 4, "a global read");
    lua_pushlstring(L_, name.data(), name.size());
    ReadTableKey(L_, LUA_GLOBALSINDEX);
    return StackValue(L_, lua_gettop(L_));
}

State* GetEngineLuaState() {
    // Created on the first call and lives until the program ends.
    static State state;
    return &state;
}

size_t CollectAllGarbage() {
    size_t freed = 0;
    for (State* state : OpenStates()) {
        lua_State* L = state->Raw();
        // lua_gc reports usage in kilobytes plus a remainder in bytes, so the two are combined
        // into bytes. Only decreases are added to the total.
        const size_t before = static_cast<size_t>(lua_gc(L, LUA_GCCOUNT, 0)) * 1024 + lua_gc(L, LUA_GCCOUNTB, 0);
        lua_gc(L, LUA_GCCOLLECT, 0);
        const size_t after = static_cast<size_t>(lua_gc(L, LUA_GCCOUNT, 0)) * 1024 + lua_gc(L, LUA_GCCOUNTB, 0);
        if (before > after) freed += before - after;
    }
    return freed;
}

}  // namespace Lua
}  // namespace p_engine
