// Window 47: the end of the game on the map.
#pragma once

namespace game {
namespace _A47_END {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

}  // namespace _A47_END
}  // namespace game
