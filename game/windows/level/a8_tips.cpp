#include "game/windows/level/a8_tips.h"

#include "game/shell/window_state.h"

namespace game {
namespace _A8_TIPS {
namespace {
constexpr int kWindowId = 8;
}  // namespace

bool Control() { return true; }
bool Update() { return true; }
bool Render() { return true; }

void Open() { OpenWindow(kWindowId); }
void Close() { CloseWindow(kWindowId); }
bool IsOpen() { return IsWindowOpen(kWindowId); }

void ClearQueue() {}
void LoadConfig() {}

}  // namespace _A8_TIPS
}  // namespace game
