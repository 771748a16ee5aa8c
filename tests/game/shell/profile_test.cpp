/*
 * Tests how a player's profile record is written to text, read back, checked and saved. The record
 * is written with ToText or Save, read through a data-only Lua state with ReadFrom, and the tests
 * compare the results against a golden file and against variants of it made by swapping one
 * statement. Collect, installed as the log observer in SetUp, sorts log lines into two vectors
 * that the tests count and search. SetUp also points storage at a fresh temporary directory, loads
 * a small game configuration, and makes player "A" in slot 3 the active player, so the player's
 * file is profile_3.lua. Reading clamps numbers to their ranges, drops fractions, reads
 * wrong-typed elements as empty values and cuts long texts, naming each of these in one Warning
 * per key.
 */
#include "game/shell/profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_fstreams.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "game/level/level_counters.h"
#include "game/shell/game_config.h"
#include "game/shell/options.h"
#include "game/shell/player_list.h"
#include "support/temp_dir.h"

using game::_OPTIONS;
using game::_PROFILE;

namespace {

// Shared by every test in the file. SetUp clears them, and several loops clear them again per
// case, so a count refers to a single read or save.
std::vector<std::string> g_errors, g_warnings;
// Lines at LOG_ERROR or above count as errors and lines exactly at LOG_WARNING count as warnings.
// Any other level is dropped, so lower-level logging never changes the counts the tests check.
void Collect(int level, const std::string& line) {
    if (level >= p_engine::LOG_ERROR) g_errors.push_back(line);
    if (level == p_engine::LOG_WARNING) g_warnings.push_back(line);
}

// The new-game values a fresh record takes come from here. Gold 150 and skips 2 are the values
// later tests expect after loading a missing or partial file, and num_houses 12 matches the 12
// passed to ToText and ReadFrom.
const char* const kConfig = R"(
m_common = { init_gold = 150, init_lives = 3, init_skips = 2, num_houses = 12,
             init_houses = { true, true, false, false, false, false, false, false, false, false, false, false } }
g_interface = { chapter_0 = { build_open = { 0, 1, 2 } } }
a44_gamehelp = { open_pages = { "mode_normal" } }
)";

// The exact text that ToText must produce for the record FillGoldenRecord builds, with twelve
// houses.
std::string Golden() { return testsupport::ReadFile(std::string(TOLLAMIR_TEST_DATA) + "/game/profile_golden.lua"); }

// The record the golden file holds.
void FillGoldenRecord(_PROFILE& p, _OPTIONS& o) {
    // Fields are set to patterned values rather than defaults, so a field that is dropped, swapped
    // or misindexed on write or read changes the text compared against the golden file.
    p.uin = 7;
    for (int i = 0; i < game::kHeroCount; ++i) p.heroinfo_state[i] = i % 4;
    for (int i = 0; i < game::kTrophyCount; ++i) p.is_trophy[i] = i % 3 == 0;
    p.is_show_tips = true;
    p.is_show_help = false;
    p.castle_upgrade = 2;
    // The castle names hold a quote, a backslash, non-ASCII bytes, a newline and "]]". The writer
    // must escape them; emitting them raw, or inside a Lua long bracket that "]]" would close,
    // would not read back.
    p.castle_name[0] = "Tower \"North\"";
    p.castle_name[1] = "Gate\\Back";
    p.castle_name[2] = "\xd0\xa1\xd1\x82\xd0\xb5\xd0\xbd\xd0\xb0\n]]";
    for (int i = 0; i < game::kTipCount; ++i) p.is_tip[i] = i % 2 == 0;
    // Houses 0 to 2 are true and the rest false; only the first twelve are written.
    for (int i = 0; i < 20; ++i) p.is_map_house[i] = i < 3;
    p.is_map_house[15] = true;  // beyond num_houses: neither written nor read
    for (int i = 0; i < game::kBuildingCount; ++i) {
        p.is_map_build[i] = p.is_map_build_work[i] = i == 4;
        p.is_build_open[i] = i < 3;
        p.is_build_msg[i] = i == 1;
        p.build_need_res_gold[i] = i * 10;
    }
    for (int i = 0; i < game::kHelpPages; ++i) p.is_gamehelp[i] = i == 0 || i == 4;
    p.is_play = true;
    p.dif = 2;
    p.lap = 1;
    p.max_level = 5;
    p.chapter = 3;
    p.level_type = 1;
    p.level_common = 4;
    p.level_basic = 6;
    p.level_reserve = 2;
    p.level_extra = 8;
    // One value per medal part, so kMedalParts must not exceed five.
    const int med[] = {2, 1, 0, 0, 0};
    for (int i = 0; i < game::kMedalParts; ++i) p.chapter_med[i] = med[i];
    p.score = 123456;
    p.lives = 3;
    p.gold = 5;
    p.phoenix = 4;
    p.men = 77;
    p.food_dec = 10;
    p.defence_dec = 11;
    p.culture_dec = 12;
    p.is_msg[0] = true;
    p.msg_place_name[0] = "Mill";
    p.msg_place_num[0] = 3;
    p.msg_name[0] = "msg_build_mill";
    p.msg_guin[0] = 9;
    p.msg_last_guin = 9;
    p.skips = 1;
    p.town_status = 2;
    p.is_game_ending = false;
    p.is_game_win = true;
    for (int i = 0; i < game::kStatCount; ++i) p.stat[i] = 100 + i;
    // The options are written into the same text. Reading the golden file sets the sound volume to
    // 80, which differs from the default of 50 restored by SetUp.
    o.sound_volume = 80;
    o.music_volume = 30;
    o.is_cursor_system = false;
    // Nonzero so that the older-file case, which cuts the text from this key on, can show the
    // reader setting it back to 0.
    p.intro_reel_skip = 3;
}

// Replaces the statement of one key in a profile text.
std::string WithStatement(std::string text, const std::string& key, const std::string& statement) {
    // The key must start a line and be followed by " = ", so "is_map_build" cannot match
    // "is_map_build_work". A key on the very first line is never found. When the key is absent,
    // the statement is appended with no newline of its own. For example, "a = 1;\nb = 2;\n" with
    // key b gives at = 6 and end = 13, so the six bytes from 7 become the new statement.
    const size_t at = text.find("\n" + key + " = ");
    if (at == std::string::npos) return text + statement;
    const size_t end = text.find('\n', at + 1);
    return text.replace(at + 1, end - at - 1, statement);
}

// Each test gets its own fixture, and so its own temporary directory.
class ProfileFile : public ::testing::Test {
protected:
    void SetUp() override {
        g_errors.clear();
        g_warnings.clear();
        p_engine::SetLogObserver(Collect);
        // Save, Load and LoadPlayers resolve their files under this directory, so the tests touch
        // only the temporary one.
        p_engine::Settings().storageDir = dir.path();
        game::GameConfigState().Reset();
        // DoString returns 0 on success; a failed configuration would leave no new-game values to
        // test against.
        ASSERT_EQ(0, game::GameConfigState().DoString(kConfig, "test config"));
        game::_PROFILE_LIST& list = game::ProfileList();
        list.Reset();
        list.is_live[0] = true;
        list.name[0] = "A";
        // Slot 3 is why the active player's file is profile_3.lua, the path ProfileFilePath
        // returns.
        list.slot[0] = 3;
        list.active_num = 0;
        // Restores the defaults (a sound volume of 50) that the damaged-file test expects keys
        // missing from a file to keep.
        game::Options().SetDefaults();
    }
    // The vectors outlive the fixture, so the observer is removed to stop later code from filling
    // them.
    void TearDown() override { p_engine::SetLogObserver(nullptr); }

    // Reads a profile text into `into` the way the game does.
    // True when no key was missing.
    bool Read(const std::string& text, _PROFILE& into, _OPTIONS& options) {
        // The data-only sandbox is the one the game reads profiles with. DoString is checked with
        // EXPECT, so a parse failure is recorded while ReadFrom still runs on whatever was
        // defined. ReadFrom returns the keys it could not use, so an empty list means every
        // required key was read.
        p_engine::Lua::State s(p_engine::Lua::Sandbox::DataOnly);
        EXPECT_EQ(0, s.DoString(text, "profile"));
        return into.ReadFrom(s, 12, options, "profile").empty();
    }

    std::string ProfileFilePath() const { return dir.File("profile_3.lua"); }

    testsupport::TempDir dir;
};

}  // namespace

// ToText and Save must both give the golden text. Save passes no house count here, so it must take
// the twelve from the configuration.
TEST_F(ProfileFile, WrittenInExactForm) {
    _PROFILE p;
    FillGoldenRecord(p, game::Options());
    EXPECT_EQ(Golden(), p.ToText(12, game::Options()));
    // Ties the record to slot 3, so Save writes ProfileFilePath.
    p.file_number = 3;
    ASSERT_TRUE(p.Save());  // the player's file, houses from the configuration
    EXPECT_EQ(Golden(), testsupport::ReadFile(ProfileFilePath()));
}

TEST_F(ProfileFile, ReadsBackEveryValue) {
    testsupport::WriteFile(ProfileFilePath(), Golden());
    _PROFILE read;
    // Set before loading to show that a read leaves house entries beyond num_houses untouched.
    read.is_map_house[15] = true;
    read.LoadFrom(ProfileFilePath());
    // Writing the record again after reading it reproduces the golden text, so every written value
    // was read back unchanged.
    EXPECT_EQ(Golden(), read.ToText(12, game::Options()));
    EXPECT_TRUE(read.is_map_house[15]);
    EXPECT_EQ("Tower \"North\"", read.castle_name[0]);
    EXPECT_EQ("\xd0\xa1\xd1\x82\xd0\xb5\xd0\xbd\xd0\xb0\n]]", read.castle_name[2]);
    EXPECT_EQ(80, game::Options().sound_volume);
    EXPECT_FALSE(game::Options().is_cursor_system);
    EXPECT_TRUE(g_errors.empty());
}

// Each text stresses escaping. Quotes and backslashes must be escaped, "]]" and "]] --" would
// close a long bracket or start a comment, and the control bytes are followed by the digit 7. A
// Lua decimal escape takes up to three digits, so an unpadded "\1" followed by 7 would read as
// "\17".
TEST_F(ProfileFile, HostileTextsRoundTrip) {
    const std::vector<std::string> texts = {"\"", "\\", "a\"b\\c", "line\nbreak\r\n", "]]", "]] --",
                                            "\xd0\x97\xd0\xb5\xd0\xb2\xd1\x81 \"\\\"", std::string("\x01\x1f\x7f") + "7"};
    _PROFILE p;
    _OPTIONS o;
    for (size_t i = 0; i < texts.size(); ++i) {
        p.castle_name[i] = texts[i];
        p.msg_place_name[i] = texts[i];
        // Filled in reverse order, so a reader that mixes up indices between the arrays fails.
        p.msg_name[texts.size() - 1 - i] = texts[i];
    }
    _PROFILE read;
    _OPTIONS readOptions;
    ASSERT_TRUE(Read(p.ToText(12, o), read, readOptions));
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i], read.castle_name[i]);
        EXPECT_EQ(texts[i], read.msg_place_name[i]);
        EXPECT_EQ(texts[i], read.msg_name[texts.size() - 1 - i]);
    }
}

TEST_F(ProfileFile, EdgesOfOlderAndOddFiles) {
    _PROFILE p;
    _OPTIONS o;
    FillGoldenRecord(p, o);
    const std::string golden = Golden();

    {  // written before intro_reel_skip existed
        // Everything from intro_reel_skip on is cut. The read still reports no missing key, so
        // this key is optional, and it is set to 0 rather than keeping the 5 set beforehand.
        std::string text = golden.substr(0, golden.find("intro_reel_skip"));
        _PROFILE read;
        read.intro_reel_skip = 5;
        ASSERT_TRUE(Read(text, read, o));
        EXPECT_EQ(0, read.intro_reel_skip);
    }
    {  // a short is_tip leaves the rest false; a long one is read up to 114
        _PROFILE read;
        ASSERT_TRUE(Read(WithStatement(golden, "is_tip", "is_tip = { true,true };"), read, o));
        EXPECT_TRUE(read.is_tip[0] && read.is_tip[1]);
        for (int i = 2; i < game::kTipCount; ++i) EXPECT_FALSE(read.is_tip[i]) << i;
        std::string many = "is_tip = { ";
        for (int i = 0; i < 200; ++i) many += "1,";
        many += "1 };";
        // Reuses the same record with 201 entries. Only the first kTipCount are read, and every
        // one of those becomes true, since the numbers 1 are taken as true.
        ASSERT_TRUE(Read(WithStatement(golden, "is_tip", many), read, o));
        for (int i = 0; i < game::kTipCount; ++i) EXPECT_TRUE(read.is_tip[i]) << i;
    }
    {  // twenty house entries in the file: only the first twelve are read
        std::string houses = "is_map_house = { ";
        for (int i = 0; i < 19; ++i) houses += "true,";
        houses += "true };";
        _PROFILE read;
        // Read passes a house count of 12, so entries 12 to 19 keep their fresh false.
        ASSERT_TRUE(Read(WithStatement(golden, "is_map_house", houses), read, o));
        EXPECT_TRUE(read.is_map_house[11]);
        EXPECT_FALSE(read.is_map_house[12]);
        EXPECT_FALSE(read.is_map_house[19]);
    }
    EXPECT_TRUE(g_errors.empty());
}

// Every number is held to its range when read, so that indices stay inside
// their tables and a level's adds cannot overflow a counter.
TEST_F(ProfileFile, NumbersAreHeldToTheirRanges) {
    // A pointer to member lets one loop check a different int field per case. For example,
    // "chapter = 8" gives 7 and "chapter = -1" gives 0, so chapters range from 0 to 7, and "dif =
    // 3" gives 2.
    const struct {
        const char* statement;
        int _PROFILE::*field;
        int expected;
    } cases[] = {
        {"chapter = 8;", &_PROFILE::chapter, 7},
        {"chapter = -1;", &_PROFILE::chapter, 0},
        {"town_status = 99;", &_PROFILE::town_status, 7},
        {"level_type = 5;", &_PROFILE::level_type, 2},
        {"level_basic = 2147483647;", &_PROFILE::level_basic, game::kLevelCounterMax},
        {"level_reserve = 1e300;", &_PROFILE::level_reserve, game::kLevelCounterMax},
        {"level_common = -2147483648;", &_PROFILE::level_common, 0},
        {"men = 2147483647;", &_PROFILE::men, game::kCounterMax},
        {"gold = -5;", &_PROFILE::gold, 0},
        {"uin = 123456;", &_PROFILE::uin, game::kMaxUin},
        {"dif = 3;", &_PROFILE::dif, 2},
        {"castle_upgrade = 51;", &_PROFILE::castle_upgrade, game::kCastleNames - 1},
    };
    for (const auto& c : cases) {
        g_errors.clear();
        _PROFILE read;
        _OPTIONS o;
        // The key is the text before the first space, so "chapter = 8;" gives "chapter".
        const std::string key = std::string(c.statement).substr(0, std::string(c.statement).find(' '));
        ASSERT_TRUE(Read(WithStatement(Golden(), key, c.statement), read, o)) << c.statement;
        EXPECT_EQ(c.expected, read.*c.field) << c.statement;
        EXPECT_TRUE(g_errors.empty()) << c.statement;  // a Warning says so
    }
    _PROFILE read;
    _OPTIONS o;
    // The play time near INT_MAX is held to kCounterMax, medals 7 and -1 become 2 and 0, and a
    // volume of 150 becomes 100.
    std::string text = WithStatement(Golden(), "stat_playtime", "stat_playtime = 2147483600;");
    text = WithStatement(text, "chapter_med", "chapter_med = { 7,-1,2,1,0 };");
    text = WithStatement(text, "options_sound_volume", "options_sound_volume = 150;");
    ASSERT_TRUE(Read(text, read, o));
    EXPECT_EQ(game::kCounterMax, read.stat[game::kStatPlaytime]);
    EXPECT_EQ(2, read.chapter_med[0]);
    EXPECT_EQ(0, read.chapter_med[1]);
    EXPECT_EQ(100, o.sound_volume);
    // A hero state the game does not know is refused, not taken as opened.
    g_warnings.clear();
    // States 4, -1 and 99 are refused and set to 0, which shows that only 0 to 3 are taken as
    // read.
    ASSERT_TRUE(Read(WithStatement(Golden(), "heroinfo_state", "heroinfo_state = { 4,-1,3,2,99,0,0,0 };"), read, o));
    const int states[game::kHeroCount] = {0, 0, 3, 2, 0, 0, 0, 0};
    for (int h = 0; h < game::kHeroCount; ++h) EXPECT_EQ(states[h], read.heroinfo_state[h]) << h;
    ASSERT_EQ(1u, g_warnings.size());
    // The Warning counts positions from 1, as Lua arrays do, so "[1] = 4" is element 0, and all
    // three refusals share one Warning.
    EXPECT_NE(std::string::npos, g_warnings[0].find("heroinfo_state[1] = 4, [2] = -1, [5] = 99")) << g_warnings[0];
}

// A number used other than as it stands in the file (held to its range, its
// fraction cut) is named in one Warning with the value read and the value
// used.
TEST_F(ProfileFile, NumbersNotUsedAsReadAreNamed) {
    const struct {
        const char* statement;
        // A function rather than a member pointer, so a case can check an array element;
        // captureless lambdas convert to this type.
        int (*field)(const _PROFILE&);
        int expected;
        const char* warning;
    } cases[] = {
        {"gold = 1e300;", [](const _PROFILE& p) { return p.gold; }, game::kCounterMax,
         "gold = 1e+300 is not a number from 0 to 1000000000; 1000000000 used"},
        {"men = -2147483649;", [](const _PROFILE& p) { return p.men; }, 0,
         "men = -2147483649 is not a number from 0 to 1000000000; 0 used"},
        {"score = 4242.9;", [](const _PROFILE& p) { return p.score; }, 4242,
         "score = 4242.9 is not a whole number; 4242 used"},
        {"intro_reel_skip = 2.5;", [](const _PROFILE& p) { return p.intro_reel_skip; }, 2,
         "intro_reel_skip = 2.5 is not a whole number; 2 used"},
        {"chapter_med = { 1,1.5,0,0,0 };", [](const _PROFILE& p) { return p.chapter_med[1]; }, 1,
         "chapter_med[2] = 1.5 is not a whole number; 1 used"},
        {"heroinfo_state = { 2.5,0,0,0,0,0,0,0 };", [](const _PROFILE& p) { return p.heroinfo_state[0]; }, 2,
         "heroinfo_state[1] = 2.5 is not a whole number; 2 used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        g_warnings.clear();
        _PROFILE read;
        _OPTIONS o;
        const std::string key = std::string(c.statement).substr(0, std::string(c.statement).find(' '));
        ASSERT_TRUE(Read(WithStatement(Golden(), key, c.statement), read, o));
        EXPECT_EQ(c.expected, c.field(read));
        ASSERT_EQ(1u, g_warnings.size()) << testing::PrintToString(g_warnings);
        // The search includes the "] " that ends the line's prefix, so a longer key ending in the
        // same name cannot match.
        EXPECT_NE(std::string::npos, g_warnings[0].find("] " + std::string(c.warning))) << g_warnings[0];
        EXPECT_TRUE(g_errors.empty()) << testing::PrintToString(g_errors);
    }
}

// Elements of another type, or an array too short, read as the record's
// empty value, and one Warning names the key however many are wrong.
TEST_F(ProfileFile, ArrayElementsOfTheWrongTypeAreNamedOnce) {
    // The counts include elements that are missing as well as wrong-typed ones. Two strings plus
    // 26 absent entries make all 28 building entries wrong, and {true} leaves 26 of 27 trophies
    // missing. In the is_tip case, 1, 0 and true are all accepted, leaving 111 of 114.
    const struct {
        const char* statement;
        const char* warning;  // null: none
    } cases[] = {
        {"is_map_build = { \"true\", \"1\" };", "is_map_build: 28 of 28 elements missing or not true or false"},
        {"heroinfo_state = { \"3\", \"open\", 3, 3, 3, 3, 3, 3 };", "heroinfo_state: 2 of 8 elements"},
        {"castle_name = { {}, true };", "castle_name: 50 of 50 elements missing or not a string"},
        {"is_trophy = { true };", "is_trophy: 26 of 27"},
        {"msg_guin = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 1e3 };", nullptr},
        {"is_tip = { 1, 0, true };", "is_tip: 111 of 114"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        const std::string key = std::string(c.statement).substr(0, std::string(c.statement).find(' '));
        _PROFILE read;
        // Set beforehand so the checks below show that wrong elements read as false or 0 rather
        // than keeping the record's earlier value.
        read.is_map_build[0] = true;
        read.heroinfo_state[0] = 1;
        _OPTIONS o;
        g_warnings.clear();
        EXPECT_TRUE(Read(WithStatement(Golden(), key, c.statement), read, o));
        // Fails only in the is_map_build case, and only if element 0 kept its earlier true.
        EXPECT_FALSE(read.is_map_build[0] && key == "is_map_build");
        if (key == "heroinfo_state") {
            EXPECT_EQ(0, read.heroinfo_state[0]);
        }
        ASSERT_EQ(c.warning ? 1u : 0u, g_warnings.size());
        if (c.warning) {
            EXPECT_NE(std::string::npos, g_warnings[0].find(c.warning)) << g_warnings[0];
        }
        EXPECT_TRUE(g_errors.empty());
    }
}

// Values the content bounds: an upgrade the castle does not have and a hero
// to play with the other mini-game are held to the content, in one Warning.
TEST_F(ProfileFile, CastleUpgradeAndHeroStatesHeldToTheContent) {
    // The castle allows 5 upgrades, and each hero is given game 1, game 2 or none (hero 6). In the
    // cases, a hero with game 2 and state 1 becomes state 2, and a hero with game 1 and state 2
    // becomes state 1. State 3, and any hero with game 0, is left alone.
    game::_GAME_CONFIG config;
    config.max_upgrades = 5;
    const int games[game::kHeroGames] = {1, 2, 1, 2, 1, 2, 0, 2};
    std::copy(std::begin(games), std::end(games), config.hero_games);
    const struct {
        const char* what;
        int castle, castleAfter;
        int hero, state, stateAfter;
        bool warned;
    } cases[] = {
        {"within the content", 5, 5, 1, 2, 2, false},
        {"an upgrade above the castle's", 9, 5, 0, 1, 1, true},
        {"a jigsaw state for a hidden-object hero", 0, 0, 1, 1, 2, true},
        {"a hidden-object state for a jigsaw hero", 0, 0, 2, 2, 1, true},
        {"closed and opened heroes are left", 0, 0, 3, 3, 3, false},
        {"a hero the content gives no game keeps its state", 0, 0, 6, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        _PROFILE p;
        p.castle_upgrade = c.castle;
        p.heroinfo_state[c.hero] = c.state;
        g_warnings.clear();
        // The name passed in is the one the Warning must quote.
        p.HoldToContent(config, "profile_3.lua");
        EXPECT_EQ(c.castleAfter, p.castle_upgrade);
        EXPECT_EQ(c.stateAfter, p.heroinfo_state[c.hero]);
        ASSERT_EQ(c.warned ? 1u : 0u, g_warnings.size());
        if (c.warned) {
            EXPECT_NE(std::string::npos, g_warnings[0].find("profile_3.lua")) << g_warnings[0];
        }
    }
    // A castle without upgrades holds nothing: the content is at fault.
    config.max_upgrades = 0;
    // With max_upgrades at 0, even upgrade 4 is left as it is.
    _PROFILE p;
    p.castle_upgrade = 4;
    p.HoldToContent(config, "profile_3.lua");
    EXPECT_EQ(4, p.castle_upgrade);
}

// Results beyond the int range stop at INT_MAX or INT_MIN instead of wrapping.
TEST_F(ProfileFile, SaturatingAddStopsAtTheIntLimits) {
    EXPECT_EQ(2147483647, game::SaturatingAdd(2147483600, 100));
    EXPECT_EQ(-2147483647 - 1, game::SaturatingAdd(-2147483600, -100));
    EXPECT_EQ(7, game::SaturatingAdd(3, 4));
}

// A key the writer always writes but the file lacks or holds in the wrong
// shape keeps its value; the others are read.
TEST_F(ProfileFile, MissingOrMalformedKeysKeepTheirValues) {
    // Each statement gives its key the wrong type. Only that key is returned as unusable and keeps
    // its earlier value, while the others are read from the golden text. Score 123456 comes from
    // the golden file, and is_tip[3] is false there because only even tips are true.
    for (const char* statement : {"is_tip = 5;", "castle_name = \"Tower\";", "score = \"12\";", "is_play = { };"}) {
        const std::string key = std::string(statement).substr(0, std::string(statement).find(' '));
        _PROFILE read;
        read.score = 42;
        read.is_tip[3] = true;
        read.castle_name[0] = "kept";
        read.is_play = false;
        _OPTIONS o;
        p_engine::Lua::State s(p_engine::Lua::Sandbox::DataOnly);
        ASSERT_EQ(0, s.DoString(WithStatement(Golden(), key, statement), "profile"));
        EXPECT_EQ(std::vector<std::string>{key}, read.ReadFrom(s, 12, o, "profile")) << statement;
        EXPECT_EQ(key == "score" ? 42 : 123456, read.score) << statement;
        EXPECT_EQ(key == "is_tip", read.is_tip[3]) << statement;
        EXPECT_EQ(key == "castle_name" ? "kept" : "Tower \"North\"", read.castle_name[0]) << statement;
        EXPECT_EQ(key != "is_play", read.is_play) << statement;
        // The options are read even when a profile key is refused.
        EXPECT_EQ(80, o.sound_volume);
    }
}

TEST_F(ProfileFile, DamagedProfileKeptAsideAndNotLostByExitSave) {
    const std::string golden = Golden();
    const struct {
        std::string text;
        int gold;       // after the start: 150 is the new-game value
        bool moved;     // moved aside (else read as far as it goes and copied)
    } cases[] = {
        {golden.substr(0, golden.size() / 2 + 3), 150, true},                             // cut mid-statement
        {"os.execute('touch " + dir.File("marker") + "')\n" + golden, 150, true},          // not data
        {WithStatement(golden, "is_gamehelp", "is_gamehelp = \"all\";"), 5, false},        // wrong shape
        {golden.substr(0, golden.find("\nskips = ") + 1), 5, false},                       // cut at a statement
    };
    // Writes the player list so that LoadPlayers finds player A in slot 3.
    ASSERT_TRUE(game::ProfileList().Save());
    for (const auto& c : cases) {
        testsupport::WriteFile(ProfileFilePath(), c.text);
        g_errors.clear();
        game::Options().SetDefaults();
        // The first two cases fail to run: one is cut mid-statement and the other calls
        // os.execute, which the data-only sandbox refuses (the marker is never made). Those files
        // are moved aside and gold stays at 150. The last two cases run but have a wrong or
        // missing key, so their gold of 5 is read and the file is copied.
        game::LoadPlayers();  // start-up: new-game values, then the active player's file
        ASSERT_EQ(0, game::ProfileList().active_num);
        EXPECT_EQ(c.gold, game::Profile().gold) << c.text;
        // Exactly one Error line, naming the .bad-1 copy, in every case.
        ASSERT_EQ(1u, g_errors.size()) << c.text;
        EXPECT_NE(std::string::npos, g_errors[0].find(ProfileFilePath() + ".bad-1")) << g_errors[0];
        EXPECT_EQ(!c.moved, std::filesystem::exists(ProfileFilePath()));
        // Only the statement-cut case reaches here. Its keys after skips fall back to the new-game
        // values and option defaults.
        if (c.text.find("\nskips = ") == std::string::npos && !c.moved) {
            // Keys past the cut keep their new-game values, not zeros.
            EXPECT_EQ(2, game::Profile().skips);
            EXPECT_EQ(50, game::Options().sound_volume);
            EXPECT_TRUE(game::Profile().is_show_tips);
        }
        // The exit save rewrites profile_3.lua but must leave the kept-aside copy byte for byte as
        // the damaged text.
        ASSERT_TRUE(game::Profile().Save());  // the exit save
        EXPECT_EQ(c.text, testsupport::ReadFile(ProfileFilePath() + ".bad-1"));
        EXPECT_FALSE(std::filesystem::exists(dir.File("marker")));
        // Removed so that each case starts with no copy present.
        std::filesystem::remove(ProfileFilePath() + ".bad-1");
    }
}

// Loading a player starts from a fresh record: nothing of the player loaded
// before survives, even when the new player's file is missing or partial.
TEST_F(ProfileFile, LoadingAnotherPlayerStartsFromAFreshRecord) {
    game::_PROFILE_LIST& list = game::ProfileList();
    list.is_live[1] = true;
    list.name[1] = "B";
    list.slot[1] = 4;
    // A player without a file takes the list's next number as its uin, 12 here.
    list.next_uin = 12;
    _PROFILE& p = game::Profile();
    p.gold = 999;
    p.uin = 3;
    p.is_trophy[5] = true;
    p.file_number = 3;
    ASSERT_TRUE(p.Save());  // player A's file
    list.active_num = 1;    // player B: no file yet
    // B has no file, so B gets a fresh record: configuration gold, the next uin, and none of A's
    // trophies.
    p.Load();
    EXPECT_EQ(150, p.gold);
    EXPECT_EQ(12, p.uin);
    EXPECT_FALSE(p.is_trophy[5]);
    testsupport::WriteFile(dir.File("profile_4.lua"), "uin = 5;\ngold = 20;\n");
    list.active_num = 0;
    p.Load();
    EXPECT_EQ(999, p.gold);
    list.active_num = 1;
    // B's file sets only uin and gold. Every other value, such as trophy 5 and skips 2, comes from
    // the fresh record and not from A.
    p.Load();
    EXPECT_EQ(20, p.gold);
    EXPECT_EQ(5, p.uin);
    EXPECT_FALSE(p.is_trophy[5]);
    EXPECT_EQ(2, p.skips);
}

TEST_F(ProfileFile, NoActivePlayerNoFile) {
    // With no active player, Save fails and Load yields a fresh record without creating any file.
    game::ProfileList().active_num = -1;
    _PROFILE p;
    p.gold = 3;
    EXPECT_FALSE(p.Save());
    p.Load();  // nothing to read: a fresh record
    EXPECT_EQ(150, p.gold);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// The active player changes at once in player select, the record only on
// OK: until then (and at an exit in between) the record is saved to the
// file it was loaded from, and to none once its player is deleted.
TEST_F(ProfileFile, SavedOnlyToTheFileItWasLoadedFrom) {
    const struct {
        const char* name;
        void (*change)(game::_PROFILE_LIST&);
        bool saved;
    } cases[] = {
        {"another player chosen", [](game::_PROFILE_LIST& l) { l.active_num = 1; }, true},
        {"its player deleted", [](game::_PROFILE_LIST& l) { l.DeleteSlot(0); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game::_PROFILE_LIST& list = game::ProfileList();
        list.is_live[1] = true;
        list.name[1] = "B";
        list.slot[1] = 4;
        list.active_num = 0;
        _PROFILE other;
        other.score = 4242;
        // SaveTo writes an explicit path. This is B's file, which the save below must leave
        // byte-equal.
        ASSERT_TRUE(other.SaveTo(dir.File("profile_4.lua")));
        const std::string otherText = testsupport::ReadFile(dir.File("profile_4.lua"));
        // Removed so that the existence check below shows whether this Save wrote A's file.
        std::filesystem::remove(ProfileFilePath());

        _PROFILE& p = game::Profile();
        p.Load();  // A's: no file yet
        p.score = 1111;
        // The change happens after loading. Save still targets A's file when another player is
        // chosen, and fails once A is deleted.
        c.change(list);
        EXPECT_EQ(c.saved, p.Save());
        EXPECT_EQ(otherText, testsupport::ReadFile(dir.File("profile_4.lua")));
        EXPECT_EQ(c.saved, std::filesystem::exists(ProfileFilePath()));
        if (c.saved) {
            EXPECT_NE(std::string::npos, testsupport::ReadFile(ProfileFilePath()).find("\nscore = 1111;"));
        }
        // Called by hand to restore the player list, options and configuration that the deletion
        // case changed; the temporary directory stays the same.
        SetUp();
    }
}

// Texts are cut at read as a player name is (199 bytes, never inside a
// character), in one Warning for the key; a record whose file its reader
// would refuse is not saved: one Error line, the player told, the old file
// as it was.
TEST_F(ProfileFile, LongTextsAreCutAndAFileThatWouldNotReadBackIsNotSaved) {
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    // In Lua source, "\\1" written 250 times is 250 bytes of 0x01, which are cut to 199. The 150
    // two-byte sequences make 300 bytes, which are cut to 99 sequences (198 bytes), because 199
    // would split one. The empty strings bring the count to kCastleNames (3 + 47 = 50).
    const std::string castle =
        "castle_name = { \"Keep\",\"" + repeat("\\1", 250) + "\",\"" + repeat("\xc3\xa9", 150) + "\"" +
        repeat(",\"\"", game::kCastleNames - 3) + " };";
    _PROFILE read;
    _OPTIONS o;
    ASSERT_TRUE(Read(WithStatement(Golden(), "castle_name", castle), read, o));
    EXPECT_EQ("Keep", read.castle_name[0]);
    EXPECT_EQ(std::string(199, '\1'), read.castle_name[1]);
    EXPECT_EQ(repeat("\xc3\xa9", 99), read.castle_name[2]);
    ASSERT_EQ(1u, g_warnings.size()) << testing::PrintToString(g_warnings);
    EXPECT_NE(std::string::npos,
              g_warnings[0].find("castle_name[2] (250 bytes), [3] (300 bytes): longer than 199 bytes; cut"))
        << g_warnings[0];

    // Content that must survive a refused save unchanged.
    testsupport::WriteFile(ProfileFilePath(), "old");
    _PROFILE p;
    p.file_number = 3;
    // That makes 1,600,000 bytes written, past the reader's 1048576-byte limit.
    p.msg_name[0] = std::string(400000, '\1');  // written escaped, four bytes each
    // Clears the engine's list so the single entry checked below comes from this Save alone.
    p_engine::ForgetUnsavedFiles();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(p.Save());
    EXPECT_NE(std::string::npos,
              testing::internal::GetCapturedStderr().find(
                  "Your progress could not be saved: the file would not read back (larger than 1048576 bytes)"));
    EXPECT_EQ("old", testsupport::ReadFile(ProfileFilePath()));
    // No partly written .new file may be left behind.
    EXPECT_FALSE(std::filesystem::exists(ProfileFilePath() + ".new"));
    ASSERT_EQ(1u, g_errors.size());
    EXPECT_NE(std::string::npos, g_errors[0].find("can't write file [" + ProfileFilePath() +
                                                  "]: its reader would refuse it (larger than 1048576 bytes)"))
        << g_errors[0];
    // The refused save is kept on the unsaved list, and the successful save below clears it.
    EXPECT_EQ(1u, p_engine::UnsavedFiles().size());

    p.msg_name[0] = "msg_build_mill";
    EXPECT_TRUE(p.Save());
    EXPECT_TRUE(p_engine::UnsavedFiles().empty());
}
