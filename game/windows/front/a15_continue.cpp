/*
 * Shows one of two variants: a new game or continue choice, or a yes/no on a new lap. The variant
 * picks the texts and which two buttons are bound to OnNew and OnContinue. Opening raises the main
 * menu's popup flag and hides its panels when the main menu is open. Disappear starts the animated
 * closing, and Update calls Close when it ends; Close clears the main menu's flag and the level
 * session's flag.
 */
#include "game/windows/front/a15_continue.h"

#include "game/shell/gameplay_log.h"
#include "game/shell/level_session.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/front/a11_message.h"
#include "game/windows/front/a2_mainmenu.h"

namespace game {
namespace _A15_CONTINUE {
namespace {
constexpr int kWindowId = window_id::kContinue;
WindowFrame g_frame(kWindowId);
// The variant Open built; OnContinue reads it to choose between closing and starting a transition.
bool g_newLap = false;

// Brings back the main menu panels that Open hid, but only while the main menu window is open.
void PanelsIn() {
    if (IsWindowOpen(window_id::kMainMenu)) _A2_MAINMENU::ShowPanels();
}
}  // namespace

WindowFrame& Frame() { return g_frame; }

bool Open(bool newLap) {
    g_newLap = newLap;
    g_frame.Build(newLap ? NormalFrame(kWindowId, "a15_win_newlap", "a15_newlap")
                         : NormalFrame(kWindowId, "a15_win", "a15_continue"));
    // New and yes both lead to OnNew; continue and no both lead to OnContinue.
    BindClick(g_frame.gui, newLap ? "a15_yes" : "a15_new", OnNew);
    BindClick(g_frame.gui, newLap ? "a15_no" : "a15_con", OnContinue);
    g_frame.AttachGui();
    g_frame.Show();
    _A2_MAINMENU::PopupFlag() = true;
    if (IsWindowOpen(window_id::kMainMenu)) _A2_MAINMENU::HidePanels();
    return true;
}

void OnNew() { _A11_MESSAGE::Open(_A11_MESSAGE::kNewGame, 0); }

void OnContinue() {
    // In the new-lap variant no stays on the main menu: the panels return and the window animates
    // out.
    if (g_newLap) {
        PanelsIn();
        Disappear();
        return;
    }
    const _PROFILE& p = Profile();
    // A profile at chapter 0 and level_common 0 takes transition 19, any other takes 18; this
    // window is not closed here.
    _TRANSITION::Start(p.chapter == 0 && p.level_common == 0 ? 19 : 18);
    GameLog("\n##### CONTINUE GAME #####\n");
}

void Disappear() { g_frame.StartClosing(); }

void Close() {
    g_frame.Finish();
    _A2_MAINMENU::PopupFlag() = false;
    // The level it leads to starts unhalted.
    _LEVEL_SESSION::levelPopup = false;
}

bool Control() {
    g_frame.Control([] {
        PanelsIn();
        Disappear();
    });
    return true;
}

bool Update() {
    // The popup flags are cleared only once the closing animation ends, not when Disappear starts
    // it.
    if (g_frame.UpdateEnded()) Close();
    return true;
}

bool Render() {
    g_frame.Render();
    return true;
}

}  // namespace _A15_CONTINUE

namespace {
// Registered without an opener; callers use Open(bool) with the variant.
const WindowRegistration kRegistration(15, {_A15_CONTINUE::Control, _A15_CONTINUE::Update, _A15_CONTINUE::Render,
                                            nullptr, _A15_CONTINUE::Close});
}  // namespace

}  // namespace game
