/*
 * Checks the field's hex geometry and its neighbour filters. It covers which of a cell's six
 * neighbours exist, by column parity and at the grid edges, and where cell centres sit in pixels.
 * It also covers which neighbours each FindNeighbours mode keeps for chips, specials and the drag
 * chain. Boards are fixture text loaded with a scripted random source. Results are compared
 * direction by direction in the order u, u_r, d_r, d, d_l, u_l, with a default CellXY standing for
 * a dropped or absent neighbour. The last test writes the process-wide game-field state, so it
 * puts back the chain length it changed.
 */
#include "game/field/g_hex_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_fixture.h"
#include "game/field/g_element_kind.h"
#include "game/field/g_gamefield.h"

using namespace game;
using fieldtest::LevelText;

namespace {

using Six = std::vector<CellXY>;
// The default cell is what FindNeighbours leaves in a direction it drops or that has no cell, so
// it marks every excluded neighbour in the expected lists.
const CellXY kNone{};

// Copies the fixed array that FindNeighbours fills into a vector so cases can be compared and
// printed; dragEndKind defaults to -1, the value most mode cases below pass.
Six Neighbours(const FieldBoard& b, int x, int y, int kind, int mode, int dragEndKind = -1) {
    CellXY out[kDirections];
    FindNeighbours(b, x, y, kind, mode, dragEndKind, out);
    return Six(out, out + kDirections);
}

std::string Show(const Six& six) {
    std::string s;
    // Printing both sides as coordinate strings lets one failed comparison show all six directions
    // at once instead of only the first that differs.
    for (const CellXY& c : six) s += "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
    return s;
}

// Every cell of the grid exists.
std::unique_ptr<fieldtest::LoadedLevel> FullBoard() {
    std::string rows;
    // Sixteen tokens in each of the kRows rows give every column and row a cell, so only the
    // grid's own edges can cut neighbours off.
    for (int y = 0; y < kRows; ++y) rows += ". . . . . . . . . . . . . . . .\n";
    fieldtest::ScriptedRandom random;
    return fieldtest::LoadText(LevelText{rows}, random.Source());
}

}  // namespace

TEST(HexGrid, SixDirectionsByColumnParityStopAtTheEdges) {
    auto level = FullBoard();
    ASSERT_TRUE(level->loaded);
    struct Case {
        int x, y;
        Six expected;  // u, u_r, d_r, d, d_l, u_l
    };
    // Odd columns sit half a cell lower, so their side neighbours are in the same row and the row
    // below, while even columns use the row above and the same row: (4, 5) reaches (5, 4) up-right
    // but (5, 5) reaches (6, 5). The corners (0, 0) and (15, 10) keep only two neighbours each.
    const std::vector<Case> cases = {
        {0, 0, {kNone, kNone, {1, 0}, {0, 1}, kNone, kNone}},
        {15, 10, {{15, 9}, kNone, kNone, kNone, kNone, {14, 10}}},
        {1, 10, {{1, 9}, {2, 10}, kNone, kNone, kNone, {0, 10}}},
        {2, 0, {kNone, kNone, {3, 0}, {2, 1}, {1, 0}, kNone}},
        {4, 5, {{4, 4}, {5, 4}, {5, 5}, {4, 6}, {3, 5}, {3, 4}}},
        {5, 5, {{5, 4}, {6, 5}, {6, 6}, {5, 6}, {4, 6}, {4, 5}}},
    };
    for (const Case& c : cases) {
        const Six got = Neighbours(*level->board, c.x, c.y, 0, NB_ALL);
        EXPECT_EQ(Show(c.expected), Show(got)) << "(" << c.x << ", " << c.y << ")";
    }
}

TEST(HexGrid, CellCentresOfOddColumnsSitHalfACellLower) {
    auto level = FullBoard();
    // The first centre is (107, 58); each column adds 54 pixels across, each row 62 down, and an
    // odd column adds 31, half a row, so (15, 10) lands at 107 + 810 across and 58 + 620 + 31
    // down.
    EXPECT_EQ(107, level->Cell(0, 0).px);
    EXPECT_EQ(58, level->Cell(0, 0).py);
    EXPECT_EQ(107 + 54, level->Cell(1, 0).px);
    EXPECT_EQ(58 + 31, level->Cell(1, 0).py);
    EXPECT_EQ(107 + 54 * 15, level->Cell(15, 10).px);
    EXPECT_EQ(58 + 62 * 10 + 31, level->Cell(15, 10).py);
}

// Around the centre (4, 5), an even column: u (4, 4), u_r (5, 4),
// d_r (5, 5), d (4, 6), d_l (3, 5), u_l (3, 4).
TEST(HexGrid, FilterModesKeepWhatEachRuleMayTouch) {
    const char* const kChips =
        "#\n#\n#\n#\n"
        ". . . R R* b\n"
        ". . . c R G\n"
        ". . . . # .\n";
    const char* const kSpecials =
        "#\n#\n#\n#\n"
        ". . . T1 T9 d1\n"
        ". . . x R M0\n"
        ". . . . . .\n";
    const bool Y = true, N = false;
    struct Case {
        const char* name;
        const char* board;
        int kind, mode, dragEndKind;
        std::vector<bool> kept;  // u, u_r, d_r, d, d_l, u_l
    };
    const std::vector<Case> cases = {
        // u black R, u_r bomb, d_r G, d no cell, d_l chest, u_l R.
        {"drag end keeps black chip and bomb", kChips, 0, NB_DRAG_END, -1, {Y, Y, N, N, N, Y}},
        {"drag target the same", kChips, 0, NB_DRAG_TARGET, -1, {Y, Y, N, N, N, Y}},
        {"a coin bundle at the chain end takes another colour", kChips, 0, NB_DRAG_END, EL_COIN_BUNDLE,
         {Y, Y, Y, N, N, Y}},
        {"search drops the black chip, keeps the bomb", kChips, 0, NB_SEARCH, -1, {N, Y, N, N, N, Y}},
        {"strict search drops the bomb too", kChips, 0, NB_SEARCH_STRICT, -1, {N, N, N, N, N, Y}},
        {"hits pass any colour but no black chip", kChips, 0, NB_HIT, -1, {N, Y, Y, N, Y, Y}},
        {"bombs the same", kChips, 0, NB_BOMB, -1, {N, Y, Y, N, Y, Y}},
        {"all keeps the missing cell", kChips, 0, NB_ALL, -1, {Y, Y, Y, Y, Y, Y}},
        {"existing drops only the missing cell", kChips, 0, NB_EXISTING, -1, {Y, Y, Y, N, Y, Y}},
        // u trigger of a skin no colour has, u_r door of type 1, d_r empty
        // monolith cell, d R (the random chip), d_l combo, u_l trigger of G.
        {"a trigger of another colour is refused", kSpecials, 0, NB_DRAG_END, -1, {Y, N, N, Y, N, N}},
        {"a trigger of the chain's colour joins", kSpecials, 1, NB_DRAG_END, -1, {Y, N, N, N, N, Y}},
        {"a special's chain takes triggers, not chips", kSpecials, EL_BOMB, NB_SEARCH, -1, {Y, N, N, N, N, Y}},
        {"strict search keeps triggers by colour", kSpecials, 1, NB_SEARCH_STRICT, -1, {Y, N, N, N, N, Y}},
        {"combo mode finds the combo", kSpecials, 0, NB_COMBO, -1, {N, N, N, N, Y, N}},
        {"hits skip doors, reach monolith cells", kSpecials, 0, NB_HIT, -1, {Y, N, Y, Y, Y, Y}},
    };
    for (const Case& c : cases) {
        fieldtest::ScriptedRandom random;  // every random chip is R
        auto level = fieldtest::LoadText(LevelText{c.board}, random.Source());
        ASSERT_TRUE(level->loaded) << c.name;
        // The message operands are evaluated only when the check fails, so front() is never read
        // from an empty error list.
        ASSERT_TRUE(level->errors.empty()) << c.name << ": " << level->errors.front();
        // Every case queries (4, 5); kind acts as the chain's colour here, so the R chip below is
        // kept with kind 0 but dropped with kind 1, where the G trigger at u_l joins instead.
        const Six got = Neighbours(*level->board, 4, 5, c.kind, c.mode, c.dragEndKind);
        for (int d = 0; d < kDirections; ++d) {
            // A kept direction must return exactly the cell one step from (4, 5), so a filter may
            // drop a neighbour but never swap in another cell.
            const CellXY expected = c.kept[d] ? StepInDirection(4, 5, d) : kNone;
            EXPECT_TRUE(got[d] == expected) << c.name << ", direction " << d << ": " << Show(got);
        }
    }
}

TEST(HexGrid, EachModeKeepsItsOwnRowOfResults) {
    fieldtest::ScriptedRandom random;
    auto level = fieldtest::LoadText(LevelText{"#\n#\n#\n#\n. . . R R* b\n. . . c R G\n. . . . # .\n"},
                                     random.Source());
    // GetNeighbours reads the global field state rather than a passed board, so the loaded board
    // is copied in and the chain emptied before querying.
    _G_GAMEFIELD::FieldState& f = _G_GAMEFIELD::State();
    f.board = *level->board;
    f.chain_length = 0;
    _G_GAMEFIELD::GetNeighbours(4, 5, 0, NB_SEARCH);
    _G_GAMEFIELD::GetNeighbours(4, 5, 0, NB_ALL);
    // Each mode writes its own row of neighbour_lists, so the NB_ALL query after NB_SEARCH leaves
    // the search row, with the black chip dropped upward, untouched, while neighbours holds only
    // the latest result.
    EXPECT_TRUE(f.neighbour_lists[NB_SEARCH][DIR_U].IsNone());
    EXPECT_TRUE(f.neighbour_lists[NB_ALL][DIR_U] == (CellXY{4, 4}));
    EXPECT_TRUE(f.neighbours[DIR_U] == (CellXY{4, 4})) << "the last query";

    // The drag modes look at the element of the chain's last link.
    f.drag_chain[0] = {1, 0, 4, 5};
    f.chain_length = 1;
    // The chain's last link points at (4, 5), so making the centre's element a coin bundle is what
    // lets the drag-end filter accept G, a different colour, at d_r.
    f.board.Element(4, 5).kind = EL_COIN_BUNDLE;
    _G_GAMEFIELD::GetNeighbours(4, 5, 0, NB_DRAG_END);
    EXPECT_TRUE(f.neighbour_lists[NB_DRAG_END][DIR_D_R] == (CellXY{5, 5})) << "G after a coin bundle";
    // The field state is shared by the whole process, so the chain is emptied again for whatever
    // runs next.
    f.chain_length = 0;
}
