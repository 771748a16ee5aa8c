/*
 * Tests CheckMedalHero, which looks up a level in the levels_med table of a configuration State.
 * It returns a fault when the medal row's name differs from the hero that the hero wall frees for
 * the given chapter. Each case runs its rows in a fresh State and calls the check with a level id
 * and chapter. It then expects either no faults, or exactly one fault whose FaultLine text
 * contains the expected part.
 */
#include "game/shell/medal_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/p_lua.h"

using namespace game;

namespace {

// Each case: the `levels_med` table, the level and the chapter that
// composes it; the fault line expected, or none.
TEST(MedalCheck, AMedalLevelGivesItsChaptersWallHero) {
    struct Case {
        const char* name;
        const char* rows;
        const char* id;
        int chapter;
        const char* line;  // empty: no fault
    };
    // Expected lines are matched as substrings, so most cases give only part of the line. The
    // expected heroes are: chapter 0 prometheus, 2 poseidon, 3 cyclop and 7 player. A row without
    // a name shows as []. A level without a row, or a configuration without the table, gives no
    // fault.
    const std::vector<Case> cases = {
        {"chapter 0 frees prometheus", "levels_med = { level_0_med_01 = { name = 'prometheus', num = 0 } }",
         "level_0_med_01", 0, ""},
        {"chapter 0 naming the chapter's own board hero",
         "levels_med = { level_0_med_01 = { name = 'zeus', num = 0 } }", "level_0_med_01", 0,
         "p_game.lua: levels_med.level_0_med_01.name: a medal level of chapter 0 gives the medal of [zeus]; the hero "
         "wall frees [prometheus] for chapter 0"},
        {"a middle chapter one slot late", "levels_med = { level_3_med_02 = { name = 'poseidon', num = 1 } }",
         "level_3_med_02", 3, "chapter 3 gives the medal of [poseidon]; the hero wall frees [cyclop] for chapter 3"},
        {"the last chapter frees the player", "levels_med = { level_7_med_04 = { name = 'player', num = 3 } }",
         "level_7_med_04", 7, ""},
        {"the last chapter naming a hero", "levels_med = { level_7_med_01 = { name = 'aphrodite', num = 0 } }",
         "level_7_med_01", 7, "gives the medal of [aphrodite]; the hero wall frees [player] for chapter 7"},
        {"a row without a name", "levels_med = { level_2_med_01 = { num = 0 } }", "level_2_med_01", 2,
         "chapter 2 gives the medal of []; the hero wall frees [poseidon]"},
        {"a level without a medal row", "levels_med = { level_0_med_01 = { name = 'zeus' } }", "level_0_basic_01",
         0, ""},
        {"no medal table at all", "", "level_0_med_01", 0, ""},
    };
    for (const Case& c : cases) {
        p_engine::Lua::State config;
        // An empty chunk runs without error, so in the no-table case there is no levels_med global
        // at all.
        ASSERT_EQ(0, config.DoString(c.rows, "rows")) << c.name;
        const std::vector<ContentFault> faults = CheckMedalHero(config, c.id, c.chapter);
        if (std::string(c.line).empty()) {
            // The streamed message is built only when the expectation fails, so front() is reached
            // only when faults is not empty.
            EXPECT_TRUE(faults.empty()) << c.name << ": " << FaultLine(faults.front());
            continue;
        }
        ASSERT_EQ(1u, faults.size()) << c.name;
        EXPECT_NE(std::string::npos, FaultLine(faults[0]).find(c.line)) << c.name << ": " << FaultLine(faults[0]);
    }
}

}  // namespace
