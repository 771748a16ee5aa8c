// Refill: the field closes its gaps column by column and fills what is
// still empty with elements drawn from the level's schedules; feathers are
// put on chips; with no move left, the plain chips are replaced.
#pragma once

namespace game {
namespace _G_GAMEFIELD {

// One refill: gravity, new elements, feathers, then a chain search.
void SpawnElements();
// A new element of `kind` falling into the empty cell (x, y) from above the
// screen.
void PlaceElement(int x, int y, int kind, bool replacing);
// The element now in (x, toY) falls there from (x, fromY).
void StartElementFall(int x, int fromY, int toY);
// A feather on a random plain chip.
void PlaceFeather();
// The end of the no-moves sequence: every plain chip is replaced.
void ReplaceChips();
// Gems, stones, medallion parts, chests and keys leave the field at the
// bottom of their column.
bool LeavesAtBottom(int kind);
// Some settled element of a kind that leaves at the bottom (gem, stone,
// medallion, chest, key) stands in the bottom row or above a hole.
bool ElementWaitsAtBottom();

}  // namespace _G_GAMEFIELD
}  // namespace game
