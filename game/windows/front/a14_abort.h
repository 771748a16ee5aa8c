// Window 14: the confirmation to abort a level.
#pragma once

namespace game {
namespace _A14_ABORT {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

}  // namespace _A14_ABORT
}  // namespace game
