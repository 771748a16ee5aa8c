// Window 34: the happy-people window of the castle.
#pragma once

namespace game {
namespace _A34_HAPPYPEOPLE {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

}  // namespace _A34_HAPPYPEOPLE
}  // namespace game
