#include "game/windows/front/a12_credits.h"

#include "game/shell/stand_in.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A12_CREDITS {

namespace {
constexpr int kWindowId = 12;
}  // namespace

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "Credits", {{"Close", [] { Close(); }, true}});
    return panel;
}

bool Control() { return Panel().Control(); }
bool Update() { return true; }
bool Render() { return Panel().Render(); }

void Open() { OpenWindow(kWindowId); }
void Close() { CloseWindow(kWindowId); }

}  // namespace _A12_CREDITS

namespace {
const WindowRegistration kRegistration(12, {_A12_CREDITS::Control, _A12_CREDITS::Update, _A12_CREDITS::Render,
                                            _A12_CREDITS::Open, _A12_CREDITS::Close});
}  // namespace

}  // namespace game
