#include "game/windows/city/a3_map.h"

#include "engine/p_cursor.h"
#include "engine/p_sound.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A3_MAP {
namespace {
constexpr int kWindowId = 3;
constexpr int kMapResultWindow = 33;
}  // namespace

bool levelMessagesPending = false;

bool Control() { return true; }
bool Update() { return true; }
bool Render() { return true; }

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
}  // namespace game
