// The city, castle, trophy and wall tables of the game configuration as the
// game and level_check read them: the configuration reader, the chapter,
// castle and wall checks, the trophy bars, the medal messages' thresholds,
// the jigsaw's settings, the inhabitants' script, and a profile held to
// what was read. The input is a data file whose globals stand for the
// configuration's (m_castle, a21_wall, a25_treasures, g_interface,
// levels_build_msg, m_common, a33_mapresult, different_man, ...). Whatever
// the values, nothing crashes, hangs or overflows, and what the readers keep
// stays inside the ranges the game indexes with.
//
// Seeds (the shipped tables) and crashers: tests/data/game/content_tables/.
// The seeds are written from the built content by
//   FUZZ_WRITE_SEEDS=<content folder> fuzz_content_tables seeds
// Run from that folder:
//   fuzz_content_tables -max_len=65536 corpus seeds -artifact_prefix=crashers/
// and keep what it finds under crashers/ (tests/game/fuzz_cases_test.cpp
// replays every file of the folder through this body).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <lua.hpp>

#include "engine/p_lua.h"
#include "engine/p_lua_data.h"
#include "game/city/city_data_check.h"
#include "game/city/m_man_rules.h"
#include "game/shell/game_config.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"
#include "game/wall/w_puzzle_config.h"
#include "game/windows/city/a3_map_messages.h"
#include "game/windows/front/a25_trophies.h"

namespace {

using p_engine::Lua::StackValue;
using p_engine::Lua::State;

void Fail(const std::string& what) {
    std::fprintf(stderr, "content tables: %s\n", what.c_str());
    std::abort();
}

}  // namespace

int FuzzContentTables(const uint8_t* data, size_t size) {
    using namespace game;
    const p_engine::Lua::DataFile file =
        p_engine::Lua::ParseData(std::string(reinterpret_cast<const char*>(data), size));
    if (!file.Ok()) return 0;
    State config(p_engine::Lua::Sandbox::DataOnly);
    p_engine::Lua::PushData(config, file);

    _GAME_CONFIG read;
    ReadGameConfig(config, config, read);
    if (read.max_upgrades < 0 || read.max_upgrades > kMaxCastleUpgrades) Fail("max_upgrades out of range");
    for (int h = 0; h < kHeroGames; ++h)
        if (read.hero_games[h] != 0 && read.hero_games[h] != kHeroJigsaw && read.hero_games[h] != kHeroHiddenObject)
            Fail("a hero game no wall knows");
    for (int n = 0; n < kChapterCount; ++n) {
        const _CHAPTER_CONFIG& c = read.chapter[n];
        if (c.build_open.size() > static_cast<size_t>(kMaxBuildOpen)) Fail("build_open too long");
        for (int b : c.build_open)
            if (b < 0 || b >= kBuildingCount) Fail("build_open names no building");
        std::string error;
        for (int t : ReadBuildMessageThresholds(config.GetGlobal("levels_build_msg"), n, BuildMessageCount(c), &error))
            if (t < 0) Fail("a negative message threshold");
    }

    CheckChapters(config);
    CheckCastle(config);
    CheckWall(config);
    ReadNumHouses(config);
    puzzle::ReadPuzzleConfig(config.GetGlobal("a21_wall"));
    ReadManScript(config, kHouseSlots);

    _A25_TROPHIES::Manager trophies;
    trophies.LoadThresholds(config);
    for (int t : trophies.Thresholds())
        if (t < 0) Fail("a negative trophy bar");

    // A profile at every edge, held to what was read.
    _PROFILE p;
    p.castle_upgrade = kCastleNames - 1;
    for (int h = 0; h < kHeroCount; ++h) p.heroinfo_state[h] = h % (kHeroOpened + 1);
    p.HoldToContent(read, "fuzz");
    if (read.max_upgrades > 0 && p.castle_upgrade > read.max_upgrades) Fail("castle_upgrade above the castle's");
    for (int h = 0; h < kHeroCount; ++h)
        if (p.heroinfo_state[h] < 0 || p.heroinfo_state[h] > kHeroOpened) Fail("a hero state no wall knows");
    return 0;
}

#ifndef TOLLAMIR_FUZZ_REPLAY
namespace {

// A value of the configuration as data-file text; empty for a function.
std::string Value(lua_State* L, int index, int depth) {
    switch (lua_type(L, index)) {
        case LUA_TNUMBER: {
            char text[64];
            std::snprintf(text, sizeof text, "%.17g", lua_tonumber(L, index));
            return text;
        }
        case LUA_TSTRING: {
            size_t n = 0;
            const char* s = lua_tolstring(L, index, &n);
            return game::LuaQuote(std::string(s, n));
        }
        case LUA_TBOOLEAN: return lua_toboolean(L, index) ? "true" : "false";
        case LUA_TTABLE: {
            if (depth >= 15) return "{}";
            std::string out = "{ ";
            const int table = index < 0 ? lua_gettop(L) + 1 + index : index;
            lua_pushnil(L);
            while (lua_next(L, table) != 0) {
                const std::string value = Value(L, -1, depth + 1);
                if (!value.empty()) {
                    if (lua_type(L, -2) == LUA_TNUMBER) {
                        out += "[" + Value(L, -2, depth + 1) + "] = ";
                    } else if (lua_type(L, -2) == LUA_TSTRING) {
                        out += "[" + Value(L, -2, depth + 1) + "] = ";
                    } else {
                        lua_pop(L, 1);
                        continue;
                    }
                    out += value + ", ";
                }
                lua_pop(L, 1);
            }
            return out + "}";
        }
        default: return std::string();
    }
}

// With FUZZ_WRITE_SEEDS naming a content folder, writes each table the
// readers take, and all of them in one file, into the folder given as the
// first argument, then ends.
void WriteSeeds(const char* content, const std::string& folder) {
    State config;
    const std::string base = std::string(content) + "/";
    if (config.DoFile(base + "p_game.lua") != 0) Fail("the configuration does not run");
    State man;
    const bool haveMen = man.DoFile(base + "data/game/m_map/m_man.lua") == 0;
    std::string all;
    for (const char* name : {"m_castle", "a21_wall", "a25_treasures", "g_interface", "levels_build_msg", "m_common",
                             "a33_mapresult", "debug"}) {
        lua_State* L = config.Raw();
        lua_getglobal(L, name);
        const std::string text = std::string(name) + " = " + Value(L, -1, 1) + "\n";
        lua_pop(L, 1);
        std::ofstream(folder + "/" + name + ".lua") << text;
        all += text;
    }
    if (haveMen) {
        lua_State* L = man.Raw();
        std::string men;
        lua_pushnil(L);
        while (lua_next(L, LUA_GLOBALSINDEX) != 0) {
            const std::string key = lua_type(L, -2) == LUA_TSTRING ? lua_tostring(L, -2) : "";
            static const std::set<std::string> kLibraries = {"_G",        "_VERSION", "package", "string", "table",
                                                             "math",      "io",       "os",      "debug",  "coroutine"};
            if (!key.empty() && !kLibraries.count(key) && lua_type(L, -1) != LUA_TFUNCTION) {
                const std::string value = Value(L, -1, 1);
                if (!value.empty()) men += key + " = " + value + "\n";
            }
            lua_pop(L, 1);
        }
        std::ofstream(folder + "/m_man.lua") << men;
    }
    std::ofstream(folder + "/all.lua") << all;
    std::exit(0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (const char* content = std::getenv("FUZZ_WRITE_SEEDS")) WriteSeeds(content, *argc > 1 ? (*argv)[1] : ".");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzContentTables(data, size); }
#endif
