#include "game/windows/city/a27_upgrades.h"

#include "game/shell/stand_in.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A27_UPGRADES {

namespace {
constexpr int kWindowId = 27;
// The modal byte as this window found it when it opened.
bool savedModal = false;
}  // namespace

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "Castle upgrades", {{"Close", [] { Close(); }, true}});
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

}  // namespace _A27_UPGRADES

namespace {
const WindowRegistration kRegistration(27, {_A27_UPGRADES::Control, _A27_UPGRADES::Update, _A27_UPGRADES::Render,
                                            _A27_UPGRADES::Open, _A27_UPGRADES::Close});
}  // namespace

}  // namespace game
