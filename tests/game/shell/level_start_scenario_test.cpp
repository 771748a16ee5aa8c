// Levels started through the launcher on the built content, with the engine
// running headless and the game set up as at start; and the shipped level
// files and per-level rows checked against the format the field reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_back.h"
#include "game/shell/entry.h"
#include "game/shell/game_config.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/init_game.h"
#include "game/shell/level_launcher.h"
#include "game/shell/level_session.h"
#include "game/shell/options.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_state.h"
#include "platform/graphics.h"
#include "support/engine/headless_engine.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace game;
using p_engine::Lua::StackValue;

namespace {

// Lua's type codes for number and string as in lua.h, compared with the Type() of a config field.
constexpr int kLuaNumber = 3;
constexpr int kLuaString = 4;

// Each test starts with the headless engine running and the game initialized as at launch;
// TearDown puts engine settings, GameConfig, transition and session back to defaults so no later
// test inherits a started level.
class LevelStart : public ::testing::Test {
protected:
    // The steps follow the game's own start: the config state is emptied and the level id cleared
    // before the engine starts, and shared configs are loaded before InitGame; an ASSERT failure
    // here skips the test body.
    void SetUp() override {
        GameConfigState().Reset();
        _LEVEL_SESSION::levelId.clear();
        env.Prepare(testsupport::Frames(3));
        ASSERT_TRUE(env.Start(OnFrame, OnRender));
        // As the game starts: the shared hit shapes and hover pop-ups first.
        LoadSharedConfigs();
        ASSERT_TRUE(InitGame());
        // The start opened the logo; the level is started on a clear table.
        ClearWindowTable();
        ModalByte() = false;
        // Logging is on so the first test can find its LEVEL START line in the gameplay log file.
        GameConfig().is_gamelog = true;
    }
    void TearDown() override {
        ClearWindowTable();
        env.Shutdown();
        p_engine::Settings() = p_engine::EngineSettings();
        // What the started levels leave a later test of the program may assume away.
        GameConfig() = _GAME_CONFIG();
        _TRANSITION::Reset();
        _LEVEL_SESSION::Reset();
    }

    // Starts the level the profile's progress gives and returns the Error
    // lines it logged.
    std::vector<std::string> Start() {
        // Marking first makes NewErrors return only lines from this start; resetting the level
        // file state first means a tiles global found afterwards came from this start's file.
        env.MarkErrors();
        _LEVEL_SESSION::LevelFileState().Reset();
        StartLevel();
        return env.NewErrors();
    }

    testsupport::HeadlessEngine env;
};

// levelType, levelBasic and medDue set the profile's progress; id, mode, modeIndex, background and
// scenario are what the start must pick from the config for it.
struct LevelCase {
    const char* name;
    int levelType;
    int levelBasic;
    int medDue;  // chapter_med[0]
    std::string id;
    std::string mode;
    int modeIndex;
    std::string background;
    int scenario;
};

TEST_F(LevelStart, EachModeStartsFromItsLevelFile) {
    const std::vector<LevelCase> cases = {
        {"first level", 0, 0, 0, "level_0_basic_01", "normal", 0, "g_back_meadow", 0},
        {"medal level", 0, 3, 1, "level_0_med_01", "med", 0, "g_back_zeus_day", 0},
        {"bonus level", 0, 3, 0, "level_0_basic_04", "bonus", 1, "g_back_zeus_night", 0},
        {"puzzle level", 0, 5, 0, "level_0_basic_06", "puzzle", 2, "g_back_zeus_day", 1},
    };
    for (const LevelCase& c : cases) {
        // The previous iteration left the level-start window open and the modal flag set, so both
        // are cleared before the next start.
        ClearWindowTable();
        ModalByte() = false;
        _PROFILE& p = Profile();
        p.chapter = 0;
        p.level_type = c.levelType;
        p.level_basic = c.levelBasic;
        p.chapter_med[0] = c.medDue;
        p.score = 1234;
        p.gold = 321;
        p.phoenix = 2;
        p.men = 15;
        p.is_play = false;
        // Stale state the start must replace: an empty snapshot, snapshotHeld false, 9 men won,
        // play marked started and one pending delayed call.
        LevelStartSnapshot() = _PROFILE();
        _LEVEL_SESSION::snapshotHeld = false;
        _LEVEL_SESSION::menWon = 9;
        _LEVEL_SESSION::playStarted = true;
        _LEVEL_SESSION::DelayedCalls().Add([] {}, 500);

        const std::vector<std::string> errors = Start();
        // The message after << is built only when the expectation fails, so front() is read only
        // when errors is not empty.
        EXPECT_TRUE(errors.empty()) << c.name << ": " << errors.front();

        namespace S = _LEVEL_SESSION;
        EXPECT_EQ(c.id, S::levelId) << c.name;
        EXPECT_EQ(c.mode, S::levelMode) << c.name;
        EXPECT_EQ(c.modeIndex, S::modeIndex) << c.name;
        EXPECT_EQ(c.background, S::background) << c.name;
        // Read from the field itself, so a session that recorded the mode without starting the
        // field still fails.
        EXPECT_EQ(c.mode, _G_GAMEFIELD::GetLevelMode()) << c.name << ": the field started";
        EXPECT_EQ(c.background, _G_BACK::GetName()) << c.name;
        EXPECT_EQ(c.scenario, _G_BACK::GetScenario()) << c.name;

        // The level file ran into the level file state.
        StackValue tiles = S::LevelFileState().GetGlobal("tiles");
        ASSERT_TRUE(tiles.IsTable()) << c.name;
        EXPECT_EQ(16, tiles.GetField("yy_10").Length()) << c.name;

        // The snapshot holds the counters as the level found them.
        EXPECT_TRUE(S::snapshotHeld) << c.name;
        EXPECT_EQ(1234, LevelStartSnapshot().score) << c.name;
        EXPECT_EQ(321, LevelStartSnapshot().gold) << c.name;
        EXPECT_EQ(2, LevelStartSnapshot().phoenix) << c.name;
        EXPECT_EQ(15, LevelStartSnapshot().men) << c.name;
        // The start resets fieldInPlay, menWon, playStarted and the delayed calls whatever was set
        // above.
        EXPECT_EQ(1, S::fieldInPlay) << c.name;
        EXPECT_EQ(0, S::menWon) << c.name;
        EXPECT_FALSE(S::playStarted) << c.name;
        EXPECT_TRUE(p.is_play) << c.name;
        EXPECT_EQ(0u, S::DelayedCalls().Size()) << c.name;
        EXPECT_EQ(Options().music_volume, S::levelMusicVolume) << c.name;

        EXPECT_TRUE(IsWindowOpen(window_id::kLevelStart)) << c.name;
        EXPECT_TRUE(ModalByte()) << c.name;
    }

    // The gameplay log grows across all four starts, so the bonus line is searched for in the
    // whole file; only that case's line is checked.
    EXPECT_NE(std::string::npos,
              testsupport::ReadFile(GameLogPath())
                  .find("\n\n========== G LEVEL START - level_0_basic_04 (chapter=0, type=0, common_num=0), "
                        "mode = bonus ==========\n"));
}

TEST_F(LevelStart, GameGoesOnOverTheStartedLevel) {
    ASSERT_TRUE(Start().empty());
    // This count includes older lines, so an equal count after the main loop means the loop logged
    // no Error; back() in the message is read only on failure.
    const size_t before = env.Errors().size();
    p_engine::RunMainLoop();
    EXPECT_EQ(before, env.Errors().size()) << env.Errors().back();
    EXPECT_TRUE(IsWindowOpen(window_id::kLevelStart));
}

// A level id without its rows is not started: an Error line names it and
// the main menu opens over the city, with nothing of the level taken.
TEST_F(LevelStart, LevelWithoutItsRowsGoesBackToTheMenu) {
    // change is Lua run over the freshly loaded config to delete one row or table; chapter picks
    // the profile chapter whose first basic level is affected, 3 for the mode row.
    struct Case {
        const char* name;
        const char* change;
        int chapter;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"background row missing", "levels_back.level_0_basic_01 = nil", 0,
         "level [level_0_basic_01] has no row in [levels_back]"},
        {"music table missing", "levels_music = nil", 0, "level [level_0_basic_01] has no row in [levels_music]"},
        {"mode row missing", "levels_mode.level_3_basic_01 = nil", 3,
         "level [level_3_basic_01] has no row in [levels_mode]"},
    };
    for (const Case& c : cases) {
        // The config is reloaded for each case so the row deleted by the previous case is back.
        GameConfigState().Reset();
        ASSERT_TRUE(RunGameConfigFile());
        ASSERT_EQ(0, GameConfigState().DoString(c.change, "test change"));
        ClearWindowTable();
        // Opened so the case can show that the failed start closes it.
        OpenWindow(window_id::kLevel);
        _PROFILE& p = Profile();
        p.chapter = c.chapter;
        p.level_type = 0;
        p.level_basic = 0;
        p.chapter_med[0] = 0;
        p.is_play = false;
        _LEVEL_SESSION::snapshotHeld = false;

        const std::vector<std::string> errors = Start();
        ASSERT_EQ(1u, errors.size()) << c.name;
        EXPECT_NE(std::string::npos, errors[0].find(c.error)) << c.name << ": " << errors[0];
        EXPECT_FALSE(IsWindowOpen(window_id::kLevel)) << c.name;
        EXPECT_FALSE(IsWindowOpen(window_id::kLevelStart)) << c.name;
        EXPECT_TRUE(IsWindowOpen(window_id::kMainMenu)) << c.name;
        EXPECT_TRUE(IsWindowOpen(window_id::kCityMap)) << c.name;
        EXPECT_FALSE(_LEVEL_SESSION::snapshotHeld) << c.name;
        EXPECT_FALSE(p.is_play) << c.name << ": the player is not in play";
        // Start reset the level file state, so a nil tiles global shows no level file was run.
        EXPECT_TRUE(_LEVEL_SESSION::LevelFileState().GetGlobal("tiles").IsNil()) << c.name << ": no file ran";
    }
}

// --- The shipped content --------------------------------------------------

class ShippedLevels : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test reads the config file anew into an emptied state; TearDown empties it again.
        GameConfigState().Reset();
        ASSERT_TRUE(RunGameConfigFile());
    }
    void TearDown() override { GameConfigState().Reset(); }

    StackValue Row(const char* table, const std::string& id) { return GameConfigState().GetGlobal(table).GetField(id); }

    testsupport::HeadlessEngine env;  // the built content as working folder
};

// Stems of the .lua files directly in data/levels of the built content, in the directory
// iterator's unspecified order; subfolders are not entered.
std::vector<std::string> LevelFileIds() {
    std::vector<std::string> ids;
    for (const auto& e : fs::directory_iterator(fs::path(TOLLAMIR_TEST_CONTENT) / "data" / "levels"))
        if (e.path().extension() == ".lua") ids.push_back(e.path().stem().string());
    return ids;
}

// The launcher reads these rows without a second thought for every level
// it can choose.
TEST_F(ShippedLevels, EveryLevelHasItsLauncherRows) {
    // The ids are the keys of levels_mode; each needs one of the four mode names and back, music
    // and man rows with the field types checked below.
    const std::vector<std::string> ids = GameConfigState().GetGlobal("levels_mode").GetKeys();
    ASSERT_FALSE(ids.empty());
    const std::set<std::string> modes = {"normal", "med", "bonus", "puzzle"};
    for (const std::string& id : ids) {
        EXPECT_EQ(1u, modes.count(Row("levels_mode", id).GetField("name").ToString())) << id;
        EXPECT_EQ(kLuaString, Row("levels_back", id).GetField("name").Type()) << id;
        EXPECT_EQ(kLuaNumber, Row("levels_back", id).GetField("scenario").Type()) << id;
        EXPECT_EQ(kLuaString, Row("levels_music", id).GetField("name").Type()) << id;
        EXPECT_EQ(kLuaNumber, GameConfigState().GetGlobal("levels_man").GetField(id).Type()) << id;
    }
}

TEST_F(ShippedLevels, ChapterZeroHasALevelFileOfEachMode) {
    std::set<std::string> modes;
    for (const std::string& id : LevelFileIds())
        if (id.rfind("level_0_", 0) == 0) modes.insert(Row("levels_mode", id).GetField("name").ToString());
    // rfind at position 0 only tests the level_0_ prefix; the mode names of those files must equal
    // all four, so each mode has a file and no other mode appears.
    EXPECT_EQ((std::set<std::string>{"normal", "med", "bonus", "puzzle"}), modes);
}

// Accepts 0 to 14, 81 to 84, 91 to 95, 200 to 214 and the listed codes: 83 and 207 pass by range,
// 99 by the list, while 17 and 215 fail.
bool ValidElementCode(int code) {
    static const std::set<int> kinds = {15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,  28, 29,
                                        30, 31, 32, 35, 36, 40, 41, 43, 44, 46, 99, 100, 300};
    return (code >= 0 && code <= 14) || (code >= 81 && code <= 84) || (code >= 91 && code <= 95) ||
           (code >= 200 && code <= 214) || kinds.count(code) > 0;
}

// The field reads the rows and the file as they are: a gap or a bad number
// there is a fault in play, so each shipped level is checked here.
TEST_F(ShippedLevels, FieldRowsAndLevelFilesAreWellFormed) {
    const std::vector<std::string> ids = LevelFileIds();
    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        // ASSERT returns from the whole test, so a missing row also stops the checks of every
        // later level.
        ASSERT_TRUE(Row("levels_mode", id).IsTable());

        StackValue xy = Row("levels_startxy", id);
        ASSERT_TRUE(xy.IsTable());
        EXPECT_EQ(kLuaNumber, xy.GetIndex(1).Type());
        EXPECT_EQ(kLuaNumber, xy.GetIndex(2).Type());

        StackValue chips = Row("levels_chips", id);
        ASSERT_TRUE(chips.IsTable());
        // num lies in 1 to 7 and the skin list has exactly num entries, each 0 to 14; the skins
        // are kept to check the predefined elements below.
        const int num = chips.GetField("num").ToInt();
        ASSERT_GE(num, 1);
        ASSERT_LE(num, 7);
        ASSERT_EQ(num, chips.GetField("skin").Length());
        std::set<int> skins;
        for (int i = 1; i <= num; ++i) {
            const int skin = chips.GetField("skin").GetIndex(i).ToInt();
            EXPECT_TRUE(skin >= 0 && skin <= 14) << skin;
            skins.insert(skin);
        }

        StackValue ver = Row("levels_ver", id);
        ASSERT_TRUE(ver.IsTable());
        static const std::set<std::string> keys = {
            "el_0",      "el_1",     "el_2",       "el_3",           "el_4",    "el_5",
            "el_6",      "bon_time", "bon_global", "bon_u_r_d_l",    "bon_u_d", "bon_d_r_u_l",
            "bon_krest", "bon_vse",  "moneta",     "moneta_svyazka", "bomba",   "mega_bomba",
            "kamen",     "sunduk",   "kombo",      "cernaya_fishka", "pero"};
        // Each key must be a known one, its schedule a list whose first entry is a count of 1 to
        // 10, and its length 2 plus 3 entries per count, or 4 for cernaya_fishka and pero: count 3
        // gives 11, or 14.
        for (const std::string& key : ver.GetKeys()) {
            EXPECT_EQ(1u, keys.count(key)) << key;
            StackValue schedule = ver.GetField(key);
            ASSERT_TRUE(schedule.IsTable()) << key;
            const int count = schedule.GetIndex(1).ToInt();
            EXPECT_TRUE(count >= 1 && count <= 10) << key;
            const int perPhase = key == "cernaya_fishka" || key == "pero" ? 4 : 3;
            EXPECT_EQ(2 + perPhase * count, schedule.Length()) << key;
        }

        p_engine::Lua::State file;
        // A fresh Lua state per file, loaded by a path relative to the working folder, the built
        // content.
        ASSERT_EQ(0, file.DoFile("data/levels/" + id + ".lua"));
        StackValue tiles = file.GetGlobal("tiles");
        ASSERT_TRUE(tiles.IsTable());
        // Zero-filled grid of rows yy_0 to yy_10 by 16 columns; Lua list entry x + 1 goes into
        // column x.
        int cells[11][16] = {};
        for (int y = 0; y <= 10; ++y) {
            StackValue row = tiles.GetField("yy_" + std::to_string(y));
            ASSERT_TRUE(row.IsTable()) << "yy_" << y;
            ASSERT_EQ(16, row.Length()) << "yy_" << y;
            for (int x = 0; x < 16; ++x) cells[y][x] = row.GetIndex(x + 1).ToInt();
        }
        StackValue elements = file.GetGlobal("predefined_element");
        if (elements.IsNil()) continue;
        ASSERT_TRUE(elements.IsTable());
        for (int i = 1; i <= elements.Length(); ++i) {
            StackValue e = elements.GetIndex(i);
            ASSERT_TRUE(e.IsTable()) << "record " << i;
            const int code = e.GetField("element").ToInt();
            // pos is a Lua list {x, y}; both are range-checked before cells is indexed.
            const int x = e.GetField("pos").GetIndex(1).ToInt();
            const int y = e.GetField("pos").GetIndex(2).ToInt();
            EXPECT_TRUE(ValidElementCode(code)) << "record " << i << ": code " << code;
            ASSERT_TRUE(x >= 0 && x < 16 && y >= 0 && y <= 10) << "record " << i;
            EXPECT_GE(cells[y][x], 1) << "record " << i << " stands on no cell";
            // Codes 0 to 14 and 200 to 214 carry a chip skin, code % 200: 207 needs skin 7 and 5
            // needs skin 5 among the level's chips.
            if (code <= 14 || (code >= 200 && code <= 214)) {
                EXPECT_EQ(1u, skins.count(code % 200)) << "record " << i << ": skin not among the level's";
            }
            // For code 46 the kol_el count must equal the length of the cell list.
            if (code == 46) {
                EXPECT_EQ(e.GetField("kol_el").ToInt(), e.GetField("cell").Length()) << "record " << i;
            }
        }
    }
}

}  // namespace
