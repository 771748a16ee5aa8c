#include "game/level/g_int_view.h"

#include "game/level/panel_node.h"

namespace game {
namespace _G_INT_VIEW {

bool viewMode = false;

namespace {
PanelNode main;
}  // namespace

bool Init() {
    viewMode = false;
    main.Load("g_int_view");
    return true;
}
void Control() {}
void Render() { main.Render(); }
void Show() { main.Show(); }
void Hide() { main.Hide(); }

}  // namespace _G_INT_VIEW
}  // namespace game
