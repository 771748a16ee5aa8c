// The window backend on SDL's dummy video driver: no display, but a real
// window object, renderer and event loop.
#include "platform/sdl/sdl_graphics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/temp_dir.h"

namespace {

platform::Quad SolidQuad(float x, float y, float w, float h, uint32_t col) {
    platform::Quad q;
    const float xs[4] = {x, x + w, x + w, x};
    const float ys[4] = {y, y, y + h, y + h};
    for (int i = 0; i < 4; ++i) {
        q.v[i].x = xs[i];
        q.v[i].y = ys[i];
        q.v[i].col = col;
    }
    return q;
}

// The dummy driver is asked for here too, so that no real display is tried
// whatever the environment holds.
class PlatformSdlWindow : public testing::Test {
protected:
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
};

TEST_F(PlatformSdlWindow, RunsFramesAtLeastEightMillisecondsApart) {
    platform::SdlGraphics gfx;
    gfx.States().screenWidth = 320;
    gfx.States().screenHeight = 240;
    ASSERT_TRUE(gfx.Initiate()) << gfx.ErrorMessage();
    int frames = 0;
    float shortest = 1;
    gfx.States().frameFunc = [&] {
        if (frames > 0 && gfx.TimerDelta() < shortest) shortest = gfx.TimerDelta();
        return ++frames == 4;
    };
    gfx.Start();
    EXPECT_EQ(frames, 4);
    EXPECT_GE(shortest, 0.008f);
    EXPECT_GE(gfx.TimerTime(), 3 * 0.008f);
    gfx.Shutdown();
    gfx.Shutdown();  // twice: harmless
}

// In full screen the picture is scaled into the desktop with bars; the
// snapshot still holds just the picture at the screen size.
TEST_F(PlatformSdlWindow, SnapshotHoldsThePictureInEveryWindowMode) {
    testsupport::TempDir dir;
    platform::SdlGraphics gfx;
    gfx.States().screenWidth = 400;  // wider than the dummy desktop: bars above and below
    gfx.States().screenHeight = 200;
    ASSERT_TRUE(gfx.Initiate()) << gfx.ErrorMessage();
    for (bool windowed : {true, false}) {
        SCOPED_TRACE(windowed ? "windowed" : "full screen");
        gfx.SetWindowed(windowed);
        EXPECT_EQ(gfx.IsWindowed(), windowed);
        const std::string file = dir.File(windowed ? "window.png" : "full.png");
        int frames = 0;
        gfx.States().frameFunc = [&] {
            if (frames == 1) gfx.Snapshot(file);
            return ++frames == 3;
        };
        gfx.States().renderFunc = [&] {
            gfx.BeginScene();
            gfx.RenderQuad(SolidQuad(0, 0, 200, 200, 0xFF00FF00));  // left half green
            gfx.EndScene();
            return false;
        };
        gfx.Start();

        const platform::TextureHandle shot = gfx.TextureLoad(file);
        ASSERT_NE(shot, 0u);
        EXPECT_EQ(gfx.TextureWidth(shot), 400);
        EXPECT_EQ(gfx.TextureHeight(shot), 200);
        const uint32_t* p = gfx.TextureLock(shot);
        EXPECT_EQ(p[100 * 400 + 100], 0xFF00FF00u);
        EXPECT_EQ(p[100 * 400 + 300], 0xFF000000u);
        EXPECT_EQ(p[2 * 400 + 100], 0xFF00FF00u) << "top row of the picture, not a bar";
        gfx.TextureUnlock(shot);
        gfx.TextureFree(shot);
    }
}

}  // namespace
