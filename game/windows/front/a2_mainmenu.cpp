#include "game/windows/front/a2_mainmenu.h"

#include "engine/p_sound.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A2_MAINMENU {
namespace {
constexpr int kWindowId = 2;
constexpr int kLogoWindow = 13;
}  // namespace

bool Control() { return true; }
bool Update() { return true; }
bool Render() { return true; }

void Open(int from) {
    OpenWindow(kWindowId);
    if (from != kLogoWindow) p_engine::PlayMusic("music_menu");
}

void Close() { CloseWindow(kWindowId); }

void ContinuePlay() { _TRANSITION::Start(13); }

}  // namespace _A2_MAINMENU
}  // namespace game
