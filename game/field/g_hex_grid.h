// The hex grid: the six directions by column parity and the neighbour
// query with the filters each rule of the board asks for.
#pragma once

#include "game/field/g_field_board.h"

namespace game {

struct CellXY {
    int x = -1, y = -1;
    bool IsNone() const { return x < 0; }
    bool operator==(const CellXY& o) const { return x == o.x && y == o.y; }
};

// Directions, clockwise from up.
enum HexDirection { DIR_U = 0, DIR_U_R = 1, DIR_D_R = 2, DIR_D = 3, DIR_D_L = 4, DIR_U_L = 5 };
constexpr int kDirections = 6;

enum NeighbourMode {
    NB_DRAG_END = 0,
    NB_DRAG_TARGET = 1,
    NB_SEARCH = 2,
    NB_HIT = 3,
    NB_BOMB = 4,
    NB_ALL = 5,
    NB_COMBO = 6,
    NB_SEARCH_STRICT = 7,
    NB_EXISTING = 8,
};
constexpr int kNeighbourLists = 10;

// Whether the hexagon of a cell centred at (px, py) holds the mouse point:
// the outer box, then the middle band or the slanted ends.
bool HexHolds(int px, int py, int mx, int my);

// The cell next to (x, y) in a direction, (-1, -1) outside the grid.
CellXY StepInDirection(int x, int y, int direction);

// The six neighbours of (x, y) in direction order, each (-1, -1) when it
// lies outside the grid or the mode rejects it. `kind` is the colour of
// the chain built or searched (a chip slot, or a special kind from 10);
// `dragEndKind` is the kind of the element in the dragged chain's last link
// (-1 when there is none): a coin bundle there lets the drag modes take a
// chip of another colour.
void FindNeighbours(const FieldBoard& board, int x, int y, int kind, int mode, int dragEndKind,
                    CellXY (&out)[kDirections]);

}  // namespace game
