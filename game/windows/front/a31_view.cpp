/*
 * The view mode: Open gathers the back button and the cloud nodes under one panel node, reads
 * times and positions from the Lua global "a31_view", and hides the panels of the screen named by
 * context. Control brings the panel in when the mouse moves or the left button is released. While
 * the panel's fx is over and the mouse stays outside the "main" intersect, Control adds up idle
 * milliseconds and slides the panel out after show_time. Escape and the back button start the
 * vanish fx; Update calls Close once it ends, and Close returns the popup flag and panels to the
 * main menu or the city map.
 */
#include "game/windows/front/a31_view.h"

#include <cmath>

#include "engine/p_core.h"
#include "engine/p_cursor.h"
#include "engine/p_fx.h"
#include "engine/p_gui_button.h"
#include "engine/p_input.h"
#include "engine/p_node_factory.h"
#include "game/city/m_map.h"
#include "game/shell/game_config.h"
#include "game/shell/intersects.h"
#include "game/shell/key_bindings.h"
#include "game/shell/lua_text.h"
#include "game/shell/stand_in.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/city/a3_map.h"
#include "game/windows/front/a2_mainmenu.h"
#include "game/windows/level/flow_config.h"

namespace game {
namespace _A31_VIEW {
namespace {
constexpr int kWindowId = window_id::kView;

p_engine::NodePtr g_panel;
p_engine::Gui::ButtonPtr g_back;
bool g_vanishing = false;
bool g_shown = false;
int g_idle = 0;
int g_showTime = 0;
// Read from the config at each Open; the vanish also slides to g_hidePos.
FlowPoint g_showPos, g_hidePos;
// The mouse position at the previous Control, so movement is measured frame to frame.
hgeVector g_lastMouse;

// The fx runs from wherever the panel stands now, so a hide that interrupts a show starts from the
// half-way point. Without a panel nothing happens; without an fx only StartFx runs.
void MovePanel(const char* fx, const FlowPoint& to) {
    if (!g_panel) return;
    const hgeVector from = g_panel->GetPosition();
    g_panel->StartFx(fx);
    if (g_panel->GetFx()) g_panel->GetFx()->StartFromTo(from.x, from.y, to.x, to.y);
}

// True with no panel or no fx, so neither the idle count nor the closing in Update waits on an
// animation that does not exist.
bool PanelFxEnded() { return !g_panel || !g_panel->GetFx() || g_panel->GetFx()->IsFinished(); }
}  // namespace

// Any value other than kFromMainMenu takes the city-map branches in Open and Close.
int context = kFromMainMenu;
bool popupFlag = false;

void Open(int from) {
    OpenWindow(kWindowId);
    g_panel = p_engine::GetNode("a31_main");
    g_back = GetButton("a31_back");
    if (g_back) g_back->SetOnClick([](p_engine::Gui::Button*) { Disappear(); });
    for (const char* id : {"a31_cloud_1"}) g_panel->AddChild(p_engine::GetNode(id), false);
    if (g_back) g_panel->AddChild(g_back, false);
    for (const char* id : {"a31_cloud_up_1", "a31_cloud_up_2"}) g_panel->AddChild(p_engine::GetNode(id), false);
    // Taken now so the first Control measures movement from the opening position, not from the
    // last session's.
    g_lastMouse = p_engine::GetMousePos();
    g_vanishing = false;
    const p_engine::Lua::StackValue t = GameConfigState().GetGlobal("a31_view");
    if (t.IsTable()) {
        g_showTime = LuaToInt(t.GetField("show_time"));
        g_showPos = ReadFlowPoint(t.GetField("panel_show_pos"), "a31_view.panel_show_pos");
        g_hidePos = ReadFlowPoint(t.GetField("panel_hide_pos"), "a31_view.panel_hide_pos");
    } else {
        // Without the table, show_time and both positions keep the values of the previous Open.
        ConfigTable("a31_view");
    }
    // ShowPanel returns at once when g_shown is set, so this clear makes a reopen run the show fx
    // again.
    g_shown = false;
    ShowPanel();
    context = from;
    p_engine::SelectCursor("cursor_menu");
    popupFlag = false;
    if (context == kFromMainMenu) {
        _A2_MAINMENU::PopupFlag() = true;
        _A2_MAINMENU::HidePanels();
    } else {
        _A3_MAP::popupFlag = true;
        _A3_MAP::HidePanels();
    }
    // The city beneath takes input in both contexts; Close enables it again only for the city map.
    _M_MAP::EnableInput();
}

void Close() {
    CloseWindow(kWindowId);
    if (context == kFromMainMenu) {
        _A2_MAINMENU::PopupFlag() = false;
        _A2_MAINMENU::ShowPanels();
    } else {
        _A3_MAP::popupFlag = false;
        _A3_MAP::ShowPanels();
        _M_MAP::EnableInput();
    }
}

void ShowPanel() {
    if (g_shown) return;
    g_shown = true;
    g_idle = 0;
    MovePanel("a31_show", g_showPos);
}

void HidePanel() {
    if (!g_shown) return;
    g_shown = false;
    g_idle = 0;
    MovePanel("a31_hide", g_hidePos);
}

void Disappear() {
    g_vanishing = true;
    MovePanel("a31_vanish", g_hidePos);
}

bool Control() {
    // A city-map window over the view mode (or a plain panel standing in for
    // one) takes the input.
    if (popupFlag || g_vanishing || _STAND_IN::TopPanel() != 0) return true;
    const hgeVector mouse = p_engine::GetMousePos();
    if (!g_shown) {
        // Truncated to whole pixels: a move from x 100 to 101.6 gives dx 1 and shows nothing,
        // while a move to 102 gives dx 2 and shows the panel.
        const int dx = static_cast<int>(std::fabs(mouse.x - g_lastMouse.x));
        const int dy = static_cast<int>(std::fabs(mouse.y - g_lastMouse.y));
        // A click finds the panel too: a tap on a touchpad moves nothing,
        // and a click on the bare city does nothing else.
        if (dx > 1 || dy > 1 || _KEY_MOUSE_LEFT.IsReleased()) ShowPanel();
    }
    // The count only pauses when the mouse comes back inside; it is reset only by ShowPanel and
    // HidePanel. With show_time 3000 and 16 ms frames, the hide starts on the 188th frame (3008 >
    // 3000).
    if (g_shown && PanelFxEnded() && !MouseInIntersect("a31_view", "main", kNoAnchor, kNoAnchor)) {
        g_idle += p_engine::GetFrameDeltaMs();
        if (g_idle > g_showTime) HidePanel();
    }
    // Returns before the back button's Control and before g_lastMouse is updated.
    if (_KEY_ESCAPE.IsReleased()) {
        Disappear();
        return true;
    }
    if (g_back) g_back->Control();
    g_lastMouse = mouse;
    return true;
}

bool Update() {
    // The flag is cleared before Close so this branch runs only once per vanish.
    if (g_vanishing && PanelFxEnded()) {
        g_vanishing = false;
        Close();
    }
    return true;
}

bool Render() {
    if (g_panel) p_engine::UpdateAndRenderNode(g_panel);
    return true;
}

bool PanelShown() { return g_shown; }
bool Vanishing() { return g_vanishing; }
int IdleTime() { return g_idle; }

}  // namespace _A31_VIEW

namespace {
// No Open entry: the window is opened through Open(int), which needs its context.
const WindowRegistration kRegistration(31, {_A31_VIEW::Control, _A31_VIEW::Update, _A31_VIEW::Render,
                                            nullptr, _A31_VIEW::Close, InputLayer::kLetsGroundThrough});
}  // namespace

}  // namespace game
