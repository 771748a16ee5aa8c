#include "game/shell/preload.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/p_core.h"
#include "engine/p_sound.h"
#include "engine/p_texture.h"
#include "game/shell/cover_text.h"
#include "game/shell/game_config.h"
#include "game/shell/intersects.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/headless_engine.h"

using namespace game;

namespace {

// The engine started headless on the built content, whose texture group 0
// holds "digits" and whose sound class 0 holds "button_click".
class PreloadTest : public testsupport::HeadlessEngineTest {
protected:
    void SetUp() override {
        HeadlessEngineTest::SetUp();
        // What the game has read before it preloads: the city loads from it.
        ASSERT_TRUE(InitGameConfig());
        LoadIntersectsFile();
        LoadCovertextFile();
        PreloadCounter() = 0;
    }

    static bool TexturesIn() { return p_engine::FindTexture("digits") != nullptr; }
    static bool SoundsIn() { return p_engine::FindSound("button_click", false) != nullptr; }
};

TEST_F(PreloadTest, RunsFrom0To110InTwentyOneStepsLoadingInOrder) {
    const std::vector<int> expected = {5,  10, 15, 20, 25, 30, 35, 40, 45, 50, 55,
                                       60, 65, 70, 75, 80, 85, 90, 95, 100, 110};
    ASSERT_FALSE(TexturesIn());
    ASSERT_FALSE(SoundsIn());
    const size_t errorsAtStart = env.Errors().size();  // a first start lacks "config.lua"
    std::vector<int> seen;
    for (size_t i = 0; i < expected.size(); ++i) {
        const int before = PreloadCounter();
        EXPECT_TRUE(PreloadStep());
        seen.push_back(PreloadCounter());
        // Textures come with the step from 30, sounds with the one from 50.
        EXPECT_EQ(before >= 30, TexturesIn()) << "after the step from " << before;
        EXPECT_EQ(before >= 50, SoundsIn()) << "after the step from " << before;
    }
    EXPECT_EQ(expected, seen);
    // Seventeen of the steps wait 10 ms each to pace the bar; headless that
    // is virtual time, given to the next frame.
    EXPECT_NEAR(0.17, platform::CurrentHeadless()->PausedSeconds(), 1e-9);
    EXPECT_EQ(errorsAtStart, env.Errors().size()) << env.Errors().back();
}

TEST_F(PreloadTest, DoneOrStrayCounterStaysPut) {
    for (int value : {kPreloadDone, 111, 7, -5, 1000}) {
        PreloadCounter() = value;
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(PreloadStep());
        EXPECT_EQ(value, PreloadCounter());
    }
    EXPECT_FALSE(TexturesIn()) << "no stage ran";
}

}  // namespace
