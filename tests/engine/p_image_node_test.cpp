/*
 * Tests image nodes in four ways: the drawn quad following the node's world transform, a node
 * loading its sprite from an IMAGES entry, the cross-fade alpha math of animated images, and an
 * animated node following its frame counter. The transform and alpha tests build objects directly.
 * The load tests set up an engine fixture and textures, then define IMAGES, COUNTER and NODES
 * tables in Lua. The last test draws through a headless engine and reads back one pixel to check
 * how the two frames blend.
 */
#include "engine/p_image_node.h"

#include <gtest/gtest.h>

#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_texture.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/headless_engine.h"

using namespace p_engine;

namespace {

// Asserts the script ran with status 0, so a Lua error fails the test at this point.
void RunLua(const std::string& code) { ASSERT_EQ(0, Lua::GetEngineLuaState()->DoString(code, "test")); }

std::shared_ptr<ImageNode> NodeWithSprite(float w, float h) {
    // The sprite uses texture 0 with its rectangle at the origin and the given width and height.
    auto node = std::make_shared<ImageNode>(Sprite(0, 0, 0, w, h));
    return node;
}

// Returns the byte of a packed ARGB colour at the given shift: 16 for red, 8 for green, 0 for
// blue.
int Channel(uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 255); }

}  // namespace

TEST(ImageNodeDraw, SpriteTakesTheWorldTransform) {
    struct Case {
        const char* what;
        NodeData world;
        bool snap;
        float x0, y0, x2, y2;  // corners 0 and 2 of the drawn quad
        uint32_t colour;
    };
    NodeData half;
    half.x = 10;
    half.y = 20;
    half.a = 0.5f;
    NodeData between;
    between.x = 10.5f;
    between.y = 20.4f;
    NodeData scaled;
    scaled.x = 5;
    scaled.y = 5;
    scaled.hscale = 2;
    scaled.vscale = 3;
    scaled.r = 0;
    NodeData turned;
    turned.x = 100;
    turned.y = 100;
    turned.angle = 3.14159265f / 2;
    // The sprite is 20 by 10, so at 10,20 corner 2 lands at 30,30. Snapping rounds 10.5 up to 11
    // and 20.4 down to 20, and scaling by 2 and 3 from 5,5 gives 45,35. Red set to 0 clears the
    // red byte. A quarter turn sends the local corner 20,10 to -10,20, giving 90,120.
    const Case cases[] = {
        {"half alpha", half, false, 10, 20, 30, 30, 0x7FFFFFFF},
        {"pixel snap rounds half up", between, true, 11, 20, 31, 30, 0xFFFFFFFF},
        {"no snap keeps fractions", between, false, 10.5f, 20.4f, 30.5f, 30.4f, 0xFFFFFFFF},
        {"scales per axis", scaled, false, 5, 5, 45, 35, 0xFF00FFFF},
        {"turned about the hot spot", turned, false, 100, 100, 90, 120, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto node = NodeWithSprite(20, 10);
        node->SetLocalData(c.world);
        node->SetPixelSnap(c.snap);
        // The world transform is computed first; OnRender then fills the sprite's quad from it.
        node->UpdateTransform(false);
        node->OnRender();
        const platform::Quad& q = node->GetSprite().GetQuad();
        EXPECT_NEAR(c.x0, q.v[0].x, 1e-4f);
        EXPECT_NEAR(c.y0, q.v[0].y, 1e-4f);
        EXPECT_NEAR(c.x2, q.v[2].x, 1e-4f);
        EXPECT_NEAR(c.y2, q.v[2].y, 1e-4f);
        for (const platform::Vertex& v : q.v) EXPECT_EQ(c.colour, v.col);
    }
}

TEST(ImageNodeLoad, TakesTheSpriteOfItsImage) {
    testsupport::EngineFixture env;
    InitTextures();
    // The relative hot spot of 0.5, 0.5 on a 40 by 20 rectangle becomes 20,10 in pixels.
    RunLua(R"(
        local white = {255, 255, 255, 255}
        IMAGES = {t_pic = {tex = "null_texture", hot_spot = {0.5, 0.5}, hot_stop_relative = true,
                           x = 4, y = 6, w = 40, h = 20, blend_mode = 3}}
        NODES = {
            t_pic = {type = 1, id = "t_pic", image = "t_pic", node_data = {hscale = 1, vscale = 1, color = white}},
            t_blank = {type = 1, id = "t_blank", node_data = {hscale = 1, vscale = 1, color = white}},
        }
    )");
    auto pic = std::dynamic_pointer_cast<ImageNode>(GetNode("t_pic"));
    ASSERT_NE(nullptr, pic);
    float x, y, w, h, hx, hy;
    pic->GetSprite().GetTextureRect(&x, &y, &w, &h);
    pic->GetSprite().GetHotSpot(&hx, &hy);
    EXPECT_EQ((std::vector<float>{4, 6, 40, 20, 20, 10}), (std::vector<float>{x, y, w, h, hx, hy}));
    EXPECT_EQ(3, pic->GetSprite().GetBlendMode());

    // Each node draws its own copy: changing one leaves the other.
    auto copy = std::dynamic_pointer_cast<ImageNode>(pic->Duplicate(false));
    // Only the copy's hot spot is changed; the original's is read back right after.
    copy->GetSprite().SetHotSpot(0, 0);
    pic->GetSprite().GetHotSpot(&hx, &hy);
    EXPECT_FLOAT_EQ(20, hx);

    auto blank = std::dynamic_pointer_cast<ImageNode>(GetNode("t_blank"));
    EXPECT_FLOAT_EQ(1, blank->GetSprite().GetWidth()) << "no image: the one-pixel sprite";
    EXPECT_EQ(0u, blank->GetSprite().GetTexture());
    EXPECT_TRUE(env.Errors().empty());
}

TEST(AnimatedImage, CrossFadeAlphas) {
    struct Case {
        float frameTime, elapsed, window;
        bool active;
        float previous, current;
    };
    // The window is 0.5 of the 200 ms frame, so 100 ms, with base alpha 0.8. Over its first 50 ms
    // the new frame rises: 25 / 50 * 0.8 = 0.4 at 25 ms. Over its last 50 ms the old frame falls:
    // at 75 ms it is 0.8 * (1 - 25 / 50) = 0.4.
    const Case cases[] = {
        {200, 25, 0.5f, true, 0.8f, 0.4f},  // new frame fades in over the opaque old one
        {200, 50, 0.5f, true, 0.8f, 0.8f},  // both opaque
        {200, 75, 0.5f, true, 0.4f, 0.8f},  // old frame fades out beneath the new one
        {200, 100, 0.5f, false, 0, 0.8f},   // window over: the new frame alone
        {200, 0, 0.5f, true, 0.8f, 0},
        {200, 25, 0, false, 0, 0.8f},       // no window
        {0, 25, 0.5f, false, 0, 0.8f},      // no frame time (counter not set up)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "elapsed " << c.elapsed << " of " << c.frameTime << ", window "
                                        << c.window);
        CrossFade f = ComputeCrossFade(c.frameTime, c.elapsed, c.window, 0.8f);
        EXPECT_EQ(c.active, f.active);
        // The previous frame's alpha is checked only while the fade is active.
        if (c.active) {
            EXPECT_NEAR(c.previous, f.previousAlpha, 1e-5f);
        }
        EXPECT_NEAR(c.current, f.currentAlpha, 1e-5f);
    }
}

TEST(AnimatedImage, FollowsItsCounterAndDiesWhenItEnds) {
    testsupport::EngineFixture env;
    InitTextures();
    RunLua(R"(
        local white = {255, 255, 255, 255}
        IMAGES = {t_strip = {tex = "null_texture", hot_spot = {0, 0}, w = 10, h = 10, frames = 4}}
        COUNTER = {t_once = {0, 0, 0, 3, 0, 2, 1, 1, false, 100}}
        NODES = {
            t_anim = {type = 2, id = "t_anim", image = "t_strip", counter = "t_once", die_with_anim_stop = true,
                      alfa_window = 0.25, node_data = {hscale = 1, vscale = 1, color = white}},
            t_loop = {type = 2, id = "t_loop", image = "t_strip", counter = "t_once",
                      node_data = {hscale = 1, vscale = 1, color = white}},
        }
    )");
    // Both nodes share one counter entry. Only t_anim sets die_with_anim_stop and a window of
    // 0.25; t_loop gets the default window of 0 and stays alive when the counter ends.
    for (const char* id : {"t_anim", "t_loop"}) {
        SCOPED_TRACE(id);
        auto node = std::dynamic_pointer_cast<AnimatedImageNode>(GetNode(id));
        ASSERT_NE(nullptr, node);
        const bool dies = std::string(id) == "t_anim";
        EXPECT_FLOAT_EQ(dies ? 0.25f : 0.0f, node->GetAlphaWindow());
        // The counter runs on frame time; advance it by hand and let the node follow.
        node->GetCounter().Advance(150);
        node->Update(false);
        EXPECT_EQ(1, node->GetSprite().GetFrame());
        EXPECT_TRUE(node->IsAlive());
        node->GetCounter().Advance(100);  // reaches the stop frame 2
        node->Update(false);
        EXPECT_EQ(2, node->GetSprite().GetFrame());
        EXPECT_TRUE(node->GetCounter().IsEnded());
        EXPECT_EQ(!dies, node->IsAlive());
    }
    EXPECT_TRUE(env.Errors().empty());
}

// Draws a two-frame strip (red, then blue) 50 ms into the blue frame with a
// full-frame window: blue at a quarter of the way fades in at half alpha over
// an opaque red.
TEST(AnimatedImage, CrossFadeDrawsOldFrameFirst) {
    // Runs a single frame; the callback brings up the node's transform and draws it.
    testsupport::HeadlessEngine env;
    env.Prepare(testsupport::Frames(1));
    Settings().screenWidth = 64;
    Settings().screenHeight = 64;
    std::shared_ptr<AnimatedImageNode> node;
    ASSERT_TRUE(env.Start(nullptr, [&] {
        node->UpdateTransform(false);
        node->OnRender();
        return false;
    }));
    platform::Graphics* gfx = GetGraphics();
    // A 2 by 1 texture holds a red texel, then a blue one, in ARGB order.
    platform::TextureHandle tex = gfx->TextureCreate(2, 1);
    uint32_t* px = gfx->TextureLock(tex, false);
    ASSERT_NE(nullptr, px);
    px[0] = 0xFFFF0000;
    px[1] = 0xFF0000FF;
    gfx->TextureUnlock(tex);
    RunLua(R"(
        COUNTER.t_two = {0, 0, 0, 1, 0, -10000, 0, 1, false, 200}
        NODES.t_fade = {type = 2, id = "t_fade", counter = "t_two", alfa_window = 1,
                        node_data = {hscale = 1, vscale = 1, color = {255, 255, 255, 255}}}
    )");
    node = std::dynamic_pointer_cast<AnimatedImageNode>(GetNode("t_fade"));
    ASSERT_NE(nullptr, node);
    // Each of the strip's two frames is one texel, so frame 0 is red and frame 1 blue.
    Sprite strip(tex, 0, 0, 1, 1);
    strip.SetFrames(2);
    node->SetSprite(strip);
    node->SetLocalData([] {
        NodeData d;
        // Scaling the one-texel sprite by 32 covers the screen from 0,0 to 32,32, so pixel 16,16
        // lies inside it.
        d.hscale = d.vscale = 32;
        return d;
    }());
    // Advancing 250 ms puts the counter in frame 1 with frame 0 as the previous one.
    node->GetCounter().Advance(250);
    node->Update(false);
    ASSERT_EQ(1, node->GetCounter().GetFrame());
    ASSERT_EQ(0, node->GetCounter().GetPreviousFrame());

    RunMainLoop();
    uint32_t pixel = platform::CurrentHeadless()->PixelAt(16, 16);
    env.Shutdown();
    // Blue at half alpha over opaque red gives about 128 red, 0 green and 127 blue; the margins
    // allow for rounding in the blend.
    EXPECT_NEAR(128, Channel(pixel, 16), 6) << std::hex << pixel;
    EXPECT_NEAR(0, Channel(pixel, 8), 2) << std::hex << pixel;
    EXPECT_NEAR(127, Channel(pixel, 0), 6) << std::hex << pixel;
}
