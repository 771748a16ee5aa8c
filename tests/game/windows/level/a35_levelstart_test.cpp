/*
 * Tests the level-start window in three parts. Plain helpers come first: rank times from a level's
 * time and two percentages, the dimmed music volume, and the icon and text ids of a task row. They
 * are checked case by case without any window. The window itself is then run through the flow
 * fixture, which begins a level with extra Lua lines and starts it. Those tests compare the rows
 * with the task panel's slots and the hero portraits, and check the refusal of a level without
 * times and when input and play may begin. Last, every level in the shipped `p_game.lua` is
 * checked for the rows these windows read.
 */
#include "game/windows/level/a35_levelstart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "game/shell/game_config.h"
#include "flow_window_fixture.h"

#include "engine/p_fnt.h"
#include "engine/p_image_node.h"
#include "engine/p_text_node.h"
#include "game/level/g_int_task.h"
#include "game/shell/lua_text.h"
#include "game/shell/typed_lookups.h"
#include "support/engine/engine_fixture.h"

using namespace game;
namespace A35 = game::_A35_LEVELSTART;

namespace {

// The expected texts show how the times are shared out. Hero gets the total less the expert share,
// expert gets the total less the master share, and master gets the whole time, with seconds cut
// off. For example, 95000 ms with 30 and 10 gives 66500 ms ("01:06"), 85500 ms ("01:25") and 95000
// ms ("01:35").
TEST(A35LevelStart, RankTimesAreTheShareOfTheLevelTimeLeftToEachRank) {
    const struct {
        int total, expertPer, masterPer;
        const char *hero, *expert, *master;
    } cases[] = {
        {95000, 30, 10, "01:06", "01:25", "01:35"},
        {600000, 50, 25, "05:00", "07:30", "10:00"},
        {9000, 0, 0, "00:09", "00:09", "00:09"},
        // Minutes are not bounded, and a long level does not wrap.
        {6000000, 50, 25, "50:00", "75:00", "100:00"},
        {2000000000, 90, 80, "3333:20", "6666:40", "33333:20"},
    };
    for (const auto& c : cases) {
        const A35::RankTimes t = A35::ComputeRankTimes(c.total, c.expertPer, c.masterPer);
        EXPECT_EQ(c.hero, A35::TimeText(t.hero)) << c.total;
        EXPECT_EQ(c.expert, A35::TimeText(t.expert)) << c.total;
        EXPECT_EQ(c.master, A35::TimeText(t.master)) << c.total;
    }
}

// The dimmed volume is the volume divided by 6 in integer division: 17 gives 2, 50 gives 8 and 100
// gives 16. Volumes 1 to 5 divide to 0, so they get 3 instead.
TEST(A35LevelStart, MusicDimsToASixthOrThreeWhenThatIsNothing) {
    for (int v = 1; v <= 5; ++v) EXPECT_EQ(3, A35::MusicDimVolume(v)) << v;
    EXPECT_EQ(1, A35::MusicDimVolume(6));  // a sixth once it is not 0
    EXPECT_EQ(2, A35::MusicDimVolume(17));
    EXPECT_EQ(8, A35::MusicDimVolume(50));
    EXPECT_EQ(16, A35::MusicDimVolume(100));
    EXPECT_EQ(0, A35::MusicDimVolume(0));  // a silent level is left alone
}

class A35TaskRows : public ::testing::Test {
protected:
    // These counts take part in choosing the numbered forms such as `_desc2_1` and `_desc2_2`, so
    // the suffixes expected below depend on them. TearDown puts back a default-built config so
    // that no other test sees these values.
    void SetUp() override {
        GameConfig().nums_rule_1[0] = 2;
        GameConfig().nums_rule_1[1] = 4;
        GameConfig().nums_rule_2 = 5;
    }
    void TearDown() override { GameConfig() = _GAME_CONFIG(); }
};

TEST_F(A35TaskRows, TaskIdsFollowTheTypeAndTheNumberForm) {
    const struct {
        int type, num, param;
        const char *icon, *key;
    } cases[] = {
        {1, 0, 0, "a35_task_icon_tile", "task_tile_all_desc2"},
        {1, 40, 0, "a35_task_icon_tile", "task_tile_num_desc2"},
        {7, 0, 0, "a35_task_icon_coin", "task_coin_num_desc2"},
        {13, 0, 0, "a35_task_icon_score", "task_score_num_desc2"},
        {14, 0, 0, "a35_task_icon_gold", "task_gold_num_desc2"},
        {8, 25, 2, "a35_task_icon_chip_3", "task_chip_3_num_desc2"},
        {10, 1, 0, "a35_task_icon_hero_1", "task_hero_1_num_desc2_1"},
        {10, 3, 0, "a35_task_icon_hero_1", "task_hero_1_num_desc2_2"},
        {10, 7, 4, "a35_task_icon_hero_5", "task_hero_5_num_desc2_3"},
        {10, 0, 0, "a35_task_icon_hero_1", ""},
        // Types this window has no look for show an empty row.
        {4, 5, 0, "empty", ""},
        {0, 1, 0, "empty", ""},
    };
    for (const auto& c : cases) {
        // The prize is held at kind 1, amount 10 and level type 0, so only the task fields vary.
        // The icon index is `param` plus one: param 2 gives `chip_3`, and param 4 gives `hero_5`.
        const A35::TaskRowIds r = A35::TaskRow(c.type, c.num, c.param, 1, 10, 0);
        EXPECT_EQ(c.icon, r.taskIcon) << c.type << " " << c.num;
        EXPECT_EQ(c.key, r.descKey) << c.type << " " << c.num;
    }
}

TEST_F(A35TaskRows, PrizeIdsFollowTheKindAndTheNumberForm) {
    const struct {
        int kind, amount, levelType;
        const char *icon, *number, *key;
    } cases[] = {
        {0, 500, 0, "a35_prize_icon_score", "500", "prize_desc_score_1"},
        {1, 60, 0, "a35_prize_icon_gold", "60", "prize_desc_gold_1"},
        {3, 30000, 0, "a35_prize_icon_time", "30", "prize_desc_time_3"},
        {3, 1500, 0, "a35_prize_icon_time", "1", "prize_desc_time_1"},
        {4, 3, 0, "a35_prize_icon_coin", "3", "prize_desc_coin_2"},
        {5, 2, 0, "a35_prize_icon_man", "2", "prize_desc_man_2"},
        // A man prize outside the basic levels pays, and so shows, 1000 score.
        {5, 2, 1, "a35_prize_icon_score", "1000", "prize_desc_score_1"},
        {5, 2, 2, "a35_prize_icon_score", "1000", "prize_desc_score_1"},
        // A count that fits no form, and kinds without a look, show no text.
        {4, 0, 0, "a35_prize_icon_coin", "0", ""},
        {2, 4, 0, "empty", "", ""},
        {9, 4, 0, "empty", "", ""},
    };
    for (const auto& c : cases) {
        // The task is held at type 1, number 0, so only the prize varies. Time amounts are shown
        // in whole seconds, cut down: 30000 shows "30" and 1500 shows "1".
        const A35::TaskRowIds r = A35::TaskRow(1, 0, 0, c.kind, c.amount, c.levelType);
        EXPECT_EQ(c.icon, r.prizeIcon) << c.kind << " " << c.amount;
        EXPECT_EQ(c.number, r.prizeNumber) << c.kind << " " << c.amount;
        EXPECT_EQ(c.key, r.prizeKey) << c.kind << " " << c.amount;
    }
}

}  // namespace

namespace {

using flowtest::FlowWindowTest;

class A35Window : public FlowWindowTest {};

TEST_F(A35Window, TasksBeyondTheFourthAreLeftOut) {
    std::string five = "levels_task.level_0_basic_01 = {";
    // Five identical tasks for the first basic level, one more than the window shows.
    for (int i = 0; i < 5; ++i) five += "{ type = 1, num = 10, param = 0, prize = { 1, 5 } },";
    five += "}";
    Begin(5, five);
    StartLevel();
    EXPECT_TRUE(IsWindowOpen(35));
    EXPECT_EQ(4, A35::ShownTaskRows());
    // Leaving the fifth task out is not logged as an error.
    EXPECT_TRUE(env.NewErrors().empty()) << ::testing::PrintToString(env.NewErrors());
}

// The start window's rows and the task panel's slots say the same of each
// task, and a task the level is won without says so in both: the row in
// words, the slot by its tag. The first level's coins are optional.
TEST_F(A35Window, RowsSayWhatTheTaskSlotsSayOptionalTasksIncluded) {
    Begin(5);
    StartLevel();
    ASSERT_TRUE(IsWindowOpen(35));
    const int rows = A35::ShownTaskRows();
    ASSERT_EQ(3, rows);
    // Looks only at the direct children of the slot's main node for a text node that reads
    // "optional".
    auto tagged = [](const p_engine::NodePtr& main) {
        for (const p_engine::NodePtr& child : main->GetChildren())
            if (auto t = std::dynamic_pointer_cast<p_engine::TextNode>(child))
                if (p_engine::Utf16ToUtf8(t->GetText()) == "optional") return true;
        return false;
    };
    int optional = 0;
    for (int i = 0; i < rows; ++i) {
        SCOPED_TRACE(i);
        const _G_INT_TASK::Slot& slot = _G_INT_TASK::panel.slots[i];
        ASSERT_TRUE(_G_INT_TASK::panel.used[i]);
        std::string row = A35::TaskRowText(i), panel = slot.description;
        // Line breaks on both sides are turned into spaces, so only the words have to match,
        // whatever the line wrapping.
        std::replace(row.begin(), row.end(), '\n', ' ');
        std::replace(panel.begin(), panel.end(), '\n', ' ');
        // For an optional slot, the row must equal the panel's description after
        // `OptionalDescription` has been applied to it.
        EXPECT_EQ(slot.optional ? _G_INT_TASK::OptionalDescription(panel) : panel, row);
        EXPECT_EQ(slot.optional, row.find("(optional)") != std::string::npos) << row;
        EXPECT_EQ(slot.optional, tagged(slot.main_node));
        optional += slot.optional;
    }
    EXPECT_EQ(1, optional) << "the coins";
    EXPECT_TRUE(env.NewErrors().empty()) << ::testing::PrintToString(env.NewErrors());
}

// A task whose text names no number ("Call Zeus once") still shows it,
// and the level starts.
TEST_F(A35Window, ATaskTextWithoutItsNumberShowsAsItStands) {
    // A hero task with a count of 1, whose text says "once" rather than a number.
    Begin(5, "levels_task.level_0_basic_01 = { { type = 10, num = 1, param = 0, prize = { 1, 5 } } }");
    StartLevel();
    ASSERT_TRUE(IsWindowOpen(35));
    ASSERT_EQ(1, A35::ShownTaskRows());
    const std::string row = A35::TaskRowText(0);
    EXPECT_EQ(_G_INT_TASK::panel.slots[0].description, row);
    EXPECT_NE(std::string::npos, row.find("once")) << row;
    EXPECT_TRUE(env.NewErrors().empty()) << ::testing::PrintToString(env.NewErrors());
}

// A task that asks for a hero shows that hero's portrait, the picture its
// slot in the task panel shows, not one sign for every hero.
TEST_F(A35Window, AHeroTasksRowShowsTheHerosPortrait) {
    Begin(5, "levels_task.level_0_basic_01 = { { type = 10, num = 1, param = 4, prize = { 1, 5 } } }");
    StartLevel();
    ASSERT_TRUE(IsWindowOpen(35));
    // Gives back the texture and texture rectangle of the named image node. A name with no node
    // gives an empty handle and a zero rectangle.
    auto picture = [](const std::string& id) {
        std::array<float, 4> r{};
        const auto node = GetImageNode(id);
        if (!node) return std::make_pair(platform::TextureHandle{}, r);
        node->GetSprite().GetTextureRect(&r[0], &r[1], &r[2], &r[3]);
        return std::make_pair(node->GetSprite().GetTexture(), r);
    };
    for (int hero = 1; hero <= 8; ++hero) {
        const auto row = picture("a35_task_icon_hero_" + std::to_string(hero));
        const auto slot = picture("g_int_task_icon_hero_" + std::to_string(hero));
        // A positive width shows the slot's picture exists, so the comparison after it is not
        // between two empty pictures.
        ASSERT_GT(slot.second[2], 0) << hero;
        EXPECT_TRUE(row.first == slot.first && row.second == slot.second) << hero;
        // Each hero after the first must show a different part of the texture from hero 1.
        if (hero > 1) {
            EXPECT_NE(picture("a35_task_icon_hero_1").second, row.second) << hero;
        }
    }
    EXPECT_TRUE(env.NewErrors().empty()) << ::testing::PrintToString(env.NewErrors());
}

TEST_F(A35Window, ALevelWithoutItsTimesIsRefusedBackToTheMenu) {
    // Removes the level's entry from `levels_timer`. Starting then has to close windows 35 and 1,
    // reopen window 2 and clear the level popup flag.
    Begin(5, "levels_timer.level_0_basic_01 = nil");
    StartLevel();
    EXPECT_TRUE(IsWindowClosed(35));
    EXPECT_TRUE(IsWindowClosed(1));
    EXPECT_TRUE(IsWindowOpen(2));
    EXPECT_FALSE(_LEVEL_SESSION::levelPopup);
    const std::vector<std::string> errors = env.NewErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(std::string::npos, errors[0].find("levels_timer")) << errors[0];
}

TEST_F(A35Window, InputWaitsForTheWindowAndPlayForItsClosingEffect) {
    // Long enough for the level screen's start-of-play sequence after it.
    Begin(400);
    StartLevel();
    ASSERT_TRUE(IsWindowOpen(35));
    bool openAfterEarlyEscape = false, playBeforeEffect = true, openWhileClosing = false;
    // Frame timeline: an Escape on frames 1–2 falls while the window is appearing and is ignored.
    // An Escape on frames 40–41 starts the closing. On frame 43, play must not have started yet,
    // and the window must still be open during its disappear effect. A second Escape is also
    // pressed then.
    Play([&](long f) {
        if (f == 1) Key(flowtest::kEscape, true);
        if (f == 2) Key(flowtest::kEscape, false);
        if (f == 5) openAfterEarlyEscape = IsWindowOpen(35) && _LEVEL_SESSION::levelPopup;
        if (f == 40) Key(flowtest::kEscape, true);
        if (f == 41) Key(flowtest::kEscape, false);
        if (f == 43) {
            playBeforeEffect = _LEVEL_SESSION::playStarted;
            openWhileClosing = IsWindowOpen(35) && _LEVEL_SESSION::levelPopup;
            Key(flowtest::kEscape, true);  // a second Escape changes nothing
        }
        if (f == 44) Key(flowtest::kEscape, false);
    });
    EXPECT_TRUE(openAfterEarlyEscape);
    EXPECT_FALSE(playBeforeEffect);
    EXPECT_TRUE(openWhileClosing);
    EXPECT_TRUE(IsWindowClosed(35));
    EXPECT_TRUE(_LEVEL_SESSION::playStarted);
    EXPECT_FALSE(_LEVEL_SESSION::levelPopup);
    EXPECT_FALSE(ModalByte());
    EXPECT_TRUE(env.NewErrors().empty()) << ::testing::PrintToString(env.NewErrors());
}

}  // namespace

namespace {

// Every level the game can choose has the rows the level-flow windows read.
TEST(A35ShippedLevels, EveryLevelHasItsTimesTasksHintsAndPrizes) {
    testsupport::EngineFixture env;
    p_engine::Lua::State& game = GameConfigState();
    game.Reset();
    // The test content directory must hold `p_game.lua`, and loading it must return 0.
    ASSERT_EQ(0, game.DoFile(std::string(TOLLAMIR_TEST_CONTENT) + "/p_game.lua"));
    const p_engine::Lua::StackValue modes = game.GetGlobal("levels_mode");
    ASSERT_TRUE(modes.IsTable());
    const std::vector<std::string> ids = modes.GetKeys();
    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids) {
        const std::string mode = LuaToText(modes.GetField(id).GetField("name"));
        const p_engine::Lua::StackValue timer = game.GetGlobal("levels_timer").GetField(id);
        ASSERT_TRUE(timer.IsTable()) << id;
        EXPECT_GT(LuaToInt(timer.GetField("ttime")), 0) << id;
        // Only normal and med levels are held to the rank rules: their percentages must satisfy 0
        // < master < expert < 100, and they must have three gold prizes. Since the hero time is
        // the total less the expert share, this order gives hero < expert < the full time.
        if (mode == "normal" || mode == "med") {
            const int expert = LuaToInt(timer.GetField("rank_expert_per"));
            const int master = LuaToInt(timer.GetField("rank_master_per"));
            EXPECT_TRUE(0 < master && master < expert && expert < 100) << id;
            EXPECT_EQ(3, timer.GetField("rank_prize_gold").Length()) << id;
        }
        const p_engine::Lua::StackValue tasks = game.GetGlobal("levels_task").GetField(id);
        ASSERT_TRUE(tasks.IsTable()) << id;
        // A level may not have more tasks than the start window can show.
        EXPECT_LE(tasks.Length(), A35::kMaxTaskRows) << id;
        for (int i = 1; i <= tasks.Length(); ++i)
            EXPECT_EQ(2, tasks.GetIndex(i).GetField("prize").Length()) << id << " task " << i;
        const p_engine::Lua::StackValue hints = game.GetGlobal("levels_hints").GetField(id);
        // The hint row must be a pair with the first value below the second, since hints are drawn
        // from the first value up to before the second.
        ASSERT_EQ(2, hints.Length()) << id;
        EXPECT_LT(LuaToInt(hints.GetIndex(1)), LuaToInt(hints.GetIndex(2))) << id;
        EXPECT_TRUE(game.GetGlobal("levels_puzzleprizes").GetField(id).IsTable()) << id;
    }
    // Resets the Lua state so that later tests do not start with the whole game loaded.
    game.Reset();
}

}  // namespace
