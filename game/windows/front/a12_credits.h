// Window 12: the credits.
#pragma once

namespace game {
namespace _A12_CREDITS {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

}  // namespace _A12_CREDITS
}  // namespace game
