/*
 * Tests the frame tick, the two random streams and the countdown timer. AdvanceFrameTick feeds
 * frame milliseconds into an accumulator that GetFrameTick reports along with a tick flag.
 * RandomChance reads that flag before it draws from the effects' stream, and the tests check that
 * stream never moves the board's. Each random test reseeds with p_engine::SeedRandom, so its draws
 * can be compared with the engine's own next draw.
 */
#include "game/shell/game_time.h"

#include <gtest/gtest.h>

#include <cmath>

#include <set>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_random_stream.h"

using namespace game;

TEST(FrameTick, CatchesUpOneTickAFrame) {
    ResetFrameTick();
    EXPECT_FALSE(GetFrameTick().tick);
    // Each frame takes at most one tick, and 100 leaving 67 shows a tick costs 33 ms. The zero
    // frames bring 34, then 1. Then 1 + 20 = 21 is still short, until 20 more make 41 and leave 8.
    const int frames[] = {100, 0, 0, 0, 20, 20, 33};
    const int accumulator[] = {67, 34, 1, 1, 21, 8, 8};
    const bool tick[] = {true, true, true, false, false, true, true};
    for (size_t i = 0; i < sizeof frames / sizeof frames[0]; ++i) {
        AdvanceFrameTick(frames[i]);
        EXPECT_EQ(accumulator[i], GetFrameTick().accumulatorMs) << "frame " << i;
        EXPECT_EQ(tick[i], GetFrameTick().tick) << "frame " << i;
    }
    ResetFrameTick();
    EXPECT_EQ(0, GetFrameTick().accumulatorMs);
    EXPECT_FALSE(GetFrameTick().tick);
}

TEST(GameRandom, IntExcludesTheUpperBound) {
    struct Case {
        const char* what;
        int (*draw)(int, int);
        int (*next)(int, int);  // the stream's own next draw
    };
    const Case cases[] = {{"board's", RandomInt, p_engine::RandomBetween},
                          {"effects'", EffectRandomInt, p_engine::EffectRandomBetween}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p_engine::SeedRandom(9);
        // The same seed again lets the draw after the empty ranges be compared with this one;
        // equal means those ranges drew nothing.
        const int first = c.next(0, 1000000);
        p_engine::SeedRandom(9);
        // Any range with hi at most lo + 1 gives lo, including the reversed {5, 3}.
        for (auto [lo, hi] : {std::pair{5, 5}, {5, 6}, {5, 3}}) EXPECT_EQ(5, c.draw(lo, hi));
        EXPECT_EQ(first, c.next(0, 1000000)) << "drew for an empty range";
        std::set<int> seen;
        // 500 draws should reach each of 0..9, while the bounds checks show 10 is never returned.
        for (int i = 0; i < 500; ++i) {
            int v = c.draw(0, 10);
            ASSERT_GE(v, 0);
            ASSERT_LE(v, 9);
            seen.insert(v);
        }
        EXPECT_EQ(10u, seen.size());
    }
    p_engine::SeedRandom(9);
    const int wanted = RandomInt(0, 1000000);
    p_engine::SeedRandom(9);
    // Ten effects' draws between seeding and the board's draw must not change the board's result.
    for (int i = 0; i < 10; ++i) EffectRandomInt(0, 100);
    EXPECT_EQ(wanted, RandomInt(0, 1000000)) << "the effects' draws leave the board's stream alone";
}

// An effect's chance: from the effects' stream, the board's left alone.
TEST(GameRandom, ChanceOnlyOnTickFrames) {
    p_engine::SeedRandom(4);
    std::vector<int> draws;
    // The effects' draws and the next board draw, recorded from the same seed before any
    // RandomChance call.
    for (int i = 0; i < 20; ++i) draws.push_back(p_engine::EffectRandomBetween(0, 3));
    const int nextBoard = p_engine::RandomBetween(0, 1000000);

    p_engine::SeedRandom(4);
    ResetFrameTick();
    AdvanceFrameTick(10);  // no tick
    // Off a tick frame, every n answers false without drawing, or the recorded draws below would
    // no longer line up.
    for (int n : {0, 1, 2, 100}) EXPECT_FALSE(RandomChance(n, 0));
    AdvanceFrameTick(40);  // a tick
    // With n of 0 or 1 the answer is true, and no draw is taken.
    EXPECT_TRUE(RandomChance(1, 0));
    EXPECT_TRUE(RandomChance(0, 0));
    // n > 1: the effects' draw over 0..n-1 compared with k; nothing was
    // drawn before.
    for (int expected : draws) EXPECT_EQ(expected == 2, RandomChance(4, 2));
    EXPECT_EQ(nextBoard, p_engine::RandomBetween(0, 1000000));
}

TEST(GameRandom, PointInRectStartsAtTheFirstCorner) {
    p_engine::SeedRandom(2);
    for (int i = 0; i < 200; ++i) {
        // A width of one keeps x at x1, and y stays below y2.
        hgeVector p = RandomPointInRect(10, 10, 11, 20);
        EXPECT_EQ(10, p.x);
        EXPECT_GE(p.y, 10);
        EXPECT_LE(p.y, 19);

        // With the second corner left of the first, x still runs from 10 up to 19, and a height
        // under one keeps y at y1.
        hgeVector q = RandomPointInRect(10, 5, 0, 5.9f);
        EXPECT_GE(q.x, 10);
        EXPECT_LE(q.x, 19);
        EXPECT_EQ(5, q.y);
    }
}

// Coordinates far apart (or not numbers) and the longest durations: held,
// never converted or summed out of range.
TEST(GameTime, ExtremeRectanglesAndDurations) {
    p_engine::SeedRandom(4);
    struct Case {
        float x1, y1, x2, y2;
    } cases[] = {
        {0, 0, 1e20f, 0.5f},
        {-3e38f, 0, 3e38f, 1},
        {0, 0, std::nanf(""), 1},
    };
    for (const Case& c : cases) {
        hgeVector p = RandomPointInRect(c.x1, c.y1, c.x2, c.y2);
        EXPECT_GE(p.x, c.x1) << c.x2;
        EXPECT_EQ(c.y1, p.y);
    }
    _COUNTDOWN_TIMER t;
    // The largest int duration with three updates of the same size: elapsed stays at that value
    // instead of summing past it, and reaching the duration is not done.
    t.Start(2147483647);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(t.Update(2147483647)) << i;
    EXPECT_EQ(2147483647, t.elapsed_ms);
    EXPECT_FALSE(t.IsDone()) << "never past the longest duration";
}

TEST(CountdownTimer, Lifecycle) {
    _COUNTDOWN_TIMER t;
    // An idle timer's Update answers true without marking it done or starting it.
    EXPECT_TRUE(t.Update(10)) << "idle answers true";
    EXPECT_FALSE(t.IsDone());
    EXPECT_FALSE(t.running);

    t.Start(0);
    // Done needs elapsed past the duration: 0 of 0 still runs, and 1 of 0 ends it.
    EXPECT_FALSE(t.Update(0));
    EXPECT_TRUE(t.running);
    EXPECT_TRUE(t.Update(1));
    EXPECT_TRUE(t.IsDone());
    EXPECT_FALSE(t.running);

    t.Start(100);
    EXPECT_FALSE(t.Update(60));
    EXPECT_FALSE(t.Update(40)) << "equal to the duration still runs";
    EXPECT_TRUE(t.Update(50));
    EXPECT_EQ(150, t.elapsed_ms) << "not clamped";

    // Setting a duration on a done timer also zeroes elapsed.
    t.SetDuration(30);  // done stays done
    EXPECT_TRUE(t.IsDone());
    EXPECT_FALSE(t.running);
    EXPECT_EQ(0, t.elapsed_ms);

    t.Restart();
    EXPECT_FALSE(t.IsDone());
    EXPECT_EQ(30, t.duration_ms);
    EXPECT_FALSE(t.Update(20));
    // After the change, 20 then 6 make 26, which is past 25, so only the second update finishes.
    t.SetDuration(25);  // counts the new duration from zero while running
    EXPECT_FALSE(t.Update(20));
    EXPECT_TRUE(t.Update(6));

    t.Start(500);
    t.Update(100);
    // Finish sets elapsed to the full 500, not the 100 counted.
    t.Finish();
    EXPECT_TRUE(t.IsDone());
    EXPECT_FALSE(t.running);
    EXPECT_EQ(500, t.elapsed_ms);
}
