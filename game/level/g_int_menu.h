// The menu panel of the level screen: the way to the pause window.
#pragma once

namespace game {
namespace _G_INT_MENU {

bool Init();
void Control();
void Render();
void Show();
void Hide();

}  // namespace _G_INT_MENU
}  // namespace game
