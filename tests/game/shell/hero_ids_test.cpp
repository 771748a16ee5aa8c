/*
 * Checks that the nine hero names map to indices 0 to 8 both ways. An index outside the table
 * gives an empty name, and an unknown or differently cased name gives -1.
 */
#include "game/shell/hero_ids.h"

#include <gtest/gtest.h>

TEST(HeroIds, NamesAndNumbers) {
    const char* names[] = {"zeus", "prometheus", "athena", "poseidon", "cyclop",
                           "heracles", "odysseus", "aphrodite", "player"};
    for (int id = 0; id < 9; ++id) {
        EXPECT_EQ(names[id], game::HeroNameByIndex(id));
        EXPECT_EQ(id, game::HeroIndexByName(names[id]));
    }
}

TEST(HeroIds, OutsideTheTable) {
    EXPECT_EQ("", game::HeroNameByIndex(9));
    EXPECT_EQ("", game::HeroNameByIndex(-1));
    EXPECT_EQ(-1, game::HeroIndexByName("Zeus"));
    EXPECT_EQ(-1, game::HeroIndexByName(""));
}
