// Every script in tests/scenarios/ is one test case: the real game started
// headless on the built content, played by the script, ended through its own
// quit path, and failed by any log error the script does not expect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_fnt.h"
#include "platform/headless/headless_graphics.h"
#include "game/shell/entry.h"
#include "engine/p_lua.h"
#include "game/shell/init_game.h"
#include "game/shell/level_session.h"
#include "game/shell/lua_text.h"
#include "game/shell/player_list.h"
#include "game/shell/profile.h"
#include "game/shell/preload.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"
#include "game/windows/front/a13_logo.h"
#include "game/windows/front/a4_pause.h"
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

int LivePlayers() {
    int n = 0;
    for (bool live : game::ProfileList().is_live) n += live ? 1 : 0;
    return n;
}

// The music volume "options.lua" holds; -1 when it names none.
int SavedMusicVolume() {
    std::ifstream in(game::StoragePath("options.lua"));
    for (std::string line; std::getline(in, line);) {
        int volume = 0;
        if (std::sscanf(line.c_str(), "music_volume = %d;", &volume) == 1) return volume;
    }
    return -1;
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
        {"profile_score", [](int score) { return game::Profile().score == score; }},
        {"players", [](int n) { return LivePlayers() == n; }},
        {"active_slot", [](int k) { return game::ProfileList().active_num == k; }},
        {"saved_music_volume", [](int volume) { return SavedMusicVolume() == volume; }},
    };
    o.actions = {
        // One character a frame, as the keyboard gives them: a step per
        // character of a UTF-8 text.
        {"type_char",
         [](const testsupport::ScenarioArg& arg) -> std::string {
             const std::u16string chars = p_engine::Utf8ToUtf16(arg.text);
             if (arg.type != testsupport::ScenarioArg::kText || chars.size() != 1) return "type_char takes one character";
             platform::CurrentHeadless()->TypeChar(chars[0]);
             return "";
         }},
        // The level screen's Escape, until the level screen handles it.
        {"open_pause",
         [](const testsupport::ScenarioArg&) -> std::string {
             game::_A4_PAUSE::Open();
             return "";
         }},
        {"score_points",
         [](const testsupport::ScenarioArg& arg) -> std::string {
             if (arg.type != testsupport::ScenarioArg::kNumber) return "score_points takes a number";
             game::Profile().score += arg.number;
             return "";
         }},
        {"start_transition",
         [](const testsupport::ScenarioArg& arg) -> std::string {
             if (arg.type != testsupport::ScenarioArg::kNumber) return "start_transition takes a code";
             game::_TRANSITION::Start(arg.number);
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
