#include "game/windows/city/a45_status.h"

#include "game/shell/stand_in.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/city/a3_map.h"

namespace game {
namespace _A45_STATUS {
namespace {
constexpr int kWindowId = 45;
}  // namespace

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "Town status", {{"OK", [] { Close(); }, true}});
    return panel;
}

bool Control() { return Panel().Control(); }
bool Update() { return true; }
bool Render() { return Panel().Render(); }

void Open() { OpenWindow(kWindowId); }

void Close() {
    CloseWindow(kWindowId);
    if (_A3_MAP::levelMessagesPending) {
        _A3_MAP::levelMessagesPending = false;
        _A3_MAP::PostLevelMessages();
    }
}

}  // namespace _A45_STATUS

namespace {
const WindowRegistration kRegistration(45, {_A45_STATUS::Control, _A45_STATUS::Update, _A45_STATUS::Render,
                                            _A45_STATUS::Open, _A45_STATUS::Close});
}  // namespace

}  // namespace game
