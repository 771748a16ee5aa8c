#include "game/windows/city/a41_mappopup.h"

#include "game/shell/stand_in.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A41_MAPPOPUP {

namespace {
constexpr int kWindowId = 41;
// The modal byte as this window found it when it opened.
bool savedModal = false;
}  // namespace

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "City news", {{"Close", [] { Close(); }, true}});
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

}  // namespace _A41_MAPPOPUP

namespace {
const WindowRegistration kRegistration(41, {_A41_MAPPOPUP::Control, _A41_MAPPOPUP::Update, _A41_MAPPOPUP::Render,
                                            _A41_MAPPOPUP::Open, _A41_MAPPOPUP::Close});
}  // namespace

}  // namespace game
