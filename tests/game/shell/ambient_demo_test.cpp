// The demo background of the content drawn headless with its ambient effects
// (scrolling ground, fog banks, fireflies) and the hover pop-up of the
// evening star open, compared with a stored picture. Everything is loaded
// the way the game does: the shared config files through their loaders, the
// effect tables from the background file. Set TOLLAMIR_UPDATE_GOLDEN=1 to
// store the new frame instead (after looking at it: it is written beside
// the build's content as ambient_demo_last.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
#include "support/engine/engine_fixture.h"

using namespace game;

namespace {

constexpr long kFrames = 200;
// On the evening star, in the upper right quarter.
constexpr float kMouseX = 540, kMouseY = 90;

// ARGB texels of a picture file, read through the graphics layer.
std::vector<uint32_t> ReadPicture(const std::string& file, int* w, int* h) {
    platform::Graphics* gfx = p_engine::GetGraphics();
    platform::TextureHandle tex = gfx->TextureLoad(file);
    if (!tex) return {};
    *w = gfx->TextureWidth(tex, true);
    *h = gfx->TextureHeight(tex, true);
    const int pitch = gfx->TextureWidth(tex, false);
    std::vector<uint32_t> out;
    if (const uint32_t* px = gfx->TextureLock(tex, true)) {
        for (int y = 0; y < *h; ++y) out.insert(out.end(), px + y * pitch, px + y * pitch + *w);
        gfx->TextureUnlock(tex);
    }
    gfx->TextureFree(tex);
    return out;
}

int Diff(uint32_t a, uint32_t b) {
    int worst = 0;
    for (int shift : {0, 8, 16}) worst = std::max(worst, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
    return worst;
}

int Brightness(uint32_t argb) { return int((argb >> 16) & 255) + int((argb >> 8) & 255) + int(argb & 255); }

}  // namespace

TEST(AmbientDemo, MatchesTheStoredPicture) {
    testsupport::EngineFixture env;
    const std::string shot =
        (std::filesystem::path(TOLLAMIR_TEST_CONTENT).parent_path() / "ambient_demo_last.png").string();
    const std::string golden = std::string(TOLLAMIR_TEST_DATA) + "/game/ambient_demo.png";
    std::filesystem::remove(shot);

    platform::HeadlessOptions opt;
    opt.frameSeconds = 0.02f;
    opt.maxFrames = kFrames;
    opt.beforeFrame = [](long) { platform::CurrentHeadless()->MoveMouse(kMouseX, kMouseY); };
    platform::UseHeadless(opt);
    p_engine::Settings() = p_engine::EngineSettings();
    p_engine::SetAppName("Tollamir 2");
    p_engine::Settings().screenWidth = 1024;
    p_engine::Settings().screenHeight = 768;

    p_engine::Lua::State background;
    p_engine::NodePtr sky;
    _G_BACK_SCROLLER ground;
    ground.Reset();
    _CLOUDS fog;
    _SURFS fireflies;
    _COVERNODE_MANAGER popups;
    _COVERTEXT captions;
    size_t startErrors = 0;
    long frame = 0;
    bool openAtEnd = false;
    uint32_t panelPixel = 0, skyPixel = 0;

    p_engine::SetFrameCallback([&] {
        if (frame == 0) {
            startErrors = env.Errors().size();  // a first start misses its config.lua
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
            p_engine::TakeScreenshot(shot);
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
    });
    p_engine::SetRenderCallback([&] {
        p_engine::UpdateAndRenderNode(sky);
        ground.Render();
        fog.Render();
        fireflies.Render();
        captions.Render();
        popups.Render();
        p_engine::RenderScene(p_engine::kCursorLayer);
        return false;
    });
    ASSERT_TRUE(p_engine::EngineInit(nullptr));
    p_engine::SeedRandom(1);
    p_engine::ClearScene();
    ResetFrameTick();
    p_engine::RunMainLoop();

    const std::vector<std::string> errors = env.Errors();
    for (size_t i = startErrors; i < errors.size(); ++i) ADD_FAILURE() << errors[i];
    EXPECT_EQ(1, popups.IndexOf("ambient_demo", "hill"));
    EXPECT_TRUE(popups.nodes[1].enabled) << "the hill's pop-up loaded";
    EXPECT_EQ(1, captions.count) << "the fields' caption loaded";
    EXPECT_TRUE(openAtEnd) << "the evening star's pop-up is open";
    EXPECT_FALSE(captions.visible) << "no caption off the fields";
    EXPECT_GT(fireflies.live, 0);
    EXPECT_LT(Brightness(panelPixel), Brightness(skyPixel)) << "the dark panel covers the sky";

    int w = 0, h = 0, gw = 0, gh = 0;
    std::vector<uint32_t> frameNow = ReadPicture(shot, &w, &h);
    if (std::getenv("TOLLAMIR_UPDATE_GOLDEN"))
        std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
    std::vector<uint32_t> stored = ReadPicture(golden, &gw, &gh);
    p_engine::EngineShutdown();
    p_engine::ClearCursors();
    p_engine::ClearScene();

    ASSERT_EQ(1024 * 768, static_cast<int>(frameNow.size())) << "no screenshot at " << shot;
    ASSERT_EQ(frameNow.size(), stored.size()) << "no stored picture at " << golden;
    long differing = 0, total = 0;
    for (size_t i = 0; i < stored.size(); ++i) {
        const int d = Diff(frameNow[i], stored[i]);
        total += d;
        if (d > 40) ++differing;
    }
    EXPECT_LT(differing, static_cast<long>(stored.size() / 200)) << "pixels off by more than 40; see " << shot;
    EXPECT_LT(static_cast<double>(total) / static_cast<double>(stored.size()), 2.0) << "see " << shot;
}
