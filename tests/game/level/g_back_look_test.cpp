// The content's level backgrounds drawn headless with their scenarios, as
// window 1 draws them, each compared with a stored picture (see
// support/engine/golden.h to store a new one). Each background also names
// the tint of the field's borders and frees its texture groups on Close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_scene_manager.h"
#include "engine/p_texture.h"
#include "game/field/g_field_borders.h"
#include "game/level/g_back.h"
#include "game/shell/game_time.h"
#include "support/engine/golden.h"
#include "support/engine/headless_engine.h"

using namespace game;

namespace {

// One background under test: the file name and scenario passed to Load, the stored picture's name
// (also used as the test's name), and a texture from its own groups.
struct Look {
    const char* name;
    int scenario;
    const char* picture;
    // A texture of the background's own groups.
    const char* texture;
};

class BackgroundLook : public ::testing::TestWithParam<Look> {};

// Long enough for the clouds to move and the surfs to appear.
constexpr long kFrames = 150;

}  // namespace

TEST_P(BackgroundLook, MatchesTheStoredPicture) {
    const Look& look = GetParam();
    testsupport::HeadlessEngine env;
    const testsupport::GoldenPicture picture("game", look.picture);
    env.Prepare(testsupport::Frames(kFrames, 0.04f));
    testsupport::UseGameScreen();

    long frame = 0;
    bool loaded = false, textureIn = false;
    auto onFrame = [&] {
        // Loading happens inside the first frame, after the error mark, so any errors the file
        // raises are what NewErrors collects below.
        if (frame == 0) {
            env.MarkErrors();
            loaded = _G_BACK::Load(look.name, look.scenario);
            textureIn = p_engine::FindTexture(look.texture) != nullptr;
        }
        UpdateFrameTick();
        _G_BACK::Control();
        _G_BACK::Update();
        // The shot is taken after the last frame's update, by which time clouds and surfs have
        // moved.
        if (++frame == kFrames) p_engine::TakeScreenshot(picture.Shot());
        return false;
    };
    auto onRender = [&] {
        _G_BACK::Render();
        return false;
    };
    ASSERT_TRUE(env.Start(onFrame, onRender));
    // Seeding after Start but before the loop fixes the random draws that Load makes on frame 0,
    // and the stored picture depends on those draws.
    p_engine::SeedRandom(3);
    p_engine::ClearScene();
    ResetFrameTick();
    p_engine::RunMainLoop();

    EXPECT_TRUE(loaded);
    EXPECT_TRUE(textureIn) << look.texture << " loaded with its group";
    for (const std::string& e : env.NewErrors()) ADD_FAILURE() << e;
    // The loaded scenario put at least one node into the draw order.
    EXPECT_FALSE(_G_BACK::DrawOrder().empty());
    picture.ExpectMatches(testsupport::kPictureTolerance);

    // The field's borders take their tint from the same file.
    env.MarkErrors();
    const p_engine::Color border = field::ReadBorderColor(look.name);
    EXPECT_TRUE(env.NewErrors().empty()) << look.name << " has its border_color";
    // A sum below 3 means at least one channel is under full strength, which is what tinted means
    // here.
    EXPECT_LT(border.r + border.g + border.b, 3.0f) << "the borders are tinted";

    // Close must both free the background's groups and leave it inactive. The scene is cleared
    // after Shutdown so the next parameter starts empty.
    _G_BACK::Close();
    EXPECT_EQ(nullptr, p_engine::FindTexture(look.texture)) << "its groups are freed";
    EXPECT_FALSE(_G_BACK::IsActive());
    env.Shutdown();
    p_engine::ClearScene();
}

// Thirteen backgrounds: the meadow, the blue sea boats and atlant use scenario 1, and the rest use
// 0. The name generator gives each test its picture's name.
INSTANTIATE_TEST_SUITE_P(Content, BackgroundLook,
                         ::testing::Values(Look{"g_back_zeus_day", 0, "back_zeus_day", "gb4_day_back"},
                                           Look{"g_back_zeus_night", 0, "back_zeus_night", "gb4_night_back"},
                                           Look{"g_back_meadow", 1, "back_meadow", "gb7_columns"},
                                           Look{"g_back_coast", 0, "back_coast", "gb9_cliff"},
                                           Look{"g_back_sea_boats", 0, "back_sea_boats", "gb1_boat_1"},
                                           Look{"g_back_sea_boats_blue", 1, "back_sea_boats_blue", "gb1_back_blue"},
                                           Look{"g_back_atlant", 1, "back_atlant", "gb3_atlant"},
                                           Look{"g_back_pompeii", 0, "back_pompeii", "gb6_lava"},
                                           Look{"g_back_cave", 0, "back_cave", "gb8_dragon"},
                                           Look{"g_back_lab", 0, "back_lab", "gb10_gem"},
                                           Look{"g_back_poseidon", 0, "back_poseidon", "gb11_alga_1"},
                                           Look{"g_back_ship", 0, "back_ship", "gb12_ship"},
                                           Look{"g_back_bonus", 0, "back_bonus", "gb13_window"}),
                         [](const ::testing::TestParamInfo<Look>& info) { return std::string(info.param.picture); });

using BackgroundSwitch = testsupport::HeadlessEngineTest;

// A switch made without Close frees only the groups the previous background had that the next one
// lacks. A shared group is loaded again, and unrelated textures stay.
TEST_F(BackgroundSwitch, TheNextBackgroundFreesTheGroupsOfTheLastOnly) {
    // spark belongs to no background, so it shows that a switch leaves such textures alone.
    ASSERT_NE(0u, p_engine::LoadTexture("spark"));
    ASSERT_TRUE(_G_BACK::Load("g_back_zeus_night", 0));
    EXPECT_NE(nullptr, p_engine::FindTexture("gb4_night_back"));
    EXPECT_NE(nullptr, p_engine::FindTexture("gb4_temple"));
    // The night draw order's length, compared after the switch to show the scene was rebuilt from
    // the day file.
    const int stars = static_cast<int>(_G_BACK::DrawOrder().size());

    ASSERT_TRUE(_G_BACK::Load("g_back_zeus_day", 0));
    EXPECT_EQ(nullptr, p_engine::FindTexture("gb4_night_back")) << "the night sky's group is freed";
    EXPECT_NE(nullptr, p_engine::FindTexture("gb4_day_back"));
    EXPECT_NE(nullptr, p_engine::FindTexture("gb4_temple")) << "the shared group is loaded again";
    EXPECT_NE(stars, static_cast<int>(_G_BACK::DrawOrder().size())) << "the scene starts again from the day file";
    EXPECT_NE(nullptr, p_engine::FindTexture("spark")) << "groups of no background stay";

    _G_BACK::Close();
    EXPECT_EQ(nullptr, p_engine::FindTexture("gb4_temple"));
    // A second Close on an idle background does nothing, and the check below confirms it adds no
    // error.
    _G_BACK::Close();  // idle: nothing
    EXPECT_TRUE(env.NewErrors().empty());
}
