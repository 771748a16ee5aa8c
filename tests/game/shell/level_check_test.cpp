/*
 * Tests the per-level content checks. CheckLevelRows judges a level's rows in the p_game.lua
 * tables. CheckLevelBoard weighs its tasks against a board that BoardTextToLevelFile writes as a
 * level file, and CheckLevelLooks checks backgrounds, music and medal nodes. Further tests cover
 * composable ids, orphan files, heroes by chapter, board outlines and outline variety. Fixture,
 * Rows and Check build one level that each case alters through With, and gather the FaultLine
 * texts it yields.
 */
#include "game/shell/level_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/p_lua.h"
#include "game/field/g_board_text.h"
#include "support/temp_dir.h"

using namespace game;

namespace {

constexpr const char* kId = "level_test";

// A level as a few lines of text and its rows; each case changes what it
// breaks.
struct Fixture {
    std::string mode = "normal";
    std::string board = ". . . .";
    // The level's chip colours: Rows writes their count as levels_chips.num and lists them as the
    // skins, and the board text is built with them too.
    std::vector<int> skins = {0, 1, 2, 3, 4};
    std::string extra;                // further level-file records
    std::string ver = "{}";           // `levels_ver` row
    std::string tasks = "{}";         // `levels_task` row
    std::string heroes = "{}";        // `levels_hero` row
    // A medal at cell (0, 0); the medal cases change pos or drop it.
    std::string med = "{ name = \"player\", num = 0, pos = { 0, 0 } }";
    int turns = 60;                   // `levels_timer` ttime
    // Names one table that Rows writes empty, so the level has no row there.
    std::string without;              // a table left without the level's row
};

// Writes each table as a one-row Lua table keyed by kId, for example levels_man = { level_test = 3
// }; the table named by without is written with no row.
std::string Rows(const Fixture& f) {
    std::string skins;
    for (int s : f.skins) skins += std::to_string(s) + ", ";
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"levels_mode", "{ name = \"" + f.mode + "\" }"},
        {"levels_back", "{ name = \"g_back_meadow\", scenario = 0 }"},
        {"levels_music", "{ name = \"music_level_1\" }"},
        {"levels_man", "3"},
        {"levels_startxy", "{ 107, 58 }"},
        {"levels_chips", "{ num = " + std::to_string(f.skins.size()) + ", skin = { " + skins + "} }"},
        {"levels_ver", f.ver},
        {"levels_hints_time", "5000"},
        {"levels_timer", "{ ttime = " + std::to_string(f.turns) + " }"},
        {"levels_task", f.tasks},
        {"levels_hero", f.heroes},
        {"levels_hints", "{ 1, 2 }"},
        {"levels_med", f.med},
        {"levels_puzzleprizes", "{ man = 1, gold = 10 }"},
    };
    std::string lua;
    for (const auto& [table, row] : rows)
        lua += table + " = { " + (table == f.without ? "" : std::string(kId) + " = " + row) + " }\n";
    return lua;
}

// The fault lines of the level, rows and board.
std::vector<std::string> Check(const Fixture& f) {
    testsupport::TempDir dir;
    std::string error;
    // The board text becomes level-file source; an empty result means the text was refused, with
    // the reason in error.
    const std::string source = BoardTextToLevelFile(f.board, f.skins, f.extra, &error);
    EXPECT_FALSE(source.empty()) << error;
    const std::string path = dir.File(std::string(kId) + ".lua");
    testsupport::WriteFile(path, source);
    // The rows and the level file load into separate states, and CheckLevelBoard receives both.
    p_engine::Lua::State config, file;
    EXPECT_EQ(0, config.DoString(Rows(f), "rows"));
    EXPECT_EQ(0, file.DoFile(path));
    std::vector<std::string> lines;
    // Row faults come first, then board faults, so a case expecting one line can get it from
    // either check.
    for (const ContentFault& fault : CheckLevelRows(config, kId)) lines.push_back(FaultLine(fault));
    for (const ContentFault& fault : CheckLevelBoard(config, file, kId, "level_test.lua"))
        lines.push_back(FaultLine(fault));
    return lines;
}

// Starts from the sound default level and applies one case's change.
Fixture With(std::function<void(Fixture&)> change) {
    Fixture f;
    change(f);
    return f;
}

}  // namespace

// Each broken level gives exactly its one line; the sound ones beside them
// give none.
TEST(LevelCheck, BrokenLevelsGiveTheirLine) {
    struct Case {
        const char* name;
        Fixture level;
        std::string line;  // empty: no fault
    };
    // A board of ten gems.
    const std::string ten = "g1 g1 g1 g1 g1 g1 g1 g1 g1 g1";
    const std::vector<Case> cases = {
        {"chips of a colour of the level", With([](Fixture& f) { f.tasks = "{ { type = 8, num = 30, param = 2, prize = { 1, 40 } } }"; }), ""},
        {"30 gems on a board with 10, none scheduled",
         With([&](Fixture& f) { f.board = ten, f.tasks = "{ { type = 2, num = 30, prize = { 1, 40 } } }"; }),
         "level_test.lua: levels_task.level_test[1]: asks for 30 gems; the board holds 10 and its refills bring none"},
        {"10 gems on a board with 10",
         With([&](Fixture& f) { f.board = ten, f.tasks = "{ { type = 2, num = 10, prize = { 1, 40 } } }"; }), ""},
        {"all gems of a board without any",
         With([](Fixture& f) { f.tasks = "{ { type = 2, num = 0, prize = { 1, 40 } } }"; }),
         "asks for all gems; the board holds 0"},
        {"a chip colour outside the level's",
         With([](Fixture& f) { f.tasks = "{ { type = 8, num = 30, param = 9, prize = { 1, 40 } } }"; }),
         "levels_task.level_test[1]: chip colour 9 is not among the level's colours {0, 1, 2, 3, 4}"},
        {"a door without a key", With([](Fixture& f) { f.board = "d1 . . ."; }),
         "level_test.lua: level_test: a door of type 1 and no key of that type"},
        {"a door with its key", With([](Fixture& f) { f.board = "d1 k1 . ."; }), ""},
        {"a door whose key opens another type", With([](Fixture& f) { f.board = "d2 k1 . ."; }),
         "a door of type 2 and no key"},
        {"stones the refills bring",
         With([](Fixture& f) {
             f.ver = "{ kamen = { 1, 3, 5, 6, 20 } }", f.tasks = "{ { type = 9, num = 12, prize = { 1, 40 } } }";
         }),
         ""},
        {"stones a schedule holds off the field",
         With([](Fixture& f) {
             f.ver = "{ kamen = { 1, 0, 5, 6, 20 } }", f.tasks = "{ { type = 9, num = 12, prize = { 1, 40 } } }";
         }),
         "asks for 12 stones; the board holds 0"},
        {"chests in a puzzle, whose board never refills",
         With([](Fixture& f) {
             // A puzzle board never refills, so only the two c chests on it count against the 3
             // asked.
             f.mode = "puzzle", f.board = "c c R R", f.ver = "{ sunduk = { 1, 3, 5, 6, 20 } }",
             f.tasks = "{ { type = 5, num = 3, prize = { 1, 40 } } }";
         }),
         "asks for 3 chests; the board holds 2"},
        {"bombs of the board", With([](Fixture& f) { f.board = "b b . .", f.tasks = "{ { type = 11, num = 0, prize = { 1, 40 } } }"; }), ""},
        {"tiles of a board without tiles",
         With([](Fixture& f) { f.tasks = "{ { type = 1, num = 0, prize = { 1, 40 } } }"; }),
         "asks for all tile layers; the board holds 0"},
        {"tile layers of the board",
         With([](Fixture& f) { f.board = "+2 +3 . .", f.tasks = "{ { type = 1, num = 5, prize = { 1, 40 } } }"; }), ""},
        {"a puzzle's chips beyond its board",
         With([](Fixture& f) {
             // The three R chips are the colour 0 the task counts, two short of five.
             f.mode = "puzzle", f.board = "R R R G", f.tasks = "{ { type = 8, num = 5, param = 0, prize = { 1, 40 } } }";
         }),
         "asks for 5 chips of colour 0; the puzzle's board holds 3"},
        {"a puzzle without turns", With([](Fixture& f) { f.mode = "puzzle", f.turns = 0; }),
         "p_game.lua: levels_timer.level_test.ttime: a puzzle without turns"},
        {"a hero task for a hero in the slots",
         With([](Fixture& f) {
             // The task's param 2 names hero 2, athena, who is in a slot here and missing in the
             // next case.
             f.heroes = "{ hero_1 = \"zeus\", hero_2 = \"athena\" }",
             f.tasks = "{ { type = 10, num = 2, param = 2, prize = { 1, 40 } } }";
         }),
         ""},
        {"a hero task for a hero not in the slots",
         With([](Fixture& f) {
             f.heroes = "{ hero_1 = \"zeus\" }", f.tasks = "{ { type = 10, num = 2, param = 2, prize = { 1, 40 } } }";
         }),
         "hero 2 [athena] is not in the level's hero slots"},
        {"a medal falling onto a cell", With([](Fixture& f) { f.mode = "med"; }), ""},
        {"a medal placed by the level file",
         With([](Fixture& f) { f.mode = "med", f.med = "{ name = \"player\", num = 0 }", f.board = "m . . ."; }), ""},
        {"a medal level without its medal",
         With([](Fixture& f) { f.mode = "med", f.med = "{ name = \"player\", num = 0 }"; }),
         "levels_med.level_test: a medal level without pos and without a medal part on its board"},
        {"a medal falling off the board",
         With([](Fixture& f) { f.mode = "med", f.med = "{ name = \"player\", num = 0, pos = { 9, 9 } }"; }),
         "levels_med.level_test.pos: (9, 9) is no cell of the board"},
        {"a medal level without its medal row", With([](Fixture& f) { f.mode = "med", f.without = "levels_med"; }),
         "p_game.lua: levels_med.level_test: no row"},
        {"a medal level with a task it never shows",
         With([](Fixture& f) {
             // The first task is the medal task; a second task on a medal level is one the level
             // never shows.
             f.mode = "med", f.tasks = "{ { type = 0, num = 0, prize = { 0, 0 } }, { type = 13, num = 900, prize = { 1, 40 } } }";
         }),
         "levels_task.level_test[2]: a medal level shows only its medal task"},
        {"a medal part beyond the medal's places",
         With([](Fixture& f) { f.mode = "med", f.med = "{ name = \"player\", num = 21, pos = { 0, 0 } }"; }),
         "levels_med.level_test.num: part 21 is outside 0..20"},
        // The medal is the hero the wall frees for the chapter the id names
        // (the player's own for this id); one line, whatever the name.
        {"a medal of another chapter's hero",
         With([](Fixture& f) { f.mode = "med", f.med = "{ name = \"zeus\", num = 0, pos = { 0, 0 } }"; }),
         "levels_med.level_test.name: a medal level of chapter 7 gives the medal of [zeus]"},
        {"a medal naming no hero",
         With([](Fixture& f) { f.mode = "med", f.med = "{ name = \"zues\", num = 0, pos = { 0, 0 } }"; }),
         "levels_med.level_test.name: a medal level of chapter 7 gives the medal of [zues]"},
        {"a medal task outside a medal level",
         With([](Fixture& f) { f.tasks = "{ { type = 0, num = 0, prize = { 0, 0 } } }"; }),
         "levels_task.level_test[1]: a medal task outside a medal level"},
        {"a task type that does not exist",
         With([](Fixture& f) { f.tasks = "{ { type = 4, num = 3, prize = { 1, 40 } } }"; }),
         "levels_task.level_test[1]: task type 4 does not exist"},
        {"coins the refills bring",
         With([](Fixture& f) {
             // Coins the refills bring satisfy this coin task and, further down, a gold task.
             f.ver = "{ moneta = { 1, 3, 1, 2, 10 } }", f.tasks = "{ { type = 7, num = 9, prize = { 1, 40 } } }";
         }),
         ""},
        {"coins of a board without any, none scheduled",
         With([](Fixture& f) { f.tasks = "{ { type = 7, num = 3, prize = { 1, 40 } } }"; }),
         "asks for 3 coins; the board holds 0"},
        {"combo elements of a board without any, none scheduled",
         With([](Fixture& f) { f.tasks = "{ { type = 12, num = 2, prize = { 1, 40 } } }"; }),
         "asks for 2 combo elements; the board holds 0"},
        {"combo elements the refills bring",
         With([](Fixture& f) {
             f.ver = "{ kombo = { 1, 3, 1, 2, 10 } }", f.tasks = "{ { type = 12, num = 2, prize = { 1, 40 } } }";
         }),
         ""},
        {"a score task", With([](Fixture& f) { f.tasks = "{ { type = 13, num = 3500, prize = { 1, 40 } } }"; }), ""},
        {"a negative score", With([](Fixture& f) { f.tasks = "{ { type = 13, num = -5, prize = { 1, 40 } } }"; }),
         "levels_task.level_test[1]: asks for -5 points"},
        {"gold on a level without coins, feathers or chests",
         With([](Fixture& f) { f.tasks = "{ { type = 14, num = 500, prize = { 1, 40 } } }"; }),
         "asks for 500 gold; the level brings no coins, feathers or chests"},
        {"gold from coins the refills bring",
         With([](Fixture& f) {
             f.ver = "{ moneta = { 1, 3, 1, 2, 10 } }", f.tasks = "{ { type = 14, num = 500, prize = { 1, 40 } } }";
         }),
         ""},
        {"a hero slot naming no hero", With([](Fixture& f) { f.heroes = "{ hero_1 = \"zues\" }"; }),
         "p_game.lua: levels_hero.level_test.hero_1: [zues] is no hero"},
        {"a fourth hero slot", With([](Fixture& f) { f.heroes = "{ hero_4 = \"zeus\" }"; }),
         "levels_hero.level_test.hero_4: no hero slot of that name"},
        {"a level without its hero row", With([](Fixture& f) { f.without = "levels_hero"; }),
         "p_game.lua: levels_hero.level_test: no row"},
        {"a mode that starts no field", With([](Fixture& f) { f.mode = "nomal"; }), "mode [nomal] starts no field"},
        {"an element the loader cannot place",
         With([](Fixture& f) { f.extra = "{ element = 19, pos = { 20, 0 } }"; }), "level_test: the loader says: "},
    };
    // Each case gets its own temporary folder and states through Check.
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Check(c.level);
        if (c.line.empty()) {
            // Streamed only on failure, so front() is read only when lines is non-empty.
            EXPECT_TRUE(lines.empty()) << c.name << ": " << lines.front();
            continue;
        }
        // The first line is added to the message only when there is one.
        ASSERT_EQ(1u, lines.size()) << c.name << (lines.empty() ? "" : ": " + lines.front() + " ...");
        EXPECT_NE(std::string::npos, lines[0].find(c.line)) << c.name << ": " << lines[0];
    }
}

// The launcher's own rule composes the ids: "_010" for the tenth reserve
// level, "_10" for the tenth basic one, chapter 0's own bonus levels.
TEST(LevelCheck, ComposableIdsFollowTheLauncher) {
    LevelChoiceConfig config;
    config.chapter.basic_levels = 10;
    config.chapter.reserve_levels = 11;
    config.chapter.med_parts = 2;
    config.maxExtraBonusLevels = 3;
    config.maxExtraBonusLevelsChapter0 = 2;
    const std::vector<std::string> ids = ComposableLevelIds(4, config);
    // Ten basic, eleven reserve, two medal and three extra bonus ids, in that order.
    ASSERT_EQ(10u + 11u + 2u + 3u, ids.size());
    EXPECT_EQ("level_4_basic_09", ids[8]);
    EXPECT_EQ("level_4_basic_10", ids[9]);
    // Index 19 is the tenth reserve level, written _010 unlike the tenth basic level's _10; index
    // 20, the eleventh, is _11.
    EXPECT_EQ("level_4_reserve_010", ids[19]);
    EXPECT_EQ("level_4_reserve_11", ids[20]);
    EXPECT_EQ("level_4_med_02", ids[22]);
    EXPECT_EQ("level_extra_bonus_03", ids.back());

    config.maxExtraBonusLevelsChapter0 = 0;  // the launcher still draws the first
    // In chapter 0 a cap of 0 still yields one chapter-0 bonus id, placed after the medal ids.
    const std::vector<std::string> first = ComposableLevelIds(0, config);
    EXPECT_EQ("level_extra_bonus_chapter0_01", first.back());
    EXPECT_EQ("level_0_med_02", first[first.size() - 2]);
}

// A level's background, music and medal nodes must exist; the engine's
// tables and the background folder are a small fixture of their own.
TEST(LevelCheck, LooksNameWhatExists) {
    // Only the meadow and cave background files exist in the folder. SOUNDS and NODES in the
    // engine state hold the one known music id and the nodes of zeus's medal part 0.
    testsupport::TempDir dir;
    testsupport::WriteFile(dir.File("g_back_meadow.lua"), "-- a background\n");
    testsupport::WriteFile(dir.File("g_back_cave.lua"), "-- a background\n");
    p_engine::Lua::State engine;
    ASSERT_EQ(0, engine.DoString("SOUNDS = { music_level_1 = { 'a.wav' } }\n"
                                 "NODES = { g_med_zeus_full = {}, g_med_zeus_0_gf = {}, g_med_zeus_0_add = {},\n"
                                 "  g_med_zeus_0_start = {}, g_med_zeus_0_place = {} }\n",
                                 "engine"));
    struct Case {
        const char* name;
        std::string rows;
        std::string line;  // empty: no fault
    };
    const std::string med = "levels_mode = { level_test = { name = 'med' } }\n";
    const std::string sound = "levels_music = { level_test = { name = 'music_level_1' } }\n";
    const std::string meadow = "levels_back = { level_test = { name = 'g_back_meadow', scenario = 0 } }\n";
    const std::vector<Case> cases = {
        {"a known background, music and medal", med + sound + meadow +
             "levels_med = { level_test = { name = 'zeus', num = 0 } }", ""},
        {"a background without its file", sound + "levels_back = { level_test = { name = 'g_back_coast' } }",
         "p_game.lua: levels_back.level_test.name: [g_back_coast] is no background"},
        {"a background file of no known family",
         sound + "levels_back = { level_test = { name = 'g_back_medow' } }", "[g_back_medow] is no background"},
        {"a music id that is no sound", meadow + "levels_music = { level_test = { name = 'music_level_9' } }",
         "p_game.lua: levels_music.level_test.name: [music_level_9] is no sound"},
        {"a medal part without its nodes", med + sound + meadow +
             "levels_med = { level_test = { name = 'zeus', num = 1 } }",
         "levels_med.level_test: the medal's node [g_med_zeus_1_gf] does not exist"},
    };
    for (const Case& c : cases) {
        p_engine::Lua::State config;
        ASSERT_EQ(0, config.DoString(c.rows, "rows")) << c.name;
        std::vector<std::string> lines;
        // CheckLevelLooks takes the rows from config, sounds and nodes from engine, and background
        // files from the folder.
        for (const ContentFault& f : CheckLevelLooks(config, engine, kId, dir.path())) lines.push_back(FaultLine(f));
        if (c.line.empty()) {
            EXPECT_TRUE(lines.empty()) << c.name << ": " << lines.front();
            continue;
        }
        // A medal part's nodes are missing together: the first names the fault.
        ASSERT_FALSE(lines.empty()) << c.name;
        EXPECT_NE(std::string::npos, lines[0].find(c.line)) << c.name << ": " << lines[0];
    }
}

// Level files whose ids no chapter composes are reported, each once; the
// others and files of other kinds are not.
TEST(LevelCheck, OrphanLevelFilesAreReported) {
    testsupport::TempDir dir;
    // Two composable ids, one id outside the list, and a file of another kind.
    for (const char* name : {"level_1_basic_01.lua", "level_1_basic_02.lua", "level_9_basic_01.lua", "notes.txt"})
        testsupport::WriteFile(dir.File(name), "tiles = {}\n");
    const std::vector<ContentFault> faults = OrphanLevelFiles(dir.path(), {"level_1_basic_01", "level_1_basic_02"});
    ASSERT_EQ(1u, faults.size());
    EXPECT_EQ("level_9_basic_01", faults[0].key);
    EXPECT_NE(std::string::npos, faults[0].what.find("no chapter can start"));
    EXPECT_EQ(1u, OrphanLevelFiles(dir.path() + "/none", {}).size()) << "a folder that cannot be read says so";
}

// A level offers only heroes its chapter has met: hero c, freed by chapter
// c - 1's medal, comes in chapter c; zeus is there from chapter 0 on.
TEST(LevelCheck, HeroesAreOnesTheLevelsChapterHasMet) {
    struct Case {
        const char* id;
        const char* hero;
        std::string line;  // empty: no fault
    };
    // athena comes in chapter 2 and poseidon in chapter 3, so they fault on earlier levels; the
    // extra bonus level takes aphrodite without a fault.
    const std::vector<Case> cases = {
        {"level_0_basic_01", "zeus", ""},
        {"level_0_basic_01", "athena", "levels_hero.level_0_basic_01.hero_2: [athena] comes in chapter 2, freed by chapter 1's medal"},
        {"level_2_reserve_03", "athena", ""},
        {"level_2_reserve_03", "poseidon", "[poseidon] comes in chapter 3, freed by chapter 2's medal"},
        {"level_extra_bonus_01", "aphrodite", ""},
    };
    for (const Case& c : cases) {
        p_engine::Lua::State config;
        const std::string row = std::string("{ hero_1 = 'zeus', hero_2 = '") + c.hero + "' }";
        ASSERT_EQ(0, config.DoString(std::string("levels_hero = { ") + c.id + " = " + row + " }", "rows"));
        std::vector<std::string> lines;
        // Only levels_hero faults count here; rfind at 0 tests the prefix, so faults about rows
        // this sparse config lacks are ignored.
        for (const ContentFault& f : CheckLevelRows(config, c.id))
            if (f.key.rfind("levels_hero.", 0) == 0) lines.push_back(FaultLine(f));
        if (c.line.empty()) {
            EXPECT_TRUE(lines.empty()) << c.id << " " << c.hero << ": " << lines.front();
            continue;
        }
        ASSERT_EQ(1u, lines.size()) << c.id << " " << c.hero;
        EXPECT_NE(std::string::npos, lines[0].find(c.line)) << lines[0];
    }
}

// The outline is where the cells are: what lies on them does not change it.
TEST(LevelCheck, BoardOutlineIsTheCellsOnly) {
    // Builds the default level's rows around the given board and returns LevelBoardOutline for it.
    const auto outline = [](const std::string& board) {
        testsupport::TempDir dir;
        Fixture f;
        std::string error;
        const std::string source = BoardTextToLevelFile(board, f.skins, "", &error);
        EXPECT_FALSE(source.empty()) << error;
        const std::string path = dir.File(std::string(kId) + ".lua");
        testsupport::WriteFile(path, source);
        p_engine::Lua::State config, file;
        EXPECT_EQ(0, config.DoString(Rows(f), "rows"));
        EXPECT_EQ(0, file.DoFile(path));
        return LevelBoardOutline(config, file, kId);
    };
    const std::string plain = outline(". . # .\n. . . .");
    std::string rest;
    // An outline is always kRows lines of kColumns characters, and rows the board text leaves out
    // are all '.'.
    for (int y = 2; y < kRows; ++y) rest += std::string(kColumns, '.') + "\n";
    // Cells become '#' and '#' holes become '.', so '. . # .' gives '##.#' padded to the full
    // width.
    EXPECT_EQ("##.#............\n####............\n" + rest, plain);
    // Items, tiles, keys and doors on the same cells give the same outline.
    EXPECT_EQ(plain, outline("s +2 # b\nL2 k1 . d1"));
    EXPECT_NE(plain, outline(". . # .\n. . . #"));
    // A board of holes only fails to load, and its outline is empty.
    EXPECT_EQ("", outline("# # # #")) << "a board without cells does not load";
}

// The campaign's outlines: enough of them, each chapter from 1 bringing new
// ones, none on too many levels. Outlines are plain texts here.
TEST(LevelCheck, OutlineVarietyRules) {
    // Chapter 0 brings 37 outlines, chapters 1 and 2 four new ones each: 45.
    const auto campaign = [] {
        // 37 distinct outlines in chapter 0 and four new ones in each of chapters 1 and 2 reach
        // exactly 45, the least the rules accept.
        std::vector<LevelOutline> levels;
        for (int i = 0; i < 37; ++i) levels.push_back({"level_0_" + std::to_string(i), 0, "a" + std::to_string(i)});
        for (int c = 1; c <= 2; ++c)
            for (int i = 0; i < 4; ++i)
                levels.push_back({"level_" + std::to_string(c) + "_" + std::to_string(i), c,
                                  "c" + std::to_string(c) + "_" + std::to_string(i)});
        return levels;
    };
    struct Case {
        const char* name;
        std::function<void(std::vector<LevelOutline>&)> change;
        std::vector<std::string> lines;
    };
    // Each case rebuilds the campaign and applies one change. A level with an empty outline, one
    // that did not load, gives no line.
    const std::vector<Case> cases = {
        {"the campaign as it is", [](auto&) {}, {}},
        {"six levels on one outline",
         [](auto& l) {
             // a0 on six levels in all is the most allowed.
             for (int i = 1; i < 6; ++i) l.push_back({"level_1_x" + std::to_string(i), 1, "a0"});
         },
         {}},
        {"a level that does not load, and its outline",
         [](auto& l) { l.push_back({"level_2_9", 2, ""}); }, {}},
        {"seven levels on one outline",
         [](auto& l) {
             // a5 with six more levels makes seven; the fault is keyed by the first of them,
             // level_0_5, and lists all seven.
             for (int i = 0; i < 6; ++i) l.push_back({"level_2_x" + std::to_string(i), 2, "a5"});
         },
         {"data/levels: level_0_5: one board outline on 7 levels (level_0_5, level_2_x0, level_2_x1, level_2_x2, "
          "level_2_x3, level_2_x4, level_2_x5); at most 6"}},
        {"44 outlines",
         [](auto& l) { l[0].outline = "a1"; },
         {"data/levels: board outlines: 44 distinct board outlines; at least 45 wanted"}},
        {"chapter 2 takes an outline of chapter 1 and one of its own twice",
         [](auto& l) {
             // l[41] is chapter 2's first level. With c1_0 there and c2_1 repeated, chapter 2
             // brings only c2_1 to c2_3, three new, while a_new in chapter 0 keeps the total at
             // 45, so only the chapter line appears.
             l[41].outline = "c1_0";
             l.push_back({"level_3_0", 2, "c2_1"});
             l.push_back({"level_0_new", 0, "a_new"});
         },
         {"data/levels: chapter 2: brings 3 board outlines no earlier chapter has; at least 4 wanted"}},
        {"chapter 1's outlines all shown in chapter 0 before",
         [](auto& l) {
             // Copies of l[37] to l[40], chapter 1's outlines, placed in chapter 0 leave chapter 1
             // nothing new, while each outline sits on two levels and the total stays at 45.
             for (int i = 37; i < 41; ++i) l.push_back({"level_0_early" + std::to_string(i), 0, l[i].outline});
         },
         {"data/levels: chapter 1: brings 0 board outlines no earlier chapter has; at least 4 wanted"}},
    };
    for (const Case& c : cases) {
        std::vector<LevelOutline> levels = campaign();
        c.change(levels);
        std::vector<std::string> lines;
        for (const ContentFault& f : CheckOutlineVariety(levels, 3)) lines.push_back(FaultLine(f));
        // Comparing whole vectors also asserts that a sound case gives no line at all.
        EXPECT_EQ(c.lines, lines) << c.name;
    }
}
