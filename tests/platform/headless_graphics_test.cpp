/*
 * Tests for the display-less graphics back end: textures made, locked, freed and reused, quads
 * queued and turned into pixels only when read, a virtual clock, scripted input, close requests,
 * PNG snapshots, image loading and a picture letter-boxed into a window of another size. The
 * fixture builds a new HeadlessGraphics on each Start, so every test calls Start before touching
 * gfx, and a reset destroys the object. Most tests queue quads between BeginScene and EndScene,
 * then read the finished frame back through PixelAt, CopyFrame or a snapshot file.
 */
#include "platform/headless/headless_graphics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/os.h"
#include "support/temp_dir.h"

namespace {

using platform::HeadlessGraphics;
using platform::InputEvent;
using platform::Quad;
using platform::TextureHandle;

// Corners go top-left, top-right, bottom-right, bottom-left, with texture coordinates over the
// whole texture. The default opaque white colour leaves a texel as it is when it is multiplied in.
// For example, RectQuad(30, 0, 20, 20, ...) spans (30,0) to (50,20).
Quad RectQuad(float x, float y, float w, float h, TextureHandle tex, uint32_t col = 0xFFFFFFFF,
              int blend = platform::kBlendDefault) {
    Quad q;
    const float xs[4] = {x, x + w, x + w, x};
    const float ys[4] = {y, y, y + h, y + h};
    const float us[4] = {0, 1, 1, 0};
    const float vs[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        q.v[i].x = xs[i];
        q.v[i].y = ys[i];
        q.v[i].tx = us[i];
        q.v[i].ty = vs[i];
        q.v[i].col = col;
    }
    q.tex = tex;
    q.blend = blend;
    return q;
}

class PlatformHeadless : public testing::Test {
protected:
    // Replaces any object from an earlier Start, which the table tests rely on between cases. The
    // screen size is put into States before Initiate is called.
    void Start(const platform::HeadlessOptions& options = platform::HeadlessOptions(), int width = 64,
               int height = 48) {
        gfx = std::make_unique<HeadlessGraphics>(options);
        gfx->States().screenWidth = width;
        gfx->States().screenHeight = height;
        ASSERT_TRUE(gfx->Initiate()) << gfx->ErrorMessage();
    }

    // Locks the whole texture, so its w*h texels are contiguous and p[i] walks every row in turn.
    TextureHandle SolidTexture(int w, int h, uint32_t colour) {
        const TextureHandle tex = gfx->TextureCreate(w, h);
        uint32_t* p = gfx->TextureLock(tex, false);
        for (int i = 0; i < w * h; ++i) p[i] = colour;
        gfx->TextureUnlock(tex);
        return tex;
    }

    // Pops events until GetEvent reports none left, keeping them in the order they were queued.
    std::vector<InputEvent> DrainEvents() {
        std::vector<InputEvent> events;
        InputEvent e;
        while (gfx->GetEvent(&e)) events.push_back(e);
        return events;
    }

    // Held by unique_ptr so a test can destroy it mid-test with reset, which CurrentHeadless and
    // the close tests look at.
    std::unique_ptr<HeadlessGraphics> gfx;
};

TEST_F(PlatformHeadless, CurrentHeadlessFollowsTheLiveObject) {
    Start();
    // The object registers itself while alive, and the registration ends with it.
    EXPECT_EQ(platform::CurrentHeadless(), gfx.get());
    gfx.reset();
    EXPECT_EQ(platform::CurrentHeadless(), nullptr);
}

TEST_F(PlatformHeadless, TexturesLockWriteAndRead) {
    Start();
    const TextureHandle tex = gfx->TextureCreate(5, 3);
    ASSERT_NE(tex, 0u);
    EXPECT_EQ(gfx->TextureWidth(tex), 5);
    EXPECT_EQ(gfx->TextureHeight(tex, true), 3);
    // TextureHeight answers the same whether or not its second argument is set.
    EXPECT_EQ(gfx->TextureCount(), 1);

    uint32_t* all = gfx->TextureLock(tex, true);
    ASSERT_NE(all, nullptr);
    // Each of the 5x3 = 15 texels reads as zero.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(all[i], 0u) << "new textures start zeroed";
    gfx->TextureUnlock(tex);

    // A locked sub-rectangle starts at (left, top); rows stay a texture width apart.
    uint32_t* part = gfx->TextureLock(tex, false, 2, 1, 2, 2);
    ASSERT_NE(part, nullptr);
    // part[0] is texel (2,1), which is index 1*5+2 = 7 of the whole texture.
    part[0] = 0xFF112233;
    // One row down is 5 texels on, since the stride stays the texture's width: part[6] is texel
    // (3,2), which is index 2*5+3 = 13.
    part[5 + 1] = 0xFF445566;
    gfx->TextureUnlock(tex);
    const uint32_t* back = gfx->TextureLock(tex);
    EXPECT_EQ(back[1 * 5 + 2], 0xFF112233u);
    EXPECT_EQ(back[2 * 5 + 3], 0xFF445566u);
    gfx->TextureUnlock(tex);

    // Left 4 plus width 2 reaches column 6 of a 5-wide texture, so the lock is refused.
    EXPECT_EQ(gfx->TextureLock(tex, true, 4, 0, 2, 1), nullptr) << "rectangle past the right edge";
    // Top 3 equals the height, one row past the last.
    EXPECT_EQ(gfx->TextureLock(tex, true, 0, 3), nullptr) << "top past the bottom edge";
    // Zero or negative sizes get handle 0, the handle no texture ever has.
    EXPECT_EQ(gfx->TextureCreate(0, 4), 0u);
    EXPECT_EQ(gfx->TextureCreate(4, -1), 0u);
}

TEST_F(PlatformHeadless, FreedHandleIsRefusedAndReusedSlotGetsNewHandle) {
    Start();
    const TextureHandle first = gfx->TextureCreate(4, 4);
    gfx->TextureFree(first);
    EXPECT_EQ(gfx->TextureCount(), 0);
    EXPECT_EQ(gfx->TextureWidth(first), 0);
    EXPECT_EQ(gfx->TextureHeight(first), 0);
    // A stale handle gets zero sizes and a null lock, and unlocking it does nothing.
    EXPECT_EQ(gfx->TextureLock(first, false), nullptr);
    gfx->TextureUnlock(first);
    gfx->TextureFree(first);  // twice: ignored
    EXPECT_EQ(gfx->TextureWidth(0), 0);
    EXPECT_EQ(gfx->TextureLock(0), nullptr);

    const TextureHandle second = gfx->TextureCreate(8, 2);
    // The low 16 bits name the slot, so a freed slot is handed out again.
    EXPECT_EQ(second & 0xFFFF, first & 0xFFFF) << "slot reused";
    // The bits above the slot differ, so the old handle stays refused once the slot is reused.
    EXPECT_NE(second, first);
    EXPECT_NE(second >> 16, 0u);
    EXPECT_EQ(gfx->TextureWidth(first), 0);
    EXPECT_EQ(gfx->TextureWidth(second), 8);

    // Drawing with the stale handle draws nothing and does not crash.
    ASSERT_TRUE(gfx->BeginScene());
    gfx->RenderQuad(RectQuad(0, 0, 10, 10, first));
    gfx->EndScene();
    // The quad with the dead handle is dropped before batching, so no call is counted.
    EXPECT_EQ(gfx->DrawCallsLastFrame(), 0);
    // The frame is cleared to opaque black, which is all it shows.
    EXPECT_EQ(gfx->PixelAt(5, 5), 0xFF000000u);
}

// A plain coloured quad draws whatever texture coordinates it carries (a
// sprite without texture keeps its 1..2 pixel rectangle in them).
TEST_F(PlatformHeadless, UntexturedQuadIgnoresItsTextureCoordinates) {
    Start();
    Quad q = RectQuad(10, 10, 8, 8, 0, 0xFFFFFF00);
    for (platform::Vertex& v : q.v) {
        // A plain quad's coordinates now run from 1 to 2, past any texture, and its colour must
        // still come out unchanged.
        v.tx += 1.0f;
        v.ty += 1.0f;
    }
    ASSERT_TRUE(gfx->BeginScene());
    gfx->RenderQuad(q);
    gfx->EndScene();
    EXPECT_EQ(gfx->PixelAt(14, 14), 0xFFFFFF00u);
}

TEST_F(PlatformHeadless, QuadsShowUpInTheFinishedFrame) {
    Start();
    const TextureHandle red = SolidTexture(4, 4, 0xFFFF0000);
    ASSERT_TRUE(gfx->BeginScene());
    gfx->RenderQuad(RectQuad(0, 0, 20, 20, red));
    gfx->RenderQuad(RectQuad(30, 0, 20, 20, 0, 0xFF00FF00));
    // Half-modulated texture: the vertex colour multiplies the texel.
    gfx->RenderQuad(RectQuad(0, 25, 20, 20, red, 0xFF808080));
    // Additive blending (blend bit 1 clear) adds to what is there.
    gfx->RenderQuad(RectQuad(30, 25, 20, 20, 0, 0xFF0000FF, 0));
    // Blue added onto blue gives 0xFF00FFFF at (40,35).
    gfx->RenderQuad(RectQuad(30, 25, 20, 20, 0, 0xFF00FF00, 0));
    gfx->EndScene();

    EXPECT_EQ(gfx->PixelAt(10, 10), 0xFFFF0000u);
    EXPECT_EQ(gfx->PixelAt(40, 10), 0xFF00FF00u);
    // x = 25 lies between the first quad (0..20) and the second (30..50).
    EXPECT_EQ(gfx->PixelAt(25, 10), 0xFF000000u) << "cleared to opaque black between quads";
    EXPECT_EQ(gfx->PixelAt(40, 35), 0xFF00FFFFu);
    const uint32_t modulated = gfx->PixelAt(10, 35);
    EXPECT_NEAR(static_cast<int>((modulated >> 16) & 0xFF), 0x80, 2);
    EXPECT_EQ(modulated & 0xFFFF, 0u);
    // Outside the 64-pixel-wide picture the read gives 0, not opaque black, so a miss can be told
    // from a cleared pixel.
    EXPECT_EQ(gfx->PixelAt(-1, 0), 0u);
    EXPECT_EQ(gfx->PixelAt(64, 0), 0u);
}

TEST_F(PlatformHeadless, TexelsLandWhereTheTextureCoordinatesSay) {
    Start();
    const TextureHandle tex = gfx->TextureCreate(2, 2);
    uint32_t* p = gfx->TextureLock(tex, false);
    // Row-major 2x2 texels: red top-left, green top-right, blue bottom-left, white bottom-right.
    p[0] = 0xFFFF0000, p[1] = 0xFF00FF00, p[2] = 0xFF0000FF, p[3] = 0xFFFFFFFF;
    gfx->TextureUnlock(tex);
    ASSERT_TRUE(gfx->BeginScene());
    gfx->RenderQuad(RectQuad(0, 0, 20, 20, tex));
    gfx->EndScene();
    // Over a 20x20 quad each texel covers a 10x10 corner, and each sample point sits deep inside
    // one of them.
    EXPECT_EQ(gfx->PixelAt(1, 1), 0xFFFF0000u);
    EXPECT_EQ(gfx->PixelAt(18, 1), 0xFF00FF00u);
    EXPECT_EQ(gfx->PixelAt(1, 18), 0xFF0000FFu);
    EXPECT_EQ(gfx->PixelAt(18, 18), 0xFFFFFFFFu);
}

TEST_F(PlatformHeadless, TextureChangedAfterDrawingShowsInTheNextFrame) {
    Start();
    const TextureHandle tex = SolidTexture(2, 2, 0xFFFF0000);
    ASSERT_TRUE(gfx->BeginScene());
    gfx->RenderQuad(RectQuad(0, 0, 20, 20, tex));
    // Rewritten within the frame: the quad already queued keeps the old pixels.
    uint32_t* p = gfx->TextureLock(tex, false);
    for (int i = 0; i < 4; ++i) p[i] = 0xFF0000FF;
    gfx->TextureUnlock(tex);
    gfx->RenderQuad(RectQuad(30, 0, 20, 20, tex));
    gfx->EndScene();
    // The first quad was queued before the rewrite and keeps the red it saw then.
    EXPECT_EQ(gfx->PixelAt(10, 10), 0xFFFF0000u);
    EXPECT_EQ(gfx->PixelAt(40, 10), 0xFF0000FFu);
}

TEST_F(PlatformHeadless, FramesTurnIntoPixelsOnlyWhenRead) {
    Start();
    const TextureHandle red = SolidTexture(2, 2, 0xFFFF0000);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(gfx->BeginScene());
        // Three frames, each a red 8x8 quad at x = 0, 10 and 20. Only the last is kept for
        // reading.
        gfx->RenderQuad(RectQuad(static_cast<float>(i * 10), 0, 8, 8, red));
        gfx->EndScene();
    }
    // EndScene alone turns nothing into pixels, so the count stays zero until something reads.
    EXPECT_EQ(0, gfx->RasterisedFrames()) << "nobody looked";
    // (24,4) lies in the third frame's quad at 20..28.
    EXPECT_EQ(0xFFFF0000u, gfx->PixelAt(24, 4)) << "the last frame";
    EXPECT_EQ(0xFF000000u, gfx->PixelAt(4, 4)) << "not an earlier one";
    EXPECT_EQ(1, gfx->DrawCallsLastFrame());
    // Both reads came from the one rasterisation.
    EXPECT_EQ(1, gfx->RasterisedFrames()) << "read once, drawn once";

    // A snapshot draws its frame as it ends.
    testsupport::TempDir temp;
    // A snapshot request makes the next EndScene rasterise at once, which brings the count to 2.
    gfx->Snapshot(temp.File("shot.png"));
    ASSERT_TRUE(gfx->BeginScene());
    gfx->EndScene();
    EXPECT_EQ(2, gfx->RasterisedFrames());
    // Waits until the shot has been written before the file is checked.
    gfx->WaitForShots();
    EXPECT_TRUE(platform::FileExists(temp.File("shot.png")));
}

// The picture read later is the one the frame made, whatever became of its
// textures after it; and drawing every frame as it ends gives the same.
TEST_F(PlatformHeadless, LateReadShowsTheFrameAsItWas) {
    struct Case {
        const char* name;
        bool drawEveryFrame;
        void (*after)(HeadlessGraphics& g, TextureHandle tex);
        // The red textured quad covers 0..8 and the green plain one covers 10..18.
        uint32_t left, right;  // pixels at 4,4 and 14,4
        // A rewrite rasterises the frame before the texels change (1). A free holds the texture
        // back for the frame without drawing it (0).
        long drawnBeforeRead;  // frames in pixels right after `after`
        // After a free and a create, the new blue texture is the one left.
        int texturesLeft;      // as the program sees them
    };
    const Case cases[] = {
        {"untouched", false, [](HeadlessGraphics&, TextureHandle) {}, 0xFFFF0000u, 0xFF00FF00u, 0, 1},
        {"rewritten", false,
         [](HeadlessGraphics& g, TextureHandle tex) {
             uint32_t* p = g.TextureLock(tex, false);
             for (int i = 0; i < 4; ++i) p[i] = 0xFF0000FF;
             g.TextureUnlock(tex);
         },
         0xFFFF0000u, 0xFF00FF00u, 1, 1},
        // Kept for the frame, not drawn for it.
        {"freed", false, [](HeadlessGraphics& g, TextureHandle tex) { g.TextureFree(tex); }, 0xFFFF0000u,
         0xFF00FF00u, 0, 0},
        {"freed, then its handle reused", false,
         [](HeadlessGraphics& g, TextureHandle tex) {
             g.TextureFree(tex);
             const TextureHandle blue = g.TextureCreate(2, 2);
             uint32_t* p = g.TextureLock(blue, false);
             for (int i = 0; i < 4; ++i) p[i] = 0xFF0000FF;
             g.TextureUnlock(blue);
         },
         0xFFFF0000u, 0xFF00FF00u, 0, 1},
        {"drawn every frame", true, [](HeadlessGraphics& g, TextureHandle tex) { g.TextureFree(tex); },
         0xFFFF0000u, 0xFF00FF00u, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::HeadlessOptions options;
        options.drawEveryFrame = c.drawEveryFrame;
        Start(options);
        const TextureHandle red = SolidTexture(2, 2, 0xFFFF0000);
        ASSERT_TRUE(gfx->BeginScene());
        gfx->RenderQuad(RectQuad(0, 0, 8, 8, red));
        gfx->RenderQuad(RectQuad(10, 0, 8, 8, 0, 0xFF00FF00));
        gfx->EndScene();
        // Runs between EndScene and the first read, so it can change the texture the queued frame
        // still uses.
        c.after(*gfx, red);
        EXPECT_EQ(c.drawnBeforeRead, gfx->RasterisedFrames());
        EXPECT_EQ(c.texturesLeft, gfx->TextureCount());
        EXPECT_EQ(c.left, gfx->PixelAt(4, 4));
        EXPECT_EQ(c.right, gfx->PixelAt(14, 4));
        // Whether the frame was drawn early or at the read, it is drawn exactly once.
        EXPECT_EQ(1, gfx->RasterisedFrames());
        // Destroyed before the next case, whose Start builds a fresh object with that case's
        // options.
        gfx.reset();
    }
}

// A program that has left its main loop frees its textures as it closes:
// the last frame is given up rather than drawn, and reads say so.
TEST_F(PlatformHeadless, ClosingProgramGivesUpItsLastFrame) {
    platform::HeadlessOptions options;
    // Two frames run and each queues the red quad. Only the last is rasterised, when CopyFrame
    // reads it.
    options.maxFrames = 2;
    Start(options);
    const TextureHandle red = SolidTexture(2, 2, 0xFFFF0000);
    gfx->States().renderFunc = [&] {
        gfx->BeginScene();
        gfx->RenderQuad(RectQuad(0, 0, 8, 8, red));
        gfx->EndScene();
        return false;
    };
    gfx->Start();
    platform::Picture frame;
    ASSERT_TRUE(gfx->CopyFrame(&frame)) << "still readable before anything is freed";
    EXPECT_EQ(0xFFFF0000u, frame.pixels[static_cast<size_t>(4 * frame.width + 4)]);
    EXPECT_EQ(1, gfx->RasterisedFrames());

    // Drawn again, then freed unread: given up.
    ASSERT_TRUE(gfx->BeginScene());
    gfx->RenderQuad(RectQuad(0, 0, 8, 8, red));
    gfx->EndScene();
    // Freeing a texture that an unread frame needs gives that frame up instead of drawing it, so
    // the count stays 1.
    gfx->TextureFree(red);
    EXPECT_EQ(1, gfx->RasterisedFrames());
    // A given-up frame reads as 0 everywhere, and CopyFrame fails.
    EXPECT_EQ(0u, gfx->PixelAt(4, 4));
    EXPECT_FALSE(gfx->CopyFrame(&frame));
}

TEST_F(PlatformHeadless, PauseIsVirtualTimeOfTheNextFrame) {
    platform::HeadlessOptions options;
    options.frameSeconds = 0.02f;
    options.maxFrames = 3;
    Start(options);
    std::vector<float> deltas;
    gfx->States().frameFunc = [&] {
        deltas.push_back(gfx->TimerDelta());
        if (deltas.size() == 1) {
            // The pauses add up to 60 ms of virtual time, which goes into the next frame's delta:
            // 0.02 + 0.06 = 0.08.
            gfx->Pause(50);
            gfx->Pause(10);
        }
        return false;
    };
    const uint32_t start = platform::SystemMs();
    gfx->Start();
    // Under 60 ms of real time shows the pause was counted, not slept.
    EXPECT_LT(platform::SystemMs() - start, 60u) << "no real sleep";
    ASSERT_EQ(3u, deltas.size());
    EXPECT_FLOAT_EQ(0.02f, deltas[0]);
    EXPECT_FLOAT_EQ(0.08f, deltas[1]);
    EXPECT_FLOAT_EQ(0.02f, deltas[2]);
    // 0.02 + 0.08 + 0.02 = 0.12 seconds in all.
    EXPECT_NEAR(0.12, gfx->TimerTime(), 1e-6);
}

TEST_F(PlatformHeadless, QuadsBatchWhileTextureAndBlendStayTheSame) {
    Start();
    const TextureHandle a = SolidTexture(2, 2, 0xFFFFFFFF);
    const TextureHandle b = SolidTexture(2, 2, 0xFFFFFFFF);
    struct Case {
        const char* name;
        std::vector<std::pair<TextureHandle, int>> quads;  // texture, blend
        int calls;
    };
    // One draw call per run of quads sharing texture and blend, for example a, b, a gives 3.
    const int blend = platform::kBlendDefault;
    const Case cases[] = {
        {"nothing", {}, 0},
        {"same texture", {{a, blend}, {a, blend}, {a, blend}}, 1},
        {"alternating textures", {{a, blend}, {b, blend}, {a, blend}}, 3},
        {"blend change", {{a, blend}, {a, 0}, {a, 0}}, 2},
        {"z bit alone does not split", {{a, blend}, {a, blend | platform::kBlendZWrite}}, 1},
        {"untextured run", {{0, blend}, {0, blend}, {a, blend}}, 2},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(gfx->BeginScene());
        for (const auto& [tex, mode] : c.quads) gfx->RenderQuad(RectQuad(1, 1, 4, 4, tex, 0xFFFFFFFF, mode));
        gfx->EndScene();
        EXPECT_EQ(gfx->DrawCallsLastFrame(), c.calls) << c.name;
    }
}

TEST_F(PlatformHeadless, VirtualClockAdvancesByFixedFrameTime) {
    platform::HeadlessOptions options;
    options.frameSeconds = 0.02f;
    options.maxFrames = 5;
    Start(options);
    std::vector<float> deltas;
    int renders = 0;
    gfx->States().frameFunc = [&] {
        deltas.push_back(gfx->TimerDelta());
        return false;
    };
    gfx->States().renderFunc = [&] {
        ++renders;
        return false;
    };
    gfx->Start();
    ASSERT_EQ(deltas.size(), 5u);
    // Each frame's delta is exactly frameSeconds, not a measured time.
    for (float d : deltas) EXPECT_EQ(d, 0.02f);
    EXPECT_EQ(renders, 5);
    EXPECT_EQ(gfx->FrameCount(), 5);
    // Five frames of 0.02 seconds give 0.1 seconds.
    EXPECT_NEAR(gfx->TimerTime(), 0.1f, 1e-6);
}

TEST_F(PlatformHeadless, FrameCallbackReturningTrueEndsTheLoop) {
    std::vector<long> scripted;
    platform::HeadlessOptions options;
    options.beforeFrame = [&](long frame) { scripted.push_back(frame); };
    Start(options);
    int frames = 0, renders = 0;
    // Returns true on the third call, which ends the loop before that frame is rendered.
    gfx->States().frameFunc = [&] { return ++frames == 3; };
    gfx->States().renderFunc = [&] {
        ++renders;
        return false;
    };
    gfx->Start();
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(renders, 2) << "the last frame is not rendered";
    // beforeFrame gets each frame's index before the frame runs, counting from 0.
    EXPECT_EQ(scripted, (std::vector<long>{0, 1, 2}));
}

TEST_F(PlatformHeadless, ScriptedKeysMouseAndTypedCharacters) {
    Start();
    HeadlessGraphics& h = *gfx;
    h.SetKey(platform::kKeyA, true);
    h.SetKey(platform::kKeyBackspace, true);
    h.TypeChar(u'x');
    h.TypeChar(u'\u0436');  // Cyrillic zhe
    h.MoveMouse(40.5f, 20);
    h.SetKey(platform::kKeyLButton, true);
    // Released before the engine sampled input.
    h.SetKey(platform::kKeyA, false);

    // The press is still reported until InputSampled, so a press and release within one frame is
    // not lost.
    EXPECT_TRUE(h.KeyState(platform::kKeyA)) << "a tap is held until the engine has looked";
    h.InputSampled();
    EXPECT_FALSE(h.KeyState(platform::kKeyA));
    EXPECT_TRUE(h.KeyState(platform::kKeyBackspace));
    EXPECT_TRUE(h.KeyState(platform::kKeyLButton));
    // Key codes outside the table, high or negative, read as up.
    EXPECT_FALSE(h.KeyState(300));
    EXPECT_FALSE(h.KeyState(-1));
    float x = 0, y = 0;
    h.MousePos(&x, &y);
    EXPECT_EQ(x, 40.5f);
    EXPECT_EQ(y, 20.0f);

    const std::vector<InputEvent> events = DrainEvents();
    // One event per call above, in call order: five key downs (two keys, two typed characters and
    // the button as a mouse down), a move and the key up.
    ASSERT_EQ(events.size(), 7u);
    struct Expected {
        int type, key;
        char16_t chr;
    };
    const Expected expected[] = {
        {platform::kEventKeyDown, platform::kKeyA, 0},
        {platform::kEventKeyDown, platform::kKeyBackspace, 8},
        {platform::kEventKeyDown, 0, u'x'},
        {platform::kEventKeyDown, 0, u'\u0436'},
        {platform::kEventMouseMove, 0, 0},
        {platform::kEventMouseDown, platform::kKeyLButton, 0},
        {platform::kEventKeyUp, platform::kKeyA, 0},
    };
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].type, expected[i].type) << i;
        EXPECT_EQ(events[i].key, expected[i].key) << i;
        EXPECT_EQ(events[i].chr, expected[i].chr) << i;
    }
    // The mouse down carries the pointer position set just before it.
    EXPECT_EQ(events[5].x, 40.5f);
    // The queue was emptied by DrainEvents, so there is nothing left to give.
    EXPECT_FALSE(h.GetEvent(nullptr));
}

TEST_F(PlatformHeadless, CloseRequestAsksTheExitCallback) {
    platform::HeadlessOptions options;
    options.maxFrames = 20;
    // Close is requested before frames 2 and 5 run.
    options.beforeFrame = [this](long frame) {
        if (frame == 2 || frame == 5) gfx->RequestClose();
    };
    Start(options);
    int asked = 0, frames = 0;
    gfx->States().frameFunc = [&] {
        ++frames;
        return false;
    };
    // Refuses the first request (asked = 1) and grants the second.
    gfx->States().exitFunc = [&] { return ++asked == 2; };
    gfx->Start();
    EXPECT_EQ(asked, 2);
    // The granted request ends the loop before frame 5's frameFunc runs.
    EXPECT_EQ(frames, 5) << "frames 0..4 ran; the close at frame 5 was granted";
}

TEST_F(PlatformHeadless, CloseRequestWithoutExitCallbackQuits) {
    platform::HeadlessOptions options;
    options.maxFrames = 20;
    Start(options);
    int frames = 0;
    gfx->States().frameFunc = [&] {
        // The request made during the third frame ends the loop before a fourth one, because no
        // exitFunc is there to refuse it.
        if (++frames == 3) gfx->RequestClose();
        return false;
    };
    gfx->Start();
    EXPECT_EQ(frames, 3);
}

// Reads width and height from a PNG's IHDR chunk; false when the signature
// is wrong.
bool PngSize(const std::string& bytes, int* w, int* h) {
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    // Needs 24 bytes: the 8-byte signature, the chunk length, "IHDR" at offset 12, then the width
    // at 16 and the height at 20, both big-endian.
    if (bytes.size() < 24 || bytes.compare(0, 8, kSignature) != 0 || bytes.compare(12, 4, "IHDR") != 0) return false;
    auto be32 = [&](size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    *w = be32(16);
    *h = be32(20);
    return true;
}

TEST_F(PlatformHeadless, SnapshotWritesThePictureAsPng) {
    testsupport::TempDir dir;
    Start(platform::HeadlessOptions(), 40, 30);
    const std::string file = dir.File("shot.png");
    gfx->Snapshot(file);
    ASSERT_TRUE(gfx->BeginScene());
    // A green 10x10 quad in the corner: (5,5) is green and (20,20) keeps the black clear colour.
    gfx->RenderQuad(RectQuad(0, 0, 10, 10, 0, 0xFF00FF00));
    gfx->EndScene();
    gfx->WaitForShots();

    int w = 0, h = 0;
    ASSERT_TRUE(PngSize(testsupport::ReadFile(file), &w, &h));
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 30);

    // Loaded back through the texture loader, it shows the same pixels.
    const platform::TextureHandle shot = gfx->TextureLoad(file);
    ASSERT_NE(shot, 0u);
    EXPECT_EQ(gfx->TextureWidth(shot), 40);
    const uint32_t* p = gfx->TextureLock(shot);
    EXPECT_EQ(p[5 * 40 + 5], 0xFF00FF00u);
    EXPECT_EQ(p[20 * 40 + 20], 0xFF000000u);
    gfx->TextureUnlock(shot);

    // Only the frame after the request is saved.
    std::remove(file.c_str());
    ASSERT_TRUE(gfx->BeginScene());
    gfx->EndScene();
    EXPECT_FALSE(platform::FileExists(file));
}

// A shot's rows go into stored blocks of at most 65535 bytes: one block,
// rows filling a block exactly (then an empty last one), several; the
// image library reads every pixel back (it checks the chunks' CRCs and
// the stream's checksum).
TEST_F(PlatformHeadless, SnapshotsOfAnySizeReadBackThroughTheImageLibrary) {
    testsupport::TempDir dir;
    struct Case {
        int width, height;
    };
    // With a filter byte and four bytes a pixel per row, 40x30 is 161*30 = 4830 bytes (one block).
    // 64x255 is 257*255 = 65535 bytes (a full block). 200x120 is 801*120 = 96120 bytes (several
    // blocks).
    for (const Case& c : {Case{40, 30}, Case{64, 255}, Case{200, 120}}) {
        Start(platform::HeadlessOptions(), c.width, c.height);
        const TextureHandle tex = gfx->TextureCreate(c.width, c.height);
        uint32_t* p = gfx->TextureLock(tex, false);
        uint32_t seed = 3;
        // A linear congruential sequence gives every texel a different colour and alpha, so any
        // misplaced byte shows.
        for (int i = 0; i < c.width * c.height; ++i) p[i] = seed = seed * 1664525u + 1013904223u;
        gfx->TextureUnlock(tex);
        const std::string file = dir.File("shot" + std::to_string(c.width) + ".png");
        gfx->Snapshot(file);
        ASSERT_TRUE(gfx->BeginScene());
        gfx->RenderQuad(RectQuad(0, 0, static_cast<float>(c.width), static_cast<float>(c.height), tex));
        gfx->EndScene();
        gfx->WaitForShots();
        platform::Picture frame, read;
        ASSERT_TRUE(gfx->CopyFrame(&frame));
        ASSERT_TRUE(platform::LoadPicture(file, &read)) << c.width << "x" << c.height;
        EXPECT_EQ(read.width, c.width);
        EXPECT_EQ(read.height, c.height);
        // Compared with the frame as rasterised, not with the texture, since alpha blending onto
        // black changes the texels.
        EXPECT_TRUE(read.pixels == frame.pixels) << c.width << "x" << c.height;
    }
}

// A 24-bit BMP of 2x2 pixels, rows bottom-up and padded to 4 bytes.
std::string TinyBmp() {
    std::string b = "BM";
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        b.push_back(static_cast<char>(v));
        b.push_back(static_cast<char>(v >> 8));
    };
    // File size 54 header bytes + 16 pixel bytes, reserved 0, pixels start at 54.
    u32(54 + 16), u32(0), u32(54);
    // 40-byte info header, 2x2, one plane, 24 bits, no compression, 16 bytes of pixels. The
    // positive height means the rows are stored bottom-up.
    u32(40), u32(2), u32(2), u16(1), u16(24), u32(0), u32(16), u32(0), u32(0), u32(0), u32(0);
    // Bottom row: blue, white. Top row: red, green. Bytes are B, G, R.
    const unsigned char rows[] = {255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0};
    b.append(reinterpret_cast<const char*>(rows), sizeof rows);
    return b;
}

TEST_F(PlatformHeadless, LoadsImagesAsArgbWithNativePaths) {
    testsupport::TempDir dir;
    Start();
    testsupport::WriteFile(dir.File("tiny.bmp"), TinyBmp());
    // A backslash separator must still find the file on this platform.
    std::string windowsStyle = dir.path() + "\\tiny.bmp";
    const TextureHandle tex = gfx->TextureLoad(windowsStyle);
    ASSERT_NE(tex, 0u);
    EXPECT_EQ(gfx->TextureWidth(tex), 2);
    EXPECT_EQ(gfx->TextureHeight(tex), 2);
    const uint32_t* p = gfx->TextureLock(tex);
    ASSERT_NE(p, nullptr);
    // The stored top row comes first, so red and green lead and blue and white follow.
    EXPECT_EQ(p[0], 0xFFFF0000u);
    EXPECT_EQ(p[1], 0xFF00FF00u);
    EXPECT_EQ(p[2], 0xFF0000FFu);
    EXPECT_EQ(p[3], 0xFFFFFFFFu);
    gfx->TextureUnlock(tex);

    EXPECT_EQ(gfx->TextureLoad(dir.File("missing.png")), 0u);
    testsupport::WriteFile(dir.File("broken.png"), "not an image");
    EXPECT_EQ(gfx->TextureLoad(dir.File("broken.png")), 0u);
    // Missing and unreadable files create no texture, so only the BMP counts.
    EXPECT_EQ(gfx->TextureCount(), 1);
}

TEST_F(PlatformHeadless, ShutdownFreesTextures) {
    Start();
    const TextureHandle tex = SolidTexture(2, 2, 0xFFFFFFFF);
    ASSERT_TRUE(gfx->BeginScene());
    gfx->RenderQuad(RectQuad(0, 0, 4, 4, tex));
    gfx->EndScene();
    gfx->Shutdown();
    // Shutdown frees every texture, including the one the last frame drew with.
    EXPECT_EQ(gfx->TextureCount(), 0);
    EXPECT_EQ(gfx->TextureWidth(tex), 0);
    // Nothing can be drawn once the object is shut down.
    EXPECT_FALSE(gfx->BeginScene());
}

}  // namespace

namespace {

// The window got 1280 x 720 for a 1024 x 768 picture (a full screen without
// a window manager, or one that refuses the size): the picture is drawn
// scaled into the middle with bars left and right, and the pointer is
// mapped back through the same box.
TEST_F(PlatformHeadless, PictureAndPointerFollowTheWindowsRealSize) {
    platform::HeadlessOptions options;
    options.windowWidth = 1280;
    options.windowHeight = 720;
    // The scale is 720/768 = 0.9375, so the picture is 960 wide, and bars of (1280-960)/2 = 160
    // pixels fill the sides.
    Start(options, 1024, 768);
    ASSERT_TRUE(gfx->BeginScene());
    gfx->RenderQuad(RectQuad(0, 0, 1024, 768, 0, 0xFF00FF00));
    // Its corner maps to 160 + 1000*0.9375 = 1097.5 across and 700*0.9375 = 656.25 down.
    gfx->RenderQuad(RectQuad(1000, 700, 500, 500, 0, 0xFFFF0000));  // runs off the picture
    gfx->EndScene();

    const struct {
        int x, y;
        uint32_t argb;
        const char* where;
    } pixels[] = {
        {159, 360, 0xFF000000u, "left bar"},
        {160, 0, 0xFF00FF00u, "picture's top-left"},
        {1000, 10, 0xFF00FF00u, "picture's top-right"},
        {1110, 715, 0xFFFF0000u, "the quad running off the picture, inside it"},
        {1120, 715, 0xFF000000u, "right bar: the quad is cut at the picture's edge"},
        {1279, 360, 0xFF000000u, "right bar"},
    };
    for (const auto& p : pixels) EXPECT_EQ(p.argb, gfx->PixelAt(p.x, p.y)) << p.where;

    float x = 0, y = 0;
    // 160 + 480 = 640 is the window's centre, and (640-160)/0.9375 = 512.
    gfx->MoveMouseInWindow(160 + 512 * 0.9375f, 360);
    gfx->MousePos(&x, &y);
    EXPECT_FLOAT_EQ(512, x) << "the window's centre is the picture's";
    EXPECT_FLOAT_EQ(384, y);
    // (1100-160)/0.9375 is about 1002.7 and 719/0.9375 is about 766.9.
    gfx->MoveMouseInWindow(1100, 719);
    gfx->MousePos(&x, &y);
    EXPECT_NEAR(1002.7f, x, 0.1f);
    EXPECT_NEAR(767.0f, y, 0.1f) << "the bottom row of the window is the picture's";
    // x = 20 lies in the left bar and is held to the picture's left edge, 0.
    gfx->MoveMouseInWindow(20, 5);
    gfx->MousePos(&x, &y);
    EXPECT_EQ(0, x) << "a bar counts as the picture's nearest edge";
}

}  // namespace
