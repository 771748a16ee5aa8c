/*
 * Tests the map result window (33), which books a chapter's income after a level. Its pure parts
 * draw each resource's income from a per-level range, format amounts, floor the purse at zero and
 * time the rows' appearance. The flows then compute and show a result over the city, under a Lua
 * config that fixes every range. ComputeResult books gold only while is_mapresult is on; Open then
 * brings the rows up in stages, and a click can hurry them before the window vanishes and the map
 * returns.
 */
#include "game/windows/city/a33_mapresult.h"

#include <gtest/gtest.h>

#include "game/city/m_build.h"
#include "game/city/m_map.h"
#include "game/city/m_power.h"
#include "game/windows/level/flow_window_fixture.h"

using namespace game;
namespace R = _A33_MAPRESULT;

namespace {

// Gives every level the same range per kind, with row 0 for food, 1 for defence and 2 for culture.
R::IncomeTable TableOf(R::GoldRange food, R::GoldRange defence, R::GoldRange culture) {
    R::IncomeTable t;
    for (int l = 0; l < R::kLevels; ++l) {
        t.range[0][l] = food;
        t.range[1][l] = defence;
        t.range[2][l] = culture;
    }
    return t;
}

}  // namespace

TEST(A33MapResult, IncomeIsDrawnFromEachKindsRangeInItsOrder) {
    R::IncomeTable t = TableOf({30, 31}, {-20, -10}, {0, 0});
    t.range[0][4] = {7, 7};  // high not above low: low
    std::vector<std::pair<int, int>> asked;
    // Returns each range's low end and records what it was asked, exposing the ranges passed and
    // their order.
    auto lowest = [&](int lo, int hi) {
        asked.push_back({lo, hi});
        return lo;
    };
    const int levels[3] = {4, 2, 9};  // a level past 4 is held to 4
    const R::Income income = R::DrawIncome(t, levels, lowest);
    // Each kind is asked once, in row order; food uses level 4's override and culture uses level
    // 4's range, since the culture level of 9 is held to 4.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{7, 7}, {-20, -10}, {0, 0}}), asked);
    EXPECT_EQ(7, income.profit[0]);
    EXPECT_EQ(-20, income.profit[1]);

    // With the game's own draw: {30, 31} is always 30, {-20, -10} is -20 to -11.
    const int zero[3] = {0, 0, 0};
    // Fifty draws give the range checks room to reach both ends of the defence range.
    for (int i = 0; i < 50; ++i) {
        const R::Income drawn = R::DrawIncome(t, zero, RandomInt);
        EXPECT_EQ(30, drawn.profit[0]);
        EXPECT_GE(drawn.profit[1], -20);
        EXPECT_LE(drawn.profit[1], -11);
        EXPECT_EQ(0, drawn.profit[2]);
    }
}

TEST(A33MapResult, AmountsAndThePurse) {
    struct Case {
        int profit;
        const char* text;
    } cases[] = {{12, "+12"}, {0, "0"}, {-15, "-15"}};
    // Only positive amounts carry a sign prefix; zero prints bare.
    for (const Case& c : cases) EXPECT_EQ(c.text, R::AmountText(c.profit));
    EXPECT_EQ(130, R::GoldAfter(100, 30));
    EXPECT_EQ(80, R::GoldAfter(100, -20));
    // 10 - 30 would be -20, and the purse stops at 0.
    EXPECT_EQ(0, R::GoldAfter(10, -30)) << "a loss larger than the purse empties it";
}

TEST(A33MapResult, StagesComeUpAfterTheirDelaysAndAtOncePerFrameWhenHurried) {
    R::Staging s;
    for (int& d : s.delay) d = 50;
    std::vector<int> upAt;
    for (int frame = 0; frame < 20; ++frame) {
        if (frame == 6)
            for (int& d : s.delay) d = 0;
        // A stage index of zero or more means a row came up this frame.
        if (s.Advance(20) >= 0) upAt.push_back(frame);
    }
    // 60 ms > 50 at frame 2; frame 5 again; hurried from frame 6: one a frame.
    EXPECT_EQ((std::vector<int>{2, 5, 6, 7, 8}), upAt);
    EXPECT_EQ(-1, s.Advance(1000));
}

namespace {

class A33MapResultTest : public flowtest::FlowWindowTest {
protected:
    void OpenCity(long frames, const std::string& config) {
        // The config is loaded by Begin; gold is set to 100 so that each test can add up the
        // expected purse.
        Begin(frames, config);
        _M_MAP::Init();
        _M_MAP::Start();
        _M_MAP::Open();
        _M_MAP::CountPower();
        Profile().chapter = 0;
        Profile().gold = 100;
        env.MarkErrors();
    }
    void TearDown() override {
        for (int i = 0; i < kBuildSlots; ++i) BuildSlot(i) = _M_BUILD();
        FlowWindowTest::TearDown();
    }
};

// Each range spans one value under RandomInt's high bound, so the draws are fixed at 30, -50 and 5
// on all five levels.
const char* const kFixedIncome = R"(
    a33_mapresult.block_time = { 200, 200, 200, 200, 200 }
    a33_mapresult.vanish_time = 200
    local pairs5 = function(p) return { p, p, p, p, p } end
    a33_mapresult.chapter_1_res_n = { food_n_gold = pairs5({ 30, 31 }), defence_n_gold = pairs5({ -50, -49 }),
                                      culture_n_gold = pairs5({ 5, 6 }) }
)";

}  // namespace

TEST_F(A33MapResultTest, TheIncomeIsBookedOnlyWithTheSwitchOn) {
    OpenCity(5, kFixedIncome);
    GameConfig().is_mapresult = false;
    R::ComputeResult();
    EXPECT_EQ(100, Profile().gold);
    GameConfig().is_mapresult = true;
    const int stat = Profile().stat[4];
    R::ComputeResult();
    // 100 + 30 - 50 + 5 = 85; stat[4] is expected to drop by 15, but not below 0.
    EXPECT_EQ(100 + 30 - 50 + 5, Profile().gold);
    EXPECT_EQ(stat - 15 < 0 ? 0 : stat - 15, Profile().stat[4]);
    EXPECT_TRUE(env.NewErrors().empty());
}

TEST_F(A33MapResultTest, WithoutTheChaptersTableNothingIsPaidAndTheMapOpens) {
    OpenCity(400, "a33_mapresult.chapter_1_res_n = nil");
    GameConfig().is_mapresult = true;
    R::ComputeResult();
    EXPECT_EQ(100, Profile().gold);
    // A missing table logs one error and pays nothing, yet the window still opens, and clicking
    // every other frame dismisses it to the map (3).
    EXPECT_EQ(1u, env.NewErrors().size());
    R::Open();
    Play([&](long frame) { Key(flowtest::kLeftButton, frame % 2 == 0); });
    EXPECT_TRUE(IsWindowClosed(33));
    EXPECT_TRUE(IsWindowOpen(3));
}

TEST_F(A33MapResultTest, AFirstFrameClickIsIgnoredALaterOneHurriesTheRows) {
    OpenCity(200, kFixedIncome);
    GameConfig().is_mapresult = true;
    R::ComputeResult();
    int stageAfterFirstClick = -1, allUpAt = -1, vanishFrom = -1;
    Play([&](long frame) {
        // A click let go in the window's very first frame (keys set here
        // are read at the next frame's start).
        if (frame == 0) Key(flowtest::kLeftButton, true);
        if (frame == 1) Key(flowtest::kLeftButton, false);
        if (frame == 2) R::Open();
        if (frame == 3) stageAfterFirstClick = R::Stage();
        if (frame == 4) Key(flowtest::kLeftButton, true);
        if (frame == 5) Key(flowtest::kLeftButton, false);
        // The click at frames 4 and 5 hurries the rows, so all five are up by frame 12 instead of
        // taking 200 ms each.
        if (frame > 2 && allUpAt < 0 && R::Stage() == R::kStages) allUpAt = frame;
        // This click, after every row is up, starts the vanish; the map is open and window 33
        // closed by the end.
        if (frame == 12) Key(flowtest::kLeftButton, true);
        if (frame == 13) Key(flowtest::kLeftButton, false);
        if (vanishFrom < 0 && R::Closing()) vanishFrom = frame;
    });
    EXPECT_EQ(0, stageAfterFirstClick) << "the first frame's click changed nothing";
    // Unhurried the rows would take 200 ms each.
    EXPECT_GT(allUpAt, 5);
    EXPECT_LE(allUpAt, 12);
    EXPECT_GT(vanishFrom, 12);
    EXPECT_TRUE(IsWindowOpen(3));
    EXPECT_TRUE(IsWindowClosed(33));
}
