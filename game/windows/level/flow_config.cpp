/*
 * Reads game-configuration tables and turns Lua values into points, colours, texts and number
 * forms. A missing or non-table value is logged under this file's name and answered with a
 * default, so callers never see the wrapper's exception. Texts alone come from the engine's Lua
 * state.
 */
#include "game/windows/level/flow_config.h"

#include <boost/format.hpp>

#include "engine/p_log.h"
#include "game/shell/game_config.h"
#include "game/shell/lua_text.h"

namespace game {
namespace {
constexpr const char* kSource = "flow_config.cpp";
using p_engine::Lua::StackValue;
}  // namespace

std::optional<StackValue> ConfigTable(const std::string& name) {
    StackValue t = GameConfigState().GetGlobal(name);
    if (t.IsTable()) return t;
    // A global that exists but is not a table is reported the same way as an absent one.
    P_LOG(p_engine::LOG_ERROR, kSource, boost::format("table [%1%] not found") % name);
    return std::nullopt;
}

std::optional<StackValue> LevelTableRow(const std::string& table, const std::string& levelId) {
    StackValue t = GameConfigState().GetGlobal(table);
    if (t.IsTable()) {
        StackValue row = t.GetField(levelId);
        if (row.IsTable()) return row;
    }
    // One message covers both a missing table and a missing row, so the log does not tell them
    // apart.
    P_LOG(p_engine::LOG_ERROR, kSource, boost::format("level [%1%] has no row in [%2%]") % levelId % table);
    return std::nullopt;
}

FlowPoint ReadFlowPoint(const StackValue& value, const std::string& what) {
    FlowPoint p;
    if (!value.IsTable()) {
        P_LOG(p_engine::LOG_ERROR, kSource, boost::format("point [%1%] not found") % what);
        return p;
    }
    p.x = static_cast<float>(value.GetIndex(1).ToNumber());
    p.y = static_cast<float>(value.GetIndex(2).ToNumber());
    return p;
}

FlowPoint ReadFlowPointAt(const StackValue& table, const std::string& key, int index) {
    // For key "pos" and index 2 the label reads "pos[2]"; it names the point in the log whichever
    // step of the lookup fails.
    const std::string what = (boost::format("%1%[%2%]") % key % index).str();
    // A non-table here or at t[key] is passed on to ReadFlowPoint, which logs it under that label
    // and returns (0, 0).
    if (!table.IsTable()) return ReadFlowPoint(table, what);
    StackValue list = table.GetField(key);
    if (!list.IsTable()) return ReadFlowPoint(list, what);
    return ReadFlowPoint(list.GetIndex(index), what);
}

FlowColor ReadFlowColor(const StackValue& value) {
    FlowColor c;
    if (!value.IsTable()) return c;
    // Alpha comes first in the Lua list: {255, 128, 0, 0} gives a = 1, r ≈ 0.502, g = b = 0.
    c.a = LuaToInt(value.GetIndex(1)) / 255.0f;
    c.r = LuaToInt(value.GetIndex(2)) / 255.0f;
    c.g = LuaToInt(value.GetIndex(3)) / 255.0f;
    c.b = LuaToInt(value.GetIndex(4)) / 255.0f;
    return c;
}

std::string FlowText(const std::string& group, const std::string& key) {
    StackValue texts = p_engine::Lua::GetEngineLuaState()->GetGlobal("texts");
    if (!texts.IsTable()) return std::string();
    StackValue sub = texts.GetField(group);
    if (!sub.IsTable()) return std::string();
    return LuaToText(sub.GetField(key));
}

int NumberForm(int n) {
    const _GAME_CONFIG& c = GameConfig();
    int form = 0;
    // The checks run in order and a later match overwrites an earlier one: with nums_rule_1 {1,
    // 4}, n = 1 gets 2, not 1.
    if (n == 1) form = 1;
    if (n >= c.nums_rule_1[0] && n <= c.nums_rule_1[1]) form = 2;
    if (n >= c.nums_rule_2) form = 3;
    return form;
}

}  // namespace game
