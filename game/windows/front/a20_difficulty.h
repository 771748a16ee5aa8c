// Window 20: the difficulty choice.
#pragma once

namespace game {
namespace _A20_DIFFICULTY {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

}  // namespace _A20_DIFFICULTY
}  // namespace game
