// Window 31: the view mode, the city without its menus.
#pragma once

namespace game {
namespace _A31_VIEW {

bool Control();
bool Update();
bool Render();

enum Context { kFromMainMenu = 0, kFromCityMap = 1 };
void Open(int context);
// Closes the window and brings back the panels of the screen it was
// entered from.
void Close();

extern int context;

}  // namespace _A31_VIEW
}  // namespace game
