// Every script in tests/scenarios/ is one test case: the real game started
// headless on the built content, played by the script, ended through its own
// quit path, and failed by any log error the script does not expect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "game/shell/entry.h"
#include "game/level/g_int_timer.h"
#include "game/level/g_level.h"
#include "game/level/g_level_stat.h"
#include "game/windows/level/a35_levelstart.h"
#include "engine/p_lua.h"
#include "game/shell/init_game.h"
#include "game/shell/level_session.h"
#include "game/shell/profile.h"
#include "game/shell/preload.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"
#include "game/windows/front/a13_logo.h"
#include "support/engine/scenario.h"

namespace fs = std::filesystem;

namespace {

const std::string kScenarioDir = std::string(TOLLAMIR_TEST_DATA) + "/../scenarios";

std::vector<std::string> ScenarioFiles() {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(kScenarioDir, ec))
        if (e.path().extension() == ".lua") files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

testsupport::ScenarioRunOptions GameOptions(const std::string& name) {
    testsupport::ScenarioRunOptions o;
    o.entry = game::GameMain;
    o.seed = [](unsigned seed) { game::SetStartSeed(seed); };
    o.shotDir = (fs::path(TOLLAMIR_TEST_CONTENT).parent_path() / "scenario_shots" / name).string();
    o.conditions = {
        {"window_open", [](int id) { return game::IsWindowOpen(id); }},
        {"window_closed", [](int id) { return game::IsWindowClosed(id); }},
        {"transition_code", [](int code) { return game::_TRANSITION::GetCode() == code; }},
        {"transition_covering", [](int) { return game::_TRANSITION::IsStarting(); }},
        {"transition_uncovering",
         [](int) { return game::_TRANSITION::IsRunning() && !game::_TRANSITION::IsStarting(); }},
        {"transition_idle", [](int) { return !game::_TRANSITION::IsRunning(); }},
        {"loading", [](int) { return game::_A13_LOGO::loadingPhase; }},
        {"loading_done", [](int) { return game::_A13_LOGO::loadingDone; }},
        {"preload_at_least", [](int n) { return game::PreloadCounter() >= n; }},
        {"fullscreen", [](int on) { return p_engine::Settings().fullscreen == (on != 0); }},
        {"level_snapshot_held", [](int) { return game::_LEVEL_SESSION::snapshotHeld; }},
        {"level_file_ran",
         [](int) { return game::_LEVEL_SESSION::LevelFileState().GetGlobal("tiles").IsTable(); }},
        {"level_play_started", [](int) { return game::_LEVEL_SESSION::playStarted; }},
        {"level_fail_requested", [](int) { return game::_G_LEVEL::Level().failRequested; }},
        {"level_win_requested", [](int) { return game::_G_LEVEL::Level().winRequested; }},
        {"level_time_left_below", [](int ms) { return game::_G_INT_TIMER::panel.time_left < ms; }},
        {"level_warning_on", [](int) { return game::_G_INT_TIMER::panel.warning_on; }},
        {"level_mode_puzzle", [](int) { return game::_LEVEL_SESSION::levelMode == "puzzle"; }},
        {"level_turns_left", [](int n) { return game::_G_INT_TIMER::puzzleTurnsLeft == n; }},
    };
    o.actions = {
        {"start_transition",
         [](const testsupport::ScenarioArg& arg) -> std::string {
             if (arg.type != testsupport::ScenarioArg::kNumber) return "start_transition takes a code";
             game::_TRANSITION::Start(arg.number);
             return "";
         }},
        // Which basic level of the chapter the player's progress reached.
        {"profile_level_basic",
         [](const testsupport::ScenarioArg& arg) -> std::string {
             if (arg.type != testsupport::ScenarioArg::kNumber) return "profile_level_basic takes a number";
             game::Profile().level_basic = static_cast<int>(arg.number);
             return "";
         }},
        // What the level-start window does when it has gone.
        {"level_begin_play",
         [](const testsupport::ScenarioArg&) -> std::string {
             if (!game::IsWindowOpen(35)) return "the level-start window is not open";
             game::_A35_LEVELSTART::Close();
             game::_LEVEL_SESSION::levelPopup = false;
             game::BeginLevelPlay();
             return "";
         }},
        // A chain the field has taken off the board: the first starts the
        // clock, and in a puzzle level each uses a turn.
        {"field_chain",
         [](const testsupport::ScenarioArg&) -> std::string {
             game::_G_LEVEL_STAT::AddTurn();
             return "";
         }},
        // From now on the field waits for the player in every frame: a
        // delayed call that renews itself runs first in each update of the
        // level. Renewed for one and a half frames of 100 ms, it comes due
        // once in every frame (a shorter delay would come due again in the
        // same walk).
        {"field_waits_for_the_player",
         [](const testsupport::ScenarioArg&) -> std::string {
             struct Idle {
                 static void Report() {
                     game::_G_LEVEL_STAT::SetFieldIdle();
                     game::_LEVEL_SESSION::DelayedCalls().Add(Report, 150);
                 }
             };
             Idle::Report();
             return "";
         }},
    };
    return o;
}

class ScenarioTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ScenarioTest, PlaysThrough) {
    testsupport::Scenario sc;
    std::string error;
    ASSERT_TRUE(testsupport::LoadScenario(GetParam(), &sc, &error)) << error;
    testsupport::ScenarioResult r = testsupport::RunScenario(sc, GameOptions(sc.name));
    EXPECT_TRUE(r.Passed()) << r.Report() << "--- game.log ---\n" << r.log;
    for (const std::string& shot : r.screenshots) std::cout << "screenshot: " << shot << "\n";
}

std::string CaseName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = fs::path(info.param).stem().string();
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScenarioTest, ::testing::ValuesIn(ScenarioFiles()), CaseName);

}  // namespace
