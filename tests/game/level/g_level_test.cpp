// Window 1 on levels started through the launcher: which of its steps run
// under transitions, pop-ups and before play, when the level may end, the
// start of play, a level won through the field's reports, and the panels
// drawn mid-level against stored pictures.
#include "game/level/g_level.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/p_core.h"
#include "engine/p_input.h"
#include "game/level/g_int_task.h"
#include "game/level/g_int_timer.h"
#include "game/level/g_level_stat.h"
#include "game/level/level_counters.h"
#include "game/shell/level_session.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"
#include "level_screen_fixture.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/golden.h"

using namespace game;
using levelscreen::Level;
namespace S = _LEVEL_SESSION;
namespace T = _G_INT_TIMER;

namespace {

constexpr int kPause = 4;
constexpr int kTips = 8;
constexpr int kEscape = 27;

class LevelScreen : public levelscreen::LevelScreenTest {
protected:
    void TearDown() override {
        _TRANSITION::Reset();
        LevelScreenTest::TearDown();
    }
    // The engine again, running `frames` frames of 20 ms through the game's
    // callbacks, `script` called before each.
    // `lua` is run into the game configuration before the level opens.
    void Run(long frames, std::function<void(long)> script, Level level, const std::string& lua = "") {
        env.Shutdown();
        platform::HeadlessOptions o = testsupport::Frames(frames, 0.02f);
        o.beforeFrame = [this, script](long frame) { script(frame); };
        StartEngine(o);
        if (!lua.empty()) Configure(lua);
        // The board is drawn: the same chips on every run.
        p_engine::SeedRandom(1);
        Open(level);
        BeginPlay();
        p_engine::RunMainLoop();
    }
    void Key(int vk) {
        platform::CurrentHeadless()->SetKey(vk, true);
        p_engine::UpdateInput();
        platform::CurrentHeadless()->SetKey(vk, false);
        p_engine::UpdateInput();
    }
};

TEST_F(LevelScreen, UpdateStandsStillUnderTransitionsAndPopups) {
    struct Case {
        const char* name;
        bool transition, popup;
        int fieldInPlay;
        bool runs;
    } cases[] = {
        {"in play", false, false, 1, true},
        {"under a transition", true, false, 1, false},
        {"under a pop-up window", false, true, 1, false},
        {"level not running", false, false, 0, true},
    };
    for (const Case& c : cases) {
        Open(Level::Normal);
        BeginPlay();
        _G_LEVEL::Level().stepTimer.Finish();
        bool delayedRan = false;
        S::DelayedCalls().Add([&] { delayedRan = true; }, 0);
        _G_LEVEL_STAT::fieldIdle = true;
        if (c.transition) _TRANSITION::Start(0);
        S::levelPopup = c.popup;
        S::fieldInPlay = c.fieldInPlay;
        _G_LEVEL::Update();
        EXPECT_EQ(c.runs, delayedRan) << c.name << ": the level's delayed calls";
        EXPECT_EQ(c.runs, !_G_LEVEL_STAT::fieldIdle) << c.name << ": the panels' update";
        EXPECT_EQ(c.runs, S::playStarted) << c.name << ": the start countdown";
        EXPECT_TRUE(_G_LEVEL::Render()) << c.name << ": drawn in every case";
        _TRANSITION::Reset();
        S::levelPopup = false;
    }
}

TEST_F(LevelScreen, ControlTakesInputOnlyInPlay) {
    struct Case {
        const char* name;
        bool transition, popup, tip, playStarted;
        bool pauses;
    } cases[] = {
        {"in play", false, false, false, true, true},
        {"before play has started", false, false, false, false, false},
        {"under a transition", true, false, false, true, false},
        {"under a pop-up window", false, true, false, true, false},
        {"with the tip window open", false, false, true, true, false},
    };
    for (const Case& c : cases) {
        Open(Level::Normal);
        S::levelPopup = c.popup;
        S::playStarted = c.playStarted;
        if (c.transition) _TRANSITION::Start(0);
        if (c.tip) OpenWindow(kTips);
        Key(kEscape);
        _G_LEVEL::Control();
        EXPECT_EQ(c.pauses, IsWindowOpen(kPause)) << c.name << ": Escape leads to the pause window";
        CloseWindow(kPause);
        CloseWindow(kTips);
        _TRANSITION::Reset();
    }
}

TEST_F(LevelScreen, MayEndWaitsForEverythingInFlight) {
    struct Case {
        const char* name;
        std::function<void()> set;
    } cases[] = {
        {"the field is busy", [] { _G_LEVEL_STAT::fieldIdle = false; }},
        {"a time flight", [] { T::panel.time_fly_active[19] = true; }},
        {"a gold flight", [] { T::panel.gold_fly_active[49] = true; }},
        {"time pouring in", [] { T::panel.time_add_running = true; }},
        {"score still counting", [] { T::scorePending = 10; }},
        {"gold still counting", [] { T::goldPending = 1; }},
        {"a task completing",
         [] {
             _G_INT_TASK::panel.slots[0].completed = true;
             _G_INT_TASK::panel.slots[0].finished = false;
         }},
        {"the tip window", [] { OpenWindow(kTips); }},
    };
    for (const Case& c : cases) {
        Open(Level::Normal);
        _G_LEVEL_STAT::fieldIdle = true;
        ASSERT_TRUE(_G_LEVEL::MayEnd()) << c.name;
        EXPECT_TRUE(_G_LEVEL::IsIdle());
        c.set();
        EXPECT_FALSE(_G_LEVEL::MayEnd()) << c.name;
        CloseWindow(kTips);
    }
}

TEST_F(LevelScreen, InitBindsTheClickOnce) {
    Open(Level::Normal);
    Open(Level::Bonus);
    EXPECT_EQ(1u, _G_LEVEL::Level().click.Keys().size());
    EXPECT_FALSE(_G_LEVEL::Level().winRequested || _G_LEVEL::Level().failRequested);
}

TEST_F(LevelScreen, RestoringTheStartCountersDropsWhatStillCounts) {
    Open(Level::Normal);
    Profile().score += 500;
    T::AddScore(5, 70, 0, 0);
    T::AddGold(1, 30, 0, 0, 0);
    RestoreLevelStartCounters();
    EXPECT_EQ(0, T::scorePending);
    EXPECT_EQ(0, T::goldPending);
    EXPECT_EQ(LevelStartSnapshot().score, Profile().score);
}

TEST_F(LevelScreen, StartOfPlayShowsThePanelsThenLetsPlayBegin) {
    long startedAt = -1;
    Run(
        150,
        [&](long frame) {
            if (startedAt < 0 && S::playStarted) startedAt = frame;
        },
        Level::Normal);
    EXPECT_NEAR(101, startedAt, 2) << "2000 ms of 20-ms frames";
    EXPECT_FALSE(_G_LEVEL::Level().starting);
    EXPECT_FALSE(T::panel.start_sequence_on) << "the column has risen";
    EXPECT_FALSE(T::panel.clock_running) << "the clock waits for the first chain";
}

// The first level won through what the field reports while the player
// plays: chains of red chips and their score, the field waiting for input.
TEST_F(LevelScreen, NormalLevelWonThroughTheFieldsReports) {
    const testsupport::GoldenPicture picture("level", "normal_level_mid");
    const int score = Profile().score;
    long wonAt = -1, endableAt = -1;
    Run(
        700,
        [&](long frame) {
            _G_LEVEL_STAT::SetFieldIdle();
            if (frame == 110) {
                _G_LEVEL_STAT::AddTurn();
                _G_INT_TASK::AddProgress(8, 12, 0);
                T::AddScore(5, 600, 400, 300);
                T::AddGold(4, 0, 300, 200, 0);
            }
            if (frame == 160) p_engine::TakeScreenshot(picture.Shot());
            if (frame == 170) {
                for (int i = 0; i < 3; ++i) _G_LEVEL_STAT::AddTurn();
                _G_INT_TASK::AddProgress(8, 18, 0);
                T::AddScore(5, 2400, 420, 320);
            }
            if (wonAt < 0 && _G_LEVEL::Level().winRequested) wonAt = frame;
            if (wonAt >= 0 && endableAt < 0 && _G_LEVEL::MayEnd()) endableAt = frame;
        },
        Level::Normal);
    EXPECT_GT(wonAt, 170) << "won when the score task reached 3000";
    EXPECT_GT(endableAt, wonAt) << "the level may end once the completions have played";
    EXPECT_FALSE(_G_LEVEL::Level().failRequested);
    EXPECT_EQ(3000, T::score);
    EXPECT_EQ(score + 3000, Profile().score);
    EXPECT_TRUE(T::panel.clock_running);
    EXPECT_GT(T::gold, 40) << "the chip task's gold prize and a tile";
    EXPECT_TRUE(_G_INT_TASK::panel.slots[0].finished && _G_INT_TASK::panel.slots[1].finished);
    EXPECT_FALSE(_G_INT_TASK::panel.slots[2].completed) << "the optional coin task stays open";
    picture.ExpectMatches({testsupport::kGameScreenPixels / 200, 2.0});
}

// The clock of a short level run low after the first chain: the warning
// look of the column and the low-time notice.
TEST_F(LevelScreen, LowTimeWarningMidLevel) {
    const testsupport::GoldenPicture picture("level", "normal_level_low_time");
    bool warned = false;
    Run(
        400,
        [&](long frame) {
            _G_LEVEL_STAT::SetFieldIdle();
            if (frame == 110) _G_LEVEL_STAT::AddTurn();
            warned = warned || T::panel.warning_on;
            if (frame == 390) p_engine::TakeScreenshot(picture.Shot());
        },
        Level::Normal, "levels_timer.level_0_basic_01 = { ttime = 20, rank_expert_per = 90, rank_master_per = 80 }");
    EXPECT_TRUE(warned);
    EXPECT_TRUE(T::panel.warning_notice_shown);
    EXPECT_EQ(2, T::panel.rank);
    EXPECT_FALSE(_G_LEVEL::Level().failRequested) << "time is left";
    picture.ExpectMatches({testsupport::kGameScreenPixels / 200, 2.0});
}

TEST_F(LevelScreen, PuzzlePanelMidLevel) {
    const testsupport::GoldenPicture picture("level", "puzzle_level_mid");
    Run(
        260,
        [&](long frame) {
            _G_LEVEL_STAT::SetFieldIdle();
            if (frame == 110)
                for (int i = 0; i < 5; ++i) _G_LEVEL_STAT::AddTurn();
            if (frame == 250) p_engine::TakeScreenshot(picture.Shot());
        },
        Level::Puzzle);
    EXPECT_EQ(7, T::puzzleTurnsLeft);
    EXPECT_FLOAT_EQ(175.0f, T::panel.puzzle_fill_shown) << "the column has come down to 7 of 12";
    picture.ExpectMatches({testsupport::kGameScreenPixels / 200, 2.0});
}

}  // namespace
