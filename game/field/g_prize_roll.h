// The prize of a cell whose obstacle is gone: a hidden gem comes out, and
// with the element's chance one prize is drawn by weight and paid.
#pragma once

#include "game/field/g_field_board.h"
#include "game/field/g_spawn_schedule.h"

namespace game {

enum PrizeKind { PRIZE_NONE = -1, PRIZE_SCORE = 0, PRIZE_GOLD, PRIZE_PHOENIX, PRIZE_TIME, PRIZE_COINS };

struct PrizeDraw {
    int kind = PRIZE_NONE;
    int amount = 0;
};

// The draw alone: the chance, then the weighted choice and its amount.
// Negative weights count as 0.
PrizeDraw DrawPrize(const _G_FIELD_ELEMENT& e, const RandomSource& random);

namespace _G_GAMEFIELD {
// Rolls the prize of cell (x, y) and pays it through the timer panel.
void RollPrize(int x, int y);
}  // namespace _G_GAMEFIELD

}  // namespace game
