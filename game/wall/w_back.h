// The hero wall's frame around the picture area and the current hero's name.
#pragma once

namespace game {
namespace _W_BACK {

void Open();
void Render();
// The name shown: the hero's, or the closed-slot name while the slot is
// closed or its medal is still opening.
void SetHero(int slot);

}  // namespace _W_BACK
}  // namespace game
