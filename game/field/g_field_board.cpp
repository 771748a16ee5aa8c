/*
 * Lookup and reset helpers for the board records, and the pixel layout of the hex grid's cells.
 */
#include "game/field/g_field_board.h"

namespace game {
namespace {
constexpr int kCellStepX = 54;
constexpr int kCellStepY = 62;
constexpr int kOddColumnDrop = 31;
}  // namespace

int FieldBoard::KindOfSkin(int skin) const {
    int kind = -1;
    for (int i = 0; i < chip_num; ++i)
        if (chip_skins[i] == skin) kind = i;
    return kind;
}

void FieldBoard::ClearHits(_G_FIELD_ELEMENT& e) {
    for (int k = 0; k < kHitSlots; ++k) {
        e.hit_times[k] = -1;
        e.hit_done[k] = 0;
    }
}

int CellPixelX(int startX, int x) { return startX + kCellStepX * x; }
// With start (100, 50), cell (3, 2) sits at x 262 and y 50 + 124 + 31 = 205.
int CellPixelY(int startY, int x, int y) { return startY + kCellStepY * y + (x % 2 == 1 ? kOddColumnDrop : 0); }

}  // namespace game
