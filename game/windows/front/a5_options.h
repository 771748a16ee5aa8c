// Window 5: the options (volumes, mouse, screen mode).
#pragma once

namespace game {
namespace _A5_OPTIONS {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

}  // namespace _A5_OPTIONS
}  // namespace game
