#include "game/windows/front/a5_options.h"

#include "game/shell/window_state.h"

namespace game {
namespace _A5_OPTIONS {

namespace {
constexpr int kWindowId = 5;
}  // namespace

bool Control() { return true; }
bool Update() { return true; }
bool Render() { return true; }

void Open() { OpenWindow(kWindowId); }
void Close() { CloseWindow(kWindowId); }

}  // namespace _A5_OPTIONS
}  // namespace game
