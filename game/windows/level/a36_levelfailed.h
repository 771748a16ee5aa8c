// Window 36: the level was lost.
#pragma once

namespace game {
namespace _A36_LEVELFAILED {

bool Control();
bool Update();
bool Render();

void Open();
// Closes window 36 at once and restores the modal byte.
void Close();

}  // namespace _A36_LEVELFAILED
}  // namespace game
