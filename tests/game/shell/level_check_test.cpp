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
    std::vector<int> skins = {0, 1, 2, 3, 4};
    std::string extra;                // further level-file records
    std::string ver = "{}";           // `levels_ver` row
    std::string tasks = "{}";         // `levels_task` row
    std::string heroes = "{}";        // `levels_hero` row
    std::string med = "{ name = \"zeus\", num = 0, pos = { 0, 0 } }";
    int turns = 60;                   // `levels_timer` ttime
    std::string without;              // a table left without the level's row
};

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
    const std::string source = BoardTextToLevelFile(f.board, f.skins, f.extra, &error);
    EXPECT_FALSE(source.empty()) << error;
    const std::string path = dir.File(std::string(kId) + ".lua");
    testsupport::WriteFile(path, source);
    p_engine::Lua::State config, file;
    EXPECT_EQ(0, config.DoString(Rows(f), "rows"));
    EXPECT_EQ(0, file.DoFile(path));
    std::vector<std::string> lines;
    for (const ContentFault& fault : CheckLevelRows(config, kId)) lines.push_back(FaultLine(fault));
    for (const ContentFault& fault : CheckLevelBoard(config, file, kId, "level_test.lua"))
        lines.push_back(FaultLine(fault));
    return lines;
}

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
             f.mode = "puzzle", f.board = "R R R G", f.tasks = "{ { type = 8, num = 5, param = 0, prize = { 1, 40 } } }";
         }),
         "asks for 5 chips of colour 0; the puzzle's board holds 3"},
        {"a puzzle without turns", With([](Fixture& f) { f.mode = "puzzle", f.turns = 0; }),
         "p_game.lua: levels_timer.level_test.ttime: a puzzle without turns"},
        {"a hero task for a hero in the slots",
         With([](Fixture& f) {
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
         With([](Fixture& f) { f.mode = "med", f.med = "{ name = \"zeus\", num = 0 }", f.board = "m . . ."; }), ""},
        {"a medal level without its medal",
         With([](Fixture& f) { f.mode = "med", f.med = "{ name = \"zeus\", num = 0 }"; }),
         "levels_med.level_test: a medal level without pos and without a medal part on its board"},
        {"a medal falling off the board",
         With([](Fixture& f) { f.mode = "med", f.med = "{ name = \"zeus\", num = 0, pos = { 9, 9 } }"; }),
         "levels_med.level_test.pos: (9, 9) is no cell of the board"},
        {"a medal level without its medal row", With([](Fixture& f) { f.mode = "med", f.without = "levels_med"; }),
         "p_game.lua: levels_med.level_test: no row"},
        {"a level without its hero row", With([](Fixture& f) { f.without = "levels_hero"; }),
         "p_game.lua: levels_hero.level_test: no row"},
        {"a mode that starts no field", With([](Fixture& f) { f.mode = "nomal"; }), "mode [nomal] starts no field"},
        {"an element the loader cannot place",
         With([](Fixture& f) { f.extra = "{ element = 19, pos = { 20, 0 } }"; }), "level_test: the loader says: "},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Check(c.level);
        if (c.line.empty()) {
            EXPECT_TRUE(lines.empty()) << c.name << ": " << lines.front();
            continue;
        }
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
    ASSERT_EQ(10u + 11u + 2u + 3u, ids.size());
    EXPECT_EQ("level_4_basic_09", ids[8]);
    EXPECT_EQ("level_4_basic_10", ids[9]);
    EXPECT_EQ("level_4_reserve_010", ids[19]);
    EXPECT_EQ("level_4_reserve_11", ids[20]);
    EXPECT_EQ("level_4_med_02", ids[22]);
    EXPECT_EQ("level_extra_bonus_03", ids.back());

    config.maxExtraBonusLevelsChapter0 = 0;  // the launcher still draws the first
    const std::vector<std::string> first = ComposableLevelIds(0, config);
    EXPECT_EQ("level_extra_bonus_chapter0_01", first.back());
    EXPECT_EQ("level_0_med_02", first[first.size() - 2]);
}
