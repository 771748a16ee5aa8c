// The city's input step rules: the hidden five-spot click sequence of view
// mode, which opens the game's end window.
#pragma once

namespace game {

constexpr int kHiddenSpots = 5;

// The spot of intersect group "map" the click of a step must hit:
// "s_step_1" for step 0 to "s_step_5" for step 4.
const char* HiddenSpot(int step);

struct HiddenClick {
    int step = 0;           // the step after the click
    bool opens_end = false;  // the fifth spot was hit
};
// One click in view mode at a step, on its spot or not: a hit moves on, a
// miss starts over, and the fifth click starts over whatever it hit.
HiddenClick HiddenSequenceClick(int step, bool hit);

}  // namespace game
