#include "game/windows/city/a43_maphelp.h"

#include "game/shell/stand_in.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A43_MAPHELP {

namespace {
constexpr int kWindowId = 43;
// The modal byte as this window found it when it opened.
bool savedModal = false;
}  // namespace

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "City help", {{"Close", [] { Close(); }, true}});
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

}  // namespace _A43_MAPHELP

namespace {
const WindowRegistration kRegistration(43, {_A43_MAPHELP::Control, _A43_MAPHELP::Update, _A43_MAPHELP::Render,
                                            _A43_MAPHELP::Open, _A43_MAPHELP::Close});
}  // namespace

}  // namespace game
