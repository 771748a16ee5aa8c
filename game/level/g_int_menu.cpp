#include "game/level/g_int_menu.h"

#include "game/shell/key_bindings.h"
#include "game/level/g_int_task.h"
#include "game/level/panel_node.h"
#include "game/windows/front/a4_pause.h"

namespace game {
namespace _G_INT_MENU {
namespace {
PanelNode main;
}  // namespace

bool Init() {
    main.Load("g_int_menu");
    return true;
}
// Escape leads to the pause window, from which the level can be left.
void Control() {
    if (!_KEY_ESCAPE.IsReleased()) return;
    _G_INT_TASK::CloseCovers();
    _A4_PAUSE::Open();
}
void Render() { main.Render(); }
void Show() { main.Show(); }
void Hide() { main.Hide(); }

}  // namespace _G_INT_MENU
}  // namespace game
