// Window 5: volumes, cursor, screen mode, colour depth and tips, over the
// main menu or the pause menu. Every change is in force at once; the
// values are saved at exit.
#pragma once

#include "game/windows/front/window_frame.h"

namespace game {
namespace _A5_OPTIONS {

bool Control();
bool Update();
bool Render();

bool Open();
// The animated closing; OnClosed runs when it has ended.
void Close();
void OnClosed();
// OK and Escape: the gameplay-log summary, then Close.
void Apply();

void OnMusicChange(int value);
void OnSoundChange(int value);
void OnCursorChange(int index);
void OnFullscreenChange(int index);
void OnQualityChange(int index);
void OnTipChange(int index);
void OnCredits();

WindowFrame& Frame();
// The summary line Apply writes.
std::string SummaryLine();

}  // namespace _A5_OPTIONS
}  // namespace game
