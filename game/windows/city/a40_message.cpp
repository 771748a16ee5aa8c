/*
 * Shows one city-map message in a small window that flies from the message's place on the map to
 * the screen centre. Open records whether the message comes before play, builds the window, then
 * hides the panels of whichever screen lies underneath and disables map input. Close starts the
 * closing animation, and Update runs OnClosed once that animation ends; OnClosed gives those
 * panels and map input back. A message before play instead stops the celebration and starts a
 * transition.
 */
#include "game/windows/city/a40_message.h"

#include <boost/format.hpp>

#include "engine/p_fx.h"
#include "engine/p_gui_button.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "game/city/m_build.h"
#include "game/city/m_map.h"
#include "game/city/m_messages.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/key_bindings.h"
#include "game/shell/transition.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/city/a3_map.h"
#include "game/windows/front/a2_mainmenu.h"
#include "game/windows/front/a31_view.h"
#include "game/windows/front/window_frame.h"
#include "game/windows/level/a8_tips.h"

namespace game {

std::string MessageContentName(int kind, int place, const std::string& messageName) {
    // For example, kind kBuildKind, name "med" and a place whose build name is "stadium_1" give
    // "med_stadium_1".
    if (kind == _A40_MESSAGE::kBuildKind && messageName == "med") return "med_" + _M_MAP::GetBuildName(place);
    return messageName;
}

namespace _A40_MESSAGE {
namespace {
constexpr int kWindowId = window_id::kMapMessage;
constexpr int kTipMedComplete = 83;
constexpr float kCentreX = 512, kCentreY = 384;

WindowFrame g_frame(kWindowId);
bool g_beforePlay = false;
bool g_medalTip = false;
// The map point the window flies from, in screen coordinates; the shadow is pinned there on
// opening and again on closing.
float g_point[2] = {0, 0};
std::string g_content;
p_engine::Gui::ButtonPtr g_button;

void OnClosed() {
    g_frame.Finish();
    // The view window takes precedence; only without it are the map interface and the main menu
    // each checked. This mirrors Open.
    if (IsWindowOpen(window_id::kView)) {
        _A31_VIEW::popupFlag = false;
        _A31_VIEW::ShowPanel();
    } else {
        if (IsWindowOpen(window_id::kMapInterface)) {
            _A3_MAP::popupFlag = false;
            // A message before play starts the level instead of giving the map its panels back.
            if (g_beforePlay) {
                _M_MAP::StopCelebration();
                _TRANSITION::Start(14);
            } else {
                _A3_MAP::ShowPanels();
            }
        }
        if (IsWindowOpen(window_id::kMainMenu)) {
            _A2_MAINMENU::PopupFlag() = false;
            _A2_MAINMENU::ShowPanels();
        }
    }
    // Pairs with the DisableInput in Open.
    _M_MAP::EnableInput();
    // Set in Build only for the stadium's medal message shown outside before-play, so the tip
    // follows that one message.
    if (g_medalTip) _A8_TIPS::RequestTip(kTipMedComplete, _A8_TIPS::kCityMap, -1000, -1000);
}

void Build(int kind, int place, const std::string& messageName) {
    FrameParams params = SmallFrame(kWindowId, "a40_win", "");
    params.disappearFx = "a40_win_dis";
    g_frame.Build(params);
    g_frame.shadow = p_engine::GetNode("a40_shadow_center");
    if (kind == kHouseKind) {
        // A house with no centre falls back to the screen centre, so the window then appears in
        // place.
        if (!HouseCenter(place, &g_point[0], &g_point[1])) g_point[0] = kCentreX, g_point[1] = kCentreY;
    } else {
        g_point[0] = BuildSlot(place).pos_center[0];
        g_point[1] = BuildSlot(place).pos_center[1];
    }
    g_frame.window->StartFx("a40_win_app");
    // The appear effect carries the window from the map point to the centre.
    if (const p_engine::FxPtr& fx = g_frame.window->GetFx()) fx->StartFromTo(g_point[0], g_point[1], kCentreX, kCentreY);
    g_frame.shadow->SetPosition(g_point[0], g_point[1], true);
    g_content = MessageContentName(kind, place, messageName);
    // For example, content "med_stadium_1" hangs node "a40_data_med_stadium_1".
    g_frame.window->AddChild(p_engine::GetNode("a40_data_" + g_content), false);
    g_medalTip = kind == kBuildKind && messageName == "med" && _M_MAP::GetBuildName(place) == "stadium_1" && !g_beforePlay;
    // Before play the button is the play button, otherwise OK; either one closes the window
    // through Close.
    g_button = GetButton(g_beforePlay ? "a40_play" : "a40_ok");
    if (g_button) {
        g_button->SetOnClick([](p_engine::Gui::Button*) { Close(); });
        g_frame.window->AddChild(g_button, false);
    }
}
}  // namespace

WindowFrame& Frame() { return g_frame; }
const std::string& ContentName() { return g_content; }
bool BeforePlay() { return g_beforePlay; }

bool Open(int kind, int place, const std::string& messageName, bool beforePlay) {
    // Set before Build, which reads it for the button and the medal tip.
    g_beforePlay = beforePlay;
    Build(kind, place, messageName);
    g_frame.Show();
    GameLog((boost::format("+++ MSG OPEN: is_before_play = %1% +++") % (beforePlay ? 1 : 0)).str());
    if (IsWindowOpen(window_id::kView)) {
        _A31_VIEW::popupFlag = true;
        _A31_VIEW::HidePanel();
    } else {
        if (IsWindowOpen(window_id::kMapInterface)) {
            _A3_MAP::popupFlag = true;
            _A3_MAP::HidePanels();
        }
        if (IsWindowOpen(window_id::kMainMenu)) {
            _A2_MAINMENU::PopupFlag() = true;
            _A2_MAINMENU::HidePanels();
        }
    }
    _M_MAP::DisableInput();
    // Always true.
    return true;
}

void Close() {
    // A second click or Escape during the closing animation does not restart it.
    if (g_frame.closing) return;
    g_frame.StartClosing();
    // The spot stays at the message's place while the window flies off.
    if (g_frame.shadow) g_frame.shadow->SetPosition(g_point[0], g_point[1], true);
}

bool Control() {
    // While the frame takes no input, neither Escape nor the button is read.
    if (!g_frame.AcceptsInput()) return true;
    if (_KEY_ESCAPE.IsReleased()) {
        Close();
        return true;
    }
    if (g_button) g_button->Control();
    return true;
}

bool Update() {
    if (g_frame.UpdateEnded()) OnClosed();
    return true;
}

bool Render() {
    g_frame.Render();
    return true;
}

}  // namespace _A40_MESSAGE

namespace {
// Registered as window 40 with no open entry; Close is its close entry.
const WindowRegistration kRegistration(40, {_A40_MESSAGE::Control, _A40_MESSAGE::Update, _A40_MESSAGE::Render, {},
                                            _A40_MESSAGE::Close});
}  // namespace

}  // namespace game
