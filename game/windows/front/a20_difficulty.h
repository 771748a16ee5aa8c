// Window 20: the difficulty of a new game. No cancel: the only way out is
// a difficulty, after which the game goes on into its first level.
#pragma once

#include "game/windows/front/window_frame.h"

namespace game {
namespace _A20_DIFFICULTY {

bool Control();
bool Update();
bool Render();

bool Open();
void Close();
void OnClosed();
// Difficulty button k (1 to 3): a new game with `dif` k - 1.
void OnDifficulty(int k);

WindowFrame& Frame();

}  // namespace _A20_DIFFICULTY
}  // namespace game
