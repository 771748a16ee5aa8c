/*
 * Tests the pure page helpers used by the help windows. They cover turning with wrap-around and
 * which arrows are offered, the counter text, and the choice of unlocked pages in their configured
 * order, with unknown names collected and the list cut at `kMaxHelpPages`. They also cover reading
 * one page's node list from a config value, cut at `kMaxHelpPageNodes` and reported by its path.
 */
#include "game/windows/city/help_pages.h"

#include <gtest/gtest.h>

#include "game/shell/game_config.h"
#include "support/engine/engine_fixture.h"

using namespace game;

// Turning wraps, so every page of a help offers both arrows or neither.
TEST(HelpPages, TurningWrapsBothWaysWithBothArrowsOrNone) {
    // `step` is one page either way. With zero or one page, the current page stays 0 and neither
    // arrow is offered.
    struct Case {
        int current, count, step, expected;
        bool arrows;  // both offered
    } cases[] = {
        {0, 5, +1, 1, true}, {3, 5, +1, 4, true}, {4, 5, +1, 0, true},  // the last page leads to the first
        {0, 5, -1, 4, true}, {3, 5, -1, 2, true},                       // the first page leads to the last
        {0, 2, +1, 1, true}, {1, 2, +1, 0, true}, {0, 2, -1, 1, true},
        {0, 1, +1, 0, false}, {0, 1, -1, 0, false},  // one page stays
        {0, 0, +1, 0, false}, {0, 0, -1, 0, false},  // no page: nowhere to go
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, TurnPage(c.current, c.count, c.step))
            << c.current << " of " << c.count << " by " << c.step;
        const HelpArrows a = HelpArrowsFor(c.count);
        EXPECT_EQ(c.arrows, a.previous) << "previous with " << c.count << " pages";
        EXPECT_EQ(c.arrows, a.next) << "next with " << c.count << " pages";
    }
}

TEST(HelpPages, CounterCountsFromOneAndSaysNoPage) {
    // The current page is counted from 0 and shown from 1, so 2 of 5 reads "Page 3 of 5". With no
    // pages, both numbers read 0.
    EXPECT_EQ("Page 3 of 5", HelpCounter("Page %1% of %2%", 2, 5));
    EXPECT_EQ("1/1", HelpCounter("%1%/%2%", 0, 1));
    EXPECT_EQ("0/0", HelpCounter("%1%/%2%", 0, 0));
    // A format from the content that names neither number is shown as it is.
    EXPECT_EQ("Help", HelpCounter("Help", 1, 2));
}

TEST(HelpPages, UnlockedPagesKeepTheirOrderAndSkipTheRest) {
    // Flags are indexed by page index; the comments name the page at each index.
    bool flags[kHelpPages] = {};
    flags[0] = true;   // mode_normal
    flags[7] = true;   // el_bomb
    flags[20] = true;  // el_stone
    // The result follows the given order, not index order. el_coin and el_gem are skipped as
    // locked, and el_stones is unknown.
    const UnlockedPages r = UnlockedHelpPages({"el_stone", "el_coin", "el_bomb", "el_stones", "mode_normal"}, flags);
    ASSERT_EQ(3u, r.pages.size());
    EXPECT_EQ("el_stone", r.pages[0].name);
    EXPECT_EQ(20, r.pages[0].index);
    EXPECT_EQ("el_bomb", r.pages[1].name);
    EXPECT_EQ("mode_normal", r.pages[2].name);
    // A misspelt name would share mode_normal's flag: never shown, named.
    EXPECT_EQ(std::vector<std::string>{"el_stones"}, r.unknown);
    EXPECT_FALSE(r.cut);
    EXPECT_TRUE(UnlockedHelpPages({"el_coin", "el_gem"}, flags).pages.empty());
}

// All 22 names are unlocked. The last one kept is el_blackchip, the 20th, and `cut` records that
// more would have followed.
TEST(HelpPages, MoreUnlockedPagesThanTheWindowHoldsAreCut) {
    bool flags[kHelpPages] = {};
    for (bool& f : flags) f = true;
    std::vector<std::string> order;
    for (const char* n : {"mode_normal", "mode_med", "mode_bonus", "mode_puzzle", "el_coin", "el_bunch",
                          "el_lightning", "el_bomb", "el_time", "el_tile", "el_gem", "el_med", "el_chest",
                          "el_trigger", "el_phoenix", "el_monolith", "el_monolithgem", "el_megamonolith", "el_lock",
                          "el_blackchip", "el_stone", "el_door"})
        order.push_back(n);
    const UnlockedPages r = UnlockedHelpPages(order, flags);
    EXPECT_EQ(static_cast<size_t>(kMaxHelpPages), r.pages.size());
    EXPECT_EQ("el_blackchip", r.pages.back().name);
    EXPECT_TRUE(r.cut);
}

// Lua numbers come back as strings, so the 12-entry list keeps "1" to "10" and logs one error
// naming "t.long". A non-table value gives an empty page without an error.
TEST(HelpPages, APageListIsReadWithinItsRoom) {
    testsupport::EngineFixture env;
    ASSERT_EQ(0, GameConfigState().DoString(R"(
        t = { short = { "a", "b" }, long = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }, none = 5 }
    )", "help test"));
    p_engine::Lua::StackValue t = GameConfigState().GetGlobal("t");
    EXPECT_EQ((HelpPage{"a", "b"}), ReadHelpPage(t.GetField("short"), "t.short"));
    EXPECT_TRUE(env.Errors().empty());
    EXPECT_TRUE(ReadHelpPage(t.GetField("none"), "t.none").empty());
    const HelpPage cut = ReadHelpPage(t.GetField("long"), "t.long");
    ASSERT_EQ(static_cast<size_t>(kMaxHelpPageNodes), cut.size());
    EXPECT_EQ("10", cut.back());
    ASSERT_EQ(1u, env.Errors().size());
    EXPECT_NE(std::string::npos, env.Errors()[0].find("t.long"));
    // Clears the global config state so `t` does not leak into later tests.
    GameConfigState().Reset();
}
