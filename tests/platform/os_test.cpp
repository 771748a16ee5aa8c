#include "platform/os.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace {

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            had_ = true;
            old_ = old;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (had_) {
            setenv(name_.c_str(), old_.c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }

private:
    std::string name_;
    bool had_ = false;
    std::string old_;
};

bool IsFolder(const std::string& path) {
    return std::system(("test -d '" + path + "'").c_str()) == 0;
}

TEST(PlatformNativePath, TurnsBackslashesIntoSlashes) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"", ""},
        {"data\\textures\\a.png", "data/textures/a.png"},
        {".\\userdata", "./userdata"},
        {"./userdata", "./userdata"},
        {"mixed/path\\file.lua", "mixed/path/file.lua"},
        {"/abs/path.png", "/abs/path.png"},
        {"\\\\double", "//double"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::NativePath(c.in), c.out) << c.in;
}

TEST(PlatformStorageFolder, CreatesPellimorGamesAndAppFolderUnderXdgDataHome) {
    testsupport::TempDir dir;
    const std::string dataHome = dir.File("data/with/parents");  // missing: created whole
    ScopedEnv env("XDG_DATA_HOME", dataHome.c_str());
    const std::string folder = platform::ChooseStorageFolder("Tollamir 2");
    EXPECT_EQ(folder, dataHome + "/PellimorGames/Tollamir 2");
    EXPECT_TRUE(IsFolder(folder));
    // Asking again finds the existing folders.
    EXPECT_EQ(platform::ChooseStorageFolder("Tollamir 2"), folder);
}

// Without a usable folder the game must say where it looked and why: the
// folder meant comes back with the reason, never a stand-in elsewhere.
TEST(PlatformStorageFolder, FallsBackToHomeAndNamesAFolderItCannotMake) {
    testsupport::TempDir dir;
    std::string error;
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/not/allowed");
        ScopedEnv home("HOME", dir.path().c_str());
        EXPECT_EQ(platform::ChooseStorageFolder("app", &error), dir.path() + "/.local/share/PellimorGames/app");
        EXPECT_EQ("", error);
    }
    {
        testsupport::WriteFile(dir.File("blocked"), "x");
        ScopedEnv xdg("XDG_DATA_HOME", dir.File("blocked").c_str());
        EXPECT_EQ(platform::ChooseStorageFolder("app", &error), dir.File("blocked") + "/PellimorGames/app");
        EXPECT_EQ("[" + dir.File("blocked") + "] is a regular file, not a folder", error);
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "");
        ScopedEnv home("HOME", "");
        EXPECT_EQ(platform::ChooseStorageFolder("app", &error), "");
        EXPECT_EQ("neither XDG_DATA_HOME nor HOME names a folder", error);
    }
}

TEST(PlatformWriteFileAtomic, ReplacesContentAndLeavesNoTemporaryFile) {
    testsupport::TempDir dir;
    const std::string path = dir.File("config.lua");
    testsupport::WriteFile(path, "old content that is longer");
    ASSERT_TRUE(platform::WriteFileAtomic(path, "new"));
    EXPECT_EQ(testsupport::ReadFile(path), "new");
    EXPECT_FALSE(platform::FileExists(path + ".new"));
    ASSERT_TRUE(platform::WriteFileAtomic(path, ""));
    EXPECT_EQ(testsupport::ReadFile(path), "");
}

TEST(PlatformWriteFileAtomic, FailsWithoutLeavingFiles) {
    testsupport::TempDir dir;
    const std::string missing = dir.File("no/such/folder/file.txt");
    EXPECT_FALSE(platform::WriteFileAtomic(missing, "data"));
    EXPECT_FALSE(platform::FileExists(missing));
    EXPECT_FALSE(platform::FileExists(missing + ".new"));

    // Rename over a folder fails after the temporary file was written: it
    // must be removed and the folder left alone.
    const std::string folder = dir.File("taken");
    ASSERT_TRUE(platform::MakeFolder(folder));
    EXPECT_FALSE(platform::WriteFileAtomic(folder, "data"));
    EXPECT_FALSE(platform::FileExists(folder + ".new"));
    EXPECT_TRUE(IsFolder(folder));
}

enum class Obstacle { kFolder, kLink, kDanglingLink, kPipe, kHardLink };

struct ObstacleCase {
    const char* name;
    Obstacle kind;
};
const ObstacleCase kObstacles[] = {
    {"a folder", Obstacle::kFolder},
    {"a symbolic link", Obstacle::kLink},
    {"a dangling link", Obstacle::kDanglingLink},
    {"a named pipe", Obstacle::kPipe},
};

// Plants the obstacle at the path; a link points at `victim`.
void Plant(Obstacle kind, const std::string& path, const std::string& victim) {
    switch (kind) {
        case Obstacle::kFolder: ASSERT_TRUE(platform::MakeFolder(path)); break;
        case Obstacle::kLink: ASSERT_EQ(0, symlink(victim.c_str(), path.c_str())); break;
        case Obstacle::kDanglingLink: ASSERT_EQ(0, symlink((victim + ".none").c_str(), path.c_str())); break;
        case Obstacle::kPipe: ASSERT_EQ(0, mkfifo(path.c_str(), 0644)); break;
        case Obstacle::kHardLink: ASSERT_EQ(0, link(victim.c_str(), path.c_str())); break;
    }
}

bool Taken(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// Whatever stands at "<file>.new" is moved aside whole, the save is made,
// nothing is written through a link and nothing waits on a pipe; a second
// obstacle goes to the next free name.
TEST(PlatformWriteFileAtomic, ObstacleAtTheTemporaryFileIsMovedAsideAndTheSaveMade) {
    for (const ObstacleCase& c : kObstacles) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        const std::string path = dir.File("profile_0.lua");
        const std::string victim = dir.File("victim");
        testsupport::WriteFile(path, "old");
        testsupport::WriteFile(victim, "victim");
        for (int n = 1; n <= 2; ++n) {
            Plant(c.kind, path + ".new", victim);
            platform::AtomicFile file(path);
            ASSERT_TRUE(file.IsOpen()) << file.Error();
            const std::string aside = path + ".new.bad-" + std::to_string(n);
            EXPECT_EQ("[" + path + ".new] was " + (c.kind == Obstacle::kDanglingLink ? "a symbolic link" : c.name) +
                          "; kept as [" + aside + "]",
                      file.Note());
            ASSERT_TRUE(file.Write("new", 3));
            ASSERT_TRUE(file.Commit()) << file.Error();
            EXPECT_EQ("new", testsupport::ReadFile(path));
            EXPECT_TRUE(Taken(aside));
        }
        EXPECT_EQ("victim", testsupport::ReadFile(victim));
        EXPECT_FALSE(Taken(path + ".new"));
    }
}

// A write that fails as on a full disk: false, the old file as it was, no
// temporary file left, and the reason in the player's words.
TEST(PlatformWriteFileAtomic, FailedWriteKeepsTheOldFileAndSaysWhy) {
    struct Case {
        int err;
        const char* reason;
    };
    const Case cases[] = {{ENOSPC, "No space left on device"}, {EDQUOT, "Disk quota exceeded"}, {EIO, "Input/output error"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        testsupport::TempDir dir;
        const std::string path = dir.File("options.lua");
        testsupport::WriteFile(path, "old");
        platform::AtomicFile file(path);
        ASSERT_TRUE(file.IsOpen());
        platform::SetWriteFailureForTests(c.err);
        EXPECT_FALSE(file.Write("new", 3));
        platform::SetWriteFailureForTests(0);
        EXPECT_FALSE(file.Commit());
        EXPECT_EQ(c.reason, file.Reason());
        EXPECT_EQ("can't write [" + path + ".new]: " + c.reason, file.Error());
        EXPECT_EQ("old", testsupport::ReadFile(path));
        EXPECT_FALSE(Taken(path + ".new"));
    }
}

// The gameplay log grows from run to run, but never through a link (a hard
// one too), never waiting on a pipe, never into a folder: those are moved
// aside.
TEST(PlatformAppendLog, AppendsToARegularFileAndMovesAnythingElseAside) {
    testsupport::TempDir dir;
    const std::string path = dir.File("gameplay.log");
    std::string note;
    for (int run = 0; run < 2; ++run) {
        FILE* f = platform::OpenAppendLog(path, &note);
        ASSERT_NE(nullptr, f) << note;
        EXPECT_EQ("", note);
        std::fputs("line\n", f);
        std::fclose(f);
    }
    EXPECT_EQ("line\nline\n", testsupport::ReadFile(path));

    std::vector<ObstacleCase> obstacles(std::begin(kObstacles), std::end(kObstacles));
    obstacles.push_back({"a file with 2 links", Obstacle::kHardLink});
    for (const ObstacleCase& c : obstacles) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir d;
        const std::string log = d.File("gameplay.log");
        const std::string victim = d.File("victim");
        testsupport::WriteFile(victim, "victim");
        Plant(c.kind, log, victim);
        FILE* f = platform::OpenAppendLog(log, &note);
        ASSERT_NE(nullptr, f) << note;
        std::fputs("line\n", f);
        std::fclose(f);
        EXPECT_EQ("line\n", testsupport::ReadFile(log));
        EXPECT_EQ("victim", testsupport::ReadFile(victim));
        EXPECT_TRUE(Taken(log + ".bad-1"));
        const std::string was = c.kind == Obstacle::kDanglingLink ? "a symbolic link" : c.name;
        EXPECT_NE(std::string::npos, note.find("was " + was + "; kept as [" + log + ".bad-1]")) << note;
    }
}

TEST(PlatformMakeFolder, TrueOnlyWhenAFolderExistsAfterwards) {
    testsupport::TempDir dir;
    EXPECT_TRUE(platform::MakeFolder(dir.File("a")));
    EXPECT_TRUE(platform::MakeFolder(dir.File("a")));
    EXPECT_FALSE(platform::MakeFolder(dir.File("x/y")));
    testsupport::WriteFile(dir.File("file"), "");
    EXPECT_FALSE(platform::MakeFolder(dir.File("file")));
    EXPECT_TRUE(platform::FileExists(dir.File("file")));
    EXPECT_FALSE(platform::FileExists(dir.File("a")));
}

TEST(PlatformInstanceLock, RefusesSecondHolderUntilReleased) {
    using Result = platform::InstanceLock::Result;
    testsupport::TempDir dir;
    const std::string name = "Tollamir 2/test";
    EXPECT_EQ(platform::InstanceLock::LockPath(dir.path(), name), dir.path() + "/Tollamir_2_test.lock");

    platform::InstanceLock first;
    ASSERT_EQ(Result::kAcquired, first.Acquire(dir.path(), name));
    EXPECT_TRUE(first.Held());
    {
        platform::InstanceLock second;
        EXPECT_EQ(Result::kBusy, second.Acquire(dir.path(), name));
        EXPECT_FALSE(second.Held());
        EXPECT_EQ(Result::kAcquired, second.Acquire(dir.path(), "another app"));
    }
    // Another process is refused too.
    const pid_t child = fork();
    if (child == 0) {
        platform::InstanceLock other;
        _exit(other.Acquire(dir.path(), name) == Result::kBusy ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "second process got the lock";

    first.Release();
    EXPECT_FALSE(first.Held());
    platform::InstanceLock third;
    EXPECT_EQ(Result::kAcquired, third.Acquire(dir.path(), name));
}

// Only a lock held by another process means another instance; a lock file
// that cannot be used is a failure of its own (the game then does not run
// on those files either).
TEST(PlatformInstanceLock, UnusableLockFileIsAFailureNotAnotherInstance) {
    using Result = platform::InstanceLock::Result;
    testsupport::TempDir dir;
    const std::string lockPath = platform::InstanceLock::LockPath(dir.path(), "app");

    platform::InstanceLock lock;
    EXPECT_EQ(Result::kFailed, lock.Acquire(dir.File("no/such/folder"), "app"));
    EXPECT_NE(std::string::npos, lock.Error().find("no/such/folder")) << lock.Error();

    // A link is never followed: its target stays untouched.
    testsupport::WriteFile(dir.File("target"), "keep");
    ASSERT_EQ(0, symlink(dir.File("target").c_str(), lockPath.c_str()));
    EXPECT_EQ(Result::kFailed, lock.Acquire(dir.path(), "app"));
    EXPECT_EQ("keep", testsupport::ReadFile(dir.File("target")));
    ASSERT_EQ(0, unlink(lockPath.c_str()));

    ASSERT_TRUE(platform::MakeFolder(lockPath));
    EXPECT_EQ(Result::kFailed, lock.Acquire(dir.path(), "app"));
    ASSERT_EQ(0, rmdir(lockPath.c_str()));

    // A file of another user: refused to an ordinary user, usable by root;
    // never taken for another instance.
    testsupport::WriteFile(lockPath, "");
    ASSERT_EQ(0, chmod(lockPath.c_str(), 0600));
    if (geteuid() == 0) {
        ASSERT_EQ(0, chown(lockPath.c_str(), 65534, 65534));
    }
    EXPECT_NE(Result::kBusy, lock.Acquire(dir.path(), "app"));
}

TEST(PlatformMessageBox, HeadlessWritesToStandardError) {
    ScopedEnv headless("TOLLAMIR_HEADLESS", "1");
    testing::internal::CaptureStderr();
    platform::ShowMessageBox("Error", "Can't start", platform::MessageIcon::Error);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: Can't start\n");
}

// The box as the window library shows it: a child process that waits for
// an answer (here one that never comes), and the caller waiting for it
// again after each interrupted wait. The child's id goes out through a pipe.
int g_boxPipe = -1;
void UnansweredBox(const std::string&, const std::string&, platform::MessageIcon) {
    const pid_t child = fork();
    if (child == 0) {
        const pid_t self = getpid();
        if (write(g_boxPipe, &self, sizeof self) != sizeof self) _exit(1);
        for (;;) pause();
    }
    int status = 0;
    while (waitpid(child, &status, 0) == -1 && errno == EINTR) {
    }
}

// True once the process has ended (reaped here when it is a child of
// this process); after `seconds` it is killed and false returned.
bool EndsWithin(pid_t pid, double seconds, int* status = nullptr) {
    int st = 0;
    for (int waited = 0; waited < seconds * 100; ++waited) {
        const pid_t r = waitpid(pid, &st, WNOHANG);
        if (r == pid || (r == -1 && errno == ECHILD && kill(pid, 0) == -1 && errno == ESRCH)) {
            if (status) *status = st;
            return true;
        }
        platform::SleepMs(10);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return false;
}

// A program whose box no one answers, ended by a quit signal (before the box
// or while it is up) or killed outright: a quit signal means no box, or the
// box ends at once and the program goes on to its exit; a killed program
// takes its box with it.
TEST(PlatformMessageBox, NoBoxWaitsOnAQuitSignalNorOutlivesTheProgram) {
    const struct {
        const char* name;
        bool signalFirst;  // the quit signal comes before the box would open
        int signal;        // else sent while the box is up
    } cases[] = {
        {"quit signal, then the box", true, SIGTERM},
        {"quit signal while the box is up", false, SIGTERM},
        {"program killed while the box is up", false, SIGKILL},
    };
    // Orphans come to this process, so that it sees the box's child end. A
    // case that stops part-way leaves neither that nor its processes behind.
    ASSERT_EQ(0, prctl(PR_SET_CHILD_SUBREAPER, 1));
    struct Leftovers {
        pid_t program = 0;
        pid_t box = 0;
        void End() {
            for (pid_t* pid : {&program, &box}) {
                if (*pid <= 0) continue;
                kill(*pid, SIGKILL);
                waitpid(*pid, nullptr, 0);
                *pid = 0;
            }
        }
        ~Leftovers() {
            End();
            prctl(PR_SET_CHILD_SUBREAPER, 0);
        }
    } left;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        left.End();
        int fds[2];
        ASSERT_EQ(0, pipe(fds));
        const pid_t program = fork();
        ASSERT_NE(-1, program);
        left.program = program;
        if (program == 0) {
            close(fds[0]);
            g_boxPipe = fds[1];
            if (!freopen("/dev/null", "w", stderr)) _exit(5);
            platform::InstallQuitSignals();
            platform::SetMessageBoxForTests(UnansweredBox);
            if (c.signalFirst) raise(SIGTERM);
            platform::ShowMessageBox("Tollamir 2", "Your progress could not be saved", platform::MessageIcon::Error);
            _exit(platform::QuitSignalled() ? 3 : 4);
        }
        close(fds[1]);
        pid_t box = 0;
        const ssize_t got = read(fds[0], &box, sizeof box);
        close(fds[0]);
        left.box = box;
        if (c.signalFirst) {
            EXPECT_EQ(0, got) << "a box opened after the quit signal";
        } else {
            ASSERT_EQ(static_cast<ssize_t>(sizeof box), got);
            kill(program, c.signal);
        }
        int status = 0;
        if (EndsWithin(program, 2.0, &status)) {
            if (c.signal == SIGTERM) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);
            }
        } else {
            ADD_FAILURE() << "the program waits on its box";
        }
        left.program = 0;
        if (box > 0) {
            EXPECT_TRUE(EndsWithin(box, 2.0)) << "the box outlived its program";
        }
        left.box = 0;
    }
}

// The box's child is tied to the thread that forks it: a box from another
// thread is a programming fault, stopped where it is made.
TEST(PlatformMessageBoxDeathTest, OnlyFromTheMainThread) {
#ifdef NDEBUG
    GTEST_SKIP() << "the check is an assertion, off in this build";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ScopedEnv headless("TOLLAMIR_HEADLESS", "1");
    EXPECT_DEATH(
        {
            std::thread other([] { platform::ShowMessageBox("Tollamir 2", "from a helper", platform::MessageIcon::Info); });
            other.join();
        },
        "other than the main one");
}

TEST(PlatformClock, SleepAdvancesMonotonicMilliseconds) {
    const uint32_t before = platform::SystemMs();
    platform::SleepMs(20);
    const uint32_t elapsed = platform::SystemMs() - before;
    EXPECT_GE(elapsed, 20u);
    EXPECT_LT(elapsed, 2000u);
}

TEST(PlatformContentFolder, EnvironmentFolderWinsWhenItExists) {
    testsupport::TempDir dir;
    {
        ScopedEnv content("TOLLAMIR_CONTENT", dir.path().c_str());
        EXPECT_EQ(platform::FindContentFolder(), dir.path());
    }
    ScopedEnv content("TOLLAMIR_CONTENT", dir.File("missing").c_str());
    EXPECT_NE(platform::FindContentFolder(), dir.File("missing"));
}

TEST(PlatformExecutableFolder, HoldsTheTestProgram) {
    const std::string folder = platform::ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(platform::FileExists(folder + "/platform_test"));
}

TEST(PlatformLocalTimeText, HasDateAndTimeShape) {
    const std::string text = platform::LocalTimeText();
    ASSERT_EQ(text.size(), 19u) << text;
    EXPECT_EQ(text[4], '-');
    EXPECT_EQ(text[10], ' ');
    EXPECT_EQ(text[13], ':');
}

}  // namespace
