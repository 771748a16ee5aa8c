// Where the picture lies in the window: scaled to fit the window's real
// drawable size, centred, with bars on the two sides left over. Drawing and
// the mouse use the same box, so a click lands where its picture is.
#pragma once

namespace platform {

struct Letterbox {
    int x = 0, y = 0;          // top-left corner of the picture, in drawable pixels
    int width = 0, height = 0; // its size there
    float scale = 1.0f;        // drawable pixels per picture pixel
};

// The box of a picture of pictureW x pictureH in a drawable of drawableW x
// drawableH. A drawable or picture without area gives the picture unscaled
// at the origin (nothing sensible to fit into).
Letterbox FitPicture(int pictureW, int pictureH, int drawableW, int drawableH);

// A point of the drawable in picture coordinates (not clamped: a point in a
// bar lies outside the picture).
void DrawableToPicture(const Letterbox& box, float dx, float dy, float* px, float* py);

}  // namespace platform
