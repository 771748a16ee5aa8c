// Thin wrapper over Lua 5.1: a state that runs files and hands out handles
// to the values its reads push on the stack.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

struct lua_State;

namespace p_engine {
namespace Lua {

// Thrown when a state cannot be made, a field or index is read from a value
// that is not a table, or the stack cannot grow. The text names what was read.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& what) : std::runtime_error(what) {}
};

class State;

// A handle to one stack slot. Copies share the slot through a ring; the slot
// is released when the last copy goes, and the stack shrinks as soon as the
// topmost live value is released.
class StackValue {
public:
    StackValue(lua_State* L, int index);
    StackValue(const StackValue& other);
    StackValue& operator=(const StackValue& other);
    ~StackValue();

    int Type() const;
    double ToNumber() const;
    int ToInt() const;
    bool ToBool() const;
    std::string ToString() const;
    int Length() const;
    bool IsTable() const { return Type() == 5; }
    bool IsNil() const { return Type() == 0; }

    StackValue GetField(const std::string& key) const;
    StackValue GetIndex(int i) const;
    std::vector<std::string> GetKeys() const;

    lua_State* Raw() const { return L_; }
    int Index() const { return index_; }

private:
    void Join(const StackValue& other);
    void Leave();  // leaves the ring; releases the slot when this was the last copy
    void Release();
    void CheckTable(const char* what) const;

    lua_State* L_;
    int index_;
    mutable const StackValue* prev_;
    mutable const StackValue* next_;
};

// Content a player can change runs in a sandbox (PlayerData): no os, io,
// package, debug or loaders, no precompiled chunks, and a bound on
// instructions. Player files are not run at all (DataOnly): the state holds
// no function, and DoFile and DoString read the text as data (p_lua_data.h).
enum class Sandbox { None, PlayerData, DataOnly };

class State {
public:
    explicit State(Sandbox sandbox = Sandbox::None);
    ~State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // Runs a file; 0 on success, 1 after logging the error.
    int DoFile(const std::string& path);
    // Runs source text under a chunk name; same results as DoFile.
    int DoString(const std::string& code, const std::string& chunkName);
    StackValue GetGlobal(const std::string& name);
    // The Error line of a file that could not be done ("can't do lua file
    // [path]. error: ..."); returns 1, DoFile's result for it.
    static int Failed(const std::string& shownName, const std::string& error);
    // The error of the last file or text that could not be done (it names
    // the file and line where Lua does), for a message to the player.
    static const std::string& LastFailure();

    // Closes the interpreter and opens a fresh one (same sandbox).
    void Reset();

    lua_State* Raw() const { return L_; }
    bool Sandboxed() const { return sandbox_ != Sandbox::None; }
    // Instruction bound of a sandboxed run.
    static constexpr long kInstructionLimit = 5'000'000;
    static constexpr size_t kMemoryLimit = 64u << 20;

private:
    void Open();
    void Close();
    int Run(const std::string& code, const std::string& chunkName, const std::string& shownName);

    static void* BoundedAlloc(void* ud, void* ptr, size_t osize, size_t nsize);

    lua_State* L_ = nullptr;
    Sandbox sandbox_;
    size_t allocated_ = 0;
};

// The engine's own state, created on first use and kept to program exit.
State* GetEngineLuaState();

// A full collection in every open state; returns the bytes freed. Long-lived
// states keep what a screen built until their collector's next cycle.
size_t CollectAllGarbage();

}  // namespace Lua
}  // namespace p_engine
