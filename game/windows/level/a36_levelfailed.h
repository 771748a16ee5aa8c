// Window 36: the level was lost. Menu, restart and, where the level allows
// it, skip (the level then counts as won).
#pragma once

#include <string>

namespace game {
namespace _A36_LEVELFAILED {

bool Control();
bool Update();
bool Render();

bool Open();
// Run by the action of the transition a button started: closes window 36
// at once, gives back the modal byte and lets the level screen run again.
void Close();

// The button sets: 0 menu, restart and a skip paid with the profile's skips;
// 1 menu and restart only; 2 menu, restart and a free skip.
constexpr int kSetNormal = 0;
constexpr int kSetNoSkip = 1;
constexpr int kSetPuzzle = 2;
// The set for a level: a puzzle level skips for free; a med level and the
// first and third level of chapter 0 cannot be skipped.
int ChooseButtonSet(const std::string& levelMode, int chapter, int levelCommon);

// The buttons' actions; Escape stands for the menu button.
void OnMenu();
void OnRestart();
void OnSkip();

}  // namespace _A36_LEVELFAILED
}  // namespace game
