// The real game started headless over hostile and damaged player files, and
// ended by the system's quit signals: no file can crash, hang, hijack or
// wipe the start, and a signal ends the game through its exit saves.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "game/level/level_counters.h"
#include "game/shell/entry.h"
#include "game/shell/init_game.h"
#include "game/shell/options.h"
#include "game/shell/player_list.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"
#include "support/engine/hostile_files.h"
#include "support/engine/scenario.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using testsupport::Scenario;
using testsupport::ScenarioArg;
using testsupport::ScenarioStep;

namespace {

const std::string kReturningPlayer = std::string(TOLLAMIR_TEST_DATA) + "/../scenarios/returning_player";
const char* const kFiles[] = {"config.lua", "options.lua", "profile_list.lua", "profile_0.lua"};

constexpr int kLogo = 13;
constexpr int kMainMenu = 2;
constexpr int kLevelScreen = 1;
constexpr int kContinueToLevel = 13;  // transition code

ScenarioStep Wait(std::vector<testsupport::ScenarioCondition> conditions, long timeout) {
    ScenarioStep s;
    s.wait = std::move(conditions);
    s.timeout = timeout;
    return s;
}

ScenarioStep Call(const std::string& action, int arg = 0) {
    ScenarioStep s;
    s.kind = ScenarioStep::kCall;
    s.text = action;
    s.arg.type = ScenarioArg::kNumber;
    s.arg.number = arg;
    return s;
}

ScenarioStep Key(int key) {
    ScenarioStep s;
    s.kind = ScenarioStep::kKey;
    s.key = key;
    return s;
}

ScenarioStep Close(long after) {
    ScenarioStep s;
    s.kind = ScenarioStep::kClose;
    s.after = after;
    return s;
}

testsupport::ScenarioRunOptions GameOptions(const std::string& home) {
    testsupport::ScenarioRunOptions o;
    o.entry = game::GameMain;
    o.seed = [](unsigned seed) { game::SetStartSeed(seed); };
    o.storageHome = home;
    o.conditions = {
        {"window_open", [](int id) { return game::IsWindowOpen(id); }},
        {"transition_idle", [](int) { return !game::_TRANSITION::IsRunning(); }},
    };
    o.actions = {
        {"start_transition",
         [](const ScenarioArg& arg) {
             game::_TRANSITION::Start(arg.number);
             return std::string();
         }},
        // Values that only the exit saves can bring to the files.
        {"change_everything",
         [](const ScenarioArg&) {
             game::Profile().stat[0] = 4242;
             game::Options().mouse_factor = game::MouseFactorOf(9);
             game::ProfileList().next_uin = 77;
             p_engine::Settings().customCursor = true;
             return std::string();
         }},
        {"sigterm",
         [](const ScenarioArg&) {
             std::raise(SIGTERM);
             return std::string();
         }},
    };
    return o;
}

std::string StorageOf(const std::string& home) { return home + "/PellimorGames/Tollamir 2"; }

std::vector<std::string> Matching(const std::vector<std::string>& lines, const std::string& part) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (l.find(part) != std::string::npos) out.push_back(l);
    return out;
}

}  // namespace

// Each file tried as every player file: the start takes at most 2 s, the file
// is kept aside with one Error line, nothing of it runs, and the other files
// keep what they hold.
TEST(StartGuards, HostilePlayerFilesNeverStopTheStart) {
    testsupport::TempDir scratch;
    const std::string marker = scratch.File("marker");
    for (const testsupport::Hostile& h : testsupport::HostileFiles(marker)) {
        for (const char* target : kFiles) {
            SCOPED_TRACE(std::string(h.name) + " as " + target);
            testsupport::TempDir home;
            const std::string storage = StorageOf(home.path());
            fs::create_directories(storage);
            fs::copy(kReturningPlayer, storage, fs::copy_options::recursive);
            testsupport::WriteFile(storage + "/" + target, h.text);

            const bool list = std::string(target) == "profile_list.lua";
            const std::string profile = testsupport::ReadFile(storage + "/profile_0.lua");
            Scenario sc;
            sc.name = h.name;
            sc.frameSeconds = 0.02f;
            sc.maxFrames = 100;
            sc.expectErrors = {target};
            // Without its list, the player's profile is kept aside too, so
            // that no new player is written over it.
            if (list) sc.expectErrors.push_back("profile_0.lua");
            sc.Then(Wait({{"window_open", kLogo, ""}}, 10)).Then(Close(2));
            const auto start = std::chrono::steady_clock::now();
            const testsupport::ScenarioResult r = testsupport::RunScenario(sc, GameOptions(home.path()));
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

            EXPECT_TRUE(r.Passed()) << r.Report();
            EXPECT_LT(seconds, 60.0) << "a hostile file that hangs the reader never ends; a loaded machine takes seconds";
            EXPECT_TRUE(r.endedByItself);
            ASSERT_EQ(list ? 2u : 1u, r.logErrors.size()) << r.log;
            EXPECT_EQ(1u, Matching(r.logErrors, std::string(target) + ".bad-1]").size()) << r.log;
            EXPECT_EQ(h.text, testsupport::ReadFile(storage + "/" + target + ".bad-1"));
            EXPECT_FALSE(fs::exists(marker));
            for (const char* other : kFiles) {
                if (std::string(other) == target) continue;
                const bool aside = list && std::string(other) == "profile_0.lua";
                EXPECT_EQ(aside, fs::exists(storage + "/" + other + ".bad-1")) << other;
            }
            if (list) {
                EXPECT_EQ(profile, testsupport::ReadFile(storage + "/profile_0.lua.bad-1"));
            } else {
                // The returning player is still there, with her name and her file.
                EXPECT_NE(std::string::npos, testsupport::ReadFile(storage + "/profile_list.lua").find("\"Ann\""));
                EXPECT_TRUE(fs::exists(storage + "/profile_0.lua"));
            }
        }
    }
}

// SIGTERM at the main menu and during a level: the game ends by itself,
// without the exit confirmation, and every file holds the run's last values.
TEST(StartGuards, QuitSignalEndsThroughTheExitSaves) {
    for (const bool inLevel : {false, true}) {
        SCOPED_TRACE(inLevel ? "during a level" : "at the main menu");
        testsupport::TempDir home;
        const std::string storage = StorageOf(home.path());
        fs::create_directories(storage);
        fs::copy(kReturningPlayer, storage, fs::copy_options::recursive);

        Scenario sc;
        sc.name = "sigterm";
        sc.frameSeconds = 0.02f;
        sc.maxFrames = 2500;
        sc.Then(Wait({{"window_open", kMainMenu, ""}, {"transition_idle", 0, ""}}, 1200));
        if (inLevel) {
            sc.Then(Call("start_transition", kContinueToLevel));
            sc.Then(Wait({{"window_open", kLevelScreen, ""}, {"transition_idle", 0, ""}}, 400));
        }
        sc.Then(Call("change_everything")).Then(Call("sigterm"));
        const testsupport::ScenarioResult r = testsupport::RunScenario(sc, GameOptions(home.path()));
        EXPECT_TRUE(r.Passed()) << r.Report();
        EXPECT_TRUE(r.endedByItself);
        EXPECT_LT(r.frames, sc.maxFrames);
        EXPECT_FALSE(game::IsWindowOpen(22)) << "the exit confirmation opened";

        EXPECT_NE(std::string::npos, testsupport::ReadFile(storage + "/profile_0.lua").find("\nstat_chains = 4242;"));
        EXPECT_NE(std::string::npos, testsupport::ReadFile(storage + "/options.lua").find("mouse_sen = 9;"));
        EXPECT_NE(std::string::npos, testsupport::ReadFile(storage + "/profile_list.lua").find("next_uin = 77;"));
        EXPECT_NE(std::string::npos, testsupport::ReadFile(storage + "/config.lua").find("custom_cursor = 1;"));
    }
}

// A link, a named pipe and a folder planted where the game writes: the
// temporary file of each player file, the log, the lock and the next
// screenshot. Nothing is written through the link into its target, nothing
// waits on the pipe, the run ends within a bound, the old file stays as it
// was, and one Error line (for the lock, the message on standard error)
// names the path in the way. A shot passes the taken name by.
TEST(StartGuards, LinksPipesAndFoldersInTheStorageFolderBlockNothing) {
    enum class Place { kPlayerFile, kLog, kLock, kShot };
    const struct {
        const char* name;  // the file the game writes
        Place place;
    } places[] = {
        {"config.lua", Place::kPlayerFile}, {"options.lua", Place::kPlayerFile},
        {"profile_list.lua", Place::kPlayerFile}, {"profile_0.lua", Place::kPlayerFile},
        {"game.log", Place::kLog}, {"Tollamir_2.lock", Place::kLock}, {"shot000.png", Place::kShot},
    };
    enum class Kind { kLink, kPipe, kFolder };
    const Kind kinds[] = {Kind::kLink, Kind::kPipe, Kind::kFolder};
    const char* const kKindNames[] = {"a symbolic link", "a named pipe", "a folder"};

    for (const auto& place : places) {
        for (const Kind kind : kinds) {
            const char* kindName = kKindNames[static_cast<int>(kind)];
            SCOPED_TRACE(std::string(place.name) + " blocked by " + kindName);
            testsupport::TempDir home, outside;
            const std::string storage = StorageOf(home.path());
            fs::create_directories(storage);
            fs::copy(kReturningPlayer, storage, fs::copy_options::recursive);
            const bool playerFile = place.place == Place::kPlayerFile;
            const std::string file = storage + "/" + place.name;
            const std::string blocked = playerFile ? file + ".new" : file;
            const std::string old = playerFile ? testsupport::ReadFile(file) : "";
            const std::string victim = outside.File("victim");
            testsupport::WriteFile(victim, "victim");
            switch (kind) {
                case Kind::kLink: ASSERT_EQ(0, symlink(victim.c_str(), blocked.c_str())); break;
                case Kind::kPipe: ASSERT_EQ(0, mkfifo(blocked.c_str(), 0644)); break;
                case Kind::kFolder: ASSERT_TRUE(fs::create_directory(blocked)); break;
            }

            Scenario sc;
            sc.name = "blocked storage file";
            sc.frameSeconds = 0.02f;
            sc.maxFrames = 100;
            if (playerFile) sc.expectErrors = {place.name};
            if (place.place == Place::kLog) sc.expectErrors = {"game.log"};
            sc.Then(Wait({{"window_open", kLogo, ""}}, 10));
            if (place.place == Place::kShot) sc.Then(Key(113));  // F2
            sc.Then(Close(2));
            testsupport::ScenarioRunOptions o = GameOptions(home.path());
            int exitCode = -1;
            o.entry = [&exitCode] { return exitCode = game::GameMain(); };

            testing::internal::CaptureStderr();
            const auto start = std::chrono::steady_clock::now();
            const testsupport::ScenarioResult r = testsupport::RunScenario(sc, o);
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const std::string err = testing::internal::GetCapturedStderr();

            EXPECT_LT(seconds, 60.0) << "a wait on the pipe never ends; a loaded machine takes seconds";
            EXPECT_EQ("victim", testsupport::ReadFile(victim));
            std::vector<std::string> naming = Matching(r.logErrors, "[" + blocked + "]");
            switch (place.place) {
                case Place::kPlayerFile:
                    EXPECT_TRUE(r.Passed()) << r.Report();
                    EXPECT_EQ(old, testsupport::ReadFile(file));
                    EXPECT_TRUE(fs::is_symlink(blocked) || fs::exists(blocked)) << "left as it was";
                    break;
                case Place::kLog:
                    // Set aside whole; a fresh log holds this run.
                    EXPECT_TRUE(r.Passed()) << r.Report();
                    EXPECT_TRUE(fs::is_symlink(file + ".bad-1") || fs::exists(file + ".bad-1"));
                    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
                    break;
                case Place::kLock:
                    // Not run on these files at all: no log, no save.
                    EXPECT_NE(0, exitCode);
                    EXPECT_EQ(0, r.frames);
                    EXPECT_FALSE(fs::exists(storage + "/game.log"));
                    EXPECT_NE(std::string::npos, err.find("can't use its storage folder [" + storage + "]")) << err;
                    naming = Matching({err}, "[" + blocked + "] is " + kindName);
                    break;
                case Place::kShot:
                    EXPECT_TRUE(r.Passed()) << r.Report();
                    EXPECT_TRUE(fs::is_regular_file(storage + "/shot001.png"));
                    naming = {"(a taken name is passed by)"};
                    break;
            }
            EXPECT_EQ(1u, naming.size()) << r.log << err;
            if (place.place != Place::kLock && place.place != Place::kShot) {
                EXPECT_EQ(1u, r.logErrors.size()) << r.log;
            }
        }
    }
}
