/*
 * Tests the wallpaper helpers: FileUri's percent-encoding, the argument lists WallpaperCommands
 * builds per desktop name and style, how SetWallpaper runs them through an injected runner and
 * reports errors, and RunCommand against real processes. FakeRunner stands in for the runner, so
 * no desktop is touched; it records each argv and fails at one chosen call position. The shared
 * path contains a space, which checks that a path stays one argument while its URI form encodes
 * it.
 */
#include "platform/wallpaper.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
// Records every command; the command whose position is `failAt` ends with
// status 1 (or never starts, or runs too long).
struct FakeRunner {
    // Every argv in call order; its size also gives the index of the call being made.
    std::vector<Argv> calls;
    // Index of the call that returns `failure`; -1 never matches an index, so every call succeeds.
    int failAt = -1;
    CommandResult failure;
    CommandRunner Runner() {
        return [this](const Argv& argv, int timeoutMs) {
            // Each command must be run with the shared wallpaper time limit.
            EXPECT_EQ(kWallpaperCommandLimitMs, timeoutMs);
            calls.push_back(argv);
            CommandResult ok;
            ok.started = true;
            ok.exitStatus = 0;
            // size() - 1 is the index of the call just recorded, so call number failAt gets the
            // failure.
            return static_cast<int>(calls.size()) - 1 == failAt ? failure : ok;
        };
    }
};
const std::string kPath = "/home/ann/my games/tlm2.bmp";
// kPath as FileUri should render it, the space written as %20.
const std::string kUri = "file:///home/ann/my%20games/tlm2.bmp";
}  // namespace

TEST(Wallpaper, FileUriEncodesEverythingButPlainCharacters) {
    EXPECT_EQ("file:///a/b-c_d.e~f", FileUri("/a/b-c_d.e~f"));
    // Spaces, quotes, shell characters, a newline and each byte of a multi-byte character all
    // become %XX.
    EXPECT_EQ("file:///x%20y/%27%3B%24%28rm%29%0A%C3%A9", FileUri("/x y/';$(rm)\n\xC3\xA9"));
}

// "ubuntu:GNOME" and "Budgie:GNOME" must be treated as GNOME. Styles 0, 1 and 2 map to stretched,
// centered and wallpaper. An unknown desktop, an empty name or style 3 yields no commands.
TEST(Wallpaper, CommandsPerDesktop) {
    struct Case {
        const char* desktop;
        int style;
        std::vector<Argv> commands;
    } cases[] = {
        {"GNOME", 0,
         {{"gsettings", "set", "org.gnome.desktop.background", "picture-uri", kUri},
          {"gsettings", "set", "org.gnome.desktop.background", "picture-uri-dark", kUri},
          {"gsettings", "set", "org.gnome.desktop.background", "picture-options", "stretched"}}},
        {"ubuntu:GNOME", 2,
         {{"gsettings", "set", "org.gnome.desktop.background", "picture-uri", kUri},
          {"gsettings", "set", "org.gnome.desktop.background", "picture-uri-dark", kUri},
          {"gsettings", "set", "org.gnome.desktop.background", "picture-options", "wallpaper"}}},
        {"Budgie:GNOME", 1,
         {{"gsettings", "set", "org.gnome.desktop.background", "picture-uri", kUri},
          {"gsettings", "set", "org.gnome.desktop.background", "picture-uri-dark", kUri},
          {"gsettings", "set", "org.gnome.desktop.background", "picture-options", "centered"}}},
        {"X-Cinnamon", 1,
         {{"gsettings", "set", "org.cinnamon.desktop.background", "picture-uri", kUri},
          {"gsettings", "set", "org.cinnamon.desktop.background", "picture-options", "centered"}}},
        {"MATE", 2,
         {{"gsettings", "set", "org.mate.background", "picture-filename", kPath},
          {"gsettings", "set", "org.mate.background", "picture-options", "wallpaper"}}},
        {"KDE", 0, {{"plasma-apply-wallpaperimage", kPath}}},
        {"XFCE", 0,
         {{"xfconf-query", "-c", "xfce4-desktop", "-p", "/backdrop/screen0/monitor0/workspace0/last-image", "-n",
           "-t", "string", "-s", kPath},
          {"xfconf-query", "-c", "xfce4-desktop", "-p", "/backdrop/screen0/monitor0/workspace0/image-style", "-n",
           "-t", "int", "-s", "3"}}},
        {"LXQt", 0, {}},
        {"", 0, {}},
        {"GNOME", 3, {}},
    };
    // Streaming the desktop name labels which case failed.
    for (const Case& c : cases) EXPECT_EQ(c.commands, WallpaperCommands(c.desktop, kPath, c.style)) << c.desktop;
}

TEST(Wallpaper, SetRunsEveryCommandAndReportsTheTruth) {
    FakeRunner fake;
    std::string error;
    EXPECT_TRUE(SetWallpaper("KDE", kPath, 0, fake.Runner(), &error));
    ASSERT_EQ(1u, fake.calls.size());
    // KDE takes one command, and index 1 of its argv must be the whole path.
    EXPECT_EQ(kPath, fake.calls[0][1]) << "the path is one argument, spaces and all";

    struct Failure {
        const char* name;
        CommandResult result;
        const char* error;
    } failures[] = {
        {"status", {true, false, 1}, "gsettings ended with status 1"},
        {"not started", {false, false, -1}, "gsettings could not be started"},
        {"time limit", {true, true, -1}, "gsettings did not end within 5 s"},
    };
    for (const Failure& f : failures) {
        FakeRunner failing;
        // Each kind of failure is injected at the second GNOME command.
        failing.failAt = 1;
        failing.failure = f.result;
        // The error string is reused, so text left from the previous case is cleared.
        error.clear();
        EXPECT_FALSE(SetWallpaper("GNOME", kPath, 0, failing.Runner(), &error)) << f.name;
        // Two calls, not three: no command runs after the one that failed.
        EXPECT_EQ(2u, failing.calls.size()) << f.name << ": stops at the failure";
        EXPECT_EQ(f.error, error) << f.name;
    }
}

TEST(Wallpaper, NoCommandWithoutAKnownDesktop) {
    FakeRunner fake;
    std::string error;
    // An empty desktop name and an unknown one both fail before any command runs, each with its
    // own message.
    EXPECT_FALSE(SetWallpaper("", kPath, 0, fake.Runner(), &error));
    EXPECT_EQ("no desktop session", error);
    EXPECT_FALSE(SetWallpaper("Hyprland", kPath, 0, fake.Runner(), &error));
    EXPECT_EQ("desktop [Hyprland] has no wallpaper setting we know", error);
    EXPECT_TRUE(fake.calls.empty());
}

TEST(Wallpaper, RealRunnerReadsStatusAndLimit) {
    // Runs real programs: exit status 0 succeeds, status 1 is read back with started set, and a
    // program that cannot be found does not succeed.
    EXPECT_TRUE(RunCommand({"true"}, 5000).Succeeded());
    const CommandResult f = RunCommand({"false"}, 5000);
    EXPECT_TRUE(f.started);
    EXPECT_EQ(1, f.exitStatus);
    EXPECT_FALSE(RunCommand({"no-such-program-tollamir"}, 5000).Succeeded());
    // A 100 ms limit on a five-second sleep must be reported as timed out and not succeeded.
    const CommandResult slow = RunCommand({"sleep", "5"}, 100);
    EXPECT_TRUE(slow.timedOut);
    EXPECT_FALSE(slow.Succeeded());
}
