#include "game/shell/profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "game/shell/game_config.h"
#include "game/shell/options.h"
#include "game/shell/player_list.h"
#include "support/temp_dir.h"

using game::_OPTIONS;
using game::_PROFILE;

namespace {

std::vector<std::string> g_errors;
void Collect(int level, const std::string& line) {
    if (level >= p_engine::LOG_ERROR) g_errors.push_back(line);
}

const char* const kConfig = R"(
m_common = { init_gold = 150, init_lives = 3, init_skips = 2, num_houses = 12,
             init_houses = { true, true, false, false, false, false, false, false, false, false, false, false } }
g_interface = { chapter_0 = { build_open = { 0, 1, 2 } } }
a44_gamehelp = { open_pages = { "mode_normal" } }
)";

std::string Golden() { return testsupport::ReadFile(std::string(TOLLAMIR_TEST_DATA) + "/game/profile_golden.lua"); }

// The record the golden file holds.
void FillGoldenRecord(_PROFILE& p, _OPTIONS& o) {
    p.uin = 7;
    for (int i = 0; i < game::kHeroCount; ++i) p.heroinfo_state[i] = i % 4;
    for (int i = 0; i < game::kTrophyCount; ++i) p.is_trophy[i] = i % 3 == 0;
    p.is_show_tips = true;
    p.is_show_help = false;
    p.castle_upgrade = 2;
    p.castle_name[0] = "Tower \"North\"";
    p.castle_name[1] = "Gate\\Back";
    p.castle_name[2] = "\xd0\xa1\xd1\x82\xd0\xb5\xd0\xbd\xd0\xb0\n]]";
    for (int i = 0; i < game::kTipCount; ++i) p.is_tip[i] = i % 2 == 0;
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
    const int med[] = {2, 1, 0, 0, 0};
    for (int i = 0; i < game::kMedalParts; ++i) p.chapter_med[i] = med[i];
    p.score = 123456;
    p.lives = 3;
    p.gold = -5;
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
    o.sound_volume = 80;
    o.music_volume = 30;
    o.is_cursor_system = false;
    p.intro_reel_skip = 3;
}

// Replaces the statement of one key in a profile text.
std::string WithStatement(std::string text, const std::string& key, const std::string& statement) {
    const size_t at = text.find("\n" + key + " = ");
    if (at == std::string::npos) return text + statement;
    const size_t end = text.find('\n', at + 1);
    return text.replace(at + 1, end - at - 1, statement);
}

class ProfileFile : public ::testing::Test {
protected:
    void SetUp() override {
        g_errors.clear();
        p_engine::SetLogObserver(Collect);
        p_engine::Settings().storageDir = dir.path();
        game::GameConfigState().Reset();
        ASSERT_EQ(0, game::GameConfigState().DoString(kConfig, "test config"));
        game::_PROFILE_LIST& list = game::ProfileList();
        list.Reset();
        list.is_live[0] = true;
        list.name[0] = "A";
        list.slot[0] = 3;
        list.active_num = 0;
        game::Options().SetDefaults();
    }
    void TearDown() override { p_engine::SetLogObserver(nullptr); }

    // Reads a profile text into `into` the way the game does.
    bool Read(const std::string& text, _PROFILE& into, _OPTIONS& options) {
        p_engine::Lua::State s(p_engine::Lua::Sandbox::PlayerData);
        EXPECT_EQ(0, s.DoString(text, "profile"));
        return into.ReadFrom(s, 12, options, "profile");
    }

    std::string ProfileFilePath() const { return dir.File("profile_3.lua"); }

    testsupport::TempDir dir;
};

}  // namespace

TEST_F(ProfileFile, WrittenInExactForm) {
    _PROFILE p;
    FillGoldenRecord(p, game::Options());
    EXPECT_EQ(Golden(), p.ToText(12, game::Options()));
    ASSERT_TRUE(p.Save());  // the active player's file, houses from the configuration
    EXPECT_EQ(Golden(), testsupport::ReadFile(ProfileFilePath()));
}

TEST_F(ProfileFile, ReadsBackEveryValue) {
    testsupport::WriteFile(ProfileFilePath(), Golden());
    _PROFILE read;
    read.is_map_house[15] = true;
    read.LoadFrom(ProfileFilePath());
    EXPECT_EQ(Golden(), read.ToText(12, game::Options()));
    EXPECT_TRUE(read.is_map_house[15]);
    EXPECT_EQ("Tower \"North\"", read.castle_name[0]);
    EXPECT_EQ("\xd0\xa1\xd1\x82\xd0\xb5\xd0\xbd\xd0\xb0\n]]", read.castle_name[2]);
    EXPECT_EQ(80, game::Options().sound_volume);
    EXPECT_FALSE(game::Options().is_cursor_system);
    EXPECT_TRUE(g_errors.empty());
}

TEST_F(ProfileFile, HostileTextsRoundTrip) {
    const std::vector<std::string> texts = {"\"", "\\", "a\"b\\c", "line\nbreak\r\n", "]]", "]] --",
                                            "\xd0\x97\xd0\xb5\xd0\xb2\xd1\x81 \"\\\"", std::string("\x01\x1f\x7f") + "7"};
    _PROFILE p;
    _OPTIONS o;
    for (size_t i = 0; i < texts.size(); ++i) {
        p.castle_name[i] = texts[i];
        p.msg_place_name[i] = texts[i];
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
        ASSERT_TRUE(Read(WithStatement(golden, "is_tip", many), read, o));
        for (int i = 0; i < game::kTipCount; ++i) EXPECT_TRUE(read.is_tip[i]) << i;
    }
    {  // a sound volume of 150 is taken as it is
        _PROFILE read;
        _OPTIONS options;
        ASSERT_TRUE(Read(WithStatement(golden, "options_sound_volume", "options_sound_volume = 150;"), read, options));
        EXPECT_EQ(150, options.sound_volume);
    }
    {  // twenty house entries in the file: only the first twelve are read
        std::string houses = "is_map_house = { ";
        for (int i = 0; i < 19; ++i) houses += "true,";
        houses += "true };";
        _PROFILE read;
        ASSERT_TRUE(Read(WithStatement(golden, "is_map_house", houses), read, o));
        EXPECT_TRUE(read.is_map_house[11]);
        EXPECT_FALSE(read.is_map_house[12]);
        EXPECT_FALSE(read.is_map_house[19]);
    }
    EXPECT_TRUE(g_errors.empty());
}

TEST_F(ProfileFile, IndexValuesOutOfRangeKeepTheirValues) {
    const struct {
        const char* statement;
        int chapter, townStatus;
    } cases[] = {
        {"chapter = 8;", 6, 2}, {"chapter = -1;", 6, 2}, {"town_status = 8;", 3, 6},
        {"town_status = -3;", 3, 6}, {"chapter = 7;", 7, 2},
    };
    for (const auto& c : cases) {
        g_errors.clear();
        _PROFILE read;
        read.chapter = 6;
        read.town_status = 6;
        _OPTIONS o;
        const std::string key = std::string(c.statement).substr(0, std::string(c.statement).find(' '));
        ASSERT_TRUE(Read(WithStatement(Golden(), key, c.statement), read, o)) << c.statement;
        EXPECT_EQ(c.chapter, read.chapter) << c.statement;
        EXPECT_EQ(c.townStatus, read.town_status) << c.statement;
        EXPECT_EQ(c.chapter == 7 ? 0u : 1u, g_errors.size()) << c.statement;
    }
}

TEST_F(ProfileFile, WrongShapeTakesNothing) {
    for (const char* statement : {"is_tip = 5;", "castle_name = \"Tower\";", "heroinfo_state = nil;"}) {
        const std::string key = std::string(statement).substr(0, std::string(statement).find(' '));
        _PROFILE read;
        read.score = 42;
        _OPTIONS o;
        o.sound_volume = 11;
        p_engine::Lua::State s(p_engine::Lua::Sandbox::PlayerData);
        ASSERT_EQ(0, s.DoString(WithStatement(Golden(), key, statement), "profile"));
        std::string problem;
        EXPECT_FALSE(read.ReadFrom(s, 12, o, "profile", &problem)) << statement;
        EXPECT_NE(std::string::npos, problem.find(key)) << problem;
        EXPECT_EQ(42, read.score);
        EXPECT_EQ(11, o.sound_volume);
    }
}

TEST_F(ProfileFile, CorruptProfileKeptAndNotOverwrittenByExitSave) {
    const std::string damaged[] = {
        Golden().substr(0, Golden().size() / 2),                                // cut short mid-statement
        WithStatement(Golden(), "is_gamehelp", "is_gamehelp = \"all\";"),        // runs, wrong shape
        "os.execute('touch " + dir.File("marker") + "')\n" + Golden(),         // not allowed to run
    };
    ASSERT_TRUE(game::ProfileList().Save());
    for (const std::string& text : damaged) {
        testsupport::WriteFile(ProfileFilePath(), text);
        g_errors.clear();
        game::LoadPlayers();  // start-up: new-game values, then the active player's file
        ASSERT_EQ(0, game::ProfileList().active_num);
        EXPECT_EQ(150, game::Profile().gold);
        EXPECT_FALSE(g_errors.empty());
        ASSERT_TRUE(game::Profile().Save());  // the exit save
        EXPECT_EQ(text, testsupport::ReadFile(ProfileFilePath() + ".bad-1"));
        EXPECT_FALSE(std::filesystem::exists(dir.File("marker")));
        std::filesystem::remove(ProfileFilePath() + ".bad-1");
    }
}

TEST_F(ProfileFile, NoActivePlayerNoFile) {
    game::ProfileList().active_num = -1;
    _PROFILE p;
    p.gold = 3;
    EXPECT_FALSE(p.Save());
    p.Load();
    EXPECT_EQ(3, p.gold);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}
