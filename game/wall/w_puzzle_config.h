// The jigsaw's settings in the configuration table `a21_wall`, read once per
// wall visit by the jigsaw and its tube.
#pragma once

#include "engine/p_data_readers.h"
#include "engine/p_lua.h"
#include "engine/p_vector.h"

namespace game {
namespace puzzle {

struct PuzzleConfig {
    // Every entry that lays out the board and its tube could be read; when
    // false the jigsaw is not offered (its Build refuses).
    bool ok = false;
    int origin_x = 0, origin_y = 0;  // puzzle_init_draw_pos
    p_engine::Color closed_colour{1, 1, 1, 1};
    p_engine::Color open_colour{1, 1, 1, 1};
    hgeVector play_button_pos;
    // Flight speed: distances and their time factors (always above 0).
    float move_len[2] = {0, 0};
    float move_k[2] = {1, 1};
    hgeVector tube_hide_pos, tube_show_pos, tube_picture_pos;
    bool hint_enabled = false;
    int hint_loading_ms = 0;
};

// Reads the table `a21_wall` (a value that is not a table reads as none).
// An entry of the layout that is not a table is an Error line and leaves
// `ok` false. A missing or unusable flight setting is an Error line too, but
// only falls back: a time factor of 0 or less (a flight that would never
// land) is taken as 1, missing distances as 0.
PuzzleConfig ReadPuzzleConfig(const p_engine::Lua::StackValue& wall);
// The same from the game configuration's global `a21_wall`.
PuzzleConfig ReadPuzzleConfig();

}  // namespace puzzle
}  // namespace game
