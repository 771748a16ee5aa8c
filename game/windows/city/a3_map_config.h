// The map interface's settings from the table `a3_map`: slide points, the
// up panel's places, the pop-up's places, the play colours and the timings
// of the purchase and of the change-text animation. A missing table is said
// once and leaves the defaults; a count time of 0 or less (the animation
// would divide by it) is said and makes the values jump.
#pragma once

#include <string>

#include "engine/p_lua.h"
#include "game/windows/level/flow_config.h"

namespace game {

constexpr int kPurchaseCases = 8;  // 0 none rose, 1 to 7

struct A3MapConfig {
    int add_build_time = 2500;
    int ctext_dtime = 40;
    int ctext_total_time = 1000;
    // Per purchase case: wait, men, food, defence and culture delays.
    int build_add_time[kPurchaseCases][5] = {};
    int build_add_input_time[kPurchaseCases] = {};
    FlowPoint up_hide, up_show, shop_hide, shop_show, gold_hide, gold_show;
    FlowPoint up_olympia[4], up_manicon[4], up_mannum[4];
    FlowPoint up_status1, up_status2, up_progress;
    FlowPoint bbwin_icon;
    FlowColor play_active, play_noactive;
};

// Reads `table` (nil or not a table: one Error line, the defaults).
A3MapConfig ReadA3MapConfig(const p_engine::Lua::StackValue& table);
// A point of `table` by key, (0, 0) when missing (for the pop-up's places).
FlowPoint A3MapPoint(const p_engine::Lua::StackValue& table, const std::string& key);

}  // namespace game
