// Window 12: the credits, from the options window. Its lines pass one after
// another, each moved and coloured by its own effect and held back a fixed
// pause after the line before; once all have passed they start again.
#pragma once

#include "engine/p_fx.h"
#include "game/windows/front/window_frame.h"

namespace game {
namespace _A12_CREDITS {

constexpr int kMaxLines = 100;

bool Control();
bool Update();
bool Render();

bool Open();
// Starts the animated closing (the ok button and Escape).
void Close();

int LineCount();
const p_engine::Fx& LineEffect(int line);

WindowFrame& Frame();

}  // namespace _A12_CREDITS
}  // namespace game
