// The demo background of the content drawn headless with its ambient effects
// (scrolling ground, fog banks, fireflies) and the hover pop-up of the
// evening star open, compared with a stored picture. Everything is loaded
// the way the game does: the shared config files through their loaders, the
// effect tables from the background file (see support/engine/golden.h to
// store a new picture).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_cursor.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_scene_manager.h"
#include "game/shell/cloud_layer.h"
#include "game/shell/cover_node.h"
#include "game/shell/cover_text.h"
#include "game/shell/game_time.h"
#include "game/shell/intersects.h"
#include "game/shell/scroll_strip.h"
#include "game/shell/surf_set.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/golden.h"
#include "support/engine/headless_engine.h"

using namespace game;

namespace {

constexpr long kFrames = 200;
// On the evening star, in the upper right quarter.
constexpr float kMouseX = 540, kMouseY = 90;

int Brightness(uint32_t argb) { return int((argb >> 16) & 255) + int((argb >> 8) & 255) + int(argb & 255); }

}  // namespace

TEST(AmbientDemo, MatchesTheStoredPicture) {
    testsupport::HeadlessEngine env;
    const testsupport::GoldenPicture picture("game", "ambient_demo");

    platform::HeadlessOptions opt = testsupport::Frames(kFrames, 0.02f);
    opt.beforeFrame = [](long) { platform::CurrentHeadless()->MoveMouse(kMouseX, kMouseY); };
    env.Prepare(opt);
    testsupport::UseGameScreen();

    p_engine::Lua::State background;
    p_engine::NodePtr sky;
    _G_BACK_SCROLLER ground;
    ground.Reset();
    _CLOUDS fog;
    _SURFS fireflies;
    _COVERNODE_MANAGER popups;
    _COVERTEXT captions;
    long frame = 0;
    bool openAtEnd = false;
    uint32_t panelPixel = 0, skyPixel = 0;

    auto onFrame = [&] {
        if (frame == 0) {
            env.MarkErrors();  // a first start misses its config.lua
            EXPECT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoFile("data/engine/ambient.lua"));
            LoadIntersectsFile();
            LoadCovertextFile();
            LoadCovernodesFile();
            EXPECT_EQ(0, background.DoFile("config_gamedata\\g_back\\demo.lua"));
            sky = p_engine::GetNode("ambient_sky");
            ground.Load(background.GetGlobal("effect_wave_demo_ground"));
            fog.Load(background.GetGlobal("effect_cloud_demo_fog"));
            fireflies.Load(background.GetGlobal("effect_surf_demo_fireflies"));
            popups.LoadGroup("ambient_demo");
            captions.Load("ambient_demo");
            captions.Add("ground");
            p_engine::Settings().customCursor = true;
            p_engine::SelectCursor("cursor_menu");
        }
        p_engine::UpdateScene();  // the cursor
        UpdateFrameTick();
        popups.Update();
        captions.Update();
        if (++frame == kFrames) {
            openAtEnd = popups.nodes[0].open;
            p_engine::TakeScreenshot(picture.Shot());
        }
        if (frame == kFrames - 1) {
            // The last finished frame: the pop-up's panel, down and left of
            // the pointer, and the sky beside it.
            panelPixel = platform::CurrentHeadless()->PixelAt(static_cast<int>(kMouseX) - 200,
                                                            static_cast<int>(kMouseY) + 30);
            skyPixel = platform::CurrentHeadless()->PixelAt(static_cast<int>(kMouseX) - 200,
                                                               static_cast<int>(kMouseY) + 140);
        }
        return false;
    };
    auto onRender = [&] {
        p_engine::UpdateAndRenderNode(sky);
        ground.Render();
        fog.Render();
        fireflies.Render();
        captions.Render();
        popups.Render();
        p_engine::RenderScene(p_engine::kCursorLayer);
        return false;
    };
    ASSERT_TRUE(env.Start(onFrame, onRender));
    p_engine::SeedRandom(1);
    p_engine::ClearScene();
    ResetFrameTick();
    p_engine::RunMainLoop();

    for (const std::string& e : env.NewErrors()) ADD_FAILURE() << e;
    EXPECT_EQ(1, popups.IndexOf("ambient_demo", "hill"));
    EXPECT_TRUE(popups.nodes[1].enabled) << "the hill's pop-up loaded";
    EXPECT_EQ(1, captions.count) << "the fields' caption loaded";
    EXPECT_TRUE(openAtEnd) << "the evening star's pop-up is open";
    EXPECT_FALSE(captions.visible) << "no caption off the fields";
    EXPECT_GT(fireflies.live, 0);
    EXPECT_LT(Brightness(panelPixel), Brightness(skyPixel)) << "the dark panel covers the sky";

    picture.ExpectMatches(testsupport::kPictureTolerance);
    env.Shutdown();
    p_engine::ClearCursors();
    p_engine::ClearScene();
}
