// The desktop wallpaper with its outcome: the running desktop is asked
// through the platform's commands; tests and scenarios replace the runner
// and the desktop's name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/wallpaper.h"

namespace p_engine {

// Makes the file the desktop wallpaper (style 0 stretched, 1 centred,
// 2 tiled); true only when the desktop took it, a failure logged at
// Warning with its reason.
bool SetDesktopWallpaperChecked(const std::string& bmpPath, int style);
// Writes the image as a 24-bit BMP file (atomically); false when the image
// could not be read or the file not written.
bool ConvertImageToBmpChecked(const std::string& image, const std::string& bmpPath);

// The wallpaper at the desktop's size. A picture comes as drawings of one
// scene at several sizes; the one chosen is scaled to fit the desktop and
// centred on a dark ground of the desktop's exact size.
struct PixelSize {
    int w = 0, h = 0;
};
inline bool operator==(PixelSize a, PixelSize b) { return a.w == b.w && a.h == b.h; }
// Desktops outside these bounds are taken as the largest or smallest.
constexpr PixelSize kWallpaperMin{320, 240}, kWallpaperMax{7680, 4320};
// The ground around a picture of other proportions than the desktop.
constexpr uint32_t kWallpaperGround = 0xFF141018;
struct WallpaperDrawing {
    std::string file;
    PixelSize size;
};

// The largest size of the picture's proportions inside the desktop.
PixelSize FitInside(PixelSize picture, PixelSize desktop);
// The smallest drawing that covers `wanted` (scaled down, never up), else
// the largest; -1 when none has a size.
int ChooseDrawing(const std::vector<PixelSize>& drawings, PixelSize wanted);
// ARGB pixels (rows `pitch` apart) scaled to `to`, each target pixel the
// average of the source area it covers; a row at a time.
std::vector<uint32_t> ScaleByArea(const uint32_t* pixels, PixelSize from, int pitch, PixelSize to);
// The drawing fitted to the desktop (its size kept within the bounds
// above) and centred on the ground: desktop.w * desktop.h pixels.
std::vector<uint32_t> ComposeWallpaper(const uint32_t* pixels, PixelSize from, int pitch, PixelSize desktop);
// The desktop's size as the graphics layer reports it (1920 x 1080 before
// it starts).
PixelSize DesktopSize();
// Chooses the drawing for the desktop, loads it, composes it and writes it
// as a 24-bit BMP file (atomically). False, logged, when no drawing loads
// or the file is not written.
bool WriteWallpaperBmp(const std::vector<WallpaperDrawing>& drawings, PixelSize desktop, const std::string& bmpPath);

// Replaces the runner of the desktop's commands and the desktop's name
// (else XDG_CURRENT_DESKTOP); Clear restores the real ones.
void SetWallpaperRunner(platform::CommandRunner runner, const std::string& desktop);
void ClearWallpaperRunner();

}  // namespace p_engine
