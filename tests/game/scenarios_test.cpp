// Every script in tests/scenarios/ is one test case: the real game started
// headless on the built content, played by the script, ended through its own
// quit path, and failed by any log error the script does not expect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "game/shell/entry.h"
#include "engine/p_lua.h"
#include "game/shell/init_game.h"
#include "game/shell/level_session.h"
#include "game/shell/preload.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"
#include "game/windows/front/a13_logo.h"
#include "game/level/g_int_timer.h"
#include "game/level/level_counters.h"
#include "game/shell/profile.h"
#include "game/windows/level/a36_levelfailed.h"
#include "game/windows/level/a7_levelsummary.h"
#include "game/windows/level/a8_tips.h"
#include "support/engine/golden.h"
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

// The level's end as the level screen books it, for the windows that follow:
// a lost level gives its counters back and opens window 36; a won one
// leaves its results on the timer panel and opens window 7.
std::string FailLevel(const testsupport::ScenarioArg&) {
    game::RestoreLevelStartCounters();
    game::_A36_LEVELFAILED::Open();
    return "";
}

std::string WinLevel(const testsupport::ScenarioArg& arg) {
    namespace T = game::_G_INT_TIMER;
    T::gold = 120;
    T::score = 4350;
    T::scorePart = 43;
    T::timePrize = 35;
    T::timeRemainingMs = 95000;
    T::rank = arg.type == testsupport::ScenarioArg::kNumber ? arg.number : 0;
    T::rankPrize = 50;
    T::chestPart = 0;
    game::_A7_LEVELSUMMARY::Open();
    return "";
}

// Compares a screenshot of this run with its stored picture in
// tests/data/game/flow/ (stored first with TOLLAMIR_UPDATE_GOLDEN=1).
std::string MatchesGolden(const std::string& shotDir, const testsupport::ScenarioArg& arg) {
    if (arg.type != testsupport::ScenarioArg::kText) return "golden takes a screenshot name";
    const std::string shot = shotDir + "/" + arg.text + ".png";
    const std::string golden = std::string(TOLLAMIR_TEST_DATA) + "/game/flow/" + arg.text + ".png";
    if (std::getenv("TOLLAMIR_UPDATE_GOLDEN")) {
        std::error_code ec;
        fs::create_directories(fs::path(golden).parent_path(), ec);
        fs::copy_file(shot, golden, fs::copy_options::overwrite_existing, ec);
        if (ec) return "cannot store " + golden + ": " + ec.message();
    }
    const std::vector<uint32_t> frame = testsupport::ReadPicture(shot);
    const std::vector<uint32_t> stored = testsupport::ReadPicture(golden);
    if (frame.empty()) return "no screenshot " + shot;
    if (stored.size() != frame.size()) return "no stored picture of the same size at " + golden;
    long off = 0;
    double sum = 0;
    for (size_t i = 0; i < frame.size(); ++i) {
        const int d = testsupport::PixelDiff(frame[i], stored[i]);
        off += d > 40;
        sum += d;
    }
    const double mean = sum / static_cast<double>(frame.size());
    if (off >= 1500 || mean >= 1.5)
        return arg.text + " strays from its stored picture: " + std::to_string(off) + " pixels off, mean " +
               std::to_string(mean);
    return "";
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
        {"level_popup", [](int on) { return game::_LEVEL_SESSION::levelPopup == (on != 0); }},
        {"profile_skips", [](int n) { return game::Profile().skips == n; }},
        {"tip_shown", [](int tip) { return !game::Profile().is_tip[tip]; }},
        {"draw_finished", [](int) { return game::_A7_LEVELSUMMARY::DrawFinished(); }},
        // Does what the level screen does for the tips each frame (ask for
        // the board's tips, tick the board's queue) until the tip window is
        // open.
        {"board_tip_open",
         [](int) {
             game::_A8_TIPS::RequestBoardTips();
             game::_A8_TIPS::Tick(game::_A8_TIPS::kBoard);
             return game::_A8_TIPS::IsOpen();
         }},
    };
    o.actions = {
        {"start_transition",
         [](const testsupport::ScenarioArg& arg) -> std::string {
             if (arg.type != testsupport::ScenarioArg::kNumber) return "start_transition takes a code";
             game::_TRANSITION::Start(arg.number);
             return "";
         }},
        {"fail_level", FailLevel},
        {"win_level", WinLevel},
        {"golden", [shotDir = o.shotDir](const testsupport::ScenarioArg& arg) { return MatchesGolden(shotDir, arg); }},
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
