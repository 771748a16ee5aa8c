// The opened hero's picture in the picture area.
#pragma once

namespace game {
namespace _W_PIC {

void Open();
void Render();
// The picture of the hero tube's current slot.
void Show();
void Hide();
bool IsShown();

}  // namespace _W_PIC
}  // namespace game
