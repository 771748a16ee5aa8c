// Window 9: player select.
#pragma once

namespace game {
namespace _A9_PLAYERSELECT {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

}  // namespace _A9_PLAYERSELECT
}  // namespace game
