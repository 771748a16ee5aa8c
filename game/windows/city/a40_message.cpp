#include "game/windows/city/a40_message.h"

#include "game/city/m_map.h"
#include "game/shell/stand_in.h"
#include "game/shell/transition.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A40_MESSAGE {
namespace {
constexpr int kWindowId = 40;
}  // namespace

bool beforePlay = false;

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "Message", {{"OK", [] { OnClosed(); }, true}});
    return panel;
}

bool Control() { return Panel().Control(); }
bool Update() { return true; }
bool Render() { return Panel().Render(); }

void Open() { OpenWindow(kWindowId); }
void Close() { CloseWindow(kWindowId); }

void OnClosed() {
    Close();
    if (!beforePlay) return;
    beforePlay = false;
    _M_MAP::StopCastleFireworks();
    _TRANSITION::Start(14);
}

}  // namespace _A40_MESSAGE

namespace {
const WindowRegistration kRegistration(40, {_A40_MESSAGE::Control, _A40_MESSAGE::Update, _A40_MESSAGE::Render,
                                            _A40_MESSAGE::Open, _A40_MESSAGE::Close});
}  // namespace

}  // namespace game
