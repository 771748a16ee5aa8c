#include "game/shell/init_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_cursor.h"
#include "engine/p_sound.h"
#include "game/level/level_counters.h"
#include "game/shell/entry.h"
#include "game/shell/intersects.h"
#include "game/shell/game_config.h"
#include "game/shell/key_bindings.h"
#include "game/shell/level_session.h"
#include "game/shell/options.h"
#include "game/shell/player_list.h"
#include "game/shell/preload.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"
#include "platform/graphics.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/headless_engine.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace game;

namespace {

void StartEngine() {
    testsupport::PrepareHeadless(testsupport::Frames(1));
    ASSERT_TRUE(testsupport::InitEngine());
}

// A returning player "Ann": options.lua holds sound volume 20 and the
// system cursor, her profile sound volume 80 and the custom cursor.
void WriteReturningPlayer() {
    StartEngine();
    ProfileList().Reset();
    Options().SetDefaults();
    Options().sound_volume = 80;
    Options().is_cursor_system = false;
    ASSERT_TRUE(ProfileList().AddPlayer("Ann"));
    Profile().score = 4321;
    ASSERT_TRUE(Profile().Save());
    ASSERT_TRUE(ProfileList().Save());
    Options().sound_volume = 20;
    Options().is_cursor_system = true;
    ASSERT_TRUE(Options().Save());
    p_engine::EngineShutdown();
    // Nothing of this stays in memory.
    ProfileList().Reset();
    Options().SetDefaults();
    Profile().NewGame(true);
}

std::string Read(const std::string& path) { return testsupport::ReadFile(path); }

struct InitGameTest : ::testing::Test {
    // Each start runs the configuration into a fresh state, as a new run does.
    void SetUp() override { GameConfigState().Reset(); }
    void TearDown() override {
        ClearWindowTable();
        p_engine::EngineShutdown();
        p_engine::Settings() = p_engine::EngineSettings();
        // What the start leaves (its configuration, the transition into the
        // logo) a later test of the program may assume away.
        GameConfig() = _GAME_CONFIG();
        _TRANSITION::Reset();
    }
    testsupport::EngineFixture env;
};

TEST_F(InitGameTest, StartsAReturningPlayerAndOpensTheLogo) {
    WriteReturningPlayer();
    StartEngine();
    LoadSharedConfigs();
    ModalByte() = true;
    InactiveFlag() = true;
    LevelStartSnapshotHeld() = true;
    PreloadCounter() = 77;
    // The last run's level, as a game started again in the process finds it.
    _LEVEL_SESSION::levelId = "level_0_basic_02";
    _LEVEL_SESSION::menWon = 5;
    _LEVEL_SESSION::fieldInPlay = 1;

    ASSERT_TRUE(InitGame());
    EXPECT_TRUE(PlayerFilesLoaded());
    EXPECT_FALSE(ModalByte());
    EXPECT_FALSE(InactiveFlag());
    EXPECT_FALSE(LevelStartSnapshotHeld());
    EXPECT_EQ(0, PreloadCounter());
    EXPECT_EQ("", _LEVEL_SESSION::levelId) << "no level played in this run yet";
    EXPECT_EQ(0, _LEVEL_SESSION::menWon);
    EXPECT_EQ(0, _LEVEL_SESSION::fieldInPlay);

    EXPECT_EQ(12, GameConfig().max_upgrades) << "the configuration was read";
    EXPECT_EQ("Ann", ProfileList().name[ProfileList().active_num]);
    EXPECT_EQ(4321, Profile().score);
    // The profile's options come after options.lua and before the volumes are set.
    EXPECT_EQ(80, p_engine::GetSoundClassVolume(0));
    EXPECT_TRUE(p_engine::Settings().customCursor);
    ASSERT_FALSE(p_engine::GetCursorStack().empty()) << "cursor_menu selected";

    EXPECT_EQ(5u, _KEY_SKIP.Keys().size()) << "keys bound";
    EXPECT_TRUE(IsWindowOpen(13));
    EXPECT_FALSE(p_engine::Settings().quit);
}

// The built content through links, with one file replaced (removed when
// there is no text); by default a "p_game.lua" that has no `debug` table.
class BrokenContent {
public:
    explicit BrokenContent(const std::string& file = "p_game.lua",
                           const std::optional<std::string>& text = "m_castle = { max_upgrades = 3 }\n") {
        LinkAllBut(TOLLAMIR_TEST_CONTENT, dir.path(), file);
        if (text) testsupport::WriteFile(dir.File(file), *text);
    }
    testsupport::TempDir dir;

private:
    // Links every entry of `from` into `to` but the first part of `file`,
    // whose folder is made and filled the same way one level down.
    static void LinkAllBut(const fs::path& from, const fs::path& to, const fs::path& file) {
        const fs::path head = *file.begin();
        const fs::path rest = file.lexically_relative(head);
        for (const auto& e : fs::directory_iterator(from)) {
            if (e.path().filename() != head) {
                fs::create_symlink(e.path(), to / e.path().filename());
            } else if (rest != ".") {
                fs::create_directory(to / head);
                LinkAllBut(e.path(), to / head, rest);
            }
        }
    }
};

TEST_F(InitGameTest, BrokenConfigurationEndsTheStartBeforeAnyPlayerFile) {
    BrokenContent content;
    fs::current_path(content.dir.path());
    StartEngine();
    LoadSharedConfigs();
    EXPECT_FALSE(InitGame());
    EXPECT_FALSE(PlayerFilesLoaded());
    for (int id = 0; id < kWindowTableSize; ++id) EXPECT_TRUE(IsWindowClosed(id)) << id;
    EXPECT_EQ(1, env.CountLines("the game configuration could not be read"));
}

TEST_F(InitGameTest, BrokenConfigurationLeavesThePlayerFilesAsTheyWere) {
    WriteReturningPlayer();
    const std::string dir = env.StorageDir() + "/";
    const std::string options = Read(dir + "options.lua"), list = Read(dir + "profile_list.lua"),
                      profile = Read(dir + "profile_0.lua");
    ASSERT_FALSE(options.empty());
    ASSERT_FALSE(profile.empty());

    BrokenContent content;
    fs::current_path(content.dir.path());
    long frames = 0;
    platform::HeadlessOptions opt = testsupport::Frames(100);
    opt.beforeFrame = [&frames](long) { ++frames; };
    platform::UseHeadless(opt);
    p_engine::Settings() = p_engine::EngineSettings();
    testing::internal::CaptureStderr();
    EXPECT_NE(0, GameMain());
    testing::internal::GetCapturedStderr();
    platform::UseHeadless(platform::HeadlessOptions());

    EXPECT_EQ(1, frames) << "the loop ends after its first frame";
    EXPECT_EQ(options, Read(dir + "options.lua"));
    EXPECT_EQ(list, Read(dir + "profile_list.lua"));
    EXPECT_EQ(profile, Read(dir + "profile_0.lua"));
}

// Damaged content ends the start at once with a non-zero status, and the
// player is told (on standard error, and in a message box where a screen
// can show one) which file and line is at fault.
TEST_F(InitGameTest, DamagedContentEndsTheStartLoudly) {
    const std::string front = Read(std::string(TOLLAMIR_TEST_CONTENT) + "/data/engine/front.lua");
    const struct {
        const char* file;
        std::optional<std::string> text;  // none: the file is missing
        const char* told;                 // a regular expression
    } cases[] = {
        // Cut just after an opening bracket, so the cut never falls between
        // two whole statements and the rest always reads as damaged.
        {"data/engine/front.lua", front.substr(0, front.find('(', front.size() / 2) + 1),
         "data/engine/front\\.lua:[0-9]+: "},
        {"gen/art/atlas_field.lua", std::string("ATLAS = { field = { file = \"x\", pictures = {{ 1, 2 ,, } } } }"),
         "gen/art/atlas_field\\.lua:1: "},
        {"data/engine/images.lua", std::nullopt, "cannot open data/engine/images\\.lua"},
        {"p_game.lua", std::string("m_castle = { max_upgrades = 3 }\n"), "the game configuration could not be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const int criticalBefore = env.CountLines("| Critical  | ");
        BrokenContent content(c.file, c.text);
        fs::current_path(content.dir.path());
        platform::UseHeadless(testsupport::Frames(100));
        p_engine::Settings() = p_engine::EngineSettings();
        testing::internal::CaptureStderr();
        const int code = GameMain();
        const std::string err = testing::internal::GetCapturedStderr();
        platform::UseHeadless(platform::HeadlessOptions());
        fs::current_path(TOLLAMIR_TEST_CONTENT);

        EXPECT_NE(0, code);
        EXPECT_TRUE(std::regex_search(err, std::regex("The game could not start \\(.*" + std::string(c.told))))
            << err;
        EXPECT_EQ(criticalBefore + 1, env.CountLines("| Critical  | ")) << "the same told in the log";
    }
}

// A damaged table of the game's own tables is said in one Error line and
// left out: the game starts and plays on with its readers' defaults.
TEST_F(InitGameTest, DamagedTablesAreSaidOnceAndLeftOut) {
    std::string heroes = Read(std::string(TOLLAMIR_TEST_CONTENT) + "/data/game/tables/heroes.lua");
    heroes = std::regex_replace(heroes, std::regex("[0-9]+"), "0/0");
    std::string config = Read(std::string(TOLLAMIR_TEST_CONTENT) + "/p_game.lua");
    config = std::regex_replace(config, std::regex("is_cheats = false"), "is_cheats = 0/0");
    const std::string screen = Read(std::string(TOLLAMIR_TEST_CONTENT) + "/data/game/tables/level_screen.lua") +
                               "\ngi.timer_height = { 300 }\n";
    auto leftOut = [](const char* global, const char* key) {
        return GameConfigState().GetGlobal(global).GetField(key).IsNil();
    };
    const struct {
        const char* file;
        std::string text;
        const char* told;
        std::function<void()> check;  // what the start left out
    } cases[] = {
        {"data/game/tables/front.lua", "front = 5\n", "front.lua: a13_intro: missing, not a table (and 2 more)",
         [] {}},
        {"data/game/tables/heroes.lua", heroes, "heroes.lua: g_heroes.zeus.",
         [] {
             const p_engine::Lua::StackValue hero = GameConfigState().GetGlobal("g_heroes").GetField("zeus");
             EXPECT_TRUE(hero.GetField("fire_lasttimeout").IsNil());
             EXPECT_TRUE(hero.GetField("fire_num").IsNil()) << "a triple goes whole";
         }},
        {"data/shared/intersects.lua", "intersects = { {1,2,'x'}, nil, 7 }\n", "intersects.lua: ", [] {}},
        // Left out before the switches are copied: a NaN would read as true.
        {"p_game.lua", config, "p_game.lua: debug.is_cheats: NaN",
         [&] {
             EXPECT_TRUE(leftOut("debug", "is_cheats"));
             EXPECT_FALSE(GameConfig().is_cheats);
         }},
        {"data/game/tables/level_screen.lua", screen,
         "level_screen.lua: g_interface.timer_height: a table, not a number",
         [&] { EXPECT_TRUE(leftOut("g_interface", "timer_height")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        GameConfigState().Reset();
        BrokenContent content(c.file, c.text);
        fs::current_path(content.dir.path());
        StartEngine();
        const size_t before = env.Errors().size();
        LoadSharedConfigs();
        EXPECT_TRUE(InitGame());
        const std::vector<std::string> all = env.Errors();
        const std::vector<std::string> errors(all.begin() + static_cast<long>(before), all.end());
        ASSERT_EQ(1u, errors.size()) << (errors.empty() ? "" : errors[0] + "\n" + errors.back());
        EXPECT_NE(std::string::npos, errors[0].find(c.told)) << errors[0];
        EXPECT_NE(std::string::npos, errors[0].find("; left out")) << errors[0];
        EXPECT_TRUE(IsWindowOpen(13));
        c.check();
        ClearWindowTable();
        p_engine::EngineShutdown();
        fs::current_path(TOLLAMIR_TEST_CONTENT);
    }
    // Later tests of this program read their own tables.
    GameConfigState().Reset();
    IntersectsState().Reset();
}

}  // namespace
