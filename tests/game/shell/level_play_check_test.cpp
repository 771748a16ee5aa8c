#include "game/shell/level_play_check.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/p_lua.h"
#include "game/field/board_fixture.h"
#include "game/field/g_field_autoplay.h"
#include "game/field/g_chain_search.h"
#include "game/field/g_gamefield.h"
#include "game/field/g_hero_powers.h"
#include "game/level/g_int_task.h"

using namespace game;

namespace {

LevelPlay Play(const std::string& id, bool won, int used, int total, int required = 1) {
    LevelPlay p;
    p.id = id;
    p.started = true;
    p.won = won;
    p.used = used;
    p.total = total;
    p.required = required;
    if (!won) p.unmet = "task 1 (type 1, 3 of 12)";
    return p;
}

}  // namespace

// A level is judged by its best seed: lost on all, or won only with under a
// tenth of its time left, is a fault; a level without required tasks plays
// to its clock and is judged by its win alone.
TEST(LevelPlayCheck, JudgesALevelByItsBestSeed) {
    struct Case {
        const char* name;
        std::vector<LevelPlay> plays;
        std::string line;  // empty: no fault
    };
    LevelPlay notStarted = Play("a", false, 0, 0);
    notStarted.started = false;
    const std::vector<Case> cases = {
        {"won with half its time left", {Play("a", true, 50, 100)}, ""},
        {"lost on one seed, won on another", {Play("a", false, 100, 100), Play("a", true, 60, 100)}, ""},
        {"lost on every seed", {Play("a", false, 100, 100), Play("a", false, 100, 100)},
         "a: not won on any of 2 seeds; task 1 (type 1, 3 of 12) unmet"},
        {"won only at the last moment", {Play("a", true, 95, 100), Play("a", false, 100, 100)},
         "a: won at best with 5% of its time left, under 10%"},
        {"won with exactly a tenth left", {Play("a", true, 90, 100)}, ""},
        {"a bonus level played to its clock", {Play("a", true, 100, 100, 0)}, ""},
        {"a level that does not start", {notStarted}, "a: the level does not start"},
    };
    for (const Case& c : cases) {
        const std::vector<ContentFault> faults = JudgePlays(c.plays);
        if (c.line.empty()) {
            EXPECT_TRUE(faults.empty()) << c.name << ": " << FaultLine(faults.front());
            continue;
        }
        ASSERT_EQ(1u, faults.size()) << c.name;
        EXPECT_NE(std::string::npos, FaultLine(faults[0]).find(c.line)) << c.name << ": " << FaultLine(faults[0]);
    }
    // Each level is judged on its own, in the order first met.
    const std::vector<ContentFault> two = JudgePlays({Play("b", false, 9, 9), Play("a", true, 1, 9), Play("c", false, 9, 9)});
    ASSERT_EQ(2u, two.size());
    EXPECT_EQ("b", two[0].key);
    EXPECT_EQ("c", two[1].key);
}

// The auto-player on shipped levels with the real task panel counting: a
// first level is won in part of its time; a puzzle counts turns; a medal
// level is won by its falling medal part; a level whose task the board can
// never meet is lost at its clock.
TEST(LevelPlayCheck, PlaysShippedLevelsToTheirTasks) {
    fieldtest::AutoPlayEngine env;
    ASSERT_TRUE(fieldplay::LoadContentTables());
    _G_GAMEFIELD::ResetHeroPanel();
    // The first chapter in the tool's order, its medal level last: the
    // medal part must be brought down whatever the chips under it.
    for (const char* id : {"level_0_basic_01", "level_0_basic_02", "level_0_basic_03", "level_0_basic_04",
                           "level_0_basic_05", "level_0_basic_06", "level_0_reserve_01", "level_0_reserve_02",
                           "level_0_reserve_03", "level_0_med_01", "level_1_basic_05"}) {
        const LevelPlay p = PlayLevel(id, 1000);
        SCOPED_TRACE(PlayLine(p));
        EXPECT_TRUE(p.started);
        if (p.required == 0) continue;  // a bonus level, played to its clock
        EXPECT_TRUE(p.won);
        EXPECT_GT(p.turns, 0);
        EXPECT_GT(p.used, 0);
        EXPECT_LT(p.used, p.total);
    }
    const LevelPlay puzzle = PlayLevel("level_1_basic_05", 1000);
    EXPECT_LE(puzzle.total, 40) << "a puzzle's clock is its turns";

    // The first level asks for more tile layers than its board holds.
    GameConfigState().DoString("levels_task.level_0_basic_01[1].num = 500", "harder");
    const LevelPlay lost = PlayLevel("level_0_basic_01", 1000);
    fieldplay::LoadContentTables();
    EXPECT_FALSE(lost.won) << PlayLine(lost);
    EXPECT_EQ(lost.total, lost.used) << "played to its clock";
    EXPECT_NE(std::string::npos, lost.unmet.find("of 500")) << lost.unmet;
}

// A play depends on its level and seed alone: played first, after another
// level and after itself, a level takes the same turns (the gold flights of
// a play before, never landed here, once decided which of its own started).
TEST(LevelPlayCheck, APlayDependsOnItsLevelAndSeedAlone) {
    fieldtest::AutoPlayEngine env;
    ASSERT_TRUE(fieldplay::LoadContentTables());
    _G_GAMEFIELD::ResetHeroPanel();
    const std::string first = PlayLine(PlayLevel("level_6_med_03", 1000));
    PlayLevel("level_6_med_02", 1000);
    EXPECT_EQ(first, PlayLine(PlayLevel("level_6_med_03", 1000))) << "after another level";
    EXPECT_EQ(first, PlayLine(PlayLevel("level_6_med_03", 1000))) << "after itself";
}

// The auto-player weighs every chain on the field: a chain under an element
// an open required task asks for comes first, however deep the element
// sits, then a chain beside the chip that holds such an element up; without
// such a task the nearest element that leaves at the bottom.
TEST(LevelPlayCheck, TheAutoPlayerBringsDownWhatATaskAsksForFirst) {
    namespace F = _G_GAMEFIELD;
    namespace T = _G_INT_TASK;
    ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString("NODES = {} FX = {} SOUNDS = {}", "tables"));
    // A red chain under a stone one cell up, a green one under a medal
    // part two cells up; the other chips split by colour.
    const char* const medalAbove = "s B m C\n"
                                   "R P Y W\n"
                                   "R B G C\n"
                                   "R P G W\n"
                                   "Y B G C";
    // The medal part held up by a yellow chip no chain takes; a red chain
    // beside that chip, a green one under a stone.
    const char* const medalHeldUp = "m P s P\n"
                                    "Y R G B\n"
                                    "B R G Y\n"
                                    "Y R G B";
    struct Case {
        const char* name;
        const char* board;
        int type;  // the task's type, -1 none
        bool optional, completed;
        CellXY under;
    };
    const std::vector<Case> cases = {
        {"no task", medalAbove, -1, false, false, {0, 1}},
        {"a medal task", medalAbove, 0, false, false, {2, 2}},
        {"a stone task", medalAbove, 9, false, false, {0, 1}},
        {"an optional medal task", medalAbove, 0, true, false, {0, 1}},
        {"a medal task met", medalAbove, 0, false, true, {0, 1}},
        {"a medal held up, no task", medalHeldUp, -1, false, false, {2, 1}},
        {"a medal held up, a medal task", medalHeldUp, 0, false, false, {1, 1}},
    };
    for (const Case& c : cases) {
        fieldtest::LevelText text{c.board};
        text.skins = {0, 1, 2, 3, 4, 5, 6};
        fieldtest::ScriptedRandom random;
        auto level = fieldtest::LoadText(text, random.Source());
        ASSERT_TRUE(level->loaded) << c.name << ": " << (level->errors.empty() ? "" : level->errors.front());
        fieldtest::PutInField(*level);
        for (int i = 0; i < T::kSlots; ++i) T::panel.used[i] = false;
        T::panel.used[1] = c.type >= 0;
        T::panel.slots[1].type = c.type;
        T::panel.slots[1].optional = c.optional;
        T::panel.slots[1].completed = c.completed;
        F::FindEveryChain();
        std::mt19937 pick(1);
        CellXY under;
        const int chain = ChooseChain(pick, under);
        ASSERT_GE(chain, 0) << c.name;
        EXPECT_EQ(c.under, under) << c.name << ": " << under.x << "," << under.y;
        bool holds = false;
        for (const F::_G_CHAIN_LINK& l : F::State().chains[chain]) holds = holds || (l.used && CellXY{l.x, l.y} == under);
        EXPECT_TRUE(holds) << c.name;
    }
    for (int i = 0; i < T::kSlots; ++i) T::panel.used[i] = false;
}
