// Reads of the tables the level screen's panels take their tunables from:
// `g_interface` and the per-level tables of the game configuration, and the
// text tables of the engine's state. A missing key reads as 0 or empty; a
// missing table is logged at Error once per read and reads as empty.
#pragma once

#include <optional>
#include <string>

#include "engine/p_lua.h"
#include "engine/p_vector.h"
#include "game/shell/lua_text.h"

namespace game {

// `g_interface` of the game configuration.
std::optional<p_engine::Lua::StackValue> InterfaceTable();
int InterfaceInt(const std::string& key);
float InterfaceNumber(const std::string& key);
// Element i (from 1) of an array key, as a number.
float InterfaceNumberAt(const std::string& key, int i);
hgeVector InterfacePoint(const std::string& key);

// The running level's row of a per-level table (`levels_timer`, ...),
// keyed by the level id; empty when there is none (logged).
std::optional<p_engine::Lua::StackValue> LevelTableRow(const std::string& table);

// "%1%" in the format replaced by the number.
std::string FormatNumber(const std::string& format, int n);

// The running level's mode is one of these.
bool LevelModeIs(const char* mode);
bool LevelModeTimed();  // "normal" or "med"

}  // namespace game
