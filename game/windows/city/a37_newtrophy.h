// Window 37: one trophy of the treasures hall in a card (its icon, a title,
// its name and description). Opened by the hall for an owned trophy that is
// clicked, and as a step of a new trophy's appearance, which waits for it.
#pragma once

#include "game/windows/front/window_frame.h"

namespace game {
namespace _A37_NEWTROPHY {

bool Control();
bool Update();
bool Render();

bool Open(int trophy, bool isNew);
// Starts the animated closing (the ok button and Escape).
void Close();

WindowFrame& Frame();

}  // namespace _A37_NEWTROPHY
}  // namespace game
