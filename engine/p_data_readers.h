// Readers for the points, rectangles, colours and texts of data tables.
#pragma once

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
    void ColorFromARGB(uint32_t w);
    uint32_t ColorToARGB() const;
};

struct RectData {
    float v[4] = {0, 0, 0, 0};
};

void ReadPoint(const Lua::StackValue& t, hgeVector& out);
void ReadRect(const Lua::StackValue& t, RectData& out);
void ReadColor(const Lua::StackValue& t, Color& out);
void ReadString(const Lua::StackValue& t, std::string& out);
uint32_t ColorToARGB(float r, float g, float b, float a);

}  // namespace p_engine
