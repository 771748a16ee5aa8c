// Reading the level-flow windows' tables: per-level rows, points, colours
// and texts, with a missing row or a value of the wrong kind logged and
// answered with a fall-back instead of the wrapper's exception.
#pragma once

#include <optional>
#include <string>

#include "engine/p_lua.h"

namespace game {

// `table`[levelId] of the game configuration state when it is a table;
// otherwise an Error line naming the table and the level, and nothing.
std::optional<p_engine::Lua::StackValue> LevelTableRow(const std::string& table, const std::string& levelId);

// A global table of the game configuration state, or nothing (logged).
std::optional<p_engine::Lua::StackValue> ConfigTable(const std::string& name);

struct FlowPoint {
    float x = 0, y = 0;
};
// {x, y}; (0, 0) and an Error line naming `what` when the value is not a
// table.
FlowPoint ReadFlowPoint(const p_engine::Lua::StackValue& value, const std::string& what);
// t[key][index] as a point (index from 1), read the same way.
FlowPoint ReadFlowPointAt(const p_engine::Lua::StackValue& table, const std::string& key, int index);

// Four integers alpha, red, green, blue 0 to 255 as red, green, blue,
// alpha 0 to 1; opaque white when the value is not a table.
struct FlowColor {
    float r = 1, g = 1, b = 1, a = 1;
};
FlowColor ReadFlowColor(const p_engine::Lua::StackValue& value);

// `texts`[group][key] of the engine state as text; empty when missing.
std::string FlowText(const std::string& group, const std::string& key);

// `texts_format`'s number form of n: 1 for one, 2 inside `nums_rule_1`,
// 3 from `nums_rule_2` on, each later match replacing the earlier; 0 when
// none matches.
int NumberForm(int n);

}  // namespace game
