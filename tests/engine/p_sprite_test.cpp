/*
 * Checks how a sprite turns its texture rectangle, hot spot, flips and frame strip into the four
 * vertices of its quad, with an engine started headless on the built content. Sprites are made
 * either directly from a texture handle and a pixel rectangle, or through GetSprite from the
 * IMAGES table that Lua content defines, with TEXTURES naming picture files written to a temporary
 * directory. Texel reads a vertex's texture coordinate back in pixels by multiplying by the
 * texture size, so every expectation is stated in pixels. The freed-texture case draws into the
 * headless graphics and inspects pixels and draw calls.
 */
#include "engine/p_sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "engine/p_texture.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/headless_engine.h"
#include "support/temp_dir.h"

using namespace p_engine;

namespace {

// The engine started headless on the built content.
class SpriteTest : public testsupport::HeadlessEngineTest {
protected:
    // Caches the graphics interface once the base setup has started the engine, so tests can
    // create textures directly.
    void SetUp() override {
        HeadlessEngineTest::SetUp();
        gfx = GetGraphics();
    }

    // Fails the test at once unless DoString returns 0; the tables the Lua defines are what
    // GetSprite and LoadTexture read afterwards.
    void Run(const std::string& lua) { ASSERT_EQ(0, Lua::GetEngineLuaState()->DoString(lua, "sprite test")); }
    // Writes a w by h picture of one colour into the temporary directory as a 24-bit BMP, with a
    // row stride of w pixels.
    void WritePicture(const std::string& name, int w, int h, uint32_t argb) {
        std::vector<uint32_t> px(static_cast<size_t>(w) * h, argb);
        testsupport::WriteFile(dir.File(name), EncodeBmp24(px.data(), w, h, w));
    }

    testsupport::TempDir dir;
    platform::Graphics* gfx = nullptr;
};

struct XY {
    float x, y;
};

// Screen positions of the four quad vertices, in the quad's own vertex order.
std::vector<XY> Corners(const Sprite& s) {
    std::vector<XY> out;
    for (const platform::Vertex& v : s.GetQuad().v) out.push_back({v.x, v.y});
    return out;
}

// Texture corner of a vertex in texels.
XY Texel(const Sprite& s, int vertex) {
    const platform::Vertex& v = s.GetQuad().v[vertex];
    return {v.tx * s.GetTextureWidth(), v.ty * s.GetTextureHeight()};
}

// Compares vertex by vertex within a thousandth of a pixel, which absorbs the rounding of the
// rotated case; the message names the failing vertex.
void ExpectCorners(const std::vector<XY>& want, const std::vector<XY>& got) {
    ASSERT_EQ(want.size(), got.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(want[i].x, got[i].x, 1e-3) << "vertex " << i;
        EXPECT_NEAR(want[i].y, got[i].y, 1e-3) << "vertex " << i;
    }
}

TEST_F(SpriteTest, CornersAroundARelativeHotSpot) {
    // The relative hot spot is a fraction of the size: 0.5 of 100 by 40 gives 50, 20, as checked
    // below; 'null_texture' leaves the sprite on texture 0.
    Run("IMAGES = { box = { tex = 'null_texture', x = 0, y = 0, w = 100, h = 40,"
        "  hot_spot = { 0.5, 0.5 }, hot_stop_relative = true } }");
    SpritePtr s = GetSprite("box");
    float hx, hy;
    s->GetHotSpot(&hx, &hy);
    EXPECT_EQ(50.0f, hx);
    EXPECT_EQ(20.0f, hy);
    EXPECT_EQ(0u, s->GetTexture());

    struct Case {
        const char* name;
        float rotation, hscale, vscale;
        std::vector<XY> corners;
    };
    const float quarter = static_cast<float>(M_PI / 2);
    // Corners run top-left, top-right, bottom-right, bottom-left. Drawn at 200, 100 around the hot
    // spot 50, 20, plain spans x 150 to 250 and y 80 to 120. With hscale 2 and vscale 0 both axes
    // scale by 2, giving 100 either side and 40 above and below. A quarter turn maps the top-left
    // offset (-50, -20) to (20, -50), so vertex 0 lands at 220, 50.
    const Case cases[] = {
        {"plain", 0, 1, 1, {{150, 80}, {250, 80}, {250, 120}, {150, 120}}},
        {"vscale 0 takes hscale", 0, 2, 0, {{100, 60}, {300, 60}, {300, 140}, {100, 140}}},
        {"own vscale", 0, 2, 0.5f, {{100, 90}, {300, 90}, {300, 110}, {100, 110}}},
        {"quarter turn", quarter, 1, 1, {{220, 50}, {220, 150}, {180, 150}, {180, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s->RenderEx(200, 100, c.rotation, c.hscale, c.vscale);
        ExpectCorners(c.corners, Corners(*s));
    }
    // Render with no scale or rotation must give the corners of the plain RenderEx case.
    s->Render(200, 100);
    ExpectCorners(cases[0].corners, Corners(*s));
    // Render4V takes the four corners as given, with no hot spot applied.
    s->Render4V(1, 2, 3, 4, 5, 6, 7, 8);
    ExpectCorners({{1, 2}, {3, 4}, {5, 6}, {7, 8}}, Corners(*s));
}

TEST_F(SpriteTest, FlipsMirrorTextureAndHotSpot) {
    // A 100 by 40 rectangle at the origin of a 200 by 80 texture, so texel values equal pixel
    // offsets in the rectangle.
    const TextureHandle tex = gfx->TextureCreate(200, 80);
    Sprite s(tex, 0, 0, 100, 40);
    s.SetHotSpot(10, 5);
    float hx, hy;

    // With the third argument true the hot spot is mirrored along with the picture: 10 becomes 100
    // - 10 = 90, and vertex 0 takes the rectangle's right edge, 100.
    s.SetFlip(true, false, true);
    s.GetHotSpot(&hx, &hy);
    EXPECT_EQ(90.0f, hx);
    EXPECT_EQ(5.0f, hy);
    EXPECT_EQ(100.0f, Texel(s, 0).x);
    EXPECT_EQ(0.0f, Texel(s, 1).x);

    // Clearing the horizontal flip gives back the hot spot 10 set at first, so mirroring does not
    // accumulate in the stored value.
    s.SetFlip(false, false, true);
    s.GetHotSpot(&hx, &hy);
    EXPECT_EQ(10.0f, hx);
    EXPECT_EQ(0.0f, Texel(s, 0).x);

    // Flipping both ways mirrors vertically too: 40 - 5 = 35, and vertex 0 takes the bottom edge,
    // 40.
    s.SetFlip(true, true, true);
    s.GetHotSpot(&hx, &hy);
    EXPECT_EQ(90.0f, hx);
    EXPECT_EQ(35.0f, hy);
    EXPECT_EQ(40.0f, Texel(s, 0).y);
    EXPECT_EQ(100.0f, Texel(s, 0).x);

    // A new rectangle keeps the flips; the mirrored hot spot follows the size.
    s.SetTextureRect(20, 10, 50, 20, true);
    // Against the new 50 by 20 rectangle the mirrored hot spot is 50 - 10 = 40 and 20 - 5 = 15;
    // vertex 0 takes the far corner 70, 30 and vertex 2 the near corner 20, 10.
    s.GetHotSpot(&hx, &hy);
    EXPECT_EQ(40.0f, hx);
    EXPECT_EQ(15.0f, hy);
    EXPECT_EQ(70.0f, Texel(s, 0).x);
    EXPECT_EQ(30.0f, Texel(s, 0).y);
    EXPECT_EQ(20.0f, Texel(s, 2).x);
    EXPECT_EQ(10.0f, Texel(s, 2).y);

    // Clearing every flip returns the hot spot exactly as set.
    s.SetFlip(false, false, false);
    s.GetHotSpot(&hx, &hy);
    EXPECT_EQ(10.0f, hx);
    EXPECT_EQ(5.0f, hy);
}

TEST_F(SpriteTest, StripFramesContinueOnTheNextRow) {
    // The strip starts at 384, 16 in a 512-wide texture, so only frames 0 and 1 fit on its first
    // row.
    const TextureHandle tex = gfx->TextureCreate(512, 128);
    Sprite s(tex, 384, 16, 64, 32);
    s.SetFrames(8);
    struct Case {
        int asked, shown;
        float left, top;
    };
    // Frame 2 continues at x 0 one rectangle height lower, 16 + 32 = 48; frame 5 is three frames
    // into that row, at 192. Numbers outside 0 to 7 wrap modulo the count: -1 and -9 show frame 7
    // at 5 * 64 = 320, and 9 shows frame 1.
    const Case cases[] = {
        {0, 0, 384, 16}, {1, 1, 448, 16}, {2, 2, 0, 48},  {5, 5, 192, 48},
        {-1, 7, 320, 48}, {9, 1, 448, 16}, {-9, 7, 320, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        s.SetFrame(c.asked);
        EXPECT_EQ(c.shown, s.GetFrame());
        EXPECT_EQ(c.left, Texel(s, 0).x);
        EXPECT_EQ(c.top, Texel(s, 0).y);
        EXPECT_EQ(c.left + 64, Texel(s, 2).x);
        EXPECT_EQ(c.top + 32, Texel(s, 2).y);
    }
    // The flip survives a frame change: frame 2 spans 0 to 64, so mirrored vertex 0 reads the
    // right edge, 64.
    s.SetFlip(true, false);
    s.SetFrame(2);
    EXPECT_EQ(64.0f, Texel(s, 0).x) << "a new frame keeps the flip";
    EXPECT_EQ(0.0f, Texel(s, 1).x);
}

// Setting the frame shown again is skipped; whatever moved the texture
// coordinates since makes it place the frame anew.
TEST_F(SpriteTest, TheSameFrameAgainIsPlacedAnewAfterTheCoordinatesChanged) {
    const TextureHandle tex = gfx->TextureCreate(512, 128);
    const TextureHandle wide = gfx->TextureCreate(1024, 128);
    // Each change is applied between two requests for frame 3; a sprite given the same change
    // before its only request is the reference.
    const struct {
        const char* change;
        std::function<void(Sprite&)> apply;
    } cases[] = {
        {"rectangle", [](Sprite& s) { s.SetTextureRect(0, 64, 64, 32); }},
        {"flip", [](Sprite& s) { s.SetFlip(true, false); }},
        {"texture", [&](Sprite& s) { s.SetTexture(wide); }},
        {"frame count", [](Sprite& s) { s.SetFrames(2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Frame 3 is first placed on the original coordinates, so the second SetFrame(3) matches
        // the reference only if the change made the sprite place it again.
        Sprite s(tex, 0, 16, 64, 32);
        s.SetFrames(8);
        s.SetFrame(3);
        c.apply(s);
        s.SetFrame(3);
        Sprite fresh(tex, 0, 16, 64, 32);
        fresh.SetFrames(8);
        c.apply(fresh);
        fresh.SetFrame(3);
        for (int v = 0; v < 4; ++v) {
            EXPECT_EQ(Texel(fresh, v).x, Texel(s, v).x) << "vertex " << v;
            EXPECT_EQ(Texel(fresh, v).y, Texel(s, v).y) << "vertex " << v;
        }
        EXPECT_EQ(fresh.GetFrame(), s.GetFrame());
    }
}

TEST_F(SpriteTest, PictureWithoutFramesShowsAsOneFrame) {
    const TextureHandle tex = gfx->TextureCreate(256, 64);
    Run("IMAGES = { still = { tex = 'null_texture', hot_spot = { 0, 0 } } }");
    Sprite s(tex, 64, 0, 32, 32);
    // A frame count of 0 makes every frame number show frame 0 and leaves the rectangle where it
    // was, at x 64.
    s.SetFrames(0);
    for (int n : {0, 3, -2}) {
        s.SetFrame(n);
        EXPECT_EQ(0, s.GetFrame());
        EXPECT_EQ(64.0f, Texel(s, 0).x);
    }
    // A rectangle narrower than a pixel steps one texel a frame.
    Sprite thin(tex, 0, 0, 0.5f, 8);
    // Frame 3 of four half-pixel frames is kept, neither wrapped nor clamped.
    thin.SetFrames(4);
    thin.SetFrame(3);
    EXPECT_EQ(3, thin.GetFrame());

    // A descriptor without frames gives a frame count of 0, and SetFrame then stays on frame 0.
    SpritePtr fromData = GetSprite("still");
    EXPECT_EQ(0, fromData->GetFrames());
    fromData->SetFrame(5);
    EXPECT_EQ(0, fromData->GetFrame());
}

TEST_F(SpriteTest, DefaultTextureIsShownWhole) {
    // On the default texture the coordinates span 0 to 1 whatever rectangle or frame is set.
    const TextureHandle def = GetDefaultTexture();
    Sprite s(def, 5, 5, 10, 10);
    auto whole = [&] {
        const platform::Quad& q = s.GetQuad();
        return q.v[0].tx == 0 && q.v[0].ty == 0 && q.v[2].tx == 1 && q.v[2].ty == 1;
    };
    EXPECT_TRUE(whole());
    s.SetTextureRect(1, 1, 1, 1);
    EXPECT_TRUE(whole());
    s.SetFrames(4);
    s.SetFrame(2);
    EXPECT_TRUE(whole());

    Sprite other(gfx->TextureCreate(64, 64), 16, 16, 8, 8);
    // Switching an existing sprite to the default texture also resets its coordinates to the whole
    // texture.
    other.SetTexture(def);
    EXPECT_EQ(def, other.GetTexture());
    EXPECT_EQ(0.0f, other.GetQuad().v[0].tx);
    EXPECT_EQ(1.0f, other.GetQuad().v[2].tx);
}

TEST_F(SpriteTest, SetTextureKeepsTheRectangleInPixels) {
    // The rectangle 16, 8, 8 by 4 stays fixed in pixels when the texture changes, so its
    // coordinates are recomputed against 128 by 128.
    Sprite s(gfx->TextureCreate(64, 32), 16, 8, 8, 4);
    s.SetTexture(gfx->TextureCreate(128, 128));
    EXPECT_EQ(128.0f, s.GetTextureWidth());
    EXPECT_EQ(16.0f, Texel(s, 0).x);
    EXPECT_EQ(8.0f, Texel(s, 0).y);
    EXPECT_EQ(24.0f, Texel(s, 2).x);
    EXPECT_EQ(12.0f, Texel(s, 2).y);
    // Texture 0 has no size; the sprite then reads 1 for the texture width and the image width.
    s.SetTexture(0);
    EXPECT_EQ(0u, s.GetTexture());
    EXPECT_EQ(1.0f, s.GetTextureWidth());
    EXPECT_EQ(1, s.GetImageWidth());
}

TEST_F(SpriteTest, DescriptorsBuildSprites) {
    // An 8 by 4 picture that the descriptors below crop or take whole.
    WritePicture("pic.bmp", 8, 4, 0xFF336699);
    Run("TEXTURES = { pic = { file = '" + dir.File("pic.bmp") +
        "' } }\n"
        "IMAGES = {\n"
        "  bounded = { tex = 'pic', texture_bounded = true, x = 3, y = 3, w = 1, h = 1, hot_spot = { 2, 1 } },\n"
        "  nothing = { name = 'nothing', tex = 'null_texture', texture_bounded = true, hot_spot = { 0, 0 } },\n"
        "  lost = { tex = 'no_such_texture', x = 0, y = 0, w = 10, h = 10, hot_spot = { 0, 0 } },\n"
        "  dressed = { tex = 'pic', x = 1, y = 0, w = 2, h = 2, hot_spot = { 1, 1 }, h_flip = true,\n"
        "              blend_mode = 5, frames = 3 },\n"
        "  no_hot_spot = { tex = 'pic', x = 0, y = 0, w = 2, h = 2 },\n"
        "}");

    // texture_bounded replaces the descriptor's x, y, w and h with the whole texture, 8 by 4.
    SpritePtr bounded = GetSprite("bounded");
    float x, y, w, h;
    bounded->GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ(0.0f, x);
    EXPECT_EQ(0.0f, y);
    EXPECT_EQ(8.0f, w);
    EXPECT_EQ(4.0f, h);
    EXPECT_EQ(FindTexture("pic")->handle, bounded->GetTexture());
    EXPECT_EQ(0, bounded->GetBlendMode()) << "a descriptor without blend_mode gives 0, not the default 2";

    // Bounding to texture 0 logs one warning and leaves a 50 by 50 sprite on texture 0.
    SpritePtr nothing = GetSprite("nothing");
    EXPECT_EQ(0u, nothing->GetTexture());
    EXPECT_EQ(50.0f, nothing->GetWidth());
    EXPECT_EQ(50.0f, nothing->GetHeight());
    EXPECT_EQ(1, env.CountLines("| Warning   | texture bounded = true for sprite[nothing] without texture"));

    // A tex name missing from TEXTURES falls back to the default texture, not texture 0.
    EXPECT_EQ(GetDefaultTexture(), GetSprite("lost")->GetTexture());

    // h_flip mirrors the rectangle from 1 to 3, so vertex 0 reads x 3; blend_mode and frames are
    // taken as written.
    SpritePtr dressed = GetSprite("dressed");
    bool fx, fy;
    dressed->GetFlip(&fx, &fy);
    EXPECT_TRUE(fx);
    EXPECT_FALSE(fy);
    EXPECT_EQ(5, dressed->GetBlendMode());
    EXPECT_EQ(3, dressed->GetFrames());
    EXPECT_EQ(3.0f, Texel(*dressed, 0).x);
    EXPECT_NE(dressed.get(), GetSprite("dressed").get()) << "each call builds a new sprite";

    // A descriptor without hot_spot makes GetSprite throw Lua::Error.
    EXPECT_THROW(GetSprite("no_hot_spot"), Lua::Error);

    // An id absent from IMAGES logs nothing and yields a 1 by 1 sprite on texture 0.
    const size_t before = env.Lines().size();
    SpritePtr pixel = GetSprite("not_in_images");
    EXPECT_EQ(before, env.Lines().size()) << "a missing image is silent";
    EXPECT_EQ(0u, pixel->GetTexture());
    EXPECT_EQ(1.0f, pixel->GetWidth());
    EXPECT_EQ(1.0f, pixel->GetHeight());
}

// A sprite that still holds the handle of a freed texture must not draw
// from it, nor from the texture that takes over its slot.
TEST_F(SpriteTest, FreedTextureIsNeverDrawnThroughAStaleSprite) {
    // Two 16 by 16 pictures in different colours, loaded under group ids 7 and 8 so that the red
    // one can be freed alone.
    WritePicture("red.bmp", 16, 16, 0xFFFF0000);
    WritePicture("green.bmp", 16, 16, 0xFF00FF00);
    Run("TEXTURES = { red = { file = '" + dir.File("red.bmp") + "', id = 7 }, green = { file = '" +
        dir.File("green.bmp") + "', id = 8 } }\n"
        "IMAGES = { red = { tex = 'red', texture_bounded = true, hot_spot = { 0, 0 } },"
        "           green = { tex = 'green', texture_bounded = true, hot_spot = { 0, 0 } } }");
    platform::HeadlessGraphics* headless = platform::CurrentHeadless();
    ASSERT_NE(nullptr, headless);

    // Drawn at 10, 10 with hot spot 0, 0, the 16-pixel sprite covers 10 to 25, so 17, 17 samples
    // its middle.
    SpritePtr red = GetSprite("red");
    gfx->BeginScene();
    red->Render(10, 10);
    gfx->EndScene();
    EXPECT_EQ(0xFFFF0000u, headless->PixelAt(17, 17));

    // The slot sits in the low 16 bits of a handle; the reloaded texture must share the slot yet
    // differ in the other bits, or stale and live handles could not be told apart.
    const TextureHandle stale = red->GetTexture();
    FreeTextureGroup(7);
    const TextureHandle green = LoadTexture("green");
    ASSERT_EQ(stale & 0xFFFF, green & 0xFFFF) << "the new texture should reuse the freed slot";
    ASSERT_NE(stale, green);

    // Neither Render nor RenderEx of the stale sprite may issue a draw call, so the sampled pixel
    // keeps the empty scene's value.
    gfx->BeginScene();
    red->Render(10, 10);
    red->RenderEx(40, 10, 0.5f, 1.0f);
    gfx->EndScene();
    EXPECT_EQ(0, gfx->DrawCallsLastFrame());
    EXPECT_EQ(0xFF000000u, headless->PixelAt(17, 17));

    // A sprite built on the stale handle has no size to divide by.
    Sprite rebuilt(stale, 0, 0, 16, 16);
    // Frame placement on the stale handle must still run, and the width reads 1 as for texture 0;
    // SetTexture with the stale handle behaves the same.
    rebuilt.SetFrames(2);
    rebuilt.SetFrame(1);
    EXPECT_EQ(1.0f, rebuilt.GetTextureWidth());
    red->SetTexture(stale);
    EXPECT_EQ(1.0f, red->GetTextureWidth());

    // A live sprite still draws once, so the empty frame above came from the stale handle rather
    // than from the scene.
    gfx->BeginScene();
    GetSprite("green")->Render(10, 10);
    gfx->EndScene();
    EXPECT_EQ(1, gfx->DrawCallsLastFrame());
    EXPECT_EQ(0xFF00FF00u, headless->PixelAt(17, 17));
}

// Every picture the content describes finds its own texture; pictures made
// on "null_texture" are plain coloured quads on purpose.
TEST_F(SpriteTest, EveryContentImageHasItsTexture) {
    // Walks every key of the IMAGES table that the built content defines.
    Lua::StackValue images = Lua::GetEngineLuaState()->GetGlobal("IMAGES");
    ASSERT_TRUE(images.IsTable());
    const std::vector<std::string> ids = images.GetKeys();
    EXPECT_FALSE(ids.empty());
    for (const std::string& id : ids) {
        // Pictures on null_texture keep texture 0, so they are skipped.
        if (images.GetField(id).GetField("tex").ToString() == "null_texture") continue;
        SpritePtr s = GetSprite(id);
        EXPECT_NE(0u, s->GetTexture()) << id;
        EXPECT_NE(GetDefaultTexture(), s->GetTexture()) << id;
        // A strip's last frame must keep every texture coordinate at or below 1.
        EXPECT_GE(s->GetFrames(), 0) << id;
        if (s->GetFrames() > 1) {
            // The last frame of a strip lies inside the picture.
            s->SetFrame(s->GetFrames() - 1);
            for (const platform::Vertex& v : s->GetQuad().v) {
                EXPECT_LE(v.tx, 1.0f) << id;
                EXPECT_LE(v.ty, 1.0f) << id;
            }
        }
    }
    // Building every picture must log nothing that mentions p_texture or p_sprite.
    EXPECT_EQ(0, env.CountLines("p_texture"));
    EXPECT_EQ(0, env.CountLines("p_sprite"));
}

}  // namespace
