// Window 10: the exit confirmation of the main menu.
#pragma once

namespace game {
namespace _A10_EXIT {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

}  // namespace _A10_EXIT
}  // namespace game
