// Window 47: the end message the hidden click sequence of view mode shows.
#pragma once

#include <string>

namespace game {
namespace _A47_END {

bool Control();
bool Update();
bool Render();

void Open();
// The animated closing (OK and Escape).
void Disappear();
// At once, as a transition closes it.
void Close();
void OnOk();

// The fixed message the window shows.
std::string Message();

}  // namespace _A47_END
}  // namespace game
