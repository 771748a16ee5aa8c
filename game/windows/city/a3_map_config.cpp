/*
 * Turns the Lua table `a3_map` into an A3MapConfig by overwriting the struct's defaults field by
 * field. When `t` is not a table, one error is logged and the defaults come back untouched. Points
 * go through the flow-config readers: single keys by name, lists of four by index, colours by
 * ReadFlowColor. A count time of 0 or less is logged but kept.
 */
#include "game/windows/city/a3_map_config.h"

#include <boost/format.hpp>

#include "engine/p_log.h"
#include "game/shell/lua_text.h"

namespace game {
namespace {
constexpr const char* kSource = "a3_map_config.cpp";
using p_engine::Lua::StackValue;

// The name passed to ReadFlowPoint carries the "a3_map." prefix, so its reports name the full key.
FlowPoint Point(const StackValue& t, const std::string& key) {
    return ReadFlowPoint(t.GetField(key), "a3_map." + key);
}

// Lua list entries 1 to 4 land in out[0] to out[3].
void Points(const StackValue& t, const std::string& key, FlowPoint out[4]) {
    for (int i = 0; i < 4; ++i) out[i] = ReadFlowPointAt(t, key, i + 1);
}
}  // namespace

FlowPoint A3MapPoint(const StackValue& table, const std::string& key) {
    // Unlike ReadA3MapConfig, a non-table gives a default-constructed FlowPoint with nothing
    // logged.
    if (!table.IsTable()) return FlowPoint();
    return Point(table, key);
}

A3MapConfig ReadA3MapConfig(const StackValue& t) {
    A3MapConfig c;
    if (!t.IsTable()) {
        P_LOG(p_engine::LOG_ERROR, kSource, boost::format("table [a3_map] not found"));
        return c;
    }
    c.add_build_time = LuaToInt(t.GetField("add_build_time"));
    c.ctext_dtime = LuaToInt(t.GetField("info_ctext_dtime"));
    c.ctext_total_time = LuaToInt(t.GetField("info_ctext_total_time"));
    // The value is kept after the log, and TickChannel then makes each count jump straight to its
    // target.
    if (c.ctext_total_time <= 0) {
        P_LOG(p_engine::LOG_ERROR, kSource,
              boost::format("a3_map.info_ctext_total_time [%1%] is not above 0: the values jump") %
                  c.ctext_total_time);
    }
    // The keys end in _0 to _7, one per purchase case from PurchaseCase.
    for (int k = 0; k < kPurchaseCases; ++k) {
        const StackValue list = t.GetField((boost::format("info_ctext_build_add_time_%1%") % k).str());
        // The five delays are overwritten only when the list is a table; otherwise they keep their
        // zero defaults. The input time on the next line is read either way.
        if (list.IsTable())
            for (int i = 0; i < 5; ++i) c.build_add_time[k][i] = LuaToInt(list.GetIndex(i + 1));
        c.build_add_input_time[k] = LuaToInt(t.GetField((boost::format("info_ctext_build_add_input_time_%1%") % k).str()));
    }
    c.up_hide = Point(t, "up_hide_pos");
    c.up_show = Point(t, "up_show_pos");
    c.shop_hide = Point(t, "shop_hide_pos");
    c.shop_show = Point(t, "shop_show_pos");
    c.gold_hide = Point(t, "gold_hide_pos");
    c.gold_show = Point(t, "gold_show_pos");
    Points(t, "up_olympia_pos", c.up_olympia);
    Points(t, "up_manicon_pos", c.up_manicon);
    Points(t, "up_mannum_pos", c.up_mannum);
    c.up_status1 = Point(t, "up_status1_pos");
    c.up_status2 = Point(t, "up_status2_pos");
    c.up_progress = Point(t, "up_progress_pos");
    c.bbwin_icon = Point(t, "bbwin_icon_pos");
    c.play_active = ReadFlowColor(t.GetField("color_button_play_active"));
    c.play_noactive = ReadFlowColor(t.GetField("color_button_play_noactive"));
    return c;
}

}  // namespace game
