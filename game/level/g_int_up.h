// The up panel of the level screen: the plank over the board and, with the
// debug switch `gamefield_up_panel`, the level's caption on it; without the
// caption nothing is drawn.
#pragma once

#include <string>

namespace game {
namespace _G_INT_UP {

bool Init();
void Control();
void Render();
void Show();
void Hide();

// The caption: `up_text` with the chapter and level counted from 1 and
// the mode's own caption ("" for an unknown mode).
std::string Caption(const std::string& upText, int chapter, int levelCommon, const std::string& modeCaption);
// The key of a mode's caption in `g_int_common`; "" for an unknown mode.
std::string ModeCaptionKey(const std::string& mode);
// The caption is on the plank.
bool CaptionShown();

}  // namespace _G_INT_UP
}  // namespace game
