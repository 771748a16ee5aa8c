/*
 * Reads the jigsaw's settings from the Lua table a21_wall into a PuzzleConfig. Entry checks that a
 * field is a table and logs an Error line naming the key when it is not. Point and Colour wrap
 * Entry for the layout entries, and their results together decide ok. ReadFlight reads the flight
 * distances and time factors with fallbacks that never touch ok. The hint settings are read
 * directly.
 */
#include "game/wall/w_puzzle_config.h"

#include <boost/format.hpp>

#include "engine/p_log.h"
#include "game/shell/game_config.h"
#include "game/shell/lua_text.h"

namespace game {
namespace puzzle {

namespace {

constexpr const char* kSource = "w_puzzle_config.cpp";
using p_engine::Lua::StackValue;

// The entry as a table, or an Error line naming it.
bool Entry(const StackValue& wall, const char* key, StackValue* out) {
    // A wall that is not a table also ends in the Error line, which names the key asked for.
    if (wall.IsTable()) {
        StackValue v = wall.GetField(key);
        if (v.IsTable()) {
            *out = v;
            return true;
        }
    }
    P_LOG(p_engine::LOG_ERROR, kSource, boost::format("a21_wall [%1%] is not a table") % key);
    return false;
}

bool Point(const StackValue& wall, const char* key, hgeVector* out) {
    // v starts as a copy of wall and is replaced only when Entry finds the table.
    StackValue v = wall;
    if (!Entry(wall, key, &v)) return false;
    p_engine::ReadPoint(v, *out);
    return true;
}

bool Colour(const StackValue& wall, const char* key, p_engine::Color* out) {
    StackValue v = wall;
    if (!Entry(wall, key, &v)) return false;
    p_engine::ReadColor(v, *out);
    return true;
}

void ReadFlight(const StackValue& wall, PuzzleConfig& config) {
    StackValue len = wall;
    // Distances are read from Lua indexes 1 and 2. When the entry is not a table, they keep their
    // defaults of 0.
    if (Entry(wall, "puzzle_piece_move_pause_len", &len))
        for (int i = 0; i < 2; ++i) config.move_len[i] = static_cast<float>(len.GetIndex(i + 1).ToNumber());
    StackValue k = wall;
    if (!Entry(wall, "puzzle_piece_move_pause_k", &k)) {
        // Without factors a flight would never land.
        config.move_k[0] = config.move_k[1] = 1;
        return;
    }
    for (int i = 0; i < 2; ++i) {
        const double v = k.GetIndex(i + 1).ToNumber();
        // A NaN fails this test too, so it is taken as 1, like 0 or a negative factor.
        if (v > 0) {
            config.move_k[i] = static_cast<float>(v);
        } else {
            P_LOG(p_engine::LOG_ERROR, kSource,
                  boost::format("a21_wall [puzzle_piece_move_pause_k] entry %1% is %2%: taken as 1") % (i + 1) % v);
            config.move_k[i] = 1;
        }
    }
}

}  // namespace

PuzzleConfig ReadPuzzleConfig(const StackValue& wall) {
    PuzzleConfig c;
    if (!wall.IsTable()) {
        P_LOG_TEXT(p_engine::LOG_ERROR, kSource, "table [a21_wall] not found");
        return c;
    }
    StackValue origin = wall;
    bool ok = Entry(wall, "puzzle_init_draw_pos", &origin);
    if (ok) {
        c.origin_x = LuaToInt(origin.GetIndex(1));
        c.origin_y = LuaToInt(origin.GetIndex(2));
    }
    // The call comes before && ok so that every entry is still read and logged after an earlier
    // failure. With ok first, short-circuiting would skip the rest.
    ok = Colour(wall, "puzzle_color_close", &c.closed_colour) && ok;
    ok = Colour(wall, "puzzle_color_open", &c.open_colour) && ok;
    ok = Point(wall, "play_button_pos", &c.play_button_pos) && ok;
    ok = Point(wall, "tube_hide_pos", &c.tube_hide_pos) && ok;
    ok = Point(wall, "tube_show_pos", &c.tube_show_pos) && ok;
    ok = Point(wall, "tube_puzzle_pic_pos", &c.tube_picture_pos) && ok;
    ReadFlight(wall, c);
    // These are read without Entry, so a missing hint setting adds no Error line and never changes
    // ok.
    c.hint_enabled = LuaToBool(wall.GetField("puzzle_is_help"));
    c.hint_loading_ms = LuaToInt(wall.GetField("puzzle_help_loading_time"));
    c.ok = ok;
    return c;
}

PuzzleConfig ReadPuzzleConfig() { return ReadPuzzleConfig(GameConfigState().GetGlobal("a21_wall")); }

}  // namespace puzzle
}  // namespace game
