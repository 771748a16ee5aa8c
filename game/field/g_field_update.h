// The field's frame update: the turn's phases, falls and landings, the
// settle pass, black chips, the no-moves sequence, the monolith recount,
// the task tips and the idle report.
#pragma once

namespace game {
namespace _G_GAMEFIELD {

// Update's work for a frame of this many milliseconds (Update passes the
// engine's frame time).
void UpdateWith(int frameMs);
// Moves the effects attached to falling elements along with them.
void UpdateAttachedEffects();
// Whether any existing cell's element is falling.
bool SomethingFalls();
// No cell is in a chain and nothing falls.
bool FieldIsQuiet();

}  // namespace _G_GAMEFIELD
}  // namespace game
