#include "game/windows/city/a45_status.h"

#include "game/shell/window_state.h"
#include "game/windows/city/a3_map.h"

namespace game {
namespace _A45_STATUS {
namespace {
constexpr int kWindowId = 45;
}  // namespace

bool Control() { return true; }
bool Update() { return true; }
bool Render() { return true; }

void Open() { OpenWindow(kWindowId); }

void Close() {
    CloseWindow(kWindowId);
    if (_A3_MAP::levelMessagesPending) {
        _A3_MAP::levelMessagesPending = false;
        _A3_MAP::PostLevelMessages();
    }
}

}  // namespace _A45_STATUS
}  // namespace game
