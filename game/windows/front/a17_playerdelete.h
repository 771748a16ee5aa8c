// Window 17: whether the selected player is to be deleted, over player
// select.
#pragma once

#include "game/windows/front/window_frame.h"

namespace game {
namespace _A17_PLAYERDELETE {

bool Control();
bool Update();
bool Render();

bool Open();
void Close();
void OnYes();
void OnNo();

WindowFrame& Frame();

}  // namespace _A17_PLAYERDELETE
}  // namespace game
