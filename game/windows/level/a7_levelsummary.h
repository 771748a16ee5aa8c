// Window 7: the summary of a won level.
#pragma once

namespace game {
namespace _A7_LEVELSUMMARY {

bool Control();
bool Update();
bool Render();

void Open();
// Closes window 7 at once and restores the modal byte.
void Close();

// The continue button: starts transition 57 when the level won made a hero
// mini-game playable, else 27 when the game is ending, else 51 in the first
// levels of chapter 0 (`level_common` 1 or 2), else 55.
void OnContinue();

}  // namespace _A7_LEVELSUMMARY
}  // namespace game
