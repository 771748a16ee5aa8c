#include "game/windows/city/a34_happypeople.h"

#include "game/shell/stand_in.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A34_HAPPYPEOPLE {

namespace {
constexpr int kWindowId = 34;
// The modal byte as this window found it when it opened.
bool savedModal = false;
}  // namespace

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "Happy people", {{"Close", [] { Close(); }, true}});
    return panel;
}

bool Control() { return Panel().Control(); }
bool Update() { return true; }
bool Render() { return Panel().Render(); }

void Open() {
    OpenModalWindow(kWindowId, &savedModal);
}

void Close() {
    CloseModalWindow(kWindowId, savedModal);
}

}  // namespace _A34_HAPPYPEOPLE

namespace {
const WindowRegistration kRegistration(34, {_A34_HAPPYPEOPLE::Control, _A34_HAPPYPEOPLE::Update,
                                            _A34_HAPPYPEOPLE::Render, _A34_HAPPYPEOPLE::Open, _A34_HAPPYPEOPLE::Close});
}  // namespace

}  // namespace game
