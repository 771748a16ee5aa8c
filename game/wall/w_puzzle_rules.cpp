/*
 * Implements the jigsaw's grid rules as pure functions over a Grid indexed [column][row]. Shuffle
 * builds the start position: PairOff exchanges random pairs of home pieces, then guarded swaps
 * follow. During play, Pick records up to two picks and SwapPieces exchanges two cells' pieces.
 * MarkPlaced reports cells that newly hold their own piece, and AllPlaced tells whether every cell
 * does. Randomness enters only through the RandomSource passed in.
 */
#include "game/wall/w_puzzle_rules.h"

#include <cmath>
#include <utility>

namespace game {
namespace puzzle {

namespace {

// Each entry is columns, rows, piece width and piece height for the slot at that index. Every grid
// has an even cell count (30, 42 or 36), as PairOff needs.
constexpr GridSize kGrids[kSlotCount] = {
    {6, 5, 121, 124},  // prometheus
    {6, 5, 121, 124},  // athena
    {6, 5, 121, 124},  // poseidon
    {7, 6, 104, 103},  // cyclop
    {6, 6, 121, 103},  // heracles
    {6, 5, 121, 124},  // odysseus
    {7, 6, 104, 103},  // aphrodite
    {7, 6, 104, 103},  // player
};

// The index-th cell still free, counting rows top to bottom, each row left
// to right.
CellRef NthFree(const bool (&taken)[kMaxSide][kMaxSide], int columns, int rows, int index) {
    // index counts down over free cells only, so index 0 names the first free cell; taken is
    // indexed [column][row] like Grid.cells.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (!taken[c][r] && index-- == 0) return {c, r};
    return {0, 0};
}

}  // namespace

GridSize GridSizeForSlot(int slot) {
    if (slot < 0 || slot >= kSlotCount) return GridSize();
    return kGrids[slot];
}

Grid SolvedGrid(int columns, int rows) {
    Grid g;
    g.columns = columns;
    g.rows = rows;
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) g.cells[c][r] = {c, r, false};
    return g;
}

Grid PairOff(int columns, int rows, const RandomSource& random) {
    Grid g = SolvedGrid(columns, rows);
    Grid scratch = g;
    bool taken[kMaxSide][kMaxSide] = {};
    int n = columns * rows;
    for (int pair = (columns * rows) / 2; pair > 0; --pair) {
        const int a = random(0, n);
        int b = random(0, n);
        for (int retry = 0; b == a && retry < 10; ++retry) b = random(0, n);
        // After ten equal draws, b becomes the next index and wraps to 0 at the end: with n = 4, a
        // = 3 gives b = 0. Because each pass still has at least two free cells, this b differs
        // from a.
        if (b == a) b = a + 1 < n ? a + 1 : 0;
        // Both are drawn below the number of free cells, so both exist.
        const CellRef ca = NthFree(taken, columns, rows, a);
        const CellRef cb = NthFree(taken, columns, rows, b);
        taken[ca.column][ca.row] = true;
        taken[cb.column][cb.row] = true;
        // Pieces are copied from the untouched solved grid g, so each cell of the pair gets the
        // other's home piece and neither cell holds its own.
        scratch.cells[ca.column][ca.row] = g.cells[cb.column][cb.row];
        scratch.cells[cb.column][cb.row] = g.cells[ca.column][ca.row];
        n -= 2;
    }
    // With an even cell count every cell is paired, so all flags end false. With an odd count, the
    // one unpaired cell keeps its own piece and starts placed.
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) scratch.cells[c][r].placed = scratch.HoldsOwnPiece(c, r);
    return scratch;
}

bool GuardedSwap(Grid& grid, CellRef a, CellRef b) {
    const Cell& p1 = grid.At(a.column, a.row);
    const Cell& p2 = grid.At(b.column, b.row);
    // p1 would move to b and p2 to a, and each must avoid both its home column and its home row
    // there. When a equals b, nothing is exchanged, yet true may still be returned.
    if (p1.piece_column == b.column || p1.piece_row == b.row) return false;
    if (p2.piece_column == a.column || p2.piece_row == a.row) return false;
    SwapPieces(grid, a, b);
    return true;
}

Grid Shuffle(int columns, int rows, const RandomSource& random) {
    Grid g = PairOff(columns, rows, random);
    for (int i = 0; i < kGuardedSwaps; ++i) {
        CellRef a, b;
        // Separate statements fix the order of the four draws, so a seeded source repeats the same
        // grid. No guarded swap brings a piece home, so the flags set by PairOff stay correct.
        a.column = random(0, columns);
        a.row = random(0, rows);
        b.column = random(0, columns);
        b.row = random(0, rows);
        GuardedSwap(g, a, b);
    }
    return g;
}

void SwapPieces(Grid& grid, CellRef a, CellRef b) {
    Cell& ca = grid.At(a.column, a.row);
    Cell& cb = grid.At(b.column, b.row);
    std::swap(ca.piece_column, cb.piece_column);
    std::swap(ca.piece_row, cb.piece_row);
}

std::vector<CellRef> MarkPlaced(Grid& grid) {
    std::vector<CellRef> placed;
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c) {
            Cell& cell = grid.At(c, r);
            // Cells already placed are skipped, so each cell is returned at most once; no flag is
            // cleared here.
            if (!cell.placed && grid.HoldsOwnPiece(c, r)) {
                cell.placed = true;
                placed.push_back({c, r});
            }
        }
    return placed;
}

bool AllPlaced(const Grid& grid) {
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c)
            if (!grid.At(c, r).placed) return false;
    return true;
}

int CellX(const Layout& layout, int column) { return layout.origin_x + column * layout.piece_width; }
int CellY(const Layout& layout, int row) { return layout.origin_y + row * layout.piece_height; }

bool UnplacedCellAt(const Grid& grid, const Layout& layout, float x, float y, CellRef* out) {
    // A point far outside (or not a number) hits nothing.
    if (!(std::fabs(x) < 1e6f) || !(std::fabs(y) < 1e6f)) return false;
    const int mx = static_cast<int>(x);
    const int my = static_cast<int>(y);
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c) {
            if (grid.At(c, r).placed) continue;
            const int x0 = CellX(layout, c);
            const int y0 = CellY(layout, r);
            if (mx >= x0 && mx < x0 + layout.piece_width && my >= y0 && my < y0 + layout.piece_height) {
                *out = {c, r};
                return true;
            }
        }
    return false;
}

PickResult Pick(const Grid& grid, const Layout& layout, Picks& picks, float x, float y) {
    CellRef hit;
    if (!UnplacedCellAt(grid, layout, x, y, &hit)) return PickResult::kNothing;
    const Cell& cell = grid.At(hit.column, hit.row);
    const CellRef piece{cell.piece_column, cell.piece_row};
    if (!picks.picked[0]) {
        picks.picked[0] = true;
        picks.cell[0] = hit;
        picks.piece[0] = piece;
        return PickResult::kFirst;
    }
    if (picks.cell[0] == hit) {
        picks.picked[0] = false;
        return PickResult::kUnpicked;
    }
    picks.picked[1] = true;
    picks.cell[1] = hit;
    picks.piece[1] = piece;
    return PickResult::kSecond;
}

std::string PlayTimeText(int ms) {
    // Zero or negative time gives 00:00. For example, 125000 ms gives 02:05 and 6000000 ms gives
    // 100:00.
    const int seconds = ms > 0 ? ms / 1000 : 0;
    auto two = [](int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); };
    return two(seconds / 60) + ":" + two(seconds % 60);
}

float FlightTimeFactor(int distance, float l1, float l2, float k1, float k2) {
    // The l2 test comes first, so k2 wins where the ranges overlap. When l1 equals l2, the
    // division is never reached. Example: l1 100, l2 300, k1 1, k2 3 and distance 200 give 1 + 2 *
    // 100 / 200 = 2.
    if (distance >= l2) return k2;
    if (distance <= l1) return k1;
    return k1 + (k2 - k1) * (distance - l1) / (l2 - l1);
}

}  // namespace puzzle
}  // namespace game
