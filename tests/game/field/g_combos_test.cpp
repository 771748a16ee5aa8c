#include "game/field/g_combos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/field/g_chain_scoring.h"
#include "game/field/g_element_kind.h"
#include "game/shell/intersects.h"
#include "specials_fixture.h"

using namespace game;
namespace G = _G_GAMEFIELD;

namespace {

class Combos : public fieldtest::SpecialsTest {
protected:
    int Wave(int cx, int cy, int x, int y) {
        return IntDistance(Cell(cx, cy).px, Cell(cx, cy).py, Cell(x, y).px, Cell(x, y).py) * 15;
    }
};

}  // namespace

// Two groups of different colours touching one combo element are both
// struck, each chip at its distance from the combo element times 15 ms, and
// the combo element leaves.
TEST_F(Combos, EveryGroupTouchingAComboIsStruckNearestFirst) {
    Use("R # G\nR x G\nR # G\nB B B");
    G::FireCombos();
    int longest = 0;
    for (int x : {0, 2})
        for (int y : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            EXPECT_EQ((std::vector<int>{Wave(1, 1, x, y)}), Hits(x, y));
            EXPECT_EQ(1, Cell(x, y).in_chain);
            EXPECT_EQ(1, Cell(x, y).combo_marked);
            EXPECT_EQ(1, Cell(x, y).lightning_hit);
            EXPECT_EQ(1, Cell(x, y).tile_hit_ok[0]);
            longest = std::max(longest, Wave(1, 1, x, y));
        }
    EXPECT_LT(Hits(0, 1)[0], Hits(0, 0)[0]) << "the nearest chips go first";
    EXPECT_TRUE(Hits(0, 3).empty()) << "a group that does not touch it stays";
    EXPECT_EQ(longest, F().combo_wave_time);
    EXPECT_EQ(1, F().combo_fired);
    EXPECT_EQ(0, F().turn_phase);
    EXPECT_EQ(0, F().combo_check_strict);
    EXPECT_EQ(0, Element(1, 1).present);
    EXPECT_EQ(0, Cell(1, 1).occupied);
    EXPECT_EQ(1, Cell(1, 1).emptied);
    const std::vector<std::string> shown = PoolNodes(F().effect_pool_1);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ("spr_pri_sbit_kombo spr_pri_sbit_kombo", shown[0]);
}

// Without a group of three next to it a combo element strikes nothing and
// stays; black chips never make up a struck group.
TEST_F(Combos, AComboWithoutAGroupStays) {
    for (const char* board : {"R # G\nR x G\nB # B", "R*\nR x\nR"}) {
        SCOPED_TRACE(board);
        Use(board);
        G::FireCombos();
        EXPECT_EQ(0, F().combo_fired);
        EXPECT_EQ(1, Element(1, 1).present);
        for (int y = 0; y < 3; ++y) EXPECT_TRUE(Hits(0, y).empty());
    }
}

// Kept as players know it: a group touching two combo elements is struck
// once for each, the second hit timed from the second combo element.
TEST_F(Combos, AGroupTouchingTwoCombosIsStruckTwice) {
    Use("R #\nR x\nR x");
    G::FireCombos();
    for (int y : {0, 1, 2})
        EXPECT_EQ((std::vector<int>{Wave(1, 1, 0, y), Wave(1, 2, 0, y)}), Hits(0, y)) << "row " << y;
    EXPECT_EQ(0, Element(1, 1).present);
    EXPECT_EQ(0, Element(1, 2).present);
}

// A combo's mark ends with the move: a chip that a bolt takes from the same
// cell in a later move pays the bolt's score, not the combo's.
TEST_F(Combos, TheComboMarkEndsWithTheMove) {
    Use("R #\nR x\nR #");
    G::FireCombos();
    ASSERT_EQ(1, Cell(0, 0).combo_marked);
    G::ClearMoveMarks();
    EXPECT_EQ(0, Cell(0, 0).combo_marked);
    _G_FIELD_CELL& c = Cell(0, 0);
    c.in_chain = c.lightning_hit = 1;
    c.removed_flag = 0;
    c.tile_hit_ok[0] = 1;
    Element(0, 0).hit_times[0] = 150;
    F().chain_score_pending = 0;
    F().removal_clock = 150;
    G::ScoreChain();
    EXPECT_EQ(3, fieldtest::ReportedScore()) << "score_flying_bomb";
}
