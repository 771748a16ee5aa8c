/*
 * Pays out what a cell holds once its obstacle is gone. RollPrize first brings out a hidden gem
 * while the cell still counts gems. It then asks DrawPrize for at most one prize and hands it to
 * the timer panel or to the coin launch. DrawPrize reads only the element and the RandomSource it
 * is given, so it can run without field state.
 */
#include "game/field/g_prize_roll.h"

#include <algorithm>

#include "game/field/g_element_kind.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_int_timer.h"
#include "game/shell/game_time.h"

namespace game {

PrizeDraw DrawPrize(const _G_FIELD_ELEMENT& e, const RandomSource& random) {
    PrizeDraw draw;
    // With a source that returns lo..hi-1, a range of 100 and a chance of 30 pay on rolls 0..29,
    // which is 30 in 100. A range of 0 always rolls 0, so a chance of 0 or less pays nothing.
    if (random(0, e.prize_range) >= e.prize_chance) return draw;
    const PrizeTriple* prizes[] = {&e.prize_score, &e.prize_gold, &e.prize_phoenix, &e.prize_time, &e.prize_coins};
    long long total = 0;
    for (const PrizeTriple* p : prizes) total += std::max(p->weight, 0);
    // Weights 10, 0, 5, 0, 0 give a total of 15 and w in 0..14. Values 0..9 land on score and
    // 10..14 on phoenix. A total of 0 draws w = 0, no running sum exceeds it, and no prize is
    // paid.
    const int w = random(0, static_cast<int>(std::min<long long>(total, 0x7fffffff)));
    long long sum = 0;
    for (int k = PRIZE_SCORE; k <= PRIZE_COINS; ++k) {
        sum += std::max(prizes[k]->weight, 0);
        if (sum > w) {
            draw.kind = k;
            draw.amount = random(prizes[k]->min, prizes[k]->max);
            return draw;
        }
    }
    return draw;
}

namespace _G_GAMEFIELD {

void RollPrize(int x, int y) {
    FieldState& f = State();
    _G_FIELD_CELL& c = f.board.Cell(x, y);
    _G_FIELD_ELEMENT& e = f.board.Element(x, y);
    if (c.gems > 0) {
        e.gems_left = c.gems - 1;
        e.target_x = c.px;
        e.target_y = c.py;
        e.present = 1;
        c.occupied = 1;
        e.kind = EL_GEM;
        e.skin = -1;
        CreateElementNode(x, y);
        PlaceNode(e.node, c.px, c.py);
    }
    // The draw reads the element's prize fields, which the gem conversion above does not touch.
    const PrizeDraw draw = DrawPrize(e, [](int lo, int hi) { return RandomInt(lo, hi); });
    const float px = static_cast<float>(c.px), py = static_cast<float>(c.py);
    switch (draw.kind) {
        case PRIZE_SCORE: _G_INT_TIMER::AddScore(2, draw.amount, px, py); break;
        case PRIZE_GOLD: _G_INT_TIMER::AddGold(2, draw.amount, px, py, 0); break;
        case PRIZE_PHOENIX: _G_INT_TIMER::AddGold(8, draw.amount, px, py, 0); break;
        case PRIZE_TIME: _G_INT_TIMER::AddTime(4, draw.amount, px, py, 0); break;
        case PRIZE_COINS:
            f.coins_to_launch += draw.amount;
            f.coins_pending = 1;
            _G_INT_TIMER::ShowPrizeAmount(2, draw.amount, px, py, 0);
            break;
        default: break;
    }
    // A gem on the last row, or with no existing cell below it, raises the bottom check.
    if (e.kind == EL_GEM && (y == kRows - 1 || !f.board.Cell(x, y + 1).exists)) f.bottom_check_pending = 1;
}

}  // namespace _G_GAMEFIELD
}  // namespace game
