#include "game/windows/front/a9_playerselect.h"

#include "game/shell/window_state.h"

namespace game {
namespace _A9_PLAYERSELECT {

namespace {
constexpr int kWindowId = 9;
}  // namespace

bool Control() { return true; }
bool Update() { return true; }
bool Render() { return true; }

void Open() { OpenWindow(kWindowId); }
void Close() { CloseWindow(kWindowId); }

}  // namespace _A9_PLAYERSELECT
}  // namespace game
