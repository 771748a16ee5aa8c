/*
 * Checks that restoring the level-start counters puts back score, gold, phoenix and men from the
 * snapshot once, zeroes the timer's pending score and gold and drops the held flag, and that a
 * restore with no held snapshot changes nothing. Each case starts from a default profile and a
 * snapshot that differ in all four counters. Play time is checked to add up and to stop at
 * kCounterMax.
 */
#include "game/level/level_counters.h"

#include <gtest/gtest.h>

#include "game/level/g_int_timer.h"
#include "game/shell/profile.h"

using namespace game;

namespace {

class LevelCounters : public ::testing::Test {
protected:
    void SetUp() override {
        Profile() = _PROFILE();
        LevelStartSnapshot() = _PROFILE();
        LevelStartSnapshot().score = 100;
        LevelStartSnapshot().gold = 20;
        LevelStartSnapshot().phoenix = 3;
        LevelStartSnapshot().men = 7;
        // The snapshot's skips differ from the profile's, so a restore that copied more than the
        // four counters would show here.
        LevelStartSnapshot().skips = 9;  // not one of the four
        Profile().score = 150;
        Profile().gold = 35;
        Profile().phoenix = 1;
        Profile().men = 8;
        // Nonzero pending amounts, so the test can see the restore clear them.
        _G_INT_TIMER::scorePending = 5;
        _G_INT_TIMER::goldPending = 5;
    }
};

TEST_F(LevelCounters, RestoreBringsBackTheFourCountersOnce) {
    LevelStartSnapshotHeld() = true;
    RestoreLevelStartCounters();
    EXPECT_EQ(100, Profile().score);
    EXPECT_EQ(20, Profile().gold);
    EXPECT_EQ(3, Profile().phoenix);
    EXPECT_EQ(7, Profile().men);
    // Skips keeps the profile's default, not the snapshot's 9.
    EXPECT_EQ(0, Profile().skips);
    EXPECT_EQ(0, _G_INT_TIMER::scorePending);
    EXPECT_EQ(0, _G_INT_TIMER::goldPending);
    EXPECT_FALSE(LevelStartSnapshotHeld());

    // A new score after the first restore shows whether a second restore copies again.
    Profile().score = 500;
    RestoreLevelStartCounters();
    EXPECT_EQ(500, Profile().score) << "a second restore finds no snapshot";
}

TEST_F(LevelCounters, RestoreWithoutSnapshotChangesNothing) {
    // Pending amounts and counters must stay at SetUp's values.
    LevelStartSnapshotHeld() = false;
    RestoreLevelStartCounters();
    EXPECT_EQ(150, Profile().score);
    EXPECT_EQ(8, Profile().men);
    EXPECT_EQ(5, _G_INT_TIMER::scorePending);
}

TEST_F(LevelCounters, PlayTimeAddsUp) {
    AddPlayTime(33);
    AddPlayTime(17);
    EXPECT_EQ(50, Profile().stat[kStatPlaytime]);
    // The sum stops at the limit a profile is read back with, neither
    // wrapping to a negative time nor held again at every load.
    for (int start : {kCounterMax - 40, 2147483600}) {
        // From kCounterMax - 40, the first add leaves 7 below the limit and the second would pass
        // it by 26. From 2147483600, adding 66 would pass 2147483647, the largest 32-bit int.
        Profile().stat[kStatPlaytime] = start;
        AddPlayTime(33);
        AddPlayTime(33);
        EXPECT_EQ(kCounterMax, Profile().stat[kStatPlaytime]) << start;
    }
}

}  // namespace
