// The level's statistics: what each report counts in the level and in the
// profile, the rules of collapsing bonus levels, the clock started by the
// first chain, and the streaks booked at the level's end.
#include "game/level/g_level_stat.h"

#include <gtest/gtest.h>

#include "game/level/g_int_timer.h"
#include "game/level/level_counters.h"
#include "game/shell/game_config.h"
#include "game/shell/profile.h"
#include "level_screen_fixture.h"

using namespace game;
using levelscreen::Level;
namespace S = _G_LEVEL_STAT;

namespace {

class LevelStat : public levelscreen::LevelScreenTest {};

// Each AddTurn adds one to the level's turns and to profile stat[0] (10 becomes 11), and the first
// one starts the clock; in a puzzle each also takes one from puzzleTurnsLeft, so two turns leave
// 10.
TEST_F(LevelStat, FirstChainStartsTheClock) {
    Open(Level::Normal);
    Profile().stat[0] = 10;
    EXPECT_FALSE(_G_INT_TIMER::panel.clock_running);
    S::AddTurn();
    EXPECT_TRUE(_G_INT_TIMER::panel.clock_running);
    EXPECT_EQ(1, S::turns);
    EXPECT_EQ(11, Profile().stat[0]);

    Open(Level::Puzzle);
    S::AddTurn();
    S::AddTurn();
    EXPECT_EQ(2, S::puzzleTurns);
    EXPECT_EQ(10, _G_INT_TIMER::puzzleTurnsLeft) << "each chain takes a turn";
}

TEST_F(LevelStat, CollapsingBonusLevelsKeepNoChainRecords) {
    // Collapse only matters on a bonus level: a collapsed bonus level keeps turns at 0, maxChain
    // and profile stat[2] at the lifetime 3, and maxBombs at 0, while a normal level counts with
    // collapse on.
    struct Case {
        Level level;
        bool collapse;
        bool counted;
    } cases[] = {
        {Level::Normal, true, true}, {Level::Bonus, false, true}, {Level::Bonus, true, false},
    };
    for (const Case& c : cases) {
        Open(c.level);
        GameConfig().is_bonus_level_collapse = c.collapse;
        Profile().stat[2] = 3;
        // Init runs after stat[2] is set, so maxChain starts from the lifetime best and reads 3
        // where nothing is counted.
        S::Init();
        S::AddTurn();
        S::SetMaxChain(9);
        S::SetMaxBombs(4);
        S::AddChips(5);
        EXPECT_EQ(c.counted ? 1 : 0, S::turns);
        EXPECT_EQ(c.counted ? 9 : 3, S::maxChain);
        EXPECT_EQ(c.counted ? 9 : 3, Profile().stat[2]);
        EXPECT_EQ(c.counted ? 4 : 0, S::maxBombs);
        EXPECT_EQ(5, S::chips) << "chips count in every level";
        EXPECT_TRUE(S::clockStarted) << "the first chain starts the clock in every level";
    }
}

// A chain of 10 or a combo of 3, below the lifetime 12 and 4, leaves the profile alone; 14 and 6
// raise it.
TEST_F(LevelStat, BestChainAndComboStartFromTheLifetimeBest) {
    Open(Level::Normal);
    Profile().stat[2] = 12;
    Profile().stat[3] = 4;
    S::Init();
    S::SetMaxChain(10);
    S::SetMaxCombo(3);
    EXPECT_EQ(12, Profile().stat[2]);
    EXPECT_EQ(4, Profile().stat[3]);
    S::SetMaxChain(14);
    S::SetMaxCombo(6);
    EXPECT_EQ(14, Profile().stat[2]);
    EXPECT_EQ(6, Profile().stat[3]);
}

// A bonus level books chests in both counters; opening a normal level resets bonusChestsOpened,
// and its chests do not add to it.
TEST_F(LevelStat, ChestsOfABonusLevelCountTwice) {
    Open(Level::Bonus);
    S::AddChests(2);
    EXPECT_EQ(2, S::chests);
    EXPECT_EQ(2, S::bonusChestsOpened);
    Open(Level::Normal);
    S::AddChests(2);
    EXPECT_EQ(0, S::bonusChestsOpened);
}

TEST_F(LevelStat, PlayTimeIsAddedOnceAFrame) {
    Open(Level::Normal);
    const int before = Profile().stat[kStatPlaytime];
    AddPlayTime(20);
    S::Update();
    EXPECT_EQ(before + 20, Profile().stat[kStatPlaytime]);
}

// Each case starts the streaks at 2 and 4: a kept streak reads 3 or 5, a broken one 0, and a bonus
// level leaves both unchanged even with neither report.
TEST_F(LevelStat, StreaksAreBookedForNormalLevelsOnly) {
    struct Case {
        Level level;
        bool rankHero, noZeus;
        int rankStreak, zeusStreak;
    } cases[] = {
        {Level::Normal, true, true, 3, 5}, {Level::Normal, false, true, 0, 5},
        {Level::Normal, true, false, 3, 0}, {Level::Bonus, false, false, 2, 4},
    };
    for (const Case& c : cases) {
        Open(c.level);
        Profile().stat[13] = 2;
        Profile().stat[15] = 4;
        if (c.rankHero) S::AddRankHero();
        if (c.noZeus) S::AddNoZeus();
        S::CommitLevelEnd();
        EXPECT_EQ(c.rankStreak, Profile().stat[13]);
        EXPECT_EQ(c.zeusStreak, Profile().stat[15]);
    }
}

}  // namespace
