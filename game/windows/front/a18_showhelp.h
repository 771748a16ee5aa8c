// Window 18: a help page shown before play.
#pragma once

namespace game {
namespace _A18_SHOWHELP {

bool Control();
bool Update();
bool Render();

void Open();
void Close();
// The help has been read; opened from the city map it starts the level
// (transition 14).
void OnClosed();

// The help was opened from the city map.
extern bool fromCityMap;

}  // namespace _A18_SHOWHELP
}  // namespace game
