// Window 38: a celebration in the city.
#pragma once

namespace game {
namespace _A38_FESTIVAL {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

}  // namespace _A38_FESTIVAL
}  // namespace game
