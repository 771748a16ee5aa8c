/*
 * CoverScreensBelow records in a MapPopupBelow which screens it touched, and UncoverScreensBelow
 * undoes only those, so both calls must use the same record. When the view window is open it takes
 * precedence, and the map interface and main menu are left alone.
 */
#include "game/windows/city/map_popup.h"

#include "game/city/m_map.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_state.h"
#include "game/windows/city/a3_map.h"
#include "game/windows/front/a2_mainmenu.h"
#include "game/windows/front/a31_view.h"

namespace game {
namespace {
}  // namespace

MapPopupBelow CoverScreensBelow(bool hidePanels) {
    MapPopupBelow b;
    if (IsWindowOpen(window_id::kView)) {
        b.view = true;
        _A31_VIEW::popupFlag = true;
        if (hidePanels) _A31_VIEW::HidePanel();
    } else {
        if (IsWindowOpen(window_id::kMapInterface)) {
            b.map = true;
            _A3_MAP::popupFlag = true;
            if (hidePanels) _A3_MAP::HidePanels();
        }
        if (IsWindowOpen(window_id::kMainMenu)) {
            b.menu = true;
            _A2_MAINMENU::PopupFlag() = true;
            if (hidePanels) _A2_MAINMENU::HidePanels();
        }
    }
    // Always set, so uncovering always switches the city's input back on, even if it was off
    // before the pop-up.
    b.cityInput = true;
    _M_MAP::DisableInput();
    return b;
}

void UncoverScreensBelow(const MapPopupBelow& b, bool showPanels) {
    // Undoing runs in a fixed order: view, then map, then menu, then the city's input.
    if (b.view) {
        _A31_VIEW::popupFlag = false;
        if (showPanels) _A31_VIEW::ShowPanel();
    }
    if (b.map) {
        _A3_MAP::popupFlag = false;
        if (showPanels) _A3_MAP::ShowPanels();
    }
    if (b.menu) {
        _A2_MAINMENU::PopupFlag() = false;
        if (showPanels) _A2_MAINMENU::ShowPanels();
    }
    if (b.cityInput) _M_MAP::EnableInput();
}

}  // namespace game
