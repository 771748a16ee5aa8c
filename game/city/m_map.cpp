#include "game/city/m_map.h"

#include <algorithm>

#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "game/city/m_build.h"
#include "game/shell/game_config.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"
#include "game/shell/stand_in.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"

namespace game {
namespace _M_MAP {
namespace {
constexpr int kWindowId = 29;
bool inputEnabled = true;
}  // namespace

int menTotal = 0;
int workingMen = 0;
int freeMen = 0;
int baseWorkers = 0;

bool Control() { return true; }
bool Update() { return true; }
// Until the city is built: its ground and name under the windows over it.
bool Render() {
    static _STAND_IN::Panel panel(kWindowId, "City map");
    return panel.Render();
}

// Only the start values the rest of the game reads are set up here: the base
// workers, then the power block of the player already loaded.
void Init() {
    baseWorkers = 0;
    try {
        p_engine::Lua::StackValue common = GameConfigState().GetGlobal("m_common");
        if (common.IsTable()) baseWorkers = LuaToInt(common.GetField("init_man_work"));
    } catch (const p_engine::Lua::Error& e) {
        P_LOG(p_engine::LOG_ERROR, "m_map", boost::format("m_common.init_man_work not read: %1%") % e.what());
    }
    if (baseWorkers < 0) {
        P_LOG(p_engine::LOG_ERROR, "m_map", boost::format("m_common.init_man_work = %1% is below 0; 0 used") % baseWorkers);
        baseWorkers = 0;
    }
    CountPower();
}

void Open() { OpenWindow(kWindowId); }

void Close() { CloseWindow(kWindowId); }

void EnableInput() { inputEnabled = true; }
void DisableInput() { inputEnabled = false; }
bool IsInputEnabled() { return inputEnabled; }
void StopCastleFireworks() {}

void CountPower() {
    const _PROFILE& p = Profile();
    menTotal = p.men;
    int working = baseWorkers;
    for (int slot = 0; slot < _M_BUILD::kSlotCount; ++slot)
        if (p.is_map_build[slot] && p.is_map_build_work[slot]) working += _M_BUILD::GetTotalWorkers(slot);
    workingMen = std::min(working, menTotal);
    freeMen = menTotal - workingMen;
}

}  // namespace _M_MAP

namespace {
// The passes do not act on this window's results.
const WindowRegistration kRegistration(29, {[] { return _M_MAP::Control(), true; },
                                            [] { return _M_MAP::Update(), true; },
                                            [] { return _M_MAP::Render(), true; },
                                            _M_MAP::Open, _M_MAP::Close, InputLayer::kGround});
}  // namespace

}  // namespace game
