#include "engine/p_wallpaper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using p_engine::PixelSize;

namespace {

TEST(WallpaperSize, FitInsideKeepsThePicturesShape) {
    const struct {
        PixelSize picture, desktop, fit;
    } cases[] = {
        {{720, 600}, {1920, 1080}, {1296, 1080}},  // wider desktop: full height
        {{720, 600}, {1024, 768}, {921, 768}},
        {{720, 600}, {1280, 1024}, {1228, 1024}},
        {{720, 600}, {1080, 1920}, {1080, 900}},   // a portrait screen: full width
        {{720, 600}, {1200, 1000}, {1200, 1000}},  // the same shape exactly
        {{720, 600}, {0, 1080}, {0, 0}},
        {{0, 600}, {1920, 1080}, {0, 0}},
        {{720, 600}, {7680, 4320}, {5184, 4320}},
    };
    for (const auto& c : cases) {
        const PixelSize got = p_engine::FitInside(c.picture, c.desktop);
        EXPECT_TRUE(got == c.fit) << c.desktop.w << "x" << c.desktop.h << " gave " << got.w << "x" << got.h;
    }
}

TEST(WallpaperSize, TheSmallestDrawingThatCoversElseTheLargest) {
    const std::vector<PixelSize> drawings = {{720, 600}, {1296, 1080}, {2592, 2160}, {1728, 1440}};
    const struct {
        PixelSize wanted;
        int chosen;
    } cases[] = {
        {{640, 533}, 0}, {{720, 600}, 0}, {{921, 768}, 1},     {{1296, 1080}, 1},
        {{1297, 1080}, 3}, {{1728, 1440}, 3}, {{2000, 1667}, 2}, {{5184, 4320}, 2},  // beyond all: the largest
    };
    for (const auto& c : cases) EXPECT_EQ(c.chosen, p_engine::ChooseDrawing(drawings, c.wanted)) << c.wanted.w;
    EXPECT_EQ(-1, p_engine::ChooseDrawing({}, {100, 100}));
    EXPECT_EQ(1, p_engine::ChooseDrawing({{0, 0}, {10, 10}}, {100, 100}));  // a row without a size never wins
}

// Channels of a pixel as 0xAARRGGBB.
uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

TEST(WallpaperScale, EachPixelIsTheAverageOfTheAreaItCovers) {
    // Two halves, each the average of its 2 x 2 block.
    const std::vector<uint32_t> quad = {Argb(255, 0, 0, 0),   Argb(255, 100, 0, 0),  Argb(255, 200, 0, 40),
                                        Argb(255, 0, 80, 0),  Argb(255, 200, 0, 0),  Argb(255, 100, 0, 0),
                                        Argb(255, 0, 0, 200), Argb(255, 0, 160, 0)};
    const std::vector<uint32_t> halves = p_engine::ScaleByArea(quad.data(), {4, 2}, 4, {2, 1});
    ASSERT_EQ(2u, halves.size());
    EXPECT_EQ(Argb(255, 100, 0, 0), halves[0]);
    EXPECT_EQ(Argb(255, 50, 60, 60), halves[1]);

    // Three columns into two: the middle one is shared half and half.
    const std::vector<uint32_t> three = {Argb(255, 0, 0, 0), Argb(255, 90, 0, 0), Argb(255, 180, 0, 0)};
    const std::vector<uint32_t> two = p_engine::ScaleByArea(three.data(), {3, 1}, 3, {2, 1});
    ASSERT_EQ(2u, two.size());
    EXPECT_EQ(Argb(255, 30, 0, 0), two[0]);
    EXPECT_EQ(Argb(255, 150, 0, 0), two[1]);

    // Rows `pitch` apart: the texels past the width are never read.
    const std::vector<uint32_t> padded = {Argb(255, 10, 0, 0), Argb(255, 30, 0, 0), Argb(0, 255, 255, 255),
                                          Argb(255, 50, 0, 0), Argb(255, 70, 0, 0), Argb(0, 255, 255, 255)};
    const std::vector<uint32_t> one = p_engine::ScaleByArea(padded.data(), {2, 2}, 3, {1, 1});
    ASSERT_EQ(1u, one.size());
    EXPECT_EQ(Argb(255, 40, 0, 0), one[0]);

    // Larger: each pixel repeated.
    const std::vector<uint32_t> up = p_engine::ScaleByArea(three.data(), {3, 1}, 3, {6, 2});
    ASSERT_EQ(12u, up.size());
    for (int i = 0; i < 12; ++i) EXPECT_EQ(three[(i % 6) / 2], up[i]) << i;

    EXPECT_TRUE(p_engine::ScaleByArea(three.data(), {3, 1}, 2, {2, 1}).empty());  // pitch under the width
    EXPECT_TRUE(p_engine::ScaleByArea(three.data(), {3, 1}, 3, {0, 1}).empty());
}

TEST(WallpaperCompose, ThePictureIsCentredOnTheGroundAtTheDesktopsSize) {
    // A 6 x 5 picture of one colour on a desktop twice as wide: a band of
    // ground on either side, the picture at full height between them.
    const uint32_t red = Argb(255, 200, 20, 20);
    const std::vector<uint32_t> picture(30, red);
    const PixelSize desktop{640, 250};
    const std::vector<uint32_t> wall = p_engine::ComposeWallpaper(picture.data(), {6, 5}, 6, desktop);
    ASSERT_EQ(640u * 250u, wall.size());
    auto at = [&](int x, int y) { return wall[static_cast<size_t>(y) * 640 + x]; };
    // Fitted 300 x 250, from x 170 to 469.
    for (int y : {0, 124, 249}) {
        EXPECT_EQ(p_engine::kWallpaperGround, at(0, y));
        EXPECT_EQ(p_engine::kWallpaperGround, at(169, y));
        EXPECT_EQ(red, at(170, y));
        EXPECT_EQ(red, at(469, y));
        EXPECT_EQ(p_engine::kWallpaperGround, at(470, y));
        EXPECT_EQ(p_engine::kWallpaperGround, at(639, y));
    }
    // A see-through pixel shows the ground under it.
    const std::vector<uint32_t> clear(30, Argb(0, 255, 255, 255));
    const std::vector<uint32_t> ground = p_engine::ComposeWallpaper(clear.data(), {6, 5}, 6, {600, 500});
    ASSERT_EQ(600u * 500u, ground.size());
    EXPECT_EQ(p_engine::kWallpaperGround, ground[250 * 600 + 300]);
}

TEST(WallpaperCompose, AnAbsurdDesktopIsHeldToTheBounds) {
    const std::vector<uint32_t> picture(30, Argb(255, 1, 2, 3));
    const struct {
        PixelSize desktop, made;
    } cases[] = {{{0, 0}, p_engine::kWallpaperMin},
                 {{-5, 100000}, {p_engine::kWallpaperMin.w, p_engine::kWallpaperMax.h}},
                 {{100000, 100000}, p_engine::kWallpaperMax}};
    for (const auto& c : cases) {
        const std::vector<uint32_t> wall = p_engine::ComposeWallpaper(picture.data(), {6, 5}, 6, c.desktop);
        EXPECT_EQ(static_cast<size_t>(c.made.w) * c.made.h, wall.size()) << c.desktop.w << "x" << c.desktop.h;
    }
}

}  // namespace
