// Window 4: the pause menu of the level screen. While it is open the level
// is halted.
#pragma once

#include "game/windows/front/window_frame.h"

namespace game {
namespace _A4_PAUSE {

bool Control();
bool Update();
bool Render();

bool Open();
// The animated closing (resume and Escape).
void Disappear();
// At once, from the transitions that leave or restart the level.
void Close();

void OnResume();
void OnAbort();
void OnOptions();
void OnTreasures();
void OnHelp();
void OnRestart();

WindowFrame& Frame();

}  // namespace _A4_PAUSE
}  // namespace game
