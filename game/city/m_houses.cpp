/*
 * Keeps the city's dwelling houses as parallel per-house arrays that Init fills from the Lua table
 * m_common and the profile. Init must run first, because every other method loops only up to
 * house_count. ShowReached and Refresh bring houses up by the men total, and HideHouse takes one
 * off for a port. Update flips each shown house's light and smoke when its random phase runs out,
 * Render queues the shown houses by depth, and Control feeds the hover texts only when the city's
 * hover flag is still free.
 */
#include "game/city/m_houses.h"

#include <boost/format.hpp>

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "engine/p_node_factory.h"
#include "engine/p_particle_node.h"
#include "game/city/m_draw_list.h"
#include "game/city/m_map.h"
#include "game/shell/game_config.h"
#include "game/shell/game_time.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"

namespace game {
namespace {

using p_engine::Lua::StackValue;

// Keys are one-based: index 0 gives "house_1", which matches the node numbering and the
// house_need_men_to_live fields.
std::string HouseKey(int i) { return (boost::format("house_%1%") % (i + 1)).str(); }

// Reads a Lua list {min, max} into out. A missing or non-table field logs an error and leaves both
// bounds at 0.
void ReadRange(const StackValue& common, const char* key, int out[2]) {
    const StackValue t = common.GetField(key);
    if (!t.IsTable()) {
        P_LOG(p_engine::LOG_ERROR, "m_houses", boost::format("m_common.%1% is missing or not a table") % key);
        out[0] = out[1] = 0;
        return;
    }
    out[0] = LuaToInt(t.GetIndex(1));
    out[1] = LuaToInt(t.GetIndex(2));
}

int Draw(const int range[2]) { return RandomInt(range[0], range[1]); }

// The cast yields null when the node is missing or is not a particle system, which is why every
// use of smoke1 and smoke2 is null-tested.
std::shared_ptr<p_engine::ParticleSystemNode> Smoke(const std::string& id) {
    return std::dynamic_pointer_cast<p_engine::ParticleSystemNode>(p_engine::GetTypedNode(id, 3));
}

}  // namespace

// A function-local static, so it is built on the first call and shared by every caller.
_M_HOUSES& CityHouses() {
    static _M_HOUSES houses;
    return houses;
}

// Resets every field first, so a repeated Init drops the last city's nodes and phases. Without an
// m_common table it stops there with zero houses.
void _M_HOUSES::Init() {
    *this = _M_HOUSES();
    const StackValue common = GameConfigState().GetGlobal("m_common");
    if (!common.IsTable()) return;  // said by the city
    house_count = LuaToInt(common.GetField("num_houses"));
    // A count above kMaxHouses keeps only the first kMaxHouses entries, and a negative count
    // becomes 0, so the fixed arrays are never overrun.
    if (house_count > kMaxHouses) {
        P_LOG(p_engine::LOG_ERROR, "m_houses",
              boost::format("m_common.num_houses = %1%; the first %2% houses are kept") % house_count % kMaxHouses);
        house_count = kMaxHouses;
    }
    if (house_count < 0) house_count = 0;
    ReadRange(common, "houses_light_time_off", dark_range);
    ReadRange(common, "houses_light_time_on", lit_range);
    ReadRange(common, "houses_smoke_time_off", no_smoke_range);
    ReadRange(common, "houses_smoke_time_on", smoke_range);
    const StackValue need = common.GetField("house_need_men_to_live");
    const StackValue centers = common.GetField("house_center_pos");
    for (int i = 0; i < house_count; ++i) {
        const int n = i + 1;
        house[i] = p_engine::GetNode((boost::format("m_house_%1%") % n).str());
        light[i] = p_engine::GetNode((boost::format("m_house_light_%1%") % n).str());
        smoke1[i] = Smoke((boost::format("m_house_smoke_%1%_1") % n).str());
        smoke2[i] = Smoke((boost::format("m_house_smoke_%1%_2") % n).str());
        // Each house starts dark and smokeless, matching light_on and smoke_on left false by the
        // reset, with a fresh off-phase drawn for both.
        light[i]->StartFx("noalpha");
        light_phase[i] = Draw(dark_range);
        for (const auto& s : {smoke1[i], smoke2[i]}) {
            if (s) s->Stop(false);
        }
        smoke_phase[i] = Draw(no_smoke_range);
        // Light and smokes hang under the house node, and Render queues only house[i].
        house[i]->AddChild(light[i], true);
        if (smoke1[i]) house[i]->AddChild(smoke1[i], true);
        if (smoke2[i]) house[i]->AddChild(smoke2[i], true);
        // A house with no need table counts as needing 0 men.
        need_men[i] = need.IsTable() ? LuaToInt(need.GetField(HouseKey(i))) : 0;
        // When house_center_pos is not a table, c is that same non-table value, so the error is
        // logged and center keeps {0, 0} from the reset.
        const StackValue c = centers.IsTable() ? centers.GetIndex(n) : centers;
        if (c.IsTable()) {
            center[i][0] = static_cast<float>(c.GetIndex(1).ToNumber());
            center[i][1] = static_cast<float>(c.GetIndex(2).ToNumber());
        } else {
            P_LOG(p_engine::LOG_ERROR, "m_houses", boost::format("m_common.house_center_pos[%1%] is missing") % n);
        }
        // Houses reached in earlier sessions come back from the profile without the appear effect.
        shown[i] = Profile().is_map_house[i];
    }
    UpdateCoverTexts();
}

// Rebuilds the "map" hover texts from scratch, so it must follow any change to shown.
void _M_HOUSES::UpdateCoverTexts() {
    hover_texts.Load("map");
    for (int i = 0; i < house_count; ++i)
        if (shown[i]) hover_texts.Add(HouseKey(i));
}

void _M_HOUSES::ShowReached() {
    // Random draws made while this scope lives come from the city's stream.
    p_engine::RandomStreamScope randoms(_M_MAP::Randoms());
    bool came = false;
    for (int i : HousesReached(need_men, shown, house_count, Profile().men)) {
        // A port-hidden house stays down even when its need is met.
        if (port_hidden[i]) continue;
        Profile().is_map_house[i] = true;
        shown[i] = true;
        house[i]->StartFx("m_house_app");
        came = true;
    }
    UpdateCoverTexts();
    // Work is reassigned only when at least one house came up.
    if (came) _M_MAP::ReassignWork();
}

// Clearing shown leaves the profile's is_map_house untouched, so only the current men total
// decides again.
void _M_HOUSES::Refresh(bool keep) {
    if (!keep) {
        for (int i = 0; i < house_count; ++i) {
            shown[i] = false;
            port_hidden[i] = false;
        }
    }
    ShowReached();
}

void _M_HOUSES::HideHouse(int i) {
    // An out-of-range index is ignored. An unshown house is still marked port_hidden, so a later
    // ShowReached cannot raise it.
    if (i < 0 || i >= house_count) return;
    port_hidden[i] = true;
    if (!shown[i]) return;
    shown[i] = false;
    hover_texts.Remove(HouseKey(i));
}

void _M_HOUSES::Update() {
    const int dt = p_engine::GetFrameDeltaMs();
    for (int i = 0; i < house_count; ++i) {
        // Hidden houses do not advance their phases. On a flip, the new phase is drawn from the
        // range of the new state.
        if (!shown[i] || !PhaseFlips(light_elapsed[i], light_phase[i], dt)) continue;
        light_on[i] = !light_on[i];
        light_phase[i] = Draw(light_on[i] ? lit_range : dark_range);
        light[i]->StartFx(light_on[i] ? "m_houses_lights" : "noalpha");
    }
    for (int i = 0; i < house_count; ++i) {
        if (!shown[i] || !PhaseFlips(smoke_elapsed[i], smoke_phase[i], dt)) continue;
        smoke_on[i] = !smoke_on[i];
        smoke_phase[i] = Draw(smoke_on[i] ? smoke_range : no_smoke_range);
        for (const auto& s : {smoke1[i], smoke2[i]}) {
            if (!s) continue;
            if (smoke_on[i])
                s->Fire();
            else
                s->Stop(false);
        }
    }
}

void _M_HOUSES::Render() {
    for (int i = 0; i < house_count; ++i)
        if (shown[i]) DrawList().AddByY(house[i]);
}

void _M_HOUSES::Control() {
    if (!_M_MAP::hover_taken) hover_texts.Update();
}

}  // namespace game
