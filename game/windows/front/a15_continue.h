// Window 15: continue the game in progress or start a new one (variant 0),
// or, once the game has been won, start a new lap or not (variant 1).
#pragma once

#include "game/windows/front/window_frame.h"

namespace game {
namespace _A15_CONTINUE {

bool Control();
bool Update();
bool Render();

bool Open(bool newLap);
// The animated closing.
void Disappear();
// At once, from the transitions and the new-game path.
void Close();
void OnNew();
void OnContinue();

WindowFrame& Frame();

}  // namespace _A15_CONTINUE
}  // namespace game
