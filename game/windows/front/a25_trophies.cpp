#include "game/windows/front/a25_trophies.h"

#include "game/field/g_gamefield.h"
#include "game/level/g_level.h"
#include "game/shell/transition.h"
#include "game/wall/w_wall.h"

namespace game {
namespace _A25_TROPHIES {
namespace {
// Trophies won on the board, shown only once the level is idle.
bool WaitsForIdleLevel(int trophy) {
    return (trophy >= 3 && trophy <= 5) || (trophy >= 13 && trophy <= 16) || trophy == 23;
}
}  // namespace

void LoadThresholds() {}

int ShowTransition(int trophy) {
    if (trophy == 0 || trophy == 1) return _W_WALL::entryMode == _W_WALL::kFromTreasures ? 44 : 43;
    if (trophy == 2) return 49;
    if ((trophy >= 6 && trophy <= 12) || trophy == 17 || trophy == 18 || WaitsForIdleLevel(trophy)) return 52;
    if ((trophy >= 19 && trophy <= 22) || trophy == 25 || trophy == 26) return 16;
    return -1;
}

void ShowHead(int trophy) {
    const int code = ShowTransition(trophy);
    if (code < 0) return;
    if (WaitsForIdleLevel(trophy)) {
        if (!_G_LEVEL::IsIdle()) return;
        _G_GAMEFIELD::CancelSelection();
    }
    _TRANSITION::Start(code);
}

}  // namespace _A25_TROPHIES
}  // namespace game
