#include "game/windows/front/a24_statistics.h"

#include "game/shell/window_state.h"

namespace game {
namespace _A24_STATISTICS {
namespace {
constexpr int kWindowId = 24;
}  // namespace

bool Control() { return true; }
bool Update() { return true; }
bool Render() { return true; }

void Open() { OpenWindow(kWindowId); }
void Close() { CloseWindow(kWindowId); }

}  // namespace _A24_STATISTICS
}  // namespace game
