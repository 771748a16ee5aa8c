#include "game/windows/city/a38_festival.h"

#include "game/shell/stand_in.h"
#include "game/shell/transition.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A38_FESTIVAL {

namespace {
constexpr int kWindowId = 38;
// The modal byte as this window found it when it opened.
bool savedModal = false;
}  // namespace

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    // The festival leads to the castle, where the due upgrade waits.
    static _STAND_IN::Panel panel(kWindowId, "Festival", {{"To the castle", [] {
                                                               Close();
                                                               _TRANSITION::Start(15);
                                                           },
                                                           true}});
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

}  // namespace _A38_FESTIVAL

namespace {
const WindowRegistration kRegistration(38, {_A38_FESTIVAL::Control, _A38_FESTIVAL::Update, _A38_FESTIVAL::Render,
                                            _A38_FESTIVAL::Open, _A38_FESTIVAL::Close});
}  // namespace

}  // namespace game
