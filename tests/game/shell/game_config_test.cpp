/*
 * Tests ReadGameConfig, which fills a _GAME_CONFIG from two Lua states: m_castle, debug, a21_wall
 * and g_interface come from the game state, texts_format from the engine state. Each problem it
 * finds is logged as an Error line. ReadNumHouses and InitGameConfig over the global states are
 * tested here as well. GameConfigRead builds small configs from Lua text and gathers Error lines
 * in g_errors through a log observer. ShippedConfig loads the shipped p_game.lua instead and
 * checks that the tables other code reads are complete and agree with each other.
 */
#include "game/shell/game_config.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <set>
#include <string>
#include <vector>

#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"

using p_engine::Lua::StackValue;
using p_engine::Lua::State;

namespace {

// Collect fills this with lines of level Error and above; each test clears it before the call it
// checks.
std::vector<std::string> g_errors;
void Collect(int level, const std::string& line) {
    if (level >= p_engine::LOG_ERROR) g_errors.push_back(line);
}

const char* const kEngineTexts = "texts_format = { nums_rule_1 = { 2, 4 }, nums_rule_2 = { 5 } }";

// Builds g_interface with one table per chapter, its values taken from the chapter number. For
// example, chapter_3 gets 13 basic levels, 23 reserve levels, 4 medal parts and town_status_man {
// 300, 350 }. skip leaves one chapter out; the default of -1 leaves none out.
std::string Chapters(int skip = -1) {
    std::string text = "g_interface = { ";
    for (int n = 0; n < game::kChapterCount; ++n) {
        if (n == skip) continue;
        text += "chapter_" + std::to_string(n) + " = { basic_levels = " + std::to_string(10 + n) +
                ", reserve_levels = " + std::to_string(20 + n) + ", med_parts = " + std::to_string(n % 5 + 1) +
                ", town_status_man = { " + std::to_string(n * 100) + ", " + std::to_string(n * 100 + 50) + " } }, ";
    }
    // The trailing comma before the closing brace is valid Lua.
    return text + "}";
}

class GameConfigRead : public ::testing::Test {
protected:
    void SetUp() override {
        g_errors.clear();
        p_engine::SetLogObserver(Collect);
        // Only the engine state is filled here; each test writes its own game config.
        ASSERT_EQ(0, engine.DoString(kEngineTexts, "engine texts"));
    }
    void TearDown() override {
        p_engine::SetLogObserver(nullptr);
        game::GameConfig() = game::_GAME_CONFIG();  // filled by the start-up case
    }
    State game, engine;
};

}  // namespace

TEST_F(GameConfigRead, CopiesSwitchesRulesAndChapters) {
    ASSERT_EQ(0, game.DoString("m_castle = { max_upgrades = 12 } "
                               "debug = { is_bonus_level_collapse = true, is_collapse_coins = 1, is_mapresult = 0, "
                               "is_newman_window = false, is_cheats = true } " +
                                   Chapters(),
                               "config"));
    game::_GAME_CONFIG c;
    EXPECT_TRUE(game::ReadGameConfig(game, engine, c));
    EXPECT_EQ(12, c.max_upgrades);
    EXPECT_FALSE(c.is_gamelog);  // missing key
    EXPECT_TRUE(c.is_bonus_level_collapse);
    // A number counts as a switch: 1 reads true and 0 reads false.
    EXPECT_TRUE(c.is_collapse_coins);
    EXPECT_FALSE(c.is_mapresult);
    EXPECT_FALSE(c.is_newman_window);
    EXPECT_TRUE(c.is_cheats);
    EXPECT_EQ(2, c.nums_rule_1[0]);
    EXPECT_EQ(4, c.nums_rule_1[1]);
    EXPECT_EQ(5, c.nums_rule_2);
    for (int n = 0; n < game::kChapterCount; ++n) {
        EXPECT_EQ(10 + n, c.chapter[n].basic_levels);
        EXPECT_EQ(20 + n, c.chapter[n].reserve_levels);
        EXPECT_EQ(n % 5 + 1, c.chapter[n].med_parts);
        EXPECT_EQ(n * 100, c.chapter[n].town_status_man[0]);
        EXPECT_EQ(n * 100 + 50, c.chapter[n].town_status_man[1]);
    }
    // Chapter() maps 8 to chapter[7] and -1 to chapter[0].
    EXPECT_EQ(&c.chapter[7], &c.Chapter(8));
    EXPECT_EQ(&c.chapter[0], &c.Chapter(-1));
    EXPECT_TRUE(g_errors.empty());
}

TEST_F(GameConfigRead, MissingTablesEndInOrderAndAreNamed) {
    const struct {
        // Each case lacks or damages one table, so the read must fail with exactly one Error line
        // naming its path. m_castle = 3 counts as missing because it is not a table.
        std::string gameText, engineText, missing;
    } cases[] = {
        {"debug = {} " + Chapters(), kEngineTexts, "[m_castle]"},
        // (a full state holds the debug library under the same name)
        {"m_castle = { max_upgrades = 1 } debug = nil " + Chapters(), kEngineTexts, "[debug]"},
        {"m_castle = { max_upgrades = 1 } debug = {} " + Chapters(5), kEngineTexts, "[g_interface.chapter_5]"},
        {"m_castle = { max_upgrades = 1 } debug = {} ", kEngineTexts, "[g_interface]"},
        {"m_castle = { max_upgrades = 1 } debug = {} " + Chapters(), "texts_format = { nums_rule_1 = { 1, 2 } }",
         "[texts_format.nums_rule_2]"},
        {"m_castle = { max_upgrades = 1 } debug = {} " + Chapters(), "x = 1", "[texts_format]"},
        {"m_castle = 3 debug = {} " + Chapters(), kEngineTexts, "[m_castle]"},
    };
    for (const auto& c : cases) {
        // Each case gets fresh states, so a global set by one case cannot fill the gap in the
        // next.
        State g, e;
        ASSERT_EQ(0, g.DoString(c.gameText, "config"));
        ASSERT_EQ(0, e.DoString(c.engineText, "engine"));
        g_errors.clear();
        game::_GAME_CONFIG config;
        EXPECT_FALSE(game::ReadGameConfig(g, e, config)) << c.missing;
        ASSERT_EQ(1u, g_errors.size()) << c.missing;
        EXPECT_NE(std::string::npos, g_errors[0].find(c.missing)) << g_errors[0];
    }
}

// Damaged castle and wall values leave their piece out with one Error line
// naming the key, never a count or game kind the game cannot hold.
TEST_F(GameConfigRead, CastleUpgradesAndHeroGamesOutsideTheirRangeAreLeftOut) {
    // Eight valid game kinds, using only 1 and 2, so that in the first cases only the castle value
    // can fail.
    const std::string jigsaws = "a21_wall = { heroes_minigames = { 1, 2, 1, 2, 1, 2, 1, 2 } } ";
    // A count of 0 upgrades is accepted. A negative, text, fractional or too-large count, or none
    // at all, reads as 0. Each bad hero game, named by its 1-based index, is left at 0 while the
    // good ones stay, and all bad games share one Error line. A list that is not a table leaves
    // every game at 0.
    const struct {
        std::string text;
        int upgrades;
        int games[game::kHeroGames];
        const char* error;  // null: no Error line
    } cases[] = {
        {"m_castle = { max_upgrades = 12 } " + jigsaws, 12, {1, 2, 1, 2, 1, 2, 1, 2}, nullptr},
        {"m_castle = { max_upgrades = 0 } " + jigsaws, 0, {1, 2, 1, 2, 1, 2, 1, 2}, nullptr},
        {"m_castle = { max_upgrades = -5 } " + jigsaws, 0, {1, 2, 1, 2, 1, 2, 1, 2}, "max_upgrades = -5"},
        {"m_castle = { max_upgrades = 'twelve' } " + jigsaws, 0, {1, 2, 1, 2, 1, 2, 1, 2},
         "max_upgrades = \"twelve\""},
        {"m_castle = { max_upgrades = 2.5 } " + jigsaws, 0, {1, 2, 1, 2, 1, 2, 1, 2}, "max_upgrades = 2.5"},
        {"m_castle = { max_upgrades = 1000000 } " + jigsaws, 0, {1, 2, 1, 2, 1, 2, 1, 2}, "max_upgrades = 1000000"},
        {"m_castle = { } " + jigsaws, 0, {1, 2, 1, 2, 1, 2, 1, 2}, "max_upgrades = nil"},
        {"m_castle = { max_upgrades = 3 } a21_wall = { heroes_minigames = { 1, 3, '2', 0, 1, 2, 1.5 } }", 3,
         {1, 0, 0, 0, 1, 2, 0, 0}, "[2] = 3, [3] = \"2\", [4] = 0, [7] = 1.5, [8] = nil"},
        {"m_castle = { max_upgrades = 3 } a21_wall = { heroes_minigames = 'x' }", 3, {}, "heroes_minigames = \"x\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        State g;
        // debug and every chapter are added so that only the castle and wall values can produce an
        // Error line.
        ASSERT_EQ(0, g.DoString(c.text + " debug = {} " + Chapters(), "config"));
        g_errors.clear();
        game::_GAME_CONFIG config;
        // The result is not checked; these cases look only at the values read and the lines
        // logged.
        game::ReadGameConfig(g, engine, config);
        EXPECT_EQ(c.upgrades, config.max_upgrades);
        for (int h = 0; h < game::kHeroGames; ++h) EXPECT_EQ(c.games[h], config.hero_games[h]) << h;
        ASSERT_EQ(c.error ? 1u : 0u, g_errors.size());
        if (c.error) {
            EXPECT_NE(std::string::npos, g_errors[0].find(c.error)) << g_errors[0];
        }
    }
}

TEST_F(GameConfigRead, HouseCountHeldToTheRecord) {
    const struct {
        const char* text;
        int houses;
        bool logged;
    } cases[] = {{"m_common = { num_houses = 12 }", 12, false}, {"m_common = { num_houses = 20 }", 20, false},
                 {"m_common = { num_houses = 21 }", 20, true},  {"m_common = { num_houses = 0 }", 1, true},
                 {"m_common = {}", 1, true},                    {"x = 1", 1, true}};
    for (const auto& c : cases) {
        State s;
        ASSERT_EQ(0, s.DoString(c.text, "config"));
        g_errors.clear();
        EXPECT_EQ(c.houses, game::ReadNumHouses(s)) << c.text;
        EXPECT_EQ(c.logged, !g_errors.empty()) << c.text;
    }
}

// The shipped configuration holds every table and key the start-up and the
// player files read, so the game starts without an Error line.
class ShippedConfig : public GameConfigRead {
protected:
    void SetUp() override {
        GameConfigRead::SetUp();
        // The base SetUp has already filled the engine state; the shipped game config is loaded on
        // top from the TOLLAMIR_TEST_CONTENT folder.
        ASSERT_EQ(0, game.DoFile(std::string(TOLLAMIR_TEST_CONTENT) + "/p_game.lua"));
    }
    StackValue Global(const char* name) { return game.GetGlobal(name); }
};

TEST_F(ShippedConfig, StartValuesReadWithoutErrors) {
    game::_GAME_CONFIG c;
    EXPECT_TRUE(game::ReadGameConfig(game, engine, c));
    EXPECT_GT(c.max_upgrades, 0);
    for (const game::_CHAPTER_CONFIG& ch : c.chapter) {
        EXPECT_GE(ch.med_parts, 1);
        EXPECT_LE(ch.med_parts, game::kMedalParts);  // the profile keeps five medal states
        EXPECT_GT(ch.basic_levels, 0);
        EXPECT_LT(ch.town_status_man[0], ch.town_status_man[1]);
    }
    // The house count read must match the number of init_houses entries.
    const StackValue houses = Global("m_common").GetField("init_houses");
    EXPECT_EQ(game::ReadNumHouses(game), houses.Length());
    game::_PROFILE p;
    // Starts a new game on the shipped state to check its starting gold and that no Error line
    // comes out.
    p.NewGame(true, game);
    EXPECT_GT(p.gold, 0);
    EXPECT_TRUE(g_errors.empty()) << g_errors.front();
}

TEST_F(ShippedConfig, EveryTipHasItsSettings) {
    const char* const tips[] = {
    "TIP_G_CHAIN", "TIP_G_GOLD_TILES", "TIP_G_ZEUS_INFO", "TIP_G_ZEUS_RANK_1", "TIP_G_TILES_LITTLE1",
    "TIP_G_TILES_LITTLE2", "TIP_G_COIN", "TIP_G_TIMER", "TIP_G_MED_1", "TIP_G_GEM_1", "TIP_G_LIGHTNING",
    "TIP_G_RANK", "TIP_G_MONOLITH", "TIP_G_BONUSLEVEL", "TIP_G_BONUSLEVEL_MECH", "TIP_G_BONUSLEVEL_CHEST",
    "TIP_G_2TASK", "TIP_G_LOCK", "TIP_G_TRIGGER_COMMON_2", "TIP_G_TRIGGER_APP_ACTION", "TIP_G_PUZZLE_INFO",
    "TIP_G_PUZZLE_TURNS", "TIP_G_TASKS_REMINDER", "TIP_G_MONOLITH_GEM", "TIP_G_VIEW", "TIP_G_STONE",
    "TIP_G_STONE_DOWN", "TIP_G_BONUS_TIME", "TIP_G_BONUS_BUNCH", "TIP_G_BONUS_BOMB", "TIP_G_BONUS_COMBO",
    "TIP_G_MEGAMONOLITH", "TIP_G_BLACKCHIP", "TIP_G_DOOR", "TIP_G_KEY", "TIP_G_TRIGGER_REMINDER",
    "TIP_G_TRIGGER_DESTROY_ACTION", "TIP_G_TRIGGER_ADD_ACTION", "TIP_G_PHOENIX", "TIP_G_TASK_PHOENIX",
    "TIP_G_TASK_MONOLITH", "TIP_G_TASK_CHEST", "TIP_G_TASK_COIN", "TIP_G_TASK_CHIP", "TIP_G_TASK_STONE",
    "TIP_G_TASK_HERO", "TIP_G_TASK_BOMB", "TIP_G_TASK_COMBO", "TIP_G_TASK_SCORE", "TIP_G_TASK_GOLD",
    "TIP_G_PROMETHEUS_INFO", "TIP_G_PROMETHEUS_RANK1", "TIP_G_ATHENA_INFO", "TIP_G_ATHENA_RANK1",
    "TIP_G_POSEIDON_INFO", "TIP_G_POSEIDON_RANK1", "TIP_G_CYCLOP_INFO", "TIP_G_CYCLOP_RANK1", "TIP_G_CYCLOP_LOCK",
    "TIP_G_HERACLES_INFO", "TIP_G_HERACLES_RANK1", "TIP_G_ODYSSEUS_INFO", "TIP_G_ODYSSEUS_RANK1",
    "TIP_G_APHRODITE_INFO", "TIP_G_APHRODITE_RANK1", "TIP_M_INTRO", "TIP_M_MAN_INFO", "TIP_M_RES_INFO_1",
    "TIP_M_RES_INFO_2", "TIP_M_FOOD_LITTLE", "TIP_M_GO_BUILD_1", "TIP_M_BUILDS_INFO", "TIP_M_BUILD_MILL",
    "TIP_M_MILL_COMPLETE", "TIP_M_MILL_MSG", "TIP_M_MED_PART", "TIP_M_CUSTOM_MSG", "TIP_M_CONTINUE",
    "TIP_M_DEFENCE_LITTLE", "TIP_M_GO_BUILD_2", "TIP_M_BUILD_ACADEMY", "TIP_M_ACADEMY_COMPLETE", "TIP_M_ACADEMY_MSG",
    "TIP_M_MED_COMPLETE", "TIP_M_UP_INFO", "TIP_M_COVER_INFO", "TIP_M_CLICK_MAN", "TIP_M_CLICK_MUSEUM",
    "TIP_M_UP_VIEW", "TIP_M_UP_FINAL", "TIP_M_BUILD_REMINDER", "TIP_M_STATUS", "TIP_W_PROMETHEUS_1",
    "TIP_W_PROMETHEUS_2", "TIP_W_ATHENA", "TIP_W_POSEIDON", "TIP_W_CYCLOP", "TIP_W_HERACLES", "TIP_W_ODYSSEUS",
    "TIP_W_APHRODITE", "TIP_W_PLAYER", "TIP_W_PUZZLE_1", "TIP_W_PUZZLE_2", "TIP_W_ISPY_START",
    "TIP_W_WALLPAPER_OPEN", "TIP_W_ISPY_COMMON", "TIP_W_ISPY_PART_1", "TIP_W_ISPY_PART_2", "TIP_W_ISPY_OBJECT",
    "TIP_W_ISPY_USE", "TIP_W_ISPY_NEWPART", "TIP_W_ISPY_GO", "TIP_W_ISPY_TIP"
    };
    // Fixing the list at 113 entries makes an accidental edit to it fail here.
    ASSERT_EQ(113u, sizeof tips / sizeof tips[0]);
    const StackValue table = Global("a8_tips");
    ASSERT_TRUE(table.IsTable());
    for (const char* id : tips) {
        // Every tip must be a table whose two switches are real booleans and whose show_pause
        // reads as zero or more.
        const StackValue tip = table.GetField(id);
        ASSERT_TRUE(tip.IsTable()) << id;
        EXPECT_EQ(LUA_TBOOLEAN, tip.GetField("is_show_always").Type()) << id;
        EXPECT_EQ(LUA_TBOOLEAN, tip.GetField("is_not_off").Type()) << id;
        EXPECT_GE(game::LuaToInt(tip.GetField("show_pause")), 0) << id;
    }
}

TEST_F(ShippedConfig, TrophyThresholdsAndWall) {
    const char* const keys[] = {"trophy_long_chain",          "trophy_bombs_1",
                                "trophy_bombs_2",             "trophy_puzzle_completed_1",
                                "trophy_puzzle_completed_2",  "trophy_chest_bonus_1",
                                "trophy_chest_bonus_2",       "trophy_chest_bonus_3",
                                "trophy_rank_hero_contract_1", "trophy_rank_hero_contract_2",
                                "trophy_coins_1",             "trophy_coins_2",
                                "trophy_chips_1",             "trophy_chips_2",
                                "trophy_no_zeus_contract_1",  "trophy_no_zeus_contract_2",
                                "trophy_total_man_1",         "trophy_total_man_2",
                                "trophy_total_man_3",         "trophy_zeus_used",
                                "trophy_score_1",             "trophy_gold"};
    const StackValue treasures = Global("a25_treasures");
    // Each threshold must read as a positive integer.
    for (const char* key : keys) EXPECT_GT(game::LuaToInt(treasures.GetField(key)), 0) << key;
    const StackValue minigames = Global("a21_wall").GetField("heroes_minigames");
    // The wall lists one game per hero, and each kind is 1 or 2, the range ReadGameConfig accepts.
    ASSERT_EQ(game::kHeroCount, minigames.Length());
    for (int i = 1; i <= game::kHeroCount; ++i) {
        const int kind = game::LuaToInt(minigames.GetIndex(i));
        EXPECT_TRUE(kind == 1 || kind == 2) << i;
    }
}

// A chapter's medal parts come only with messages over its own buildings,
// one per building, so a chapter with more parts than buildings never ends;
// a building opened by two statuses would be offered again once bought.
TEST_F(ShippedConfig, EveryChapterOpensABuildingForEachMedalPart) {
    game::_GAME_CONFIG c;
    ASSERT_TRUE(game::ReadGameConfig(game, engine, c));
    // Gathers every building that any chapter opens; insert reports a second opening of the same
    // building.
    std::set<int> opened;
    for (int n = 0; n < game::kChapterCount; ++n) {
        const game::_CHAPTER_CONFIG& ch = c.chapter[n];
        // A chapter needs at least as many opened buildings as it has medal parts.
        EXPECT_LE(ch.med_parts, static_cast<int>(ch.build_open.size())) << "chapter " << n;
        for (int b : ch.build_open) EXPECT_TRUE(opened.insert(b).second) << "building " << b << ", chapter " << n;
    }
    // With no repeats, a set size equal to kBuildingCount means each building opens exactly once.
    EXPECT_EQ(static_cast<size_t>(game::kBuildingCount), opened.size()) << "every building opens once";
}

TEST_F(ShippedConfig, EveryLevelOfChapterZeroHasItsEntries) {
    game::_GAME_CONFIG c;
    ASSERT_TRUE(game::ReadGameConfig(game, engine, c));
    const game::_CHAPTER_CONFIG& first = c.chapter[0];
    const StackValue inter = Global("g_interface");
    std::vector<std::string> ids;
    auto number = [](int n, bool zeroUpToTen) {
        // Numbers under 10 get a leading zero, so 7 gives "07". With zeroUpToTen, 10 gets one too
        // and gives "010", while 11 stays "11".
        return (n < 10 || (zeroUpToTen && n == 10) ? "0" : "") + std::to_string(n);
    };
    // The ids follow the chapter's own counts: one medal id per part, then the basic and reserve
    // levels, then both extra bonus lists.
    for (int n = 1; n <= first.med_parts; ++n) ids.push_back("level_0_med_" + number(n, false));
    for (int n = 1; n <= first.basic_levels; ++n) ids.push_back("level_0_basic_" + number(n, false));
    for (int n = 1; n <= first.reserve_levels; ++n) ids.push_back("level_0_reserve_" + number(n, true));
    const int extra0 = game::LuaToInt(inter.GetField("max_extra_bonus_levels_chapter_0"));
    const int extra = game::LuaToInt(inter.GetField("max_extra_bonus_levels"));
    EXPECT_GT(extra0, 0);
    EXPECT_GT(extra, 0);
    for (int n = 1; n <= extra0; ++n) ids.push_back("level_extra_bonus_chapter0_" + number(n, true));
    for (int n = 1; n <= extra; ++n) ids.push_back("level_extra_bonus_" + number(n, true));

    const std::set<std::string> modes = {"normal", "med", "bonus", "puzzle"};
    // Every id needs a levels_mode entry named as one of the four modes, a levels_back table with
    // a name and a numeric scenario, a levels_music name and a numeric levels_man entry.
    for (const std::string& id : ids) {
        const StackValue mode = Global("levels_mode").GetField(id);
        ASSERT_TRUE(mode.IsTable()) << id;
        EXPECT_EQ(1u, modes.count(game::LuaToText(mode.GetField("name")))) << id;
        const StackValue back = Global("levels_back").GetField(id);
        ASSERT_TRUE(back.IsTable()) << id;
        EXPECT_FALSE(game::LuaToText(back.GetField("name")).empty()) << id;
        EXPECT_EQ(LUA_TNUMBER, back.GetField("scenario").Type()) << id;
        const StackValue music = Global("levels_music").GetField(id);
        ASSERT_TRUE(music.IsTable()) << id;
        EXPECT_FALSE(game::LuaToText(music.GetField("name")).empty()) << id;
        EXPECT_EQ(LUA_TNUMBER, Global("levels_man").GetField(id).Type()) << id;
    }
    // The medal level is played in mode "med".
    EXPECT_EQ("med", game::LuaToText(Global("levels_mode").GetField("level_0_med_01").GetField("name")));
}

TEST_F(GameConfigRead, StartUpOverTheGlobals) {
    // The nums_rule_2 of 5 checked below comes from these texts in the engine's global state.
    ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString(kEngineTexts, "engine texts"));
    // A file that does not exist makes the start-up fail and log an error.
    EXPECT_FALSE(game::InitGameConfig("no_such_p_game.lua"));
    EXPECT_FALSE(g_errors.empty());
    g_errors.clear();
    // The game state is reset after the failed attempt, before the shipped file is loaded into it.
    game::GameConfigState().Reset();
    EXPECT_TRUE(game::InitGameConfig(std::string(TOLLAMIR_TEST_CONTENT) + "/p_game.lua"));
    // GameConfig() now holds what was read; TearDown replaces it with a default config.
    EXPECT_GT(game::GameConfig().max_upgrades, 0);
    EXPECT_EQ(5, game::GameConfig().nums_rule_2);
    EXPECT_TRUE(g_errors.empty()) << (g_errors.empty() ? "" : g_errors[0]);
}
