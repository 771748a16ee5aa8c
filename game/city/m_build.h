// The 28 building slots of the city.
#pragma once

namespace game {
namespace _M_BUILD {

constexpr int kSlotCount = 28;

// The workers a slot's building employs; 0 for a slot outside 0 to 27.
int GetTotalWorkers(int slot);
// Sets the workers of a slot (its building's own, its first level included).
void SetWorkers(int slot, int workers);

}  // namespace _M_BUILD
}  // namespace game
