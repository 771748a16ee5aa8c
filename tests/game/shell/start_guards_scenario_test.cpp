// The real game started headless over hostile and damaged player files, and
// ended by the system's quit signals: no file can crash, hang, hijack or
// wipe the start, and a signal ends the game through its exit saves.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_fstreams.h"
#include "engine/p_lua.h"
#include "engine/p_wallpaper.h"
#include "game/level/level_counters.h"
#include "game/shell/entry.h"
#include "game/shell/game_config.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/hero_ids.h"
#include "game/shell/init_game.h"
#include "game/shell/level_session.h"
#include "game/shell/options.h"
#include "game/shell/player_list.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_state.h"
#include "game/windows/front/a6_highscores.h"
#include "platform/os.h"
#include "support/engine/hostile_files.h"
#include "support/engine/scenario.h"
#include "support/read_only_folder.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using testsupport::Scenario;
using testsupport::ScenarioArg;
using testsupport::ScenarioStep;

namespace {

const std::string kReturningPlayer = std::string(TOLLAMIR_TEST_DATA) + "/../scenarios/returning_player";
const char* const kFiles[] = {"config.lua", "options.lua", "profile_list.lua", "profile_0.lua"};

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
        // The writers that the exit saves do not reach.
        {"save_high_scores",
         [](const ScenarioArg&) {
             game::_A6_HIGHSCORES::AddResult(game::_A6_HIGHSCORES::Rows(), "Ann", 4242);
             return game::_A6_HIGHSCORES::Save() ? std::string() : std::string("high scores not saved");
         }},
        {"save_wallpaper",
         [](const ScenarioArg&) {
             p_engine::Lua::StackValue textures = p_engine::Lua::GetEngineLuaState()->GetGlobal("TEXTURES");
             const std::string image =
                 textures.GetField("wallpaper_preview_" + game::HeroNameByIndex(1)).GetField("file").ToString();
             const bool ok = p_engine::ConvertImageToBmpChecked(image, p_engine::GetStorageDir() + "/tlm2.bmp");
             return ok ? std::string() : std::string("wallpaper not saved");
         }},
        {"game_log",
         [](const ScenarioArg&) {
             game::GameConfig().is_gamelog = true;
             game::GameLog("a line of play");
             game::GameConfig().is_gamelog = false;
             return std::string();
         }},
        {"full_disk",
         [](const ScenarioArg& arg) {
             platform::SetWriteFailureForTests(arg.number != 0 ? ENOSPC : 0);
             return std::string();
         }},
    };
    return o;
}

std::string StorageOf(const std::string& home) { return home + "/PellimorGames/Tollamir 2"; }

int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

std::vector<std::string> Matching(const std::vector<std::string>& lines, const std::string& part) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (l.find(part) != std::string::npos) out.push_back(l);
    return out;
}

// Each case runs the game, which leaves its configuration read and may
// leave a transition running or a level open; a later test of the program
// may assume none.
class StartGuards : public ::testing::Test {
protected:
    void TearDown() override {
        game::GameConfig() = game::_GAME_CONFIG();
        game::_TRANSITION::Reset();
        game::_LEVEL_SESSION::Reset();
    }
};

}  // namespace

// Each file tried as every player file: the start takes at most 2 s, the file
// is kept aside with one Error line, nothing of it runs, and the other files
// keep what they hold.
TEST_F(StartGuards, HostilePlayerFilesNeverStopTheStart) {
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
            sc.Then(Wait({{"window_open", game::window_id::kLogo, ""}}, 10)).Then(Close(2));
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
TEST_F(StartGuards, QuitSignalEndsThroughTheExitSaves) {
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
        sc.Then(Wait({{"window_open", game::window_id::kMainMenu, ""}, {"transition_idle", 0, ""}}, 1200));
        if (inLevel) {
            sc.Then(Call("start_transition", kContinueToLevel));
            sc.Then(Wait({{"window_open", game::window_id::kLevel, ""}, {"transition_idle", 0, ""}}, 400));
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

// SIGTERM to the game program at moments across its start, counted from the
// moment it takes its lock (the first thing it does): before the window and
// sound libraries start, while they do, while the game's data loads, at the
// logo and at the menu. Each run ends by itself within a second of the
// signal, with status 0, through its exit: the engine's last log lines
// written and every player file written again.
TEST_F(StartGuards, QuitSignalAtAnyMomentOfTheStartEndsWithinASecond) {
    const int momentsMs[] = {0, 20, 50, 100, 200, 300, 400, 500, 600, 800, 1200, 2500};
    for (const int moment : momentsMs) {
        SCOPED_TRACE("SIGTERM " + std::to_string(moment) + " ms after the lock");
        testsupport::TempDir home;
        const std::string storage = StorageOf(home.path());
        fs::create_directories(storage);
        fs::copy(kReturningPlayer, storage, fs::copy_options::recursive);
        const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
        for (const char* name : kFiles) fs::last_write_time(storage + "/" + name, old);
        const std::string lock = storage + "/Tollamir_2.lock";

        const pid_t pid = fork();
        ASSERT_NE(-1, pid);
        if (pid == 0) {
            setenv("XDG_DATA_HOME", home.path().c_str(), 1);
            setenv("TOLLAMIR_HEADLESS", "1", 1);
            setenv("TOLLAMIR_CONTENT", TOLLAMIR_TEST_CONTENT, 1);
            // The sound library probes the system's devices, as for a player.
            unsetenv("SDL_AUDIODRIVER");
            const int out = open((home.path() + "/output").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, 1);
            dup2(out, 2);
            execl(TOLLAMIR_GAME_PROGRAM, TOLLAMIR_GAME_PROGRAM, static_cast<char*>(nullptr));
            _exit(127);
        }
        using Clock = std::chrono::steady_clock;
        const auto Elapsed = [](Clock::time_point since) {
            return std::chrono::duration<double>(Clock::now() - since).count();
        };
        int status = 0;
        pid_t done = 0;
        const auto launched = Clock::now();
        while (!fs::exists(lock) && (done = waitpid(pid, &status, WNOHANG)) == 0 && Elapsed(launched) < 30)
            platform::SleepMs(1);
        platform::SleepMs(moment);
        kill(pid, SIGTERM);
        const auto signalled = Clock::now();
        while (done == 0 && (done = waitpid(pid, &status, WNOHANG)) == 0 && Elapsed(signalled) < 20)
            platform::SleepMs(2);
        const double seconds = Elapsed(signalled);
        if (done == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        const std::string output = testsupport::ReadFile(home.path() + "/output");
        ASSERT_NE(0, done) << "still running 20 s after the signal\n" << output;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << (WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status)) : "exit status")
            << "\n" << output;
        EXPECT_LT(seconds, 1.0);
        const std::string log = testsupport::ReadFile(storage + "/game.log");
        EXPECT_NE(std::string::npos, log.find("average FPS")) << log;
        for (const char* name : kFiles)
            EXPECT_GT(fs::last_write_time(storage + "/" + name), old) << name << " not saved";
        EXPECT_NE(std::string::npos, testsupport::ReadFile(storage + "/profile_list.lua").find("\"Ann\""));
    }
}

// Saves that fail, on a full disk and in a folder made read-only during the
// run: one Error line for each file naming it and why, the player told when
// the first fails during play and again at exit, a status that is not 0,
// and every file as it was before.
TEST_F(StartGuards, SavesThatFailAreToldAndTheExitIsNotZero) {
    const struct {
        const char* name;
        bool readOnly;  // else writes fail as on a full disk
    } cases[] = {{"full disk", false}, {"read-only folder", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir home;
        const std::string storage = StorageOf(home.path());
        fs::create_directories(storage);
        fs::copy(kReturningPlayer, storage, fs::copy_options::recursive);
        std::vector<std::pair<std::string, std::string>> before;
        for (const char* name : kFiles) before.push_back({name, testsupport::ReadFile(storage + "/" + name)});

        const std::string reason = !c.readOnly        ? "No space left on device"
                                   : geteuid() == 0 ? "Read-only file system"
                                                    : "Permission denied";
        Scenario sc;
        sc.name = "failed saves";
        sc.frameSeconds = 0.02f;
        sc.maxFrames = 1500;
        sc.expectErrors = {reason};
        sc.Then(Wait({{"window_open", game::window_id::kMainMenu, ""}, {"transition_idle", 0, ""}}, 1200));
        sc.Then(Call("change_everything"));
        sc.Then(Call(c.readOnly ? "read_only_folder" : "full_disk", 1));
        sc.Then(Call("save_profile"));
        sc.Then(Call("sigterm"));
        testsupport::ScenarioRunOptions o = GameOptions(home.path());
        std::unique_ptr<testsupport::ReadOnlyFolder> readOnly;
        o.actions["read_only_folder"] = [&](const ScenarioArg&) {
            readOnly = std::make_unique<testsupport::ReadOnlyFolder>(storage);
            return std::string();
        };
        // As a level won saves it.
        o.actions["save_profile"] = [](const ScenarioArg&) {
            return game::Profile().Save() ? std::string("the profile was saved") : std::string();
        };
        int exitCode = -1;
        o.entry = [&exitCode] { return exitCode = game::GameMain(); };

        testing::internal::CaptureStderr();
        const testsupport::ScenarioResult r = testsupport::RunScenario(sc, o);
        const std::string err = testing::internal::GetCapturedStderr();
        platform::SetWriteFailureForTests(0);
        const bool ran = !readOnly || readOnly->Made();
        const std::string why = readOnly ? readOnly->Why() : "";
        readOnly.reset();
        if (!ran) {
            std::printf("read-only folder case not run: %s\n", why.c_str());
            continue;
        }

        EXPECT_TRUE(r.Passed()) << r.Report();
        EXPECT_NE(0, exitCode);
        const std::string told = "Tollamir 2: Your progress could not be saved: " + reason + ". " + storage + "\n";
        EXPECT_EQ(told + told, err) << "at the failure in play and at exit";
        for (const auto& file : before) {
            EXPECT_EQ(file.second, testsupport::ReadFile(storage + "/" + file.first)) << file.first;
            EXPECT_FALSE(fs::exists(storage + "/" + file.first + ".new")) << file.first;
            const std::string named = "file [" + storage + "/" + file.first + "]";
            // The profile fails in play and again at exit.
            const size_t times = file.first == "profile_0.lua" ? 2 : 1;
            EXPECT_EQ(times, Matching(Matching(r.logErrors, named), reason + ". |").size()) << r.log;
        }
        EXPECT_EQ(5u, r.logErrors.size()) << r.log;
    }
}

// The box of a real window, as the window library shows it: a child
// process that waits for an answer no one gives, the game waiting for it.
// With g_boxSignals the child sends the game a quit signal first, as the
// system does at logout while the box is up.
std::atomic<int> g_boxesShown{0};
std::atomic<pid_t> g_boxChild{0};
bool g_boxSignals = false;
void UnansweredBox(const std::string&, const std::string&, platform::MessageIcon) {
    ++g_boxesShown;
    const pid_t game = getpid();
    const pid_t child = fork();
    if (child == 0) {
        if (g_boxSignals) {
            platform::SleepMs(100);
            kill(game, SIGTERM);
        }
        platform::SleepMs(30000);
        _exit(0);
    }
    g_boxChild = child;
    int status = 0;
    while (waitpid(child, &status, 0) == -1 && errno == EINTR) {
    }
}

// Saves that fail while the game ends on a quit signal: no one may be there
// to answer a box. Whether the signal comes before the failing exit saves
// or while the box of a failure in play is up, the game ends at once, with
// the message on standard error and in the log, a status that is not 0 and
// no box process left.
TEST_F(StartGuards, QuitSignalWithFailingSavesEndsAtOnceWithoutABox) {
    const struct {
        const char* name;
        bool failInPlay;  // a save fails in play and its box sends the signal
        int boxes;        // boxes opened
    } cases[] = {
        {"signal, then the exit saves fail", false, 0},
        {"signal while the box of a failure in play is up", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir home;
        const std::string storage = StorageOf(home.path());
        fs::create_directories(storage);
        fs::copy(kReturningPlayer, storage, fs::copy_options::recursive);

        Scenario sc;
        sc.name = "quit signal, failed saves";
        sc.frameSeconds = 0.02f;
        sc.maxFrames = 1500;
        sc.expectErrors = {"No space left on device"};
        sc.Then(Wait({{"window_open", game::window_id::kMainMenu, ""}, {"transition_idle", 0, ""}}, 1200));
        sc.Then(Call("full_disk", 1));
        sc.Then(Call(c.failInPlay ? "save_profile" : "sigterm"));
        testsupport::ScenarioRunOptions o = GameOptions(home.path());
        o.actions["save_profile"] = [](const ScenarioArg&) {
            return game::Profile().Save() ? std::string("the profile was saved") : std::string();
        };
        int exitCode = -1;
        o.entry = [&exitCode] { return exitCode = game::GameMain(); };
        g_boxesShown = 0;
        g_boxChild = 0;
        g_boxSignals = c.failInPlay;
        platform::SetMessageBoxForTests(UnansweredBox);

        testing::internal::CaptureStderr();
        const auto start = std::chrono::steady_clock::now();
        const testsupport::ScenarioResult r = testsupport::RunScenario(sc, o);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::string err = testing::internal::GetCapturedStderr();
        platform::SetMessageBoxForTests(nullptr);
        platform::SetWriteFailureForTests(0);

        EXPECT_TRUE(r.Passed()) << r.Report();
        EXPECT_TRUE(r.endedByItself);
        EXPECT_LT(seconds, 25.0) << "the game waited on a box (30 s); a loaded machine takes seconds";
        EXPECT_NE(0, exitCode);
        EXPECT_EQ(c.boxes, g_boxesShown.load());
        if (g_boxChild != 0) {
            EXPECT_TRUE(kill(g_boxChild, 0) == -1 && errno == ESRCH) << "the box's process is left";
        }
        // Told once after the signal, on standard error and in the log,
        // however many saves failed and though the exit tells again (and
        // on standard error before it, by the box in play).
        const std::string told = "Tollamir 2: Your progress could not be saved: No space left on device. " + storage;
        EXPECT_EQ(c.failInPlay ? 2 : 1, Occurrences(err, told)) << err;
        EXPECT_EQ(1, Occurrences(r.log, "| Warning   | ending on a quit signal, told on standard error only: " +
                                            told.substr(std::string("Tollamir 2: ").size())))
            << r.log;
    }
}

// A link, a named pipe and a folder planted where the game writes: the
// temporary file of each file it saves, the logs, the lock and the next
// screenshot. Nothing is written through the link into its target, nothing
// waits on the pipe, and the run ends within a bound. What stands at a
// temporary file or a log is moved aside whole with one Error line naming
// it, and the save or the log goes on; the lock stops the start (its
// message on standard error); a shot passes the taken name by.
TEST_F(StartGuards, LinksPipesAndFoldersInTheStorageFolderBlockNothing) {
    enum class Place { kSavedFile, kLog, kLock, kShot };
    const struct {
        const char* name;  // the file the game writes
        Place place;
        const char* action;  // what writes it before the exit saves, if they do not
        const char* saved;   // what the save puts in the file
    } places[] = {
        {"config.lua", Place::kSavedFile, nullptr, "custom_cursor = 1;"},
        {"options.lua", Place::kSavedFile, nullptr, "mouse_sen = 9;"},
        {"profile_list.lua", Place::kSavedFile, nullptr, "next_uin = 77;"},
        {"profile_0.lua", Place::kSavedFile, nullptr, "\nstat_chains = 4242;"},
        {"high_scores.lua", Place::kSavedFile, "save_high_scores", "\"Ann\", 4242 }"},
        {"tlm2.bmp", Place::kSavedFile, "save_wallpaper", "BM"},
        {"game.log", Place::kLog, nullptr, "| Notice    |"},
        {"gameplay.log", Place::kLog, "game_log", "a line of play\n"},
        {"Tollamir_2.lock", Place::kLock, nullptr, nullptr},
        {"shot000.png", Place::kShot, nullptr, nullptr},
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
            const bool saved = place.place == Place::kSavedFile;
            const std::string file = storage + "/" + place.name;
            const std::string blocked = saved ? file + ".new" : file;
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
            if (place.place != Place::kLock && place.place != Place::kShot) sc.expectErrors = {place.name};
            sc.Then(Wait({{"window_open", game::window_id::kLogo, ""}}, 10));
            if (place.place == Place::kShot) sc.Then(Key(113));  // F2
            sc.Then(Call("change_everything"));
            if (place.action) sc.Then(Call(place.action));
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
                case Place::kSavedFile:
                case Place::kLog: {
                    // Set aside whole; the file is saved, the log goes on.
                    EXPECT_TRUE(r.Passed()) << r.Report();
                    EXPECT_EQ(0, exitCode);
                    const std::string aside = blocked + ".bad-1";
                    EXPECT_TRUE(fs::is_symlink(aside) || fs::exists(aside));
                    EXPECT_EQ(1u, Matching(naming, "; kept as [" + aside + "]").size()) << r.log;
                    EXPECT_FALSE(fs::exists(fs::symlink_status(file + ".new")));
                    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
                    EXPECT_NE(std::string::npos, testsupport::ReadFile(file).find(place.saved));
                    break;
                }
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
