// Window 46: a pop-up of the level screen that nothing opens; Escape over
// it ends the program, its closing lets the level run again.
#pragma once

#include "game/windows/front/window_frame.h"

namespace game {
namespace _A46_LEVELPOPUP {

bool Control();
bool Update();
bool Render();

void Close();

WindowFrame& Frame();

}  // namespace _A46_LEVELPOPUP
}  // namespace game
