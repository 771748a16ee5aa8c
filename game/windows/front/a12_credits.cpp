#include "game/windows/front/a12_credits.h"

#include "game/shell/window_state.h"

namespace game {
namespace _A12_CREDITS {

namespace {
constexpr int kWindowId = 12;
}  // namespace

bool Control() { return true; }
bool Update() { return true; }
bool Render() { return true; }

void Open() { OpenWindow(kWindowId); }
void Close() { CloseWindow(kWindowId); }

}  // namespace _A12_CREDITS
}  // namespace game
