// The window backend on SDL's dummy video driver: no display, but a real
// window object, renderer and event loop.
#include "platform/sdl/sdl_graphics.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/headless/headless_graphics.h"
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

namespace {

using RendererGraphicsWindow = PlatformSdlWindow;

// Frames in order on one window, each against the one drawn before it.
TEST_F(RendererGraphicsWindow, AFrameLikeTheOneShownIsNotDrawnAgain) {
    platform::SdlGraphics gfx;
    gfx.States().screenWidth = 64;
    gfx.States().screenHeight = 48;
    ASSERT_TRUE(gfx.Initiate()) << gfx.ErrorMessage();
    const platform::TextureHandle tex = gfx.TextureCreate(4, 4);
    const platform::TextureHandle gone = gfx.TextureCreate(4, 4);
    ASSERT_NE(tex, 0u);
    const platform::Quad a = SolidQuad(0, 0, 10, 10, 0xFFFF0000);
    const platform::Quad b = SolidQuad(20, 0, 10, 10, 0xFF00FF00);
    const platform::Quad moved = SolidQuad(1, 0, 10, 10, 0xFFFF0000);
    platform::Quad textured = a;
    textured.tex = tex;
    platform::Quad freedLater = a;
    freedLater.tex = gone;
    enum Before { kNothing, kWriteTexture, kSnapshot };
    const struct {
        const char* what;
        std::vector<platform::Quad> quads;
        Before before;
        bool drawn;
    } frames[] = {
        {"the first frame", {a}, kNothing, true},
        {"the same quad", {a}, kNothing, false},
        {"a quad more", {a, b}, kNothing, true},
        {"a quad fewer", {a}, kNothing, true},
        {"a quad moved a pixel", {moved}, kNothing, true},
        {"the moved quad again", {moved}, kNothing, false},
        {"a texture on it", {textured}, kNothing, true},
        {"its texture rewritten", {textured}, kWriteTexture, true},
        {"unchanged after the write", {textured}, kNothing, false},
        {"a snapshot asked", {textured}, kSnapshot, true},
        {"nothing drawn", {}, kNothing, true},
        {"nothing again", {}, kNothing, false},
        {"the texture to be freed", {freedLater}, kNothing, true},
    };
    testsupport::TempDir dir;
    long presented = 0;
    for (const auto& f : frames) {
        SCOPED_TRACE(f.what);
        if (f.before == kWriteTexture) {
            uint32_t* px = gfx.TextureLock(tex, false);
            ASSERT_NE(px, nullptr);
            px[0] = 0xFF123456;
            gfx.TextureUnlock(tex);
        }
        if (f.before == kSnapshot) gfx.Snapshot(dir.File("shot.png"));
        ASSERT_TRUE(gfx.BeginScene());
        for (const platform::Quad& q : f.quads) gfx.RenderQuad(q);
        gfx.EndScene();
        if (f.drawn) ++presented;
        EXPECT_EQ(presented, gfx.FramesPresented());
    }
    // The same quad again, but its texture goes before the frame ends: the
    // quad is drawn while it still can be.
    ASSERT_TRUE(gfx.BeginScene());
    gfx.RenderQuad(freedLater);
    gfx.TextureFree(gone);
    gfx.EndScene();
    EXPECT_EQ(presented + 1, gfx.FramesPresented());
    EXPECT_EQ(1, gfx.DrawCallsLastFrame()) << "the quad of the freed texture was drawn";
    gfx.Shutdown();
}

// A screen that keeps changing is not copied whole every frame: each frame
// after a long run of changes is still drawn, whatever it is like (two
// pictures in turn, so a frame like an older one is never taken for the
// screen; a frame like the start of the last), and once the screen stops it
// is held back within eight frames.
TEST_F(RendererGraphicsWindow, AStillScreenAfterLongChangeIsHeldBackSoon) {
    platform::SdlGraphics gfx;
    gfx.States().screenWidth = 64;
    gfx.States().screenHeight = 48;
    ASSERT_TRUE(gfx.Initiate()) << gfx.ErrorMessage();
    const platform::Quad a = SolidQuad(0, 0, 10, 10, 0xFFFF0000);
    const platform::Quad b = SolidQuad(20, 0, 10, 10, 0xFF00FF00);
    const platform::Quad apart = SolidQuad(40, 0, 10, 10, 0xFF0000FF);
    auto frame = [&](std::vector<platform::Quad> quads) {
        const long before = gfx.FramesPresented();
        EXPECT_TRUE(gfx.BeginScene());
        for (const platform::Quad& q : quads) gfx.RenderQuad(q);
        gfx.EndScene();
        return gfx.FramesPresented() > before;
    };
    auto picture = [&](int i) { return std::vector<platform::Quad>{i % 2 ? a : b}; };
    for (const int run : {3, 8, 9, 41}) {
        SCOPED_TRACE(run);
        EXPECT_TRUE(frame({apart}));
        for (int i = 0; i < run; ++i) EXPECT_TRUE(frame(picture(i))) << "changing frame " << i;
        int drawn = 0;
        for (int i = 0; i < 12; ++i) drawn += frame(picture(run - 1)) ? 1 : 0;
        EXPECT_LE(drawn, 8) << "the still screen is held back within eight frames";
        if (run < 8) {
            EXPECT_EQ(0, drawn) << "after a short change the next like frame is held back";
        }
        EXPECT_FALSE(frame(picture(run - 1)));

        for (int i = run; i <= 2 * run; ++i) EXPECT_TRUE(frame({a, picture(i)[0], apart})) << "changing frame " << i;
        EXPECT_TRUE(frame({a, picture(2 * run)[0]})) << "a quad fewer than the screen shows";
    }
    gfx.Shutdown();
}

// A loaded picture's pixels are unpacked to upload it and let go after; it
// still locks, draws after a colour-add pass and reads back as it was.
TEST_F(RendererGraphicsWindow, LoadedPixelsAreDroppedOnceUploaded) {
    testsupport::TempDir dir;
    platform::Picture picture;
    picture.width = picture.height = 8;
    picture.pixels.assign(64, 0xFF336699);
    const std::string file = dir.File("blue.png");
    ASSERT_TRUE(platform::SavePicture(file, picture));

    platform::SdlGraphics gfx;
    gfx.States().screenWidth = 32;
    gfx.States().screenHeight = 32;
    ASSERT_TRUE(gfx.Initiate()) << gfx.ErrorMessage();
    const platform::TextureHandle tex = gfx.TextureLoad(file);
    ASSERT_NE(tex, 0u);
    EXPECT_EQ(8, gfx.TextureWidth(tex));
    EXPECT_EQ(0u, gfx.PixelBytes()) << "not unpacked before it is drawn";

    auto draw = [&](int blend, const std::string& shot) {
        platform::Quad q = SolidQuad(0, 0, 32, 32, 0xFFFFFFFF);
        q.tex = tex;
        q.blend = blend;
        const float tx[4] = {0, 1, 1, 0}, ty[4] = {0, 0, 1, 1};
        for (int i = 0; i < 4; ++i) q.v[i].tx = tx[i], q.v[i].ty = ty[i];
        if (!shot.empty()) gfx.Snapshot(shot);
        gfx.BeginScene();
        gfx.RenderQuad(q);
        gfx.EndScene();
    };
    draw(platform::kBlendDefault, dir.File("plain.png"));
    EXPECT_EQ(0u, gfx.PixelBytes()) << "dropped once uploaded";
    EXPECT_EQ(0u, gfx.PackedBytes()) << "the file's bytes too: it is read again when needed";
    platform::Picture shown;
    ASSERT_TRUE(platform::LoadPicture(dir.File("plain.png"), &shown));
    EXPECT_EQ(0xFF336699u, shown.pixels[16 * 32 + 16]);

    // Drawn again as uploaded: not unpacked again (a picture drawn every
    // frame kept its pixels from its second frame on).
    draw(platform::kBlendDefault, dir.File("again.png"));
    EXPECT_EQ(0u, gfx.PixelBytes()) << "unpacked again for a texture the renderer holds";
    ASSERT_TRUE(platform::LoadPicture(dir.File("again.png"), &shown));
    EXPECT_EQ(0xFF336699u, shown.pixels[16 * 32 + 16]);

    // The colour-add pass needs the pixels once more for its mask, and not
    // after it has one.
    for (const char* shot : {"add.png", "add_again.png"}) {
        SCOPED_TRACE(shot);
        draw(platform::kBlendDefault | platform::kBlendColorAdd, dir.File(shot));
        EXPECT_EQ(0u, gfx.PixelBytes());
        ASSERT_TRUE(platform::LoadPicture(dir.File(shot), &shown));
        EXPECT_EQ(0xFFFFFFFFu, shown.pixels[16 * 32 + 16]) << "texel plus white";
    }

    // Read back, the pixels are kept from then on: no unpacking every frame.
    const uint32_t* px = gfx.TextureLock(tex);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(0xFF336699u, px[9]);
    gfx.TextureUnlock(tex);
    draw(platform::kBlendDefault, "");
    EXPECT_EQ(64u * 4, gfx.PixelBytes());

    // Once written, the pixels are the texture: kept, the file's bytes gone.
    uint32_t* w = gfx.TextureLock(tex, false);
    ASSERT_NE(w, nullptr);
    w[0] = 0xFF000000;
    gfx.TextureUnlock(tex);
    draw(platform::kBlendDefault, "");
    EXPECT_EQ(64u * 4, gfx.PixelBytes());
    EXPECT_EQ(0u, gfx.PackedBytes());
    gfx.Shutdown();
}

// At a screen change the renderer lets go of the pictures the new screen
// does not draw; their handles stay, and drawn again they come back from the
// file's bytes. A texture written in memory has no other copy: it stays.
TEST_F(RendererGraphicsWindow, UndrawnPicturesAreReleasedAndComeBackWhenDrawn) {
    testsupport::TempDir dir;
    auto saved = [&](const std::string& name, uint32_t colour) {
        platform::Picture picture;
        picture.width = picture.height = 8;
        picture.pixels.assign(64, colour);
        const std::string file = dir.File(name);
        EXPECT_TRUE(platform::SavePicture(file, picture));
        return file;
    };
    const std::string blueFile = saved("blue.png", 0xFF336699), redFile = saved("red.png", 0xFFCC2211);

    platform::SdlGraphics gfx;
    gfx.States().screenWidth = 48;
    gfx.States().screenHeight = 16;
    ASSERT_TRUE(gfx.Initiate()) << gfx.ErrorMessage();
    const platform::TextureHandle blue = gfx.TextureLoad(blueFile), red = gfx.TextureLoad(redFile);
    const platform::TextureHandle green = gfx.TextureCreate(8, 8);
    ASSERT_NE(0u, blue);
    ASSERT_NE(0u, red);
    ASSERT_NE(0u, green);
    uint32_t* px = gfx.TextureLock(green, false);
    ASSERT_NE(px, nullptr);
    std::fill(px, px + 64, 0xFF22AA44u);
    gfx.TextureUnlock(green);

    // Each texture fills its own 16x16 square: blue, red, green from the left.
    const platform::TextureHandle order[] = {blue, red, green};
    auto frame = [&](std::vector<platform::TextureHandle> drawn, const std::string& shot) {
        if (!shot.empty()) gfx.Snapshot(dir.File(shot));
        gfx.BeginScene();
        for (platform::TextureHandle tex : drawn) {
            const float x = static_cast<float>(16 * (std::find(order, order + 3, tex) - order));
            platform::Quad q = SolidQuad(x, 0, 16, 16, 0xFFFFFFFF);
            q.tex = tex;
            const float tx[4] = {0, 1, 1, 0}, ty[4] = {0, 0, 1, 1};
            for (int i = 0; i < 4; ++i) q.v[i].tx = tx[i], q.v[i].ty = ty[i];
            gfx.RenderQuad(q);
        }
        gfx.EndScene();
    };
    auto shown = [&](const std::string& shot, int square) {
        platform::Picture picture;
        EXPECT_TRUE(platform::LoadPicture(dir.File(shot), &picture));
        return picture.pixels.empty() ? 0u : picture.pixels[8 * 48 + 16 * square + 8];
    };
    const size_t one = 8 * 8 * 4;

    frame({blue, red, green}, "all.png");
    EXPECT_EQ(3 * one, gfx.UploadedBytes());
    EXPECT_EQ(0u, gfx.ReleaseUndrawnTextures()) << "all three were drawn";

    // The same frame again, held back as the one shown: still drawn.
    frame({blue, red, green}, "");
    EXPECT_EQ(0u, gfx.ReleaseUndrawnTextures()) << "a frame like the one shown draws its textures too";

    frame({blue}, "");
    EXPECT_EQ(one, gfx.ReleaseUndrawnTextures()) << "red goes; green has no other copy";
    EXPECT_EQ(2 * one, gfx.UploadedBytes());
    EXPECT_EQ(8, gfx.TextureWidth(red)) << "the handle stays valid";
    frame({blue}, "");
    EXPECT_EQ(0u, gfx.ReleaseUndrawnTextures()) << "red was let go already, blue is drawn";

    frame({blue, red, green}, "back.png");
    EXPECT_EQ(0xFF336699u, shown("back.png", 0));
    EXPECT_EQ(0xFFCC2211u, shown("back.png", 1)) << "red came back from its file";
    EXPECT_EQ(0xFF22AA44u, shown("back.png", 2)) << "green kept its written pixels";
    EXPECT_EQ(3 * one, gfx.UploadedBytes());
    EXPECT_EQ(one, gfx.PixelBytes()) << "only green's own pixels held; red's dropped again once uploaded";

    // A released picture still reads back as it was.
    EXPECT_EQ(0u, gfx.ReleaseUndrawnTextures());
    frame({}, "");
    EXPECT_EQ(2 * one, gfx.ReleaseUndrawnTextures());
    const uint32_t* read = gfx.TextureLock(red);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(0xFFCC2211u, read[9]);
    gfx.TextureUnlock(red);
    gfx.Shutdown();
}

// A released picture comes back by reading its file again, checked as its
// load checked it: a file gone bad since gives a transparent picture and a
// report, not whatever the file holds now. A picture loaded and never drawn
// lets go of its file's bytes at a release too.
TEST_F(RendererGraphicsWindow, ReleasedPictureComesBackFromItsFileAsLoaded) {
    struct Case {
        const char* name;
        std::function<void(const std::string& file)> change;  // done to the file after its release
        bool bad;
    };
    auto write = [](const std::string& file, int size, uint32_t colour) {
        platform::Picture picture;
        picture.width = picture.height = size;
        picture.pixels.assign(static_cast<size_t>(size) * size, colour);
        EXPECT_TRUE(platform::SavePicture(file, picture));
    };
    const Case cases[] = {
        {"untouched", [](const std::string&) {}, false},
        {"one byte changed",
         [](const std::string& file) {
             std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(40);
             f.put('\x5A');
         },
         true},
        {"removed", [](const std::string& file) { std::remove(file.c_str()); }, true},
        {"another size", [&](const std::string& file) { write(file, 4, 0xFF336699); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        const std::string file = dir.File("blue.png");
        write(file, 8, 0xFF336699);

        platform::SdlGraphics gfx;
        gfx.States().screenWidth = 16;
        gfx.States().screenHeight = 16;
        std::vector<std::string> lost;
        gfx.States().textureFileLost = [&](const std::string& f) { lost.push_back(f); };
        ASSERT_TRUE(gfx.Initiate()) << gfx.ErrorMessage();
        const platform::TextureHandle tex = gfx.TextureLoad(file), unseen = gfx.TextureLoad(file);
        ASSERT_NE(0u, tex);
        ASSERT_NE(0u, unseen);
        auto frame = [&](const std::string& shot) {
            if (!shot.empty()) gfx.Snapshot(dir.File(shot));
            gfx.BeginScene();
            platform::Quad q = SolidQuad(0, 0, 16, 16, 0xFFFFFFFF);
            q.tex = tex;
            const float tx[4] = {0, 1, 1, 0}, ty[4] = {0, 0, 1, 1};
            for (int i = 0; i < 4; ++i) q.v[i].tx = tx[i], q.v[i].ty = ty[i];
            gfx.RenderQuad(q);
            gfx.EndScene();
        };
        frame("");
        EXPECT_GT(gfx.PackedBytes(), 0u) << "the undrawn one keeps its bytes until a release";
        frame("");
        EXPECT_GT(gfx.ReleaseUndrawnTextures(), 0u) << "the undrawn one's bytes";
        EXPECT_EQ(0u, gfx.PackedBytes());
        gfx.BeginScene();
        gfx.EndScene();
        EXPECT_EQ(8u * 8 * 4, gfx.ReleaseUndrawnTextures()) << "the drawn one's upload";
        EXPECT_EQ(0u, gfx.UploadedBytes() + gfx.PixelBytes() + gfx.PackedBytes()) << "nothing held for either";

        c.change(file);
        frame("back.png");
        platform::Picture shown;
        ASSERT_TRUE(platform::LoadPicture(dir.File("back.png"), &shown));
        EXPECT_EQ(c.bad ? 0xFF000000u : 0xFF336699u, shown.pixels[8 * 16 + 8]) << "black: nothing over the clear";
        EXPECT_EQ(c.bad ? std::vector<std::string>{file} : std::vector<std::string>{}, lost);
        EXPECT_EQ(8, gfx.TextureWidth(tex)) << "the handle keeps its size";
        const uint32_t* px = gfx.TextureLock(unseen);
        ASSERT_NE(px, nullptr);
        EXPECT_EQ(c.bad ? 0u : 0xFF336699u, px[9]) << "the undrawn one reads its file again too";
        gfx.TextureUnlock(unseen);
        gfx.Shutdown();
    }
}

// A window whose renderer's viewport reaches past the drawable on every
// side (as on a GL renderer); the snapshot also keeps the whole drawable,
// bars included.
class GuardedWindow : public platform::SdlGraphics {
public:
    using platform::RendererGraphics::SetGuardBand;
    std::vector<uint32_t> whole;

protected:
    SDL_Surface* ReadFrame() override {
        if (SDL_Surface* all = platform::RendererGraphics::ReadFrame()) {
            platform::SurfacePixels(all, &whole);
            SDL_FreeSurface(all);
        }
        return platform::SdlGraphics::ReadFrame();
    }
};

// Quads past every edge of the picture, of every kind of batch, draw the
// same pixels with the viewport widened as without, in a window and
// letter-boxed in full screen; nothing spills into the bars.
TEST_F(RendererGraphicsWindow, AWiderViewportDrawsTheSamePicture) {
    testsupport::TempDir dir;
    for (bool windowed : {true, false}) {
        SCOPED_TRACE(windowed ? "windowed" : "full screen, bars above and below");
        GuardedWindow gfx;
        gfx.States().screenWidth = 400;
        gfx.States().screenHeight = 200;
        gfx.States().windowed = windowed;
        ASSERT_TRUE(gfx.Initiate()) << gfx.ErrorMessage();
        const platform::TextureHandle tex = gfx.TextureCreate(8, 8);
        uint32_t* px = gfx.TextureLock(tex, false);
        ASSERT_NE(px, nullptr);
        for (uint32_t i = 0; i < 64; ++i) px[i] = ((i * 4) << 24) | (i * 0x030507u);
        gfx.TextureUnlock(tex);

        auto textured = [&](platform::Quad q, int blend) {
            const float tx[4] = {0, 1, 1, 0}, ty[4] = {0, 0, 1, 1};
            for (int i = 0; i < 4; ++i) q.v[i].tx = tx[i], q.v[i].ty = ty[i];
            q.tex = tex;
            q.blend = blend;
            return q;
        };
        platform::Quad turned = textured(SolidQuad(0, 0, 1, 1, 0xFFFFFFFF), platform::kBlendDefault);
        // A square turned 30 degrees over the right edge. (SDL's software
        // renderer, all these tests have, samples textures left of or above
        // the drawable its own way: textured quads cross the right and the
        // bottom edges, plain ones the others.)
        const float cx = 390, cy = 100, r = 80;
        for (int i = 0; i < 4; ++i) {
            const float a = 0.5236f + static_cast<float>(i) * 1.5708f;
            turned.v[i].x = cx + r * std::cos(a);
            turned.v[i].y = cy + r * std::sin(a);
        }
        const std::vector<platform::Quad> quads = {
            turned,
            SolidQuad(-30, -40, 100, 100, 0x80FF0000),  // over the top left corner
            textured(SolidQuad(150, 170, 80, 80, 0xFFFFFFFF), 0),  // additive, over the bottom
            textured(SolidQuad(370, 60, 60, 60, 0xFF204080), platform::kBlendDefault | platform::kBlendColorAdd),
            SolidQuad(-100, -100, 50, 50, 0xFFFFFFFF),  // wholly outside
        };
        std::vector<uint32_t> pictures[2], wholes[2];
        for (int guard : {0, 1}) {
            gfx.SetGuardBand(guard ? 64 : 0);
            const std::string file = dir.File("guard.png");
            gfx.Snapshot(file);
            ASSERT_TRUE(gfx.BeginScene());
            for (const platform::Quad& q : quads) gfx.RenderQuad(q);
            gfx.EndScene();
            platform::Picture shot;
            ASSERT_TRUE(platform::LoadPicture(file, &shot));
            ASSERT_EQ(400, shot.width);
            pictures[guard] = shot.pixels;
            wholes[guard] = gfx.whole;
        }
        EXPECT_NE(0xFF000000u, pictures[0][100 * 400 + 380]) << "the turned square is drawn";
        EXPECT_TRUE(pictures[0] == pictures[1]) << "the picture moved or changed";
        ASSERT_FALSE(wholes[1].empty());
        EXPECT_TRUE(wholes[0] == wholes[1]) << "the drawable differs";
        if (!windowed) {
            // The dummy desktop is 1024 x 768: the top bar is 128 rows high,
            // and the red square's top would lie in it.
            ASSERT_EQ(1024u * 768u, wholes[1].size());
            EXPECT_EQ(0xFF000000u, wholes[1][100 * 1024 + 100]) << "drawn in the bar";
        }
        gfx.Shutdown();
    }
}

// Pictures are unpacked only when first drawn, so a damaged file is refused
// at its load, where the engine reports it, and never draws as an empty one.
TEST_F(RendererGraphicsWindow, ADamagedPictureIsRefusedAtItsLoad) {
    testsupport::TempDir dir;
    platform::Picture picture;
    picture.width = picture.height = 64;
    for (int i = 0; i < 64 * 64; ++i) picture.pixels.push_back(0xFF000000u | static_cast<uint32_t>(i * 2654435761u));
    const std::string good = dir.File("good.png");
    ASSERT_TRUE(platform::SavePicture(good, picture));
    std::vector<char> bytes;
    {
        std::ifstream in(good, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(bytes.size(), 200u);
    struct Case {
        const char* name;
        std::function<void(std::vector<char>&)> damage;
    };
    const Case cases[] = {
        {"cut in half", [](std::vector<char>& b) { b.resize(b.size() / 2); }},
        {"a byte of the pixels changed", [](std::vector<char>& b) { b[b.size() / 2] ^= 0x5A; }},
    };
    platform::SdlGraphics gfx;
    gfx.States().screenWidth = 32;
    gfx.States().screenHeight = 32;
    ASSERT_TRUE(gfx.Initiate()) << gfx.ErrorMessage();
    EXPECT_NE(0u, gfx.TextureLoad(good));
    for (const Case& c : cases) {
        std::vector<char> damaged = bytes;
        c.damage(damaged);
        const std::string file = dir.File(std::string(c.name) + ".png");
        std::ofstream(file, std::ios::binary).write(damaged.data(), static_cast<std::streamsize>(damaged.size()));
        EXPECT_EQ(0u, gfx.TextureLoad(file)) << c.name;
    }
    gfx.Shutdown();
}

}  // namespace
