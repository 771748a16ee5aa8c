#include "game/windows/city/a26_castle.h"

#include "game/shell/stand_in.h"
#include "game/shell/transition.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A26_CASTLE {
namespace {
constexpr int kWindowId = 26;
}  // namespace

int entry = kFromMainMenu;
bool upgradeOffered = false;

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "Castle", {{"Back", [] { OnOk(); }, true}});
    return panel;
}

bool Control() { return Panel().Control(); }
bool Update() { return true; }
bool Render() { return Panel().Render(); }

// Which window opens over the castle depends on the city's castle state;
// until the castle has its state the upgrade window is never offered.
void Open(bool /*offerUpgrade*/) {
    upgradeOffered = false;
    OpenWindow(kWindowId);
}

void Close() { CloseWindow(kWindowId); }

void OnOk() {
    if (entry == kFromMainMenu)
        _TRANSITION::Start(46);
    else
        _TRANSITION::Start(upgradeOffered ? 48 : 47);
}

}  // namespace _A26_CASTLE

namespace {
const WindowRegistration kRegistration(26, {_A26_CASTLE::Control, _A26_CASTLE::Update, _A26_CASTLE::Render,
                                            nullptr, _A26_CASTLE::Close});
}  // namespace

}  // namespace game
