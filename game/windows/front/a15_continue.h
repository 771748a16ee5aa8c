// Window 15: continue the game or start anew.
#pragma once

namespace game {
namespace _A15_CONTINUE {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

}  // namespace _A15_CONTINUE
}  // namespace game
