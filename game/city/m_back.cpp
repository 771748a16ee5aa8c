/*
 * Sets up and draws the city's background and trees from named nodes. One function-local instance
 * of each is reached through CityBack and CityTrees. Init fetches the nodes and reads the surf
 * tables and the tree count from m_common, and Render needs Init to have run. Render draws the
 * background layers at once in a fixed order, while the mountain, bridge, trees and tree lights go
 * into the shared draw list, which sorts them by Y among the buildings.
 */
#include "game/city/m_back.h"

#include <boost/format.hpp>

#include "engine/p_log.h"
#include "engine/p_node_factory.h"
#include "game/city/m_draw_list.h"
#include "game/shell/game_config.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"

namespace game {

namespace {

p_engine::Lua::StackValue Common() { return GameConfigState().GetGlobal("m_common"); }

std::string Numbered(const char* base, int n) { return (boost::format(base) % n).str(); }

}  // namespace

void _M_BACK::Init() {
    ground_ = p_engine::GetNode("m_back_1");
    mountain_ = p_engine::GetNode("m_mountain");
    bridge_ = p_engine::GetNode("m_bridge");
    const char* water[] = {"m_water_back", "m_water_fix1", "m_water_fix2", "m_water_fix3"};
    for (int i = 0; i < 4; ++i) water_[i] = p_engine::GetNode(water[i]);
    // In drawing order: dark under light.
    const char* flow[] = {"m_river_flowdark_1", "m_river_flowlight_1", "m_river_flowdark_2", "m_river_flowlight_2"};
    for (int i = 0; i < 4; ++i) flow_[i] = p_engine::GetNode(flow[i]);
    farwater_ = p_engine::GetNode("m_farwater_wave");
    for (int i = 0; i < 4; ++i) coast_[i] = p_engine::GetNode(Numbered("m_river_coast_%1%", i + 1));
    for (int i = 0; i < 6; ++i) well_[i] = p_engine::GetNode(Numbered("m_well_water_%1%", i + 1));
    // Slot i loads the m_common table named here. Each dark table fills three slots, so the same
    // table is loaded three times.
    const char* surf[kSurfs] = {"effect_river_surflight_1", "effect_river_surfdark_1", "effect_river_surfdark_1",
                                "effect_river_surfdark_1",  "effect_river_surflight_2", "effect_river_surfdark_2",
                                "effect_river_surfdark_2",  "effect_river_surfdark_2"};
    p_engine::Lua::StackValue common = Common();
    for (int i = 0; i < kSurfs; ++i) {
        // Each slot is reset first, so one that is skipped or fails still renders as a default
        // _SURFS.
        surfs_[i] = _SURFS();
        if (!common.IsTable()) continue;  // said once by the city's Init
        p_engine::Lua::StackValue t = common.GetField(surf[i]);
        if (!t.IsTable()) {
            P_LOG(p_engine::LOG_ERROR, "m_map", boost::format("m_common.%1% is missing; no surf there") % surf[i]);
            continue;
        }
        try {
            // A malformed table throws Lua::Error. The slot is then reset, so no partly loaded
            // surf is kept.
            surfs_[i].Load(t);
        } catch (const p_engine::Lua::Error& e) {
            P_LOG(p_engine::LOG_ERROR, "m_map", boost::format("m_common.%1%: %2%; no surf there") % surf[i] % e.what());
            surfs_[i] = _SURFS();
        }
    }
}

void _M_BACK::Render() {
    // An empty ground_ makes Render draw nothing, for example before Init.
    if (!ground_) return;
    for (auto& n : water_) p_engine::UpdateAndRenderNode(n);
    // The ground is drawn after the water, flow and surf, so it lies over them; the far water,
    // coasts and wells go above the ground.
    for (auto& n : flow_) p_engine::UpdateAndRenderNode(n);
    for (auto& s : surfs_) s.Render();
    p_engine::UpdateAndRenderNode(ground_);
    p_engine::UpdateAndRenderNode(farwater_);
    for (auto& n : coast_) p_engine::UpdateAndRenderNode(n);
    for (auto& n : well_) p_engine::UpdateAndRenderNode(n);
    DrawList().AddByY(mountain_);
    DrawList().AddByY(bridge_);
}

bool _M_TREES::Stands(int tree, int castleUpgrade) {
    // Tree indexes start at 0. With upgrade 0 every tree stands; from upgrade 1 trees 20 to 23 are
    // left out.
    return castleUpgrade < 1 || tree < kFirstCleared || tree > kLastCleared;
}

void _M_TREES::Init() {
    p_engine::Lua::StackValue common = Common();
    count_ = common.IsTable() ? LuaToInt(common.GetField("num_trees")) : 0;
    // Example: num_trees = 150 logs an error and plants 100. A negative count becomes 0 without a
    // message.
    if (count_ > kMaxTrees) {
        P_LOG(p_engine::LOG_ERROR, "m_map",
              boost::format("m_common.num_trees = %1%; only the first %2% trees are planted") % count_ % kMaxTrees);
        count_ = kMaxTrees;
    }
    if (count_ < 0) count_ = 0;
    for (int i = 0; i < count_; ++i) {
        tree_[i] = p_engine::GetNode(Numbered("m_tree_%1%", i + 1));
        light_[i] = p_engine::GetNode(Numbered("m_tree_anim_%1%", i + 1));
    }
    lightFx_.Start("m_trees_anim", p_engine::kFxNoCoord, p_engine::kFxNoCoord, p_engine::kFxNoCoord,
                   p_engine::kFxNoCoord);
}

void _M_TREES::Update() { lightFx_.Update(-1.0f); }

void _M_TREES::Render() {
    // One alpha from the shared effect drives every light. At 0 the lights are not drawn at all.
    const int alpha = lightFx_.GetAlpha();
    const int upgrade = Profile().castle_upgrade;
    _M_DRAW_LIST& list = DrawList();
    for (int i = 0; i < count_; ++i) {
        if (!Stands(i, upgrade)) continue;
        list.AddByY(tree_[i]);
        if (alpha > 0) {
            float r, g, b, a;
            light_[i]->GetColor(&r, &g, &b, &a);
            // Only the alpha changes; each light keeps its own colour and takes its tree's angle,
            // so it sways with the tree.
            light_[i]->SetColor(r, g, b, static_cast<float>(alpha) / 255.0f);
            light_[i]->SetAngle(tree_[i]->GetAngle());
            list.AddByY(light_[i]);
        }
    }
}

_M_BACK& CityBack() {
    static _M_BACK back;
    return back;
}

_M_TREES& CityTrees() {
    static _M_TREES trees;
    return trees;
}

}  // namespace game
