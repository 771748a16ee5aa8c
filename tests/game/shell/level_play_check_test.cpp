#include "game/shell/level_play_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/field/board_fixture.h"
#include "game/field/g_field_autoplay.h"
#include "game/field/g_hero_powers.h"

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
