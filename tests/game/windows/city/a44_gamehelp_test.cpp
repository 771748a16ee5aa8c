#include "game/windows/city/a44_gamehelp.h"

#include <gtest/gtest.h>

#include "game/shell/game_config.h"
#include "game/shell/profile.h"
#include "support/engine/engine_fixture.h"

using namespace game;

namespace {

bool Open(const char* page) { return Profile().is_gamehelp[_A44_GAMEHELP::GetPageIndex(page)]; }

}  // namespace

// Each mode's pages open at the start of the level their open_level names;
// a max_pages larger than the lists stops at their end.
TEST(A44GameHelp, UnlockPagesOpensThePagesOfTheLevel) {
    testsupport::EngineFixture env;
    ASSERT_EQ(0, GameConfigState().DoString(R"(
        a44_gamehelp = {
            mode_1 = { max_pages = 3, order = { "mode_med", "el_bomb", "el_coin" },
                       open_level = { "0_1_1", "0_1_3", "0_1_1" } },
            mode_2 = { max_pages = 9, order = { "el_door" }, open_level = { "0_1_3" } },
            mode_3 = { max_pages = 1, order = { "el_lock", "el_stone" }, open_level = { "0_1_4", "0_1_3" } },
        }
    )", "a44 test"));
    Profile() = _PROFILE();
    Profile().is_gamehelp[_A44_GAMEHELP::GetPageIndex("mode_puzzle")] = true;
    _A44_GAMEHELP::UnlockPages("0_1_3");
    EXPECT_TRUE(Open("el_bomb"));
    EXPECT_TRUE(Open("el_door"));
    EXPECT_FALSE(Open("el_stone")) << "past max_pages";
    EXPECT_FALSE(Open("mode_med"));
    EXPECT_FALSE(Open("el_coin"));
    EXPECT_TRUE(Open("mode_puzzle")) << "flags are only ever set";
    _A44_GAMEHELP::UnlockPages("0_1_1");
    EXPECT_TRUE(Open("mode_med"));
    EXPECT_TRUE(Open("el_coin"));
    EXPECT_TRUE(env.Errors().empty());
}
