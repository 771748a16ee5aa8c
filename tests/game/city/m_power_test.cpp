/*
 * Tests the city's power counting. PowerLevel turns a balance into a level from 0 to 4 using five
 * bounds, T0 to T4. In chapter 2 balances up to an eighth of T3 still count as balanced; chapter 0
 * has no such slack. A balance outside every bound returns the previous level passed in.
 * CountPowerBlock fills the power array from a PowerInput with men, working and free counts, food
 * totals, balances and levels. It sets flags for whether all balances are balanced, how many icons
 * are allowed and the castle upgrade state.
 */
#include "game/city/m_power.h"

#include <gtest/gtest.h>

using namespace game;

namespace {
// Builds PowerBounds from five thresholds in order T0 to T4.
PowerBounds Bounds(int t0, int t1, int t2, int t3, int t4) {
    PowerBounds b;
    const int t[5] = {t0, t1, t2, t3, t4};
    for (int i = 0; i < 5; ++i) b.t[i] = t[i];
    return b;
}
// A returned 9 can only mean that the balance was placed by no bound.
constexpr int kKept = 9;  // a previous level no real level equals
}  // namespace

TEST(MPower, LevelOfABalance) {
    // With slack 80/8 = 10 in chapter 2: -60 gives 0, -50 to -1 give 1, 0 to 10 give 2, 11 to 80
    // give 3, 81 to 200 give 4, and beyond either end the level is kept.
    const PowerBounds usual = Bounds(-100, -50, 0, 80, 200);
    // With T2 at 20, above the slack of 10, a balance of exactly 20 falls in no range.
    const PowerBounds highT2 = Bounds(-100, -50, 20, 80, 200);
    const struct {
        const PowerBounds& bounds;
        int chapter, balance, level;
    } cases[] = {
        // Chapter 2: an eighth of T3 (10) still counts as balanced.
        {usual, 2, -101, kKept}, {usual, 2, -100, 0}, {usual, 2, -60, 0}, {usual, 2, -50, 1},
        {usual, 2, -1, 1},       {usual, 2, 0, 2},      {usual, 2, 10, 2},  {usual, 2, 11, 3},
        {usual, 2, 80, 3},       {usual, 2, 81, 4},     {usual, 2, 200, 4}, {usual, 2, 201, kKept},
        // Chapter 0 has no slack.
        {usual, 0, 0, 2}, {usual, 0, 1, 3},
        // T2 above the slack: exactly T2 is placed by no bound.
        {highT2, 2, 20, kKept}, {highT2, 2, 21, 3}, {highT2, 2, 19, 1},
        // A negative T3 gives a slack of 0: balanced from T2 up to 0.
        {Bounds(-100, -60, -40, -8, 10), 3, -39, 2}, {Bounds(-100, -60, -40, -8, 10), 3, 1, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.level, PowerLevel(c.balance, c.bounds, c.chapter, kKept))
            << "chapter " << c.chapter << ", balance " << c.balance;
    }
}

// Working is base workers plus workers, capped by men. With 20 men that is 2 + 5 = 7 working and
// 13 free; with 10 men against 14 wanted, all 10 work and none is free.
TEST(MPower, BlockCountsMenProductionAndBalances) {
    const struct {
        const char* what;
        int men, base_workers, workers;
        bool ended;
        int working, free;
    } cases[] = {
        {"enough men", 20, 2, 5, false, 7, 13},
        {"10 men for 14 workers", 10, 2, 12, false, 10, 0},
        {"game ended: nobody free", 20, 2, 5, true, 7, 0},
        {"no men", 0, 4, 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        int power[kPowerSize] = {};
        power[kPowerBaseWorkers] = c.base_workers;
        // Food totals are production plus base: 10+3 = 13, 0+1 = 1 and 4+0 = 4. Balances are
        // production plus base minus needs: 0, -1 and 0, giving levels 2 and 1.
        power[kPowerBaseFood] = 3;
        power[kPowerBaseFood + 1] = 1;
        PowerInput in;
        in.men = c.men;
        in.game_ended = c.ended;
        in.workers = c.workers;
        in.produced[0] = 10;
        in.produced[1] = 0;
        in.produced[2] = 4;
        in.needs[0] = 13;
        in.needs[1] = 2;
        in.needs[2] = 4;
        for (auto& b : in.bounds) b = Bounds(-100, -50, 0, 80, 200);
        PowerFlags flags;
        CountPowerBlock(in, power, flags);
        EXPECT_EQ(c.men, power[kPowerMen]) << c.what;
        EXPECT_EQ(c.working, power[kPowerWorking]) << c.what;
        EXPECT_EQ(c.free, power[kPowerFree]) << c.what;
        EXPECT_EQ(13, power[kPowerFood]);
        EXPECT_EQ(1, power[kPowerFood + 1]);
        EXPECT_EQ(4, power[kPowerFood + 2]);
        EXPECT_EQ(0, power[kPowerBalanceFood]);
        EXPECT_EQ(-1, power[kPowerBalanceFood + 1]);
        EXPECT_EQ(0, power[kPowerBalanceFood + 2]);
        EXPECT_EQ(2, power[kPowerLevelFood]);
        EXPECT_EQ(1, power[kPowerLevelFood + 1]);
        EXPECT_FALSE(flags.all_balanced) << "defence is short by one";
    }
}

TEST(MPower, LevelsOutsideEveryBoundStayAsTheyWere) {
    int power[kPowerSize] = {};
    power[kPowerLevelFood] = 3;
    PowerInput in;
    // A balance of 500 is above T4, so the level stays at 3 and the flag still reports balanced.
    in.produced[0] = 500;  // above T4
    for (auto& b : in.bounds) b = Bounds(-100, -50, 0, 80, 200);
    PowerFlags flags;
    CountPowerBlock(in, power, flags);
    EXPECT_EQ(3, power[kPowerLevelFood]);
    EXPECT_TRUE(flags.all_balanced);
    // Without the chapter's table no level moves.
    in.produced[0] = 0;
    // Without the table a balance of 0, which would give level 2, leaves the level at 3.
    in.has_bounds = false;
    CountPowerBlock(in, power, flags);
    EXPECT_EQ(3, power[kPowerLevelFood]);
}

// Icons are per_icons percent of present men, capped at icons_max: 30 % of 12 is 3, and 30 % of 40
// is 12, capped at 5. The castle is due once the men reach men_needed at the current upgrade:
// upgrade 0 needs 10, so 9 men are not enough and 10 are.
TEST(MPower, IconsAndCastleState) {
    const struct {
        int icons_max, per_icons, present;
        int upgrade, max_upgrades, men;
        std::vector<int> needed;
        int icons, castle;
    } cases[] = {
        {5, 30, 12, 0, 3, 9, {10, 20, 30}, 3, kCastleNotDue},
        {5, 30, 40, 0, 3, 10, {10, 20, 30}, 5, kCastleDue},
        {5, 30, 0, 1, 3, 25, {10, 20, 30}, 0, kCastleDue},
        // After the last upgrade the state stays done whatever the men.
        {5, 30, 12, 3, 3, 0, {10, 20, 30}, 3, kCastleDone},
        {5, 30, 12, 3, 3, 1000, {10, 20, 30}, 3, kCastleDone},
        // An upgrade without its men entry is never due.
        {5, 30, 12, 2, 3, 1000, {10, 20}, 3, kCastleNotDue},
        // 10 % of 30 present is 3; of 60, 6 capped at 5.
        {5, 10, 30, 0, 3, 0, {10, 20, 30}, 3, kCastleNotDue},
        {5, 10, 60, 0, 3, 0, {10, 20, 30}, 5, kCastleNotDue},
    };
    for (const auto& c : cases) {
        int power[kPowerSize] = {};
        PowerInput in;
        in.men = c.men;
        in.simul_icons_max = c.icons_max;
        in.simul_per_icons_max = c.per_icons;
        in.present_men = c.present;
        in.castle_upgrade = c.upgrade;
        in.max_upgrades = c.max_upgrades;
        in.men_needed = c.needed;
        PowerFlags flags;
        CountPowerBlock(in, power, flags);
        EXPECT_EQ(c.icons, flags.icons_allowed) << c.present << " present";
        EXPECT_EQ(c.castle, flags.castle_state) << "upgrade " << c.upgrade << ", " << c.men << " men";
    }
}
