// Window 22: the exit question when the program window is closed. While it
// is open the shell runs it alone; everything below stands still.
#pragma once

#include "game/windows/front/a10_exit.h"

namespace game {

// Ends the program after this frame with the music stopped. A level left
// this way gives back its level-start counters, as closing the program
// window a second time does: the half-played level's score and gold are
// not kept.
void QuitApplication();

namespace _A22_EXIT {

bool Control();
bool Update();
bool Render();

// Quits at once over the logo window, the comics and the main menu's own
// exit question; otherwise opens the question.
bool Open();
void Close();
void OnNo();

ExitQuestion& State();

}  // namespace _A22_EXIT
}  // namespace game
