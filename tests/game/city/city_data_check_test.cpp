/*
 * Tests the city's content checks by running small Lua configurations and comparing the lines that
 * FaultLine makes from each ContentFault. The builders Chapters, Castle, Wall and Sites each
 * return a sound configuration with the Lua `change` appended last, so that statement overrides or
 * removes one value after the rest is set. Lines runs one check on a fresh Lua state and turns its
 * faults into strings. The table test wants exactly one line for each broken case and none for a
 * sound one, and it matches by substring. The last two tests use the engine fixture: one for the
 * effects in the engine's own Lua state, and one for a full configuration file loaded with notes
 * of which file set each value.
 */
#include "game/city/city_data_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/p_lua.h"
#include "game/city/m_build.h"
#include "game/city/m_map.h"
#include "game/shell/table_check.h"
#include "support/engine/engine_fixture.h"

using namespace game;

namespace {

// Eight chapters that open all 28 buildings between them, with their power
// and income tables; `change` (Lua) then breaks one thing.
std::string Chapters(const std::string& change) {
    // Chapter n gets status thresholds {10 + 50n, 60 + 50n}, so chapter 3 has {160, 210} and
    // chapter 4 has {210, 260}. Each status ends above its start and above the one before it,
    // which is why the broken chapter_4 = {100, 150} case reports the previous 210. The power and
    // income tables count from chapter_1 to chapter_8, one above g_interface's chapter_0 to
    // chapter_7, so chapter_5_power is reported as chapter 4. The opens lists hold 3 + 16 + 9 = 28
    // entries, covering buildings 0 to 27 once each.
    return R"(
g_interface = {}
a33_mapresult = {}
m_common = {}
levels_build_msg = {}
local opens = { { 0, 1, 2 }, { 3, 4, 5, 6 }, { 7, 8, 9, 10 }, { 11, 12, 13, 14 }, { 15, 16, 17, 18 },
                { 19, 20, 21 }, { 22, 23, 24 }, { 25, 26, 27 } }
for n = 0, 7 do
    g_interface["chapter_" .. n] = { town_status_man = { 10 + 50 * n, 60 + 50 * n }, build_open = opens[n + 1],
                                     med_parts = 2 }
    levels_build_msg["chapter_" .. n] = { 2, 4 }
    m_common["chapter_" .. (n + 1) .. "_power"] = { food_power = { 1, 2, 3, 4, 5 }, defence_power = { 1, 2, 3, 4, 5 },
                                                    culture_power = { 1, 2, 3, 4, 5 } }
    a33_mapresult["chapter_" .. (n + 1) .. "_res_n"] = { 1, 2, 3 }
end
)" + change;
}

// Two upgrades, a men need for each, two parts for each upgrade, and a table for each part named
// there; the castle cases break one of these links.
std::string Castle(const std::string& change) {
    return R"(
m_castle = { max_upgrades = 2, mantotal_need = { 20, 40 },
             upgrades = { upgrade_1 = { "keep", "chapel" }, upgrade_2 = { "tower", "keep" } },
             keep = {}, chapel = {}, tower = {} }
)" + change;
}

// The eight heroes_minigames entries are wall slots 0 to 7, so Lua index 8 is slot 7. The first
// slot's value 2 is backed by the ispy_prometheus scene, whose four objects each have a part, a
// place and a dependency. Setting index 2 to 2 asks for ispy_athena instead, which has no table
// here.
std::string Wall(const std::string& change) {
    return R"(
local scene = { num_parts = { 1, 1, 1, 1 }, part_depend = { { 0 }, { 0 }, { 0 }, { 0 } },
                object_to_hidden = { 1, 2, 3, 4 }, hidden_depend = { 0, 0, 0, 0 } }
a21_wall = { heroes_minigames = { 2, 1, 1, 1, 1, 1, 1, 1 }, ispy_prometheus = scene,
             tube_hide_pos = { 1140, 384 }, tube_show_pos = { 916, 384 }, play_button_pos = { 400, 620 },
             ispy_init_draw_pos = { 400, 384 }, ispy_win_object_end_pos = { 400, 330 },
             puzzle_init_draw_pos = { 37, 74 }, open_hero_med_start_pos = { 400, 340 },
             tube_puzzle_pic_pos = { -91, -307 } }
)" + change;
}

// The map interface's panels (the up panel and the side panel in the main
// mode, a lower-left panel in the buy mode) and every building's picture in
// open ground; `change` then moves one.
std::string Sites(const std::string& change) {
    // The rects read as {x, y, width, height}. For example, the barn case's {863, 469, 84, 76}
    // lies wholly inside the side panel's x 790 to 1020 and y 255 to 585, which gives the expected
    // 100%. The port case spans y 0 to 96 and the up panel covers y 5 to 75, so most of it is
    // hidden. The lighthouse case spans y 49 to 125, so only its top is hidden, and that passes.
    std::string lua = R"(
a3_map = { all_interface_info = { nr = 2, rect = { { 212, 5, 600, 70 }, { 790, 255, 230, 330 } } },
           all_interface_shop = { nr = 1, rect = { { 0, 600, 200, 168 } } } }
map = { castle = { nr = 1, rect = { { 735, 82, 190, 180 } } } }
)";
    // Every slot gets the same picture at x 300 to 408 and y 300 to 396. That spot is clear of all
    // three panels, so only the appended `change` can put a site out of sight.
    for (int i = 0; i < kBuildSlots; ++i)
        lua += "map." + _M_MAP::GetBuildName(i) + " = { nr = 1, rect = { { 300, 300, 108, 96 } } }\n";
    return lua + change;
}

// Uses EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
// void. A script that fails to run is reported, and the check still runs on whatever state it
// left.
std::vector<std::string> Lines(std::vector<ContentFault> (*check)(p_engine::Lua::State&), const std::string& lua) {
    p_engine::Lua::State config;
    EXPECT_EQ(0, config.DoString(lua, "config"));
    std::vector<std::string> lines;
    for (const ContentFault& f : check(config)) lines.push_back(FaultLine(f));
    return lines;
}

}  // namespace

// Each broken table gives exactly its line; the sound ones none.
TEST(CityDataCheck, BrokenTablesGiveTheirLine) {
    // The check pointer lets one table drive four different checks. `line` is a substring the
    // single fault must contain, so a case pins only the part it names.
    struct Case {
        const char* name;
        std::vector<ContentFault> (*check)(p_engine::Lua::State&);
        std::string lua;
        std::string line;  // empty: no fault
    };
    const std::vector<Case> cases = {
        {"sound chapters", CheckChapters, Chapters(""), ""},
        {"equal status thresholds", CheckChapters, Chapters("g_interface.chapter_3.town_status_man = { 170, 170 }"),
         "p_game.lua: g_interface.chapter_3.town_status_man: {170, 170}: the status must end above its start"},
        {"a status ending below the one before", CheckChapters,
         Chapters("g_interface.chapter_4.town_status_man = { 100, 150 }"),
         "g_interface.chapter_4.town_status_man: ends at 150, not above the previous status's 210"},
        {"nine buildings opened at once", CheckChapters,
         Chapters("g_interface.chapter_0.build_open = { 0, 1, 2, 0, 1, 2, 0, 1, 2 }"),
         "g_interface.chapter_0.build_open: entry 9 = 2 refused (a building 0 to 27, at most 8)"},
        {"a building that is none", CheckChapters, Chapters("g_interface.chapter_7.build_open = { 25, 26, 27, 28 }"),
         "g_interface.chapter_7.build_open: entry 4 = 28 refused"},
        {"a building no status opens", CheckChapters, Chapters("g_interface.chapter_7.build_open = { 25, 26 }"),
         "no town status opens building(s) 27"},
        {"a chapter without its table", CheckChapters, Chapters("g_interface.chapter_6 = nil; g_interface.chapter_5.build_open = { 19, 20, 21, 22, 23, 24 }"),
         "g_interface.chapter_6: the chapter has no table"},
        {"a chapter without bounds of its balance", CheckChapters,
         Chapters("m_common.chapter_5_power.defence_power = nil"),
         "p_game.lua: m_common.chapter_5_power.defence_power: chapter 4 has no bounds of the city's balance"},
        {"a chapter's messages without their list", CheckChapters, Chapters("levels_build_msg.chapter_0 = 'x'"),
         "p_game.lua: levels_build_msg: levels_build_msg.chapter_0 is not a list"},
        {"a message threshold that is no number", CheckChapters, Chapters("levels_build_msg.chapter_3 = { 1, 'x' }"),
         "levels_build_msg.chapter_3: entries 2 are not numbers 0 or more"},
        {"a list shorter than the medal parts", CheckChapters, Chapters("levels_build_msg.chapter_5 = { 1 }"),
         "levels_build_msg.chapter_5: entries 2 are not numbers"},
        {"a chapter without income", CheckChapters, Chapters("a33_mapresult.chapter_8_res_n = nil"),
         "a33_mapresult.chapter_8_res_n: chapter 7 has no income table"},
        {"a sound castle", CheckCastle, Castle(""), ""},
        {"an upgrade without its need", CheckCastle, Castle("m_castle.mantotal_need = { 20 }"),
         "m_castle.mantotal_need[2]: upgrade 2 has no men need"},
        {"a part without its table", CheckCastle, Castle("m_castle.tower = nil"),
         "m_castle.upgrades.upgrade_2: part [tower] has no table m_castle.tower"},
        {"a part's nodes that are no list", CheckCastle, Castle("m_castle.chapel.nodes_small = 'x'"),
         "p_game.lua: m_castle.chapel.nodes_small: not a list of {node, draw mode} tables"},
        {"a part's node that is no table", CheckCastle, Castle("m_castle.tower.nodes_small = { { 'a', 1 }, 'b' }"),
         "m_castle.tower.nodes_small: not a list"},
        {"an upgrade without parts", CheckCastle, Castle("m_castle.upgrades.upgrade_2 = nil"),
         "m_castle.upgrades.upgrade_2: two parts to choose from are needed"},
        {"a sound wall", CheckWall, Wall(""), ""},
        {"a hero without a mini-game", CheckWall, Wall("a21_wall.heroes_minigames[8] = 0"),
         "a21_wall.heroes_minigames[8]: wall slot 7 (player) has no mini-game: 0"},
        {"the tube's place missing", CheckWall, Wall("a21_wall.tube_show_pos = nil"),
         "p_game.lua: a21_wall.tube_show_pos: a21_wall.tube_show_pos is not a point {x, y}"},
        {"a point of text", CheckWall, Wall("a21_wall.play_button_pos = { 'left', 3 }"),
         "a21_wall.play_button_pos is not a point"},
        {"a hidden-object game without its table", CheckWall, Wall("a21_wall.heroes_minigames[2] = 2"),
         "a21_wall.ispy_athena: no table"},
        {"an object without its place", CheckWall, Wall("a21_wall.ispy_prometheus.object_to_hidden = { 1, 2, 3 }"),
         "a21_wall.ispy_prometheus: object 4 has no place (object_to_hidden)"},
        {"sites in the open", CheckSitesInSight, Sites(""), ""},
        // Where the barn and the wall upgrade stood, under the side panel.
        {"the barn under the side panel", CheckSitesInSight,
         Sites("map.barn_1 = { nr = 1, rect = { { 863, 469, 84, 76 } } }"),
         "intersects.lua: map.barn_1: barn_1 is out of sight: 100% of its picture lies under the map interface's "
         "panels (a3_map.all_interface_info)"},
        {"the wall upgrade under the side panel", CheckSitesInSight,
         Sites("map.wall_2 = { nr = 1, rect = { { 891, 309, 108, 96 } } }"), "map.wall_2: wall_2 is out of sight"},
        {"a site under the buy mode's panel", CheckSitesInSight,
         Sites("map.forge_2 = { nr = 1, rect = { { 40, 620, 108, 96 } } }"),
         "forge_2 is out of sight: 100% of its picture lies under the map interface's panels "
         "(a3_map.all_interface_shop)"},
        {"a site most of which the up panel hides", CheckSitesInSight,
         Sites("map.port_2 = { nr = 1, rect = { { 300, 0, 108, 96 } } }"), "map.port_2: port_2 is out of sight"},
        {"a site whose roof the up panel hides", CheckSitesInSight,
         Sites("map.lighthouse_1 = { nr = 1, rect = { { 358, 49, 84, 76 } } }"), ""},
        {"a building without its picture", CheckSitesInSight, Sites("map.zeus_1 = nil"),
         "intersects.lua: map.zeus_1: the building has no picture area on the city map"},
        // The castle's parts stand all over its hill: a tenth of it hidden is too much.
        {"the castle's right half under the side panel", CheckSitesInSight,
         Sites("map.castle = { nr = 1, rect = { { 735, 150, 190, 180 } } }"),
         "intersects.lua: map.castle: castle is out of sight: 29% of its picture lies under the map interface's "
         "panels (a3_map.all_interface_info)"},
        {"the castle's foot under the side panel", CheckSitesInSight,
         Sites("map.castle = { nr = 1, rect = { { 735, 111, 190, 180 } } }"), "map.castle: castle is out of sight: 15%"},
        {"the castle without its picture", CheckSitesInSight, Sites("map.castle = nil"),
         "intersects.lua: map.castle: the building has no picture area on the city map"},
        {"panels without their shape", CheckSitesInSight, Sites("a3_map.all_interface_shop = nil"),
         "intersects.lua: a3_map.all_interface_shop: the map interface's panels have no shape"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Lines(c.check, c.lua);
        if (c.line.empty()) {
            // gtest streams the message only when the expectation fails, that is, when lines is
            // not empty, so front() is only reached on a non-empty vector.
            EXPECT_TRUE(lines.empty()) << c.name << ": " << lines.front();
            continue;
        }
        // ASSERT stops the whole test at the first case with the wrong number of faults. The
        // conditional keeps front() away from an empty vector.
        ASSERT_EQ(1u, lines.size()) << c.name << (lines.empty() ? "" : ": " + lines.front() + " ...");
        // Matches a substring, not the whole line, so cases may leave out the file prefix or the
        // text after the part they test.
        EXPECT_NE(std::string::npos, lines[0].find(c.line)) << c.name << ": " << lines[0];
    }
}

// An effect a screen waits on must finish; an ambient one may loop.
TEST(CityDataCheck, WaitedEffectsMustFinish) {
    testsupport::EngineFixture env;
    // `FX or {}` keeps any effects already in the engine state. c_ends has a lifetime, c_loops
    // restarts (-1), and c_still has neither.
    ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString(R"(
FX = FX or {}
FX.c_ends = { stopflags = 1, lifetime = 500 }
FX.c_loops = { stopflags = 1, lifetime = 500, restarts = -1 }
FX.c_still = {}
)", "fx"));
    const std::vector<std::string> all = {"c_ends", "c_loops", "c_still"};
    std::vector<std::string> lines;
    // The first list holds every effect; the second holds those a screen waits on, including
    // c_gone, which FX lacks. The expected order puts the waited-on faults first, in the waited
    // list's order, then the faults found over every effect; c_ends gives none.
    for (const ContentFault& f : CheckEffects(all, {"c_ends", "c_loops", "c_gone"})) lines.push_back(FaultLine(f));
    const std::vector<std::string> expected = {
        "FX: c_loops: a screen waits on it and it never finishes",
        "FX: c_gone: a screen waits on it and it is not in FX",
        "FX: c_still: neither finishes nor starts over",
    };
    EXPECT_EQ(expected, lines);
}

// A fault names the table file that set the value, not the configuration
// file that runs them all.
TEST(CityDataCheck, FaultsNameTheFileThatSetTheValue) {
    testsupport::EngineFixture env;
    p_engine::Lua::State config;
    // Loads the whole configuration while noting which file set each value. The `change` chunk
    // that follows then breaks two wall values.
    ASSERT_EQ(0, DoConfigFileNotingFiles(config, "p_game.lua"));
    ASSERT_EQ(0, config.DoString("a21_wall.play_button_pos = { 400 }; a21_wall.heroes_minigames[4] = 7", "change"));
    std::vector<std::string> lines;
    for (const ContentFault& f : CheckWall(config)) lines.push_back(FaultLine(f));
    ASSERT_EQ(2u, lines.size());
    // find() == 0 makes each line start with its file: the button position's fault names the wall
    // table's file, and the mini-game entry's fault names p_game.lua.
    EXPECT_EQ(0u, lines[0].find("data/game/tables/wall.lua: a21_wall.play_button_pos: ")) << lines[0];
    EXPECT_EQ(0u, lines[1].find("p_game.lua: a21_wall.heroes_minigames[4]: ")) << lines[1];
}
