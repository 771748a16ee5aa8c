#include "game/windows/level/a35_levelstart.h"

#include "game/shell/window_state.h"

namespace game {
namespace _A35_LEVELSTART {

namespace {
constexpr int kWindowId = 35;
// The modal byte as this window found it when it opened.
bool savedModal = false;
}  // namespace

bool Control() { return true; }
bool Update() { return true; }
bool Render() { return true; }

void Open() {
    savedModal = ModalByte();
    ModalByte() = true;
    OpenWindow(kWindowId);
}

void Close() {
    ModalByte() = savedModal;
    CloseWindow(kWindowId);
}

}  // namespace _A35_LEVELSTART
}  // namespace game
