#include "game/windows/front/a18_showhelp.h"

#include "game/shell/transition.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A18_SHOWHELP {
namespace {
constexpr int kWindowId = 18;
}  // namespace

bool fromCityMap = false;

bool Control() { return true; }
bool Update() { return true; }
bool Render() { return true; }

void Open() { OpenWindow(kWindowId); }
void Close() { CloseWindow(kWindowId); }

void OnClosed() {
    Close();
    if (!fromCityMap) return;
    fromCityMap = false;
    _TRANSITION::Start(14);
}

}  // namespace _A18_SHOWHELP
}  // namespace game
