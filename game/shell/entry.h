// The game's entry point and the five callbacks the engine calls every
// frame. Every screen is a numbered window; three passes (control, update,
// render) visit the open windows in fixed orders of their own.
#pragma once

#include <vector>

#include "game/shell/window_registry.h"

namespace game {

// Configures and starts the engine, runs the start-up and the main loop,
// saves the player files at the end and shuts the engine down. Returns 0,
// or 1 when the engine could not start.
int GameMain();

// The first set-up step after the engine has started: clears the window
// table and the 33-ms tick, then loads the shared configuration files.
bool LoadSharedConfigs();

// The engine's callbacks.
bool OnFrame();
bool OnRender();
bool OnFocusLost();
bool OnFocusGained();
// The user closes the program window: the first time the exit confirmation
// (window 22) opens and the window stays; while it is open the program ends.
bool OnExit();

// The passes. Each returns false (after asking the engine to quit) when a
// window operation returned false. While window 22 is open the control and
// update passes run it alone.
bool ControlPass();
bool UpdatePass();
bool RenderPass();

// Set while the program window has no focus; the control pass then does
// nothing at all.
bool& InactiveFlag();

// The window ids in the order each pass visits them. Id 19 has no window.
const std::vector<int>& ControlOrder();
const std::vector<int>& UpdateOrder();
const std::vector<int>& RenderOrder();

// The windows that get this frame's control pass: the open window drawn on
// top, and the open ground windows when it is ground itself or lets the
// ground through. Read once before the pass, so a window a click opens in
// the pass does not get the same click. In id order.
std::vector<int> InputTakers();

// The ids that have a window: every id of the orders but 19.
const std::vector<int>& WindowIds();

}  // namespace game
