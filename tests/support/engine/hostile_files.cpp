/*
 * Builds the damaged and hostile contents that tests feed to the game's data loading, each paired
 * with a name for the case. Bytecode compiles a short chunk in a throwaway Lua state and dumps it,
 * so one entry is a binary chunk rather than source text. The os.execute entry embeds the caller's
 * marker path.
 */
#include "support/engine/hostile_files.h"

#include <lua.hpp>

namespace testsupport {
namespace {

// Real precompiled Lua, as luac would write it.
std::string Bytecode() {
    lua_State* L = luaL_newstate();
    // The chunk is only compiled and dumped here, never run.
    luaL_loadstring(L, "CONFIG = { screen_width = 1 } score = 1 os.exit(3)");
    std::string out;
    lua_dump(
        L,
        [](lua_State*, const void* p, size_t n, void* ud) {
            static_cast<std::string*>(ud)->append(static_cast<const char*>(p), n);
            // Returning 0 tells lua_dump the piece was taken and the dump goes on.
            return 0;
        },
        &out);
    lua_close(L);
    return out;
}

}  // namespace

std::vector<Hostile> HostileFiles(const std::string& marker) {
    return {
        {"swallowed limit", "while true do pcall(function() while true do end end) end"},
        {"C stack", "n = 200000 x = ('a'):rep(n):find(('a?'):rep(n)..('a'):rep(n))"},
        {"memory bound", "t = {} for i = 1, 1e9 do t[i] = ('x'):rep(1e6) end"},
        {"global metatable", "setmetatable(_G, {__index = function() error('x') end})"},
        {"CONFIG metatable", "CONFIG = setmetatable({}, {__index = function() error('x') end})"},
        {"dofile redefined", "dofile = function() end"},
        {"os.execute", "os.execute('touch " + marker + "') score = 1"},
        {"20 MB string", "name = \"" + std::string(20u << 20, 'x') + "\""},
        {"10000 nested tables", "CONFIG = " + std::string(10000, '{') + std::string(10000, '}')},
        {"bytecode", Bytecode()},
        {"NUL byte", std::string("next_uin = 3;\0\nactive_num = 0;\n", 31)},
        {"invalid UTF-8", "name = { \"\xff\xfe\" };\n"},
        {"function value", "score = function() return 1 end"},
    };
}

}  // namespace testsupport
