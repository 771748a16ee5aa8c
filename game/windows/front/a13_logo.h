// Window 13: the logos at start, then the loading bar while the game
// preloads its resources.
#pragma once

namespace game {
namespace _A13_LOGO {

bool Control();
bool Update();
bool Render();

// The first screen: clears the phases, sets the preload counter to 0 and
// starts the logos (uncovering transition 0, or 1 when there is no logo).
void Open();
// Closes the window at once (cursor "cursor_menu").
void Close();

// Window 13 shows its logos.
extern bool logoPhase;
// Window 13 runs a preloading step each frame.
extern bool loadingPhase;
// The loading has ended (counter 100 reached).
extern bool loadingDone;

// The loading bar's length as a fraction 0 to 1 of the preload counter.
float LoadingBarFraction();

}  // namespace _A13_LOGO
}  // namespace game
