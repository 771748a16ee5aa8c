#include "game/windows/city/a3_map.h"

#include "engine/p_cursor.h"
#include "engine/p_sound.h"
#include "game/shell/stand_in.h"
#include "game/shell/transition.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A3_MAP {
namespace {
constexpr int kWindowId = 3;
constexpr int kMapResultWindow = 33;
}  // namespace

bool levelMessagesPending = false;

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "City map", {{"Next level", [] { _TRANSITION::Start(14); }}, {"Main menu", [] { _TRANSITION::Start(50); }, true}});
    return panel;
}

bool Control() { return Panel().Control(); }
bool Update() { return true; }
bool Render() { return Panel().Render(); }

void Open() {
    OpenWindow(kWindowId);
    if (!IsWindowOpen(kMapResultWindow)) p_engine::PlayMusic("music_map");
}

void Close() {
    CloseWindow(kWindowId);
    p_engine::SelectCursor("cursor_menu");
}

void ShowPanels() {}
void PostLevelMessages() {}
void UpdateUpgradeMarks() {}
void UpdateCoverTexts() {}

}  // namespace _A3_MAP

namespace {
const WindowRegistration kRegistration(3, {_A3_MAP::Control, _A3_MAP::Update, _A3_MAP::Render,
                                           _A3_MAP::Open, _A3_MAP::Close, InputLayer::kLetsGroundThrough});
}  // namespace

}  // namespace game
