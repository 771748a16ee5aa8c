/*
 * Reads fixed array slots of a Lua table, counted from 1, into engine types; a colour is packed
 * into one ARGB word and then split by Color::ColorFromARGB.
 */
#include "engine/p_data_readers.h"

namespace p_engine {

void ReadPoint(const Lua::StackValue& t, hgeVector& out) {
    out.x = static_cast<float>(t.GetIndex(1).ToNumber());
    out.y = static_cast<float>(t.GetIndex(2).ToNumber());
}

void ReadRect(const Lua::StackValue& t, RectData& out) {
    for (int i = 0; i < 4; ++i) out.v[i] = static_cast<float>(t.GetIndex(i + 1).ToNumber());
}

void ReadColor(const Lua::StackValue& t, Color& out) {
    // Slots are alpha, red, green, blue: {255, 255, 0, 0} packs to 0xFFFF0000, opaque red.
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

}  // namespace p_engine

