#include "game/windows/front/a18_showhelp.h"

#include "game/shell/stand_in.h"
#include "game/shell/transition.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A18_SHOWHELP {
namespace {
constexpr int kWindowId = window_id::kShowHelp;
}  // namespace

bool fromCityMap = false;

// The game never opens this window and gives it no look of its own: a plain
// panel with a way on, should anything open it.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "Help", {{"Close", [] { OnClosed(); }, true}});
    return panel;
}

bool Control() { return Panel().Control(); }
bool Update() { return true; }
bool Render() { return Panel().Render(); }

void Open() { OpenWindow(kWindowId); }
void Close() { CloseWindow(kWindowId); }

void OnClosed() {
    Close();
    if (!fromCityMap) return;
    fromCityMap = false;
    _TRANSITION::Start(14);
}

}  // namespace _A18_SHOWHELP

namespace {
const WindowRegistration kRegistration(18, {_A18_SHOWHELP::Control, _A18_SHOWHELP::Update, _A18_SHOWHELP::Render,
                                            _A18_SHOWHELP::Open, _A18_SHOWHELP::Close});
}  // namespace

}  // namespace game
