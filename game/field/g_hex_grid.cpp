/*
 * Answers hex-grid questions for a board laid out in columns, where odd columns sit half a cell
 * lower than even ones. StepInDirection looks up the (dx, dy) for the column's parity in kStep and
 * rejects any cell outside the grid. FindNeighbours steps once in each of the six directions. It
 * then passes each in-grid cell through Accepted, whose mode picks the filter a board rule needs.
 * HexHolds is a separate pixel hit test for one cell's hexagon.
 */
#include "game/field/g_hex_grid.h"

namespace game {
namespace {

// (dx, dy) of the six directions in even and in odd columns.
constexpr int kStep[2][kDirections][2] = {
    {{0, -1}, {1, -1}, {1, 0}, {0, 1}, {-1, 0}, {-1, -1}},
    {{0, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}},
};

bool NeverInChain(int kind) { return kind >= 40 || kind == EL_GEM || kind == EL_STONE || kind == EL_MEDALLION; }

// A trigger takes part only in chains of its own colour; one whose skin is
// no colour of the level, or asked for a special's chain, stays.
bool TriggerAccepted(const FieldBoard& board, const _G_FIELD_ELEMENT& e, int kind) {
    const int colour = board.KindOfSkin(e.trigger_skin);
    return colour < 0 || kind >= 10 || colour == kind;
}

// Used by the drag modes. The neighbour passes on the same colour, or when either side is a
// special kind (10 and up). A coin bundle at the drag end also lets any colour through. For
// example, nKind 2 and kind 3 pass only when dragEndKind is EL_COIN_BUNDLE.
bool ColourTestA(int nKind, int kind, int dragEndKind) {
    if (nKind == kind || nKind >= 10 || kind >= 10) return true;
    return dragEndKind == EL_COIN_BUNDLE;
}

// Used by NB_SEARCH. A special neighbour always passes. A chip passes only when the chain kind is
// its own colour, so nKind 3 under kind 12 fails.
bool ColourTestB(int nKind, int kind) {
    if (nKind >= 10) return true;
    return nKind == kind && kind < 10;
}

bool Accepted(const FieldBoard& board, const _G_FIELD_CELL& c, const _G_FIELD_ELEMENT& e, int kind, int mode,
              int dragEndKind) {
    switch (mode) {
        case NB_ALL:
            return true;
        case NB_EXISTING:
            return c.exists;
        case NB_COMBO:
            return c.exists && c.occupied && e.kind == EL_COMBO;
        case NB_HIT:
        case NB_BOMB:
            // Hit and bomb modes do not require an occupant, so an existing empty cell is returned
            // too.
            return c.exists && e.door_type == 0 && !e.is_black;
        case NB_SEARCH:
        case NB_SEARCH_STRICT:
            if (!c.exists || !c.occupied) return false;
            // A trigger is judged only by colour, before the door, monolith and black filters
            // below.
            if (e.kind == EL_TRIGGER) return TriggerAccepted(board, e, kind);
            if (e.door_type != 0 || c.monolith != -1 || e.is_black) return false;
            if (mode == NB_SEARCH_STRICT) return IsChipKind(e.kind) && e.kind == kind;
            return !NeverInChain(e.kind) && ColourTestB(e.kind, kind);
        default:  // the drag modes and any other number
            if (!c.exists || !c.occupied) return false;
            if (e.kind == EL_TRIGGER) return TriggerAccepted(board, e, kind);
            return !NeverInChain(e.kind) && e.door_type == 0 && c.monolith == -1 &&
                   ColourTestA(e.kind, kind, dragEndKind);
    }
}

}  // namespace

bool HexHolds(int px, int py, int mx, int my) {
    // The box is 70 pixels wide with open ends. It is 62 tall, and its bottom edge is included.
    if (!(px - 35 < mx && mx < px + 35 && py - 31 < my && my <= py + 31)) return false;
    // Within 16 pixels of the centre column the full height counts.
    if (px - 16 < mx && mx < px + 16) return true;
    const int d = (mx < px ? px - mx : mx - px) - 16;
    // Past the middle band, the half-height shrinks by 2 per pixel. For mx = px + 20: d = 4 and h
    // = 30, so my must lie strictly within py ± 30.
    const int h = 2 * (19 - d);
    return py - h < my && my < py + h;
}

CellXY StepInDirection(int x, int y, int direction) {
    // x & 1 selects the even or odd column row of kStep. direction must be 0 to 5, since it
    // indexes the table unchecked.
    const int* d = kStep[x & 1][direction];
    const CellXY n{x + d[0], y + d[1]};
    return InGrid(n.x, n.y) ? n : CellXY{};
}

void FindNeighbours(const FieldBoard& board, int x, int y, int kind, int mode, int dragEndKind,
                    CellXY (&out)[kDirections]) {
    for (int d = 0; d < kDirections; ++d) {
        CellXY n = StepInDirection(x, y, d);
        // Only in-grid cells are filtered. A direction already off the grid stays (-1, -1).
        if (!n.IsNone() && !Accepted(board, board.Cell(n.x, n.y), board.Element(n.x, n.y), kind, mode, dragEndKind))
            n = CellXY{};
        out[d] = n;
    }
}

}  // namespace game
