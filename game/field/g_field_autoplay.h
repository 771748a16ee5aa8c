// The field playing itself: the shipped level started as the launcher
// starts it and shown as its appearance would show it, frames of input and
// update, and chains taken from what the chain search found. The auto-play
// test and the turn benchmark share it.
#pragma once

#include <string>
#include <vector>

#include "game/field/g_field_input.h"
#include "game/field/g_hex_grid.h"

namespace game {
namespace fieldplay {

constexpr int kFrameMs = 33;

// The engine's descriptor tables and the game configuration, read from the
// working folder (the built content) without starting the engine, and the
// game's switches read from them as the start-up reads them.
bool LoadContentTables();
// Starts a shipped level with the random generator seeded, and shows it.
bool StartShippedLevel(const std::string& id, unsigned seed);
// One frame of the field as the main loop runs it: input, the level's
// delayed calls, the field update, the scene pass, then drawing.
void PlayFrame(const _G_GAMEFIELD::PointerInput& in);
// A frame with the button up and the pointer off the field.
void QuietFrame();
// The field waits for the player: the turn is over, nothing falls, no
// settle pass and no no-moves sequence is due, and nothing holds input
// back (keys, doors, coins, a trigger, a hero power).
bool WaitsForInput();
// A path of 3 to 6 adjacent cells through the cells of found chain
// `chain`, holding a chip; empty when there is none. With `from` a cell of
// the chain, a path from there comes first.
std::vector<CellXY> PathThroughChain(int chain, CellXY from = CellXY());
// Drags over the cells in order and lets go over the last one.
void DragAndRelease(const std::vector<CellXY>& path);
// Takes found chain `chain` as a player does: on a field that collapses
// (bonus levels) a press on one of its cells, elsewhere a drag along
// PathThroughChain and the release. False when the chain gives no cell or path to take.
bool TakeChain(int chain);

}  // namespace fieldplay
}  // namespace game
