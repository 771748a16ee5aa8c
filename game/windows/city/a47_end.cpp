#include "game/windows/city/a47_end.h"

#include "game/shell/stand_in.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A47_END {

namespace {
constexpr int kWindowId = 47;
// The modal byte as this window found it when it opened.
bool savedModal = false;
}  // namespace

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "The end", {{"Close", [] { Close(); }, true}});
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

}  // namespace _A47_END

namespace {
const WindowRegistration kRegistration(47, {_A47_END::Control, _A47_END::Update, _A47_END::Render,
                                            _A47_END::Open, _A47_END::Close});
}  // namespace

}  // namespace game
