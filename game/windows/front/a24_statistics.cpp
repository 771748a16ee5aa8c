#include "game/windows/front/a24_statistics.h"

#include "game/shell/stand_in.h"
#include "game/shell/transition.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A24_STATISTICS {
namespace {
constexpr int kWindowId = 24;
}  // namespace

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "Statistics", {{"Back", [] { _TRANSITION::Start(59); }, true}});
    return panel;
}

bool Control() { return Panel().Control(); }
bool Update() { return true; }
bool Render() { return Panel().Render(); }

void Open() { OpenWindow(kWindowId); }
void Close() { CloseWindow(kWindowId); }

}  // namespace _A24_STATISTICS

namespace {
const WindowRegistration kRegistration(24, {_A24_STATISTICS::Control, _A24_STATISTICS::Update, _A24_STATISTICS::Render,
                                            _A24_STATISTICS::Open, _A24_STATISTICS::Close});
}  // namespace

}  // namespace game
