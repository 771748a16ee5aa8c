#include "game/windows/level/a36_levelfailed.h"

#include "game/shell/window_state.h"

namespace game {
namespace _A36_LEVELFAILED {
namespace {
constexpr int kWindowId = 36;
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

}  // namespace _A36_LEVELFAILED
}  // namespace game
