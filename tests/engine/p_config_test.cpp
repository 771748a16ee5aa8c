#include "engine/p_config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/p_core.h"
#include "engine/p_fstreams.h"
#include "engine/p_lua.h"
#include "platform/os.h"
#include "support/engine/engine_fixture.h"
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
