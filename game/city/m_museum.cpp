/*
 * Runs the museum on the city map: its body, three lights and hover highlight. Init fetches the
 * nodes, builds the hover and registers the "museum" hover text. Start registers that text again
 * for a new game or player. Update, Render and Control act only after Init has set active. A click
 * on the museum starts the transition to the hall, chosen by which window is open.
 */
#include "game/city/m_museum.h"

#include "engine/p_node_factory.h"
#include "game/city/m_draw_list.h"
#include "game/city/m_map.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/key_bindings.h"
#include "game/shell/transition.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_state.h"

namespace game {

namespace {
constexpr int kToHallFromMap = 16;
constexpr int kToHallFromMenu = 9;
}  // namespace

void _M_MUSEUM::Init() {
    main_ = p_engine::GetNode("m_museum_main");
    light_[0] = p_engine::GetNode("m_museum_light1");
    light_[1] = p_engine::GetNode("m_museum_light2");
    light_[2] = p_engine::GetNode("m_museum_light3");
    // The hover is rebuilt from scratch, so a second Init keeps no earlier cover or sparkle.
    hover = _M_HOVER();
    hover.cover = p_engine::GetNode("m_museum_mousecover");
    hover.MakeSparkle();
    active = true;
    _M_MAP::CoverTexts().Add("museum");
}

void _M_MUSEUM::Start() { _M_MAP::CoverTexts().Add("museum"); }

void _M_MUSEUM::Update() {
    if (active) hover.Update();
}

void _M_MUSEUM::Render() {
    if (!active) return;
    _M_DRAW_LIST& list = DrawList();
    // The body sorts by its y, two lights share kLightRow, and the third light is drawn above
    // everything.
    list.AddByY(main_);
    list.AddToRow(light_[0], kLightRow);
    list.AddToRow(light_[1], kLightRow);
    list.AddTop(light_[2]);
    hover.Render();
}

void _M_MUSEUM::Control() {
    // The hover is controlled on every step while the museum is active; the click is tested only
    // when hover.Control returns true.
    if (!active || !hover.Control("museum") || !_KEY_MOUSE_LEFT.IsReleased()) return;
    // With both the interface and the menu open the second start is ignored.
    if (IsWindowOpen(window_id::kMapInterface)) _TRANSITION::Start(kToHallFromMap);
    if (IsWindowOpen(window_id::kMainMenu)) _TRANSITION::Start(kToHallFromMenu);
    // Logged even when neither window is open and no transition starts.
    GameLog("+++ CLICK MUSEUM +++");
}

_M_MUSEUM& CityMuseum() {
    static _M_MUSEUM museum;
    return museum;
}

}  // namespace game
