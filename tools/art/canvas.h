// A picture in 32-bit ARGB (straight alpha) with the few shapes the game's
// art is drawn from. Everything composites "over" what is already there, and
// edges are anti-aliased by coverage.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct Point {
    float x, y;
};

class Canvas {
public:
    Canvas(int width, int height, uint32_t fill = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    uint32_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const std::vector<uint32_t>& Pixels() const { return pixels_; }

    // Composites colour over pixel (x, y) with the given coverage 0..1.
    void Blend(int x, int y, uint32_t argb, float coverage = 1.0f);

    void Fill(float x, float y, float w, float h, uint32_t argb);
    // Linear gradient across the rectangle, top to bottom or left to right.
    void Gradient(float x, float y, float w, float h, uint32_t from, uint32_t to, bool vertical);
    void Outline(float x, float y, float w, float h, float width, uint32_t argb);
    void Disc(float cx, float cy, float r, uint32_t argb);
    // Disc shaded from the centre colour to the edge colour; the centre
    // colour holds out to `inner`, and `smooth` eases the shading in and out
    // (soft puffs without a visible cone or rim).
    void Radial(float cx, float cy, float r, uint32_t centre, uint32_t edge, float inner = 0.0f,
                bool smooth = false);
    void Ring(float cx, float cy, float r, float width, uint32_t argb);
    // Even-odd filled polygon.
    void Polygon(const std::vector<Point>& points, uint32_t argb);
    void Line(float x1, float y1, float x2, float y2, float width, uint32_t argb);
    // Draws an ARGB image with its alpha scaled by the colour's alpha and its
    // colour multiplied by the colour (white glyphs take the colour).
    void Stamp(const uint32_t* pixels, int w, int h, int pitch, int x, int y, uint32_t tint);
    // Copies another picture's pixels unchanged with its top left at (x, y).
    void Put(const Canvas& src, int x, int y);

private:
    // Calls coverage(px, py) for pixels of the box and blends by the result.
    void Cover(float x0, float y0, float x1, float y1, uint32_t argb,
               const std::function<float(float, float)>& coverage);

    int width_, height_;
    std::vector<uint32_t> pixels_;
};

uint32_t Lerp(uint32_t a, uint32_t b, float t);

}  // namespace art
