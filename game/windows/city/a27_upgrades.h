// Window 27: the castle upgrades.
#pragma once

namespace game {
namespace _A27_UPGRADES {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

}  // namespace _A27_UPGRADES
}  // namespace game
