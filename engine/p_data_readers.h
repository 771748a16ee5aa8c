// Readers for the points, rectangles, colours and texts of data tables.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/p_lua.h"
#include "engine/p_vector.h"

namespace p_engine {

// Red, green, blue, alpha, each 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    Color() = default;
    Color(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}
    // Inline: every drawn node converts its colour each frame.
    void ColorFromARGB(uint32_t w) {
        const float k = 1.0f / 255.0f;
        a = static_cast<float>(w >> 24) * k;
        r = static_cast<float>((w >> 16) & 255) * k;
        g = static_cast<float>((w >> 8) & 255) * k;
        b = static_cast<float>(w & 255) * k;
    }
    uint32_t ColorToARGB() const {
        // Truncated, as the mesh and bolt colours expect; clamped so a value
        // past 1 never spills into the next channel.
        auto byte = [](float c) { return static_cast<uint32_t>(std::clamp(c, 0.0f, 1.0f) * 255.0f); };
        return (byte(a) << 24) | (byte(r) << 16) | (byte(g) << 8) | byte(b);
    }
};

struct RectData {
    float v[4] = {0, 0, 0, 0};
};

void ReadPoint(const Lua::StackValue& t, hgeVector& out);
void ReadRect(const Lua::StackValue& t, RectData& out);
void ReadColor(const Lua::StackValue& t, Color& out);
void ReadString(const Lua::StackValue& t, std::string& out);
inline uint32_t ColorToARGB(float r, float g, float b, float a) { return Color(r, g, b, a).ColorToARGB(); }

}  // namespace p_engine
