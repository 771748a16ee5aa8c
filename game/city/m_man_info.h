// Window 30: the inhabitant info pop-up of the city map.
#pragma once

namespace game {
namespace _M_MAN_INFO {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

}  // namespace _M_MAN_INFO
}  // namespace game
