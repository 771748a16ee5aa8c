// The jigsaw's rules as plain functions over its grid: the fixed grid of each
// hero slot, the shuffle, picking and swapping, placement, the play-time text
// and the speed of a swap's flight. Nothing here draws or reads the clock;
// randomness comes from the caller.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {
namespace puzzle {

constexpr int kMaxSide = 10;
constexpr int kSlotCount = 8;
// Exchanges after the pairing, each refused when it would bring a piece into
// its home row or column.
constexpr int kGuardedSwaps = 20;

struct GridSize {
    int columns = 0;
    int rows = 0;
    int piece_width = 0;
    int piece_height = 0;
};

// The grid of a hero slot 0..7; an empty size for any other slot.
GridSize GridSizeForSlot(int slot);

// A cell holds the piece whose home is (piece_column, piece_row).
struct Cell {
    int piece_column = 0;
    int piece_row = 0;
    bool placed = false;
};

struct CellRef {
    int column = 0;
    int row = 0;
    bool operator==(const CellRef& o) const { return column == o.column && row == o.row; }
};

struct Grid {
    int columns = 0;
    int rows = 0;
    Cell cells[kMaxSide][kMaxSide];  // [column][row]; only columns x rows are used

    Cell& At(int c, int r) { return cells[c][r]; }
    const Cell& At(int c, int r) const { return cells[c][r]; }
    bool HoldsOwnPiece(int c, int r) const {
        return cells[c][r].piece_column == c && cells[c][r].piece_row == r;
    }
};

// A random integer in [lo, hi - 1]; lo when the range is empty. The game
// passes its RandomInt, tests a seeded generator.
using RandomSource = std::function<int(int lo, int hi)>;

// Every cell holding its own piece, nothing placed.
Grid SolvedGrid(int columns, int rows);
// Pairs off the free cells at random and exchanges each pair's pieces, so
// that no piece lies at home (columns x rows must be even).
Grid PairOff(int columns, int rows, const RandomSource& random);
// Exchanges the pieces of two cells only when neither lands in its home row
// or column; true when it did.
bool GuardedSwap(Grid& grid, CellRef a, CellRef b);
// The whole shuffle: PairOff, then kGuardedSwaps draws of two cells (column
// and row of the first, then of the second) offered to GuardedSwap.
Grid Shuffle(int columns, int rows, const RandomSource& random);

// Exchanges the pieces of two cells; each cell keeps its placed flag.
void SwapPieces(Grid& grid, CellRef a, CellRef b);
// Marks placed every cell that holds its own piece and was not placed yet,
// and returns them rows top to bottom, each row left to right.
std::vector<CellRef> MarkPlaced(Grid& grid);
bool AllPlaced(const Grid& grid);

// Where the grid stands on screen and how large its pieces are.
struct Layout {
    int origin_x = 0;
    int origin_y = 0;
    int piece_width = 0;
    int piece_height = 0;
};

// The top-left corner of a cell.
int CellX(const Layout& layout, int column);
int CellY(const Layout& layout, int row);

// The cell not yet placed under the point (truncated to whole pixels);
// false when the point is outside the grid or on a placed cell.
bool UnplacedCellAt(const Grid& grid, const Layout& layout, float x, float y, CellRef* out);

// The first and second pick of a move: the cells and the pieces that lay
// on them when picked.
struct Picks {
    bool picked[2] = {false, false};
    CellRef cell[2];
    CellRef piece[2];
};

enum class PickResult {
    kNothing,   // outside the grid or on a placed cell: a pending pick stays
    kFirst,     // the first pick was made
    kUnpicked,  // the first pick's cell again: the pick is dropped
    kSecond,    // a second cell: both picks set, the swap begins
};

// One click of the left button at (x, y).
PickResult Pick(const Grid& grid, const Layout& layout, Picks& picks, float x, float y);

// "mm:ss" of whole seconds; minutes are not capped.
std::string PlayTimeText(int ms);

// The rate at which a swap's flight runs for a distance d between two cells:
// k1 up to l1, k2 from l2 on (k2 wins where both hold), linear in between.
float FlightTimeFactor(int distance, float l1, float l2, float k1, float k2);

}  // namespace puzzle
}  // namespace game
