// Window 11: a message box.
#pragma once

namespace game {
namespace _A11_MESSAGE {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

}  // namespace _A11_MESSAGE
}  // namespace game
