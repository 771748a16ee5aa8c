#include "game/level/g_int_view.h"

#include "engine/p_gui_button.h"
#include "engine/p_input.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_int_timer.h"
#include "game/level/g_level.h"
#include "game/level/panel_node.h"
#include "game/shell/key_bindings.h"
#include "game/shell/typed_lookups.h"

namespace game {
namespace _G_INT_VIEW {

bool viewMode = false;

namespace {
PanelNode main;
p_engine::Gui::ButtonPtr viewButton;
p_engine::KeyBinding leaveLeft, leaveRight;

void LeaveViewMode() {
    _G_LEVEL::ShowPanels();
    _G_GAMEFIELD::Show();
    viewMode = false;
    // The clock starts here even when no chain has been made yet.
    _G_INT_TIMER::StartClock();
    p_engine::PlaySound("g_view_show", -1);
}
}  // namespace

bool Init() {
    viewMode = false;
    main.Load("g_int_view");
    viewButton = GetButton("g_view");
    if (viewButton) viewButton->SetOnClick([](p_engine::Gui::Button*) { EnterViewMode(); });
    main.node->AddChild(p_engine::GetNode("g_int_view_back"), false);
    if (viewButton) main.node->AddChild(viewButton, false);
    // Bound once: a key added at every level would pile up.
    if (leaveLeft.Keys().empty()) leaveLeft.AddKey(1);
    if (leaveRight.Keys().empty()) leaveRight.AddKey(2);
    return true;
}

void Control() {
    // View mode is tested before the button, so the click that entered it
    // (seen in one frame only) does not also leave it.
    if (viewMode) {
        if (_KEY_ESCAPE.IsReleased() || leaveLeft.IsReleased() || leaveRight.IsReleased()) LeaveViewMode();
        return;
    }
    const _G_LEVEL::Record& L = _G_LEVEL::Level();
    if (!L.winRequested && !L.failRequested && _G_LEVEL::MayEnd() && viewButton) viewButton->Control();
}

void EnterViewMode() {
    viewMode = true;
    _G_LEVEL::HidePanels();
    _G_GAMEFIELD::Hide();
    _G_INT_TIMER::StopClock();
    _G_LEVEL::Level().covers.Reset();
    p_engine::PlaySound("g_view_hide", -1);
}

void Render() { main.Render(); }
void Show() { main.Show(); }
void Hide() { main.Hide(); }

}  // namespace _G_INT_VIEW
}  // namespace game
