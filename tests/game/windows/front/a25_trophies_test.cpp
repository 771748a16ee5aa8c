#include "game/windows/front/a25_trophies.h"

#include <gtest/gtest.h>

#include "game/wall/w_wall.h"

using namespace game;

TEST(A25Trophies, EachTrophyIsShownInTheHallFromWhereItWasWon) {
    const struct {
        int trophy, wallMode, code;
    } cases[] = {
        {0, _W_WALL::kFromMainMenu, 43}, {1, _W_WALL::kAfterLevel, 43}, {0, _W_WALL::kFromTreasures, 44},
        {2, 0, 49},   {3, 0, 52},  {5, 0, 52},  {6, 0, 52},  {12, 0, 52}, {13, 0, 52}, {16, 0, 52},
        {17, 0, 52},  {18, 0, 52}, {23, 0, 52}, {19, 0, 16}, {22, 0, 16}, {25, 0, 16}, {26, 0, 16},
        {24, 0, -1},  {-1, 0, -1}, {27, 0, -1},
    };
    for (const auto& c : cases) {
        _W_WALL::entryMode = c.wallMode;
        EXPECT_EQ(c.code, _A25_TROPHIES::ShowTransition(c.trophy)) << c.trophy;
    }
}
