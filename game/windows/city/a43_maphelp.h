// Window 43: help on the city map.
#pragma once

namespace game {
namespace _A43_MAPHELP {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

}  // namespace _A43_MAPHELP
}  // namespace game
