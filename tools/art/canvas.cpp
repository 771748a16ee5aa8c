/*
 * Draws into a straight-alpha ARGB buffer. Float-coordinate shapes go through Cover, which visits
 * a clipped pixel box and blends by a per-pixel coverage sampled at pixel centres; Gradient,
 * Radial and Stamp walk pixels themselves. Blend composites "over" for every shape, while Put
 * overwrites. Channels are unpacked to 0..1 floats and repacked with rounding.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Shift 24 is alpha, 16 red, 8 green, 0 blue.
float Channel(uint32_t c, int shift) { return static_cast<float>((c >> shift) & 0xFF) / 255.0f; }

uint32_t Pack(float a, float r, float g, float b) {
    // Clamping first keeps each channel within its own byte; 0.5 packs as lround(127.5) = 128.
    auto q = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return q(a) << 24 | q(r) << 16 | q(g) << 8 | q(b);
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

// Alpha is interpolated like the colours, on straight values; t = 0.25 from alpha 0 to 255 gives
// 63.75, packed as 64.
uint32_t Lerp(uint32_t a, uint32_t b, float t) {
    t = Clamp01(t);
    auto mix = [&](int shift) { return Channel(a, shift) + (Channel(b, shift) - Channel(a, shift)) * t; };
    return Pack(mix(24), mix(16), mix(8), mix(0));
}

Canvas::Canvas(int width, int height, uint32_t fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

void Canvas::Blend(int x, int y, uint32_t argb, float coverage) {
    // Off-canvas pixels are dropped, so shapes may overhang the edges.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float sa = Channel(argb, 24) * Clamp01(coverage);
    // Returning here also guarantees oa > 0 for the divisions below.
    if (sa <= 0.0f) return;
    uint32_t& dst = pixels_[static_cast<size_t>(y) * width_ + x];
    const float da = Channel(dst, 24);
    // Example: sa 0.5 over da 1 gives oa 1 and an even mix of both colours.
    const float oa = sa + da * (1.0f - sa);
    auto mix = [&](int shift) { return (Channel(argb, shift) * sa + Channel(dst, shift) * da * (1.0f - sa)) / oa; };
    dst = Pack(oa, mix(16), mix(8), mix(0));
}

void Canvas::Cover(float x0, float y0, float x1, float y1, uint32_t argb,
                   const std::function<float(float, float)>& coverage) {
    // The box is widened outward to whole pixels and clipped; an empty or inverted box visits
    // nothing.
    const int left = std::max(0, static_cast<int>(std::floor(x0)));
    const int top = std::max(0, static_cast<int>(std::floor(y0)));
    const int right = std::min(width_, static_cast<int>(std::ceil(x1)));
    const int bottom = std::min(height_, static_cast<int>(std::ceil(y1)));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) Blend(x, y, argb, coverage(x + 0.5f, y + 0.5f));
}

void Canvas::Fill(float x, float y, float w, float h, uint32_t argb) {
    // Coverage of the pixel square by the rectangle, so fractional edges blend.
    Cover(x, y, x + w, y + h, argb, [&](float px, float py) {
        // Overlap of the pixel's unit square with the rectangle per axis: a rectangle starting at
        // x = 2.25 gives pixel centre 2.5 a cx of 0.75.
        const float cx = std::min(px + 0.5f, x + w) - std::max(px - 0.5f, x);
        const float cy = std::min(py + 0.5f, y + h) - std::max(py - 0.5f, y);
        return Clamp01(cx) * Clamp01(cy);
    });
}

void Canvas::Gradient(float x, float y, float w, float h, uint32_t from, uint32_t to, bool vertical) {
    // Bounds are truncated, not floored and ceiled, and edges get no partial coverage.
    const int left = std::max(0, static_cast<int>(x));
    const int top = std::max(0, static_cast<int>(y));
    const int right = std::min(width_, static_cast<int>(x + w));
    const int bottom = std::min(height_, static_cast<int>(y + h));
    for (int py = top; py < bottom; ++py) {
        for (int px = left; px < right; ++px) {
            // t is taken at pixel centres: h = 4 gives 0.125, 0.375, 0.625, 0.875.
            const float t = vertical ? (py + 0.5f - y) / h : (px + 0.5f - x) / w;
            Blend(px, py, Lerp(from, to, t));
        }
    }
}

void Canvas::Outline(float x, float y, float w, float h, float width, uint32_t argb) {
    // Side bands lie between the top and bottom bands, so corners are blended once.
    Fill(x, y, w, width, argb);
    Fill(x, y + h - width, w, width, argb);
    Fill(x, y + width, width, h - 2 * width, argb);
    Fill(x + w - width, y + width, width, h - 2 * width, argb);
}

void Canvas::Disc(float cx, float cy, float r, uint32_t argb) {
    // Coverage falls from 1 to 0 as the distance goes from r - 0.5 to r + 0.5.
    Cover(cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1, argb,
          [&](float px, float py) { return Clamp01(r + 0.5f - std::hypot(px - cx, py - cy)); });
}

void Canvas::Radial(float cx, float cy, float r, uint32_t centre, uint32_t edge, float inner, bool smooth) {
    inner = std::clamp(inner, 0.0f, r);
    const int left = std::max(0, static_cast<int>(cx - r - 1));
    const int top = std::max(0, static_cast<int>(cy - r - 1));
    // Plus 2 because the cast truncates rather than taking the ceiling.
    const int right = std::min(width_, static_cast<int>(cx + r + 2));
    const int bottom = std::min(height_, static_cast<int>(cy + r + 2));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // t runs from 0 at inner to 1 at r; with inner equal to r it is a hard step at r.
            float t = r > inner ? Clamp01((d - inner) / (r - inner)) : (d < r ? 0.0f : 1.0f);
            // Smoothstep 3t² - 2t³: 0.25 becomes 0.15625, 0.5 stays 0.5.
            if (smooth) t = t * t * (3.0f - 2.0f * t);
            Blend(x, y, Lerp(centre, edge, t), Clamp01(r + 0.5f - d));
        }
    }
}

void Canvas::Ring(float cx, float cy, float r, float width, uint32_t argb) {
    const float inner = r - width;
    Cover(cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1, argb, [&](float px, float py) {
        const float d = std::hypot(px - cx, py - cy);
        // Lesser of inside the outer edge and outside the inner one; r = 10, width = 2: d = 9
        // gives 1, d = 7.5 gives 0.
        return std::min(Clamp01(r + 0.5f - d), Clamp01(d - inner + 0.5f));
    });
}

void Canvas::Polygon(const std::vector<Point>& points, uint32_t argb) {
    if (points.size() < 3) return;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Point& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    auto inside = [&](float px, float py) {
        bool in = false;
        // Each edge crossing the horizontal through py right of px toggles in; j trails i so the
        // last edge closes the shape, and horizontal edges never reach the division.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point& a = points[i];
            const Point& b = points[j];
            if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    };
    // 4x4 samples a pixel give the edge coverage.
    Cover(x0, y0, x1, y1, argb, [&](float px, float py) {
        int hits = 0;
        for (int sy = 0; sy < 4; ++sy)
            for (int sx = 0; sx < 4; ++sx)
                if (inside(px - 0.5f + (sx + 0.5f) / 4.0f, py - 0.5f + (sy + 0.5f) / 4.0f)) ++hits;
        // Six hits give coverage 0.375.
        return hits / 16.0f;
    });
}

void Canvas::Line(float x1, float y1, float x2, float y2, float width, uint32_t argb) {
    const float len = std::hypot(x2 - x1, y2 - y1);
    if (len <= 0.0f) return;
    // Half-width normal: (0,0) to (10,0) with width 4 gives (0, 2), a quad spanning y -2..2.
    const float nx = -(y2 - y1) / len * width / 2;
    const float ny = (x2 - x1) / len * width / 2;
    Polygon({{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}}, argb);
}

void Canvas::Stamp(const uint32_t* pixels, int w, int h, int pitch, int x, int y, uint32_t tint) {
    for (int sy = 0; sy < h; ++sy) {
        for (int sx = 0; sx < w; ++sx) {
            // pitch counts pixels, not bytes.
            const uint32_t s = pixels[static_cast<size_t>(sy) * pitch + sx];
            const uint32_t c = Pack(Channel(s, 24) * Channel(tint, 24), Channel(s, 16) * Channel(tint, 16),
                                    Channel(s, 8) * Channel(tint, 8), Channel(s, 0) * Channel(tint, 0));
            Blend(x + sx, y + sy, c);
        }
    }
}

void Canvas::Put(const Canvas& src, int x, int y) {
    for (int sy = 0; sy < src.Height(); ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= height_) continue;
        for (int sx = 0; sx < src.Width(); ++sx) {
            const int tx = x + sx;
            // Pixels outside this canvas are skipped.
            if (tx >= 0 && tx < width_) pixels_[static_cast<size_t>(ty) * width_ + tx] = src.At(sx, sy);
        }
    }
}

}  // namespace art
