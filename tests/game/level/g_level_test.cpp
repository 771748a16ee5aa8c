// Window 1 on levels started through the launcher: which of its steps run
// under transitions, pop-ups and before play, when the level may end, the
// start of play, a level won through the field's reports, and the panels
// drawn mid-level against stored pictures.
#include "game/level/g_level.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/p_core.h"
#include "engine/p_input.h"
#include "game/field/g_chain_search.h"
#include "game/field/g_field_autoplay.h"
#include "game/field/g_field_drag.h"
#include "game/field/g_field_update.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_int_task.h"
#include "game/level/g_int_timer.h"
#include "game/level/g_int_up.h"
#include "game/level/g_int_view.h"
#include "game/level/g_level_stat.h"
#include "game/level/level_counters.h"
#include "game/shell/level_session.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_state.h"
#include "game/windows/city/a44_gamehelp.h"
#include "game/windows/front/a25_trophies.h"
#include "game/windows/front/a4_pause.h"
#include "game/windows/level/a8_tips.h"
#include "level_screen_fixture.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/golden.h"

using namespace game;
using levelscreen::Level;
namespace S = _LEVEL_SESSION;
namespace T = _G_INT_TIMER;

namespace {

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
        // These runs are about the panels and sequences, not the tips.
        for (bool& tip : Profile().is_tip) tip = false;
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
        if (c.tip) OpenWindow(window_id::kTips);
        Key(kEscape);
        _G_LEVEL::Control();
        EXPECT_EQ(c.pauses, IsWindowOpen(window_id::kPause)) << c.name << ": Escape leads to the pause window";
        CloseWindow(window_id::kPause);
        CloseWindow(window_id::kTips);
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
        {"the tip window", [] { OpenWindow(window_id::kTips); }},
        {"a tip waiting in the queue", [] { _A8_TIPS::RequestTip(0, _A8_TIPS::kBoard); }},
        {"a hero power", [] { _G_GAMEFIELD::State().hero_power_active = 1; }},
    };
    for (const Case& c : cases) {
        Open(Level::Normal);
        _G_LEVEL_STAT::fieldIdle = true;
        ASSERT_TRUE(_G_LEVEL::MayEnd()) << c.name;
        EXPECT_TRUE(_G_LEVEL::IsIdle());
        c.set();
        EXPECT_FALSE(_G_LEVEL::MayEnd()) << c.name;
        CloseWindow(window_id::kTips);
        _A8_TIPS::ClearQueue();
        _G_GAMEFIELD::State().hero_power_active = 0;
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
            // Once the tile has landed on the gold counter and its pulse is over.
            if (frame == 178) p_engine::TakeScreenshot(picture.Shot());
            if (frame == 180) {
                for (int i = 0; i < 3; ++i) _G_LEVEL_STAT::AddTurn();
                _G_INT_TASK::AddProgress(8, 18, 0);
                T::AddScore(5, 2400, 420, 320);
            }
            if (wonAt < 0 && _G_LEVEL::Level().winRequested) wonAt = frame;
            if (wonAt >= 0 && endableAt < 0 && _G_LEVEL::MayEnd()) endableAt = frame;
        },
        Level::Normal);
    EXPECT_GT(wonAt, 180) << "won when the score task reached 3000";
    EXPECT_GT(endableAt, wonAt) << "the level may end once the completions have played";
    EXPECT_FALSE(_G_LEVEL::Level().failRequested);
    EXPECT_EQ(3000, T::score);
    EXPECT_EQ(score + 3000, Profile().score);
    EXPECT_TRUE(T::panel.clock_running);
    EXPECT_GT(T::gold, 40) << "the chip task's gold prize and a tile";
    EXPECT_TRUE(_G_INT_TASK::panel.slots[0].finished && _G_INT_TASK::panel.slots[1].finished);
    EXPECT_FALSE(_G_INT_TASK::panel.slots[2].completed) << "the optional coin task stays open";
    picture.ExpectMatches(testsupport::kPictureTolerance);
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
    picture.ExpectMatches(testsupport::kPictureTolerance);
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
    picture.ExpectMatches(testsupport::kPictureTolerance);
}

// The puzzle, cut to 5 turns, played by the mouse with chains of three its
// tasks do not count, and when none is left one of the colour whose task
// still needs the most (so no task completes), until no turn is left: the
// board settles, the fail is asked for and the failed sequence opens
// window 36.
TEST_F(LevelScreen, PuzzleLostOnItsTurnsEndsByRealChains) {
    namespace F = _G_GAMEFIELD;
    std::vector<CellXY> path;
    size_t next = 0;
    int turnsBefore = -1;
    long lastTurnAt = -1, failAt = -1, windowAt = -1;
    auto skinOf = [](const std::vector<CellXY>& p) {
        for (const CellXY& c : p) {
            const _G_FIELD_ELEMENT& e = F::State().board.Element(c.x, c.y);
            if (F::IsChipOrTrigger(e.kind)) return e.skin;
        }
        return -1;
    };
    auto choose = [&]() {
        F::FindChains(0);
        std::vector<CellXY> free, spare;
        int spareNeeds = -1;
        for (int c = 0; c < F::kMaxChains; ++c) {
            std::vector<CellXY> p = fieldplay::PathThroughChain(c);
            if (p.size() < 3) continue;
            p.resize(3);  // the least a chain takes off
            const int skin = skinOf(p);
            const int needs = skin >= 0 ? _G_INT_TASK::OpenTaskRemaining(8, skin) : 0;
            if (needs <= 0) {
                if (free.empty()) free = p;
            } else if (needs > spareNeeds) {
                spare = p;
                spareNeeds = needs;
            }
        }
        return free.empty() ? spare : free;
    };
    Run(
        3000,
        [&](long frame) {
            platform::HeadlessGraphics* h = platform::CurrentHeadless();
            const _G_LEVEL::Record& L = _G_LEVEL::Level();
            if (lastTurnAt < 0 && T::puzzleTurnsLeft == 0) lastTurnAt = frame;
            if (failAt < 0 && L.failRequested) failAt = frame;
            if (windowAt < 0 && IsWindowOpen(36)) {
                windowAt = frame;
                p_engine::RequestQuit();
            }
            if (lastTurnAt >= 0 && frame - lastTurnAt > 1500) p_engine::RequestQuit();
            if (L.failRequested || L.winRequested || T::puzzleTurnsLeft == 0) {
                if (!path.empty()) h->SetKey(1, false);
                path.clear();
                return;
            }
            if (turnsBefore >= 0) {
                // Released: the next chain once the turn has counted.
                if (_G_LEVEL_STAT::turns != turnsBefore) turnsBefore = -1;
                return;
            }
            if (path.empty()) {
                if (!S::playStarted || !F::State().is_shown || F::State().is_appearing || !fieldplay::WaitsForInput())
                    return;
                path = choose();
                next = 0;
                if (path.empty()) return;
            }
            if (next < path.size()) {
                const _G_FIELD_CELL& c = F::State().board.Cell(path[next].x, path[next].y);
                h->MoveMouse(static_cast<float>(c.px), static_cast<float>(c.py));
                if (next == 0) h->SetKey(1, true);
                ++next;
                return;
            }
            h->SetKey(1, false);
            path.clear();
            turnsBefore = _G_LEVEL_STAT::turns;
        },
        Level::Puzzle, "levels_timer.level_0_basic_06 = { ttime = 5 }");
    ASSERT_GT(lastTurnAt, 0) << "every turn played; turns left " << T::puzzleTurnsLeft;
    EXPECT_FALSE(_G_LEVEL::Level().winRequested) << "the tasks stay open";
    ASSERT_GT(failAt, lastTurnAt) << "the fail is asked for once the board has settled";
    EXPECT_LT(failAt - lastTurnAt, 300) << "within 6 s of the last turn";
    ASSERT_GT(windowAt, failAt) << "window 36 opens";
    EXPECT_NEAR(350, windowAt - failAt, 5) << "the failed sequence's 7 s";
}

// Both ends requested in one frame, and each alone: a win begins only in a
// frame in which the level may end, and a requested win keeps the fail
// from beginning.
TEST_F(LevelScreen, AWinRequestedOverridesAFail) {
    struct Case {
        const char* name;
        bool win, fail, mayEnd;
        bool won, failed;
    } cases[] = {
        {"both in one frame", true, true, true, true, false},
        {"a win alone", true, false, true, true, false},
        {"a fail alone", false, true, true, false, true},
        {"a win while the field is busy", true, false, false, false, false},
        {"both while the field is busy", true, true, false, false, false},
    };
    for (const Case& c : cases) {
        Open(Level::Normal);
        BeginPlay();
        _G_LEVEL::Level().stepTimer.Finish();
        _G_LEVEL::UpdateLevelEnd();
        ASSERT_TRUE(S::playStarted) << c.name;
        _G_LEVEL_STAT::fieldIdle = c.mayEnd;
        _G_LEVEL::Level().winRequested = c.win;
        _G_LEVEL::Level().failRequested = c.fail;
        _G_LEVEL::UpdateLevelEnd();
        EXPECT_EQ(c.won, _G_LEVEL::Level().won) << c.name;
        EXPECT_EQ(c.failed, _G_LEVEL::Level().failed) << c.name;
        EXPECT_EQ(!c.won && !c.failed, S::playStarted) << c.name << ": play stops when a sequence begins";
    }
}

TEST_F(LevelScreen, WinPrizesByMode) {
    struct Case {
        const char* mode;
        int score, chest, rank;
    } cases[] = {
        // 0.04 x 3010 = 120.4; 10 x 3 chests; the rank's 50.
        {"normal", 120, 0, 50},
        {"med", 120, 0, 50},
        {"bonus", 120, 30, 0},
        {"puzzle", 120, 0, 0},
    };
    for (const Case& c : cases) {
        const _G_LEVEL::WinPrizes w = _G_LEVEL::ComputeWinPrizes(c.mode, 0.04f, 3010, 10.0f, 3, 50);
        EXPECT_EQ(c.score, w.score) << c.mode;
        EXPECT_EQ(c.chest, w.chest) << c.mode;
        EXPECT_EQ(c.rank, w.rank) << c.mode;
    }
    EXPECT_EQ(0, _G_LEVEL::ComputeWinPrizes("normal", 0.05f, 19, 10, 0, 0).score) << "0.95 is truncated";
}

TEST_F(LevelScreen, MusicDipsOnlyWhenLouderThanAThirdOfTheSound) {
    struct Case {
        int sound, music, dip;
    } cases[] = {
        {90, 50, 30}, {90, 31, 30}, {90, 30, -1}, {0, 50, -1}, {90, 0, -1}, {2, 1, 0}, {100, 100, 33},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.dip, _G_LEVEL::MusicDipVolume(c.sound, c.music)) << c.sound << ", " << c.music;
}

// A short clock runs out after the first chain: the failed sequence waits
// 1.5 s, shows its text for 3.5 s, hides the panels for 2 s and opens
// window 36; the level's score goes back to its start.
TEST_F(LevelScreen, FailedSequenceLeadsToTheFailedWindow) {
    long beganAt = -1, openedAt = -1;
    Run(
        900,
        [&](long frame) {
            _G_LEVEL_STAT::SetFieldIdle();
            if (frame == 110) {
                _G_LEVEL_STAT::AddTurn();
                T::AddScore(5, 300, 400, 300);
            }
            if (beganAt < 0 && _G_LEVEL::Level().failed) beganAt = frame;
            if (openedAt < 0 && IsWindowOpen(36)) openedAt = frame;
        },
        Level::Normal, "levels_timer.level_0_basic_01 = { ttime = 4, rank_expert_per = 90, rank_master_per = 80 }");
    ASSERT_GT(beganAt, 110);
    ASSERT_GT(openedAt, beganAt);
    EXPECT_NEAR(350, openedAt - beganAt, 3) << "7 s of 20-ms frames";
    EXPECT_FALSE(_G_LEVEL::Level().failed) << "cleared when window 36 opens";
    EXPECT_TRUE(S::levelPopup);
    EXPECT_EQ(LevelStartSnapshot().score, Profile().score);
    EXPECT_EQ(0, T::scorePending);
}

// A lost level checks the trophies of a level's end too: a player whose
// completed puzzles have reached the first threshold earns trophy 6 when
// the panels go, and window 36 waits until its notice has been shown.
TEST_F(LevelScreen, FailedLevelChecksTheLevelEndTrophiesAndWaitsForThem) {
    constexpr int kStatPuzzlesCompleted = 12;
    long queuedAt = -1, openedAt = -1;
    bool openWhilePending = false;
    Run(
        1600,
        [&](long frame) {
            if (frame == 0) {
                _A25_TROPHIES::Clear();
                int threshold = 0;
                for (int i = 0; i < _A25_TROPHIES::kThresholdCount; ++i)
                    if (std::string(_A25_TROPHIES::kThresholdKeys[i]) == "trophy_puzzle_completed_1")
                        threshold = _A25_TROPHIES::Trophies().Thresholds()[i];
                ASSERT_GT(threshold, 0);
                Profile().stat[kStatPuzzlesCompleted] = threshold;
            }
            _G_LEVEL_STAT::SetFieldIdle();
            if (frame == 110) {
                _G_LEVEL_STAT::AddTurn();
                T::AddScore(5, 300, 400, 300);
            }
            const bool pending = _A25_TROPHIES::IsPendingForScreen(_A25_TROPHIES::kLevelEnded);
            if (queuedAt < 0 && _A25_TROPHIES::IsQueued(6)) queuedAt = frame;
            if (pending && IsWindowOpen(36)) openWhilePending = true;
            if (openedAt < 0 && IsWindowOpen(36)) openedAt = frame;
        },
        Level::Normal, "levels_timer.level_0_basic_01 = { ttime = 4, rank_expert_per = 90, rank_master_per = 80 }");
    ASSERT_GT(queuedAt, 110) << "the lost level queued trophy 6";
    EXPECT_FALSE(_A25_TROPHIES::IsQueued(7)) << "the second threshold is not reached";
    EXPECT_FALSE(openWhilePending);
    if (openedAt >= 0) {
        EXPECT_GT(openedAt, queuedAt);
    }
    _A25_TROPHIES::Clear();
}

// The first level's tasks done through the field's reports: the win text,
// the time-bonus count (finished at once by a click, or left to run), the
// prizes and window 7.
TEST_F(LevelScreen, WonSequenceCountsTheBonusThenOpensTheSummary) {
    struct Case {
        const char* name;
        bool click;
        long minFrames, maxFrames;  // from the win's begin to window 7
    } cases[] = {
        {"the count left to run", false, 150, 600},
        {"a click finishes the count", true, 105, 120},
    };
    for (const Case& c : cases) {
        long beganAt = -1, openedAt = -1;
        int levelScore = 0;
        Run(
            1100,
            [&](long frame) {
                _G_LEVEL_STAT::SetFieldIdle();
                if (frame == 110) {
                    _G_LEVEL_STAT::AddTurn();
                    _G_INT_TASK::AddProgress(8, 30, 0);
                    T::AddScore(5, 3000, 400, 300);
                }
                if (beganAt < 0 && _G_LEVEL::Level().won) beganAt = frame;
                // The click in the count's first frames.
                if (c.click && beganAt >= 0 && frame == beganAt + 55)
                    platform::CurrentHeadless()->SetKey(1, true);
                if (c.click && beganAt >= 0 && frame == beganAt + 56)
                    platform::CurrentHeadless()->SetKey(1, false);
                if (openedAt < 0 && IsWindowOpen(7)) {
                    openedAt = frame;
                    levelScore = T::score;
                }
            },
            Level::Normal);
        ASSERT_GT(beganAt, 110) << c.name;
        ASSERT_GT(openedAt, beganAt) << c.name;
        EXPECT_GE(openedAt - beganAt, c.minFrames) << c.name;
        EXPECT_LE(openedAt - beganAt, c.maxFrames) << c.name;
        EXPECT_EQ(6, _G_LEVEL::Level().endStep) << c.name << ": the last step, past the level-end trophies";
        EXPECT_TRUE(_G_LEVEL::Level().won) << c.name << ": stays set";
        EXPECT_EQ(3000, levelScore) << c.name;
        // Difficulty 1: 0.04 of the level score.
        EXPECT_EQ(120, T::scorePart) << c.name;
        EXPECT_GT(T::timePrize, 0) << c.name << ": the time left paid gold";
        EXPECT_EQ(1, _G_LEVEL_STAT::rankHero) << c.name << ": won in hero time";
    }
}

// A tip queued while a hero power aims or strikes would hold the input the
// power waits for: window 1 asks for no board tip meanwhile.
TEST_F(LevelScreen, NoBoardTipIsAskedForWhileAHeroPowerRuns) {
    struct Case {
        const char* name;
        uint8_t targeting, firing;
        bool queued;
    } cases[] = {
        {"no power", 0, 0, true},
        {"a target being chosen", 1, 1, false},
        {"a strike", 0, 1, false},
    };
    for (const Case& c : cases) {
        Open(Level::Normal);
        BeginPlay();
        _G_GAMEFIELD::State().hero_targeting = c.targeting;
        _G_GAMEFIELD::State().hero_power_active = c.firing;
        _G_LEVEL::Update();
        EXPECT_EQ(c.queued, _A8_TIPS::QueuedCount() > 0) << c.name << ": the first level's chain tip";
        EXPECT_EQ(!c.queued && c.firing, _G_LEVEL::HeroPowerRuns()) << c.name;
        _G_GAMEFIELD::State().hero_targeting = _G_GAMEFIELD::State().hero_power_active = 0;
    }
}

// Window 1 in play on the first level, its input driven one frame at a
// time: the mouse and keys set, the input read, window 1's control run.
class LevelPanels : public LevelScreen {
protected:
    void SetUp() override {
        LevelScreen::SetUp();
        for (bool& tip : Profile().is_tip) tip = false;
    }
    void Play(const std::string& lua = "") {
        if (!lua.empty()) Configure(lua);
        Open(Level::Normal);
        BeginPlay();
        _G_LEVEL::Level().stepTimer.Finish();
        _G_LEVEL::UpdateLevelEnd();
        ASSERT_TRUE(S::playStarted);
        _G_LEVEL_STAT::fieldIdle = true;
    }
    void Frame(float x, float y, int key = 0, bool down = false) {
        platform::HeadlessGraphics* h = platform::CurrentHeadless();
        h->MoveMouse(x, y);
        if (key) h->SetKey(key, down);
        p_engine::UpdateInput();
        _G_LEVEL::Control();
        // Drawing places the buttons where the next step tests the mouse.
        _G_LEVEL::Render();
    }
public:
    // Over the point, down and up: a click as the buttons take one.
    void Click(float x, float y, int button = 1) {
        // A button tests the mouse against the place its last step saw.
        Frame(x, y);
        Frame(x, y);
        Frame(x, y, button, true);
        Frame(x, y, button, false);
    }
    void Press(int vk) {
        Frame(kAside, kAside, vk, true);
        Frame(kAside, kAside, vk, false);
    }
protected:
    static constexpr float kViewX = 54, kViewY = 700;
    static constexpr float kMenuX = 54, kMenuY = 742;
    static constexpr float kHelpX = 124, kHelpY = 742;
    static constexpr float kAside = 500;  // over the board, on no button
};

// The click that enters view mode does not also leave it; Escape, the left
// and the right button each leave it, Escape without opening the pause
// window, and leaving starts the clock though no chain has been made.
TEST_F(LevelPanels, ViewModeIsLeftByTheNextEscapeOrClick) {
    struct Case {
        const char* name;
        int key;
    } cases[] = {{"Escape", kEscape}, {"the left button", 1}, {"the right button", 2}};
    for (const Case& c : cases) {
        Play();
        ASSERT_FALSE(T::panel.clock_running);
        Click(kViewX, kViewY);
        ASSERT_TRUE(_G_INT_VIEW::viewMode) << c.name;
        EXPECT_FALSE(T::panel.clock_running);
        Frame(kAside, kAside);
        EXPECT_TRUE(_G_INT_VIEW::viewMode) << c.name << ": the entering click is seen once";
        Frame(kAside, kAside, c.key, true);
        Frame(kAside, kAside, c.key, false);
        EXPECT_FALSE(_G_INT_VIEW::viewMode) << c.name;
        EXPECT_FALSE(IsWindowOpen(window_id::kPause)) << c.name;
        EXPECT_TRUE(T::panel.clock_running) << c.name << ": leaving starts the clock";
    }
}

TEST_F(LevelPanels, InViewModeTheMenuAndItsButtonsRest) {
    struct Case {
        const char* name;
        std::function<void(LevelPanels*)> act;
        int window;
    } cases[] = {
        {"Escape", [](LevelPanels* t) { t->Press(kEscape); }, window_id::kPause},
        {"the menu button", [](LevelPanels* t) { t->Click(kMenuX, kMenuY); }, window_id::kPause},
        {"the help button", [](LevelPanels* t) { t->Click(kHelpX, kHelpY); }, window_id::kGameHelp},
    };
    for (const Case& c : cases) {
        for (bool view : {false, true}) {
            Play();
            _G_INT_VIEW::viewMode = view;
            c.act(this);
            EXPECT_EQ(!view, IsWindowOpen(c.window)) << c.name << (view ? " in view mode" : " in play");
            if (IsWindowOpen(window_id::kPause)) _A4_PAUSE::Close();
            if (IsWindowOpen(window_id::kGameHelp)) _A44_GAMEHELP::Close();
            EXPECT_FALSE(S::levelPopup) << c.name;
        }
    }
}

// The help window stops the level while it is read and lets it go on.
TEST_F(LevelPanels, TheHelpWindowHoldsTheLevel) {
    Play();
    Click(kHelpX, kHelpY);
    ASSERT_TRUE(IsWindowOpen(window_id::kGameHelp));
    EXPECT_TRUE(S::levelPopup);
    _A44_GAMEHELP::Close();
    EXPECT_FALSE(S::levelPopup);
    EXPECT_TRUE(IsWindowOpen(1));
}

TEST_F(LevelPanels, TheViewButtonWaitsForAnIdleLevelWithoutAnEnd) {
    struct Case {
        const char* name;
        std::function<void()> set;
        bool enters;
    } cases[] = {
        {"idle", [] {}, true},
        {"the field busy", [] { _G_LEVEL_STAT::fieldIdle = false; }, false},
        {"a gold flight", [] { T::panel.gold_fly_active[0] = true; }, false},
        {"a win requested", [] { _G_LEVEL::Level().winRequested = true; }, false},
        {"a fail requested", [] { _G_LEVEL::Level().failRequested = true; }, false},
    };
    for (const Case& c : cases) {
        Play();
        c.set();
        Frame(kViewX, kViewY);
        Frame(kViewX, kViewY);
        c.set();
        Frame(kViewX, kViewY, 1, true);
        c.set();
        Frame(kViewX, kViewY, 1, false);
        EXPECT_EQ(c.enters, _G_INT_VIEW::viewMode) << c.name;
        T::panel.gold_fly_active[0] = false;
    }
}

TEST_F(LevelPanels, TheUpCaptionShowsOnlyWithTheDebugSwitch) {
    EXPECT_EQ("Chapter 1, level 5 (normal)", _G_INT_UP::Caption("Chapter %1%, level %2% (%3%)", 0, 4, "normal"));
    EXPECT_EQ("3/8", _G_INT_UP::Caption("%1%/%2%", 2, 7, "")) << "a format may leave values out";
    EXPECT_EQ("bad %", _G_INT_UP::Caption("bad %", 0, 0, "")) << "a broken format stands as it is";
    EXPECT_EQ("", _G_INT_UP::ModeCaptionKey("arcade"));
    EXPECT_EQ("med_mode", _G_INT_UP::ModeCaptionKey("med"));
    // The plank alone, without its caption, is an empty plate: not drawn.
    auto drawCalls = [] {
        platform::Graphics* gfx = p_engine::GetGraphics();
        gfx->BeginScene();
        _G_INT_UP::Render();
        gfx->EndScene();
        return gfx->DrawCallsLastFrame();
    };
    Play();
    EXPECT_FALSE(_G_INT_UP::CaptionShown());
    EXPECT_EQ(0, drawCalls());
    Play("debug.gamefield_up_panel = true");
    EXPECT_TRUE(_G_INT_UP::CaptionShown());
    EXPECT_GT(drawCalls(), 0);
}

}  // namespace
