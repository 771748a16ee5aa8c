/*
 * Exercises the spawn schedule read from a level's levels_ver row. Each slot holds up to ten
 * phases of min and max length and weight, plus attempts for black chips and feathers. A phase
 * length is drawn from min to max - 1, Advance steps refills through the phases in a cycle, and
 * DrawSpawnSlot picks a slot by a running weight sum. Levels load from text with a scripted random
 * source, so the order of draws during loading is fixed and each test can hand out exact lengths.
 */
#include "game/field/g_spawn_schedule.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "game/field/g_element_kind.h"

using namespace game;
using fieldtest::LevelText;

namespace {

// The schedules of a one-cell level with this `levels_ver` row and colours.
std::unique_ptr<fieldtest::LoadedLevel> Schedules(const std::string& ver, fieldtest::ScriptedRandom& random,
                                                  std::vector<int> skins = {0, 1, 2, 3, 4}) {
    // A one-cell level is enough since only the schedule rows matter; skins sets how many colours
    // the level has.
    LevelText t{". \n"};
    t.ver = ver;
    t.skins = std::move(skins);
    return fieldtest::LoadText(t, random.Source(), false);
}

}  // namespace

TEST(SpawnSchedule, SlotsGetTheirDefaultsAndColoursBeyondTheLevelAreOff) {
    fieldtest::ScriptedRandom random;
    // Three colours; "el_3" is given but the level has no fourth colour.
    auto level = Schedules("{ el_1 = { 1, 7, 2, 3, 40 }, el_3 = { 1, 9, 2, 3, 50 }, bomba = { 1, 2, 3, 4, 5 } }",
                           random, {4, 5, 6});
    ASSERT_TRUE(level->loaded);
    const _G_SPAWN_SCHEDULE& s = level->board->schedule;
    struct Case {
        const char* name;
        int slot, count, maxOnField, min, max, weight;
    };
    // Off slots read count 1, none on the field, range 0 to 1 and weight 0. A colour the level has
    // but no key names gets the chip default: 100 on field, length 5 and weight 100.
    const std::vector<Case> cases = {
        {"colour without a key: chip default", 0, 1, 100, 5, 6, 100},
        {"colour with a key", 1, 1, 7, 2, 3, 40},
        {"fourth colour off despite its key", 3, 1, 0, 0, 1, 0},
        {"seventh colour off", 6, 1, 0, 0, 1, 0},
        {"time bonus missing: off", 7, 1, 0, 0, 1, 0},
        {"bomb read", 15, 1, 2, 3, 4, 5},
        {"feather missing: off", kSlotFeather, 1, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.count, s.schedule_count[c.slot]) << c.name;
        EXPECT_EQ(c.maxOnField, s.schedule_max_on_field[c.slot]) << c.name;
        EXPECT_EQ(c.min, s.schedule_min[c.slot][0]) << c.name;
        EXPECT_EQ(c.max, s.schedule_max[c.slot][0]) << c.name;
        EXPECT_EQ(c.weight, s.schedule_weight[c.slot][0]) << c.name;
        EXPECT_EQ(0, s.schedule_phase[c.slot]) << c.name;
        EXPECT_EQ(0, s.schedule_counter[c.slot]) << c.name;
    }
    EXPECT_EQ(0, s.schedule_count[22]) << "slot 22 is never loaded";
}

TEST(SpawnSchedule, BonGlobalStandsForAllFivePatternsEachWithItsOwnDraw) {
    fieldtest::ScriptedRandom random;
    // Draws in load order: 5 chip slots (the first 5 colours), 2 off colour
    // slots, bon_time, then the five patterns.
    random.values = {5, 5, 5, 5, 5, 0, 0, 0, 12, 14, 13, 17, 12};
    // bon_global reads count 2 and at most 1 on field, then phase 0 as 12, 18, weight 0 and phase
    // 1 as 2, 3, weight 15. It fills slots 8 to 12 and wins over bon_u_d's own row.
    auto level = Schedules("{ bon_global = { 2, 1, 12, 18, 0, 2, 3, 15 }, bon_u_d = { 1, 9, 1, 2, 99 } }", random);
    ASSERT_TRUE(level->loaded);
    const _G_SPAWN_SCHEDULE& s = level->board->schedule;
    const int lengths[] = {12, 14, 13, 17, 12};
    // Each pattern keeps its own phase-0 length in draw order 12, 14, 13, 17, 12, so the five were
    // drawn apart rather than copied from one draw.
    for (int slot = 8; slot <= 12; ++slot) {
        EXPECT_EQ(2, s.schedule_count[slot]) << slot;
        EXPECT_EQ(1, s.schedule_max_on_field[slot]) << slot << ": bon_u_d's own key is not read";
        EXPECT_EQ(15, s.schedule_weight[slot][1]) << slot;
        EXPECT_EQ(lengths[slot - 8], s.schedule_length[slot]) << slot;
    }
    // Each of the five asked for a length of its own in 12..17.
    int patternDraws = 0;
    for (const auto& r : random.ranges) patternDraws += r == std::make_pair(12, 18);
    EXPECT_EQ(5, patternDraws);
}

TEST(SpawnSchedule, PhaseLengthsAndTheirCycle) {
    struct Case {
        int min, max;
        std::set<int> lengths;
    };
    // Max is exclusive: 4 to 5 can only give 4, 4 to 4 gives its low end, and 4 to 7 gives 4, 5 or
    // 6. 200 seeded draws reach each of them.
    const std::vector<Case> cases = {{4, 4, {4}}, {4, 5, {4}}, {4, 7, {4, 5, 6}}};
    for (const Case& c : cases) {
        _G_SPAWN_SCHEDULE s;
        const RandomSource random = SeededRandomSource(7);
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            s.schedule_count[0] = 1;
            s.schedule_min[0][0] = c.min;
            s.schedule_max[0][0] = c.max;
            s.StartSlot(0, random);
            seen.insert(s.schedule_length[0]);
        }
        EXPECT_EQ(c.lengths, seen) << c.min << ".." << c.max;
    }

    // {2, 5, 3, 6, 40, 2, 3, 0} with lengths 3 then 2: refills 1-3 weight
    // 40, 4-5 weight 0, 6.. weight 40 again.
    fieldtest::ScriptedRandom random;
    // Loading draws 22 lengths: el_0's 3, four chip defaults, then the 17
    // slots that are off. The refills then draw 2 and 3.
    random.values = {3, 5, 5, 5, 5};
    // The 17 zeros stand for the off slots' load draws, so the refill lengths 2 and 3 come right
    // after them.
    random.values.resize(22, 0);
    random.values.insert(random.values.end(), {2, 3});
    auto level = Schedules("{ el_0 = { 2, 5, 3, 6, 40, 2, 3, 0 } }", random);
    ASSERT_TRUE(level->loaded);
    _G_SPAWN_SCHEDULE& s = level->board->schedule;
    ASSERT_EQ(3, s.schedule_length[0]);
    std::vector<int> weights;
    const RandomSource draw = random.Source();
    // Weight is read after each Advance. Phase 0 was loaded with length 3, so refills 1 to 3 weigh
    // 40. Phase 1 then draws 2, so refills 4 and 5 weigh 0, and phase 0 draws 3 again, so refill 6
    // weighs 40.
    for (int refill = 0; refill < 6; ++refill) {
        s.Advance(0, draw);
        weights.push_back(s.Weight(0));
    }
    EXPECT_EQ((std::vector<int>{40, 40, 40, 0, 0, 40}), weights);
}

TEST(SpawnSchedule, BadCountsColoursAndWeightsAreHeldWithAnErrorLine) {
    struct Case {
        const char* name;
        std::string chips;
        std::string ver;
        int slot;
        int count;    // expected count of the slot
        int weight0;  // expected weight of phase 0
        const char* error;
    };
    // Each bad value is held in range, the level still loads and exactly one error line names it.
    // With num 9 seven colours remain, so slot 6 gets the chip default weight of 100.
    const std::vector<Case> cases = {
        {"count 0 reads one phase", "", "{ moneta = { 0, 3, 1, 2, 30 } }", 13, 1, 30, "[moneta] has 0 phases; 1 are"},
        {"count 11 reads ten", "", "{ kamen = { 11, 3, 1, 2, 30 } }", 17, 10, 30, "[kamen] has 11 phases; 10 are"},
        {"negative weight is 0", "", "{ bomba = { 1, 3, 1, 2, -5 } }", 15, 1, 0, "[bomba] has weight -5; 0 is"},
        {"num 9 gives seven colours", "{ num = 9, skin = { 0, 1, 2, 3, 4, 5, 6, 7, 8 } }", "{}", 6, 1, 100,
         "levels_chips num 9 is not 1 to 7 (the skins named); 7 colours"},
    };
    for (const Case& c : cases) {
        fieldtest::ScriptedRandom random;
        LevelText t{".\n"};
        t.ver = c.ver;
        t.chips = c.chips;
        auto level = fieldtest::LoadText(t, random.Source(), false);
        ASSERT_TRUE(level->loaded) << c.name;
        ASSERT_EQ(1u, level->errors.size()) << c.name;
        EXPECT_NE(std::string::npos, level->errors[0].find(c.error)) << c.name << ": " << level->errors[0];
        EXPECT_EQ(c.count, level->board->schedule.schedule_count[c.slot]) << c.name;
        EXPECT_EQ(c.weight0, level->board->schedule.schedule_weight[c.slot][0]) << c.name;
    }
}

TEST(SpawnSchedule, BlackChipsAndFeathersReadFourNumbersAPhase) {
    fieldtest::ScriptedRandom random;
    // Count 2 and 6 on field, then min, max, weight and attempts for each phase: phase 0 is 6, 10,
    // 0, 0 and phase 1 is 2, 3, 50, 2.
    auto level = Schedules("{ cernaya_fishka = { 2, 6, 6, 10, 0, 0, 2, 3, 50, 2 } }", random);
    const _G_SPAWN_SCHEDULE& s = level->board->schedule;
    EXPECT_EQ(0, s.schedule_weight[kSlotBlackChip][0]);
    EXPECT_EQ(0, s.schedule_attempts[kSlotBlackChip][0]);
    EXPECT_EQ(2, s.schedule_min[kSlotBlackChip][1]);
    EXPECT_EQ(3, s.schedule_max[kSlotBlackChip][1]);
    EXPECT_EQ(50, s.schedule_weight[kSlotBlackChip][1]);
    EXPECT_EQ(2, s.schedule_attempts[kSlotBlackChip][1]);
}

TEST(SpawnSchedule, TheDrawTakesTheFirstSlotWhoseRunningSumExceedsTheRoll) {
    struct Case {
        int roll;
        int slot;
    };
    // Zero-weight slots between the set ones add nothing to the running sum.
    int weights[20] = {};
    weights[0] = 10;
    weights[2] = 5;
    weights[18] = 1;
    // Total 16: rolls 0..9 colour 0, 10..14 colour 2, 15 the chest slot.
    for (const Case& c : std::vector<Case>{{0, 0}, {9, 0}, {10, 2}, {14, 2}, {15, 18}}) {
        fieldtest::ScriptedRandom random;
        random.values = {c.roll};
        EXPECT_EQ(c.slot, DrawSpawnSlot(weights, random.Source())) << c.roll;
        // The roll is asked for over 0 to the total of 16, as a half-open range.
        EXPECT_EQ(std::make_pair(0, 16), random.ranges.at(0));
    }
    const int none[20] = {};
    fieldtest::ScriptedRandom random;
    EXPECT_EQ(-1, DrawSpawnSlot(none, random.Source())) << "all weights 0: the cell stays empty";
    // Slot 18 maps to EL_CHEST and slot 8 to EL_BON_U_R_D_L, while the feather slot has no element
    // kind and gives -1.
    EXPECT_EQ(EL_CHEST, KindOfScheduleSlot(18));
    EXPECT_EQ(EL_BON_U_R_D_L, KindOfScheduleSlot(8));
    EXPECT_EQ(-1, KindOfScheduleSlot(kSlotFeather));
}

// Bounds read from a level file reach the seeded source as they stand: an
// empty or reversed range gives its low end, without overflowing at the
// ends of int.
TEST(SpawnSchedule, TheSeededSourceTakesAnyBoundsFromALevelFile) {
    const RandomSource random = SeededRandomSource(7);
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    // A reversed range such as 0 to INT_MIN returns its low end 0, and a one-value range at either
    // end of int returns that value with no overflow.
    EXPECT_EQ(0, random(0, kMin));
    EXPECT_EQ(kMax, random(kMax, kMax));
    EXPECT_EQ(kMin, random(kMin, kMin));
    EXPECT_EQ(5, random(5, 6));
    // Ordinary bounds stay half-open, so -3 to 3 never gives 3.
    for (int i = 0; i < 20; ++i) {
        const int v = random(-3, 3);
        EXPECT_TRUE(v >= -3 && v < 3) << v;
    }
}
