#include "game/city/m_man_info.h"

#include "game/shell/stand_in.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {
namespace _M_MAN_INFO {

namespace {
constexpr int kWindowId = 30;
}  // namespace

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "Inhabitant", {{"Close", [] { Close(); }, true}});
    return panel;
}

bool Control() { return Panel().Control(); }
bool Update() { return true; }
bool Render() { return Panel().Render(); }

void Open() { OpenWindow(kWindowId); }
void Close() { CloseWindow(kWindowId); }

}  // namespace _M_MAN_INFO

namespace {
// The passes do not act on this window's results.
const WindowRegistration kRegistration(30, {[] { return _M_MAN_INFO::Control(), true; },
                                            [] { return _M_MAN_INFO::Update(), true; },
                                            [] { return _M_MAN_INFO::Render(), true; },
                                            _M_MAN_INFO::Open, _M_MAN_INFO::Close, InputLayer::kGround});
}  // namespace

}  // namespace game
