// The desktop wallpaper with its outcome: the running desktop is asked
// through the platform's commands; tests and scenarios replace the runner
// and the desktop's name.
#pragma once

#include <string>

#include "platform/wallpaper.h"

namespace p_engine {

// Makes the file the desktop wallpaper (style 0 stretched, 1 centred,
// 2 tiled); true only when the desktop took it, a failure logged at
// Warning with its reason.
bool SetDesktopWallpaperChecked(const std::string& bmpPath, int style);
// Writes the image as a 24-bit BMP file (atomically); false when the image
// could not be read or the file not written.
bool ConvertImageToBmpChecked(const std::string& image, const std::string& bmpPath);

// Replaces the runner of the desktop's commands and the desktop's name
// (else XDG_CURRENT_DESKTOP); Clear restores the real ones.
void SetWallpaperRunner(platform::CommandRunner runner, const std::string& desktop);
void ClearWallpaperRunner();

}  // namespace p_engine
