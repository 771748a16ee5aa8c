/*
 * Tests CheckLetters, which reads chapter and level tables from a Lua state and reports any letter
 * in levels_custom_msg that asks for a building at a level where no player could yet have the town
 * status that opens it. Each case loads the shared tables into a fresh state and applies one Lua
 * change. It then expects either no fault or exactly one fault whose FaultLine contains the given
 * text.
 */
#include "game/shell/letter_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/p_lua.h"

using namespace game;

namespace {

// Three chapters. A player starts with 10 men; chapter 0 brings at most 16
// (its basic levels 5 + 5, its reserve level only its task's 2 men, not its
// own 9 nor the 40 gold, its medal 4), so chapter 1 starts with at most 26.
// Status 1 (the port 4, the garden 6) needs 41 men, status 2 (the wall 8)
// 60. In chapter 1 the first level brings 5, the second 5 and its puzzle
// draw 4, and its first medal may come after one level won.
const char* kTables = R"(
m_common = { init_man_total = 10 }
g_interface = {
    chapter_0 = { basic_levels = 2, reserve_levels = 1, med_parts = 1, town_status_man = { 10, 41 }, build_open = { 0, 1 } },
    chapter_1 = { basic_levels = 3, reserve_levels = 1, med_parts = 2, town_status_man = { 41, 60 }, build_open = { 4, 6 } },
    chapter_2 = { basic_levels = 2, reserve_levels = 1, med_parts = 1, town_status_man = { 60, 90 }, build_open = { 8 } },
}
levels_build_msg = { chapter_0 = { 3, 4 }, chapter_1 = { 1, 5 }, chapter_2 = { 3 } }
levels_man = {
    level_0_basic_01 = 5, level_0_basic_02 = 5, level_0_reserve_01 = 9, level_0_med_01 = 4,
    level_1_basic_01 = 5, level_1_basic_02 = 5, level_1_basic_03 = 5, level_1_med_01 = 2, level_1_med_02 = 2,
}
levels_task = { level_0_reserve_01 = { { type = 1, prize = { 5, 2 } }, { type = 7, prize = { 1, 40 } } } }
levels_mode = { level_1_basic_02 = { name = "puzzle" } }
levels_puzzleprizes = { level_1_basic_02 = { man = 4, gold = 90 } }
levels_custom_msg = {}
function letter(id, place, num) levels_custom_msg[id] = { is_msg = true, place_name = place, place_num = num, msg_name = "ask" } end
)";

TEST(LetterCheck, ALetterAsksForABuildingOnlyOnceAPlayerCanHaveItsStatus) {
    struct Case {
        const char* name;
        const char* change;
        const char* line;  // empty: no fault
    };
    // The first letter comes at 26 + 5 = 31 men, short of the 41 that building 4 needs. The second
    // comes at 26 + 5 + 5 + 4 + 2 = 42, enough for building 6. Changing levels_build_msg.chapter_1
    // drops the medal, giving 40, and a non-puzzle mode drops the draw, giving 38. Before chapter
    // 2 a whole chapter 1 gives 26 + 15 + 4 + 2 + 2 = 49, short of 60.
    const std::vector<Case> cases = {
        {"the port's letter after the chapter's first level", "letter('level_1_basic_01', 'build', 4)",
         "p_game.lua: levels_custom_msg.level_1_basic_01: the letter [ask] asks for building 4, which town status 1 "
         "opens at 41 men; a player has at most 31 men by then, without extra levels"},
        {"after the puzzle's draw and the first medal", "letter('level_1_basic_02', 'build', 6)", ""},
        {"no medal yet after one level", "letter('level_1_basic_02', 'build', 6); levels_build_msg.chapter_1 = { 2, 5 }",
         "which town status 1 opens at 41 men; a player has at most 40 men"},
        {"no draw on a level that is no puzzle",
         "letter('level_1_basic_02', 'build', 6); levels_mode.level_1_basic_02.name = 'normal'", "at most 38 men"},
        {"a reserve level after all the basic ones", "letter('level_1_reserve_01', 'build', 4)", ""},
        {"a whole earlier chapter counted, its extra levels not", "letter('level_2_basic_01', 'build', 8)",
         "asks for building 8, which town status 2 opens at 60 men; a player has at most 49 men"},
        {"a building open from the start", "letter('level_1_basic_01', 'build', 0)", ""},
        {"a building no status opens", "letter('level_1_basic_03', 'build', 27)",
         "the letter [ask] asks for building 27, which no town status opens"},
        {"a letter over a house", "letter('level_1_basic_01', 'house', 4)", ""},
        {"a letter at a medal level, whose place the tables do not tell", "letter('level_1_med_01', 'build', 8)", ""},
        {"a letter at a level the chapter never starts", "letter('level_1_basic_07', 'build', 8)", ""},
        {"a letter that is off", "letter('level_1_basic_01', 'build', 4); levels_custom_msg.level_1_basic_01.is_msg = false",
         ""},
        {"no letters at all", "levels_custom_msg = nil", ""},
    };
    for (const Case& c : cases) {
        // A fresh state per case keeps one case's change out of the next.
        p_engine::Lua::State config;
        ASSERT_EQ(0, config.DoString(kTables, "tables")) << c.name;
        ASSERT_EQ(0, config.DoString(c.change, "change")) << c.name;
        const std::vector<ContentFault> faults = CheckLetters(config);
        if (std::string(c.line).empty()) {
            // The message is streamed only when the expectation fails, that is when faults is
            // non-empty, so front() is read only then.
            EXPECT_TRUE(faults.empty()) << c.name << ": " << FaultLine(faults.front());
            continue;
        }
        ASSERT_EQ(1u, faults.size()) << c.name;
        EXPECT_NE(std::string::npos, FaultLine(faults[0]).find(c.line)) << c.name << ": " << FaultLine(faults[0]);
    }
}

}  // namespace
