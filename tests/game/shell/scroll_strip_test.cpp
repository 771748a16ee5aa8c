/*
 * Tests the background strip scroller in four ways: its fixed 10-ms stepping, with leftover time
 * kept in the accumulator; how its offset wraps in each direction; loading its fields from a Lua
 * table; and, drawn headless, that every frame shows the first frame's picture shifted by the
 * offset. The pixel test defines its image and node and calls Init during the first render. It
 * then raises the speed so the 30-frame run reaches a wrap.
 */
#include "game/shell/scroll_strip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/golden.h"
#include "support/engine/headless_engine.h"

using namespace game;

namespace {

// A strip with the numbers of a loaded one, without a picture.
_G_BACK_SCROLLER Strip(int dir, float vel, float size) {
    _G_BACK_SCROLLER s;
    // Reset comes first, so every field not set below keeps what Reset gives it.
    s.Reset();
    s.active = true;
    s.dir = dir;
    s.vel = vel;
    s.width = size;
    s.height = size;
    return s;
}

TEST(ScrollStrip, StepsEveryTenMillisecondsAndKeepsTheRest) {
    _G_BACK_SCROLLER s = Strip(_G_BACK_SCROLLER::kRight, 1, 100);
    // 25 ms make two 10-ms steps of 1 pixel each, and 5 ms stay in the accumulator.
    s.Step(25);
    EXPECT_EQ(2, s.offset);
    EXPECT_EQ(5, s.accumulator);
    s.Step(4);
    EXPECT_EQ(2, s.offset) << "9 ms make no step";
    // 5 + 4 + 1 ms complete the third step and empty the accumulator.
    s.Step(1);
    EXPECT_EQ(3, s.offset);
    EXPECT_EQ(0, s.accumulator);
}

TEST(ScrollStrip, WrapsAtThePictureSize) {
    struct Case {
        int dir;
        int steps;
        float expected;
    } cases[] = {
        // Right and down wrap when the offset reaches the size: [0, size).
        {_G_BACK_SCROLLER::kRight, 99, 99}, {_G_BACK_SCROLLER::kRight, 100, 0}, {_G_BACK_SCROLLER::kDown, 100, 0},
        {_G_BACK_SCROLLER::kDown, 101, 1},
        // Left and up wrap when it falls to 0: (0, size].
        {_G_BACK_SCROLLER::kLeft, 1, 99},   {_G_BACK_SCROLLER::kLeft, 100, 100}, {_G_BACK_SCROLLER::kUp, 99, 1},
        {_G_BACK_SCROLLER::kUp, 101, 99},
        // Other directions consume the time without moving.
        {0, 50, 0}, {5, 50, 0},
    };
    for (const Case& c : cases) {
        _G_BACK_SCROLLER s = Strip(c.dir, 1, 100);
        // Each Step(10) is exactly one step, so at speed 1 the step count is the number of pixels
        // moved.
        for (int i = 0; i < c.steps; ++i) s.Step(10);
        EXPECT_EQ(c.expected, s.offset) << "dir " << c.dir << ", " << c.steps << " steps";
        EXPECT_EQ(0, s.accumulator);
    }
    // One second of 20-ms frames at 1 pixel a step moves a 100-pixel picture
    // once around.
    _G_BACK_SCROLLER s = Strip(_G_BACK_SCROLLER::kRight, 1, 100);
    // 50 frames × 20 ms make 100 steps of 1 pixel, which brings the offset back to 0 in [0, 100).
    for (int frame = 0; frame < 50; ++frame) s.Step(20);
    EXPECT_EQ(0, s.offset);
}

TEST(ScrollStrip, LoadsItsTable) {
    p_engine::Lua::State* lua = p_engine::Lua::GetEngineLuaState();
    ASSERT_EQ(0, lua->DoString(R"(
        IMAGES = { strip = { name = "strip", tex = "null_texture", x = 5, y = 6, w = 100, h = 20,
                             hot_spot = { 0, 0 } } }
        NODES = { strip = { type = 1, id = "strip", image = "strip",
                            node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } } }
        effect_wave_test = { node = "strip", start_pos = { 12, 34 }, vel = 0.5, dir = 3 }
        effect_wave_bad = { node = "strip", vel = 1, dir = 1 }
    )", "strip content"));
    _G_BACK_SCROLLER s;
    s.Reset();
    s.Render();  // built, never loaded: draws nothing and needs no node
    EXPECT_FALSE(s.active);

    s.Load(lua->GetGlobal("effect_wave_test"));
    EXPECT_TRUE(s.active);
    ASSERT_TRUE(s.node);
    EXPECT_EQ(12, s.x);
    EXPECT_EQ(34, s.y);
    EXPECT_EQ(0.5f, s.vel);
    EXPECT_EQ(3, s.dir);
    // tx, ty, width and height come from the image's x, y, w and h, while x and y come from the
    // table's start_pos.
    EXPECT_EQ(5, s.tx);
    EXPECT_EQ(6, s.ty);
    EXPECT_EQ(100, s.width);
    EXPECT_EQ(20, s.height);

    // The strip moves before it is loaded again, so the zeros below show that Load resets both
    // values.
    s.Step(30);
    s.Load(lua->GetGlobal("effect_wave_test"));
    EXPECT_EQ(0, s.offset) << "a new load starts at offset 0";
    EXPECT_EQ(0, s.accumulator);
    // This table has no start_pos, and Load reports that as a Lua error.
    EXPECT_THROW(s.Load(lua->GetGlobal("effect_wave_bad")), p_engine::Lua::Error);
}

// The strip drawn headless over a picture with no repeats (a checkerboard
// with a ring): each frame must show the first frame's picture shifted by the
// offset, wrapped inside the strip's rectangle and nothing outside it.
class StripPixels : public ::testing::TestWithParam<int> {};

TEST_P(StripPixels, ShowThePictureShiftedByTheOffset) {
    const int dir = GetParam();
    const bool vertical = dir == _G_BACK_SCROLLER::kUp || dir == _G_BACK_SCROLLER::kDown;
    constexpr int kX = 100, kY = 80, kSize = 256, kFrames = 30;
    testsupport::HeadlessEngine env;
    env.Prepare(testsupport::Frames(kFrames, 0.02f));
    testsupport::UseGameScreen();

    _G_BACK_SCROLLER strip;
    strip.Reset();
    // Pixels along the scroll axis through the middle of the strip, and the
    // one just past its far edge.
    auto line = [&] {
        std::vector<uint32_t> out;
        for (int i = 0; i <= kSize; ++i) {
            // The cross-axis coordinate is fixed inside the 256-pixel picture; i == kSize samples
            // one pixel past the strip's far edge.
            const int px = vertical ? kX + 141 : kX + i;
            const int py = vertical ? kY + i : kY + 141;
            out.push_back(platform::CurrentHeadless()->PixelAt(px, py));
        }
        return out;
    };
    std::vector<uint32_t> first;
    std::vector<float> offsets;
    int checked = 0, wrong = 0;
    long frame = 0;
    auto onFrame = [&] {
        if (frame == 1) first = line();
        if (frame >= 2) {
            const std::vector<uint32_t> now = line();
            // This uses the offset of the latest render, reduced modulo the picture size.
            const int off = static_cast<int>(offsets.back()) % kSize;
            for (int i = 0; i < kSize; ++i) {
                // Pixel i of the first frame must now be at (i + off) mod 256; with off 7,
                // first[0] is compared with now[7] and first[250] with now[1].
                const uint32_t a = first[static_cast<size_t>(i)], b = now[static_cast<size_t>((i + off) % kSize)];
                // A colour difference of up to 8 still counts as the same pixel.
                if (testsupport::PixelDiff(a, b) > 8) ++wrong;
                ++checked;
            }
            // The pixel past the edge must never change, which shows nothing is drawn outside the
            // strip.
            EXPECT_EQ(first[kSize], now[kSize]) << "drawn past the strip at offset " << off;
        }
        // At speed 7 and two steps per 20-ms frame the strip moves 14 pixels a frame, so the
        // remaining frames cover more than 256 pixels and must wrap.
        if (frame == 1) strip.vel = 7;  // still in the first frame
        ++frame;
        return false;
    };
    auto onRender = [&] {
        // The image and node are defined in the engine's Lua state on the first render; Init then
        // makes the strip active, so this runs once.
        if (!strip.active) {
            EXPECT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString(R"(
                IMAGES.strip_test = { name = "strip_test", tex = "demo_mesh", x = 0, y = 0, w = 256, h = 256,
                                      hot_spot = { 0, 0 }, blend_mode = 2 }
                NODES.strip_test = { type = 1, id = "strip_test", image = "strip_test",
                                     node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
            )", "strip pixels"));
            strip.Init("strip_test", kX, kY, 0, dir);
        }
        strip.Render();
        offsets.push_back(strip.offset);
        return false;
    };
    ASSERT_TRUE(env.Run(onFrame, onRender));
    strip.Reset();

    ASSERT_EQ(static_cast<size_t>(kSize + 1), first.size());
    // The pixel past the edge is left out; at least three colours on the line show that a picture
    // was drawn.
    std::set<uint32_t> colours(first.begin(), first.end() - 1);
    EXPECT_GE(colours.size(), 3u) << "the picture is drawn";
    EXPECT_GT(checked, kSize * 20);
    EXPECT_EQ(0, wrong) << "pixels out of place";
    const bool increasing = dir == _G_BACK_SCROLLER::kRight || dir == _G_BACK_SCROLLER::kDown;
    bool wrapped = false;
    // A wrap shows as a step against the direction of motion, for example from 250 down to 8 when
    // scrolling right.
    for (size_t i = 2; i < offsets.size(); ++i)
        wrapped |= increasing ? offsets[i] < offsets[i - 1] : offsets[i] > offsets[i - 1];
    EXPECT_TRUE(wrapped) << "the run reaches a wrap";
}

// The pixel test runs once for each of the four scroll directions.
INSTANTIATE_TEST_SUITE_P(Directions, StripPixels,
                         ::testing::Values(int{_G_BACK_SCROLLER::kLeft}, int{_G_BACK_SCROLLER::kRight},
                                           int{_G_BACK_SCROLLER::kUp}, int{_G_BACK_SCROLLER::kDown}));

}  // namespace
