#include "game/windows/city/a39_newman.h"

#include "game/shell/game_config.h"
#include "game/shell/profile.h"
#include "game/shell/stand_in.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A39_NEWMAN {
namespace {
constexpr int kWindowId = 39;
}  // namespace

int newMen = 0;

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "New inhabitants", {{"OK", [] { Close(); }, true}});
    return panel;
}

bool Control() { return Panel().Control(); }
bool Update() { return true; }
bool Render() { return Panel().Render(); }

void Open() {
    const _PROFILE& p = Profile();
    const bool shown = GameConfig().is_newman_window || (p.chapter == 0 && p.level_common < 3);
    if (newMen > 0 && shown) OpenWindow(kWindowId);
}

void Close() { CloseWindow(kWindowId); }

}  // namespace _A39_NEWMAN

namespace {
const WindowRegistration kRegistration(39, {_A39_NEWMAN::Control, _A39_NEWMAN::Update, _A39_NEWMAN::Render,
                                            _A39_NEWMAN::Open, _A39_NEWMAN::Close});
}  // namespace

}  // namespace game
