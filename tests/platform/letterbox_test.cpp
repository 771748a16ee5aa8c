#include "platform/letterbox.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct FitCase {
    int drawableW, drawableH;
    int x, y, width, height;
};

// The 1024 x 768 picture in the sizes windows really get.
TEST(LetterboxTest, PictureFitsCentredWithBarsOnTheSidesLeftOver) {
    const FitCase cases[] = {
        {1024, 768, 0, 0, 1024, 768},     // as asked
        {1280, 720, 160, 0, 960, 720},    // wide: bars left and right
        {1920, 1080, 240, 0, 1440, 1080},
        {800, 1000, 0, 200, 800, 600},    // tall: bars above and below
        {2048, 1536, 0, 0, 2048, 1536},   // twice the size, no bars
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drawableW << "x" << c.drawableH);
        const Letterbox box = FitPicture(1024, 768, c.drawableW, c.drawableH);
        EXPECT_EQ(c.x, box.x);
        EXPECT_EQ(c.y, box.y);
        EXPECT_EQ(c.width, box.width);
        EXPECT_EQ(c.height, box.height);
        EXPECT_FLOAT_EQ(c.width / 1024.0f, box.scale);
    }
}

TEST(LetterboxTest, ADrawableWithoutAreaLeavesThePictureUnscaled) {
    for (const auto& size : {std::pair{0, 0}, std::pair{1280, 0}, std::pair{-5, 720}}) {
        const Letterbox box = FitPicture(1024, 768, size.first, size.second);
        EXPECT_EQ(0, box.x);
        EXPECT_EQ(0, box.y);
        EXPECT_FLOAT_EQ(1.0f, box.scale);
    }
}

// A pixel of the window maps to the picture point drawn there: a button's
// centre stays the button's centre, a bar lies outside the picture.
TEST(LetterboxTest, WindowPointsMapBackToThePicture) {
    const Letterbox box = FitPicture(1024, 768, 1280, 720);
    float x = 0, y = 0;
    DrawableToPicture(box, 160 + 512 * 0.9375f, 360, &x, &y);
    EXPECT_FLOAT_EQ(512, x);
    EXPECT_FLOAT_EQ(384, y);
    DrawableToPicture(box, 100, 0, &x, &y);
    EXPECT_LT(x, 0) << "in the left bar";
    EXPECT_FLOAT_EQ(0, y);
}

}  // namespace
