#include "game/windows/city/a46_levelpopup.h"

#include "game/shell/stand_in.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A46_LEVELPOPUP {

namespace {
constexpr int kWindowId = 46;
// The modal byte as this window found it when it opened.
bool savedModal = false;
}  // namespace

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "Level", {{"Close", [] { Close(); }, true}});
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

}  // namespace _A46_LEVELPOPUP

namespace {
const WindowRegistration kRegistration(46, {_A46_LEVELPOPUP::Control, _A46_LEVELPOPUP::Update, _A46_LEVELPOPUP::Render,
                                            _A46_LEVELPOPUP::Open, _A46_LEVELPOPUP::Close});
}  // namespace

}  // namespace game
