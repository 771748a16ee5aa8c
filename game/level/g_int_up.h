// The up panel of the level screen: the level caption over the board.
#pragma once

namespace game {
namespace _G_INT_UP {

bool Init();
void Control();
void Render();
void Show();
void Hide();

}  // namespace _G_INT_UP
}  // namespace game
