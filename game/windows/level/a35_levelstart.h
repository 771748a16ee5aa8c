// Window 35: the start of a level.
#pragma once

namespace game {
namespace _A35_LEVELSTART {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

}  // namespace _A35_LEVELSTART
}  // namespace game
