// Preloading at start: the loading window runs one step a frame, loading
// the common textures, the common sounds and the city in small pieces so it
// can draw its progress bar in between.
#pragma once

namespace game {

// The preload counter, 0 to 110; 110 means loading is done.
constexpr int kPreloadDone = 110;
int& PreloadCounter();

// Performs the step of the current counter value and moves the counter on:
// 0 → 5; 30 loads texture group 0, 50 the sounds of class 0, 70 sets up the
// city; every other multiple of 5 up to 95 only waits 10 ms; 100 waits and
// jumps to 110. At 110, or at any other value, nothing happens. Always true.
bool PreloadStep();

// A player who asked to hurry: the steps from the current counter value up
// to and including the next one that loads (30, 50, 70), or to the end, at
// once and without the waits that only pace the bar. Every stage still runs,
// in order. Nothing at 110 or at any other value PreloadStep ignores.
void PreloadToNextStage();

}  // namespace game
