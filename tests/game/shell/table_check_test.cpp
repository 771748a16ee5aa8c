/*
 * Tests the content checks for the game's Lua configuration and for its shape table. Each Check
 * function returns ContentFault records, which FaultLine turns into text; the tests match that
 * text as substrings. LoadConfig runs p_game.lua through DoConfigFileNotingFiles so that faults
 * can name the file that set each value, then runs a Lua change to damage it. The Report functions
 * log one Error line for each damaged file and remove the damaged values through LeaveOut, and the
 * last tests check which values are gone and which stay.
 */
#include "game/shell/table_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/p_lua.h"
#include "game/shell/intersects.h"
#include "game/shell/lua_text.h"
#include "support/engine/engine_fixture.h"

using namespace game;

namespace {

using Check = std::vector<ContentFault> (*)(p_engine::Lua::State&);

// Each fault is turned into its text so that tests can search for substrings.
std::vector<std::string> Lines(const std::vector<ContentFault>& faults) {
    std::vector<std::string> lines;
    for (const ContentFault& f : faults) lines.push_back(FaultLine(f));
    return lines;
}

// Each line is put on its own indented line for failure messages.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += "\n  " + l;
    return all;
}

// The shipped configuration run as the game runs it, then `change` (Lua)
// run over it.
void LoadConfig(p_engine::Lua::State& config, const std::string& change) {
    // The config is loaded through DoConfigFileNotingFiles so faults carry the file that set a
    // value, such as "front.lua: a13_intro".
    ASSERT_EQ(0, DoConfigFileNotingFiles(config, "p_game.lua"));
    // The change runs after the shipped files, so it overwrites their values.
    ASSERT_EQ(0, config.DoString(change, "change"));
}

// Two sound groups, the ones the screens read, then `change`.
std::string Shapes(const std::string& change) {
    // One shape of each kind is given: a rectangle under a2_mainmenu.player, a circle under
    // g_int.slot and a polygon under map.hill. The four empty groups are also present, so the
    // empty change gives no faults.
    return R"(
a2_mainmenu = { player = { nr = 1, rect = { { 10, 10, 100, 20 } } } }
g_int = { slot = { sx = 5, sy = 5, nc = 1, circ = { { 5, 5, 30 } } } }
map = { hill = { np = 1, polygon = { { 3, 0, 0, 100, 0, 50, 80 } } } }
a3_map, a31_view, a21_wall, a25_treasures = {}, {}, {}, {}
)" + change;
}

}  // namespace

// The shipped tables and shapes are sound.
TEST(TableCheck, ShippedContentIsSound) {
    testsupport::EngineFixture env;
    p_engine::Lua::State config;
    ASSERT_EQ(0, config.DoFile("p_game.lua"));
    // The check runs a second time only to print its faults when the first result is not empty.
    EXPECT_TRUE(CheckConfigTables(config).empty()) << Joined(Lines(CheckConfigTables(config)));
    p_engine::Lua::State shapes;
    ASSERT_EQ(0, shapes.DoFile("data/shared/intersects.lua"));
    EXPECT_TRUE(CheckIntersects(shapes).empty()) << Joined(Lines(CheckIntersects(shapes)));
}

// Each damage of the shipped configuration gives its fault, naming the file
// and the value's path, and no other.
TEST(TableCheck, DamagedConfigurationGivesItsFault) {
    testsupport::EngineFixture env;
    struct Case {
        Check check;
        const char* change;
        const char* line;
    };
    // Each case holds the check to run, a Lua change to the shipped configuration, and a substring
    // its one fault line must contain.
    const Case cases[] = {
        // front.lua replaced by `front = 5`: each of its tables missing.
        {CheckIntro, "a13_intro = nil", "front.lua: a13_intro: missing, not a table"},
        {CheckMainMenu, "a2_mainmenu = 5", "front.lua: a2_mainmenu: 5, not a table"},
        {CheckComics, "a23_comics = nil", "front.lua: a23_comics: missing, not a table"},
        {CheckIntro, "a13_intro.time_go = 0/0", "a13_intro.time_go: NaN, not a number"},
        {CheckIntro, "a13_intro.logo_pace = { 0, 0.25, 400 }", "a13_intro.logo_pace: not pairs of ms and rate"},
        {CheckIntro, "a13_intro.hurry = 0", "a13_intro.hurry: 0, not a number 1 to 100"},
        {CheckIntro, "a13_intro.loading_end_pos = { 302 }", "a13_intro.loading_end_pos[2]: missing"},
        {CheckMainMenu, "a2_mainmenu.play_blink_pause = -1", "a2_mainmenu.play_blink_pause: -1, not a number"},
        {CheckComics, "a23_comics.intro.reel[2] = { true, 'late', 'a23_intro_2' }",
         "a23_comics.intro.reel[2][2]: the text \"late\", not a number"},
        {CheckComics, "a23_comics.final.reel[1][1] = 1", "a23_comics.final.reel[1][1]: 1, not true or false"},
        {CheckComics, "a23_comics.final.text[3] = { 1e12, 'nt_a23_final_3' }", "a23_comics.final.text[3][1]: 1e+12"},
        {CheckComics, "a23_comics.intro.music = { { 0, 7 } }", "a23_comics.intro.music[1][2]: 7, not a text"},
        {CheckComics, "a23_comics.intro.reel_pos = 'middle'", "a23_comics.intro.reel_pos: the text \"middle\""},
        {CheckHeroes, "g_heroes = nil", "heroes.lua: g_heroes: missing, not a table"},
        {CheckHeroes, "g_heroes.zeus.fire_num[2] = 0/0", "g_heroes.zeus.fire_num[2]: NaN"},
        {CheckHeroes, "g_heroes.athena.fire_timeout = { 900, 100 }",
         "g_heroes.athena.fire_timeout: its minimum is above its maximum"},
        {CheckHeroes, "g_heroes.zeus.fire_pause = { -1, 700 }", "g_heroes.zeus.fire_pause[1]: -1"},
        {CheckHeroes, "g_heroes.heracles.collect = { 4, 11, 6 }",
         "g_heroes.heracles.collect[2]: 11, not a number 1 to 10"},
        {CheckHeroes, "g_heroes.odysseus.chip = 'blue'", "g_heroes.odysseus.chip: the text \"blue\""},
        {CheckHeroes, "g_heroes.cyclop = 3", "g_heroes.cyclop: 3, not a table"},
        {CheckHeroes, "g_heroes.remind_start_after_power = -1/0", "g_heroes.remind_start_after_power: -infinite"},
        // A NaN the rules do not name is found all the same.
        {CheckHeroes, "g_heroes.poseidon.spare = { 1, 0/0 }", "g_heroes.poseidon.spare[2]: NaN, not a number"},
        {CheckConfigTables, "g_interface.med_drop_time = 0/0", "g_interface.med_drop_time: NaN, not a number"},
        {CheckConfigTables, "levels_hints = 7", "level_flow.lua: levels_hints: 7, not a table"},
        {CheckConfigTables, "a3_map.x = { { 1/0 } }", "map_interface.lua: a3_map.x[1][1]: an infinite number"},
        // Values of another type than the game reads, named by the file that set them.
        {CheckConfigTables, "g_interface.dif = 'hard'", "level_screen.lua: g_interface.dif: the text \"hard\", not a table"},
        {CheckConfigTables, "g_interface.timer_height = { 300 }",
         "level_screen.lua: g_interface.timer_height: a table, not a number"},
        {CheckConfigTables, "g_interface.pos_task_slot_open_3 = { 720 }",
         "level_screen.lua: g_interface.pos_task_slot_open_3[2]: missing, not a number"},
        {CheckConfigTables, "m_common.num_trees = 'many'", "city.lua: m_common.num_trees: the text \"many\", not a number"},
        {CheckConfigTables, "m_common.ambient_sound_time = 12", "city.lua: m_common.ambient_sound_time: 12, not a table"},
        {CheckConfigTables, "m_common.ambient_sound_time[2] = { 1, 'x' }",
         "city.lua: m_common.ambient_sound_time[2][2]: the text \"x\", not a number"},
        {CheckConfigTables, "m_common.ambient_sound_name[1] = 4", "city.lua: m_common.ambient_sound_name[1]: 4, not a text"},
        {CheckConfigTables, "a21_wall.ispy_help_loading_time = 'soon'",
         "wall.lua: a21_wall.ispy_help_loading_time: the text \"soon\", not a table"},
        {CheckConfigTables, "a21_wall.play_button_pos = { 400, 'low' }", "wall.lua: a21_wall.play_button_pos[2]: the text"},
        {CheckConfigTables, "a21_wall.heroes_minigames = 2", "p_game.lua: a21_wall.heroes_minigames: 2, not a table"},
        {CheckConfigTables, "debug.is_cheats = 'yes'",
         "p_game.lua: debug.is_cheats: the text \"yes\", not true, false or a number"},
        {CheckConfigTables, "g_interface.chapter_2 = 'x'", "p_game.lua: g_interface.chapter_2: the text \"x\", not a table"},
    };
    for (const Case& c : cases) {
        // A fresh state for each case keeps one damage from adding to the next.
        p_engine::Lua::State config;
        LoadConfig(config, c.change);
        const std::vector<std::string> lines = Lines(c.check(config));
        // Exactly one fault shows that each damage is reported once and sound values give none.
        ASSERT_EQ(1u, lines.size()) << c.change << Joined(lines);
        // A substring match lets a case check only the start of a line, as with "1e+12" or "the
        // text", without the reason that follows.
        EXPECT_NE(std::string::npos, lines[0].find(c.line)) << c.change << Joined(lines);
    }
}

// A shape that cannot be read whole is one fault, keyed by the shape.
TEST(TableCheck, DamagedShapesGiveTheirFault) {
    struct Case {
        const char* change;
        std::vector<std::string> lines;
    };
    // The empty change is the sound baseline and expects no lines. The others list every expected
    // line, in any order.
    const std::vector<Case> cases = {
        {"", {}},
        {"intersects = { {1,2,'x'}, nil, 7 } a2_mainmenu, g_int, map = nil, nil, nil",
         {"data/shared/intersects.lua: a2_mainmenu: missing, not a table",
          "data/shared/intersects.lua: g_int: missing, not a table",
          "data/shared/intersects.lua: map: missing, not a table",
          "data/shared/intersects.lua: intersects[1]: a shape without a name",
          "data/shared/intersects.lua: intersects[3]: a shape without a name"}},
        {"map.hill.np = 2", {"data/shared/intersects.lua: map.hill: np: 2, more than the 1 entries of polygon"}},
        {"map.hill.polygon[1][1] = 101",
         {"data/shared/intersects.lua: map.hill: polygon[1][1]: 101, not a number 1 to 100"}},
        {"map.hill.polygon[1][7] = nil", {"data/shared/intersects.lua: map.hill: polygon[1][7]: missing"}},
        {"g_int.slot.circ[1][3] = -4", {"data/shared/intersects.lua: g_int.slot: circ[1][3]: -4, not a number 0"}},
        {"g_int.slot.sx = 0/0", {"data/shared/intersects.lua: g_int.slot: sx: NaN"}},
        {"a2_mainmenu.player.rect[1] = 'wide'", {"data/shared/intersects.lua: a2_mainmenu.player: rect[1]: the text"}},
        {"a2_mainmenu.player.nr = 'one'", {"data/shared/intersects.lua: a2_mainmenu.player: nr: the text \"one\""}},
        {"a2_mainmenu.player = 4", {"data/shared/intersects.lua: a2_mainmenu.player: 4, not a table"}},
        {"a3_map.empty = {}", {"data/shared/intersects.lua: a3_map.empty: no rectangle, circle or polygon"}},
        {"loose = 7", {"data/shared/intersects.lua: loose: 7, not a group of shapes"}},
    };
    for (const Case& c : cases) {
        p_engine::Lua::State shapes;
        ASSERT_EQ(0, shapes.DoString(Shapes(c.change), "shapes"));
        const std::vector<std::string> lines = Lines(CheckIntersects(shapes));
        // The number of lines must match, and each wanted line must appear somewhere in the
        // output; the order is not checked.
        ASSERT_EQ(c.lines.size(), lines.size()) << c.change << Joined(lines);
        for (const std::string& want : c.lines) {
            bool found = false;
            for (const std::string& l : lines) found = found || l.find(want) != std::string::npos;
            EXPECT_TRUE(found) << c.change << ": no [" << want << "] in" << Joined(lines);
        }
    }
}

// In the game: one Error line a damaged file, and the damaged values left
// out while the sound ones stay.
TEST(TableCheck, GameSaysOnceAndLeavesTheDamageOut) {
    testsupport::EngineFixture env;
    p_engine::Lua::State config;
    // There are four damages: two in heroes.lua (g_heroes) and two in front.lua (a13_intro).
    LoadConfig(config,
               "g_heroes.zeus.fire_num[2] = 0/0; g_heroes.athena.fire_pause = 'x'; a13_intro.hurry = -2; "
               "a13_intro.time_go = 0/0");
    // Two damaged files give two Error lines, and the second fault of each file shows only as
    // "(and 1 more)".
    EXPECT_EQ(2, ReportDamagedConfigTables(config));
    ASSERT_EQ(2u, env.Errors().size()) << Joined(env.Errors());
    EXPECT_EQ(1, env.CountLines(
                     "heroes.lua: g_heroes.zeus.fire_num[2]: NaN, not a number 0 to 100000 (and 1 more); left out"));
    EXPECT_EQ(1, env.CountLines("front.lua: a13_intro.time_go"));
    const p_engine::Lua::StackValue zeus = config.GetGlobal("g_heroes").GetField("zeus");
    // The whole fire_num triple is removed, not only its bad element.
    EXPECT_TRUE(zeus.GetField("fire_num").IsNil()) << "a triple goes whole";
    // An undamaged sibling in the same hero keeps its shipped value.
    EXPECT_EQ(300, LuaToInt(zeus.GetField("fire_lasttimeout")));
    EXPECT_TRUE(config.GetGlobal("g_heroes").GetField("athena").GetField("fire_pause").IsNil());
    EXPECT_TRUE(config.GetGlobal("a13_intro").GetField("hurry").IsNil());
    EXPECT_TRUE(config.GetGlobal("a13_intro").GetField("time_go").IsNil());

    // The shapes: a damaged one never hits, its sound neighbours do.
    p_engine::Lua::State shapes;
    // There are two faults, both in the one shape file.
    ASSERT_EQ(0, shapes.DoString(Shapes("g_int.slot.circ[1][3] = 0/0; map.hill.np = 3"), "shapes"));
    // A single damaged file adds one Error line, bringing the total to 3.
    EXPECT_EQ(1, ReportDamagedIntersects(shapes));
    EXPECT_EQ(3u, env.Errors().size());
    const std::string line = env.Errors().back();
    EXPECT_NE(std::string::npos, line.find("data/shared/intersects.lua: ")) << line;
    EXPECT_NE(std::string::npos, line.find(" (and 1 more); left out")) << line;
    EXPECT_TRUE(shapes.GetGlobal("g_int").GetField("slot").IsNil());
    // (50, 20) lies inside the triangle (0,0), (100,0), (50,80), so the miss shows that the
    // damaged polygon was removed.
    EXPECT_FALSE(PointInIntersectOf(shapes, "map", "hill", 50, 20, kNoAnchor, kNoAnchor));
    EXPECT_TRUE(PointInIntersectOf(shapes, "a2_mainmenu", "player", 50, 20, kNoAnchor, kNoAnchor));
}

// What is left out is the damaged value itself, whatever its key holds,
// and a pair or list of numbers goes whole: half a point reads as 0.
TEST(TableCheck, LeftOutIsTheDamagedValue) {
    testsupport::EngineFixture env;
    struct Case {
        const char* change;
        const char* gone;  // Lua true when the damage is left out and the rest stays
    };
    // In the first two cases the key names themselves contain "." or "[1]", so the removal must
    // follow the stored keys, not split a text path. The other cases each remove a whole pair or
    // list.
    const Case cases[] = {
        {"a3_map['x.y'] = 0/0; a3_map.x = { y = 5 }", "a3_map['x.y'] == nil and a3_map.x.y == 5"},
        {"a3_map['x[1]'] = 1/0; a3_map.x = { 7 }", "a3_map['x[1]'] == nil and a3_map.x[1] == 7"},
        {"a13_intro.loading_end_pos = { 302, 0/0 }", "a13_intro.loading_end_pos == nil and a13_intro.time_go ~= nil"},
        {"g_heroes.athena.fire_timeout = { 0/0, 400 }",
         "g_heroes.athena.fire_timeout == nil and g_heroes.athena.fire_lasttimeout ~= nil"},
        {"g_interface.timer_back_pos = { 888, 'top' }", "g_interface.timer_back_pos == nil and g_interface.timer_height == 300"},
        {"a23_comics.intro.music[1] = { 0/0, 'music_intro' }", "a23_comics.intro.music[1] == nil"},
    };
    for (const Case& c : cases) {
        p_engine::Lua::State config;
        LoadConfig(config, c.change);
        EXPECT_EQ(1, ReportDamagedConfigTables(config)) << c.change;
        // The Lua expression in gone is stored in a global and read back as a bool.
        ASSERT_EQ(0, config.DoString(std::string("left_out = ") + c.gone, "check")) << c.change;
        EXPECT_TRUE(LuaToBool(config.GetGlobal("left_out"))) << c.change;
    }
}

// A path that leads nowhere is passed over; one into an array clears the entry.
TEST(TableCheck, LeaveOutFollowsThePath) {
    p_engine::Lua::State state;
    // There is a nested array entry, a plain number under n, and a number key 1e12.
    ASSERT_EQ(0, state.DoString("t = { a = { 1, { b = 2, c = 3 } }, n = 4, [1e12] = 5 }", "t"));
    using K = std::vector<ContentKey>;
    // The first path removes t.a[2].b. The second runs into a missing table and the third into the
    // number n, so both are passed over. The empty path does nothing, and the last removes the
    // number key 1e12.
    LeaveOut(state, {{"f", "", "", K{std::string("t"), std::string("a"), 2.0, std::string("b")}},
                     {"f", "", "", K{std::string("t"), std::string("x"), std::string("y")}},
                     {"f", "", "", K{std::string("t"), std::string("n"), std::string("m")}},
                     {"f", "", "", K{}},
                     {"f", "", "", K{std::string("t"), 1e12}}});
    const p_engine::Lua::StackValue t = state.GetGlobal("t");
    EXPECT_TRUE(t.GetField("a").GetIndex(2).GetField("b").IsNil());
    EXPECT_EQ(3, LuaToInt(t.GetField("a").GetIndex(2).GetField("c")));
    // The other entries of the same array are untouched.
    EXPECT_EQ(1, LuaToInt(t.GetField("a").GetIndex(1)));
    EXPECT_EQ(4, LuaToInt(t.GetField("n")));
    // The 1e12 check is done in Lua because the key is a number, not an array index.
    ASSERT_EQ(0, state.DoString("big_gone = t[1e12] == nil", "check"));
    EXPECT_TRUE(LuaToBool(state.GetGlobal("big_gone")));
}
