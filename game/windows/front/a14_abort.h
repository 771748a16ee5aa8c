// Window 14: whether to abandon the running level, over the pause menu.
#pragma once

#include "game/windows/front/window_frame.h"

namespace game {
namespace _A14_ABORT {

bool Control();
bool Update();
bool Render();

bool Open();
// The animated closing (no and Escape).
void Disappear();
// At once, from the transition that leaves the level.
void Close();
void OnYes();
void OnNo();

WindowFrame& Frame();

}  // namespace _A14_ABORT
}  // namespace game
