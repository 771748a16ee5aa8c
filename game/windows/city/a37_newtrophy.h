// Window 37: a new trophy won on the map.
#pragma once

namespace game {
namespace _A37_NEWTROPHY {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

}  // namespace _A37_NEWTROPHY
}  // namespace game
