#include "game/shell/preload.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/p_core.h"
#include "engine/p_sound.h"
#include "engine/p_texture.h"
#include "game/city/m_man.h"
#include "game/city/m_map.h"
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
    void TearDown() override {
        GameConfig() = _GAME_CONFIG();
        HeadlessEngineTest::TearDown();
    }

    static bool TexturesIn() { return p_engine::FindTexture("digits") != nullptr; }
    static bool SoundsIn() { return p_engine::FindSound("button_click", false) != nullptr; }
    // The city's set-up loads its pictures and reads its inhabitants.
    static bool CityIn() { return p_engine::FindTexture("m_back_1") != nullptr && _M_MEN::Count() > 0; }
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

// A hurried loading runs the steps to each stage at once: the same stages in
// the same order, only the waits that pace the bar left out.
TEST_F(PreloadTest, HurriedRunsToEachStageWithoutWaiting) {
    _M_MAP::Shutdown();
    const struct {
        int after;  // the counter after the call
        bool textures, sounds, city;
    } calls[] = {{35, true, false, false}, {55, true, true, false}, {75, true, true, true}, {110, true, true, true},
                 {110, true, true, true}};
    ASSERT_FALSE(CityIn());
    const size_t errorsAtStart = env.Errors().size();
    for (const auto& c : calls) {
        PreloadToNextStage();
        EXPECT_EQ(c.after, PreloadCounter());
        EXPECT_EQ(c.textures, TexturesIn()) << c.after;
        EXPECT_EQ(c.sounds, SoundsIn()) << c.after;
        EXPECT_EQ(c.city, CityIn()) << c.after;
    }
    EXPECT_EQ(0.0, platform::CurrentHeadless()->PausedSeconds()) << "no wait paces a hurried bar";
    EXPECT_EQ(errorsAtStart, env.Errors().size()) << env.Errors().back();

    // Hurried half-way: on to the next stage from where the bar stands, no further.
    _M_MAP::Shutdown();
    PreloadCounter() = 40;
    PreloadToNextStage();
    EXPECT_EQ(55, PreloadCounter());
    EXPECT_FALSE(CityIn());
    for (int stray : {7, -5, 111}) {
        PreloadCounter() = stray;
        PreloadToNextStage();
        EXPECT_EQ(stray, PreloadCounter());
    }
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
