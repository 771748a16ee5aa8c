#include "game/windows/city/a44_gamehelp.h"

#include "game/shell/new_game.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A44_GAMEHELP {
namespace {
constexpr int kWindowId = 44;
}  // namespace

bool Control() { return true; }
bool Update() { return true; }
bool Render() { return true; }

void Open() { OpenWindow(kWindowId); }
void Close() { CloseWindow(kWindowId); }

void UnlockPages(const std::string& /*levelId*/) {}

int GetPageIndex(const std::string& pageName) { return GamehelpPageIndex(pageName); }

}  // namespace _A44_GAMEHELP
}  // namespace game
