#include "game/wall/w_msg.h"

#include "game/shell/stand_in.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {
namespace _W_MSG {

namespace {
constexpr int kWindowId = 42;
// The modal byte as this window found it when it opened.
bool savedModal = false;
}  // namespace

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "Hero wall message", {{"Close", [] { Close(); }, true}});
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

}  // namespace _W_MSG

namespace {
const WindowRegistration kRegistration(42, {_W_MSG::Control, _W_MSG::Update, _W_MSG::Render,
                                            _W_MSG::Open, _W_MSG::Close});
}  // namespace

}  // namespace game
