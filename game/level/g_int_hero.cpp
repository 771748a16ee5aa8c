#include "game/level/g_int_hero.h"

namespace game {
namespace _G_INT_HERO {

// No slot is charged until the panel is on screen.
bool CollectChip(int, float, float) { return false; }
void FireActiveHero() {}
std::pair<float, float> GetBusySlotPos() { return {0.0f, 0.0f}; }
void NotifyBusySlot(float, float) {}

}  // namespace _G_INT_HERO
}  // namespace game
