#include "engine/p_config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>

#include "engine/p_core.h"
#include "engine/p_fstreams.h"
#include "engine/p_lua.h"
#include "platform/os.h"
#include "support/engine/engine_fixture.h"
#include "support/read_only_folder.h"
#include "support/temp_dir.h"

using namespace p_engine;

namespace {

// Loads a config text from a fresh storage folder, after the game's start values.
void LoadFrom(const testsupport::TempDir& dir, const std::string& text) {
    Settings() = EngineSettings();
    Settings().storageDir = dir.path();
    Settings().screenWidth = 1024;
    Settings().screenHeight = 768;
    Settings().fullscreen = true;
    Settings().soundVolume = 50;
    Settings().musicVolume = 50;
    Lua::GetEngineLuaState()->DoString("CONFIG = nil", "reset");
    if (!text.empty()) testsupport::WriteFile(dir.File("config.lua"), text);
    LoadConfig();
}

}  // namespace

TEST(ConfigFile, RoundTrip) {
    testsupport::EngineFixture env;
    testsupport::TempDir dir;
    LoadFrom(dir, "");
    Settings().screenWidth = 1280;
    Settings().screenHeight = 720;
    Settings().screenDepth = 16;
    Settings().fullscreen = false;
    Settings().customCursor = true;
    Settings().soundVolume = 35;
    Settings().musicVolume = 80;
    SaveConfig();
    const std::string written = testsupport::ReadFile(dir.File("config.lua"));
    EXPECT_EQ("CONFIG = {\nscreen_width = 1280;\nscreen_heigth = 720;\nscreen_bpp = 16;\nfullscreen = 0;\n"
              "custom_cursor = 1;\nsound_volume = 35;\nmusic_volume = 80;\n};\n",
              written);
    EXPECT_FALSE(platform::FileExists(dir.File("config.lua.new")));
    LoadFrom(dir, written);
    EXPECT_EQ(1280, Settings().screenWidth);
    EXPECT_EQ(720, Settings().screenHeight);
    EXPECT_EQ(16, Settings().screenDepth);
    EXPECT_FALSE(Settings().fullscreen);
    EXPECT_TRUE(Settings().customCursor);
    EXPECT_EQ(35, Settings().soundVolume);
    EXPECT_EQ(80, Settings().musicVolume);
}

TEST(ConfigFile, MissingKeysReadAsZeroBadSizesKeepStartValues) {
    testsupport::EngineFixture env;
    testsupport::TempDir dir;
    LoadFrom(dir, "CONFIG = { fullscreen = true }");
    EXPECT_TRUE(Settings().fullscreen);
    EXPECT_EQ(0, Settings().soundVolume);
    EXPECT_EQ(0, Settings().musicVolume);
    // A zero size or depth would stop the window from opening.
    EXPECT_EQ(1024, Settings().screenWidth);
    EXPECT_EQ(768, Settings().screenHeight);
    EXPECT_EQ(32, Settings().screenDepth);
    EXPECT_EQ(3, env.CountLines("| Warning   | bad value 0 of ["));

    LoadFrom(dir, "CONFIG = { screen_width = 640, screen_heigth = 480, screen_bpp = 24 }");
    EXPECT_EQ(640, Settings().screenWidth);
    EXPECT_EQ(480, Settings().screenHeight);
    EXPECT_EQ(32, Settings().screenDepth);
}

TEST(ConfigFile, MissingOrBrokenFileKeepsSettings) {
    testsupport::EngineFixture env;
    testsupport::TempDir dir;
    for (const char* text : {"", "CONFIG = 5", "CONFIG = {"}) {
        SCOPED_TRACE(text);
        LoadFrom(dir, text);
        EXPECT_EQ(1024, Settings().screenWidth);
        EXPECT_TRUE(Settings().fullscreen);
    }
    // A first start without the file is normal: a Notice, not a warning.
    EXPECT_EQ(1, env.CountLines("| Notice    | no settings file [" + dir.File("config.lua") + "] yet."));
    EXPECT_EQ(2, env.CountLines("| Warning   | something wrong with config file."));
}

// Sizes beyond any window keep the start values, so that neither this start
// nor the settings written after it fail the next one.
TEST(ConfigFile, HugeSizesKeepStartValues) {
    testsupport::EngineFixture env;
    testsupport::TempDir dir;
    LoadFrom(dir, "CONFIG = { screen_width = 1000000, screen_heigth = 1000000, screen_bpp = 32 }");
    EXPECT_EQ(1024, Settings().screenWidth);
    EXPECT_EQ(768, Settings().screenHeight);
    EXPECT_EQ(2, env.CountLines("| Warning   | bad value 1000000 of ["));
    LoadFrom(dir, "CONFIG = { screen_width = 8192, screen_heigth = 8193, screen_bpp = 32 }");
    EXPECT_EQ(8192, Settings().screenWidth);
    EXPECT_EQ(768, Settings().screenHeight);
}

// A volume outside 0 to 100 is held to the nearest end, a fraction is cut
// and anything but a number keeps the start value, each in one Warning
// naming the file, the key, the value read and the value used, in the words
// the options file uses.
TEST(ConfigFile, VolumesNotTakenAreNamedInAWarning) {
    testsupport::EngineFixture env;
    testsupport::TempDir dir;
    const char* const kRange = " is not a number from 0 to 100; ";
    const char* const kWhole = " is not a whole number; ";
    const struct {
        const char* value;
        int used;
        const char* shown;  // null: taken, no Warning
        const char* why;
    } cases[] = {
        {"-1e300", 0, "-1e+300", kRange}, {"\"nan\"", 50, "\"nan\"", kRange}, {"150", 100, "150", kRange},
        {"true", 50, "true", kRange},     {"{}", 50, "a table", kRange},          {"75", 75, nullptr, nullptr},
        {"33.9", 33, "33.9", kWhole},
    };
    for (const auto& c : cases) {
        for (const std::string key : {"sound_volume", "music_volume"}) {
            SCOPED_TRACE(key + " = " + c.value);
            const int before = env.CountLines("| Warning   |");
            LoadFrom(dir, "CONFIG = { screen_width = 1024, screen_heigth = 768, screen_bpp = 32, sound_volume = 50, "
                          "music_volume = 50, " + key + " = " + c.value + " }");
            EXPECT_EQ(c.used, key == "sound_volume" ? Settings().soundVolume : Settings().musicVolume);
            EXPECT_EQ(50, key == "sound_volume" ? Settings().musicVolume : Settings().soundVolume);
            EXPECT_EQ(c.shown ? 1 : 0, env.CountLines("| Warning   |") - before);
            if (c.shown) {
                EXPECT_EQ(1, env.CountLines("| Warning   | [" + dir.File("config.lua") + "] " + key + " = " + c.shown +
                                            c.why + std::to_string(c.used) + " used."));
            }
        }
    }
}

// A size or switch taken other than as it stands in the file (a fraction
// cut, a value of another type read by the engine's rules) is named in one
// Warning with the value read and the value used.
TEST(ConfigFile, ValuesUsedOtherThanAsReadAreNamed) {
    testsupport::EngineFixture env;
    testsupport::TempDir dir;
    const struct {
        const char* statement;
        int (*used)();
        int expected;
        const char* warning;
    } cases[] = {
        {"screen_width = 800.5", [] { return Settings().screenWidth; }, 800,
         "screen_width = 800.5 is not a whole number; 800 used"},
        {"screen_heigth = \"600\"", [] { return Settings().screenHeight; }, 600,
         "screen_heigth = \"600\" is not a number; 600 used"},
        {"fullscreen = \"yes\"", [] { return int{Settings().fullscreen}; }, 0,
         "fullscreen = \"yes\" is not true, false or a number; false used"},
        {"custom_cursor = \"1\"", [] { return int{Settings().customCursor}; }, 1,
         "custom_cursor = \"1\" is not true, false or a number; true used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        const int before = env.CountLines("| Warning   |");
        LoadFrom(dir, std::string("CONFIG = { screen_width = 1024, screen_heigth = 768, screen_bpp = 32, "
                                  "sound_volume = 50, music_volume = 50, ") +
                          c.statement + " }");
        EXPECT_EQ(c.expected, c.used());
        EXPECT_EQ(1, env.CountLines("| Warning   |") - before);
        EXPECT_EQ(1, env.CountLines("| Warning   | [" + dir.File("config.lua") + "] " + c.warning + "."));
    }
}

// The settings file is data: code in it never runs, and it is kept aside.
TEST(ConfigFile, CodeIsRefusedAndKeptAside) {
    testsupport::EngineFixture env;
    testsupport::TempDir dir;
    const std::string text = "dofile = nil CONFIG = { screen_width = 640 } os.execute('touch " + dir.File("m") + "')";
    LoadFrom(dir, text);
    EXPECT_EQ(1024, Settings().screenWidth);
    EXPECT_EQ(text, testsupport::ReadFile(dir.File("config.lua.bad-1")));
    EXPECT_FALSE(platform::FileExists(dir.File("m")));
    EXPECT_TRUE(Lua::GetEngineLuaState()->GetGlobal("dofile").Type() == 6);  // the content state untouched
    EXPECT_EQ(1, env.CountLines("| Error     | file [" + dir.File("config.lua") + "] cannot be used as it is (line 1:"));
}

// A file the player made read-only is kept, with the Error line of a file
// that cannot be opened for writing.
TEST(ConfigFile, ReadOnlyFileIsKept) {
    testsupport::EngineFixture env;
    testsupport::TempDir dir;
    const std::string text = "CONFIG = { screen_width = 640, screen_heigth = 480, screen_bpp = 32 }";
    LoadFrom(dir, text);
    ASSERT_EQ(0, chmod(dir.File("config.lua").c_str(), 0444));
    Settings().screenWidth = 800;
    SaveConfig();
    EXPECT_EQ(text, testsupport::ReadFile(dir.File("config.lua")));
    EXPECT_EQ(1, env.CountLines("| Error     | can't open file [" + dir.File("config.lua") + "] for writing."));
    EXPECT_FALSE(platform::FileExists(dir.File("config.lua.new")));
}

// The settings file passes the check every player file passes before its
// save: a text its reader would refuse is not written; an Error line, the
// player told, the old file kept.
TEST(ConfigFile, TextThatWouldNotReadBackIsNotWritten) {
    testsupport::EngineFixture env;
    testsupport::TempDir dir;
    const std::string text = "CONFIG = { screen_width = 640, screen_heigth = 480, screen_bpp = 32 }";
    LoadFrom(dir, text);
    ForgetUnsavedFiles();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(WriteConfig("CONFIG = { screen_width = width }"));
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find(
                                     "Your progress could not be saved: the file would not read back (line 1:"));
    EXPECT_EQ(text, testsupport::ReadFile(dir.File("config.lua")));
    EXPECT_FALSE(platform::FileExists(dir.File("config.lua.new")));
    EXPECT_EQ(1, env.CountLines("| Error     | can't write file [" + dir.File("config.lua") +
                                "]: its reader would refuse it (line 1:"));
    EXPECT_EQ(1u, UnsavedFiles().size());
    EXPECT_TRUE(WriteConfig(ConfigText()));
    EXPECT_TRUE(UnsavedFiles().empty());
}

TEST(ConfigFile, UnwritableFolderLogsAndKeepsNothing) {
    testsupport::EngineFixture env;
    Settings().storageDir = "/nonexistent-folder/for/tests";
    SaveConfig();
    EXPECT_EQ(1, env.CountLines("can't open file [/nonexistent-folder/for/tests/config.lua] for writing"));
}

TEST(FileStreams, ShortReadFailsAndUncommittedWriteKeepsOldFile) {
    testsupport::EngineFixture env;
    testsupport::TempDir dir;
    testsupport::WriteFile(dir.File("six.bin"), "123456");
    {
        InputFile in(dir.File("six.bin"));
        ASSERT_TRUE(in.IsOpen());
        EXPECT_EQ(6, in.Size());
        char buf[10];
        EXPECT_FALSE(in.Read(buf, 10));
    }
    {
        InputFile in(dir.File("six.bin"));
        char buf[4];
        EXPECT_TRUE(in.Read(buf, 4));
        EXPECT_FALSE(in.IsEof());
    }
    {
        OutputFile out(dir.File("six.bin"));
        ASSERT_TRUE(out.IsOpen());
        out.Write("half-written");
        // destroyed without Commit: as if the program died here
    }
    EXPECT_EQ("123456", testsupport::ReadFile(dir.File("six.bin")));
    EXPECT_FALSE(platform::FileExists(dir.File("six.bin.new")));
    {
        OutputFile out(dir.File("six.bin"));
        out.Write("new");
        EXPECT_TRUE(out.Commit());
    }
    EXPECT_EQ("new", testsupport::ReadFile(dir.File("six.bin")));
    InputFile missing(dir.File("none.bin"));
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_EQ(1, env.CountLines("can't open file [" + dir.File("none.bin") + "] for reading"));
}

// A save that fails (a full disk, a read-only folder) has an Error line
// naming the file and why, and the player is told at once, once while any
// failure is pending, and again when asked at exit; a later good save of
// the same file makes it good.
TEST(FileStreams, FailedSaveIsLoggedAndToldUntilAGoodSaveOfThatFile) {
    struct Case {
        const char* name;
        bool readOnlyFolder;  // else the writes fail as on a full disk
        const char* reason;
        const char* line;  // the Error line after the file's name
    };
    const Case cases[] = {
        {"full disk", false, "No space left on device", "]: can't write ["},
        {"read-only folder", true, "Read-only file system", "] for writing: ["},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::EngineFixture env;
        testsupport::TempDir dir;
        LoadFrom(dir, "");
        ForgetUnsavedFiles();
        const std::string profile = dir.File("profile_0.lua");
        testsupport::WriteFile(profile, "old");
        // Write bits stop an ordinary user; root meets the read-only mount.
        const std::string reason = c.readOnlyFolder && geteuid() != 0 ? "Permission denied" : c.reason;
        const std::string told = "p_engine: Your progress could not be saved: " + reason + ". " + dir.path() + "\n";
        {
            std::unique_ptr<testsupport::ReadOnlyFolder> readOnly;
            if (c.readOnlyFolder) {
                readOnly = std::make_unique<testsupport::ReadOnlyFolder>(dir.path());
                if (!readOnly->Made()) {
                    std::printf("read-only folder case not run: %s\n", readOnly->Why().c_str());
                    continue;
                }
            } else {
                platform::SetWriteFailureForTests(ENOSPC);
            }
            testing::internal::CaptureStderr();
            SaveConfig();
            OutputFile out(profile);
            out.Write("new");
            EXPECT_FALSE(out.Commit());
            platform::SetWriteFailureForTests(0);
            EXPECT_EQ(told, testing::internal::GetCapturedStderr()) << "told once, at the first failure";
        }
        for (const std::string& file : {dir.File("config.lua"), profile}) {
            EXPECT_EQ(1, env.CountLines("| Error     | can't " + std::string(c.readOnlyFolder ? "open" : "write") +
                                        " file [" + file + c.line + file + ".new]"))
                << file;
            EXPECT_FALSE(platform::FileExists(file + ".new"));
        }
        EXPECT_EQ(2, env.CountLines(reason + ". | at")) << "the reason ends each line";
        EXPECT_EQ("old", testsupport::ReadFile(profile));
        EXPECT_FALSE(platform::FileExists(dir.File("config.lua")));
        ASSERT_EQ(2u, UnsavedFiles().size());

        testing::internal::CaptureStderr();
        EXPECT_FALSE(TellUnsavedFiles());
        EXPECT_EQ(told, testing::internal::GetCapturedStderr()) << "told again at exit";

        SaveConfig();
        EXPECT_EQ(1u, UnsavedFiles().size()) << "the profile still failed";
        OutputFile again(profile);
        again.Write("new");
        EXPECT_TRUE(again.Commit());
        EXPECT_EQ("new", testsupport::ReadFile(profile));
        testing::internal::CaptureStderr();
        EXPECT_TRUE(TellUnsavedFiles());
        EXPECT_EQ("", testing::internal::GetCapturedStderr());
    }
}

// After a quit signal no one may be there to answer a box: a failed save is
// told once, on standard error and in the log, though the exit asks again
// (one told in play before the signal was printed then, too).
TEST(FileStreams, FailedSaveAfterAQuitSignalIsToldOnce) {
    for (const bool signalFirst : {true, false}) {
        SCOPED_TRACE(signalFirst ? "signal, then the save fails" : "the save fails, then the signal");
        testsupport::EngineFixture env;
        testsupport::TempDir dir;
        LoadFrom(dir, "");
        ForgetUnsavedFiles();
        platform::InstallQuitSignals();
        if (signalFirst) std::raise(SIGTERM);
        platform::SetWriteFailureForTests(ENOSPC);
        testing::internal::CaptureStderr();
        SaveConfig();
        if (!signalFirst) std::raise(SIGTERM);
        ASSERT_TRUE(platform::QuitSignalled());
        EXPECT_FALSE(TellUnsavedFiles());  // at exit
        SaveConfig();                      // a save after it fails the same way
        EXPECT_FALSE(TellUnsavedFiles());
        platform::SetWriteFailureForTests(0);
        const std::string err = testing::internal::GetCapturedStderr();
        platform::ClearQuitSignal();
        const std::string told = "Your progress could not be saved: No space left on device. " + dir.path();
        EXPECT_EQ(signalFirst ? "p_engine: " + told + "\n" : "p_engine: " + told + "\np_engine: " + told + "\n", err);
        EXPECT_EQ(1, env.CountLines("| Warning   | ending on a quit signal, told on standard error only: " + told));
        ForgetUnsavedFiles();
    }
}
