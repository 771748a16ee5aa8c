/*
 * Tests the Lua wrapper. State owns an interpreter, and StackValue pins one value in a stack slot
 * and reads it, its fields and its indexes as C++ values. Lua errors come out as Error exceptions
 * with the stack put back. LogCapture routes engine log lines into g_lines for tests that check
 * what was logged. Later tests cover file loading, garbage collection across all open states, and
 * the PlayerData sandbox, which refuses system access, loaders, precompiled chunks and runaway
 * scripts.
 */
#include "engine/p_lua.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/p_log.h"
#include "support/temp_dir.h"

using p_engine::Lua::Error;
using p_engine::Lua::Sandbox;
using p_engine::Lua::StackValue;
using p_engine::Lua::State;

namespace {

// Shared by all tests; LogCapture clears it, so each capture sees only its own lines.
std::vector<std::string> g_lines;
void Collect(int, const std::string& line) { g_lines.push_back(line); }

// Installs Collect when made and removes it when destroyed, so the observer lasts only for the
// test's scope.
struct LogCapture {
    LogCapture() {
        g_lines.clear();
        p_engine::SetLogObserver(Collect);
    }
    ~LogCapture() { p_engine::SetLogObserver(nullptr); }
};

// Returns the state so a load and a read can chain, as in Loaded(a, ...).GetGlobal(...).
State& Loaded(State& s, const char* code) {
    EXPECT_EQ(0, s.DoString(code, "test"));
    return s;
}

}  // namespace

// Worked trace: three values sit above base; freeing the bottom one pops nothing, freeing the top
// pops just its own slot since the middle is still held, and freeing the middle then pops its slot
// together with the bottom one released earlier.
TEST(LuaStackValue, OutOfOrderReleaseShrinksOnlyWhenTopGoes) {
    State s;
    Loaded(s, "a = 1 b = 2 c = 3");
    lua_State* L = s.Raw();
    const int base = lua_gettop(L);
    auto* first = new StackValue(s.GetGlobal("a"));
    auto* second = new StackValue(s.GetGlobal("b"));
    auto* third = new StackValue(s.GetGlobal("c"));
    EXPECT_EQ(base + 3, lua_gettop(L));
    delete first;
    EXPECT_EQ(base + 3, lua_gettop(L));
    delete third;
    EXPECT_EQ(base + 2, lua_gettop(L));  // the second value still holds its slot
    EXPECT_EQ(2, second->ToInt());
    delete second;
    EXPECT_EQ(base, lua_gettop(L));
}

// original, copy and assigned share one slot, which stays on the stack until the last of them
// goes, here the heap copy; the stack is then back at base.
TEST(LuaStackValue, CopySharesSlotAndOutlivesOriginal) {
    State s;
    Loaded(s, "t = { name = 'tower' }");
    const int base = lua_gettop(s.Raw());
    StackValue* copy = nullptr;
    {
        StackValue original = s.GetGlobal("t").GetField("name");
        copy = new StackValue(original);
        StackValue assigned = s.GetGlobal("t");
        assigned = original;  // releases the table's slot, joins the ring
        EXPECT_EQ("tower", assigned.ToString());
    }
    EXPECT_EQ("tower", copy->ToString());
    delete copy;
    EXPECT_EQ(base, lua_gettop(s.Raw()));
}

TEST(LuaStackValue, Conversions) {
    State s;
    Loaded(s, "half = 0.5 yes = 'yes' one = '1' t = {} big = 7.99 neg = -7.99 three = 3 flag = true nope = false");
    // By the cases: ToBool is true for numbers and numeric strings, false for other strings, nil
    // and tables, and a boolean's own value; ToInt truncates toward zero; ToString gives numbers
    // as text and an empty string for nil, tables and booleans.
    struct Case {
        const char* name;
        bool asBool;
        int asInt;
        const char* asString;
    } cases[] = {
        {"half", true, 0, "0.5"},  {"missing", false, 0, ""}, {"yes", false, 0, "yes"},
        {"one", true, 1, "1"},     {"t", false, 0, ""},       {"big", true, 7, "7.99"},
        {"neg", true, -7, "-7.99"}, {"three", true, 3, "3"},   {"flag", true, 0, ""},
        {"nope", false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StackValue v = s.GetGlobal(c.name);
        EXPECT_EQ(c.asBool, v.ToBool());
        EXPECT_EQ(c.asInt, v.ToInt());
        EXPECT_EQ(c.asString, v.ToString());
    }
}

TEST(LuaStackValue, FieldAndIndexReads) {
    State s;
    Loaded(s, "T = { list = { 10, 20, 30 }, n = 4 }");
    StackValue t = s.GetGlobal("T");
    EXPECT_EQ(3, t.GetField("list").Length());
    EXPECT_EQ(20, t.GetField("list").GetIndex(2).ToInt());
    // Type 0 is Lua's nil type; a missing field reads without error, but going into it or indexing
    // a number throws Error, and the message names the key.
    EXPECT_EQ(0, t.GetField("absent").Type());
    EXPECT_THROW(t.GetField("absent").GetField("x"), Error);
    EXPECT_THROW(t.GetField("n").GetIndex(1), Error);
    try {
        t.GetField("n").GetField("deep");
        FAIL();
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("deep"), std::string::npos);
    }
}

// The error raised inside __index turns into an Error, and leaving the scope releases t, so the
// stack returns to base.
TEST(LuaStackValue, FailingMetamethodThrowsInsteadOfPanicking) {
    State s;
    Loaded(s, "T = setmetatable({}, { __index = function() error('boom') end })");
    const int base = lua_gettop(s.Raw());
    {
        StackValue t = s.GetGlobal("T");
        EXPECT_THROW(t.GetField("x"), Error);
    }
    EXPECT_EQ(base, lua_gettop(s.Raw()));
}

// A lookup through a failing _G metamethod throws in the same way, leaves the stack balanced and
// keeps the state usable.
TEST(LuaState, FailingGlobalsMetamethodThrowsInsteadOfPanicking) {
    State s;
    Loaded(s, "setmetatable(_G, { __index = function(_, k) error('no global ' .. k) end })");
    const int base = lua_gettop(s.Raw());
    EXPECT_THROW(s.GetGlobal("missing"), Error);
    EXPECT_EQ(base, lua_gettop(s.Raw()));
    Loaded(s, "present = 3");
    EXPECT_EQ(3, s.GetGlobal("present").ToInt());
}

TEST(LuaStackValue, KeysOfTable) {
    State s;
    Loaded(s, "T = { a = 1, b = 2, c = 3 } M = { 'x', 'y', z = 1 }");
    const int base = lua_gettop(s.Raw());
    {
        std::vector<std::string> keys = s.GetGlobal("T").GetKeys();
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), keys);
        // Number keys are listed as text without breaking the walk.
        keys = s.GetGlobal("M").GetKeys();
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ((std::vector<std::string>{"1", "2", "z"}), keys);
    }
    // Walking both tables leaves nothing behind on the stack.
    EXPECT_EQ(base, lua_gettop(s.Raw()));
}

// Out-of-range numbers clamp to the int limits, 1e300 to 2147483647 and -1e300 to -2147483648, and
// NaN reads as 0.
TEST(LuaStackValue, HugeNumbersClampToInt) {
    State s;
    Loaded(s, "big = 1e300 small = -1e300 nan = 0/0");
    EXPECT_EQ(2147483647, s.GetGlobal("big").ToInt());
    EXPECT_EQ(-2147483647 - 1, s.GetGlobal("small").ToInt());
    EXPECT_EQ(0, s.GetGlobal("nan").ToInt());
}

// DoFile returns 1 and logs exactly one Error-level line naming the path; the same state then
// loads a good file and returns 0.
TEST(LuaState, DoFileReportsMissingAndKeepsWorking) {
    LogCapture log;
    testsupport::TempDir dir;
    testsupport::WriteFile(dir.File("good.lua"), "value = 42");
    State s;
    EXPECT_EQ(1, s.DoFile(dir.File("missing.lua")));
    ASSERT_EQ(1u, g_lines.size());
    EXPECT_NE(g_lines[0].find("can't do lua file [" + dir.File("missing.lua") + "]"), std::string::npos);
    EXPECT_NE(g_lines[0].find("| Error     |"), std::string::npos);
    EXPECT_EQ(0, s.DoFile(dir.File("good.lua")));
    EXPECT_EQ(42, s.GetGlobal("value").ToInt());
}

namespace {
// Garbage a state keeps until a collection: the collector is stopped so no
// step of it runs before the one under test.
size_t MadeGarbage(State& s) {
    // With the collector stopped, the 20000 dead tables stay counted until a collection is forced.
    lua_gc(s.Raw(), LUA_GCSTOP, 0);
    Loaded(s, "local t = {} for i = 1, 20000 do t[i] = {i} end t = nil");
    // LUA_GCCOUNT gives kilobytes in use, so multiplying by 1024 gives bytes.
    return static_cast<size_t>(lua_gc(s.Raw(), LUA_GCCOUNT, 0)) * 1024;
}
size_t Used(State& s) { return static_cast<size_t>(lua_gc(s.Raw(), LUA_GCCOUNT, 0)) * 1024; }
}  // namespace

TEST(LuaState, CollectAllGarbageReachesEveryOpenState) {
    State a;
    State reset;
    reset.Reset();  // reopened: counted once, under its new interpreter
    auto gone = std::make_unique<State>();
    MadeGarbage(*gone);
    gone.reset();  // closed: must not be visited
    const size_t aBefore = MadeGarbage(a);
    const size_t resetBefore = MadeGarbage(reset);
    // Other open states (the engine's) may free a little too.
    const size_t freed = p_engine::Lua::CollectAllGarbage();
    // Each state must drop more than 256 KiB, and the total CollectAllGarbage reports must cover
    // both drops to within 2048 bytes.
    EXPECT_LT(Used(a) + 256 * 1024, aBefore);
    EXPECT_LT(Used(reset) + 256 * 1024, resetBefore);
    EXPECT_GE(freed + 2048, (aBefore - Used(a)) + (resetBefore - Used(reset)));
    // Nothing left to free the second time.
    EXPECT_LT(p_engine::Lua::CollectAllGarbage(), 64u * 1024);
    // Still working after the collection.
    EXPECT_EQ(3, Loaded(a, "x = 1 + 2").GetGlobal("x").ToInt());
}

// DoString returns 1 on a runtime error; assignments made before the error stay, and the ones
// after it never run.
TEST(LuaState, BrokenFileKeepsWhatRanBeforeTheError) {
    LogCapture log;
    State s;
    EXPECT_EQ(1, s.DoString("before = 1\nerror('stop')\nafter = 2", "broken"));
    EXPECT_EQ(1, s.GetGlobal("before").ToInt());
    EXPECT_TRUE(s.GetGlobal("after").IsNil());
}

TEST(LuaSandbox, RefusesSystemAccessAndLoaders) {
    LogCapture log;
    // Each refused line reaches the system, a loader, the debug library or bytecode, and must end
    // with 1; math, string.format and table.concat keep working afterwards.
    State s(Sandbox::PlayerData);
    const char* refused[] = {
        "os.execute('true')",        "io.open('/etc/passwd')", "require('os')",
        "dofile('/etc/passwd')",     "loadstring('return 1')()", "load(function() return nil end)",
        "debug.getinfo(1)",          "package.loadlib('x', 'y')", "string.dump(print)",
    };
    for (const char* code : refused) {
        SCOPED_TRACE(code);
        EXPECT_EQ(1, s.DoString(code, "player"));
    }
    EXPECT_EQ(0, s.DoString("x = { 1, 2, math.floor(2.5), string.format('%d', 3), table.concat({'a'}) }", "ok"));
    // x[4] is the string '3' from string.format, which ToInt reads as the number 3.
    EXPECT_EQ(3, s.GetGlobal("x").GetIndex(4).ToInt());
}

TEST(LuaSandbox, RefusesPrecompiledChunks) {
    LogCapture log;
    // Compile a chunk in an ordinary state, then hand its bytes to the sandbox.
    State plain;
    // string.dump emits bytecode, which starts with the ESC byte checked below.
    ASSERT_EQ(0, plain.DoString("chunk = string.dump(function() pwned = true end)", "dump"));
    std::string bytes;
    {
        StackValue chunk = plain.GetGlobal("chunk");
        size_t len = 0;
        const char* p = lua_tolstring(plain.Raw(), chunk.Index(), &len);
        bytes.assign(p, len);
    }
    ASSERT_FALSE(bytes.empty());
    ASSERT_EQ('\033', bytes[0]);

    testsupport::TempDir dir;
    testsupport::WriteFile(dir.File("profile.lua"), bytes);
    State s(Sandbox::PlayerData);
    // The sandbox refuses the file before running it, so pwned stays unset and the last log line
    // mentions the precompiled form.
    EXPECT_EQ(1, s.DoFile(dir.File("profile.lua")));
    EXPECT_TRUE(s.GetGlobal("pwned").IsNil());
    ASSERT_FALSE(g_lines.empty());
    EXPECT_NE(g_lines.back().find("precompiled"), std::string::npos);
    // The ordinary state still takes its own content in either form.
    EXPECT_EQ(0, plain.DoFile(dir.File("profile.lua")));
}

// An endless loop, a 2^27-byte string and a table that keeps growing by megabyte strings each end
// with 1, and the state still loads a small file afterwards.
TEST(LuaSandbox, EndsRunawayLoopsAndHugeAllocations) {
    LogCapture log;
    State s(Sandbox::PlayerData);
    EXPECT_EQ(1, s.DoString("while true do end", "loop"));
    EXPECT_EQ(1, s.DoString("big = string.rep('x', 2^27)", "huge"));
    EXPECT_EQ(1, s.DoString("local t = {} for i = 1, 1e9 do t[i] = string.rep('x', 2^20) .. i end", "grow"));
    // The state is still usable for a sane file afterwards.
    EXPECT_EQ(0, s.DoString("name = 'ok'", "after"));
    EXPECT_EQ("ok", s.GetGlobal("name").ToString());
}
