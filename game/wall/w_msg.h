// Window 42: the hero wall's question window. Mode 0 and 1 confirm the
// abort of the jigsaw and of the hidden-object game, mode 2 confirms
// setting the desktop wallpaper, mode 3 says whether it was set.
#pragma once

#include <cstddef>
#include <string>

#include "game/windows/front/window_frame.h"

namespace game {
namespace _W_MSG {

enum Mode { kAbortJigsaw = 0, kAbortHiddenObject = 1, kSetWallpaper = 2, kWallpaperResult = 3 };

bool Control();
bool Update();
bool Render();

// Opens over the wall (the wall's pop-up flag set until it has gone).
// Opening while it is open already does nothing. Always true.
bool Open(int mode);
// Closed at once by a transition's action.
void Close();

void OnYes();
void OnNo();

int Mode();
bool Answer();
// A file path of at most `maxBytes` bytes for the window's line: the first
// folder and as many of the last parts as fit, the folders between them
// given as "…". A path that fits, or whose last part alone does not, comes
// back whole.
std::string ShortPath(const std::string& path, std::size_t maxBytes);
WindowFrame& Frame();

}  // namespace _W_MSG
}  // namespace game
