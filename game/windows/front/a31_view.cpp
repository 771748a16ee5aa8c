#include "game/windows/front/a31_view.h"

#include "game/shell/window_state.h"
#include "game/windows/city/a3_map.h"

namespace game {
namespace _A31_VIEW {
namespace {
constexpr int kWindowId = 31;
}  // namespace

int context = kFromMainMenu;

bool Control() { return true; }
bool Update() { return true; }
bool Render() { return true; }

void Open(int from) {
    context = from;
    OpenWindow(kWindowId);
}

void Close() {
    CloseWindow(kWindowId);
    if (context == kFromCityMap) _A3_MAP::ShowPanels();
}

}  // namespace _A31_VIEW
}  // namespace game
