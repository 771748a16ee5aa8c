#include "game/windows/front/a13_logo.h"

#include <algorithm>

#include "engine/p_cursor.h"
#include "game/shell/key_bindings.h"
#include "game/shell/preload.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A13_LOGO {
namespace {
constexpr int kWindowId = 13;
// The counter value the loading bar shows as full.
constexpr int kBarFull = 100;
// Players who skipped the intro this often go straight to loading.
constexpr int kIntroSkipsToLoading = 3;

// Logos still to show; the window has none of its own yet.
int logosLeft = 0;

void StartAfterLoading() {
    if (loadingDone) _TRANSITION::Start(4);
}
}  // namespace

bool logoPhase = false;
bool loadingPhase = false;
bool loadingDone = false;

bool Control() {
    if (_TRANSITION::IsRunning()) return true;
    if (_KEY_SKIP.IsReleased()) StartAfterLoading();
    return true;
}

bool Update() {
    if (_TRANSITION::IsRunning()) return true;
    if (logoPhase && logosLeft == 0) {
        _TRANSITION::Start(Profile().intro_reel_skip >= kIntroSkipsToLoading ? 2 : 3);
    } else if (loadingPhase) {
        PreloadStep();
        if (PreloadCounter() >= kPreloadDone) {
            PreloadCounter() = kBarFull;
            loadingPhase = false;
            loadingDone = true;
        }
    } else {
        StartAfterLoading();
    }
    return true;
}

bool Render() { return true; }

void Open() {
    OpenWindow(kWindowId);
    loadingPhase = false;
    loadingDone = false;
    PreloadCounter() = 0;
    // The logo phase runs even without logos: its end starts the loading.
    logoPhase = true;
    logosLeft = 0;
    _TRANSITION::Start(logosLeft > 0 ? 0 : 1);
}

void Close() {
    CloseWindow(kWindowId);
    p_engine::SelectCursor("cursor_menu");
}

float LoadingBarFraction() { return std::clamp(PreloadCounter(), 0, kBarFull) / static_cast<float>(kBarFull); }

}  // namespace _A13_LOGO
}  // namespace game
