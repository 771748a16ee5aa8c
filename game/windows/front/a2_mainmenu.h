// Window 2: the main menu, over the city map.
#pragma once

namespace game {
namespace _A2_MAINMENU {

bool Control();
bool Update();
bool Render();

// from: 13 when entered from the logo window (whose menu music keeps
// playing), -1 otherwise ("music_menu" starts).
void Open(int from);
void Close();
// Goes on with the current game: to the level (transition 13).
void ContinuePlay();

}  // namespace _A2_MAINMENU
}  // namespace game
