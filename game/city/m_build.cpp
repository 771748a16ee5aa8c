#include "game/city/m_build.h"

namespace game {
namespace _M_BUILD {
namespace {
int workers[kSlotCount] = {};
bool InRange(int slot) { return slot >= 0 && slot < kSlotCount; }
}  // namespace

int GetTotalWorkers(int slot) { return InRange(slot) ? workers[slot] : 0; }

void SetWorkers(int slot, int n) {
    if (InRange(slot)) workers[slot] = n;
}

}  // namespace _M_BUILD
}  // namespace game
