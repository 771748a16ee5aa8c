// The chip blinks on the field: the random glint of one chip now and then,
// and the wave steps, with their nodes in `effect_pool_8`. When a chip is
// due is g_chip_blinks' rule.
#pragma once

namespace game {
namespace _G_GAMEFIELD {

// One plain chip, picked at random, glints.
void BlinkRandomChip();
// One step of the running wave; the last chip ends it.
void UpdateChipBlinks(int frameMs);

}  // namespace _G_GAMEFIELD
}  // namespace game
