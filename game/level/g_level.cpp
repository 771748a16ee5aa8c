#include "game/level/g_level.h"

#include "engine/p_cursor.h"
#include "engine/p_scene_manager.h"
#include "engine/p_texture.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_back.h"
#include "game/shell/level_launcher.h"
#include "game/shell/level_session.h"
#include "game/shell/window_state.h"

namespace game {
namespace _G_LEVEL {
namespace {
constexpr int kWindowId = 1;
}  // namespace

bool Control() { return true; }
bool Update() {
    _LEVEL_SESSION::DelayedCalls().Update(-1);
    return true;
}
bool Render() { return true; }

bool Open() {
    OpenWindow(kWindowId);
    _LEVEL_SESSION::levelPopup = false;
    p_engine::ClearScene();
    p_engine::ClearCursors();
    p_engine::SelectCursor("cursor_menu");
    StartLevel();
    return true;
}

void Init() {}

void Close() {
    CloseWindow(kWindowId);
    _G_BACK::Close();
    _G_GAMEFIELD::ClearNodePools();
    p_engine::FreeTextureGroup(100);
    if (_G_GAMEFIELD::GetLevelMode() == "med") p_engine::FreeTextureGroup(101);
    p_engine::FreeTextureGroup(102);
    p_engine::ClearScene();
    p_engine::SelectCursor("cursor_menu");
}

bool IsIdle() { return true; }

}  // namespace _G_LEVEL
}  // namespace game
