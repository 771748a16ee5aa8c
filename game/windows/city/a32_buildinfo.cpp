#include "game/windows/city/a32_buildinfo.h"

#include "game/city/m_map.h"
#include "game/shell/stand_in.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/front/a2_mainmenu.h"

namespace game {
namespace _A32_BUILDINFO {

namespace {
constexpr int kWindowId = 32;
// The modal byte as this window found it when it opened.
bool savedModal = false;
constexpr int kMainMenu = 2;
// The main menu lay under the window when it opened.
bool overMenu = false;
}  // namespace

int buildIndex = 0;

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "Building", {{"Close", [] { Close(); }, true}});
    return panel;
}

bool Control() { return Panel().Control(); }
bool Update() { return true; }
bool Render() { return Panel().Render(); }

void Open(int index) {
    buildIndex = index;
    OpenModalWindow(kWindowId, &savedModal);
    _M_MAP::DisableInput();
    overMenu = IsWindowOpen(kMainMenu);
    if (overMenu) {
        _A2_MAINMENU::PopupFlag() = true;
        _A2_MAINMENU::HidePanels();
    }
}

void Close() {
    CloseModalWindow(kWindowId, savedModal);
    _M_MAP::EnableInput();
    if (overMenu) {
        _A2_MAINMENU::PopupFlag() = false;
        _A2_MAINMENU::ShowPanels();
        overMenu = false;
    }
}

}  // namespace _A32_BUILDINFO

namespace {
const WindowRegistration kRegistration(32, {_A32_BUILDINFO::Control, _A32_BUILDINFO::Update, _A32_BUILDINFO::Render,
                                            {}, _A32_BUILDINFO::Close});
}  // namespace

}  // namespace game
