#include "game/windows/front/a31_view.h"

#include "game/shell/stand_in.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/city/a3_map.h"

namespace game {
namespace _A31_VIEW {
namespace {
constexpr int kWindowId = 31;
}  // namespace

int context = kFromMainMenu;

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "View", {{"Back", [] { Close(); }, true}});
    return panel;
}

bool Control() { return Panel().Control(); }
bool Update() { return true; }
bool Render() { return Panel().Render(); }

void Open(int from) {
    context = from;
    OpenWindow(kWindowId);
}

void Close() {
    CloseWindow(kWindowId);
    if (context == kFromCityMap) _A3_MAP::ShowPanels();
}

}  // namespace _A31_VIEW

namespace {
const WindowRegistration kRegistration(31, {_A31_VIEW::Control, _A31_VIEW::Update, _A31_VIEW::Render,
                                            nullptr, _A31_VIEW::Close, InputLayer::kLetsGroundThrough});
}  // namespace

}  // namespace game
