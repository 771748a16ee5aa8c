// Window 4: the pause window over a level.
#pragma once

namespace game {
namespace _A4_PAUSE {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

}  // namespace _A4_PAUSE
}  // namespace game
