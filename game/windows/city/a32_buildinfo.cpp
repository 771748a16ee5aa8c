#include "game/windows/city/a32_buildinfo.h"

#include "game/shell/stand_in.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A32_BUILDINFO {

namespace {
constexpr int kWindowId = 32;
// The modal byte as this window found it when it opened.
bool savedModal = false;
}  // namespace

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "Building", {{"Close", [] { Close(); }, true}});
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

}  // namespace _A32_BUILDINFO

namespace {
const WindowRegistration kRegistration(32, {_A32_BUILDINFO::Control, _A32_BUILDINFO::Update, _A32_BUILDINFO::Render,
                                            _A32_BUILDINFO::Open, _A32_BUILDINFO::Close});
}  // namespace

}  // namespace game
