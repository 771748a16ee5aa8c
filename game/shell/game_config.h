// The game configuration: the Lua state that "p_game.lua" runs into, and
// `_GAME_CONFIG`, the switches and chapter values copied from it at start.
#pragma once

#include <string>
#include <vector>

#include "engine/p_lua.h"

namespace game {

constexpr int kChapterCount = 8;
constexpr int kMaxHouses = 20;

struct _CHAPTER_CONFIG {
    int med_parts = 0;
    int basic_levels = 0;
    int reserve_levels = 0;
    int town_status_man[2] = {0, 0};  // men total at the start and at the end of the town status
    std::vector<int> build_open;      // buildings the town status opens, checked by KeepBuildOpen
    int gold_nominal = 0;             // gold a player is expected to hold on reaching the status
};

// The most buildings one town status opens: the status window has a line
// for each of them.
constexpr int kMaxBuildOpen = 8;
// The entries of a `build_open` list that name a building (0 to 27), at
// most the first kMaxBuildOpen of them; each entry refused is said in
// `refused` as "entry n = v".
std::vector<int> KeepBuildOpen(const std::vector<int>& raw, std::vector<std::string>* refused);

// The castle's room for upgrades, and the mini-games a hero can have.
constexpr int kMaxCastleUpgrades = 50;
constexpr int kHeroGames = 8;
constexpr int kHeroJigsaw = 1;
constexpr int kHeroHiddenObject = 2;

struct _GAME_CONFIG {
    int max_upgrades = 0;  // 0 to kMaxCastleUpgrades
    // `a21_wall`.heroes_minigames by hero id: kHeroJigsaw, kHeroHiddenObject,
    // or 0 when the content names no valid game.
    int hero_games[kHeroGames] = {};
    bool is_gamelog = false;
    bool is_bonus_level_collapse = false;
    bool is_collapse_coins = false;
    bool is_mapresult = false;
    bool is_newman_window = false;
    bool is_cheats = false;
    int nums_rule_1[2] = {0, 0};  // a count in this range takes the "_2" text
    int nums_rule_2 = 0;          // a count from this on takes the "_3" text
    _CHAPTER_CONFIG chapter[kChapterCount];

    // The record of a chapter or town status; a number outside 0 to 7 gets
    // the nearest record rather than reading past the array.
    const _CHAPTER_CONFIG& Chapter(int n) const;
};

// Filled once at start, read everywhere afterwards.
_GAME_CONFIG& GameConfig();

// The state "p_game.lua" runs into; it lives for the whole run and every
// subsystem reads its tables from it.
p_engine::Lua::State& GameConfigState();

// Runs the configuration file into the configuration state. False when it
// cannot be run (the Lua wrapper has logged why).
bool RunGameConfigFile(const std::string& path = "p_game.lua");

// Copies `m_castle`.max_upgrades, the six `debug` switches, the plural rules
// of the engine's `texts_format` and the eight `g_interface`.chapter_N
// records into `config`. A missing key reads as 0 or false; a missing table
// is logged at level Error by its path, its fields keep 0 or false, and the
// result is false so that the start-up can end in order.
bool ReadGameConfig(p_engine::Lua::State& game, p_engine::Lua::State& engine, _GAME_CONFIG& config);

// Start-up steps 2 and 4 to 7 over the globals: runs "p_game.lua" into the
// configuration state, says and leaves out its damaged values
// (ReportDamagedConfigTables) and fills `GameConfig()` from it and from the
// engine's state. False when the file cannot be run or a table is missing; the
// start-up then ends in order instead of playing on half a configuration.
bool InitGameConfig(const std::string& path = "p_game.lua", bool* ranOut = nullptr);

// `m_common`.num_houses, the number of city houses the profile keeps. The
// record holds 20, so a value outside 1 to 20 is logged and held to that range.
int ReadNumHouses(p_engine::Lua::State& game);

}  // namespace game
