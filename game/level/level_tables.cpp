/*
 * Reads tunables from the game configuration's Lua state. Every read looks up the global table
 * again, so a missing table is logged on each read. A missing table or value falls back to 0 or an
 * empty optional. The interface helpers build on InterfaceField. LevelTableRow selects by the
 * session's level id, and the mode tests compare the session's mode string.
 */
#include "game/level/level_tables.h"

#include <boost/algorithm/string/replace.hpp>
#include <boost/format.hpp>

#include "engine/p_log.h"
#include "game/shell/game_config.h"
#include "game/shell/level_session.h"
#include "game/shell/lua_text.h"

namespace game {
namespace {
constexpr const char* kSource = "level_tables.cpp";
using p_engine::Lua::StackValue;

// Only a table is accepted: a global of any other type is logged and handled like a missing one.
std::optional<StackValue> GlobalTable(p_engine::Lua::State& state, const std::string& name) {
    StackValue t = state.GetGlobal(name);
    if (t.IsTable()) return t;
    P_LOG(p_engine::LOG_ERROR, kSource, boost::format("table [%1%] not found") % name);
    return std::nullopt;
}

std::optional<StackValue> InterfaceField(const std::string& key) {
    auto t = InterfaceTable();
    if (!t) return std::nullopt;
    return t->GetField(key);
}
}  // namespace

std::optional<StackValue> InterfaceTable() { return GlobalTable(GameConfigState(), "g_interface"); }

// Returns 0 only when the table itself is missing. A field of a present table, nil or not, goes to
// LuaToInt.
int InterfaceInt(const std::string& key) {
    auto v = InterfaceField(key);
    return v ? LuaToInt(*v) : 0;
}

float InterfaceNumber(const std::string& key) {
    auto v = InterfaceField(key);
    return v ? static_cast<float>(v->ToNumber()) : 0.0f;
}

float InterfaceNumberAt(const std::string& key, int i) {
    auto v = InterfaceField(key);
    // A key that is missing or is not a table logs its own error and reads as 0. When the whole
    // table is missing, that comes on top of GlobalTable's error.
    if (!v || !v->IsTable()) {
        P_LOG(p_engine::LOG_ERROR, kSource, boost::format("g_interface.%1% is not a table") % key);
        return 0.0f;
    }
    return static_cast<float>(v->GetIndex(i).ToNumber());
}

// Takes elements 1 and 2 as x and y, since Lua arrays start at 1.
hgeVector InterfacePoint(const std::string& key) {
    return hgeVector(InterfaceNumberAt(key, 1), InterfaceNumberAt(key, 2));
}

std::optional<StackValue> LevelTableRow(const std::string& table) {
    auto t = GlobalTable(GameConfigState(), table);
    if (!t) return std::nullopt;
    StackValue row = t->GetField(_LEVEL_SESSION::levelId);
    if (row.IsTable()) return row;
    P_LOG(p_engine::LOG_ERROR, kSource,
          boost::format("level [%1%] has no row in [%2%]") % _LEVEL_SESSION::levelId % table);
    return std::nullopt;
}

std::string FormatNumber(const std::string& format, int n) {
    // Replaces every occurrence: FormatNumber("%1% of %1%", 3) gives "3 of 3". Any other format
    // directive is left as it is.
    return boost::replace_all_copy(format, "%1%", std::to_string(n));
}

bool LevelModeIs(const char* mode) { return _LEVEL_SESSION::levelMode == mode; }
bool LevelModeTimed() { return LevelModeIs("normal") || LevelModeIs("med"); }

}  // namespace game
