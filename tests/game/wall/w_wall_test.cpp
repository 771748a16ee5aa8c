/*
 * Checks that the wall's back transition follows the shared entryMode and the profile's
 * game-ending flag. It expects 41, 42, and 45 or 28 after a level.
 */
#include "game/wall/w_wall.h"

#include <gtest/gtest.h>

#include "game/shell/profile.h"

using namespace game;

TEST(WWall, BackLeadsWhereTheWallWasEnteredFrom) {
    struct Case {
        int mode;
        bool gameEnding;
        int code;
    } cases[] = {
        {_W_WALL::kFromMainMenu, false, 41},
        {_W_WALL::kFromTreasures, true, 42},
        {_W_WALL::kAfterLevel, false, 45},
        {_W_WALL::kAfterLevel, true, 28},
    };
    for (const Case& c : cases) {
        _W_WALL::entryMode = c.mode;
        Profile().is_game_ending = c.gameEnding;
        EXPECT_EQ(c.code, _W_WALL::BackTransition()) << c.mode << " " << c.gameEnding;
    }
    // Both values are globals shared by other tests, so they are put back to their defaults.
    Profile() = _PROFILE();
    _W_WALL::entryMode = _W_WALL::kFromMainMenu;
}
