#include "game/windows/city/a3_map_rules.h"

#include <gtest/gtest.h>

using namespace game;

TEST(A3MapRules, PurchaseCaseOfEachRiseAndNone) {
    const int shown[3] = {10, 20, 30};
    const struct {
        int food, defence, culture, k;
    } cases[] = {
        {11, 21, 31, 1}, {11, 21, 30, 2}, {11, 20, 31, 3}, {10, 21, 31, 4}, {11, 20, 30, 5},
        {10, 21, 30, 6}, {10, 20, 31, 7}, {10, 20, 30, 0},
        // Falling balances never count as a rise.
        {9, 19, 29, 0}, {9, 21, 29, 6},
    };
    for (const auto& c : cases) {
        const int balance[3] = {c.food, c.defence, c.culture};
        EXPECT_EQ(PurchaseCase(balance, shown), c.k) << c.food << " " << c.defence << " " << c.culture;
    }
}

TEST(A3MapRules, PlayLockTruthTable) {
    const struct {
        int levelType;
        bool medalNext, affordable, locked;
    } cases[] = {
        {0, false, true, false}, {1, false, true, false}, {2, false, true, true},
        {2, false, false, false}, {2, true, true, false},  {2, true, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayLocked(c.levelType, c.medalNext, c.affordable), c.locked)
            << c.levelType << c.medalNext << c.affordable;
}

TEST(A3MapRules, MenWidthClass) {
    const int cases[][2] = {{0, 1}, {999, 1}, {1000, 2}, {9999, 2}, {10000, 3}, {99999, 3}, {100000, 4}};
    for (const auto& c : cases) EXPECT_EQ(MenWidthClass(c[0]), c[1]) << c[0];
}

TEST(A3MapRules, AffordableOnlyWhenGoldAndPhoenixCoverIt) {
    EXPECT_TRUE(Affordable(100, 0, 100, 0));   // price equal to the gold
    EXPECT_FALSE(Affordable(101, 0, 100, 50));
    EXPECT_TRUE(Affordable(100, 2, 500, 2));
    EXPECT_FALSE(Affordable(100, 3, 500, 2));  // the phoenix would go below 0
}

TEST(A3MapRules, FirstMillTopUp) {
    const struct {
        int chapter, levelCommon, gold, gold_after;
    } cases[] = {
        {0, 1, 20, 400},   // too little at the start: price + 300
        {0, 1, 100, 100},  // enough
        {0, 1, 150, 150},
        {0, 2, 20, 20},    // later levels: none
        {1, 1, 20, 20},
    };
    for (const auto& c : cases) EXPECT_EQ(FirstMillGold(c.chapter, c.levelCommon, c.gold, 100), c.gold_after);
}

TEST(A3MapRules, SignAndPopupIcons) {
    EXPECT_EQ(ShopIcon(5, 0, 0), "a3_shop_but_icon_food");
    EXPECT_EQ(ShopIcon(0, 5, 0), "a3_shop_but_icon_defence");
    EXPECT_EQ(ShopIcon(0, 0, 5), "a3_shop_but_icon_culture");
    EXPECT_EQ(ShopIcon(5, 5, 5), "a3_shop_but_icon_multi");
    EXPECT_EQ(ShopIcon(5, 0, 5), "");  // two of three: no icon
    EXPECT_EQ(ShopIcon(0, 0, 0), "");

    const PopupIcons none = BuildPopupIcons(0, 0, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(none.id[i], "noimage");
    const PopupIcons two = BuildPopupIcons(0, 3, 4);
    EXPECT_EQ(two.id[0], "res_icon_defence_big");
    EXPECT_EQ(two.pos[0], "bbwin_res_icon_pos_2_1");
    EXPECT_EQ(two.id[1], "res_icon_culture_big");
    EXPECT_EQ(two.pos[1], "bbwin_res_icon_pos_2_2");
    EXPECT_EQ(two.id[2], "noimage");
    const PopupIcons three = BuildPopupIcons(1, 1, 1);
    EXPECT_EQ(three.id[0], "res_icon_food_big");
    EXPECT_EQ(three.pos[2], "bbwin_res_icon_pos_3_3");
    EXPECT_EQ(three.id[2], "res_icon_culture_big");
}

TEST(A3MapRules, StarsAndStatusIcons) {
    EXPECT_EQ(StarsNode("food", 0), "a3_res_food_stars_1");
    EXPECT_EQ(StarsNode("culture", 4), "a3_res_culture_stars_5");
    EXPECT_EQ(StarsNode("defence", 9), "a3_res_defence_stars_5");

    EXPECT_EQ(StatusIcon(0, 0), "a3_up_status_1_open");
    EXPECT_EQ(StatusIcon(0, 1), "a3_up_status_2_open");
    EXPECT_EQ(StatusIcon(7, 0), "a3_up_status_8_open");
    EXPECT_EQ(StatusIcon(6, 1), "a3_up_status_8_open");
    EXPECT_EQ(StatusIcon(7, 1), "empty") << "no status follows the last";
    // A damaged status is held to 0..7.
    EXPECT_EQ(ClampTownStatus(99), 7);
    EXPECT_EQ(ClampTownStatus(-3), 0);
    EXPECT_EQ(StatusIcon(99, 1), "empty");
}

TEST(A3MapRules, BarAndMarks) {
    // 10 to 40 men over 200 pixels.
    EXPECT_EQ(BarWidth(25, 10, 40, 200), 100);
    EXPECT_EQ(BarWidth(10, 10, 40, 200), 2);
    EXPECT_EQ(BarWidth(90, 10, 40, 200), 200);
    EXPECT_EQ(MarkX(25, 10, 40, 200), 100);
    EXPECT_EQ(MarkX(5, 10, 40, 200), 2);  // below the start: at x = 2
    // Equal thresholds would divide by zero: the bar shows full.
    EXPECT_EQ(BarWidth(25, 40, 40, 200), 200);
    EXPECT_EQ(MarkX(25, 40, 40, 200), 200);
    // Counts near the profile's limit of 10^9 overflow int in the sums.
    EXPECT_EQ(BarWidth(1000000000, 10, 40, 200), 200);
    EXPECT_EQ(BarWidth(2147483647, 0, 2147483647, 200), 200);
    EXPECT_EQ(BarWidth(-2147483647, 0, 2147483647, 200), 2);
    EXPECT_EQ(MarkX(1000000000, 0, 2000000000, 200), 100);
    EXPECT_EQ(MarkX(2147483647, -2147483647, 2147483647, 200), 200);
}

namespace {
// Runs a channel frame by frame until it is done; the number of frames.
int RunChannel(ChangeChannel& c, int& shown, int target, int dt, int stepMs, int totalMs, bool canFall) {
    int frames = 0;
    while (c.state != 2 && frames < 10000) {
        TickChannel(c, shown, target, dt, stepMs, totalMs, canFall);
        ++frames;
    }
    return frames;
}
}  // namespace

TEST(A3MapRules, ChangeChannelSteps) {
    {  // A negative delay switches the channel off: the value stays.
        ChangeChannel c;
        c.delay = -1;
        int shown = 5;
        const ChannelFrame f = TickChannel(c, shown, 50, 20, 50, 1000, true);
        EXPECT_EQ(c.state, 2);
        EXPECT_FALSE(f.started);
        EXPECT_EQ(shown, 5);
    }
    {  // Waits out its delay, then counts up in steps of diff * 50 / 1000.
        ChangeChannel c;
        c.delay = 100;
        int shown = 0;
        EXPECT_FALSE(TickChannel(c, shown, 200, 60, 50, 1000, true).started);
        const ChannelFrame f = TickChannel(c, shown, 200, 60, 50, 1000, true);
        EXPECT_TRUE(f.started);
        EXPECT_EQ(f.diff, 200);
        EXPECT_EQ(c.step, 10);
        TickChannel(c, shown, 200, 60, 50, 1000, true);
        EXPECT_EQ(shown, 10);
        RunChannel(c, shown, 200, 60, 50, 1000, true);
        EXPECT_EQ(shown, 200);
    }
    {  // A diff smaller than the step count still moves by 1 a step.
        ChangeChannel c;
        int shown = 0;
        TickChannel(c, shown, 3, 1, 50, 1000, true);
        EXPECT_EQ(c.step, 1);
        TickChannel(c, shown, 3, 51, 50, 1000, true);
        EXPECT_EQ(shown, 1);
    }
    {  // Falling values count down to the target and stop there.
        ChangeChannel c;
        int shown = 40;
        RunChannel(c, shown, -7, 20, 50, 1000, true);
        EXPECT_TRUE(c.falling);
        EXPECT_EQ(shown, -7);
    }
    {  // Men never count down: a diff of 0 or less jumps at the first step.
        for (int start : {30, 31}) {
            ChangeChannel c;
            int shown = start;
            const ChannelFrame f = TickChannel(c, shown, 30, 1, 50, 1000, false);
            EXPECT_TRUE(f.started);
            EXPECT_LE(f.diff, 0);
            EXPECT_EQ(shown, start);
            const ChannelFrame g = TickChannel(c, shown, 30, 51, 50, 1000, false);
            EXPECT_TRUE(g.finished);
            EXPECT_EQ(shown, 30);
        }
    }
    {  // Without a count time the value jumps at once instead of dividing by 0.
        ChangeChannel c;
        int shown = 0;
        const ChannelFrame f = TickChannel(c, shown, 77, 1, 50, 0, true);
        EXPECT_TRUE(f.started);
        EXPECT_TRUE(f.finished);
        EXPECT_EQ(shown, 77);
    }
}
