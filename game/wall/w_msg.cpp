#include "game/wall/w_msg.h"

#include "game/shell/window_state.h"

namespace game {
namespace _W_MSG {

namespace {
constexpr int kWindowId = 42;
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

}  // namespace _W_MSG
}  // namespace game
