/*
 * Tests the town status window. First come the two pure rules: the gold added to each new
 * building's price, and when a status is due. Then the fixture opens the city map and its window,
 * and the tests check three things. `Open` raises `town_status`, opens the next chapter's
 * buildings and prices them, and holds the map's popup flag. The window ignores Escape while it is
 * appearing. Closing it hands input back and posts the messages that waited for it.
 */
#include "game/windows/city/a45_status.h"

#include <gtest/gtest.h>

#include "game/city/m_build.h"
#include "game/city/m_map.h"
#include "game/city/m_messages.h"
#include "game/shell/game_config.h"
#include "game/shell/window_state.h"
#include "game/windows/city/a3_map.h"
#include "game/windows/front/window_frame.h"
#include "game/windows/level/flow_window_fixture.h"

using namespace game;

TEST(A45StatusRules, GoldShareAndWhenTheStatusIsDue) {
    struct Share {
        int gold, nominal, buildings, share;
    };
    // The cases fit the gold above nominal split across the buildings and rounded down to a
    // thousand. (10800-300)/2 = 5250 gives 5000 and /3 = 3500 gives 3000. 2300 gives exactly 1000,
    // while 2299 gives 999.5 and so 0. No buildings, or gold at or below nominal, gives 0.
    const Share shares[] = {
        {10800, 300, 2, 5000}, {10800, 300, 3, 3000}, {1300, 300, 2, 0},     {300, 300, 2, 0},
        {100, 300, 2, 0},      {10800, 300, 0, 0},    {2299, 300, 2, 0},     {2300, 300, 2, 1000},
    };
    for (const Share& s : shares)
        EXPECT_EQ(s.share, StatusGoldShare(s.gold, s.nominal, s.buildings))
            << s.gold << " over " << s.nominal << " for " << s.buildings;

    // A status is due once the second value reaches the third: 40 against 40 is due, 39 is not. At
    // status 7 it is never due, however high the value.
    EXPECT_TRUE(TownStatusDue(0, 40, 40));
    EXPECT_FALSE(TownStatusDue(0, 39, 40));
    EXPECT_TRUE(TownStatusDue(6, 600, 600));
    EXPECT_FALSE(TownStatusDue(7, 9999, 600)) << "the last status never opens the window again";
}

namespace {

class A45StatusTest : public flowtest::FlowWindowTest {
protected:
    void OpenMap(long frames) {
        Begin(frames);
        _M_MAP::Init();
        _M_MAP::Start();
        _M_MAP::Open();
        _A3_MAP::Open();
        env.MarkErrors();
    }
    // Build slots are shared global state that `Open` reprices, so each one is reset before the
    // next test.
    void TearDown() override {
        for (int i = 0; i < kBuildSlots; ++i) BuildSlot(i) = _M_BUILD();
        FlowWindowTest::TearDown();
    }
};

}  // namespace

TEST_F(A45StatusTest, TheNewStatusOpensAndPricesItsBuildings) {
    OpenMap(3);
    // With status 0 the next status is chapter 1. The test relies on that chapter opening exactly
    // two buildings.
    const _CHAPTER_CONFIG& next = GameConfig().Chapter(1);
    ASSERT_EQ(2u, next.build_open.size());
    Profile().town_status = 0;
    // 10500 above nominal over two buildings is 5250 each, which rounds down to 5000.
    Profile().gold = next.gold_nominal + 10500;
    const int a = next.build_open[0], b = next.build_open[1];
    _A45_STATUS::Open();
    EXPECT_EQ(1, Profile().town_status);
    EXPECT_TRUE(Profile().is_build_open[a]);
    EXPECT_TRUE(Profile().is_build_open[b]);
    EXPECT_EQ(BuildSlot(a).configured_gold + 5000, Profile().build_need_res_gold[a]);
    EXPECT_EQ(BuildSlot(a).configured_gold + 5000, BuildSlot(a).GetPrice());
    EXPECT_EQ(BuildSlot(b).configured_gold + 5000, Profile().build_need_res_gold[b]);
    EXPECT_TRUE(_A3_MAP::popupFlag);
    EXPECT_TRUE(env.NewErrors().empty());
}

TEST_F(A45StatusTest, LittleGoldKeepsThePricesAndTheCloseBringsTheMapBack) {
    OpenMap(200);
    const _CHAPTER_CONFIG& next = GameConfig().Chapter(1);
    Profile().town_status = 0;
    // 1999 over two is 999.5 each, which rounds to 0, so the price below stays unchanged.
    Profile().gold = next.gold_nominal + 1999;  // under 1000 for each of two
    // Together with the pending flag, this setup leaves a "med" message waiting to be posted when
    // the window closes.
    Profile().chapter = 0;
    Profile().level_common = 9;
    Profile().is_map_build[0] = true;
    _A3_MAP::levelMessagesPending = true;
    _A45_STATUS::Open();
    EXPECT_EQ(0, Profile().build_need_res_gold[next.build_open[0]]);
    bool escapeDuringAppear = false, flowersBeforeSettled = false;
    Play([&](long f) {
        // Escape during the appear steps must not start closing, which is checked at frame 4.
        if (f == 1) Key(flowtest::kEscape, true);
        if (f == 2) {
            Key(flowtest::kEscape, false);
        }
        if (f == 4) escapeDuringAppear = _A45_STATUS::Frame().closing;
        if (_A45_STATUS::Frame().appearing && _A45_STATUS::FlowersShown() > 0) flowersBeforeSettled = true;
        if (f == 80) {
            // By frame 80 the window has settled and every flower is shown; the Escape at frame 81
            // then closes it.
            EXPECT_EQ(_A45_STATUS::kFlowers, _A45_STATUS::FlowersShown());
        }
        if (f == 81) Key(flowtest::kEscape, true);
        if (f == 82) Key(flowtest::kEscape, false);
    });
    EXPECT_FALSE(escapeDuringAppear);
    EXPECT_FALSE(flowersBeforeSettled);
    EXPECT_FALSE(IsWindowOpen(45));
    EXPECT_FALSE(_A3_MAP::popupFlag);
    EXPECT_TRUE(_M_MAP::IsInputEnabled());
    // The messages that waited for the window are posted.
    EXPECT_FALSE(_A3_MAP::levelMessagesPending);
    EXPECT_TRUE(_M_MESSAGES::Slot(0).active);
    EXPECT_EQ("med", _M_MESSAGES::Slot(0).name);
}

// Status 7 is the top, so it stays at 7 and chapter 7's buildings are opened again, even with no
// gold.
TEST_F(A45StatusTest, TheTopStatusStaysAndOpensItsBuildingsAgain) {
    OpenMap(3);
    Profile().town_status = 7;
    Profile().gold = 0;
    _A45_STATUS::Open();
    EXPECT_EQ(7, Profile().town_status);
    for (int b : GameConfig().Chapter(7).build_open) EXPECT_TRUE(Profile().is_build_open[b]);
}
