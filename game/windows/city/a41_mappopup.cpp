/*
 * A map-interface pop-up frame with no content of its own. Control passes frame input to Close
 * and, while the frame takes input, lets the map's build button act. Once the closing animation
 * ends, Update finishes the frame, clears the map's popup flag and enables map input again.
 */
#include "game/windows/city/a41_mappopup.h"

#include "game/city/m_map.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/windows/city/a3_map.h"

namespace game {
namespace _A41_MAPPOPUP {
namespace {
constexpr int kWindowId = window_id::kMapPopup;

WindowFrame& MakeFrame() {
    // Built on the first call to Frame through a function-local static, so its parameters are set
    // only once.
    static WindowFrame frame(kWindowId);
    FrameParams params = NormalFrame(kWindowId, "", "");
    params.disappearFx = "a41_win_dis";
    // The opening sound is cleared, so the pop-up opens silently.
    params.openSound.clear();
    frame.SetParams(params);
    return frame;
}
}  // namespace

WindowFrame& Frame() {
    static WindowFrame& frame = MakeFrame();
    return frame;
}

void Close() {
    if (Frame().closing) return;
    Frame().StartClosing();
}

void OnOk() { Close(); }

bool Control() {
    Frame().Control([] { Close(); });
    if (Frame().AcceptsInput()) _A3_MAP::ControlBuildButton();
    return true;
}

bool Update() {
    if (!Frame().UpdateEnded()) return true;
    Frame().Finish();
    _A3_MAP::popupFlag = false;
    _M_MAP::EnableInput();
    return true;
}

bool Render() {
    Frame().Render();
    return true;
}

}  // namespace _A41_MAPPOPUP

namespace {
// Nothing opens this window.
const WindowRegistration kRegistration(41, {_A41_MAPPOPUP::Control, _A41_MAPPOPUP::Update, _A41_MAPPOPUP::Render, {},
                                            _A41_MAPPOPUP::Close});
}  // namespace

}  // namespace game
