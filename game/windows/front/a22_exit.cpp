#include "game/windows/front/a22_exit.h"

#include "engine/p_core.h"
#include "engine/p_sound.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A22_EXIT {
namespace {
constexpr int kWindowId = 22;
// Windows during which closing the program window quits without asking.
constexpr int kLogoWindow = 13;
constexpr int kComicsWindow = 23;
constexpr int kExitWindow = 10;
bool savedModal = false;
}  // namespace

bool Control() { return true; }
bool Update() { return true; }
bool Render() { return true; }

void Open() {
    if (IsWindowOpen(kLogoWindow) || IsWindowOpen(kComicsWindow) || IsWindowOpen(kExitWindow)) {
        p_engine::RequestQuit();
        p_engine::StopMusic();
        return;
    }
    OpenModalWindow(kWindowId, &savedModal);
}

void Close() {
    CloseModalWindow(kWindowId, savedModal);
}

}  // namespace _A22_EXIT
}  // namespace game
