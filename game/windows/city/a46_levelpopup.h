// Window 46: a level pop-up of the map.
#pragma once

namespace game {
namespace _A46_LEVELPOPUP {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

}  // namespace _A46_LEVELPOPUP
}  // namespace game
