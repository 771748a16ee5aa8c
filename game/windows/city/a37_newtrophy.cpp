#include "game/windows/city/a37_newtrophy.h"

#include "game/shell/stand_in.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A37_NEWTROPHY {

namespace {
constexpr int kWindowId = 37;
// The modal byte as this window found it when it opened.
bool savedModal = false;
}  // namespace

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "New trophy", {{"Close", [] { Close(); }, true}});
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

}  // namespace _A37_NEWTROPHY

namespace {
const WindowRegistration kRegistration(37, {_A37_NEWTROPHY::Control, _A37_NEWTROPHY::Update, _A37_NEWTROPHY::Render,
                                            _A37_NEWTROPHY::Open, _A37_NEWTROPHY::Close});
}  // namespace

}  // namespace game
