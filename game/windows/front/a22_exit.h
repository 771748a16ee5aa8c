// Window 22: the exit confirmation asked for when the program window is
// closed; it uses the resources of window 10.
#pragma once

namespace game {
namespace _A22_EXIT {

bool Control();
bool Update();
bool Render();

// Opens the confirmation, or quits at once (music stopped) while the logo,
// the comics or the other exit confirmation (13, 23, 10) is open.
void Open();
void Close();

}  // namespace _A22_EXIT
}  // namespace game
