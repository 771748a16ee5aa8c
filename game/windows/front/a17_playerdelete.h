// Window 17: deleting a player.
#pragma once

namespace game {
namespace _A17_PLAYERDELETE {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

}  // namespace _A17_PLAYERDELETE
}  // namespace game
