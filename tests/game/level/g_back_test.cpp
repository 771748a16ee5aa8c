/*
 * Drives the level background loader with small Lua files written per test. It checks ambient
 * sound timing and playback, the caps on sound and texture counts, and that a failing file leaves
 * the background idle. It also checks the draw orders built for the zeus and sea-boat scenarios
 * and the map from names to scenario families. Shared content and a play-counting audio device are
 * set up once per suite. Each test then seeds the random source, writes and loads its files
 * through Load, and ends with Close. Sounds, Names and Series build the Lua text and the expected
 * draw orders.
 */
#include "game/level/g_back.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_sound.h"
#include "support/engine/headless_engine.h"
#include "support/engine/sample_notes.h"
#include "support/temp_dir.h"

using namespace game;

namespace {

// Background files written for one test and loaded through the kept state.
class Background : public testsupport::EngineSuite {
protected:
    // Registers t_ping on the button-click file, a plain node, a 4x4 image and a strip node drawn
    // with it, once for the whole suite. The audio device counts every play into plays.
    static void SetUpTestSuite() {
        StartSuite(R"(
            SOUNDS.t_ping = { "gen\\sounds\\button_click.wav", 0, false, 50 }
            NODES.t_plain = { type = 0, id = "t_plain", node_data = at(0, 0) }
            IMAGES.t_px = { tex = "null_texture", x = 0, y = 0, w = 4, h = 4, hot_spot = { 0, 0 } }
            NODES.t_strip = { type = 1, id = "t_strip", image = "t_px", node_data = at(0, 0) }
        )", "background test content",
                   [] { p_engine::UseAudioDevice(testsupport::CountPlays(&plays)); });
    }
    void SetUp() override {
        EngineSuite::SetUp();
        // A fixed seed makes the randomly drawn sound intervals repeat from run to run.
        p_engine::SeedRandom(5);
    }
    // Closing after every test keeps one test's background and its sounds from running into the
    // next.
    void TearDown() override { _G_BACK::Close(); }

    // Writes text as name.lua in the temp folder and loads it under name. The name picks the
    // scenario family, and scenario picks which scenario_N table is read.
    bool Load(const std::string& text, const std::string& name = "t_back", int scenario = 0) {
        const std::string path = dir.File(name + ".lua");
        testsupport::WriteFile(path, text);
        return _G_BACK::LoadFile(path, name, scenario);
    }

    testsupport::TempDir dir;
    // Plays per sound file, kept across the suite's tests, so a test reads a count first and then
    // checks only the increase.
    static std::map<std::string, int> plays;
};

std::map<std::string, int> Background::plays;

// Sums the plays of every file whose name contains button_click, which is t_ping's file.
int Pings(const std::map<std::string, int>& plays) {
    int n = 0;
    for (const auto& p : plays)
        if (p.first.find("button_click") != std::string::npos) n += p.second;
    return n;
}

// A sound loop of `n` sounds "s1".."sN", each with the interval pair given.
std::string Sounds(int n, const std::string& pair = "{ 5000, 5001 }") {
    std::string names, times;
    for (int i = 1; i <= n; ++i) {
        names += "\"s" + std::to_string(i) + "\", ";
        times += pair + ", ";
    }
    // sound_surr_num is written as n even when n is not positive, so Sounds(-1) gives a count of
    // -1 with empty name and time lists.
    return "sounds = { sound_surr_num = " + std::to_string(n) + ", sound_surr_name = { " + names +
           "}, sound_surr_time = { " + times + "} }\n";
}

// The zeus file's fixed part: empty cloud layers and a star surf table.
const char* const kZeusEffects = R"(
    max_textures = 0
    sounds = { sound_surr_num = 0 }
    back_node = "z_back"
    temple_node = "z_temple"
    local no_clouds = { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 0, clouds = {} }
    effect_cloud_up = no_clouds
    effect_cloud_down = no_clouds
    local surf = { node = "t_plain", num_nodes = 0, fx = "nofx", num_fx = 0, min_surfs = 0, max_surfs = 0,
                   intersect_rect = { start = { 0, 0, 1, 1 }, endd = { 0, 0, 1, 1 } } }
    effect_surf_star_big = surf
    effect_surf_star_small = surf
    leaf_a = surf
    leaf_b = surf
)";

// A Lua array of `n` strings prefix1..prefixN.
std::string Names(const std::string& prefix, int n) {
    std::string out = "{ ";
    for (int i = 1; i <= n; ++i) out += "\"" + prefix + std::to_string(i) + "\", ";
    return out + "}";
}

// The same prefix1..prefixN as a vector, used to build expected draw orders.
std::vector<std::string> Series(const std::string& prefix, int n) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

}  // namespace

TEST_F(Background, AmbientIntervalsAreDrawnBelowTheirMaximum) {
    // The test expects each draw to fall from the low bound to one below the high. So {5000, 5001}
    // and {5000, 5000} both give exactly 5000.
    ASSERT_TRUE(Load("max_textures = 0\n"
                     "sounds = { sound_surr_num = 3, sound_surr_name = { \"a\", \"b\", \"c\" },\n"
                     "  sound_surr_time = { { 5000, 5001 }, { 5000, 5000 }, { 5000, 7000 } } }\n"));
    ASSERT_EQ(3, _G_BACK::SoundCount());
    EXPECT_EQ(5000, _G_BACK::Sound(0).next_interval);
    EXPECT_EQ(5000, _G_BACK::Sound(1).next_interval);

    // {5000, 7000} draws from 5000 to 6999, again at every play.
    _G_BACK::AmbientSound wide = _G_BACK::Sound(2);
    // Works on a copy, so the loaded sound is untouched. Each Advance just past the current
    // interval plays the sound and draws a new interval.
    int lowest = wide.next_interval, highest = wide.next_interval;
    for (int play = 0; play < 300; ++play) {
        ASSERT_TRUE(wide.Advance(wide.next_interval + 1));
        lowest = std::min(lowest, wide.next_interval);
        highest = std::max(highest, wide.next_interval);
    }
    EXPECT_GE(lowest, 5000);
    EXPECT_LE(highest, 6999);
    EXPECT_GT(highest - lowest, 1000) << "the interval is drawn anew";

    // A due sound plays once its elapsed time passes 5000 ms, not at 5000.
    for (int i : {0, 1}) {
        // Elapsed time adds up over calls, and a play needs it to exceed the interval. 4000 + 1000
        // = 5000 does not, one more ms does, and elapsed then restarts at 0 rather than 1.
        _G_BACK::AmbientSound s = _G_BACK::Sound(i);
        EXPECT_FALSE(s.Advance(4000));
        EXPECT_FALSE(s.Advance(1000)) << "exactly 5000 ms is not yet past";
        EXPECT_TRUE(s.Advance(1));
        EXPECT_EQ(0, s.elapsed) << "the excess is dropped";
        EXPECT_EQ(5000, s.next_interval);
        EXPECT_FALSE(s.Advance(5000));
        EXPECT_TRUE(s.Advance(500));
    }

    // Through the update pass: each sound plays when its own time is due.
    _G_BACK::Update(4999);
    // 4999 ms is under every sound's interval, since the third draws 5000 or more.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(4999, _G_BACK::Sound(i).elapsed);
    // Two more ms take sounds 0 and 1 to 5001 and play them. Sound 2 may have a longer interval,
    // so it is not checked.
    _G_BACK::Update(2);
    EXPECT_EQ(0, _G_BACK::Sound(0).elapsed);
    EXPECT_EQ(0, _G_BACK::Sound(1).elapsed);
}

TEST_F(Background, UpdatePlaysTheDueSoundsOnly) {
    ASSERT_TRUE(Load("max_textures = 0\n"
                     "sounds = { sound_surr_num = 2, sound_surr_name = { \"t_ping\", \"t_ping\" },\n"
                     "  sound_surr_time = { { 100, 101 }, { 250, 251 } } }\n"));
    const int before = Pings(plays);
    // Elapsed 100 only equals the first interval, so nothing plays yet.
    _G_BACK::Update(100);
    EXPECT_EQ(before, Pings(plays));
    // 101 passes the first interval, which plays and resets to 0, while the second stands at 101.
    _G_BACK::Update(1);
    EXPECT_EQ(before + 1, Pings(plays)) << "the first sound is due";
    // After 150 more ms the first is at 150, past 100, and the second at 251, past 250, so two
    // more plays follow.
    _G_BACK::Update(150);
    EXPECT_EQ(before + 3, Pings(plays)) << "the first again and the second";
    // After Close, Update plays nothing, even for sounds already past their time.
    _G_BACK::Close();
    _G_BACK::Update(1000);
    EXPECT_EQ(before + 3, Pings(plays)) << "a closed background is silent";
    EXPECT_TRUE(NewErrors().empty());
}

TEST_F(Background, SoundAndTextureCountsAreHeldToTheirTables) {
    // Groups no texture belongs to.
    std::string groups;
    // Groups 901..925, none of them used by a loaded texture, so only the stored count and values
    // are tested.
    for (int i = 1; i <= 25; ++i) groups += std::to_string(900 + i) + ", ";
    ASSERT_TRUE(Load("max_textures = 25\ntex_num = { " + groups + "}\n" + Sounds(25)));
    // 25 sounds and max_textures 25 are both cut to 20, keeping the first twenty: s20 and group
    // 920 sit at index 19.
    EXPECT_EQ(20, _G_BACK::SoundCount());
    EXPECT_EQ("s20", _G_BACK::Sound(19).id);
    EXPECT_EQ(20, _G_BACK::TextureCount()) << "max_textures above 20 is taken as 20";
    EXPECT_EQ(920, _G_BACK::TextureGroup(19));

    // Negative counts, -3 textures and -1 sounds, give zero of each and the load still succeeds.
    ASSERT_TRUE(Load("max_textures = -3\n" + Sounds(-1)));
    EXPECT_EQ(0, _G_BACK::TextureCount());
    EXPECT_EQ(0, _G_BACK::SoundCount());
}

TEST_F(Background, AFileThatFailsLeavesTheLevelWithoutABackdrop) {
    ASSERT_TRUE(Load(std::string(kZeusEffects) + Sounds(2) +
                         "scenario_0 = { moon = \"z_moon\", num_tree_big = 2, tree_big_node = { \"b1\", \"b2\" } }\n",
                     "g_back_zeus_day"));
    // A working zeus backdrop is in place first, so each failure below must also clear it.
    ASSERT_FALSE(_G_BACK::DrawOrder().empty());

    struct Case {
        const char* what;
        std::string text;
    };
    // Each file fails in a different way: a parse error, a runtime error, a missing sounds table,
    // and tex_num absent while max_textures asks for textures.
    const std::vector<Case> cases = {
        {"a syntax error", "sounds = {"},
        {"an error raised while it runs", "max_textures = 1\nerror(\"broken\")"},
        {"no sounds table", "max_textures = 0\nsounds = nil"},
        {"tex_num missing", "max_textures = 2\ntex_num = nil\n" + Sounds(1)},
    };
    for (const Case& c : cases) {
        // Every case names the zeus background, whose globals the first file
        // left in the state.
        Engine().MarkErrors();
        EXPECT_FALSE(Load(c.text, "g_back_zeus_night")) << c.what;
        EXPECT_FALSE(_G_BACK::IsActive()) << c.what;
        EXPECT_EQ(0, _G_BACK::SoundCount()) << c.what;
        EXPECT_EQ(0, _G_BACK::TextureCount()) << c.what;
        EXPECT_TRUE(_G_BACK::DrawOrder().empty()) << c.what << ": nothing of the earlier backdrop is drawn";
        // A failed load still records the name it was given, and the last error message names that
        // file.
        EXPECT_EQ("g_back_zeus_night", _G_BACK::GetName()) << c.what;
        const std::vector<std::string> errors = NewErrors();
        ASSERT_FALSE(errors.empty()) << c.what;
        EXPECT_NE(std::string::npos, errors.back().find("g_back_zeus_night")) << c.what << ": " << errors.back();
        // Idle: the passes do nothing, and a later file loads as usual.
        _G_BACK::Update(100000);
        _G_BACK::Render();
        _G_BACK::Close();
    }
    // After the failures a plain file loads and the background is active again.
    EXPECT_TRUE(Load("max_textures = 0\n" + Sounds(1)));
    EXPECT_TRUE(_G_BACK::IsActive());
}

TEST_F(Background, ZeusDrawsWhatItsFileNames) {
    struct Case {
        const char* what;
        std::string globals;  // switches
        std::string scenario;
        std::vector<std::string> order;
    };
    auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    // The zeus order runs: back, star blinks, big then small star surfs as their switches allow,
    // moon, upper clouds, small trees, temple, big trees, leaf effects, lower clouds. The third
    // case shows the caps: trees at 20 each, star blinks at 100 and leaf effects at 10.
    const std::vector<Case> cases = {
        {"small star surfs only, three stars, two leaf effects",
         "is_surf_star_big = false\nis_surf_star_small = true\n",
         "moon = \"z_moon\", num_tree_big = 2, tree_big_node = { \"b1\", \"b2\" }, num_tree_small = 1, "
         "tree_small_node = { \"s1\" }, num_star_blink = 3, num_leaf_effect = 2, leaf_effect = { \"leaf_a\", "
         "\"leaf_b\" }",
         join({{"z_back"}, Series("gb4_star_blink_", 3),
               {"effect_surf_star_small", "z_moon", "effect_cloud_up", "s1", "z_temple", "b1", "b2", "leaf_a",
                "leaf_b", "effect_cloud_down"}})},
        {"both switches on, no counts", "is_surf_star_big = true\nis_surf_star_small = true\n", "moon = \"z_moon\"",
         {"z_back", "effect_surf_star_big", "effect_surf_star_small", "z_moon", "effect_cloud_up", "z_temple",
          "effect_cloud_down"}},
        {"counts beyond the tables", "is_surf_star_big = false\nis_surf_star_small = false\n",
         "moon = \"z_moon\", num_tree_big = 25, tree_big_node = " + Names("b", 25) +
             ", num_tree_small = 21, tree_small_node = " + Names("s", 21) +
             ", num_star_blink = 150, num_leaf_effect = 12, leaf_effect = { " +
             [] {
                 std::string s;
                 for (int i = 0; i < 12; ++i) s += "\"leaf_a\", ";
                 return s;
             }() +
             "}",
         join({{"z_back"}, Series("gb4_star_blink_", 100), {"z_moon", "effect_cloud_up"}, Series("s", 20),
               {"z_temple"}, Series("b", 20), std::vector<std::string>(10, "leaf_a"), {"effect_cloud_down"}})},
    };
    // Every case loads under the zeus day name with scenario 4, so the scenario_4 table is the one
    // read.
    for (const Case& c : cases) {
        ASSERT_TRUE(Load(std::string(kZeusEffects) + c.globals + "scenario_4 = { " + c.scenario + " }\n",
                         "g_back_zeus_day", 4))
            << c.what;
        EXPECT_EQ(c.order, _G_BACK::DrawOrder()) << c.what;
        // Render is run over each built order as well.
        _G_BACK::Render();
    }
}

TEST_F(Background, SeaBoatsHoldsItsBoatsToTen) {
    std::string text = "max_textures = 0\nsounds = { sound_surr_num = 0 }\n";
    const char* const surfs[] = {"ripples1_1", "ripples2_1", "ripples3_1", "surfdark1_1", "surfdark2_1",
                                 "surf4_1",    "surf4_2",    "surf3_1",    "surf3_2",     "surf2_1",
                                 "surf2_2",    "surf1_1",    "surf1_2"};
    // Expected order: both wave strips, the thirteen surfs in the order listed, the clouds, then
    // the boats.
    std::vector<std::string> fixed = {"effect_wave_back", "effect_wave_coast"};
    for (const char* s : surfs) {
        text += std::string("effect_surf_") + s +
                " = { node = \"t_plain\", num_nodes = 0, fx = \"nofx\", num_fx = 0, "
                "intersect_rect = { start = { 0, 0, 1, 1 }, endd = { 0, 0, 1, 1 } } }\n";
        fixed.push_back(std::string("effect_surf_") + s);
    }
    fixed.push_back("effect_cloud_clouds");
    text += "effect_wave_back = { node = \"t_strip\", start_pos = { 0, 0 }, vel = 1, dir = 2 }\n"
            "effect_wave_coast = effect_wave_back\n"
            "effect_cloud_clouds = { dir_border = 2, num_clouds = 0, clouds = {} }\n";

    // Eleven boat node names are always given. A count of 11 is cut to 10, while 0 and 3 are drawn
    // as given.
    for (int boats : {0, 3, 11}) {
        const std::string scenario = "scenario_0 = { num_boats = " + std::to_string(boats) +
                                     ", boat_node = " + Names("boat_", 11) + " }\n";
        ASSERT_TRUE(Load(text + scenario, "g_back_sea_boats_blue")) << boats;
        std::vector<std::string> order = fixed;
        for (const std::string& b : Series("boat_", std::min(boats, 10))) order.push_back(b);
        EXPECT_EQ(order, _G_BACK::DrawOrder()) << boats << " boats";
    }
}

TEST_F(Background, NamesPickTheirScenario) {
    struct Case {
        const char* name;
        int family;
    };
    // Only exact names map to families 0..10, with both sea boat names on 0 and both zeus names on
    // 2. A different case, a trailing space or an unknown name gives -1.
    const Case cases[] = {
        {"g_back_sea_boats", 0}, {"g_back_sea_boats_blue", 0}, {"g_back_atlant", 1}, {"g_back_zeus_night", 2},
        {"g_back_zeus_day", 2},  {"g_back_pompeii", 3},        {"g_back_meadow", 4}, {"g_back_cave", 5},
        {"g_back_coast", 6},     {"g_back_lab", 7},            {"g_back_poseidon", 8}, {"g_back_ship", 9},
        {"g_back_bonus", 10},    {"G_BACK_CAVE", -1},          {"g_back_cave ", -1}, {"demo", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.family, _G_BACK::ScenarioFamily(c.name)) << c.name;

    // A name without a scenario still plays its sounds but draws nothing.
    ASSERT_TRUE(Load(Sounds(2), "demo"));
    EXPECT_TRUE(_G_BACK::IsActive());
    EXPECT_EQ(2, _G_BACK::SoundCount());
    EXPECT_TRUE(_G_BACK::DrawOrder().empty());
}
