/*
 * Drives the transition state machine through its public calls and checks the windows, nodes,
 * sounds and static state each code leaves behind. `_TRANSITION::Start(code)` picks a covering
 * node and plays its start sound, and `Update` waits for that node's effect to finish. It then
 * runs the code's action, which closes and opens windows and sets return fields, and hands over to
 * an uncovering node until that node's effect ends too. The fixture loads the engine and
 * transition scripts, installs a recording audio device and resets every static field the actions
 * write, so each case starts idle. The helpers end effects at once instead of drawing frames, and
 * the last case draws headless frames to measure how much of the screen the clouds cover.
 */
#include "game/shell/transition.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_fnt.h"
#include "engine/p_lua.h"
#include "engine/p_node.h"
#include "engine/p_node_factory.h"
#include "engine/p_scene_manager.h"
#include "engine/p_sound.h"
#include "engine/p_texture.h"
#include "game/city/m_map.h"
#include "game/level/g_back.h"
#include "game/shell/game_config.h"
#include "game/shell/profile.h"
#include "game/shell/window_state.h"
#include "game/wall/w_wall.h"
#include "game/windows/city/a26_castle.h"
#include "game/windows/city/a39_newman.h"
#include "game/windows/city/a3_map.h"
#include "game/windows/front/a13_logo.h"
#include "game/windows/front/a23_comics.h"
#include "game/windows/front/a25_treasures.h"
#include "game/shell/level_session.h"
#include "game/windows/level/a7_levelsummary.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/headless_engine.h"

using namespace game;

namespace {

// Remembers the file of every sample and music started; nothing ends by itself.
class RecordingDevice : public platform::AudioDevice {
public:
    // Samples and music share one file list, so a handle names either kind. Handles are 1-based:
    // the first file loaded gets 1 from Add, and StartVoice or StartMusic looks it up at
    // `files.at(0)`.
    int LoadSample(const std::string& file, std::string*) override { return Add(file); }
    int LoadMusic(const std::string& file, std::string*) override { return Add(file); }
    // Each start records the file name and adds a voice that stays playing until StopVoice. The
    // returned voice index is 0-based, unlike the sample handle passed in.
    int StartVoice(int sample, bool, float, int) override {
        started->push_back(files.at(sample - 1));
        voices.push_back(true);
        return static_cast<int>(voices.size()) - 1;
    }
    // `at()` throws for a voice index that StartVoice never returned, rather than reading past the
    // vector.
    bool VoicePlaying(int voice) const override { return voices.at(voice); }
    void StopVoice(int voice) override { voices.at(voice) = false; }
    void SetVoiceVolume(int, float) override {}
    void SetVoicePan(int, int) override {}
    // Music always starts successfully and is recorded exactly like a sample, so `Started` counts
    // both kinds alike.
    bool StartMusic(int music, float) override {
        started->push_back(files.at(music - 1));
        return true;
    }
    bool MusicPlaying(int) const override { return true; }
    void StopMusic(int) override {}
    void SetMusicVolume(int, float) override {}
    void SetPaused(bool) override {}

    // This is held by shared pointer so the fixture can keep reading the list after the device
    // itself is moved into the engine.
    std::shared_ptr<std::vector<std::string>> started = std::make_shared<std::vector<std::string>>();

private:
    // Pushes first and returns the new size, which makes handles 1-based and never 0.
    int Add(const std::string& file) {
        files.push_back(file);
        return static_cast<int>(files.size());
    }
    std::vector<std::string> files;
    std::vector<bool> voices;
};

class TransitionTest : public ::testing::Test {
protected:
    // Order matters here: the transition scripts are loaded after the engine script, and the
    // recording device is installed before InitSound so every later sound goes through it.
    void SetUp() override {
        p_engine::InitTextures();
        p_engine::Lua::State* lua = p_engine::Lua::GetEngineLuaState();
        // A nonzero return from DoFile is a script failure, and ASSERT stops the case before any
        // transition runs.
        ASSERT_EQ(0, lua->DoFile("p_engine.lua"));
        ASSERT_EQ(0, lua->DoFile("data/engine/transitions.lua"));

        p_engine::Settings().soundVolume = 100;
        p_engine::Settings().musicVolume = 100;
        p_engine::Settings().quit = false;
        // `started` is copied out before the unique_ptr is moved into the engine, because the
        // device is reachable only through this shared list afterwards.
        auto device = std::make_unique<RecordingDevice>();
        started = device->started;
        p_engine::UseAudioDevice(std::move(device));
        ASSERT_TRUE(p_engine::InitSound());

        // Windows, the transition and the profile and config are all cleared, so a case never sees
        // what an earlier one opened or started.
        ClearWindowTable();
        _TRANSITION::Reset();
        Profile() = _PROFILE();
        GameConfig() = _GAME_CONFIG();
        // Actions that open the level start it, which reads the level tables.
        ASSERT_TRUE(InitGameConfig());
        GameConfig().is_mapresult = false;  // the cases below assume the map interface
        // No city is set up here for a level's letter to stand in.
        ASSERT_EQ(0, GameConfigState().DoString("levels_custom_msg = {}", "no letters"));
        // The entry and context fields start at -1 and the flags at false. A value found after a
        // transition was therefore written by that transition's action.
        _A25_TREASURES::hallContext = -1;
        _A25_TREASURES::minigameReturn = false;
        _A26_CASTLE::entry = -1;
        _W_WALL::entryMode = -1;
        _A3_MAP::levelMessagesPending = false;
        _LEVEL_SESSION::menWon = 0;
        _LEVEL_SESSION::heroIndex = 0;
        _M_MAP::menTotal = 0;
        _A13_LOGO::logoPhase = false;
        _A13_LOGO::loadingPhase = false;
        _G_BACK::Close();
    }
    // Reset comes before ShutdownSound so no transition is left holding nodes or sounds into the
    // next case.
    void TearDown() override {
        _TRANSITION::Reset();
        p_engine::ShutdownSound();
        p_engine::Settings().quit = false;
        // The engine runs here without a start, so no shutdown drops what it
        // loaded: fonts made without a screen would draw blank in a later
        // test's engine.
        p_engine::ClearScene();
        p_engine::ForgetFonts();
        p_engine::FreeAllTextures();
        GameConfig() = _GAME_CONFIG();
        _LEVEL_SESSION::Reset();  // the actions start and close levels
    }

    // Ends the effect of the current phase's node, as the frames would.
    static void FinishPhase() {
        // A single 60-second step is what these cases rely on to end a phase, so the next
        // `_TRANSITION::Update` sees the effect finished. A missing node or effect is skipped
        // without error.
        const p_engine::NodePtr& node = _TRANSITION::GetNode();
        if (node && node->GetFx()) node->GetFx()->Update(60.0f);
    }
    // Ends the cover, then one Update runs the code's action and puts the uncovering node in
    // place.
    static void RunToMidPoint() {
        FinishPhase();
        _TRANSITION::Update();
    }
    // After the mid-point, one more finished effect and Update end the uncovering phase, leaving
    // the transition idle.
    static void RunToEnd() {
        RunToMidPoint();
        FinishPhase();
        _TRANSITION::Update();
    }
    static void Open(const std::vector<int>& ids) {
        for (int id : ids) OpenWindow(id);
    }
    // Returns an empty string when no node is set, so comparisons need no null check.
    static std::string NodeName() {
        const p_engine::NodePtr& node = _TRANSITION::GetNode();
        return node ? node->GetName() : "";
    }
    // Matching is by substring, so "trans_cloud" counts both the start and end sounds, while
    // "trans_cloud_end" counts only the latter.
    int Started(const std::string& sound) const {
        int n = 0;
        for (const std::string& f : *started) n += f.find(sound) != std::string::npos;
        return n;
    }

    // The fixture's captured log is read through `env.Errors` and `env.CountLines`.
    testsupport::EngineFixture env;
    std::shared_ptr<std::vector<std::string>> started;
};

// As the first transition of a process: codes without a covering effect of
// their own have no previous node. In a process of its own, so that no
// earlier case has left one.
TEST_F(TransitionTest, CodeWithoutCoverWorksWithoutAnEarlierNode) {
    // The threadsafe style re-runs the test binary for the child, so the child starts with no
    // transition node left by cases already run in this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Gtest assertions in the child would not reach the parent, so each failure prints its reason
    // and exits with 1. Only exit code 0 passes, and `std::_Exit` skips destructors and atexit
    // handlers.
    EXPECT_EXIT(
        {
            const auto fail = [](const char* what) {
                std::fprintf(stderr, "%s\n", what);
                std::_Exit(1);
            };
            if (_TRANSITION::GetNode()) fail("a node before the first transition");
            Open({23});
            _TRANSITION::Start(25);
            if (!_TRANSITION::IsStarting()) fail("not started");
            _TRANSITION::Update();
            if (!IsWindowClosed(23) || !IsWindowOpen(29) || !IsWindowOpen(3)) fail("the windows did not change");
            if (NodeName() != "trans_cloud_end_3") fail("not the clouds' end");
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(TransitionTest, EachCodeTakesItsCoveringEffect) {
    // Together with 7 and the five codes checked last, these two lists cover every code from 2 to
    // 60 exactly once.
    const std::vector<int> clouds = {2,  3,  5,  11, 12, 17, 18, 20, 21, 22, 24, 26, 27, 28, 29,
                                     31, 32, 33, 34, 35, 41, 45, 46, 47, 48, 50, 51, 54, 55};
    const std::vector<int> loading = {4,  6,  9,  10, 13, 14, 15, 16, 19, 23, 36, 37,
                                      38, 39, 40, 42, 43, 44, 49, 52, 56, 57, 59, 60};
    // Each code's start-sound count is taken as a difference from before its Start. Reset after
    // each check keeps the next Start from being dropped as arriving while a transition runs.
    auto check = [&](int code, const std::string& node, int startSounds) {
        const int before = Started("trans_cloud_start");
        _TRANSITION::Start(code);
        EXPECT_TRUE(_TRANSITION::IsStarting()) << code;
        EXPECT_EQ(node, NodeName()) << code;
        EXPECT_EQ(startSounds, Started("trans_cloud_start") - before) << code;
        _TRANSITION::Reset();
    };
    for (int code : clouds) check(code, "trans_cloud_start_3", 1);
    for (int code : loading) check(code, "trans_cloud_start_3_loading", 1);
    // Code 7 must run right before the loop below: those codes keep the previous node, so they
    // show the `trans_fadein` that 7 left.
    check(7, "trans_fadein", 0);
    // These keep the node of the transition before.
    for (int code : {8, 25, 30, 53, 58}) check(code, "trans_fadein", 0);
}

TEST_F(TransitionTest, FadeCodesOnlyUncover) {
    // Codes 0 and 1 skip covering: IsStarting is false at once while the fade-out runs, the window
    // stays open, and no cloud sound plays. Only code 1 starts the menu music.
    for (int code : {0, 1}) {
        Open({13});
        _TRANSITION::Start(code);
        EXPECT_FALSE(_TRANSITION::IsStarting()) << code;
        EXPECT_TRUE(_TRANSITION::IsRunning()) << code;
        EXPECT_EQ("trans_fadeout", NodeName());
        // This first Update comes before the effect is finished, so the transition must still be
        // running.
        _TRANSITION::Update();
        EXPECT_TRUE(_TRANSITION::IsRunning()) << "the fade has not ended yet";
        FinishPhase();
        _TRANSITION::Update();
        EXPECT_FALSE(_TRANSITION::IsRunning());
        EXPECT_TRUE(IsWindowOpen(13));
        EXPECT_EQ(code == 1 ? "music_menu" : "", p_engine::GetCurrentMusic()) << code;
        EXPECT_EQ(0, Started("trans_cloud")) << code;
        // The music is stopped so code 1's check cannot be affected by anything code 0 left
        // playing.
        p_engine::StopMusic();
    }
}

TEST_F(TransitionTest, QuitFadesTheMusicAndNeverUncovers) {
    p_engine::PlayMusic("music_map");
    // Start itself stops the music, as the empty current music right after it shows.
    _TRANSITION::Start(7);
    EXPECT_EQ("", p_engine::GetCurrentMusic()) << "the music fades out with the start";
    // An Update before the cover ends must not set quit yet.
    _TRANSITION::Update();
    EXPECT_FALSE(p_engine::Settings().quit);
    // Quit is set only once the fade-in finishes. No uncovering phase follows, so the fade-in node
    // stays current and no cloud end sound plays.
    RunToMidPoint();
    EXPECT_TRUE(p_engine::Settings().quit);
    EXPECT_FALSE(_TRANSITION::IsRunning()) << "no uncovering phase";
    EXPECT_EQ("trans_fadein", NodeName());
    EXPECT_EQ(0, Started("trans_cloud_end"));
}

// `before` lists the windows opened ahead of the code; `open` and `closed` list the windows that
// must be in those states once the cover has ended.
struct ActionCase {
    int code;
    std::vector<int> before, open, closed;
};

TEST_F(TransitionTest, ActionsCloseAndOpenWindows) {
    // For example, {11, {29, 2}, {29, 3}, {2}} means that with 29 and 2 open, code 11 keeps 29,
    // closes 2 and opens 3.
    const ActionCase cases[] = {
        {2, {13}, {13}, {}},
        {3, {13}, {23}, {13}},
        {4, {13}, {29, 2}, {13}},
        {5, {13}, {23}, {13}},
        {6, {13}, {1}, {13}},
        {9, {29, 2, 31}, {25}, {29, 2, 31}},
        {10, {29, 2}, {26}, {29, 2}},
        {11, {29, 2}, {29, 3}, {2}},
        {12, {29, 2}, {23}, {29, 2}},
        {13, {29, 2}, {1}, {29, 2}},
        {14, {29, 3}, {1}, {29, 3}},
        {15, {29, 3, 31}, {26}, {29, 3, 31}},
        {16, {29, 3}, {25}, {29, 3}},
        {17, {1, 4, 14}, {29, 2}, {1, 4, 14}},
        {19, {29, 2, 15}, {1}, {29, 2, 15}},
        {20, {23}, {29, 2}, {23}},
        {21, {23}, {13}, {23}},
        {22, {23}, {29, 3}, {23}},
        {23, {23}, {1}, {23}},
        {24, {23}, {29, 2, 6}, {23}},
        {26, {23}, {29, 2}, {23}},
        {27, {1, 7}, {23}, {1, 7}},
        {28, {21}, {23}, {21}},
        {29, {29, 2}, {23}, {29, 2}},
        {31, {25}, {29, 2}, {25}},
        {32, {25}, {29, 3}, {25}},
        {35, {25}, {24}, {25}},
        {36, {25}, {21}, {25}},
        {37, {25}, {21}, {25}},
        {38, {25}, {21}, {25}},
        {39, {25}, {26}, {25}},
        {40, {29, 2}, {21}, {29, 2}},
        {41, {21}, {29, 2}, {21}},
        {42, {21}, {25}, {21}},
        {43, {21}, {25}, {21}},
        {44, {21}, {25}, {21}},
        {45, {21}, {29, 3}, {21}},
        {46, {26}, {29, 2}, {26}},
        {47, {26}, {29, 3}, {26, 31}},
        {48, {26}, {29, 3, 31}, {26}},
        {49, {26}, {25}, {26}},
        {50, {29, 3}, {29, 2}, {3}},
        {51, {1, 7}, {29, 3}, {1, 7}},
        {54, {1, 36}, {29, 2}, {1, 36}},
        {55, {1, 36}, {29, 3}, {1, 36}},
        {57, {1, 7}, {21}, {1, 7}},
        {59, {24}, {25}, {24}},
    };
    for (const ActionCase& c : cases) {
        // The table is cleared per case so windows from one code do not satisfy the next code's
        // checks.
        ClearWindowTable();
        Open(c.before);
        _TRANSITION::Start(c.code);
        // One Update while the cover is unfinished must leave every window as it was, because the
        // action waits for the cover's end.
        _TRANSITION::Update();
        for (int id : c.before) EXPECT_TRUE(IsWindowOpen(id)) << c.code << ": no action before the cover ends";
        RunToMidPoint();
        EXPECT_FALSE(_TRANSITION::IsStarting()) << c.code;
        for (int id : c.open) EXPECT_TRUE(IsWindowOpen(id)) << "code " << c.code << " window " << id;
        for (int id : c.closed) EXPECT_TRUE(IsWindowClosed(id)) << "code " << c.code << " window " << id;
        // Every code in this table uncovers with the same cloud node.
        EXPECT_EQ("trans_cloud_end_3", NodeName()) << c.code;
        FinishPhase();
        _TRANSITION::Update();
        EXPECT_FALSE(_TRANSITION::IsRunning()) << c.code;
    }
}

TEST_F(TransitionTest, EveryActionButCodeThreeEndsWithTheCloudSound) {
    for (int code = 2; code <= 60; ++code) {
        // Code 7 quits and 8, 30, 53 and 58 have no action, so none of them reaches an uncovering
        // phase with a cloud end sound.
        if (code == 7 || code == 8 || code == 30 || code == 53 || code == 58) continue;
        const int before = Started("trans_cloud_end");
        _TRANSITION::Start(code);
        RunToMidPoint();
        EXPECT_EQ(code == 3 ? 0 : 1, Started("trans_cloud_end") - before) << code;
        _TRANSITION::Reset();
    }
}

TEST_F(TransitionTest, CodesWithoutActionEndInOneUpdate) {
    // A full transition runs to its end first, so the codes below start with a node left by a
    // finished transition.
    _TRANSITION::Start(50);
    RunToEnd();
    for (int code : {8, 30, 53, 58}) {
        Open({2, 29});
        // All started files are counted, not only cloud sounds, so any sound from these codes
        // breaks the equality.
        const int sounds = static_cast<int>(started->size());
        _TRANSITION::Start(code);
        EXPECT_TRUE(_TRANSITION::IsStarting());
        _TRANSITION::Update();
        EXPECT_FALSE(_TRANSITION::IsRunning()) << code;
        EXPECT_TRUE(IsWindowOpen(2));
        EXPECT_TRUE(IsWindowOpen(29));
        EXPECT_EQ(sounds, static_cast<int>(started->size())) << code;
    }
}

TEST_F(TransitionTest, MusicMenuStartsWhenTheLoadingScreensAreUncovered) {
    for (int code : {2, 21}) {
        // Window 13 is opened along with 23 because the checks below read the static flags that
        // window's phases set.
        Open({13, 23});
        p_engine::StopMusic();
        _TRANSITION::Start(code);
        RunToMidPoint();
        EXPECT_TRUE(_A13_LOGO::loadingPhase) << code;
        EXPECT_FALSE(_A13_LOGO::logoPhase) << code;
        // The action has run at the mid-point, but the music waits for the uncovering phase to
        // end.
        EXPECT_EQ("", p_engine::GetCurrentMusic()) << code << ": only once uncovered";
        FinishPhase();
        _TRANSITION::Update();
        EXPECT_EQ("music_menu", p_engine::GetCurrentMusic()) << code;
    }
}

TEST_F(TransitionTest, TreasuresHallKeepsTheLevelAndBringsItBack) {
    struct Case {
        int leave, back;
        std::vector<int> before;
        int context;
    } cases[] = {
        {52, 33, {1}, _A25_TREASURES::kFromLevel},
        {60, 34, {1, 4}, _A25_TREASURES::kFromLevelPause},
    };
    for (const Case& c : cases) {
        ClearWindowTable();
        Open(c.before);
        // A loaded background stands in for the open level. Its name surviving both trips shows
        // the level was not closed on the way out or back.
        _G_BACK::Load("gb_test", 2);
        _TRANSITION::Start(c.leave);
        RunToEnd();
        for (int id : c.before) EXPECT_TRUE(IsWindowClosed(id)) << c.leave;
        EXPECT_TRUE(IsWindowOpen(25));
        EXPECT_EQ(c.context, _A25_TREASURES::hallContext);
        // The hall remembers the code that reverses the way in: 33 after 52, and 34 after 60.
        EXPECT_EQ(c.back, _A25_TREASURES::BackTransition());

        // OnBack starts the remembered transition itself; RunToEnd only finishes it.
        _A25_TREASURES::OnBack();
        RunToEnd();
        for (int id : c.before) EXPECT_TRUE(IsWindowOpen(id)) << c.back;
        EXPECT_TRUE(IsWindowClosed(25));
        EXPECT_EQ("gb_test", _G_BACK::GetName()) << c.leave << ": the level was never closed";
    }
}

TEST_F(TransitionTest, RestartClosesAndReopensTheLevel) {
    for (int extra : {36, 4}) {
        ClearWindowTable();
        Open({1, extra});
        _G_BACK::Load("gb_test", 1);
        _TRANSITION::Start(56);
        RunToEnd();
        EXPECT_TRUE(IsWindowOpen(1));
        EXPECT_TRUE(IsWindowClosed(extra));
        // The level's own background replaces the one closed with the level.
        EXPECT_NE("gb_test", _G_BACK::GetName()) << "the level was closed before it opened again";
        EXPECT_FALSE(_G_BACK::GetName().empty()) << "the level started again";
    }
}

TEST_F(TransitionTest, ActionsSetTheReturnStateOfTheirWindows) {
    struct Case {
        int code;
        // Points at the static field that the code's action is expected to write.
        const int* field;
        int expected;
    } cases[] = {
        {9, &_A25_TREASURES::hallContext, _A25_TREASURES::kFromMainMenu},
        {16, &_A25_TREASURES::hallContext, _A25_TREASURES::kFromCityMap},
        {43, &_A25_TREASURES::hallContext, _A25_TREASURES::kFromHeroWall},
        {49, &_A25_TREASURES::hallContext, _A25_TREASURES::kFromCastle},
        {10, &_A26_CASTLE::entry, _A26_CASTLE::kFromMainMenu},
        {15, &_A26_CASTLE::entry, _A26_CASTLE::kFromCityMap},
        {40, &_W_WALL::entryMode, _W_WALL::kFromMainMenu},
        {36, &_W_WALL::entryMode, _W_WALL::kFromTreasures},
        {57, &_W_WALL::entryMode, _W_WALL::kAfterLevel},
    };
    // RunToEnd leaves the transition idle, so the next Start is accepted without a Reset.
    for (const Case& c : cases) {
        _TRANSITION::Start(c.code);
        RunToEnd();
        EXPECT_EQ(c.expected, *c.field) << c.code;
    }

    // The hero index set here must reach the wall's `newMedalHero` through code 57's action.
    _LEVEL_SESSION::heroIndex = 5;
    _TRANSITION::Start(57);
    RunToEnd();
    EXPECT_EQ(5, _W_WALL::newMedalHero) << "the wall opens for the hero of the finished chapter";

    // The hall's Open started the loop too; 44 starts it again once.
    const int waterBefore = Started("treasures_ambient_water_loop");
    _TRANSITION::Start(44);
    RunToEnd();
    EXPECT_TRUE(_A25_TREASURES::minigameReturn);
    EXPECT_EQ(waterBefore + 1, Started("treasures_ambient_water_loop"));
    // After 44 the hall's way back is 38, and running 38 clears `minigameReturn` again.
    EXPECT_EQ(38, _A25_TREASURES::BackTransition());
    _TRANSITION::Start(38);
    RunToEnd();
    EXPECT_FALSE(_A25_TREASURES::minigameReturn);
}

TEST_F(TransitionTest, ContinueShowsTheTownStatusOnceTheCityHasGrown) {
    // With 40 in the config, 39 men stays below it and 40 reaches it. Only the second case opens
    // window 45 and marks the level messages pending.
    GameConfig().chapter[2].town_status_man[1] = 40;
    Profile().town_status = 2;
    for (int men : {39, 40}) {
        ClearWindowTable();
        Open({2, 15, 29});
        // The flag is cleared per case so the 39-men case cannot see it set by an earlier run.
        _A3_MAP::levelMessagesPending = false;
        _M_MAP::menTotal = men;
        _TRANSITION::Start(18);
        RunToEnd();
        EXPECT_TRUE(IsWindowOpen(3));
        EXPECT_TRUE(IsWindowClosed(2));
        EXPECT_TRUE(IsWindowClosed(15));
        EXPECT_EQ(men >= 40, IsWindowOpen(45)) << men;
        EXPECT_EQ(men >= 40, _A3_MAP::levelMessagesPending) << men;
    }
}

TEST_F(TransitionTest, AfterALevelTheMapResultReplacesTheInterface) {
    for (int code : {45, 55}) {
        for (bool mapResult : {false, true}) {
            ClearWindowTable();
            GameConfig().is_mapresult = mapResult;
            _TRANSITION::Start(code);
            RunToEnd();
            EXPECT_TRUE(IsWindowOpen(29));
            // The map result flag chooses between window 3 and window 33 after codes 45 and 55,
            // with 29 open either way.
            EXPECT_EQ(!mapResult, IsWindowOpen(3)) << code;
            EXPECT_EQ(mapResult, IsWindowOpen(33)) << code;
        }
    }
}

// The second level's win pays the city's income (only the first's does
// not), so with the map result on its window must come before the new men.
TEST_F(TransitionTest, FirstLevelsOfTheGameShowTheNewMen) {
    // `levelCommon` and `mapResult` are the inputs; the three bools give the expected state of
    // windows 3, 39 and 33.
    struct Case {
        int levelCommon;
        bool mapResult;
        bool mapInterface, newMen, income;
    };
    const Case cases[] = {
        {1, false, true, false, false},
        {1, true, true, false, false},
        {2, false, true, true, false},
        {2, true, false, false, true},
    };
    Profile().chapter = 0;
    // Chapter 0 with 3 men won is shared by every case, so only the level and the map result flag
    // vary.
    _LEVEL_SESSION::menWon = 3;
    for (const Case& c : cases) {
        ClearWindowTable();
        GameConfig().is_mapresult = c.mapResult;
        Profile().level_common = c.levelCommon;
        _TRANSITION::Start(51);
        RunToEnd();
        // The label names the case in each failure message, since the same checks run four times.
        const std::string at = "level_common " + std::to_string(c.levelCommon) + (c.mapResult ? ", map result" : "");
        EXPECT_TRUE(IsWindowOpen(29)) << at;
        EXPECT_EQ(c.mapInterface, IsWindowOpen(3)) << at;
        EXPECT_EQ(c.newMen, IsWindowOpen(39)) << at;
        EXPECT_EQ(c.income, IsWindowOpen(33)) << at;
    }
}

TEST_F(TransitionTest, StartWhileRunningIsDropped) {
    Open({2, 29});
    // The second Start arrives while code 9 is covering and is dropped, as are its sound and its
    // action.
    _TRANSITION::Start(9);
    _TRANSITION::Start(40);
    EXPECT_EQ(9, _TRANSITION::GetCode());
    EXPECT_EQ(1, Started("trans_cloud_start"));
    RunToMidPoint();
    ASSERT_TRUE(_TRANSITION::IsRunning());
    // A Start is dropped in the uncovering phase as well, not only while covering.
    _TRANSITION::Start(41);
    EXPECT_EQ(9, _TRANSITION::GetCode()) << "dropped while uncovering too";
    FinishPhase();
    _TRANSITION::Update();
    EXPECT_TRUE(IsWindowOpen(25));
    // Window 21 stays closed because the action of neither 40 nor 41 ran.
    EXPECT_TRUE(IsWindowClosed(21)) << "the dropped codes never act";

    _TRANSITION::Start(37);
    EXPECT_EQ(37, _TRANSITION::GetCode()) << "accepted once idle";
}

TEST_F(TransitionTest, InputIsLockedOnlyWhileCovering) {
    _TRANSITION::Start(11);
    EXPECT_TRUE(_TRANSITION::IsStarting());
    // Rendering and updating for three frames does not end the cover; only a finished effect does.
    for (int frame = 0; frame < 3; ++frame) {
        _TRANSITION::Render();
        _TRANSITION::Update();
    }
    EXPECT_TRUE(_TRANSITION::IsStarting());
    RunToMidPoint();
    EXPECT_FALSE(_TRANSITION::IsStarting());
    EXPECT_TRUE(_TRANSITION::IsRunning());
    // With a transition running, Reset returns true and stops it, but keeps the node and the code
    // for later reads.
    EXPECT_TRUE(_TRANSITION::Reset());
    EXPECT_FALSE(_TRANSITION::IsRunning());
    EXPECT_EQ("trans_cloud_end_3", NodeName()) << "reset keeps the node";
    EXPECT_EQ(11, _TRANSITION::GetCode());
}

TEST_F(TransitionTest, MissingNodeOrEffectFinishesThePhase) {
    // The three faults each break the covering node a different way: the node is removed, its
    // effect names an unknown id, or its effect is removed.
    const char* faults[] = {
        "NODES.trans_cloud_start_3 = nil",
        "NODES.trans_cloud_start_3.fx = 'fx_gone'",
        "NODES.trans_cloud_start_3.fx = nil",
    };
    for (const char* fault : faults) {
        // DoString edits the live NODES table that the next lookup reads.
        ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString(fault, "fault"));
        ClearWindowTable();
        Open({13});
        _TRANSITION::Start(2);
        // With no effect to wait on, a single Update runs the action at once, so input is unlocked
        // and the loading phase is set.
        _TRANSITION::Update();
        EXPECT_FALSE(_TRANSITION::IsStarting()) << fault << ": input is not locked";
        EXPECT_TRUE(_A13_LOGO::loadingPhase) << fault;
        // The table is reloaded so the next fault starts from intact descriptors.
        ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoFile("data/engine/transitions.lua"));
        _TRANSITION::Reset();
    }

    ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString("NODES.trans_cloud_end_3 = nil", "fault"));
    _TRANSITION::Start(2);
    RunToMidPoint();
    EXPECT_FALSE(_TRANSITION::IsRunning()) << "a missing uncovering node ends with the action";
    // The missing node is logged exactly once under its id in brackets.
    EXPECT_EQ(1, env.CountLines("[trans_cloud_end_3]"));
}

TEST_F(TransitionTest, CodeOutsideTheTableIsRefused) {
    // Codes -1 and 61 lie just outside the 0 to 60 range used above, and 1000 far outside it. Each
    // refused code logs one error.
    for (int code : {-1, 61, 1000}) {
        _TRANSITION::Start(code);
        EXPECT_FALSE(_TRANSITION::IsRunning()) << code;
    }
    EXPECT_EQ(3u, env.Errors().size());
}

TEST_F(TransitionTest, ContentLoadsWithoutErrors) {
    for (const char* id : {"trans_fadeout", "trans_fadein", "trans_cloud_start_3", "trans_cloud_start_3_loading",
                           "trans_cloud_end_3"}) {
        p_engine::NodePtr node = p_engine::GetNode(id);
        ASSERT_TRUE(node->GetFx()) << id;
        // A fresh effect must not already be finished, or its phase would end on the first Update.
        EXPECT_FALSE(node->GetFx()->IsFinished()) << id << ": the phase lasts";
        EXPECT_GT(node->GetFx()->GetLifetime(), 0.0f) << id;
        for (const p_engine::NodePtr& child : node->GetChildren()) {
            ASSERT_TRUE(child->GetFx()) << child->GetName();
            // Each child's effect must end no later than its node's.
            EXPECT_LE(child->GetFx()->GetLifetime(), node->GetFx()->GetLifetime()) << child->GetName();
        }
    }
    // Without a graphics layer no picture loads; every other error is a
    // fault of the descriptors.
    for (const std::string& line : env.Errors())
        if (line.find("can't load texture") == std::string::npos) ADD_FAILURE() << line;
}

}  // namespace

namespace {

// Pixels of the last drawn frame on a 16-pixel grid whose channels are all
// at least `floor`, as a share of the grid.
double ShareBrighterThan(int floor) {
    // A 1024 by 768 frame sampled every 16 pixels gives a 64 by 48 grid of 3072 samples. A sample
    // counts when red (bits 16 to 23), green (8 to 15) and blue (0 to 7) all reach `floor`; the
    // top byte is ignored. With floor 1, a pure red pixel does not count because its green is 0.
    platform::HeadlessGraphics* gfx = platform::CurrentHeadless();
    long bright = 0, total = 0;
    for (int y = 0; y < 768; y += 16) {
        for (int x = 0; x < 1024; x += 16) {
            const uint32_t px = gfx->PixelAt(x, y);
            const bool lit = int((px >> 16) & 255) >= floor && int((px >> 8) & 255) >= floor && int(px & 255) >= floor;
            bright += lit;
            ++total;
        }
    }
    return static_cast<double>(bright) / static_cast<double>(total);
}

}  // namespace

// Drawn headless: at the mid-point the clouds hide the whole (black) screen,
// and once uncovered nothing of them is left.
TEST(TransitionLook, CloudsCoverTheWholeScreenAtTheMidPoint) {
    using namespace p_engine;
    testsupport::HeadlessEngine env;
    const platform::HeadlessOptions opt = testsupport::Frames(400, 1.0f / 60);
    ClearWindowTable();

    for (int code : {2, 4}) {
        // Each code gets a freshly prepared engine and game screen, so the second run does not
        // start from the first's frame.
        env.Prepare(opt);
        testsupport::UseGameScreen();
        long frame = 0;
        double coveredAtMidPoint = -1, litWhenOver = -1;
        bool wasStarting = false;
        auto onFrame = [&] {
            // The first frame reloads the transition table and starts the code from inside the
            // running engine.
            if (frame++ == 0) {
                Lua::GetEngineLuaState()->DoFile("data/engine/transitions.lua");
                _TRANSITION::Reset();
                _TRANSITION::Start(code);
            }
            // The frame drawn last is the first after the action: the new
            // screen must not show yet.
            if (wasStarting && _TRANSITION::IsRunning() && !_TRANSITION::IsStarting() && coveredAtMidPoint < 0)
                coveredAtMidPoint = ShareBrighterThan(150);
            wasStarting = _TRANSITION::IsStarting();
            _TRANSITION::Update();
            // `frame > 1` skips the first frame, on which the transition was only just started.
            if (!_TRANSITION::IsRunning() && frame > 1) {
                litWhenOver = ShareBrighterThan(1);
                // RequestQuit ends `env.Run` once the transition is idle.
                RequestQuit();
            }
            return false;
        };
        auto onRender = [] {
            _TRANSITION::Render();
            return false;
        };
        ASSERT_TRUE(env.Run(onFrame, onRender));
        _TRANSITION::Reset();

        // The exact comparisons need every one of the 3072 samples: all bright at floor 150 at the
        // mid-point, and none with all channels lit once the transition is over.
        EXPECT_EQ(1.0, coveredAtMidPoint) << code;
        EXPECT_EQ(0.0, litWhenOver) << code;
        // The run must last between 101 and 199 frames.
        EXPECT_GT(frame, 100) << code << ": both phases take their time";
        EXPECT_LT(frame, 200) << code;
    }
}
