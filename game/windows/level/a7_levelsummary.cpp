#include "game/windows/level/a7_levelsummary.h"

#include "game/shell/level_session.h"
#include "game/shell/level_win.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A7_LEVELSUMMARY {
namespace {
constexpr int kWindowId = 7;
bool savedModal = false;
}  // namespace

bool Control() { return true; }
bool Update() { return true; }
bool Render() { return true; }

void Open() {
    OpenModalWindow(kWindowId, &savedModal);
    // A puzzle level is booked when its prize draw ends instead.
    if (_LEVEL_SESSION::levelMode != "puzzle") CountLevelWin();
}

void Close() {
    CloseModalWindow(kWindowId, savedModal);
}

void OnContinue() {
    const _PROFILE& p = Profile();
    if (_LEVEL_SESSION::heroGameDue)
        _TRANSITION::Start(57);
    else if (p.is_game_ending)
        _TRANSITION::Start(27);
    else if (p.chapter == 0 && (p.level_common == 1 || p.level_common == 2))
        _TRANSITION::Start(51);
    else
        _TRANSITION::Start(55);
}

}  // namespace _A7_LEVELSUMMARY
}  // namespace game
