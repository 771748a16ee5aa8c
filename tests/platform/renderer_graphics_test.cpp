// What the window and the headless backend share, tried on both: the SDL
// window on the dummy video driver and the off-screen software renderer.
#include "platform/sdl/renderer_graphics.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_graphics.h"
#include "platform/sdl/sdl_graphics.h"
#include "support/temp_dir.h"

namespace {

using platform::Quad;
using platform::TextureHandle;

Quad RectQuad(float x, float y, float w, float h, TextureHandle tex, uint32_t col, int blend) {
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

enum class Backend { kHeadless, kWindow };

class RendererGraphicsTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (GetParam() == Backend::kHeadless)
            gfx = std::make_unique<platform::HeadlessGraphics>();
        else
            gfx = std::make_unique<platform::SdlGraphics>();
        gfx->States().screenWidth = 64;
        gfx->States().screenHeight = 48;
        ASSERT_TRUE(gfx->Initiate()) << gfx->ErrorMessage();
    }
    void TearDown() override { gfx->Shutdown(); }

    TextureHandle SolidTexture(uint32_t colour) {
        const TextureHandle tex = gfx->TextureCreate(2, 2);
        uint32_t* p = gfx->TextureLock(tex, false);
        for (int i = 0; i < 4; ++i) p[i] = colour;
        gfx->TextureUnlock(tex);
        return tex;
    }

    // Draws the quads in one frame and reads the pixels back from its snapshot.
    std::vector<uint32_t> Draw(const std::vector<Quad>& quads) {
        const std::string file = dir.File("frame.png");
        gfx->Snapshot(file);
        EXPECT_TRUE(gfx->BeginScene());
        for (const Quad& q : quads) gfx->RenderQuad(q);
        gfx->EndScene();
        std::vector<uint32_t> pixels;
        const TextureHandle shot = gfx->TextureLoad(file);
        if (shot == 0) return pixels;
        const uint32_t* p = gfx->TextureLock(shot);
        pixels.assign(p, p + 64 * 48);
        gfx->TextureUnlock(shot);
        gfx->TextureFree(shot);
        return pixels;
    }

    // Runs frames of the main loop; `frame` returns true to end it.
    void Run(const std::function<bool(int)>& frame) {
        int n = 0;
        gfx->States().frameFunc = [&] { return frame(n++); };
        gfx->Start();
    }

    testsupport::TempDir dir;
    std::unique_ptr<platform::RendererGraphics> gfx;
};

void ExpectPixel(uint32_t want, uint32_t got, const char* what) {
    for (int shift : {24, 16, 8, 0}) {
        EXPECT_NEAR(static_cast<int>((want >> shift) & 0xFF), static_cast<int>((got >> shift) & 0xFF), 2)
            << what << std::hex << ": want " << want << ", got " << got;
    }
}

// Blend bit 0 adds the vertex colour to the texel instead of multiplying;
// the alpha still weights the sum.
TEST_P(RendererGraphicsTest, ColourAddSumsTexelAndVertexColour) {
    const TextureHandle texel = SolidTexture(0xFF402000);
    const TextureHandle half = SolidTexture(0x80402000);
    const TextureHandle bright = SolidTexture(0xFFF0F0F0);
    constexpr int kAdd = platform::kBlendColorAdd;
    constexpr int kAlpha = platform::kBlendAlphaBlend;
    struct Case {
        const char* what;
        TextureHandle tex;
        uint32_t col;
        int blend;
        uint32_t over;  // an untextured quad drawn first, 0: none
        uint32_t want;
    };
    const Case cases[] = {
        {"modulate", texel, 0xFF204080, kAlpha, 0, 0xFF080800},
        {"colour add", texel, 0xFF204080, kAdd | kAlpha, 0, 0xFF606080},
        {"sum saturates", bright, 0xFF204080, kAdd | kAlpha, 0, 0xFFFFFFFF},
        {"texel alpha weights the sum", half, 0xFF204080, kAdd | kAlpha, 0xFF000080, 0xFF303080},
        {"vertex alpha weights the sum", texel, 0x80204080, kAdd | kAlpha, 0xFF000080, 0xFF303080},
        {"additive colour add", texel, 0xFF204080, kAdd, 0xFF000010, 0xFF606090},
        {"untextured colour add is white", 0, 0xFF204080, kAdd | kAlpha, 0, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        std::vector<Quad> quads;
        if (c.over) quads.push_back(RectQuad(0, 0, 20, 20, 0, c.over, kAlpha));
        quads.push_back(RectQuad(0, 0, 20, 20, c.tex, c.col, c.blend));
        const std::vector<uint32_t> pixels = Draw(quads);
        ASSERT_EQ(pixels.size(), 64u * 48u) << c.what;
        ExpectPixel(c.want, pixels[10 * 64 + 10], c.what);
        ExpectPixel(0xFF000000, pixels[10 * 64 + 30], c.what);
    }
}

TEST_P(RendererGraphicsTest, ColourAddQuadsBatchApartFromModulatedOnes) {
    const TextureHandle tex = SolidTexture(0xFF402000);
    constexpr int kAdd = platform::kBlendColorAdd | platform::kBlendAlphaBlend;
    constexpr int kMod = platform::kBlendAlphaBlend;
    struct Case {
        const char* what;
        std::vector<int> blends;
        int calls;
    };
    const Case cases[] = {
        {"a colour-add run draws in two passes", {kAdd, kAdd, kAdd}, 2},
        {"modulated then colour add", {kMod, kAdd}, 3},
        {"back and forth", {kAdd, kMod, kAdd}, 5},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(gfx->BeginScene());
        for (int blend : c.blends) gfx->RenderQuad(RectQuad(1, 1, 4, 4, tex, 0xFF204080, blend));
        gfx->EndScene();
        EXPECT_EQ(gfx->DrawCallsLastFrame(), c.calls) << c.what;
    }
}

// A slot reused 65,535 times would wrap its generation and make the first
// handle valid again: it is retired instead.
TEST_P(RendererGraphicsTest, SlotIsRetiredBeforeItsGenerationWraps) {
    const TextureHandle first = gfx->TextureCreate(1, 1);
    TextureHandle last = first;
    for (int i = 0; i < 0x10000; ++i) {
        gfx->TextureFree(last);
        last = gfx->TextureCreate(1, 1);
        ASSERT_NE(last, 0u);
        ASSERT_NE(last, first) << "after " << i + 1 << " reuses";
    }
    EXPECT_EQ(gfx->TextureWidth(first), 0);
    EXPECT_NE(last & 0xFFFF, first & 0xFFFF) << "another slot took over";
    EXPECT_EQ(gfx->TextureCount(), 1);
}

// Input as each backend receives it: scripted calls on the headless one,
// SDL's event queue on the window.
class InputInjector {
public:
    InputInjector(Backend backend, platform::RendererGraphics* gfx) : backend_(backend), gfx_(gfx) {}

    void Key(int vk, SDL_Keycode sym, SDL_Scancode scancode, bool down) {
        if (backend_ == Backend::kHeadless) return Headless()->SetKey(vk, down);
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = scancode;
        SDL_PushEvent(&e);
    }
    void LeftButton(bool down) {
        if (backend_ == Backend::kHeadless) return Headless()->SetKey(platform::kKeyLButton, down);
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
    void Move(int x, int y) {
        if (backend_ == Backend::kHeadless) return Headless()->MoveMouse(static_cast<float>(x), static_cast<float>(y));
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }

private:
    platform::HeadlessGraphics* Headless() { return static_cast<platform::HeadlessGraphics*>(gfx_); }
    Backend backend_;
    platform::RendererGraphics* gfx_;
};

// A key or click that goes down and up between two frames is seen held in
// one frame and let go in the next; the pointer in the letter-box bars is
// on the edge of the screen.
TEST_P(RendererGraphicsTest, TapsAreLatchedForOneFrameAndTheMouseStaysOnTheScreen) {
    InputInjector in(GetParam(), gfx.get());
    in.Key(platform::kKeyF2, SDLK_F2, SDL_SCANCODE_F2, true);
    in.Key(platform::kKeyF2, SDLK_F2, SDL_SCANCODE_F2, false);
    in.Move(10, -46);
    in.LeftButton(true);
    in.LeftButton(false);
    std::vector<std::string> seen;
    Run([&](int frame) {
        float x = -1, y = -1;
        gfx->MousePos(&x, &y);
        seen.push_back(std::to_string(gfx->KeyState(platform::kKeyF2)) +
                       std::to_string(gfx->KeyState(platform::kKeyLButton)) + " " + std::to_string(int(x)) + "," +
                       std::to_string(int(y)));
        gfx->InputSampled();
        if (frame == 0) in.Move(500, 30);
        return frame == 1;
    });
    EXPECT_EQ((std::vector<std::string>{"11 10,0", "00 63,30"}), seen);
}

// The headless backend blends untextured rectangles and pictures drawn
// texel for pixel itself, and drops quads that are transparent everywhere:
// every pixel must be the one the software renderer makes of the same
// quads. Columns of every alpha over a noisy picture, overlapping dims, a
// batch at a fraction of a pixel (the renderer's way), the noisy picture
// and a part of it one to one under plain, tinted and faded colours, one
// scaled (the renderer's way) amid them in one batch, one fully
// transparent.
TEST(RendererGraphicsFills, HeadlessMatchesTheSoftwareRenderer) {
    constexpr int kW = 256, kH = 64;
    constexpr int kAlpha = platform::kBlendAlphaBlend;
    std::vector<uint32_t> noise(kW * kH);
    uint32_t seed = 7;
    for (uint32_t& p : noise) p = seed = seed * 1664525u + 1013904223u;

    platform::HeadlessGraphics gfx;
    gfx.States().screenWidth = kW;
    gfx.States().screenHeight = kH;
    ASSERT_TRUE(gfx.Initiate()) << gfx.ErrorMessage();
    const TextureHandle picture = gfx.TextureCreate(kW, kH);
    std::copy(noise.begin(), noise.end(), gfx.TextureLock(picture, false));
    gfx.TextureUnlock(picture);

    std::vector<Quad> quads = {RectQuad(0, 0, kW, kH, picture, 0xFFFFFFFF, kAlpha)};
    for (int i = 0; i < kW; ++i) {
        const uint32_t rgb = static_cast<uint32_t>(i) << 16 | static_cast<uint32_t>(255 - i) << 8 | ((i * 7) & 255);
        quads.push_back(RectQuad(static_cast<float>(i), 0, 1, 24, 0, static_cast<uint32_t>(i) << 24 | rgb, kAlpha));
    }
    quads.push_back(RectQuad(0, 20, kW, 20, 0, 0x82000000, kAlpha));
    quads.push_back(RectQuad(30, 10, 100, 40, 0, 0x82FF8040, kAlpha));
    quads.push_back(RectQuad(200, 30, 50, 30, 0, 0xFF123456, kAlpha));
    quads.push_back(RectQuad(10, 30, 40, 20, picture, 0xC0FFFFFF, kAlpha));
    quads.push_back(RectQuad(0, 63, 1, 1, 0, 0x01000000, kAlpha));
    quads.push_back(RectQuad(60, 40, 90, 20, picture, 0x00FFFFFF, kAlpha));
    // Texels 32..94 x 16..47 of the picture at 150,10, one to one (an odd width: the last few one by one).
    Quad part = RectQuad(150, 10, 63, 32, picture, 0xFFFFFFFF, kAlpha);
    for (int i = 0; i < 4; ++i) {
        part.v[i].tx = (i == 1 || i == 2) ? 95.0f / kW : 32.0f / kW;
        part.v[i].ty = (i >= 2) ? 48.0f / kH : 16.0f / kH;
    }
    quads.push_back(part);
    for (uint32_t colour : {0xFFFFFFFFu, 0x80FFFFFFu, 0xFF40C0FFu, 0xB4FAF6ECu}) {
        part.v[0].x = part.v[3].x = static_cast<float>(colour % 97);
        part.v[1].x = part.v[2].x = part.v[0].x + 63;
        for (platform::Vertex& v : part.v) v.col = colour;
        quads.push_back(part);
        // Apart from the scaled quads' batch.
        quads.push_back(RectQuad(0, 63, 1, 1, 0, 0x01000000, kAlpha));
    }
    // One batch: one to one, scaled (the renderer's), one to one over it.
    quads.push_back(RectQuad(0, 0, kW, kH, picture, 0x80FFFFFF, kAlpha));
    quads.push_back(RectQuad(100, 20, 100, 20, picture, 0xFFFFFFFF, kAlpha));
    part.v[0].x = part.v[3].x = 120;
    part.v[1].x = part.v[2].x = 183;
    quads.push_back(part);
    quads.push_back(RectQuad(100.5f, 44.25f, 60, 10, 0, 0x90408020, kAlpha));
    quads.push_back(RectQuad(0, 50, kW, 14, 0, 0x30FFFFFF, kAlpha));
    ASSERT_TRUE(gfx.BeginScene());
    for (const Quad& q : quads) gfx.RenderQuad(q);
    gfx.EndScene();
    platform::Picture got;
    ASSERT_TRUE(gfx.CopyFrame(&got));

    // The same quads straight through SDL's software renderer.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    auto texture = [&](int w, int h, const uint32_t* pixels) {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(t, nullptr, pixels, w * 4);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    };
    const uint32_t whiteTexel = 0xFFFFFFFF;
    SDL_Texture* white = texture(1, 1, &whiteTexel);
    SDL_Texture* noisy = texture(kW, kH, noise.data());
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const Quad& q : quads) {
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            const uint32_t c = q.v[i].col;
            v[i].position = {q.v[i].x, q.v[i].y};
            v[i].color = {static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c),
                          static_cast<Uint8>(c >> 24)};
            v[i].tex_coord = {q.v[i].tx, q.v[i].ty};
        }
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer, q.tex ? noisy : white, v, 4, indices, 6);
    }
    SDL_RenderFlush(renderer);
    std::vector<uint32_t> want;
    ASSERT_TRUE(platform::SurfacePixels(target, &want));
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);

    ASSERT_EQ(got.pixels.size(), want.size());
    int wrong = 0;
    for (size_t i = 0; i < want.size() && wrong < 10; ++i) {
        if (got.pixels[i] == want[i]) continue;
        ++wrong;
        ADD_FAILURE() << "pixel " << i % kW << "," << i / kW << std::hex << ": " << got.pixels[i] << ", the renderer "
                      << want[i];
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Backends, RendererGraphicsTest, testing::Values(Backend::kHeadless, Backend::kWindow),
                         [](const testing::TestParamInfo<Backend>& info) {
                             return info.param == Backend::kHeadless ? "Headless" : "Window";
                         });
