// Window 41: a pop-up of the map interface that nothing opens; its closing
// (through the build button) gives the map interface its input back.
#pragma once

#include "game/windows/front/window_frame.h"

namespace game {
namespace _A41_MAPPOPUP {

bool Control();
bool Update();
bool Render();

void Close();
void OnOk();

WindowFrame& Frame();

}  // namespace _A41_MAPPOPUP
}  // namespace game
