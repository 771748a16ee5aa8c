// Window 42: the message window of the hero wall.
#pragma once

namespace game {
namespace _W_MSG {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

}  // namespace _W_MSG
}  // namespace game
