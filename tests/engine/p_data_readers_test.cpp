/*
 * Tests the helpers that fill engine values from Lua tables. A missing entry reads as zero.
 * ReadString turns a number into its text and a table into an empty string. Passing a number to
 * ReadPoint throws Lua::Error. Colour tables list alpha, red, green, blue, each divided by 255.
 */
#include "engine/p_data_readers.h"

#include <gtest/gtest.h>

using namespace p_engine;

TEST(DataReaders, PointsRectsStrings) {
    Lua::State s;
    ASSERT_EQ(0, s.DoString("p = {3.5, -2} q = {7} r = {1, 2, 3, 4} n = 12 t = {}", "data"));
    hgeVector v;
    ReadPoint(s.GetGlobal("p"), v);
    EXPECT_FLOAT_EQ(3.5f, v.x);
    EXPECT_FLOAT_EQ(-2.0f, v.y);
    ReadPoint(s.GetGlobal("q"), v);
    EXPECT_FLOAT_EQ(7.0f, v.x);
    EXPECT_FLOAT_EQ(0.0f, v.y);
    RectData rect;
    ReadRect(s.GetGlobal("r"), rect);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(static_cast<float>(i + 1), rect.v[i]) << i;
    std::string text = "old";
    ReadString(s.GetGlobal("n"), text);
    EXPECT_EQ("12", text);
    ReadString(s.GetGlobal("t"), text);
    EXPECT_EQ("", text);
    EXPECT_THROW(ReadPoint(s.GetGlobal("n"), v), Lua::Error);
}

TEST(DataReaders, ColorsIncludingCarry) {
    Lua::State s;
    ASSERT_EQ(0, s.DoString("red = {255, 255, 0, 0} blue = {128, 0, 0, 255} carry = {0, 0, 1, 256} "
                            "frac = {255.9, 0, 0, 0} empty = {}",
                            "colors"));
    // In "carry", blue 256 spills into green: with green 1 at bit 8, 0x100 + 0x100 = 0x200, which
    // gives green 2 and blue 0. In "frac", 255.9 is truncated to 255.
    const float k = 1.0f / 255.0f;
    struct Case {
        const char* name;
        float r, g, b, a;
    } cases[] = {
        {"red", 1, 0, 0, 1},
        {"blue", 0, 0, 1, 128 * k},
        {"carry", 0, 2 * k, 0, 0},
        {"frac", 0, 0, 0, 1},
        {"empty", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Color col;
        ReadColor(s.GetGlobal(c.name), col);
        EXPECT_FLOAT_EQ(c.r, col.r);
        EXPECT_FLOAT_EQ(c.g, col.g);
        EXPECT_FLOAT_EQ(c.b, col.b);
        EXPECT_FLOAT_EQ(c.a, col.a);
    }
}

// 0.5 × 255 = 127.5 truncates to 0x7F. 1.7 is held at 0xFF and -1 at 0.
TEST(DataReaders, ColorToArgbTruncatesAndClamps) {
    EXPECT_EQ(0xFF7F0000u, ColorToARGB(0.5f, 0, 0, 1));
    EXPECT_EQ(0xFFFF0000u, ColorToARGB(1.7f, -1, 0, 1));
}
