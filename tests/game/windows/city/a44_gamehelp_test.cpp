/*
 * Tests the city help window: `UnlockPages` setting profile flags from the config's per-mode
 * tables, then the open window listing only unlocked pages per mode, turning them with wrap-around
 * and writing the counter. A second group runs over a started level. Its fixture loads test modes,
 * sets a few page flags, starts the level, drops the start window, clears `levelPopup` and marks
 * errors, so each test checks only errors raised after setup. The last two tests check which popup
 * flag the window holds (the level's or the pause menu's) and that closing gives it back.
 */
#include "game/windows/city/a44_gamehelp.h"

#include <gtest/gtest.h>

#include "game/shell/game_config.h"
#include "game/shell/level_session.h"
#include "game/shell/profile.h"
#include "game/windows/front/a4_pause.h"
#include "game/windows/level/flow_window_fixture.h"
#include "support/engine/engine_fixture.h"

using namespace game;

namespace {

// Reads the profile flag at the page's index, so it reports what `UnlockPages` or the test itself
// has set.
bool Open(const char* page) { return Profile().is_gamehelp[_A44_GAMEHELP::GetPageIndex(page)]; }

}  // namespace

// Each mode's pages open at the start of the level their open_level names;
// a max_pages larger than the lists stops at their end.
TEST(A44GameHelp, UnlockPagesOpensThePagesOfTheLevel) {
    testsupport::EngineFixture env;
    // `DoString` returns 0 on success. At "0_1_3", mode_1 opens only el_bomb and mode_2 opens
    // el_door. mode_3's el_stone also names "0_1_3" but sits at position 2 with max_pages 1, so it
    // is never reached.
    ASSERT_EQ(0, GameConfigState().DoString(R"(
        a44_gamehelp = {
            mode_1 = { max_pages = 3, order = { "mode_med", "el_bomb", "el_coin" },
                       open_level = { "0_1_1", "0_1_3", "0_1_1" } },
            mode_2 = { max_pages = 9, order = { "el_door" }, open_level = { "0_1_3" } },
            mode_3 = { max_pages = 1, order = { "el_lock", "el_stone" }, open_level = { "0_1_4", "0_1_3" } },
        }
    )", "a44 test"));
    // A fresh profile, so flags from earlier tests cannot make a page look unlocked.
    Profile() = _PROFILE();
    // mode_puzzle is in no mode's order; setting it beforehand shows that `UnlockPages` never
    // clears a flag.
    Profile().is_gamehelp[_A44_GAMEHELP::GetPageIndex("mode_puzzle")] = true;
    _A44_GAMEHELP::UnlockPages("0_1_3");
    EXPECT_TRUE(Open("el_bomb"));
    EXPECT_TRUE(Open("el_door"));
    EXPECT_FALSE(Open("el_stone")) << "past max_pages";
    EXPECT_FALSE(Open("mode_med"));
    EXPECT_FALSE(Open("el_coin"));
    EXPECT_TRUE(Open("mode_puzzle")) << "flags are only ever set";
    // A second level opens the two pages whose open_level is "0_1_1", on top of those already set.
    _A44_GAMEHELP::UnlockPages("0_1_1");
    EXPECT_TRUE(Open("mode_med"));
    EXPECT_TRUE(Open("el_coin"));
    EXPECT_TRUE(env.Errors().empty());
}

namespace {

// The game with a running level; the help opened from the level's button
// or from the pause menu.
class A44GameHelpTest : public flowtest::FlowWindowTest {
protected:
    // Modes for the tests: pages unlock by the profile flags they set.
    void BeginWithModes(long frames, const std::string& extra = "") {
        // `extra` is appended after these tables so a test can overwrite an entry. mode_med is
        // left without a flag, and mode_3's only page, hero_zeus, is never flagged, so mode 3 has
        // no unlocked page.
        Begin(frames, R"(
            a44_gamehelp.mode_1 = { max_pages = 3, order = { "mode_normal", "mode_med", "mode_bonus" },
                                    open_level = { "", "", "" },
                                    mode_normal = { "empty" }, mode_med = { "empty", "empty" }, mode_bonus = {} }
            a44_gamehelp.mode_2 = { max_pages = 1, order = { "el_coin" }, open_level = { "" }, el_coin = { "empty" } }
            a44_gamehelp.mode_3 = { max_pages = 1, order = { "hero_zeus" }, open_level = { "" }, hero_zeus = {} }
        )" + extra);
        Profile().is_gamehelp[GetPageIndex("mode_normal")] = true;
        Profile().is_gamehelp[GetPageIndex("mode_bonus")] = true;
        Profile().is_gamehelp[GetPageIndex("el_coin")] = true;
        StartLevel();
        // The level in play: its start window gone.
        CloseWindow(35);
        // Cleared so the tests can see that opening the help sets it.
        _LEVEL_SESSION::levelPopup = false;
        env.MarkErrors();
    }
    static int GetPageIndex(const char* name) { return _A44_GAMEHELP::GetPageIndex(name); }
};

}  // namespace

TEST_F(A44GameHelpTest, LockedPagesAreLeftOutAndModesStartOnTheirFirstPage) {
    BeginWithModes(5);
    _A44_GAMEHELP::Open();
    EXPECT_EQ(0, _A44_GAMEHELP::Mode());
    // mode_med is dropped because its flag is unset; the other two keep their configured order.
    EXPECT_EQ((std::vector<std::string>{"mode_normal", "mode_bonus"}), _A44_GAMEHELP::PageNames());
    EXPECT_EQ("Page 1 of 2", _A44_GAMEHELP::CounterText());
    // Turning wraps both ways, with both arrows in use.
    EXPECT_TRUE(_A44_GAMEHELP::Arrows().previous);
    EXPECT_TRUE(_A44_GAMEHELP::Arrows().next);
    // From the first of two pages, Previous wraps to index 1, the last page.
    _A44_GAMEHELP::PrevPage();
    EXPECT_EQ(1, _A44_GAMEHELP::CurrentPage());
    EXPECT_EQ("Page 2 of 2", _A44_GAMEHELP::CounterText());
    // mode_bonus is configured as an empty list, so its page shows no nodes.
    EXPECT_TRUE(_A44_GAMEHELP::ShownIds().empty());
    _A44_GAMEHELP::NextPage();
    EXPECT_EQ(0, _A44_GAMEHELP::CurrentPage());
    EXPECT_EQ("Page 1 of 2", _A44_GAMEHELP::CounterText());
    _A44_GAMEHELP::NextPage();
    EXPECT_EQ(1, _A44_GAMEHELP::CurrentPage());
    // The current mode's button changes nothing.
    _A44_GAMEHELP::SelectMode(0);
    EXPECT_EQ(1, _A44_GAMEHELP::CurrentPage());
    // One page: the arrows are out of use.
    _A44_GAMEHELP::SelectMode(1);
    EXPECT_EQ(0, _A44_GAMEHELP::CurrentPage());
    EXPECT_EQ("Page 1 of 1", _A44_GAMEHELP::CounterText());
    EXPECT_FALSE(_A44_GAMEHELP::Arrows().previous);
    EXPECT_FALSE(_A44_GAMEHELP::Arrows().next);
    _A44_GAMEHELP::PrevPage();
    EXPECT_EQ(0, _A44_GAMEHELP::CurrentPage());
    EXPECT_EQ("Page 1 of 1", _A44_GAMEHELP::CounterText());
    // No page unlocked: an empty page and no number to show.
    _A44_GAMEHELP::SelectMode(2);
    EXPECT_EQ(0, _A44_GAMEHELP::PageCount());
    EXPECT_TRUE(_A44_GAMEHELP::ShownIds().empty());
    EXPECT_EQ("Page 0 of 0", _A44_GAMEHELP::CounterText());
    _A44_GAMEHELP::NextPage();
    EXPECT_EQ(0, _A44_GAMEHELP::CurrentPage());
    EXPECT_TRUE(env.NewErrors().empty());
}

TEST_F(A44GameHelpTest, AMisspeltPageIsSaidAndNeverShown) {
    // Lua lists count from 1, so `order[3]` replaces mode_bonus with a name that has no page
    // index. It is reported as one new error and left out, which leaves only mode_normal.
    BeginWithModes(5, R"(
        a44_gamehelp.mode_1.order[3] = "mode_bonnus"
        a44_gamehelp.mode_1.mode_bonnus = { "empty" }
    )");
    _A44_GAMEHELP::Open();
    EXPECT_EQ(std::vector<std::string>{"mode_normal"}, _A44_GAMEHELP::PageNames());
    ASSERT_EQ(1u, env.NewErrors().size());
}

TEST_F(A44GameHelpTest, OverTheLevelItHaltsItAndGivesItBack) {
    BeginWithModes(60);
    _A44_GAMEHELP::Open();
    EXPECT_TRUE(_LEVEL_SESSION::levelPopup);
    bool closed = false;
    Play([&](long frame) {
        // Closed partway through the run; the window counts as closed only after its closing
        // frames have played.
        if (frame == 25) _A44_GAMEHELP::Close();
        if (frame > 25 && IsWindowClosed(44)) closed = true;
    });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(_LEVEL_SESSION::levelPopup);
}

// The pause menu already holds `levelPopup`; the help must set the pause frame's own popup flag
// instead and leave the level's flag to the pause menu.
TEST_F(A44GameHelpTest, OverThePauseMenuItHoldsThePauseMenuOnly) {
    BeginWithModes(60);
    _A4_PAUSE::Open();
    ASSERT_TRUE(_LEVEL_SESSION::levelPopup);
    _A44_GAMEHELP::Open();
    EXPECT_TRUE(_A4_PAUSE::Frame().popup);
    bool closed = false;
    Play([&](long frame) {
        if (frame == 25) _A44_GAMEHELP::Close();
        if (frame > 25 && IsWindowClosed(44)) closed = true;
    });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(_A4_PAUSE::Frame().popup);
    EXPECT_TRUE(IsWindowOpen(4));
    EXPECT_TRUE(_LEVEL_SESSION::levelPopup) << "the pause menu still holds the level";
}
