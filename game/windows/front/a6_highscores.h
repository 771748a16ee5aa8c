// Window 6: the high scores.
#pragma once

namespace game {
namespace _A6_HIGHSCORES {

bool Control();
bool Update();
bool Render();

void Open();
void Close();
// Called when a game ends, for the player's result.
void RecordGameResult();

}  // namespace _A6_HIGHSCORES
}  // namespace game
