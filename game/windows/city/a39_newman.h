// Window 39: the men a level won come to the city. Early in the game (or by
// the debug switch) a card shows their number until any click; otherwise,
// and after the card has gone, the men are applied: the city recounts, the
// inhabitants' moods and the houses follow, and the map interface counts
// the new values up and starts its new-men lock.
#pragma once

#include "game/windows/front/window_frame.h"

namespace game {
namespace _A39_NEWMAN {

bool Control();
bool Update();
bool Render();

// Shows the card, or applies the men at once.
void Open();
void Close();
void ApplyNewMen();

WindowFrame& Frame();

}  // namespace _A39_NEWMAN
}  // namespace game
