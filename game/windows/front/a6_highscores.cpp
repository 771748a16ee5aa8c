#include "game/windows/front/a6_highscores.h"

#include "game/shell/window_state.h"

namespace game {
namespace _A6_HIGHSCORES {
namespace {
constexpr int kWindowId = 6;
}  // namespace

bool Control() { return true; }
bool Update() { return true; }
bool Render() { return true; }

void Open() { OpenWindow(kWindowId); }
void Close() { CloseWindow(kWindowId); }

void RecordGameResult() {}

}  // namespace _A6_HIGHSCORES
}  // namespace game
