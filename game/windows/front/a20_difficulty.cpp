/*
 * Asks for a new game's difficulty over the main menu and the message window. Open raises both
 * windows' popup flags and hides the menu panels when the main menu is open. A difficulty button
 * starts a new game in the profile, stores the difficulty and starts the animated closing. When
 * the animation ends OnClosed finishes the frame, gives back one popup flag and, once a difficulty
 * has been chosen, goes on through the main menu's ContinuePlay.
 */
#include "game/windows/front/a20_difficulty.h"

#include "game/shell/profile.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/front/a11_message.h"
#include "game/windows/front/a2_mainmenu.h"

namespace game {
namespace _A20_DIFFICULTY {
namespace {
constexpr int kWindowId = window_id::kDifficulty;
WindowFrame g_frame(kWindowId);
// True from Open until a button is pressed; a closing with no choice skips ContinuePlay.
bool g_choicePending = false;
}  // namespace

WindowFrame& Frame() { return g_frame; }

bool Open() {
    g_frame.Build(NormalFrame(kWindowId, "a20_win", "a20_dif"));
    BindClick(g_frame.gui, "a20_dif_1", [] { OnDifficulty(1); });
    BindClick(g_frame.gui, "a20_dif_2", [] { OnDifficulty(2); });
    BindClick(g_frame.gui, "a20_dif_3", [] { OnDifficulty(3); });
    g_frame.AttachGui();
    g_frame.Show();
    g_choicePending = true;
    _A2_MAINMENU::PopupFlag() = true;
    _A11_MESSAGE::Frame().popup = true;
    if (IsWindowOpen(window_id::kMainMenu)) _A2_MAINMENU::HidePanels();
    return true;
}

void OnDifficulty(int k) {
    Profile().StartNewGame();
    g_choicePending = false;
    // dif is set after StartNewGame; example: button 3 gives dif 2.
    Profile().dif = k - 1;
    Close();
}

void Close() { g_frame.StartClosing(); }

void OnClosed() {
    // The modal byte first: the windows below give theirs back after it.
    g_frame.Finish();
    // Over the continue window only the message window's flag is released; otherwise only the main
    // menu's flag is.
    if (IsWindowOpen(window_id::kContinue))
        _A11_MESSAGE::Frame().popup = false;
    else
        _A2_MAINMENU::PopupFlag() = false;
    if (!g_choicePending) _A2_MAINMENU::ContinuePlay(1);
}

bool Control() {
    // No cancel callback is passed, so the frame's cancel input has nothing to run.
    g_frame.Control(nullptr);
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

}  // namespace _A20_DIFFICULTY

namespace {
const WindowRegistration kRegistration(20, {_A20_DIFFICULTY::Control, _A20_DIFFICULTY::Update, _A20_DIFFICULTY::Render,
                                            _A20_DIFFICULTY::Open, _A20_DIFFICULTY::Close});
}  // namespace

}  // namespace game
