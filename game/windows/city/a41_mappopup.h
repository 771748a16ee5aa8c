// Window 41: a pop-up of the map.
#pragma once

namespace game {
namespace _A41_MAPPOPUP {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

}  // namespace _A41_MAPPOPUP
}  // namespace game
