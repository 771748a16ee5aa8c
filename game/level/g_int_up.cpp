#include "game/level/g_int_up.h"

#include "game/level/panel_node.h"

namespace game {
namespace _G_INT_UP {
namespace {
PanelNode main;
}  // namespace

bool Init() {
    main.Load("g_int_up");
    return true;
}
void Control() {}
void Render() { main.Render(); }
void Show() { main.Show(); }
void Hide() { main.Hide(); }

}  // namespace _G_INT_UP
}  // namespace game
