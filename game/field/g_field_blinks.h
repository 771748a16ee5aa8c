// The field's glints: the random glint of one chip now and then and the
// chip wave's steps (nodes in `effect_pool_8`; when a chip is due is
// g_chip_blinks' rule), and the gold tiles' hints (g_tile_hints' plan,
// nodes in `effect_pool_6`).
#pragma once

namespace game {
namespace _G_GAMEFIELD {

// One plain chip, picked at random, glints.
void BlinkRandomChip();
// Every plain chip waits for the wave, its delay growing with its distance
// from the top-left cell.
void ScheduleBlinkWave();
// One step of the running wave; the last chip ends it.
void UpdateChipBlinks(int frameMs);
// One wave or flash over the gold tiles left; sets `tile_hint_pause`.
void ShowTileHints();

}  // namespace _G_GAMEFIELD
}  // namespace game
