// The window backend on SDL's dummy video driver: no display, but a real
// window object, renderer and event loop.
#include "platform/sdl/sdl_graphics.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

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

// Without X11 or Wayland SDL falls back on its own to a driver that shows
// nothing; the window refuses it and says what is missing. A driver the
// user names is taken as asked (the other tests here run on "dummy").
TEST_F(PlatformSdlWindow, NoDisplayIsRefusedUnlessADriverWasNamed) {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    platform::SdlGraphics gfx;
    EXPECT_FALSE(gfx.Initiate());
    EXPECT_NE(std::string::npos, gfx.ErrorMessage().find("no display found")) << gfx.ErrorMessage();
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO)) << "nothing left started";
}

// Full screen on the dummy desktop (1024 x 768) for a 400 x 200 picture:
// bars above and below; a motion event is mapped back through the box.
TEST_F(PlatformSdlWindow, PointerMapsThroughTheLetterboxInFullScreen) {
    platform::SdlGraphics gfx;
    gfx.States().screenWidth = 400;
    gfx.States().screenHeight = 200;
    gfx.States().windowed = false;
    ASSERT_TRUE(gfx.Initiate()) << gfx.ErrorMessage();
    int frames = 0;
    float x = -1, y = -1;
    gfx.States().frameFunc = [&] {
        if (frames == 0) {
            SDL_Event e{};
            e.type = SDL_MOUSEMOTION;
            e.motion.x = 512;  // the desktop's centre
            e.motion.y = 128 + 256;
            SDL_PushEvent(&e);
        } else {
            gfx.MousePos(&x, &y);
        }
        return ++frames == 2;
    };
    gfx.Start();
    EXPECT_FLOAT_EQ(200, x);
    EXPECT_FLOAT_EQ(100, y);
}

void PushKey(SDL_Keycode sym, SDL_Scancode scancode, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    SDL_PushEvent(&e);
}

void PushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    SDL_PushEvent(&e);
}

// SDL's own events as a keyboard sends them: a key-down and then the text
// it typed; Shift, Ctrl and Alt pressed on both sides and let go one by one.
TEST_F(PlatformSdlWindow, KeyboardEventsBecomeKeysAndCharacters) {
    platform::SdlGraphics gfx;
    gfx.States().screenWidth = 320;
    gfx.States().screenHeight = 240;
    ASSERT_TRUE(gfx.Initiate()) << gfx.ErrorMessage();

    struct Side {
        SDL_Keycode left, right;
        SDL_Scancode leftCode, rightCode;
        int vk;
    };
    const Side sides[] = {
        {SDLK_LSHIFT, SDLK_RSHIFT, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT, platform::kKeyShift},
        {SDLK_LCTRL, SDLK_RCTRL, SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL, platform::kKeyCtrl},
        {SDLK_LALT, SDLK_RALT, SDL_SCANCODE_LALT, SDL_SCANCODE_RALT, platform::kKeyAlt},
    };
    for (const Side& side : sides) {
        SCOPED_TRACE(side.vk);
        std::vector<bool> held;
        int frames = 0;
        gfx.States().frameFunc = [&] {
            // Frame 0: both sides go down; 1: the left comes up; 2: the right.
            held.push_back(gfx.KeyState(side.vk));
            gfx.InputSampled();
            if (frames == 0) PushKey(side.left, side.leftCode, false);
            if (frames == 1) PushKey(side.right, side.rightCode, false);
            return ++frames == 3;
        };
        PushKey(side.left, side.leftCode, true);
        PushKey(side.right, side.rightCode, true);
        gfx.Start();
        EXPECT_EQ((std::vector<bool>{true, true, false}), held);
    }

    while (gfx.GetEvent(nullptr)) {
    }
    PushKey(SDLK_a, SDL_SCANCODE_A, true);
    PushText("a");
    PushKey(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, true);
    PushText("\xd0\xb6");  // Cyrillic zhe
    std::vector<platform::InputEvent> events;
    bool aHeld = false;
    gfx.States().frameFunc = [&] {
        aHeld = gfx.KeyState(platform::kKeyA);
        platform::InputEvent e;
        while (gfx.GetEvent(&e)) events.push_back(e);
        return true;
    };
    gfx.Start();
    EXPECT_TRUE(aHeld);
    ASSERT_EQ(4u, events.size());
    const std::pair<int, char16_t> want[] = {
        {platform::kKeyA, 0}, {0, u'a'}, {platform::kKeyBackspace, 8}, {0, u'\u0436'}};
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(platform::kEventKeyDown, events[i].type) << i;
        EXPECT_EQ(want[i].first, events[i].key) << i;
        EXPECT_EQ(want[i].second, events[i].chr) << i;
    }
    gfx.Shutdown();
}

}  // namespace
