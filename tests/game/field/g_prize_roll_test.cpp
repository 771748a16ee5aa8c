/*
 * Checks that DrawPrize first rolls the element's prize chance against its range, then picks a
 * prize kind by weight among score, gold, phoenix, time and coins, and then draws the amount. A
 * scripted random source hands out each roll in order and records the ranges it was asked for.
 */
#include "game/field/g_prize_roll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_fixture.h"

using namespace game;

TEST(PrizeRoll, TheChanceThenTheWeightsDecide) {
    struct Case {
        const char* name;
        int chance, range;
        std::vector<PrizeTriple> prizes;  // score, gold, phoenix, time, coins
        // The draws are taken in this order, and a case that pays nothing lists fewer of them.
        std::vector<int> draws;           // chance roll, weight roll, amount
        int kind, amount;
    };
    const PrizeTriple none{0, 0, 0};
    const std::vector<Case> cases = {
        {"chance 0 never pays", 0, 100, {{5, 1, 2}, none, none, none, none}, {0}, PRIZE_NONE, 0},
        {"roll at the chance misses", 40, 100, {{5, 1, 2}, none, none, none, none}, {40}, PRIZE_NONE, 0},
        {"roll below the chance pays", 40, 100, {{5, 7, 9}, none, none, none, none}, {39, 0, 8}, PRIZE_SCORE, 8},
        {"only coins weigh", 1, 1, {none, none, none, none, {5, 2, 4}}, {0, 4, 3}, PRIZE_COINS, 3},
        {"first half of score and gold", 1, 1, {{1, 10, 11}, {1, 5, 6}, none, none, none}, {0, 0, 10}, PRIZE_SCORE,
         10},
        {"second half", 1, 1, {{1, 10, 11}, {1, 5, 6}, none, none, none}, {0, 1, 5}, PRIZE_GOLD, 5},
        {"phoenix and time by their weights", 1, 1, {none, none, {2, 1, 2}, {3, 5000, 9000}, none}, {0, 2, 6000},
         PRIZE_TIME, 6000},
        {"all weights 0 pay nothing", 1, 1, {none, none, none, none, none}, {0, 0}, PRIZE_NONE, 0},
        {"a negative weight counts as 0", 1, 1, {{-50, 1, 2}, {1, 3, 4}, none, none, none}, {0, 0, 3}, PRIZE_GOLD,
         3},
    };
    for (const Case& c : cases) {
        _G_FIELD_ELEMENT e;
        e.prize_chance = c.chance;
        e.prize_range = c.range;
        e.prize_score = c.prizes[0];
        e.prize_gold = c.prizes[1];
        e.prize_phoenix = c.prizes[2];
        e.prize_time = c.prizes[3];
        e.prize_coins = c.prizes[4];
        fieldtest::ScriptedRandom random;
        random.values = c.draws;
        const PrizeDraw d = DrawPrize(e, random.Source());
        EXPECT_EQ(c.kind, d.kind) << c.name;
        EXPECT_EQ(c.amount, d.amount) << c.name;
        // The amount range is checked only when all three draws were made, and c.prizes[c.kind]
        // relies on the kinds numbering the five prizes in the order of this list.
        if (c.kind != PRIZE_NONE && random.ranges.size() == 3) {
            const PrizeTriple& p = c.prizes[c.kind];
            EXPECT_EQ(std::make_pair(p.min, p.max), random.ranges[2]) << c.name << ": amount from min to max - 1";
        }
    }
}
