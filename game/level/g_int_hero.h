// The hero panel of the level screen: three hero slots charged by chips.
#pragma once

#include <utility>

#include "game/shell/cover_node.h"
#include "game/windows/level/level_facts.h"

namespace game {
namespace _G_INT_HERO {

// The first used slot below rank 3 that collects this skin takes the chip,
// which flies from (x, y) into the slot; true when a slot took it.
bool CollectChip(int skin, float x, float y);
// The slot that waits for its target fires.
void FireActiveHero();
// The screen point of the first slot that aims or fires, (0, 0) when none.
std::pair<float, float> GetBusySlotPos();
void NotifyBusySlot(float x, float y);

// The level screen's passes over the panel.
bool Init();
void Control();
void Update();
void Render();
void Show();
void Hide();
void Close();
// A chip flies into a slot.
bool IsCollecting();
// A hero power is in target selection or firing.
bool IsPowerActive();
// What the tips and the level-flow windows read of slot 0, 1 or 2.
LevelHeroSlotFact SlotFact(int slot);
// The hover descriptions of the slots.
_COVERNODE_MANAGER& Covers();

}  // namespace _G_INT_HERO
}  // namespace game
