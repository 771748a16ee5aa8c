// Checks of the city and wall data before a player meets them: the town
// status thresholds and the buildings each status opens, the castle's
// upgrades, the tables of each chapter and hero mini-game, and the effects
// the city's screens wait on. The level_check tool and the tests call these.
#pragma once

#include <string>
#include <vector>

#include "engine/p_lua.h"
#include "game/city/m_man_rules.h"
#include "game/shell/content_fault.h"

namespace game {

// `g_interface`.chapter_N of every chapter: rising, distinct
// `town_status_man`; a `build_open` of at most 8 building indexes, and all
// 28 buildings opened by one status or another; the chapter's balance
// bounds (`m_common`.chapter_N_power) and `a33_mapresult` income table.
std::vector<ContentFault> CheckChapters(p_engine::Lua::State& config);

// `m_castle`: a men need and two parts for each of `max_upgrades`
// upgrades, and a table for every part an upgrade names.
std::vector<ContentFault> CheckCastle(p_engine::Lua::State& config);

// `a21_wall`: a mini-game for each hero, and the hidden-object table of
// each hero whose game it is.
std::vector<ContentFault> CheckWall(p_engine::Lua::State& config);

// The intersect groups: each building's picture on the city map (its shape
// in "map", the area its hover takes) lies at most half under the panels of
// the map interface in either mode, the castle's at most a tenth (their shapes in "a3_map", under which
// the city takes no mouse); the on-screen part is what counts. A building
// or a panel without its shape is a fault as well.
std::vector<ContentFault> CheckSitesInSight(p_engine::Lua::State& intersects);

// The effects a screen waits on to end: the windows' frames, the map
// panels' slides, the castle fireworks' rockets and the inhabitants' walks.
std::vector<std::string> WaitedEffects(p_engine::Lua::State& config, const ManScript& men);

// Each waited effect must be in `FX` and finish on its own; any other effect
// must finish or start over (an endless loop by its own say).
std::vector<ContentFault> CheckEffects(const std::vector<std::string>& allEffects,
                                       const std::vector<std::string>& waited);

}  // namespace game
