#include "game/city/m_map.h"

#include <algorithm>

#include "game/city/m_build.h"
#include "game/shell/profile.h"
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
bool Render() { return true; }

void Init() {}

void Open() { OpenWindow(kWindowId); }

void Close() { CloseWindow(kWindowId); }

void EnableInput() { inputEnabled = true; }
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
}  // namespace game
