/*
 * Exercises the level loader end to end. Fixture board text and extra records become a level file
 * and configuration rows. These are loaded with LoadLevel or LoadLevelTables and read back through
 * cell tokens, element fields, level totals and log lines. Random chips come from a scripted
 * source whose draws each case sets, or from a seeded one where only validity matters. Damaged or
 * unreadable data must yield exactly one log line and either a refused load or a held value that a
 * predicate checks. The shipped-content tests walk the real level folder and every id the launcher
 * can compose for chapters 0 to 7.
 */
#include "game/field/g_level_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "game/field/g_element_kind.h"
#include "game/shell/level_launcher.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"
#include "support/engine/engine_fixture.h"

using namespace game;
using p_engine::Lua::StackValue;
using fieldtest::LevelText;
using fieldtest::ScriptedRandom;

namespace {

// Loading first draws one phase length for each of the 22 schedule slots;
// `draws` are the draws after those.
std::unique_ptr<fieldtest::LoadedLevel> Load(const LevelText& t, const std::vector<int>& draws = {}) {
    fieldtest::ScriptedRandom random;
    // The first 22 draws go to the schedule slots, so zeros fill them and the case's own draws
    // follow; traced through the cases, a random chip drawn with 0 to 4 comes out R, G, B, Y or P,
    // e.g. {2} gives B and {4} under a feather gives P^.
    random.values.assign(22, 0);
    random.values.insert(random.values.end(), draws.begin(), draws.end());
    return fieldtest::LoadText(t, random.Source());
}

// Warning lines and worse, while an observer set with WatchWarnings lives.
std::vector<std::string>& Warnings() {
    // A function-local static lets the observer lambda reach the list without capturing anything;
    // it outlives every case, so it must be cleared per case and the observer detached with
    // SetLogObserver(nullptr) after loading.
    static std::vector<std::string> lines;
    return lines;
}
void WatchWarnings() {
    // Clearing before attaching means each case sees only the lines logged during its own load.
    Warnings().clear();
    p_engine::SetLogObserver([](int level, const std::string& line) {
        if (level >= p_engine::LOG_WARNING) Warnings().push_back(line);
    });
}

int CountErrors(const fieldtest::LoadedLevel& level, const std::string& part) {
    int n = 0;
    // Adds one per error line containing the fragment, so a message reported twice counts 2 and
    // the refusal tests can demand exactly one.
    for (const std::string& e : level.errors) n += e.find(part) != std::string::npos;
    return n;
}

}  // namespace

// The text of a board read back from the loaded cells: the fixture and the
// dump agree, and each token lands where the loader puts it.
TEST(LevelLoader, TextBoardsLoadAndDumpTheSame) {
    auto level = Load(LevelText{
        "#  R  G*  B^  L2   M0  _  +2\n"
        "b  s  c   x   g3   k1  d2 T1\n"
        "e15 e31 e27 MM  Y^L1 e36 P  #\n"});
    ASSERT_TRUE(level->loaded);
    ASSERT_TRUE(level->errors.empty()) << level->errors.front();
    // Random chips come out as R: every draw of the scripted source is its low end.
    const std::vector<std::vector<std::string>> expected = {
        {"#", "R", "G*", "B^", "RL2", "M0", "_", "R+2"},
        {"b", "s", "c", "x", "g3", "k1", "d2", "T1"},
        {"e15", "b", "e27", "MM", "Y^L1", "e36", "P", "#"},
    };
    // Locks and gold layers dump with the chip drawn beneath them, so L2 and +2 come back as RL2
    // and R+2, and e31 at (1, 2) comes back as b while the other e codes keep their own token.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(expected[y][x], CellToken(*level->board, x, y)) << "(" << x << ", " << y << ")";
    EXPECT_EQ("#", CellToken(*level->board, 0, 5)) << "rows not written have no cells";
}

TEST(LevelLoader, RecordsPlaceTheirElementsAndOverlays) {
    struct Case {
        const char* name;
        std::string board;
        std::string extra;
        std::vector<int> draws;
        std::string token;  // of cell (0, 0)
    };
    // Each case is a one-cell board plus at most one record for (0, 0); the record applies after
    // the text token, so it can replace, overlay or leave what the token placed, and the draws
    // decide any random chip that results.
    const std::vector<Case> cases = {
        {"a foreign skin gives a random chip", ".", "{ element = 9, pos = { 0, 0 } }", {2}, "B"},
        {"a foreign black chip gives a plain random chip", ".", "{ element = 209, pos = { 0, 0 } }", {3}, "Y"},
        {"code 81 on an occupied cell does nothing", "R", "{ element = 81, pos = { 0, 0 } }", {}, "R"},
        {"a lock after a monolith takes the monolith away", "M1", "{ element = 93, pos = { 0, 0 } }", {0, 1},
         "GL3"},
        {"a later chip record overwrites", "b", "{ element = 2, pos = { 0, 0 } }", {}, "B"},
        {"a feather rides on the chip that fills its cell", "^", "", {4}, "P^"},
        {"code 100 keeps the cell empty", "_", "", {}, "_"},
        {"codes 85 to 90 place nothing", ".", "{ element = 86, pos = { 0, 0 } }", {1}, "G"},
    };
    for (const Case& c : cases) {
        LevelText t{c.board};
        t.extra = c.extra;
        auto level = Load(t, c.draws);
        ASSERT_TRUE(level->loaded) << c.name;
        EXPECT_TRUE(level->errors.empty()) << c.name << ": " << level->errors.front();
        EXPECT_EQ(c.token, CellToken(*level->board, 0, 0)) << c.name;
    }
}

TEST(LevelLoader, ALockReplacingAMonolithLeavesItOutOfTheTotals) {
    // Record 92 turns the M1 at (1, 0) into a lock, and the second record for (2, 0) buries 3 gems
    // in its monolith, so four monolith tokens give a monolith total of 3 and a gem total of 1.
    LevelText t{"M0 M1 M2 MM"};
    t.extra = "{ element = 92, pos = { 1, 0 } }, { element = 81, pos = { 2, 0 }, drag_kam = 3 }";
    auto level = Load(t);
    ASSERT_TRUE(level->loaded);
    EXPECT_EQ(3, level->board->level_totals[TOTAL_MONOLITHS]) << "cells 0, 2 and 3";
    EXPECT_EQ(3, level->board->monolith_count);
    EXPECT_EQ(1, level->board->level_totals[TOTAL_GEMS]) << "the second record for (2, 0) buried gems";
    EXPECT_EQ(0, level->Cell(2, 0).monolith);
    EXPECT_EQ(3, level->Cell(2, 0).gems);
    EXPECT_EQ(5, level->Element(2, 0).monolith_variant) << "gems + 2";
}

TEST(LevelLoader, TriggerTargetsOfEffectOneAreHiddenButFilled) {
    LevelText t{". . . . R"};
    // Only the effect-1 trigger at (0, 0) hides its three targets, including (4, 0), which already
    // holds R; the effect-2 trigger at (3, 0) points at (2, 0) and changes no cell's existence.
    t.extra =
        "{ element = 46, pos = { 0, 0 }, effect = 1, cvet = 1, el_vozd = 18, kol_el = 3, "
        "  cell = { { 1, 0 }, { 2, 0 }, { 4, 0 } } },"
        "{ element = 46, pos = { 3, 0 }, effect = 2, cvet = 2, el_vozd = 19, kol_el = 1, cell = { { 2, 0 } } }";
    auto level = Load(t);
    ASSERT_TRUE(level->loaded);
    ASSERT_TRUE(level->errors.empty()) << level->errors.front();
    const _G_FIELD_ELEMENT& trigger = level->Element(0, 0);
    EXPECT_EQ(EL_TRIGGER, trigger.kind);
    EXPECT_EQ(-1, trigger.skin);
    EXPECT_EQ(1, trigger.trigger_skin);
    EXPECT_EQ(EL_GEM, trigger.trigger_element) << "code 18 is stored as the gem kind";
    EXPECT_EQ(EL_STONE, level->Element(3, 0).trigger_element);
    ASSERT_EQ(3, trigger.trigger_cell_count);
    // Target slots past kol_el stay at -1, so the third slot holds x 4 and the fourth is unused.
    EXPECT_EQ(4, trigger.trigger_cell_x[2]);
    EXPECT_EQ(-1, trigger.trigger_cell_x[3]);
    for (int x : {1, 2, 4}) {
        EXPECT_FALSE(level->Cell(x, 0).exists) << x;
        EXPECT_TRUE(level->Cell(x, 0).appeared) << x;
        EXPECT_TRUE(level->Cell(x, 0).occupied) << x << ": filled while hidden";
        EXPECT_TRUE(level->Element(x, 0).present) << x;
    }
    EXPECT_EQ("R~", CellToken(*level->board, 4, 0)) << "the preset chip stays";
    EXPECT_TRUE(level->Cell(3, 0).exists) << "effect 2 hides nothing";
}

TEST(LevelLoader, TotalsCountTheLevelsObjects) {
    LevelText t{
        "+1 +2 +3 g2 s s c c ^ ^ ^ e26 e30 b e32 e20\n"
        "M0 MM x e35\n"};
    t.extra = "{ element = 82, pos = { 0, 2 }, drag_kam = 2 }";
    // The record for (0, 2) needs a third row; appending it to the board after setting extra still
    // works because both are read only by Load.
    t.board += ". \n";
    auto level = Load(t);
    ASSERT_TRUE(level->loaded);
    ASSERT_TRUE(level->errors.empty()) << level->errors.front();
    const int* totals = level->board->level_totals;
    EXPECT_EQ(3, totals[TOTAL_TILES]) << "cells with one or more gold layers";
    EXPECT_EQ(2, totals[TOTAL_GEMS]) << "one gem and one monolith with gems";
    EXPECT_EQ(3, totals[TOTAL_MONOLITHS]);
    EXPECT_EQ(3, level->board->monolith_count);
    EXPECT_EQ(2, totals[TOTAL_CHESTS]);
    EXPECT_EQ(3, totals[TOTAL_FEATHERS]);
    EXPECT_EQ(2, totals[TOTAL_STONES]);
    EXPECT_EQ(4, totals[TOTAL_BOMBS]) << "patterns, bombs and megabombs; not lightning";
    EXPECT_EQ(0, totals[TOTAL_COMBOS]);
    EXPECT_EQ(-1, level->Element(4, 0).skin) << "a stone is no chip";
    EXPECT_GE(level->Element(4, 0).stone_variant, 0);
}

TEST(LevelLoader, RecordsThatCannotBePlacedAreRefusedWithOneErrorLineEach) {
    struct Case {
        const char* name;
        std::string extra;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"column 16", "{ element = 1, pos = { 16, 0 } }", "position (16, 0) is outside the field"},
        {"row 11", "{ element = 81, pos = { 0, 11 } }", "position (0, 11) is outside the field"},
        {"negative column", "{ element = 100, pos = { -1, 3 } }", "position (-1, 3) is outside the field"},
        {"a cell the map leaves out", "{ element = 31, pos = { 3, 0 } }", "cell (3, 0) is not part of the field"},
        {"code 17 is no kind", "{ element = 17, pos = { 0, 0 } }", "element 17 is no element kind"},
        {"code 45 is no kind", "{ element = 45, pos = { 0, 0 } }", "element 45 is no element kind"},
        {"a key of type 4", "{ element = 43, pos = { 0, 0 }, tip_dver = 4 }", "tip_dver 4 is not 1 to 3"},
        {"a door without type", "{ element = 44, pos = { 0, 0 } }", "tip_dver 0 is not 1 to 3"},
        {"a trigger target off the grid",
         "{ element = 46, pos = { 0, 0 }, effect = 1, kol_el = 2, cell = { { 20, 1 }, { 1, 0 } } }",
         "trigger target 1 (20, 1) is outside the field"},
        {"a trigger with more targets than cells", "{ element = 46, pos = { 0, 0 }, effect = 1, kol_el = 177 }",
         "kol_el 177 is not 0 to 176"},
        {"a trigger target that is missing", "{ element = 46, pos = { 0, 0 }, effect = 1, kol_el = 1, cell = {} }",
         "trigger target 1 (-1, -1) is outside the field"},
        {"gems below 0", "{ element = 81, pos = { 0, 0 }, drag_kam = -2 }", "drag_kam -2 is not 0 to 6"},
    };
    for (const Case& c : cases) {
        LevelText t{". . . #"};
        t.extra = c.extra;
        auto level = Load(t);
        ASSERT_TRUE(level->loaded) << c.name;
        // ASSERT_EQ ends the test on a wrong count, which also keeps errors[0] below from being
        // read on an empty list.
        ASSERT_EQ(1u, level->errors.size()) << c.name;
        EXPECT_EQ(1, CountErrors(*level, c.error)) << c.name << ": " << level->errors[0];
        for (int x = 0; x < 3; ++x) {
            const std::string token = CellToken(*level->board, x, 0);
            // Cells 0 to 2 may show only these four tokens, so a refused record leaves no other
            // element on the row.
            EXPECT_TRUE(token == "R" || token == "M0" || token == "T0" || token == "R~") << c.name << ": " << token;
        }
    }
}

// A level whose data cannot be read is not started: one Error line says
// what, and the loader reports failure instead of ending the program.
TEST(LevelLoader, UnreadableLevelDataFailsTheLoad) {
    struct Case {
        const char* name;
        std::string config;  // Lua run into the configuration after the rows
        std::string file;    // replaces the level file when set
        const char* error;
    };
    const std::vector<Case> cases = {
        {"no levels_startxy row", "levels_startxy = {}", "", "[levels_startxy] cannot be read"},
        {"no levels_chips table", "levels_chips = nil", "", "[levels_chips] cannot be read"},
        {"levels_ver row not a table", "levels_ver.level_test = 5", "", "[levels_ver] cannot be read"},
        {"a row of tiles missing", "", "tiles = { yy_0 = { 1 } }", "[tiles] cannot be read (row yy_1 is missing)"},
        {"no tiles", "", "predefined_element = {}", "[tiles] cannot be read"},
        {"a record that is no table", "", "", "[predefined_element] cannot be read"},
        {"a position that is no table", "", "", "[predefined_element] cannot be read"},
    };
    // Cases are walked by index because cases 5 and 6 need raw record text that the case table
    // does not carry; reordering the list would hand that text to the wrong case.
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Each case gets its own LoadedLevel and LogWatch, so configuration, file and logged lines
        // of one case stay out of the next.
        fieldtest::LoadedLevel level;
        fieldtest::LogWatch watch;
        LevelText t{"R G"};
        if (i == 5) t.extra = "7";
        if (i == 6) t.extra = "{ element = 1, pos = 3 }";
        // The rows run first and the case's Lua after them, so it overwrites or removes exactly
        // the entry under test.
        ASSERT_EQ(0, level.config.DoString(fieldtest::ConfigRows(t) + c.config, "rows")) << c.name;
        std::string error;
        // The level file is built from the board text unless the case supplies a whole file, as
        // the tile cases do.
        const std::string source = c.file.empty() ? BoardTextToLevelFile(t.board, t.skins, t.extra, &error) : c.file;
        ASSERT_EQ(0, level.file.DoString(source, "level file")) << c.name;
        fieldtest::ScriptedRandom random;
        // The load must return false rather than end the program, and exactly one logged line must
        // name the unreadable table.
        EXPECT_FALSE(LoadLevel(level.config, level.file, fieldtest::kLevelId, *level.board, random.Source()))
            << c.name;
        ASSERT_EQ(1u, fieldtest::LogWatch::Lines().size()) << c.name;
        EXPECT_NE(std::string::npos, fieldtest::LogWatch::Lines()[0].find(c.error))
            << c.name << ": " << fieldtest::LogWatch::Lines()[0];
    }
}

// A level file or table row that would hang a refill, overflow a sum, wipe
// the field or stall play is refused or held: one Error line each; the
// level then opens (loaded) or the launcher returns to the menu (refused).
TEST(LevelLoader, DamagedLevelDataIsRefusedOrHeldWithOneErrorLine) {
    using Board = FieldBoard;
    struct Case {
        const char* name;
        std::string board;
        std::string chips;   // the `levels_chips` row when set
        std::string ver;     // the `levels_ver` row when set
        std::string extra;   // further records
        std::string config;  // Lua run into the configuration after the rows
        std::string file;    // replaces the level file when set
        bool loads;
        // A fragment that the single logged line must contain.
        const char* error;
        // Checked only when the load succeeds; it looks at the value the loader held or kept.
        std::function<bool(const Board&)> held;  // what the loader kept
    };
    // Empty rows yy_1 to yy_10 let a replacement file supply only yy_0, so the tiles table is
    // readable and only the yy_0 values are under test.
    const std::string rows = "yy_1 = {}, yy_2 = {}, yy_3 = {}, yy_4 = {}, yy_5 = {}, yy_6 = {}, yy_7 = {}, "
                             "yy_8 = {}, yy_9 = {}, yy_10 = {}";
    // A refused load keeps nothing to check, so these cases accept any board.
    auto any = [](const Board&) { return true; };
    // Worked holds: tries of 1e9 are cut to 176, one per cell; drag_kam 1e12 is read as 2147483647
    // and held to 6, so monolith_variant is 6 + 2 = 8. Tile code -1e12 reads as -2147483648 and
    // makes no cell. A start x of 2147483000 is held to 4096, putting (2, 0) at 4096 + 2 * 54.
    // With num 5 and three skins, three colours are used and chip_skins[3] stays 0.
    const std::vector<Case> cases = {
        {"black-chip tries 1e9 with a huge cap", ". . .", "", "{ cernaya_fishka = { 1, 1e9, 1, 2, 50, 1e9 } }", "",
         "", "", true, "schedule [cernaya_fishka] has 1000000000 tries per refill; 176 are made",
         [](const Board& b) { return b.schedule.Attempts(kSlotBlackChip) == 176; }},
        {"feather tries 1e9", ". . .", "", "{ pero = { 1, 1e9, 1, 2, 50, 1e9 } }", "", "", "", true,
         "schedule [pero] has 1000000000 tries", [](const Board& b) { return b.schedule.Attempts(kSlotFeather) == 176; }},
        {"a trigger that would make keys without a door type", ". . .", "", "",
         "{ element = 46, pos = { 0, 0 }, effect = 3, el_vozd = 43, cvet = 0, kol_el = 1, cell = { { 1, 0 } } }", "",
         "", true, "trigger el_vozd 43 cannot be put on its targets; skipped",
         [](const Board& b) { return b.Element(0, 0).kind != EL_TRIGGER; }},
        {"a trigger that would make doors", ". . .", "", "",
         "{ element = 46, pos = { 0, 0 }, effect = 3, el_vozd = 44, cvet = 0, kol_el = 1, cell = { { 1, 0 } } }", "",
         "", true, "trigger el_vozd 44 cannot be put", any},
        {"a trigger replacing with a colour the level lacks", ". . .", "", "",
         "{ element = 46, pos = { 0, 0 }, effect = 3, el_vozd = 6, cvet = 0, kol_el = 1, cell = { { 1, 0 } } }", "",
         "", true, "trigger el_vozd 6 cannot be put", any},
        {"a trigger effect 7", ". . .", "", "",
         "{ element = 46, pos = { 0, 0 }, effect = 7, cvet = 0, kol_el = 1, cell = { { 1, 0 } } }", "", "", true,
         "trigger effect 7 is not 0 to 3; skipped", any},
        {"num 0", ". . .", "{ num = 0, skin = { 0, 1 } }", "", "", "", "", false, "no chip colour", any},
        {"num missing", ". . .", "{ skin = { 0, 1 } }", "", "", "", "", false, "has num 0 and 2 skins", any},
        {"no skins", ". . .", "{ num = 3 }", "", "", "", "", false, "no chip colour", any},
        {"skin -1", ". . .", "{ num = 2, skin = { 0, -1 } }", "", "", "", "", false,
         "levels_chips skin 2 is no chip picture", any},
        {"skin 99", ". . .", "{ num = 2, skin = { 99, 1 } }", "", "", "", "", false, "skin 1 is no chip picture", any},
        {"skin 1e12", ". . .", "{ num = 1, skin = { 1e12 } }", "", "", "", "", false, "skin 1 is no chip picture",
         any},
        {"skin 2.5", ". . .", "{ num = 1, skin = { 2.5 } }", "", "", "", "", false, "skin 1 is no chip picture", any},
        {"fewer skins than num", ". . .", "{ num = 5, skin = { 3, 1, 2 } }", "", "", "", "", true,
         "num 5 is not 1 to 3 (the skins named); 3 colours are used",
         [](const Board& b) { return b.chip_num == 3 && b.chip_skins[2] == 2 && b.chip_skins[3] == 0; }},
        {"a board of no cells", "# # #", "", "", "", "", "", false, "[tiles] has no cell", any},
        {"levels_startxy near INT_MAX", ". . .", "", "", "", "levels_startxy.level_test = { 2147483000, 58 }",
         "", true, "levels_startxy[1] 2147483000 is not -4096 to 4096; 4096 is used",
         [](const Board& b) { return b.start_x == 4096 && b.Cell(2, 0).px == 4096 + 2 * 54; }},
        {"drag_kam 1e12", ". . .", "", "", "{ element = 81, pos = { 0, 0 }, drag_kam = 1e12 }", "", "", true,
         "drag_kam 2147483647 is not 0 to 6; 6 is used",
         [](const Board& b) { return b.Cell(0, 0).gems == 6 && b.Element(0, 0).monolith_variant == 8; }},
        {"a chest paying 2e9 coins", ". . .", "", "",
         "{ element = 40, pos = { 0, 0 }, coin = { 10, 2e9, 2e9 } }", "", "", true,
         "prize [coin] is not 0 to 1000000; held to { 10, 1000000, 1000000 }",
         [](const Board& b) { return b.Element(0, 0).prize_coins.max == 1000000; }},
        {"falling chests paying 2e9 coins", ". . .", "", "", "",
         "levels_chests = { level_test = { coins = { 10, 2e9, 2e9 }, score = { 5, 1, 2 } } }", "", true,
         "levels_chests: prize [coins] is not 0 to 1000000",
         [](const Board& b) { return b.chest_prizes[4].min == 1000000 && b.chest_prizes[0].max == 2; }},
        {"a negative prize amount", ". . .", "", "",
         "{ element = 81, pos = { 0, 0 }, score = { 10, -50, 20 } }", "", "", true, "prize [score] is not 0 to",
         [](const Board& b) { return b.Element(0, 0).prize_score.min == 0; }},
        {"a negative prize weight", ". . .", "", "", "{ element = 40, pos = { 0, 0 }, gold = { -10, 1, 2 } }", "",
         "", true, "prize [gold] is not 0 to", [](const Board& b) { return b.Element(0, 0).prize_gold.weight == 0; }},
        {"gem nom 12", ". . .", "", "", "{ element = 18, pos = { 0, 0 }, nom = 12 }", "", "", true,
         "nom 12 is not 0 to 9; 9 is used", [](const Board& b) { return b.Element(0, 0).gems_left == 9; }},
        {"gem nom -3", ". . .", "", "", "{ element = 18, pos = { 0, 0 }, nom = -3 }", "", "", true,
         "nom -3 is not 0 to 9; 0 is used", [](const Board& b) { return b.Element(0, 0).gems_left == 0; }},
        {"tile code 1e9", "", "", "", "", "", "tiles = { yy_0 = { 1e9, 1, 1 }, " + rows + " }", true,
         "tiles yy_0[1] is 1000000000; a cell has at most 5 gold layers",
         [](const Board& b) { return b.Cell(0, 0).tile_layers == 5; }},
        {"tile code -1e12", "", "", "", "", "", "tiles = { yy_0 = { -1e12, 1, 1 }, " + rows + " }", true,
         "tiles yy_0[1] is -2147483648; no cell is made there",
         [](const Board& b) { return !b.Cell(0, 0).exists && b.Cell(1, 0).exists; }},
        {"a record list whose length reads huge", "", "", "", "", "",
         "tiles = { yy_0 = { 1, 1, 1 }, " + rows +
             " } predefined_element = {} for k = 0, 30 do predefined_element[2 ^ k] = { element = 100, pos = { 0, 0 "
             "} } end",
         false, "[predefined_element] cannot be read", any},
    };
    for (const Case& c : cases) {
        fieldtest::LoadedLevel level;
        fieldtest::LogWatch watch;
        LevelText t{c.board.empty() ? ". . ." : c.board};
        t.chips = c.chips;
        // The levels_ver row is replaced only when the case names one, while chips and extra are
        // always assigned, empty or not.
        if (!c.ver.empty()) t.ver = c.ver;
        t.extra = c.extra;
        ASSERT_EQ(0, level.config.DoString(fieldtest::ConfigRows(t) + c.config, "rows")) << c.name;
        std::string error;
        const std::string source = c.file.empty() ? BoardTextToLevelFile(t.board, t.skins, t.extra, &error) : c.file;
        // The converter's error text is printed if the built file fails to run.
        ASSERT_EQ(0, level.file.DoString(source, "level file")) << c.name << ": " << error;
        // A seeded source gives varied draws, so the refill below really runs the held schedule
        // limits instead of one repeated value.
        const RandomSource random = SeededRandomSource(5);
        const bool loaded = LoadLevel(level.config, level.file, fieldtest::kLevelId, *level.board, random);
        EXPECT_EQ(c.loads, loaded) << c.name;
        // FillChips runs only on a loaded board, and the single-line check after it shows the
        // refill logs nothing further, e.g. no extra line while making the capped 176 tries.
        if (loaded) FillChips(*level.board, random);
        const std::vector<std::string>& lines = fieldtest::LogWatch::Lines();
        ASSERT_EQ(1u, lines.size()) << c.name << (lines.empty() ? "" : ": " + lines[0]);
        EXPECT_NE(std::string::npos, lines[0].find(c.error)) << c.name << ": " << lines[0];
        if (loaded) {
            EXPECT_TRUE(c.held(*level.board)) << c.name;
        }
    }
}

// A level without a hint wait, or with one of 0 or less, would search for a
// hint in every quiet frame: it waits the default, with one Warning line.
TEST(LevelLoader, AMissingHintWaitIsTheDefaultWithOneWarning) {
    struct Case {
        const char* config;
        int wait;
        int warnings;
    };
    // A missing entry, 0, a negative wait and a row only for another level all fall back to 7000
    // with one warning; only a positive wait of the level's own is used as given.
    const std::vector<Case> cases = {
        {"", 7000, 1},
        {"levels_hints_time = { level_test = 0 }", 7000, 1},
        {"levels_hints_time = { level_test = -40 }", 7000, 1},
        {"levels_hints_time = { other = 3000 }", 7000, 1},
        {"levels_hints_time = { level_test = 2500 }", 2500, 0},
    };
    for (const Case& c : cases) {
        fieldtest::LoadedLevel level;
        // The observer is attached before loading and removed right after it, so only warnings
        // from LoadLevelTables reach the list.
        WatchWarnings();
        const std::vector<std::string>& warnings = Warnings();
        LevelText t{". . ."};
        ASSERT_EQ(0, level.config.DoString(fieldtest::ConfigRows(t) + c.config, "rows"));
        ScriptedRandom random;
        // LoadLevelTables reads the configuration rows only, so no level file is built here.
        ASSERT_TRUE(LoadLevelTables(level.config, fieldtest::kLevelId, *level.board, random.Source())) << c.config;
        p_engine::SetLogObserver(nullptr);
        EXPECT_EQ(c.wait, level.board->hints_time) << c.config;
        ASSERT_EQ(static_cast<size_t>(c.warnings), warnings.size()) << c.config;
        if (c.warnings) {
            EXPECT_NE(std::string::npos, warnings[0].find("levels_hints_time")) << warnings[0];
        }
    }
}

TEST(LevelLoader, WithOneColourEveryRandomChipIsTheFirstSkin) {
    LevelText t{". . . .\n. . . ."};
    // With a single skin, 9, every random chip can only take it; the seeded source shows this
    // holds whatever the draws are.
    t.skins = {9};
    auto level = fieldtest::LoadText(t, SeededRandomSource(3));
    ASSERT_TRUE(level->loaded);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(0, level->Element(x, y).kind);
            EXPECT_EQ(9, level->Element(x, y).skin);
        }
}

// Every level file shipped loads with its rows, without an Error line, and
// every existing cell is settled: it holds an element, a monolith, or is
// kept empty by its file.
TEST(ShippedLevelFiles, EachLoadsCleanly) {
    testsupport::EngineFixture env;  // in the built content folder
    p_engine::Lua::State config;
    ASSERT_EQ(0, config.DoFile("p_game.lua"));
    // Each file is loaded under its file name without extension as the id, with a fresh Lua state
    // and board, so one level cannot leak into the next.
    for (const auto& entry : std::filesystem::directory_iterator("data/levels")) {
        const std::string id = entry.path().stem().string();
        fieldtest::LogWatch watch;
        p_engine::Lua::State file;
        ASSERT_EQ(0, file.DoFile(entry.path().string())) << id;
        auto board = std::make_unique<FieldBoard>();
        const RandomSource random = SeededRandomSource(11);
        ASSERT_TRUE(LoadLevel(config, file, id, *board, random)) << id;
        FillChips(*board, random);
        // Messages are built only when a check fails, so front() is read only from a non-empty
        // line list.
        EXPECT_TRUE(fieldtest::LogWatch::Lines().empty()) << id << ": " << fieldtest::LogWatch::Lines().front();
        EXPECT_TRUE(config.GetGlobal("levels_mode").GetField(id).IsTable()) << id << " has a mode";
        for (int i = 0; i < kCellCount; ++i) {
            const _G_FIELD_CELL& c = board->cells[i];
            if (!c.exists) continue;
            // A cell counts as settled when it holds an element, has a monolith index of 0 or
            // more, or is marked by its file to stay empty.
            EXPECT_TRUE(c.occupied || c.monolith >= 0 || board->no_element_marks[i]) << id << " cell " << i;
        }
    }
}

namespace {

// Every id the launcher can compose for a chapter: its medal levels, basic
// levels, reserve levels (with the leading zero up to "_010") and the extra
// bonus levels its random draw reaches.
std::set<std::string> ComposableIds(p_engine::Lua::State& config, int chapter) {
    const StackValue inter = config.GetGlobal("g_interface");
    const StackValue row = inter.GetField("chapter_" + std::to_string(chapter));
    // Only the counts ChooseLevelId reads are filled in from g_interface; the random hook is
    // replaced below for the extra levels.
    LevelChoiceConfig choice;
    choice.chapter.med_parts = LuaToInt(row.GetField("med_parts"));
    choice.chapter.basic_levels = LuaToInt(row.GetField("basic_levels"));
    choice.chapter.reserve_levels = LuaToInt(row.GetField("reserve_levels"));
    choice.maxExtraBonusLevels = LuaToInt(inter.GetField("max_extra_bonus_levels"));
    choice.maxExtraBonusLevelsChapter0 = LuaToInt(inter.GetField("max_extra_bonus_levels_chapter_0"));
    std::set<std::string> ids;
    auto profile = std::make_unique<_PROFILE>();
    profile->chapter = chapter;
    // Parts are capped at kMedalParts, the size of chapter_med; each part is marked 1 while its id
    // is composed and set to 2 before the next, so part i is asked for with every earlier part at
    // 2.
    for (int i = 0; i < std::min(choice.chapter.med_parts, kMedalParts); ++i) {
        profile->chapter_med[i] = 1;
        ids.insert(ChooseLevelId(*profile, choice, ""));
        profile->chapter_med[i] = 2;
    }
    for (int n = 0; n < choice.chapter.basic_levels; ++n) {
        // Level types 0, 1 and 2 are each paired with their own counter in the profile, basic,
        // reserve and extra, and every counter value in range is composed once.
        profile->level_type = 0;
        profile->level_basic = n;
        ids.insert(ChooseLevelId(*profile, choice, ""));
    }
    for (int n = 0; n < choice.chapter.reserve_levels; ++n) {
        profile->level_type = 1;
        profile->level_reserve = n;
        ids.insert(ChooseLevelId(*profile, choice, ""));
    }
    // Chapter 0 has its own limit on extra bonus levels.
    const int extra = chapter == 0 ? choice.maxExtraBonusLevelsChapter0 : choice.maxExtraBonusLevels;
    profile->level_type = 2;
    profile->level_extra = 0;  // a step that draws an extra bonus level
    for (int r = 0; r < extra; ++r) {
        // The hook ignores its bounds and returns r, so each draw value from 0 to extra - 1 is
        // tried once.
        choice.randomInt = [r](int, int) { return r; };
        ids.insert(ChooseLevelId(*profile, choice, ""));
    }
    return ids;
}

}  // namespace

// The whole campaign can be played: every id the launcher composes for the
// chapters has its level file, loads without an Error line and has a row in
// each per-level table the game reads; a medal level names a medal whose
// parts are the chapter's medal levels, and its part is its own.
TEST(ShippedLevelFiles, EveryComposableIdOfEveryChapterLoads) {
    testsupport::EngineFixture env;
    p_engine::Lua::State config;
    ASSERT_EQ(0, config.DoFile("p_game.lua"));
    const StackValue inter = config.GetGlobal("g_interface");
    const char* tables[] = {"levels_mode",  "levels_back",    "levels_music", "levels_timer",
                            "levels_task",  "levels_hints",   "levels_hero",  "levels_puzzleprizes",
                            "levels_chips", "levels_startxy", "levels_ver",   "levels_fieldappear"};
    // Chapters 0 to 7 must each have a row in g_interface before their ids are composed.
    for (int chapter = 0; chapter <= 7; ++chapter) {
        ASSERT_TRUE(inter.GetField("chapter_" + std::to_string(chapter)).IsTable()) << chapter;
        const std::set<std::string> ids = ComposableIds(config, chapter);
        for (const std::string& id : ids) {
            const std::string path = "data/levels/" + id + ".lua";
            ASSERT_TRUE(std::filesystem::exists(path)) << id;
            for (const char* table : tables)
                EXPECT_TRUE(config.GetGlobal(table).GetField(id).IsTable()) << id << " " << table;
            // levels_man and levels_hints_time hold numbers rather than tables, so they are
            // checked for a positive value instead.
            EXPECT_GT(LuaToInt(config.GetGlobal("levels_man").GetField(id)), 0) << id;
            EXPECT_GT(LuaToInt(config.GetGlobal("levels_hints_time").GetField(id)), 0) << id;

            fieldtest::LogWatch watch;
            p_engine::Lua::State file;
            ASSERT_EQ(0, file.DoFile(path)) << id;
            auto board = std::make_unique<FieldBoard>();
            ASSERT_TRUE(LoadLevel(config, file, id, *board, SeededRandomSource(5))) << id;
            EXPECT_TRUE(fieldtest::LogWatch::Lines().empty()) << id << ": " << fieldtest::LogWatch::Lines().front();

            const std::string mode = LuaToText(config.GetGlobal("levels_mode").GetField(id).GetField("name"));
            const size_t med = id.find("_med_");
            // An id contains _med_ exactly when its mode name is med; other ids stop here.
            EXPECT_EQ(med != std::string::npos, mode == "med") << id;
            if (med == std::string::npos) continue;
            const StackValue part = config.GetGlobal("levels_med").GetField(id);
            ASSERT_TRUE(part.IsTable()) << id;
            // The number after the five characters of _med_ counts from 1 while num counts from 0,
            // so an id ending in _med_3 needs num 2.
            EXPECT_EQ(std::stoi(id.substr(med + 5)) - 1, LuaToInt(part.GetField("num"))) << id;
            const StackValue medal = inter.GetField("med_" + LuaToText(part.GetField("name")));
            ASSERT_TRUE(medal.IsTable()) << id;
            // The medal named by the part must have as many parts as the chapter's med_parts.
            EXPECT_EQ(LuaToInt(inter.GetField("chapter_" + std::to_string(chapter)).GetField("med_parts")),
                      LuaToInt(medal.GetField("num_parts")))
                << id;
        }
    }
}

// A help page that a level's start unlocks opens only if the launcher can
// start that level: every level named by the game help's pages is one it
// composes for some chapter.
TEST(ShippedLevelFiles, EveryHelpPageUnlocksAtALevelThatIsPlayed) {
    testsupport::EngineFixture env;
    p_engine::Lua::State config;
    ASSERT_EQ(0, config.DoFile("p_game.lua"));
    std::set<std::string> played;
    for (int chapter = 0; chapter <= 7; ++chapter) {
        const std::set<std::string> ids = ComposableIds(config, chapter);
        played.insert(ids.begin(), ids.end());
    }
    const StackValue help = config.GetGlobal("a44_gamehelp");
    int named = 0;
    for (int mode = 1; mode <= 3; ++mode) {
        const StackValue table = help.GetField("mode_" + std::to_string(mode));
        ASSERT_TRUE(table.IsTable()) << mode;
        const StackValue order = table.GetField("order");
        const StackValue levels = table.GetField("open_level");
        for (int i = 1; i <= levels.Length(); ++i) {
            const std::string level = LuaToText(levels.GetIndex(i));
            if (level.empty()) continue;  // opened by a new game
            ++named;
            EXPECT_TRUE(played.count(level)) << LuaToText(order.GetIndex(i)) << " waits for " << level;
        }
    }
    // At least one named level keeps the loop from passing with no page checked.
    EXPECT_GT(named, 0);
}

// Every shipped level has its hint wait (no Warning), and every bonus level
// lets the three chests its refills ask for stand on the field: with a
// lower cap those cells would stay empty refill after refill.
TEST(ShippedLevelFiles, HintWaitsAndBonusChestCaps) {
    testsupport::EngineFixture env;
    p_engine::Lua::State config;
    ASSERT_EQ(0, config.DoFile("p_game.lua"));
    for (const auto& entry : std::filesystem::directory_iterator("data/levels")) {
        const std::string id = entry.path().stem().string();
        WatchWarnings();
        const std::vector<std::string>& warnings = Warnings();
        auto board = std::make_unique<FieldBoard>();
        // Only the tables are loaded, since that is where a missing hint wait warns; the observer
        // is detached right after.
        const bool loaded = LoadLevelTables(config, id, *board, SeededRandomSource(2));
        p_engine::SetLogObserver(nullptr);
        ASSERT_TRUE(loaded) << id;
        EXPECT_TRUE(warnings.empty()) << id << ": " << warnings.front();
        const std::string mode = config.GetGlobal("levels_mode").GetField(id).GetField("name").ToString();
        if (mode == "bonus") {
            EXPECT_GE(board->schedule.schedule_max_on_field[18], 3) << id;
        }
    }
}
