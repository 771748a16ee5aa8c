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

std::vector<std::string> Lines(const std::vector<ContentFault>& faults) {
    std::vector<std::string> lines;
    for (const ContentFault& f : faults) lines.push_back(FaultLine(f));
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += "\n  " + l;
    return all;
}

// The shipped configuration, then `change` (Lua) run over it.
void LoadConfig(p_engine::Lua::State& config, const std::string& change) {
    ASSERT_EQ(0, config.DoFile("p_game.lua"));
    ASSERT_EQ(0, config.DoString(change, "change"));
}

// Two sound groups, the ones the screens read, then `change`.
std::string Shapes(const std::string& change) {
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
    };
    for (const Case& c : cases) {
        p_engine::Lua::State config;
        LoadConfig(config, c.change);
        const std::vector<std::string> lines = Lines(c.check(config));
        ASSERT_EQ(1u, lines.size()) << c.change << Joined(lines);
        EXPECT_NE(std::string::npos, lines[0].find(c.line)) << c.change << Joined(lines);
    }
}

// A shape that cannot be read whole is one fault, keyed by the shape.
TEST(TableCheck, DamagedShapesGiveTheirFault) {
    struct Case {
        const char* change;
        std::vector<std::string> lines;
    };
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
    LoadConfig(config,
               "g_heroes.zeus.fire_num[2] = 0/0; g_heroes.athena.fire_pause = 'x'; a13_intro.hurry = -2; "
               "a13_intro.time_go = 0/0");
    EXPECT_EQ(2, ReportDamagedConfigTables(config));
    ASSERT_EQ(2u, env.Errors().size()) << Joined(env.Errors());
    EXPECT_EQ(1, env.CountLines(
                     "heroes.lua: g_heroes.zeus.fire_num[2]: NaN, not a number 0 to 100000 (and 1 more); left out"));
    EXPECT_EQ(1, env.CountLines("front.lua: a13_intro.time_go"));
    const p_engine::Lua::StackValue zeus = config.GetGlobal("g_heroes").GetField("zeus");
    EXPECT_TRUE(zeus.GetField("fire_num").GetIndex(2).IsNil());
    EXPECT_EQ(20, LuaToInt(zeus.GetField("fire_num").GetIndex(1)));
    EXPECT_TRUE(config.GetGlobal("g_heroes").GetField("athena").GetField("fire_pause").IsNil());
    EXPECT_TRUE(config.GetGlobal("a13_intro").GetField("hurry").IsNil());
    EXPECT_TRUE(config.GetGlobal("a13_intro").GetField("time_go").IsNil());

    // The shapes: a damaged one never hits, its sound neighbours do.
    p_engine::Lua::State shapes;
    ASSERT_EQ(0, shapes.DoString(Shapes("g_int.slot.circ[1][3] = 0/0; map.hill.np = 3"), "shapes"));
    EXPECT_EQ(1, ReportDamagedIntersects(shapes));
    EXPECT_EQ(3u, env.Errors().size());
    const std::string line = env.Errors().back();
    EXPECT_NE(std::string::npos, line.find("data/shared/intersects.lua: ")) << line;
    EXPECT_NE(std::string::npos, line.find(" (and 1 more); left out")) << line;
    EXPECT_TRUE(shapes.GetGlobal("g_int").GetField("slot").IsNil());
    EXPECT_FALSE(PointInIntersectOf(shapes, "map", "hill", 50, 20, kNoAnchor, kNoAnchor));
    EXPECT_TRUE(PointInIntersectOf(shapes, "a2_mainmenu", "player", 50, 20, kNoAnchor, kNoAnchor));
}

// A path that leads nowhere is passed over; one into an array clears the entry.
TEST(TableCheck, LeaveOutFollowsThePath) {
    p_engine::Lua::State state;
    ASSERT_EQ(0, state.DoString("t = { a = { 1, { b = 2, c = 3 } }, n = 4 }", "t"));
    LeaveOut(state, {{"f", "t.a[2].b", ""}, {"f", "t.x.y", ""}, {"f", "t.n.m", ""}, {"f", "t[", ""}, {"f", "", ""},
                     {"f", "t.a[99999999999]", ""}});
    const p_engine::Lua::StackValue t = state.GetGlobal("t");
    EXPECT_TRUE(t.GetField("a").GetIndex(2).GetField("b").IsNil());
    EXPECT_EQ(3, LuaToInt(t.GetField("a").GetIndex(2).GetField("c")));
    EXPECT_EQ(1, LuaToInt(t.GetField("a").GetIndex(1)));
    EXPECT_EQ(4, LuaToInt(t.GetField("n")));
}
