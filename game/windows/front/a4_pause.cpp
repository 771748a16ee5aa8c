#include "game/windows/front/a4_pause.h"

#include "game/shell/window_state.h"

namespace game {
namespace _A4_PAUSE {

namespace {
constexpr int kWindowId = 4;
// The modal byte as this window found it when it opened.
bool savedModal = false;
}  // namespace

bool Control() { return true; }
bool Update() { return true; }
bool Render() { return true; }

void Open() {
    OpenModalWindow(kWindowId, &savedModal);
}

void Close() {
    CloseModalWindow(kWindowId, savedModal);
}

}  // namespace _A4_PAUSE
}  // namespace game
