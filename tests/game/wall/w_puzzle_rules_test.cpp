/*
 * Tests the jigsaw's pure rules: grid sizes per picture slot, a shuffle that leaves no piece at
 * home, swaps guarded against home rows and columns, picking cells by mouse position, marking
 * placed pieces, play-time text and the flight time factor. Randomness is passed in as a
 * RandomSource over a half-open range [lo, hi). Seeded therefore gives reproducible boards, and a
 * constant source forces fallback paths. GridFromText builds hand-made grids from a compact text
 * form.
 */
#include "game/wall/w_puzzle_rules.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>

using namespace game::puzzle;

namespace {

// A seeded source with RandomInt's contract.
RandomSource Seeded(unsigned seed) {
    // The generator is shared, so copies of the returned function draw from one sequence and each
    // call advances it.
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine](int lo, int hi) {
        // A range with at most one value, such as (3, 4) or hi <= lo, returns lo without drawing.
        if (lo >= hi - 1) return lo;
        // uniform_int_distribution includes both of its bounds, so hi - 1 makes the range
        // half-open.
        return std::uniform_int_distribution<int>(lo, hi - 1)(*engine);
    };
}

// A grid as text: one line a row, each cell the home column and row of its
// piece as two digits, "*" when placed ("10 00*" holds piece (1, 0) on the
// first cell and the placed piece (0, 0) on the second).
Grid GridFromText(const std::string& text) {
    Grid g;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream cells(line);
        std::string cell;
        int c = 0;
        while (cells >> cell) {
            // Cells are indexed [column][row], and g.rows is still the index of the row being
            // read. So "21*" on the second line stores piece (2, 1), placed, in row 1. Every cell
            // needs at least two characters.
            g.cells[c][g.rows] = {cell[0] - '0', cell[1] - '0', cell.size() > 2 && cell[2] == '*'};
            ++c;
        }
        // A blank line adds no row. columns is taken from the last non-blank line, so all lines
        // should have the same width.
        if (c == 0) continue;
        g.columns = c;
        ++g.rows;
    }
    return g;
}

// Origin (100, 50) with cells 20 wide and 10 high, as the PickSequences cases assume.
const Layout kLayout{100, 50, 20, 10};

}  // namespace

TEST(PuzzleRules, GridsBySlot) {
    // Slots -1 and 8 are out of range and give an all-zero size; slots 3 and 7 share the 7 × 6
    // grid.
    struct Case {
        int slot, columns, rows, width, height;
    } cases[] = {
        {0, 6, 5, 121, 124}, {2, 6, 5, 121, 124}, {3, 7, 6, 104, 103}, {4, 6, 6, 121, 103},
        {5, 6, 5, 121, 124}, {7, 7, 6, 104, 103}, {-1, 0, 0, 0, 0},    {8, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const GridSize g = GridSizeForSlot(c.slot);
        EXPECT_EQ(c.columns, g.columns) << c.slot;
        EXPECT_EQ(c.rows, g.rows) << c.slot;
        EXPECT_EQ(c.width, g.piece_width) << c.slot;
        EXPECT_EQ(c.height, g.piece_height) << c.slot;
    }
}

// Over many seeds and the three grids: the shuffle moves every piece, each
// piece exactly once, and nothing starts placed.
TEST(PuzzleRules, ShuffleLeavesNoPieceAtHome) {
    const GridSize grids[] = {GridSizeForSlot(2), GridSizeForSlot(3), GridSizeForSlot(4)};
    for (const GridSize& size : grids)
        for (unsigned seed = 0; seed < 1000; ++seed) {
            const Grid g = Shuffle(size.columns, size.rows, Seeded(seed));
            std::set<int> pieces;
            for (int c = 0; c < size.columns; ++c)
                for (int r = 0; r < size.rows; ++r) {
                    const Cell& cell = g.At(c, r);
                    ASSERT_FALSE(g.HoldsOwnPiece(c, r)) << size.columns << "x" << size.rows << " seed " << seed;
                    ASSERT_FALSE(cell.placed);
                    ASSERT_TRUE(cell.piece_column >= 0 && cell.piece_column < size.columns);
                    ASSERT_TRUE(cell.piece_row >= 0 && cell.piece_row < size.rows);
                    // The key column × 10 + row is unique because these grids have at most 7
                    // columns and 6 rows.
                    pieces.insert(cell.piece_column * 10 + cell.piece_row);
                }
            // A set as large as the grid means no piece appears twice, so each piece is on the
            // board exactly once.
            ASSERT_EQ(static_cast<size_t>(size.columns * size.rows), pieces.size()) << "seed " << seed;
        }
}

// The exchanges after the pairing never move a piece into its home row or
// column, and some of them do happen.
TEST(PuzzleRules, GuardedSwapsKeepPiecesOutOfHomeRowAndColumn) {
    const GridSize grids[] = {GridSizeForSlot(2), GridSizeForSlot(3), GridSizeForSlot(4)};
    int done = 0;
    for (const GridSize& size : grids)
        for (unsigned seed = 0; seed < 1000; ++seed) {
            RandomSource random = Seeded(seed);
            // The same source goes on after PairOff to choose cell pairs. Equal cells and refused
            // swaps are skipped, and each accepted swap is checked at both ends.
            Grid g = PairOff(size.columns, size.rows, random);
            for (int i = 0; i < kGuardedSwaps; ++i) {
                const CellRef a{random(0, size.columns), random(0, size.rows)};
                const CellRef b{random(0, size.columns), random(0, size.rows)};
                if (a == b || !GuardedSwap(g, a, b)) continue;
                ++done;
                for (const CellRef& at : {a, b}) {
                    const Cell& cell = g.At(at.column, at.row);
                    ASSERT_NE(cell.piece_column, at.column) << "seed " << seed;
                    ASSERT_NE(cell.piece_row, at.row) << "seed " << seed;
                }
            }
        }
    // More than 1000 accepted swaps over 3000 boards shows the guard does not refuse every
    // exchange.
    EXPECT_GT(done, 1000);
}

// In the first case, (0, 0) holds 01 and (1, 1) holds 10; moving 01 to (1, 1) puts it in row 1,
// its home row, so the swap is refused.
TEST(PuzzleRules, GuardedSwapRefusesHomeRowOrColumn) {
    const std::string text =
        "01 00 22\n"
        "20 10 02\n"
        "12 21 11\n";
    struct Case {
        CellRef a, b;
        bool swapped;
    } cases[] = {
        {{0, 0}, {1, 1}, false},  // 01 would land in row 1, its home row
        {{1, 0}, {0, 2}, false},  // 00 would land in column 0, its home column
        {{0, 2}, {1, 0}, false},  // the same pair the other way round
        {{0, 0}, {2, 2}, true},   // 01 to (2, 2), 11 to (0, 0): both away
        {{1, 0}, {2, 1}, true},   // 00 to (2, 1), 02 to (1, 0)
    };
    for (const Case& c : cases) {
        Grid g = GridFromText(text);
        const Cell before = g.At(c.a.column, c.a.row);
        EXPECT_EQ(c.swapped, GuardedSwap(g, c.a, c.b)) << c.a.column << c.a.row << "-" << c.b.column << c.b.row;
        const Cell& now = g.At(c.b.column, c.b.row);
        // After a swap, cell b holds a's old piece; after a refusal it keeps its own, which in
        // these cases always differs from a's piece.
        EXPECT_EQ(c.swapped, now.piece_column == before.piece_column && now.piece_row == before.piece_row);
    }
}

// A source that always answers the same forces the fallback partner; the
// pairing still ends with every piece away from home.
TEST(PuzzleRules, PairingWithARepeatingSourceStillMovesEveryPiece) {
    for (int answer : {0, 5}) {
        // Returns the fixed answer whenever it is below hi, and otherwise hi - 1, or lo for an
        // empty range, so every draw repeats.
        const RandomSource same = [answer](int lo, int hi) { return answer < hi ? answer : (hi > lo ? hi - 1 : lo); };
        const Grid g = PairOff(6, 5, same);
        for (int c = 0; c < 6; ++c)
            for (int r = 0; r < 5; ++r) EXPECT_FALSE(g.HoldsOwnPiece(c, r)) << answer << ": " << c << "," << r;
    }
}

TEST(PuzzleRules, SameSeedSameBoard) {
    const Grid a = Shuffle(7, 6, Seeded(42));
    const Grid b = Shuffle(7, 6, Seeded(42));
    const Grid c = Shuffle(7, 6, Seeded(43));
    // same compares the two boards from seed 42, and differs compares the board from 42 with the
    // board from 43.
    bool same = true, differs = false;
    for (int col = 0; col < 7; ++col)
        for (int r = 0; r < 6; ++r) {
            same = same && a.At(col, r).piece_column == b.At(col, r).piece_column &&
                   a.At(col, r).piece_row == b.At(col, r).piece_row;
            differs = differs || a.At(col, r).piece_column != c.At(col, r).piece_column ||
                      a.At(col, r).piece_row != c.At(col, r).piece_row;
        }
    EXPECT_TRUE(same);
    EXPECT_TRUE(differs);
}

// Cells of the fixture: 20 x 10 pixels from (100, 50); (1, 0) is placed.
TEST(PuzzleRules, PickSequences) {
    // Each cell spans [x, x + 20) × [y, y + 10). (119.9, 59.9) is still cell (0, 0), while (120,
    // 60) is (1, 1). Cell (1, 0) is placed, so clicking it at (125, 55) does nothing. x 160 and x
    // 99.5 fall off the three columns.
    const Grid g = GridFromText(
        "20 10* 00\n"
        "21 01 11\n");
    struct Click {
        float x, y;
        PickResult result;
    };
    struct Case {
        const char* name;
        std::vector<Click> clicks;
        bool first, second;
        CellRef firstCell;
    } cases[] = {
        {"first pick", {{105, 52, PickResult::kFirst}}, true, false, {0, 0}},
        {"same cell unpicks", {{105, 52, PickResult::kFirst}, {119.9f, 59.9f, PickResult::kUnpicked}}, false, false,
         {0, 0}},
        {"placed cell keeps the pick", {{105, 52, PickResult::kFirst}, {125, 55, PickResult::kNothing}}, true, false,
         {0, 0}},
        {"outside keeps the pick",
         {{145, 65, PickResult::kFirst}, {160, 55, PickResult::kNothing}, {99.5f, 55, PickResult::kNothing}},
         true, false, {2, 1}},
        {"right and bottom edges belong to the next cell", {{120, 60, PickResult::kFirst}}, true, false, {1, 1}},
        {"second pick", {{105, 52, PickResult::kFirst}, {145, 65, PickResult::kSecond}}, true, true, {0, 0}},
    };
    for (const Case& c : cases) {
        Picks picks;
        for (const Click& click : c.clicks)
            EXPECT_EQ(click.result, Pick(g, kLayout, picks, click.x, click.y)) << c.name;
        EXPECT_EQ(c.first, picks.picked[0]) << c.name;
        EXPECT_EQ(c.second, picks.picked[1]) << c.name;
        if (c.first) {
            EXPECT_TRUE(picks.cell[0] == c.firstCell) << c.name;
            const Cell& cell = g.At(c.firstCell.column, c.firstCell.row);
            // The pick records the piece the chosen cell held as well as the cell itself.
            EXPECT_TRUE((picks.piece[0] == CellRef{cell.piece_column, cell.piece_row})) << c.name;
        }
    }
}

TEST(PuzzleRules, OneSwapPlacesTwoPiecesAndWins) {
    // (1, 0) holds 20 and (2, 0) holds 10, so one swap sends both home. MarkPlaced returns only
    // newly placed cells, in order, which is why the second call is empty.
    Grid g = GridFromText(
        "00* 20 10\n"
        "01* 11* 21*\n");
    EXPECT_FALSE(AllPlaced(g));
    SwapPieces(g, {1, 0}, {2, 0});
    const std::vector<CellRef> placed = MarkPlaced(g);
    ASSERT_EQ(2u, placed.size());
    EXPECT_TRUE((placed[0] == CellRef{1, 0}));
    EXPECT_TRUE((placed[1] == CellRef{2, 0}));
    EXPECT_TRUE(AllPlaced(g));
    EXPECT_TRUE(MarkPlaced(g).empty()) << "placed once only";
}

TEST(PuzzleRules, SwapPlacingOneOrNone) {
    Grid g = GridFromText("10 20 00\n");
    // After the swap, (0, 0) holds 00 and is home, and (2, 0) holds 10, which is still not home.
    SwapPieces(g, {0, 0}, {2, 0});  // 00 home, 10 to (2, 0)
    std::vector<CellRef> placed = MarkPlaced(g);
    ASSERT_EQ(1u, placed.size());
    EXPECT_TRUE((placed[0] == CellRef{0, 0}));
    // The placed flag belongs to the cell: (0, 0) stays placed though it now holds 20.
    SwapPieces(g, {0, 0}, {1, 0});  // the placed cell keeps its flag through a swap
    EXPECT_TRUE(g.At(0, 0).placed);
    EXPECT_FALSE(g.At(1, 0).placed);
    EXPECT_TRUE(MarkPlaced(g).empty());
}

TEST(PuzzleRules, PlayTimeText) {
    struct Case {
        int ms;
        const char* text;
    } cases[] = {
        {0, "00:00"}, {999, "00:00"}, {9999, "00:09"}, {65000, "01:05"}, {600000, "10:00"}, {6000000, "100:00"},
        {-5, "00:00"},
    };
    // Whole seconds, truncated: 9999 ms gives 9 s, "00:09", and 65000 ms gives "01:05". Minutes
    // may exceed two digits, as in "100:00", and negative times show as "00:00".
    for (const Case& c : cases) EXPECT_EQ(c.text, PlayTimeText(c.ms)) << c.ms;
}

TEST(PuzzleRules, FlightTimeFactor) {
    struct Case {
        int d;
        float l1, l2, k1, k2, k;
    } cases[] = {
        {50, 100, 100, 2, 4, 2},      // L1 = L2: below
        {100, 100, 100, 2, 4, 4},     // L1 = L2: at, K2 wins
        {150, 100, 100, 2, 4, 4},     // L1 = L2: above
        {50, 100, 300, 2, 4, 2},      // below
        {100, 100, 300, 2, 4, 2},     // at L1
        {200, 100, 300, 2, 4, 3},     // between: halfway
        {250, 100, 300, 1, 0.5, 0.625f},
        {300, 100, 300, 2, 4, 4},     // at L2
        {900, 100, 300, 2, 4, 4},     // above
    };
    // Arguments are distance, L1, L2, K1, K2. The result is K1 at or below L1, K2 at or above L2,
    // and linear in between. For 250 between 100 and 300, t = 0.75, giving 1 + 0.75 × (0.5 - 1) =
    // 0.625. When L1 = L2, a distance equal to it gives K2.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.k, FlightTimeFactor(c.d, c.l1, c.l2, c.k1, c.k2)) << c.d << " " << c.l1 << " " << c.l2;
}
