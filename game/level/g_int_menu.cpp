/*
 * Builds the level screen's menu panel from "g_int_menu" and its back, help and menu nodes. The
 * menu button and a released Escape both go through OpenPause, and the help button opens the game
 * help. Control hands Escape and the buttons to the view panel while view mode is on.
 */
#include "game/level/g_int_menu.h"

#include "engine/p_gui_button.h"
#include "engine/p_node_factory.h"
#include "game/level/g_int_task.h"
#include "game/level/g_int_view.h"
#include "game/level/panel_node.h"
#include "game/shell/key_bindings.h"
#include "game/shell/typed_lookups.h"
#include "game/windows/city/a44_gamehelp.h"
#include "game/windows/front/a4_pause.h"

namespace game {
namespace _G_INT_MENU {
namespace {
// Buttons not found stay null and are skipped in Init and Control.
PanelNode main;
p_engine::Gui::ButtonPtr menuButton, helpButton;

void OpenPause() {
    // The task slots' hover descriptions are reset before the pause window opens.
    _G_INT_TASK::CloseCovers();
    _A4_PAUSE::Open();
}
}  // namespace

bool Init() {
    main.Load("g_int_menu");
    menuButton = GetButton("g_menu");
    helpButton = GetButton("g_help");
    if (menuButton) menuButton->SetOnClick([](p_engine::Gui::Button*) { OpenPause(); });
    if (helpButton) helpButton->SetOnClick([](p_engine::Gui::Button*) { _A44_GAMEHELP::Open(); });
    // The back is added first, then help, then menu.
    main.node->AddChild(p_engine::GetNode("g_int_menu_back"), false);
    if (helpButton) main.node->AddChild(helpButton, false);
    if (menuButton) main.node->AddChild(menuButton, false);
    return true;
}

void Control() {
    // Escape in view mode belongs to the view panel: it only leaves view
    // mode.
    if (_G_INT_VIEW::viewMode) return;
    if (_KEY_ESCAPE.IsReleased()) OpenPause();
    if (menuButton) menuButton->Control();
    if (helpButton) helpButton->Control();
}
void Render() { main.Render(); }
void Show() { main.Show(); }
void Hide() { main.Hide(); }

}  // namespace _G_INT_MENU
}  // namespace game
