/*
 * Runs the castle on the city map. Init takes the main node, the hover cover with its sparkle and
 * the upgrade step count from the game config, then loads the parts the profile has built; Start
 * reloads parts and hover text after an upgrade. Render puts the main node by its y and each
 * step's part nodes by their modes into the shared draw list. A left-button release over the
 * hovered castle starts the transition to the castle screen.
 */
#include "game/city/m_castle.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/p_log.h"
#include "engine/p_node_factory.h"
#include "game/city/m_draw_list.h"
#include "game/city/m_map.h"
#include "game/shell/game_config.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/key_bindings.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_state.h"

namespace game {

namespace {
constexpr int kToCastleFromMap = 15;
constexpr int kToCastleFromMenu = 10;
}  // namespace

void _M_CASTLE::Init() {
    main_ = p_engine::GetNode("m_castle_main");
    hover = _M_HOVER();
    hover.cover = p_engine::GetNode("m_castle_mousecover");
    hover.MakeSparkle();
    steps_ = GameConfig().max_upgrades;
    // A config asking for more steps than parts[] holds is logged and cut, so parts[] is never
    // indexed past its end.
    if (steps_ > kMaxSteps) {
        P_LOG(p_engine::LOG_ERROR, "m_map",
              boost::format("m_castle.max_upgrades = %1%; the castle has room for %2% upgrades") % steps_ % kMaxSteps);
        steps_ = kMaxSteps;
    }
    if (steps_ < 0) steps_ = 0;
    LoadParts();
    active = true;
    SetCoverText();
}

void _M_CASTLE::SetCoverText() {
    _M_MAP::CoverTexts().Remove("castle_place");
    _M_MAP::CoverTexts().Remove("castle");
    // Both texts are removed first so repeated calls leave just one: "castle_place" until the
    // profile has more than one upgrade.
    _M_MAP::CoverTexts().Add(Profile().castle_upgrade <= 1 ? "castle_place" : "castle");
}

void _M_CASTLE::Start(bool celebrate) {
    SetCoverText();
    LoadParts();
    if (celebrate) _M_MAP::StartCastleFireworks();
}

void _M_CASTLE::LoadParts() {
    p_engine::Lua::StackValue castle = GameConfigState().GetGlobal("m_castle");
    for (int u = 0; u < kMaxSteps; ++u) parts[u].clear();
    // Only the upgrades made so far stand, whatever later entries hold.
    const int made = std::min(steps_, std::max(0, Profile().castle_upgrade));
    // With 5 steps and castle_upgrade 8, made is 5; a negative castle_upgrade gives 0 and no
    // parts.
    for (int u = 0; u < made; ++u) {
        const std::string& name = Profile().castle_name[u];
        if (name.empty()) continue;
        try {
            p_engine::Lua::StackValue part = RequireTable(castle, name, "m_castle");
            ReadCityNodes(part, "nodes_small", "m_castle." + name, kMaxPartNodes, parts[u]);
        } catch (const CityDataError& e) {
            // The name comes from the player's file: quoted, so it cannot break the log line.
            P_LOG(p_engine::LOG_ERROR, "m_map",
                  boost::format("%1% is missing or not a table; the castle part of upgrade %2% left out") %
                      LuaQuote(e.path) % (u + 1));
            // ReadCityNodes may have appended nodes before throwing, so the part is emptied rather
            // than drawn half read.
            parts[u].clear();
        }
    }
}

void _M_CASTLE::Update() {
    if (active) hover.Update();
}

void _M_CASTLE::Render() {
    if (!active) return;
    _M_DRAW_LIST& list = DrawList();
    list.AddByY(main_);
    for (int u = 0; u < steps_; ++u) {
        for (const CityNode& n : parts[u]) list.AddByMode(n.node, n.mode);
    }
    hover.Render();
}

void _M_CASTLE::Control() {
    // Only a left-button release while the hover reports the castle counts; which transition
    // starts depends on the open window.
    if (!active || !hover.Control("castle") || !_KEY_MOUSE_LEFT.IsReleased()) return;
    if (IsWindowOpen(window_id::kMapInterface)) _TRANSITION::Start(kToCastleFromMap);
    if (IsWindowOpen(window_id::kMainMenu)) _TRANSITION::Start(kToCastleFromMenu);
    GameLog("+++ CLICK CASTLE +++");
}

_M_CASTLE& CityCastle() {
    // Function-local static: one castle, built on the first call.
    static _M_CASTLE castle;
    return castle;
}

}  // namespace game
