#include "game/windows/city/a44_gamehelp.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "game/shell/game_config.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"
#include "game/shell/stand_in.h"

#include "game/shell/level_session.h"
#include "game/shell/new_game.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {
namespace _A44_GAMEHELP {
namespace {
constexpr int kWindowId = 44;
constexpr int kLevelScreen = 1;
}  // namespace

// Until the window is built: a plain panel with a way on.
_STAND_IN::Panel& Panel() {
    static _STAND_IN::Panel panel(kWindowId, "Game help", {{"Close", [] { Close(); }, true}});
    return panel;
}

bool Control() { return Panel().Control(); }
bool Update() { return true; }
bool Render() { return Panel().Render(); }

// Over the level, the level stands still while the help is read; opened
// from the pause menu it finds the level halted already and leaves it so.
HeldFlag& LevelHalt() {
    static HeldFlag halt;
    return halt;
}

void Open() {
    OpenWindow(kWindowId);
    if (IsWindowOpen(kLevelScreen)) LevelHalt().Set(_LEVEL_SESSION::levelPopup);
}
void Close() {
    CloseWindow(kWindowId);
    LevelHalt().Restore();
}

void UnlockPages(const std::string& levelId) {
    try {
        p_engine::Lua::StackValue help = GameConfigState().GetGlobal("a44_gamehelp");
        if (!help.IsTable()) return;
        for (const char* mode : {"mode_1", "mode_2", "mode_3"}) {
            p_engine::Lua::StackValue table = help.GetField(mode);
            if (!table.IsTable()) continue;
            p_engine::Lua::StackValue order = table.GetField("order");
            p_engine::Lua::StackValue levels = table.GetField("open_level");
            if (!order.IsTable() || !levels.IsTable()) continue;
            // max_pages is data: never past the lists it counts.
            const int pages = std::min({LuaToInt(table.GetField("max_pages")), order.Length(), levels.Length()});
            for (int i = 1; i <= pages; ++i) {
                if (LuaToText(levels.GetIndex(i)) == levelId)
                    Profile().is_gamehelp[GetPageIndex(LuaToText(order.GetIndex(i)))] = true;
            }
        }
    } catch (const p_engine::Lua::Error& e) {
        P_LOG(p_engine::LOG_ERROR, "a44_gamehelp", boost::format("a44_gamehelp pages not read: %1%") % e.what());
    }
}

int GetPageIndex(const std::string& pageName) { return GamehelpPageIndex(pageName); }

}  // namespace _A44_GAMEHELP

namespace {
const WindowRegistration kRegistration(44, {_A44_GAMEHELP::Control, _A44_GAMEHELP::Update, _A44_GAMEHELP::Render,
                                            _A44_GAMEHELP::Open, _A44_GAMEHELP::Close});
}  // namespace

}  // namespace game
