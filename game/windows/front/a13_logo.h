// Window 13: the logos at start, then the loading bar while the game
// preloads its resources, then a press (or a wait) before the main menu.
#pragma once

#include <functional>

namespace game {
namespace _A13_LOGO {

bool Control();
bool Update();
bool Render();

// The first screen: builds the logos and the loading screen and fades in
// (transition 0 over the first logo, 1 without logos).
bool Open();
// Closes the window at once (cursor "cursor_menu").
void Close();

// Window 13 shows its logos.
extern bool logoPhase;
// Window 13 runs a preloading step each frame; after a click or key, the
// steps to the next loading stage each frame.
extern bool loadingPhase;
// The loading has ended: the window waits for a key or its time-out.
extern bool loadingDone;

// The logos "logo_1" to "logo_5" that exist, counted up to the first that
// does not load.
int CountLogos(const std::function<bool(int)>& loads);
int LogoCount();
int LogoIndex();

// The loading bar's fill in pixels for a bar width: the counter limited to
// 0..100 per cent of the width.
int BarFill(int counter, int barWidth);
// How opaque "Loading..." and the press text came out in the last frame
// drawn, 0 to 1 (0 when not drawn).
float LoadingTextShown();
float PressTextShown();
// The loading bar's length as a fraction 0 to 1 of the preload counter.
float LoadingBarFraction();
// How many times faster the start-up's own transitions run after a click or
// key (1 when the configuration does not say).
float HurryRate();

}  // namespace _A13_LOGO
}  // namespace game
