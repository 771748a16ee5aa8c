/*
 * Tests _PROFILE::NewGame and InitNewPlayer against a small configuration. A fully played profile
 * is reset, and the tests check which fields return to their configured new-game values and which
 * survive. NewGame(false, config) resets the game but keeps what belongs to the player, such as
 * trophies, help pages, most stats and display flags. NewGame(true, config) clears those as well,
 * and InitNewPlayer reads the process-wide configuration state and the profile list's next_uin
 * instead of a passed State. Bad configuration values must be logged and skipped while the rest of
 * the reset still happens.
 */
#include "game/shell/new_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "game/shell/game_config.h"
#include "game/shell/player_list.h"

using game::_PROFILE;

namespace {

std::vector<std::string> g_errors;
void Collect(int level, const std::string& line) {
    if (level >= p_engine::LOG_ERROR) g_errors.push_back(line);
}

// The reset reads starting amounts from m_common and three house flags. It opens buildings 4, 9
// and 27 in chapter 0, and help pages mode_normal and el_coin, which GamehelpPageIndex maps to 0
// and 4.
const char* const kConfig = R"(
m_common = {
    init_score = 10, init_lives = 3, init_gold = 150, init_phoenix = 1, init_man_total = 20,
    init_food_dec = 2, init_defence_dec = 3, init_culture_dec = 4, init_skips = 5,
    num_houses = 3, init_houses = { true, false, true },
}
g_interface = { chapter_0 = { build_open = { 4, 9, 27 } } }
a44_gamehelp = { open_pages = { "mode_normal", "el_coin" } }
)";

// A profile in the middle of a game: everything away from its new-game value.
_PROFILE Played() {
    _PROFILE p;
    p.uin = 42;
    p.is_play = true;
    p.dif = 2;
    p.lap = 3;
    p.score = p.gold = p.men = 999;
    p.chapter = 4;
    p.level_common = 7;
    p.chapter_med[2] = 2;
    p.castle_upgrade = 5;
    p.castle_name[0] = "Tower";
    // Whole arrays are set, so a reset that skips any element shows up.
    for (bool& b : p.is_map_house) b = true;
    for (bool& b : p.is_map_build) b = true;
    for (bool& b : p.is_build_open) b = true;
    p.build_need_res_gold[3] = 70;
    p.is_msg[1] = true;
    p.msg_name[1] = "msg";
    p.msg_guin[1] = 6;
    p.msg_last_guin = 6;
    p.town_status = 3;
    p.is_game_ending = p.is_game_win = true;
    // Tips are all off here because a new game turns every tip back on.
    for (bool& t : p.is_tip) t = false;
    p.is_trophy[5] = true;
    p.is_gamehelp[20] = true;
    // stat[i] = 50 + i gives each stat its own value, so a reset of the wrong index is caught.
    for (int i = 0; i < game::kStatCount; ++i) p.stat[i] = 50 + i;
    p.heroinfo_state[2] = 3;
    p.is_show_tips = false;
    p.is_show_help = false;
    p.intro_reel_skip = 4;
    return p;
}

class NewGame : public ::testing::Test {
protected:
    void SetUp() override {
        g_errors.clear();
        p_engine::SetLogObserver(Collect);
        ASSERT_EQ(0, config.DoString(kConfig, "test config"));
    }
    void TearDown() override { p_engine::SetLogObserver(nullptr); }
    p_engine::Lua::State config;
};

// Checks the fields both kinds of reset share: configured starting amounts, dif back to 1, and
// cleared progress, castle, buildings, messages and ending flags. uin stays 42 in both.
void ExpectGameValuesSet(const _PROFILE& p) {
    EXPECT_FALSE(p.is_play);
    EXPECT_EQ(1, p.dif);
    EXPECT_EQ(0, p.lap);
    EXPECT_EQ(10, p.score);
    EXPECT_EQ(3, p.lives);
    EXPECT_EQ(150, p.gold);
    EXPECT_EQ(1, p.phoenix);
    EXPECT_EQ(20, p.men);
    EXPECT_EQ(2, p.food_dec);
    EXPECT_EQ(3, p.defence_dec);
    EXPECT_EQ(4, p.culture_dec);
    EXPECT_EQ(5, p.skips);
    EXPECT_EQ(0, p.chapter);
    EXPECT_EQ(0, p.level_common);
    EXPECT_EQ(0, p.chapter_med[2]);
    EXPECT_EQ(0, p.castle_upgrade);
    EXPECT_EQ("", p.castle_name[0]);
    for (bool t : p.is_tip) EXPECT_TRUE(t);
    // Three houses from the configuration; the entries after them keep their values.
    EXPECT_TRUE(p.is_map_house[0]);
    EXPECT_FALSE(p.is_map_house[1]);
    EXPECT_TRUE(p.is_map_house[2]);
    EXPECT_TRUE(p.is_map_house[3]);
    for (int b = 0; b < game::kBuildingCount; ++b) {
        EXPECT_FALSE(p.is_map_build[b]);
        // Only the ids listed in build_open are open; every other building is closed and needs no
        // gold.
        EXPECT_EQ(b == 4 || b == 9 || b == 27, p.is_build_open[b]) << b;
        EXPECT_EQ(0, p.build_need_res_gold[b]);
    }
    EXPECT_FALSE(p.is_msg[1]);
    EXPECT_EQ("", p.msg_name[1]);
    EXPECT_EQ(0, p.msg_guin[1]);
    EXPECT_EQ(0, p.msg_last_guin);
    EXPECT_EQ(0, p.town_status);
    EXPECT_FALSE(p.is_game_ending);
    EXPECT_FALSE(p.is_game_win);
    EXPECT_EQ(42, p.uin);
}

}  // namespace

// A reset from the difficulty window keeps the player's trophies, help pages, heroinfo state,
// display flags and intro skip. It keeps every stat except 12, 13 and 15.
TEST_F(NewGame, DifficultyWindowKeepsWhatBelongsToThePlayer) {
    _PROFILE p = Played();
    p.NewGame(false, config);
    ExpectGameValuesSet(p);
    EXPECT_TRUE(p.is_trophy[5]);
    EXPECT_TRUE(p.is_gamehelp[20]);
    EXPECT_FALSE(p.is_gamehelp[0]);
    for (int i = 0; i < game::kStatCount; ++i) {
        const bool restarts = i == 12 || i == 13 || i == 15;  // the three contract counters
        EXPECT_EQ(restarts ? 0 : 50 + i, p.stat[i]) << i;
    }
    EXPECT_EQ(3, p.heroinfo_state[2]);
    EXPECT_FALSE(p.is_show_tips);
    EXPECT_FALSE(p.is_show_help);
    EXPECT_EQ(4, p.intro_reel_skip);
    EXPECT_TRUE(g_errors.empty());
}

// A full reset also clears trophies, stats and hero info, and turns tips and help back on.
TEST_F(NewGame, FullResetClearsThePlayerToo) {
    _PROFILE p = Played();
    p.NewGame(true, config);
    ExpectGameValuesSet(p);
    for (bool t : p.is_trophy) EXPECT_FALSE(t);
    // After a full reset, only the pages named in open_pages are set, which are indices 0 and 4.
    for (int i = 0; i < game::kHelpPages; ++i) EXPECT_EQ(i == 0 || i == 4, p.is_gamehelp[i]) << i;
    for (int s : p.stat) EXPECT_EQ(0, s);
    for (int h : p.heroinfo_state) EXPECT_EQ(0, h);
    EXPECT_TRUE(p.is_show_tips);
    EXPECT_TRUE(p.is_show_help);
    EXPECT_EQ(0, p.intro_reel_skip);
    EXPECT_TRUE(g_errors.empty());
}

// InitNewPlayer uses the process-wide configuration State, so the test resets that State and loads
// kConfig into it first. next_uin 17 replaces Played's uin of 42.
TEST_F(NewGame, NewPlayerTakesNextUin) {
    game::ProfileList().next_uin = 17;
    p_engine::Lua::State& global = game::GameConfigState();
    global.Reset();
    ASSERT_EQ(0, global.DoString(kConfig, "test config"));
    _PROFILE p = Played();
    p.InitNewPlayer();
    EXPECT_EQ(17, p.uin);
    // stat[0] at zero and page 4 open show that a full reset ran.
    EXPECT_EQ(0, p.stat[0]);
    EXPECT_TRUE(p.is_gamehelp[4]);
}

TEST_F(NewGame, BadConfigurationValuesAreLoggedNotUsed) {
    // open3 lists building 3 three times and no help pages. It is added to the two house-count
    // cases.
    const char* const open3 = " g_interface = { chapter_0 = { build_open = { 3, 3, 3 } } } a44_gamehelp = { open_pages = {} }";
    // Worked cases: num_houses 2 sets entries 0 and 1, and of -1, 28 and 3 in build_open only 3 is
    // opened. A value of 25 sets the first 20 entries checked, and 0 sets one entry. With no
    // m_common or g_interface at all, one entry is set and no building opens.
    const struct {
        std::string config;
        int housesSet;      // house entries the new game sets (to false here); the rest keep true
        bool building3Open;
    } cases[] = {
        {"m_common = { num_houses = 2 } g_interface = { chapter_0 = { build_open = { -1, 28, 3 } } }", 2, true},
        {std::string("m_common = { num_houses = 25 }") + open3, 20, true},
        {std::string("m_common = { num_houses = 0 }") + open3, 1, true},
        {"x = 1", 1, false},
    };
    for (const auto& c : cases) {
        p_engine::Lua::State bad;
        ASSERT_EQ(0, bad.DoString(c.config, "bad config"));
        g_errors.clear();
        _PROFILE p;
        for (bool& h : p.is_map_house) h = true;
        p.NewGame(true, bad);  // must not end the program
        EXPECT_FALSE(g_errors.empty()) << c.config;
        // With housesSet 2, entries 0 and 1 read false and entries 2 to 19 keep true.
        for (int i = 0; i < 20; ++i) EXPECT_EQ(i >= c.housesSet, p.is_map_house[i]) << c.config << " " << i;
        for (int b = 0; b < game::kBuildingCount; ++b)
            EXPECT_EQ(c.building3Open && b == 3, p.is_build_open[b]) << c.config << " " << b;
        EXPECT_TRUE(p.is_tip[0]) << c.config;  // the rest of the new game is still set
    }
}

// Names map to fixed page indices. An unknown name, a name in the wrong case, or the empty string
// gives 0, the same index as mode_normal.
TEST(GamehelpPages, IndexByName) {
    EXPECT_EQ(0, game::GamehelpPageIndex("mode_normal"));
    EXPECT_EQ(4, game::GamehelpPageIndex("el_coin"));
    EXPECT_EQ(21, game::GamehelpPageIndex("el_door"));
    EXPECT_EQ(22, game::GamehelpPageIndex("hero_zeus"));
    EXPECT_EQ(29, game::GamehelpPageIndex("hero_aphrodite"));
    EXPECT_EQ(0, game::GamehelpPageIndex("Hero_Aphrodite"));
    EXPECT_EQ(0, game::GamehelpPageIndex(""));
}
