// Window 31: the view mode, the city without its menus. The interface it
// was opened from slides out; one small panel with a back button stays,
// slides away when the mouse rests outside it for a while and comes back
// when the mouse moves. The city beneath takes hovers and clicks.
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
// Starts the vanish (Escape, the back button).
void Disappear();
void ShowPanel();
void HidePanel();

extern int context;
// A city-map window is open over the view mode: it takes no input.
extern bool popupFlag;

// What the window shows, for tests.
bool PanelShown();
bool Vanishing();
int IdleTime();

}  // namespace _A31_VIEW
}  // namespace game
