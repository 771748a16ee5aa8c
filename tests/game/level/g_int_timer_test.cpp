// The timer, score and gold panel on a level started through the launcher:
// its set-up per mode and difficulty, the frame's counting, pouring, rank
// changes, time-out and time bonus, and the fly-ins.
#include "game/level/g_int_timer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/p_text_node.h"
#include "game/level/g_int_task.h"
#include "game/level/g_level.h"
#include "game/level/g_level_stat.h"
#include "game/shell/level_session.h"
#include "game/shell/level_win.h"
#include "game/shell/profile.h"
#include "level_screen_fixture.h"

using namespace game;
using levelscreen::Level;
namespace T = _G_INT_TIMER;

namespace {

class Timer : public levelscreen::LevelScreenTest {
protected:
    // P refers to the timer module's single global panel record, which each Open sets up again.
    T::Record& P = T::panel;

    // Returns "?" for a node that is not text. Otherwise it narrows each UTF-16 unit to a char,
    // which is enough for digits, signs and the colon.
    std::string Text(const p_engine::NodePtr& node) {
        auto t = std::dynamic_pointer_cast<p_engine::TextNode>(node);
        if (!t) return "?";
        std::string out;
        for (char16_t c : t->GetText()) out += static_cast<char>(c);
        return out;
    }
    // A normal level won with 60 s left, paid 5 gold a second over 3 s.
    void StartTimeBonus() {
        // At a payment step of 1000 ms, 60000 ms left gives 60 payments of 5, which is 300 gold.
        Open(Level::Normal);
        P.time_left = 60000;
        P.bonus_nominal_time = 3000;
        P.bonus_time_score = 1000;
        P.bonus_time_score_d = 5;
        T::StartBonusCount();
    }
    // Counts the live entries of the level's interface pool. Tests use it to see how many fly-in
    // or effect nodes a frame started.
    int ActivePoolNodes() {
        int n = 0;
        for (bool a : _G_LEVEL::Level().interfacePool.active) n += a;
        return n;
    }
};

TEST_F(Timer, InitTakesTheLevelTimeByModeAndDifficulty) {
    Configure("levels_timer.level_0_basic_01 = { ttime = 100, rank_expert_per = 50, rank_master_per = 25, "
              "rank_prize_gold = { 30, 20, 10 } }");
    // At difficulty 1 the factor is 1.0, so ttime 100 becomes 100000 ms. The expert and master
    // times are 50% and 25% of it.
    Open(Level::Normal, 1);
    EXPECT_EQ(100000, P.time_total);
    EXPECT_FLOAT_EQ(100000.0f, P.time_left);
    EXPECT_EQ(50000, P.expert_time);
    EXPECT_EQ(25000, P.master_time);
    EXPECT_EQ(0, P.rank);
    EXPECT_TRUE(P.expert_mark_on && P.master_mark_on);
    EXPECT_EQ(30, P.rank_prize_gold[0]);
    EXPECT_EQ(10, P.rank_prize_gold[2]);
    // The master mark stands a quarter up the 300-pixel column.
    EXPECT_FLOAT_EQ(60.0f + 300 - 75, P.master_mark_pos.y);
    EXPECT_FALSE(P.puzzle_cover_node->IsVisible());
    EXPECT_FALSE(P.warning_notice_shown);

    Open(Level::Bonus, 2);
    EXPECT_EQ(60000, P.time_total) << "a bonus level's time is not scaled";
    EXPECT_EQ(-1, P.rank);
    EXPECT_FALSE(P.expert_mark_on || P.master_mark_on);
    EXPECT_TRUE(P.warning_notice_shown) << "a bonus level, which cannot be lost, shows no low-time notice";

    Open(Level::Puzzle, 0);
    // In a puzzle level, the "time" is a count of turns, 12 here, not milliseconds, and the rank
    // column shows that count.
    EXPECT_EQ(12, P.time_total);
    EXPECT_EQ(12, T::puzzleTurnsLeft);
    EXPECT_EQ(12, T::levelTurns);
    EXPECT_EQ(-1, P.rank);
    EXPECT_TRUE(P.puzzle_cover_node->IsVisible());
    EXPECT_EQ("12", Text(P.rank_puzzle_text));
    EXPECT_EQ("0", Text(P.score_text));
    EXPECT_EQ("0", Text(P.gold_text));
}

TEST_F(Timer, LevelTimeUsesTheFloatProduct) {
    struct Case {
        const char* mode;
        int ttime;
        float factor;
        int expected;
    } cases[] = {
        {"puzzle", 12, 1.2f, 12}, {"bonus", 60, 0.8f, 60000}, {"normal", 100, 1.0f, 100000},
        {"med", 100, 1.2f, 120000}, {"normal", 95, 0.8f, 76000},
    };
    // The time is ttime × factor, in milliseconds, computed in float: for example 95 × 0.8 × 1000
    // = 76000. A bonus level ignores the factor (60000 at 0.8), and a puzzle level returns the
    // bare turn count.
    for (const Case& c : cases) EXPECT_EQ(c.expected, T::LevelTimeTotal(c.mode, c.ttime, c.factor)) << c.mode;
}

TEST_F(Timer, OddTablesKeepThePanelSound) {
    Configure("g_interface.num_timer_bubbles = 30; g_interface.timer_rise_time = 0; "
              "levels_timer.level_0_basic_01 = { ttime = 0, rank_expert_per = 50, rank_master_per = 25 }");
    // Defines bubble nodes 7 to 30 as copies of the first one, so the 30 requested bubbles all
    // exist and only the count limit can stop them.
    ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString(
                     "for i = 7, 30 do NODES['g_int_timer_bubble_' .. i] = NODES.g_int_timer_bubble_1 end", "bubbles"));
    Open(Level::Normal);
    // Asking for 30 bubbles is clamped to kMaxBubbles. A rise time of 0 must still leave a finite
    // speed.
    EXPECT_EQ(T::kMaxBubbles, P.bubble_count);
    EXPECT_TRUE(std::isfinite(P.rise_speed));
    T::Render();
    EXPECT_FLOAT_EQ(0.0f, P.fill_height) << "a level without time shows an empty column";

    Configure("levels_timer.level_0_basic_06 = { ttime = 0 }");
    Open(Level::Puzzle);
    // With 0 turns configured, a turn leaves the count at 0 and the fill target at 0, instead of
    // going below zero.
    T::PuzzleTurn();
    EXPECT_EQ(0, T::puzzleTurnsLeft);
    EXPECT_FLOAT_EQ(0.0f, P.puzzle_fill_target);
}

TEST_F(Timer, GoldArrivalSoundIsLockedForASecond) {
    Open(Level::Normal);
    auto land = [&](int amount) {
        // The gold flight is faked as already over (pool id -1), so the next Update lands it at
        // once and moves its 5 gold into pending.
        P.gold_fly_active[0] = true;
        P.gold_fly_kind[0] = 6;
        P.gold_fly_amount[0] = amount;
        P.gold_fly_pool_id[0] = -1;  // its flight has gone
    };
    land(5);
    T::Update(0);
    EXPECT_EQ(5, T::goldPending);
    EXPECT_TRUE(P.gold_sound_block);
    EXPECT_EQ(0, P.gold_sound_block_ms);
    // The lock lasts while the block time is under about a second. At 900 ms a landing is still
    // silent, and at 1100 ms the lock has ended.
    T::Update(900);
    land(5);
    T::Update(0);
    EXPECT_EQ(900, P.gold_sound_block_ms) << "a landing 900 ms later is silent";
    T::Update(200);
    EXPECT_FALSE(P.gold_sound_block);
    land(5);
    T::Update(0);
    EXPECT_TRUE(P.gold_sound_block);
    EXPECT_EQ(0, P.gold_sound_block_ms) << "one 1100 ms after the first plays again";
}

TEST_F(Timer, ScoreCountsInStepsAndTakesTheOvershootBack) {
    Open(Level::Normal);
    // With a step of 10 every 20 ms, each 21 ms frame counts one step.
    P.score_count_time = 20;
    P.score_count_step = 10;
    const int profileScore = Profile().score;
    T::AddScore(3, 25, 0, 0);
    EXPECT_EQ(25, T::scorePending);
    std::vector<int> progress;
    int last = 0;
    for (int i = 0; i < 3; ++i) {
        T::Update(21);
        // counter[9] of the task panel follows the counted score, so its per-frame difference
        // shows each step. On the third frame the count reaches 30 and is pulled back to 25.
        progress.push_back(_G_INT_TASK::panel.counter[9] - last);
        last = _G_INT_TASK::panel.counter[9];
    }
    EXPECT_EQ((std::vector<int>{10, 10, 5}), progress) << "10, 10, then 10 and -5 in one frame";
    EXPECT_EQ(25, T::score);
    EXPECT_EQ(profileScore + 25, Profile().score);
    EXPECT_EQ(0, T::scorePending);
    EXPECT_EQ("25", Text(P.score_text));
}

// A score of nothing (a field event before the first chain, whose combo
// multiplier is still 0) raises no "+0"; any other score shows its text.
TEST_F(Timer, ScoreOfNothingRaisesNoText) {
    Open(Level::Normal);
    // The pool's counter rises by one for each node the pool hands out, so it measures whether a
    // fly-in text was raised.
    const _NODE_POOL_1000& pool = _G_LEVEL::Level().interfacePool;
    const struct {
        int source;
        const p_engine::NodePtr& node;
    } cases[] = {{0, P.fly_text_task}, {1, P.fly_text_task}, {2, P.fly_text_task}, {5, P.fly_text_score}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const int before = pool.counter, pending = T::scorePending;
        T::AddScore(c.source, 0, 300, 300);
        EXPECT_EQ(before, pool.counter) << "a text rose for a score of 0";
        T::AddScore(c.source, 15, 300, 300);
        EXPECT_EQ(before + 1, pool.counter);
        EXPECT_EQ("+15", Text(c.node).substr(0, 3));
        EXPECT_EQ(pending + 15, T::scorePending);
    }
}

TEST_F(Timer, AddedTimePoursInCappedAndAddsUp) {
    Open(Level::Normal);
    P.clock_running = true;
    // With 5000 ms below the full time, the 25000 ms queued by the two pours can fill only 5000 of
    // it.
    P.time_left = static_cast<float>(P.time_total) - 5000;
    T::StartTimeAdd(15000);
    T::StartTimeAdd(10000);
    EXPECT_FLOAT_EQ(25000.0f, P.time_add_pending) << "a second pour adds to the first";
    // Bounded at 200 frames, so a pour that never ends fails the check instead of hanging the
    // test.
    for (int i = 0; i < 200 && P.time_add_running; ++i) T::Update(20);
    EXPECT_FALSE(P.time_add_running);
    EXPECT_FLOAT_EQ(static_cast<float>(P.time_total), P.time_left) << "never beyond the level's time";

    T::StartTimeAdd(0);
    T::Update(20);
    EXPECT_FALSE(P.time_add_running) << "a pour of nothing ends at once";
}

TEST_F(Timer, RankFallsWithOneSoundAndRisesWithAddedTime) {
    Configure("levels_timer.level_0_basic_01 = { ttime = 100, rank_expert_per = 50, rank_master_per = 25 }");
    Open(Level::Normal);
    P.clock_running = true;
    P.rank = 1;
    // One 20 ms frame takes 25010 down to 24990, below the master time of 25000. That drops the
    // rank from 1 to 2 and raises exactly one rank-change node.
    P.time_left = 25010;
    const int nodes = ActivePoolNodes();
    T::Update(20);
    EXPECT_EQ(2, P.rank);
    EXPECT_EQ(nodes + 1, ActivePoolNodes()) << "one rank-change node";
    T::Update(20);
    EXPECT_EQ(nodes + 1, ActivePoolNodes()) << "no second change";

    // Adding 30000 brings the time above the expert threshold of 50000, so the rank returns to 0.
    T::StartTimeAdd(30000);
    for (int i = 0; i < 300 && P.time_add_running; ++i) T::Update(20);
    EXPECT_EQ(0, P.rank) << "back over both thresholds";
    // A time equal to a threshold keeps the better rank, and just below it gives the next rank.
    EXPECT_EQ(0, T::RankFor(50000, 50000, 25000));
    EXPECT_EQ(1, T::RankFor(49999.9f, 50000, 25000));
    EXPECT_EQ(2, T::RankFor(24999, 50000, 25000));
}

TEST_F(Timer, ClockRunsSlowerInTheGreenAndRedZones) {
    Open(Level::Normal);
    P.clock_running = true;
    P.green_per = 50;
    P.red_per = 20;
    P.green_mult = 0.5f;
    P.red_mult = 0.25f;
    struct Case {
        float share;
        float expectedDrop;
    } cases[] = {{0.8f, 100}, {0.3f, 50}, {0.1f, 25}};
    for (const Case& c : cases) {
        P.time_left = c.share * static_cast<float>(P.time_total);
        const float before = P.time_left;
        T::Update(100);
        EXPECT_FLOAT_EQ(c.expectedDrop, before - P.time_left) << c.share;
    }
}

TEST_F(Timer, TimeOutFailsANormalLevelAndWinsABonusLevel) {
    for (Level level : {Level::Normal, Level::Bonus}) {
        Open(level);
        _G_LEVEL::Record& L = _G_LEVEL::Level();
        P.clock_running = true;
        // Ten ms left and a 20 ms frame runs the clock out. While the field is busy the end is
        // held back and only the warning shows.
        P.time_left = 10;
        _G_LEVEL_STAT::fieldIdle = false;
        T::Update(20);
        EXPECT_FALSE(L.failRequested || L.winRequested) << "the field is busy";
        EXPECT_TRUE(P.warning_on);
        _G_LEVEL_STAT::fieldIdle = true;
        T::Update(20);
        EXPECT_EQ(level == Level::Normal, L.failRequested);
        EXPECT_EQ(level == Level::Bonus, L.winRequested);
        EXPECT_FALSE(P.warning_on) << "the warning ends with the request";
    }
}

TEST_F(Timer, TimeBonusPaysOverTheNominalTime) {
    StartTimeBonus();
    const int gold = Profile().gold;
    EXPECT_EQ(60000, T::timeRemainingMs);
    int frames = 0;
    // Frames are bounded at 1000. The count stage ends when sequence_stage leaves 0, and a nominal
    // time of 3000 ms at 20 ms per frame is about 150 frames.
    while (P.sequence_stage == 0 && frames < 1000) {
        T::Update(20);
        ++frames;
    }
    EXPECT_NEAR(150, frames, 2) << "about 3 s";
    EXPECT_EQ(300, T::timePrize);
    // The bonus goes straight to the profile's gold and into timePrize, while the panel's shown
    // gold stays at 0.
    EXPECT_EQ(gold + 300, Profile().gold);
    EXPECT_EQ(0, T::gold) << "the shown gold does not change";
    EXPECT_FALSE(P.bonus_count_on);

    // A click pays the rest at once, as one amount.
    StartTimeBonus();
    for (int i = 0; i < 10; ++i) T::Update(20);
    // Setting bonus_count_done stands in for the click. The remaining payments are settled within
    // a few frames, still 300 in total.
    P.bonus_count_done = true;
    frames = 0;
    while (P.sequence_stage == 0 && frames < 1000) {
        T::Update(20);
        ++frames;
    }
    EXPECT_LE(frames, 3);
    EXPECT_EQ(300, T::timePrize);
}

// The time bonus pays many times a second; its texts gather the payments so
// that no two rise on top of each other, and together they show the prize.
TEST_F(Timer, TimeBonusTextsRiseApartAndAddUpToThePrize) {
    StartTimeBonus();
    const _NODE_POOL_1000& pool = _G_LEVEL::Level().interfacePool;
    // lastStart starts one gap back, so the first text is never held to the gap.
    int shown = 0, texts = 0, elapsed = 0, lastStart = -T::kBonusTextGapMs;
    for (int frames = 0; P.sequence_stage == 0 && frames < 1000; ++frames) {
        const int before = pool.counter;
        T::Update(20);
        elapsed += 20;
        if (pool.counter == before) continue;
        ASSERT_EQ(before + 1, pool.counter) << "one text a frame at most";
        const std::string text = Text(P.fly_text_bonustime);
        ASSERT_EQ('+', text[0]) << text;
        shown += std::stoi(text.substr(1));
        ++texts;
        // The gap is checked only while the count is still running. A text that closes the
        // sequence may come sooner to show the rest.
        if (P.sequence_stage == 0) {
            EXPECT_GE(elapsed - lastStart, T::kBonusTextGapMs) << "at " << elapsed << " ms";
        }
        lastStart = elapsed;
    }
    EXPECT_EQ(300, T::timePrize);
    EXPECT_EQ(300, shown);
    EXPECT_GT(texts, 1);
}

// The time bonus pays for the time left as the summary shows it, in whole
// seconds: neither the part of a second behind it nor the count's last
// step, counted or paid at once by a click.
TEST_F(Timer, TimeBonusPaysForTheTimeTheSummaryShows) {
    const struct {
        float left, step;
        const char* shown;
        int gold;
    } cases[] = {
        {287400, 1000, "04:47", 1435}, {370999, 1000, "06:10", 1850}, {60000, 800, "01:00", 375},
        {60500, 1200, "01:00", 250},   {999, 1000, "00:00", 0},
    };
    for (const auto& c : cases)
        for (bool click : {false, true}) {
            Open(Level::Normal);
            P.time_left = c.left;
            P.bonus_nominal_time = 3000;
            P.bonus_time_score = c.step;
            P.bonus_time_score_d = 5;
            T::StartBonusCount();
            EXPECT_EQ(c.shown, MinSecText(T::timeRemainingMs));
            // Five frames first, so a click lands in the middle of the count and must pay exactly
            // the same total as counting to the end.
            for (int i = 0; i < 5; ++i) T::Update(20);
            if (click) P.bonus_count_done = true;
            for (int frames = 0; P.sequence_stage == 0 && frames < 1000; ++frames) T::Update(20);
            EXPECT_EQ(c.gold, T::timePrize) << c.shown << " at " << c.step << " ms a payment"
                                            << (click ? ", clicked" : "");
        }
}

TEST_F(Timer, TimeBonusEndsWithNothingLeftOrNothingToPay) {
    struct Case {
        const char* name;
        float left;
        float score;
    } cases[] = {{"won with 0 ms left", 0, 1000}, {"a step of 0", 60000, 0}, {"a negative step", 60000, -5}};
    for (const Case& c : cases) {
        Open(Level::Normal);
        P.time_left = c.left;
        P.bonus_nominal_time = 3000;
        P.bonus_time_score = c.score;
        P.bonus_time_score_d = 5;
        T::StartBonusCount();
        T::Update(20);
        T::Update(20);
        EXPECT_EQ(1, P.sequence_stage) << c.name;
        EXPECT_EQ(0, T::timePrize) << c.name;
    }
}

// A landing pulses the gold counter; the number keeps its gold ink through
// the pulse and after it (the pulse once left it white).
TEST_F(Timer, TheGoldCounterKeepsItsInkThroughALanding) {
    Open(Level::Normal);
    // The colour the number is drawn in: its own times its holders'.
    auto drawn = [&](float out[4]) {
        // Multiplies the colours from the gold text up its parents, stopping before main_node,
        // which gives the colour the number is drawn in relative to the panel.
        out[0] = out[1] = out[2] = out[3] = 1;
        for (const p_engine::Node* n = P.gold_text.get(); n && n != P.main_node.get(); n = n->GetParent()) {
            float c[4];
            n->GetColor(&c[0], &c[1], &c[2], &c[3]);
            for (int i = 0; i < 4; ++i) out[i] *= c[i];
        }
    };
    float ink[4];
    drawn(ink);
    P.gold_fly_active[0] = true;
    P.gold_fly_kind[0] = 6;
    P.gold_fly_amount[0] = 5;
    P.gold_fly_pool_id[0] = -1;  // its flight has gone
    T::Update(0);
    P.main_node->Update(true);
    float during[4], after[4];
    drawn(during);
    EXPECT_LT(during[3], 0.9f * ink[3]) << "the pulse begins faded";
    p_engine::FxPtr pulse;
    // The pulse effect is looked for on the gold text or its nearest parent that has one. Updating
    // it by 1.0 runs it to its end.
    for (const p_engine::Node* n = P.gold_text.get(); n && !pulse; n = n->GetParent()) pulse = n->GetFx();
    ASSERT_NE(nullptr, pulse);
    pulse->Update(1.0f);
    ASSERT_TRUE(pulse->IsFinished());
    P.main_node->Update(true);
    drawn(after);
    // Only the RGB channels are compared during the pulse, because alpha is meant to start faded.
    // Alpha is checked after the pulse, back at its starting value.
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(ink[c], during[c], 0.01f) << "channel " << c << " during the pulse";
        EXPECT_NEAR(ink[c], after[c], 0.01f) << "channel " << c << " after it";
    }
    EXPECT_NEAR(ink[3], after[3], 0.01f);
}

TEST_F(Timer, FlyingGoldCarriesItsConfiguredValue) {
    Open(Level::Normal);
    const int stat = _G_LEVEL_STAT::gold;
    // A kind 6 coin carries the configured coin value of 5, not the amount passed. The level
    // statistic counts it at once, but pending gold waits for the landing, and an active flight
    // keeps the level from ending.
    T::AddGold(6, 100, 400, 300, 0);
    EXPECT_TRUE(P.gold_fly_active[0]);
    EXPECT_EQ(5, P.gold_fly_amount[0]) << "gold_coin, not the caller's 100";
    EXPECT_EQ(stat + 5, _G_LEVEL_STAT::gold);
    EXPECT_EQ(0, T::goldPending) << "counted when it lands";
    EXPECT_FALSE(_G_LEVEL::MayEnd());
}

TEST_F(Timer, BusyFlightSlotsLoseNoGold) {
    Open(Level::Normal);
    // Fills every flight slot with kind 4 gold before the other kinds are tried.
    for (int i = 0; i < T::kGoldFlights; ++i) T::AddGold(4, 0, 100, 100, 0);
    T::AddGold(0, 40, 100, 100, 0);
    EXPECT_EQ(40, T::goldPending) << "a chest's gold needs no slot";
    T::AddGold(6, 0, 100, 100, 0);
    EXPECT_EQ(1, P.queued_gold_count) << "the coin waits for a slot";
    // Freeing slot 7's pool node makes the next Update treat that flight as landed and move the
    // queued coin into the freed slot.
    _G_LEVEL::Level().interfacePool.Remove(P.gold_fly_pool_id[7]);
    T::Update(0);
    EXPECT_EQ(0, P.queued_gold_count);
    EXPECT_TRUE(P.gold_fly_active[7]);
    EXPECT_EQ(6, P.gold_fly_kind[7]);
}

// With every slot flying and the queue full, gold recorded as earned is
// still paid: what the level statistics count, the player gets.
TEST_F(Timer, GoldBeyondFlightsAndQueueIsPaid) {
    Open(Level::Normal);
    const int stat = _G_LEVEL_STAT::gold;
    // Sends three more coins than the flight slots and queue can hold together. Those three have
    // nowhere to wait and go straight to pending gold, 3 × 5 = 15.
    for (int i = 0; i < T::kGoldFlights + T::kQueuedGold + 3; ++i) T::AddGold(6, 0, 100, 100, 0);
    EXPECT_EQ(T::kQueuedGold, P.queued_gold_count);
    int flying = 0;
    for (int i = 0; i < T::kGoldFlights; ++i) flying += P.gold_fly_amount[i];
    const int queued = T::kQueuedGold * 5;  // gold_coin
    EXPECT_EQ(3 * 5, T::goldPending) << "the three beyond the queue";
    // Every coin counted in the statistic is either flying, queued or pending, so the three sum to
    // the statistic's rise.
    EXPECT_EQ(_G_LEVEL_STAT::gold - stat, flying + queued + T::goldPending);
}

TEST_F(Timer, FlightSpeedByLength) {
    // Arguments are the length, then the short and long lengths, then the speeds at each. Lengths
    // up to 100 fly at 1.6 and lengths from 700 up at 0.8. The midway length of 400 gives the
    // mean, 1.2.
    EXPECT_FLOAT_EQ(1.6f, T::FlightSpeed(100, 100, 700, 1.6f, 0.8f));
    EXPECT_FLOAT_EQ(0.8f, T::FlightSpeed(700, 100, 700, 1.6f, 0.8f));
    EXPECT_FLOAT_EQ(0.8f, T::FlightSpeed(1500, 100, 700, 1.6f, 0.8f));
    EXPECT_FLOAT_EQ(1.2f, T::FlightSpeed(400, 100, 700, 1.6f, 0.8f));
}

TEST_F(Timer, TimeAndMenFlyIns) {
    Open(Level::Normal);
    // Kind 0 time pours straight into the clock. Kind 2, a field element, flies in carrying the
    // configured 5000 ms whatever amount is passed.
    T::AddTime(0, 15000, 500, 500, 0);
    EXPECT_TRUE(P.time_add_running);
    EXPECT_FLOAT_EQ(15000.0f, P.time_add_pending);
    T::AddTime(2, 999, 500, 500, 0);
    EXPECT_TRUE(P.time_fly_active[0]);
    EXPECT_EQ(5000, P.time_fly_amount[0]) << "a field time element carries time_gamefield";

    const int men = _LEVEL_SESSION::menWon;
    // Both kinds add to the session's men won, 3 + 1 = 4, but only kind 0 adds to the panel's men
    // count.
    T::AddMen(0, 3, 0, 0);
    T::AddMen(2, 1, 0, 0);
    EXPECT_EQ(men + 4, _LEVEL_SESSION::menWon);
    EXPECT_EQ(3, P.men_won);

    Open(Level::Puzzle);
    T::AddTime(0, 15000, 500, 500, 0);
    EXPECT_FALSE(P.time_add_running) << "a puzzle level has no clock";
}

TEST_F(Timer, PuzzleTurnsEndTheLevel) {
    Open(Level::Puzzle);
    _G_LEVEL::Record& L = _G_LEVEL::Level();
    _LEVEL_SESSION::playStarted = true;
    T::PuzzleTurn();
    EXPECT_EQ(11, T::puzzleTurnsLeft);
    // One turn used of 12 leaves 11/12 of the 300-pixel column, which is 275.
    EXPECT_FLOAT_EQ(275.0f, P.puzzle_fill_target);
    T::puzzleTurnsLeft = 1;
    // The last turn ends play at once, but the fail request waits. It has not come 100 ms later,
    // and it has come by 250 ms with the field idle.
    T::PuzzleTurn();
    EXPECT_FALSE(_LEVEL_SESSION::playStarted);
    _G_LEVEL_STAT::fieldIdle = true;
    T::Update(100);
    EXPECT_FALSE(L.failRequested) << "200 ms after the last turn";
    T::Update(150);
    EXPECT_TRUE(L.failRequested);
}

TEST_F(Timer, ResultGoldGoesToTheProfileOnly) {
    Open(Level::Normal);
    const int gold = Profile().gold;
    // Kinds 10, 11 and 9 go to timePrize, scorePart and rankPrize respectively. All three add to
    // the profile's gold, 30 + 7 + 20 = 57, and none to the shown gold.
    T::AddResultGold(10, 30, 0, 0, 0);
    T::AddResultGold(11, 7, 0, 0, 0);
    T::AddResultGold(9, 20, 0, 0, 0);
    EXPECT_EQ(gold + 57, Profile().gold);
    EXPECT_EQ(0, T::gold);
    EXPECT_EQ(30, T::timePrize);
    EXPECT_EQ(7, T::scorePart);
    EXPECT_EQ(20, T::rankPrize);
    EXPECT_EQ(0, T::rank);
}

}  // namespace
