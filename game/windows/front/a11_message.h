// Window 11: a small dialog with one fixed message chosen by a mode: the
// restart notice of the options (0), the new-game question of the continue
// window (4), a building purchase (5, no window) and the castle notice (6).
#pragma once

#include "game/windows/front/window_frame.h"

namespace game {
namespace _A11_MESSAGE {

constexpr int kRestart = 0;
constexpr int kNewGame = 4;
constexpr int kBuy = 5;
constexpr int kCastleMax = 6;

bool Control();
bool Update();
bool Render();

bool Open(int mode, int param);
void Close();
// Ends the window and acts by mode and answer.
void OnClosed();
void OnOk();
void OnYes();
void OnNo();

WindowFrame& Frame();
bool Answer();

}  // namespace _A11_MESSAGE
}  // namespace game
