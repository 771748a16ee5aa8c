// Window 16: adding a player.
#pragma once

namespace game {
namespace _A16_PLAYERADD {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

}  // namespace _A16_PLAYERADD
}  // namespace game
