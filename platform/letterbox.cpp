/*
 * Fits a picture into a drawable at the smaller axis scale, centred with bars, and maps drawable
 * points back through the same box.
 */
#include "platform/letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {

Letterbox FitPicture(int pictureW, int pictureH, int drawableW, int drawableH) {
    Letterbox box;
    box.width = pictureW;
    box.height = pictureH;
    if (pictureW <= 0 || pictureH <= 0 || drawableW <= 0 || drawableH <= 0) return box;
    // The smaller ratio keeps the whole picture visible: 320x200 in 1280x1000 gives min(4, 5) = 4,
    // so 1280x800 at y = 100.
    box.scale = std::min(drawableW / static_cast<float>(pictureW), drawableH / static_cast<float>(pictureH));
    // Clamped so rounding never makes the picture larger than the drawable.
    box.width = std::min(drawableW, static_cast<int>(std::lround(pictureW * box.scale)));
    box.height = std::min(drawableH, static_cast<int>(std::lround(pictureH * box.scale)));
    box.x = (drawableW - box.width) / 2;
    box.y = (drawableH - box.height) / 2;
    return box;
}

void DrawableToPicture(const Letterbox& box, float dx, float dy, float* px, float* py) {
    if (px) *px = (dx - box.x) / box.scale;
    if (py) *py = (dy - box.y) / box.scale;
}

}  // namespace platform
