#include "game/windows/front/a13_logo.h"

#include <gtest/gtest.h>

#include "engine/p_fx.h"
#include "engine/p_lua.h"
#include "engine/p_node.h"
#include "engine/p_texture.h"
#include "game/shell/preload.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"
#include "game/windows/front/a23_comics.h"
#include "support/engine/engine_fixture.h"

using namespace game;

namespace {

class A13Logo : public ::testing::Test {
protected:
    void SetUp() override {
        p_engine::InitTextures();
        ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoFile("p_engine.lua"));
        ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoFile("data/engine/transitions.lua"));
        ClearWindowTable();
        _TRANSITION::Reset();
        Profile() = _PROFILE();
    }
    void TearDown() override { _TRANSITION::Reset(); }

    // One frame as the game runs it, with every effect over at once.
    static void Frame() {
        if (const auto& node = _TRANSITION::GetNode())
            if (node->GetFx()) node->GetFx()->Update(60.0f);
        _TRANSITION::Update();
        if (IsWindowOpen(13)) _A13_LOGO::Update();
    }

    testsupport::EngineFixture env;
};

TEST_F(A13Logo, LoadsThenGoesToTheMainMenu) {
    Profile().intro_reel_skip = 3;
    _A13_LOGO::Open();
    EXPECT_TRUE(IsWindowOpen(13));
    EXPECT_EQ(1, _TRANSITION::GetCode()) << "no logo: uncovering only";
    EXPECT_EQ(0, PreloadCounter());

    float lastBar = 0;
    for (int frame = 0; frame < 200 && IsWindowOpen(13); ++frame) {
        Frame();
        EXPECT_GE(_A13_LOGO::LoadingBarFraction(), lastBar) << "the bar never goes back";
        lastBar = _A13_LOGO::LoadingBarFraction();
    }
    EXPECT_EQ(4, _TRANSITION::GetCode());
    EXPECT_EQ(1.0f, lastBar);
    EXPECT_EQ(100, PreloadCounter());
    EXPECT_TRUE(_A13_LOGO::loadingDone);
    EXPECT_TRUE(IsWindowOpen(29));
    EXPECT_TRUE(IsWindowOpen(2));
}

TEST_F(A13Logo, NewPlayersSeeTheIntroFirst) {
    Profile().intro_reel_skip = 2;
    _A13_LOGO::Open();
    for (int frame = 0; frame < 5 && IsWindowOpen(13); ++frame) Frame();
    EXPECT_EQ(3, _TRANSITION::GetCode());
    EXPECT_TRUE(IsWindowOpen(23));
    EXPECT_EQ("intro", _A23_COMICS::GetComic());
    EXPECT_EQ(0, PreloadCounter()) << "loading waits for the intro's end";
}

TEST_F(A13Logo, NothingHappensWhileATransitionRuns) {
    Profile().intro_reel_skip = 3;
    _A13_LOGO::Open();
    for (int i = 0; i < 3; ++i) _A13_LOGO::Update();
    EXPECT_EQ(1, _TRANSITION::GetCode()) << "the logos wait for the fade";
    EXPECT_EQ(0, PreloadCounter());
}

TEST_F(A13Logo, BarIsTheCounterClamped) {
    const struct {
        int counter;
        float fraction;
    } cases[] = {{-5, 0.0f}, {0, 0.0f}, {55, 0.55f}, {100, 1.0f}, {110, 1.0f}};
    for (const auto& c : cases) {
        PreloadCounter() = c.counter;
        EXPECT_FLOAT_EQ(c.fraction, _A13_LOGO::LoadingBarFraction()) << c.counter;
    }
}

}  // namespace
