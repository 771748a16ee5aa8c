#include "game/windows/city/a46_levelpopup.h"

#include "engine/p_core.h"
#include "game/shell/level_session.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"

namespace game {
namespace _A46_LEVELPOPUP {
namespace {
constexpr int kWindowId = window_id::kLevelPopup;
}  // namespace

WindowFrame& Frame() {
    static WindowFrame frame(kWindowId);
    return frame;
}

// Its particulars name no closing effect or sound: it ends at once.
void Close() { Frame().closing = true; }

bool Control() {
    Frame().Control([] { p_engine::RequestQuit(); });
    return true;
}

bool Update() {
    if (!Frame().UpdateEnded()) return true;
    Frame().Finish();
    _LEVEL_SESSION::levelPopup = false;
    return true;
}

bool Render() {
    Frame().Render();
    return true;
}

}  // namespace _A46_LEVELPOPUP

namespace {
// Nothing opens this window.
const WindowRegistration kRegistration(46, {_A46_LEVELPOPUP::Control, _A46_LEVELPOPUP::Update,
                                            _A46_LEVELPOPUP::Render, {}, _A46_LEVELPOPUP::Close});
}  // namespace

}  // namespace game
