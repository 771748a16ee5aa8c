// Window 24: twelve figures of the active player's play, over the treasures
// hall. Read once when the window is built; nothing in the profile changes.
#pragma once

#include <string>

#include "game/windows/front/window_frame.h"

namespace game {

class _PROFILE;

namespace _A24_STATISTICS {

bool Control();
bool Update();
bool Render();

bool Open();
// Starts the animated closing (the ok button and Escape).
void Disappear();
// Closes at once, without effects (transition 59).
void Close();

// The play time as hh:mm:ss, the hours with as many digits as they need.
std::string PlayTimeText(int playtimeMs);
// The text of each figure in the window's order.
struct Figure {
    const char* node;
    std::string text;
};
std::vector<Figure> Figures(const _PROFILE& profile);

WindowFrame& Frame();

}  // namespace _A24_STATISTICS
}  // namespace game
