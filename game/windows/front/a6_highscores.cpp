#include "game/windows/front/a6_highscores.h"

#include "game/shell/stand_in.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A6_HIGHSCORES {
namespace {
constexpr int kWindowId = 6;
}  // namespace

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "High scores", {{"Close", [] { Close(); }, true}});
    return panel;
}

bool Control() { return Panel().Control(); }
bool Update() { return true; }
bool Render() { return Panel().Render(); }

void Open() { OpenWindow(kWindowId); }
void Close() { CloseWindow(kWindowId); }

void RecordGameResult() {}

}  // namespace _A6_HIGHSCORES

namespace {
const WindowRegistration kRegistration(6, {_A6_HIGHSCORES::Control, _A6_HIGHSCORES::Update, _A6_HIGHSCORES::Render,
                                           _A6_HIGHSCORES::Open, _A6_HIGHSCORES::Close});
}  // namespace

}  // namespace game
