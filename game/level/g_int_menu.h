// The menu panel of the level screen: the menu button and Escape lead to
// the pause window, from which the level can be left; the "?" button opens
// the game help.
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
