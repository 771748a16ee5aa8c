#include "engine/p_data_readers.h"

#include <algorithm>

namespace p_engine {

void Color::ColorFromARGB(uint32_t w) {
    const float k = 1.0f / 255.0f;
    a = static_cast<float>(w >> 24) * k;
    r = static_cast<float>((w >> 16) & 255) * k;
    g = static_cast<float>((w >> 8) & 255) * k;
    b = static_cast<float>(w & 255) * k;
}

uint32_t Color::ColorToARGB() const {
    // Truncated, as the mesh and bolt colours expect; clamped so a value past
    // 1 never spills into the next channel.
    auto byte = [](float c) { return static_cast<uint32_t>(std::clamp(c, 0.0f, 1.0f) * 255.0f); };
    return (byte(a) << 24) | (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

void ReadPoint(const Lua::StackValue& t, hgeVector& out) {
    out.x = static_cast<float>(t.GetIndex(1).ToNumber());
    out.y = static_cast<float>(t.GetIndex(2).ToNumber());
}

void ReadRect(const Lua::StackValue& t, RectData& out) {
    for (int i = 0; i < 4; ++i) out.v[i] = static_cast<float>(t.GetIndex(i + 1).ToNumber());
}

void ReadColor(const Lua::StackValue& t, Color& out) {
    int a = t.GetIndex(1).ToInt();
    int r = t.GetIndex(2).ToInt();
    int g = t.GetIndex(3).ToInt();
    int b = t.GetIndex(4).ToInt();
    // Out-of-range components carry into the neighbouring channel, as data relies on.
    uint32_t w = ((static_cast<uint32_t>(a) << 8) + static_cast<uint32_t>(r));
    w = (w << 8) + static_cast<uint32_t>(g);
    w = (w << 8) + static_cast<uint32_t>(b);
    out.ColorFromARGB(w);
}

void ReadString(const Lua::StackValue& t, std::string& out) { out = t.ToString(); }

uint32_t ColorToARGB(float r, float g, float b, float a) { return Color(r, g, b, a).ColorToARGB(); }

}  // namespace p_engine

