// Checks of the content tables the game reads from its configuration and
// from "intersects.lua": a value of the wrong type, out of its range or not
// a finite number is a fault naming the value's path ("g_heroes.zeus.
// fire_num[2]"). Plain functions over a loaded state, one a table; the game
// calls them at start (one Error line a damaged file, the damaged values
// left out so that their readers fall back on their defaults) and
// level_check reports every fault.
#pragma once

#include <string>
#include <vector>

#include "engine/p_lua.h"
#include "game/shell/content_fault.h"

namespace game {

// `a13_intro`: the loading screen's wait, the bar's end point, the logos'
// pace (pairs of ms and rate) and the hurry factor.
std::vector<ContentFault> CheckIntro(p_engine::Lua::State& config);
// `a2_mainmenu`: the play highlight's pause.
std::vector<ContentFault> CheckMainMenu(p_engine::Lua::State& config);
// `a23_comics`: the pause between markers and, for the intro and the final
// comic, node names, times, the reel of {cover, delay, ids...} and the
// timed tracks of {delay, id}.
std::vector<ContentFault> CheckComics(p_engine::Lua::State& config);
// `g_heroes`: each hero's slot (texture group, chip, collect 1..10 for the
// three rings) and power (strikes by rank, pauses, {min, max} waits, the
// point strikes come from), and the reminders' pauses.
std::vector<ContentFault> CheckHeroes(p_engine::Lua::State& config);

// A configuration table no rule above covers: present, the values the game
// reads from it of the type it reads (a number, a list of numbers, a table),
// and every number in it finite.
std::vector<ContentFault> CheckFiniteTable(p_engine::Lua::State& config, const std::string& table);

// A table of the configuration with the file that defines it (named where
// the run noted no file for the value) and its check.
struct ConfigTableCheck {
    const char* file;
    const char* table;
    std::vector<ContentFault> (*check)(p_engine::Lua::State& config);  // null: CheckFiniteTable
};
const std::vector<ConfigTableCheck>& ConfigTableChecks();
// Every row of ConfigTableChecks over the configuration.
std::vector<ContentFault> CheckConfigTables(p_engine::Lua::State& config);

// The hit-shape groups of "intersects.lua" (every global table of `state`
// that is not a library): the groups the game reads present, and each shape
// a table whose counts nr, nc and np fit its arrays `rect` {x, y, w, h},
// `circ` {cx, cy, r} and `polygon` {n, x1, y1, ... xn, yn} (n 1 to 100),
// all finite numbers. A fault's key is the group or the shape.
std::vector<ContentFault> CheckIntersects(p_engine::Lua::State& state);

// Sets each fault's value (at its path) to nil in `state`, so its reader
// takes its default: a shape never hits, a power strikes 0 times. A path
// that does not lead to a value is passed over.
void LeaveOut(p_engine::Lua::State& state, const std::vector<ContentFault>& faults);

// Runs the configuration file into `config` as Lua::State::DoFile does,
// noting for each global and each key of a global table the table file
// (run by dofile) that set it, so that a fault names the file its value
// came from.
int DoConfigFileNotingFiles(p_engine::Lua::State& config, const std::string& path);
// The file noted for the value at `path` (its key in its global table, else
// the table); empty when the configuration file itself set it.
std::string ConfigFileOf(p_engine::Lua::State& config, const std::vector<ContentKey>& path);

// The game's side at start: for each file of damaged configuration tables
// one Error line (its first fault and how many more), then the damaged
// values left out. The number of damaged files.
int ReportDamagedConfigTables(p_engine::Lua::State& config);
// The same for the hit shapes, after "intersects.lua" has run.
int ReportDamagedIntersects(p_engine::Lua::State& state);

}  // namespace game
