// The window's GL drawing on SDL's offscreen video driver (EGL on Mesa's
// software GL, no display needed), compared with the same frames drawn by
// SDL's software renderer on the dummy driver: the look the window had
// before it drew through GL.
#include "platform/sdl/gl_device.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/headless/headless_graphics.h"
#include "platform/sdl/sdl_graphics.h"
#include "support/temp_dir.h"

// Mesa's GL drivers keep a little at every start that they never give back.
// Its libraries are held loaded to the end (SDL lets go of them at each
// video shutdown) so that those blocks are told apart by their library.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libLLVM\nleak:libglapi.so\n";
}

namespace {

void HoldGlDriversLoaded() {
    static const bool held = [] {
        for (const char* library : {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libglapi.so.0",
                                    "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
            dlopen(library, RTLD_NOW | RTLD_NODELETE);
        return true;
    }();
    (void)held;
}

// Rounding differs between the two (premultiplied in the shader, 8-bit
// fixed-point blending in the GL driver): each channel may be this far off.
constexpr int kTolerance = 3;

// A window that keeps its whole drawable, bars included, at each snapshot.
class Window : public platform::SdlGraphics {
public:
    using platform::RendererGraphics::Gl;
    std::vector<uint32_t> whole;
    int wholeWidth = 0, wholeHeight = 0;

protected:
    SDL_Surface* ReadFrame() override {
        whole.clear();
        if (SDL_Surface* all = platform::RendererGraphics::ReadFrame()) {
            platform::SurfacePixels(all, &whole);
            wholeWidth = all->w;
            wholeHeight = all->h;
            SDL_FreeSurface(all);
        }
        return platform::SdlGraphics::ReadFrame();
    }
};

platform::Quad Rect(float x, float y, float w, float h, uint32_t col, platform::TextureHandle tex = 0,
                    int blend = platform::kBlendDefault) {
    platform::Quad q;
    const float xs[4] = {x, x + w, x + w, x}, ys[4] = {y, y, y + h, y + h};
    const float tx[4] = {0, 1, 1, 0}, ty[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        q.v[i].x = xs[i];
        q.v[i].y = ys[i];
        q.v[i].col = col;
        q.v[i].tx = tx[i];
        q.v[i].ty = ty[i];
    }
    q.tex = tex;
    q.blend = blend;
    return q;
}

// A square of side 2r around (cx, cy) turned by `turn` radians.
platform::Quad Turned(float cx, float cy, float r, float turn, uint32_t col, platform::TextureHandle tex = 0,
                      int blend = platform::kBlendDefault) {
    platform::Quad q = Rect(0, 0, 1, 1, col, tex, blend);
    for (int i = 0; i < 4; ++i) {
        const float a = turn + 0.7854f + static_cast<float>(i) * 1.5708f;
        q.v[i].x = cx + r * 1.4142f * std::cos(a);
        q.v[i].y = cy + r * 1.4142f * std::sin(a);
    }
    return q;
}

enum Tex { kNone, kPattern, kFlat };

struct Scene {
    const char* name;
    bool windowed;
    std::vector<platform::Quad> quads;  // tex: an index of Tex, made real per window
    // Pixels allowed past the tolerance: the edges of turned quads, which
    // the two rasterisers cover by different rules.
    int edgePixels;
};

// What one window drew: the whole drawable at the snapshot.
struct Drawn {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    bool gl = false;
};

// Draws the scene in a window on `driver`; the textures are made there:
// a 16x16 pattern of colours and alphas, and a flat half-transparent one.
Drawn Draw(const char* driver, const Scene& scene) {
    setenv("SDL_VIDEODRIVER", driver, 1);
    testsupport::TempDir dir;
    Window gfx;
    gfx.States().screenWidth = 320;
    gfx.States().screenHeight = 160;
    gfx.States().windowed = scene.windowed;
    Drawn drawn;
    if (!gfx.Initiate()) {
        ADD_FAILURE() << driver << ": " << gfx.ErrorMessage();
        return drawn;
    }
    drawn.gl = gfx.Gl() != nullptr;
    const platform::TextureHandle pattern = gfx.TextureCreate(16, 16), flat = gfx.TextureCreate(8, 8);
    uint32_t* px = gfx.TextureLock(pattern, false);
    for (uint32_t y = 0; y < 16; ++y)
        for (uint32_t x = 0; x < 16; ++x) px[y * 16 + x] = ((x * 16 + 15) << 24) | ((y * 16) << 16) | (x * 0x0B07u);
    gfx.TextureUnlock(pattern);
    px = gfx.TextureLock(flat, false);
    std::fill(px, px + 64, 0xA040C080u);
    gfx.TextureUnlock(flat);
    const platform::TextureHandle handles[] = {0, pattern, flat};

    gfx.Snapshot(dir.File("shot.png"));
    gfx.BeginScene();
    for (platform::Quad q : scene.quads) {
        q.tex = handles[q.tex];
        gfx.RenderQuad(q);
    }
    gfx.EndScene();
    drawn.pixels = gfx.whole;
    drawn.width = gfx.wholeWidth;
    drawn.height = gfx.wholeHeight;
    gfx.Shutdown();
    return drawn;
}

int ChannelDistance(uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift : {0, 8, 16}) most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return most;
}

class GlWindow : public testing::Test {
protected:
    void SetUp() override {
        // Without GL on the offscreen driver (no EGL) there is nothing to test.
        HoldGlDriversLoaded();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Window probe;
        probe.States().screenWidth = 16;
        probe.States().screenHeight = 16;
        const bool gl = probe.Initiate() && probe.Gl();
        probe.Shutdown();
        if (!gl) GTEST_SKIP() << "no GL context on SDL's offscreen driver";
    }
    void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }
};

TEST_F(GlWindow, DrawsAsTheSoftwareRendererDoes) {
    using platform::kBlendAlphaBlend;
    using platform::kBlendColorAdd;
    const platform::Quad backdrop = Rect(0, 0, 320, 160, 0xFF305070);
    // A pixel a quad over the whole picture and again over its top rows, in
    // other colours: more quads than the vertex buffer holds at first, drawn
    // in their order.
    std::vector<platform::Quad> pixels;
    for (uint32_t i = 0; i < 60000; ++i)
        pixels.push_back(Rect(static_cast<float>(i % 320), static_cast<float>(i / 320 % 160), 1, 1,
                              0xFF000000u | (i * 2654435761u >> 8)));
    const Scene scenes[] = {
        {"sixty thousand quads", true, pixels, 0},
        {"alpha blended, tinted texels 1:1", true,
         {backdrop, Rect(10, 10, 16, 16, 0xFFFFFFFF, kPattern), Rect(40, 10, 16, 16, 0xC080FF40, kPattern)}, 0},
        {"additive", true,
         {backdrop, Rect(10, 10, 16, 16, 0xFFFFFFFF, kPattern, 0), Rect(40, 10, 16, 16, 0x8040FFC0, kPattern, 0)},
         0},
        {"colour added to the texel", true,
         {backdrop, Rect(10, 10, 16, 16, 0xFF602010, kPattern, kBlendAlphaBlend | kBlendColorAdd),
          Rect(40, 10, 16, 16, 0x80C0C0C0, kPattern, kBlendAlphaBlend | kBlendColorAdd),
          Rect(70, 10, 16, 16, 0xC0406080, kPattern, kBlendColorAdd)},
         0},
        {"untextured, both blends", true,
         {backdrop, Rect(10, 10, 40, 30, 0x80FF2010), Rect(30, 20, 40, 30, 0x9020FF40, kNone, 0),
          Rect(80, 20, 40, 30, 0xFF102030, kNone, kBlendAlphaBlend | kBlendColorAdd)},
         0},
        {"scaled flat texture", true, {backdrop, Rect(10, 10, 100, 60, 0xFFFFFFFF, kFlat)}, 0},
        {"turned quads past the edges", true,
         {backdrop, Turned(0, 0, 40, 0.4f, 0xFFFF8000), Turned(320, 80, 50, 0.3f, 0xFFFFFFFF, kFlat),
          Turned(160, 160, 40, 0.6f, 0xC08080FF, kFlat, 0), Turned(300, 10, 30, 1.0f, 0x80FFFF00, kNone, 0)},
         900},
        {"letter-boxed, quads past the picture", false,
         {backdrop, Rect(-20, -20, 60, 60, 0xFFFF0000), Rect(280, 120, 60, 60, 0x8000FF00, kNone, 0),
          Rect(100, 60, 16, 16, 0xFFFFFFFF, kFlat)},
         0},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        const Drawn gl = Draw("offscreen", scene), software = Draw("dummy", scene);
        ASSERT_TRUE(gl.gl) << "drawn through SDL's renderer";
        ASSERT_FALSE(software.gl);
        ASSERT_EQ(gl.width, software.width);
        ASSERT_EQ(gl.height, software.height);
        ASSERT_EQ(gl.pixels.size(), software.pixels.size());
        ASSERT_FALSE(gl.pixels.empty());
        int off = 0, worst = 0;
        size_t firstOff = gl.pixels.size();
        for (size_t i = 0; i < gl.pixels.size(); ++i) {
            const int d = ChannelDistance(gl.pixels[i], software.pixels[i]);
            worst = std::max(worst, d);
            if (d > kTolerance && off++ == 0) firstOff = i;
        }
        EXPECT_LE(off, scene.edgePixels)
            << "worst channel off by " << worst << "; first at (" << firstOff % gl.width << ", " << firstOff / gl.width
            << "): " << std::hex << gl.pixels[firstOff] << " drawn, " << software.pixels[firstOff] << " expected";
    }
}

// The GL textures follow the pixels: written again after a lock, the next
// frame shows the new ones; let go at a screen change (ReleaseUndrawnTextures
// frees the GL texture), a picture comes back from its file when drawn.
TEST_F(GlWindow, TexturesFollowTheirPixels) {
    testsupport::TempDir dir;
    platform::Picture picture;
    picture.width = picture.height = 8;
    picture.pixels.assign(64, 0xFFCC2211u);
    const std::string redFile = dir.File("red.png");
    ASSERT_TRUE(platform::SavePicture(redFile, picture));

    Window gfx;
    gfx.States().screenWidth = 32;
    gfx.States().screenHeight = 16;
    ASSERT_TRUE(gfx.Initiate()) << gfx.ErrorMessage();
    ASSERT_NE(gfx.Gl(), nullptr);
    const platform::TextureHandle written = gfx.TextureCreate(8, 8), red = gfx.TextureLoad(redFile);
    ASSERT_NE(0u, written);
    ASSERT_NE(0u, red);
    auto fill = [&](uint32_t colour) {
        uint32_t* px = gfx.TextureLock(written, false);
        ASSERT_NE(px, nullptr);
        std::fill(px, px + 64, colour);
        gfx.TextureUnlock(written);
    };
    // The written texture on the left, the loaded one on the right (when
    // drawn); the centres of the two halves as the window shows them.
    auto frame = [&](bool drawRed) {
        gfx.Snapshot(dir.File("shot.png"));
        gfx.BeginScene();
        gfx.RenderQuad(Rect(0, 0, 16, 16, 0xFFFFFFFF, written));
        if (drawRed) gfx.RenderQuad(Rect(16, 0, 16, 16, 0xFFFFFFFF, red));
        gfx.EndScene();
        EXPECT_EQ(32u * 16u, gfx.whole.size());
        return gfx.whole.size() == 32u * 16u ? std::make_pair(gfx.whole[8 * 32 + 8], gfx.whole[8 * 32 + 24])
                                              : std::make_pair(0u, 0u);
    };

    fill(0xFF336699u);
    EXPECT_EQ(std::make_pair(0xFF336699u, 0xFFCC2211u), frame(true));
    fill(0xFF22AA44u);
    EXPECT_EQ(0xFF22AA44u, frame(true).first) << "the new pixels are not uploaded";

    EXPECT_EQ(0u, gfx.ReleaseUndrawnTextures());
    frame(false);
    EXPECT_EQ(2u * 64u * 4u, gfx.UploadedBytes());
    EXPECT_EQ(64u * 4u, gfx.ReleaseUndrawnTextures()) << "the loaded picture's GL texture is let go";
    EXPECT_EQ(64u * 4u, gfx.UploadedBytes());
    EXPECT_EQ(std::make_pair(0xFF22AA44u, 0xFFCC2211u), frame(true)) << "the picture did not come back";
    gfx.Shutdown();
}

// Where the video driver has no GL (SDL's dummy driver has none) the window
// draws through SDL's renderer and its log says why.
TEST(GlFallback, WithoutGlTheRendererDrawsAndTheLogSaysWhy) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    testsupport::TempDir dir;
    const std::string log = dir.File("game.log");
    Window gfx;
    ASSERT_EQ("", gfx.SetLogFile(log));
    gfx.States().screenWidth = 16;
    gfx.States().screenHeight = 16;
    ASSERT_TRUE(gfx.Initiate()) << gfx.ErrorMessage();
    EXPECT_EQ(gfx.Gl(), nullptr);
    gfx.Snapshot(dir.File("shot.png"));
    ASSERT_TRUE(gfx.BeginScene());
    gfx.RenderQuad(Rect(0, 0, 16, 16, 0xFF336699));
    gfx.EndScene();
    ASSERT_EQ(256u, gfx.whole.size());
    EXPECT_EQ(0xFF336699u, gfx.whole[8 * 16 + 8]);
    gfx.Shutdown();
    unsetenv("SDL_VIDEODRIVER");
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, text.find("not GL: the video driver has no GL")) << text;
}

}  // namespace
