/*
 * Defines the program's quit and the exit question raised when the program window is closed. Open
 * quits at once over the logo, comics and exit windows; otherwise it builds the shared exit
 * question, with QuitApplication for yes and OnNo for no. No starts the animated closing, and
 * Update finishes the frame once it ends.
 */
#include "game/windows/front/a22_exit.h"

#include "engine/p_core.h"
#include "engine/p_sound.h"
#include "game/level/level_counters.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {

void QuitApplication() {
    // The level-start counters are put back before the quit is requested and the music is stopped.
    RestoreLevelStartCounters();
    p_engine::RequestQuit();
    p_engine::StopMusic(-1000);
}

namespace _A22_EXIT {
namespace {
constexpr int kWindowId = window_id::kExitOnClose;
// Windows during which closing the program window quits without asking.
ExitQuestion g_exit(kWindowId);
}  // namespace

ExitQuestion& State() { return g_exit; }

bool Open() {
    if (IsWindowOpen(window_id::kLogo) || IsWindowOpen(window_id::kComics) || IsWindowOpen(window_id::kExit)) {
        QuitApplication();
        return true;
    }
    FrameParams params = ExitFrame(kWindowId);
    // The cursor is not switched to the menu cursor for this question.
    params.menuCursor = false;
    g_exit.Build(params, QuitApplication, OnNo);
    g_exit.frame.Show();
    return true;
}

void Close() { g_exit.frame.StartClosing(); }

void OnNo() { Close(); }

bool Control() {
    g_exit.Control();
    return true;
}

bool Update() {
    // Only the frame's end is handled here; quitting never reaches this path.
    if (g_exit.frame.UpdateEnded()) g_exit.frame.Finish();
    return true;
}

bool Render() {
    g_exit.frame.Render();
    return true;
}

}  // namespace _A22_EXIT

namespace {
const WindowRegistration kRegistration(22, {_A22_EXIT::Control, _A22_EXIT::Update, _A22_EXIT::Render,
                                            _A22_EXIT::Open, _A22_EXIT::Close});
}  // namespace

}  // namespace game
