#include "platform/graphics.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/headless/headless_graphics.h"
#include "support/temp_dir.h"

namespace {

TEST(PlatformGraphicsLog, SetLogFileTruncatesAndLogAppendsLines) {
    testsupport::TempDir dir;
    const std::string file = dir.File("game.log");
    testsupport::WriteFile(file, "from the last run\n");
    platform::HeadlessGraphics gfx;
    gfx.Log("before a log file: dropped");
    gfx.SetLogFile(file);
    EXPECT_EQ(testsupport::ReadFile(file), "");
    gfx.Log("first");
    gfx.Log("second line");
    EXPECT_EQ(testsupport::ReadFile(file), "first\nsecond line\n");

    // A log file that cannot be written loses its lines quietly.
    gfx.SetLogFile(dir.File("missing/game.log"));
    gfx.Log("lost");
    EXPECT_EQ(testsupport::ReadFile(file), "first\nsecond line\n");
}

// The file is opened once: lines logged after it was moved follow it (a
// file opened anew for each line would appear again under the old name).
TEST(PlatformGraphicsLog, LogFileStaysOpenAndEachLineIsFlushed) {
    testsupport::TempDir dir;
    const std::string file = dir.File("game.log");
    const std::string moved = dir.File("game.old");
    platform::HeadlessGraphics gfx;
    gfx.SetLogFile(file);
    gfx.Log("one");
    ASSERT_EQ(0, std::rename(file.c_str(), moved.c_str()));
    gfx.Log("two");
    EXPECT_EQ(testsupport::ReadFile(moved), "one\ntwo\n");
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(PlatformCreateGraphics, HeadlessWithTheOptionsGiven) {
    EXPECT_TRUE(platform::HeadlessRequested()) << "the test environment sets TOLLAMIR_HEADLESS=1";
    platform::HeadlessOptions options;
    options.maxFrames = 3;
    platform::UseHeadless(options);
    std::unique_ptr<platform::Graphics> gfx = platform::CreateGraphics();
    ASSERT_EQ(platform::CurrentHeadless(), gfx.get());
    ASSERT_TRUE(gfx->Initiate());
    int frames = 0;
    gfx->States().frameFunc = [&] {
        ++frames;
        return false;
    };
    gfx->Start();
    EXPECT_EQ(frames, 3);

    platform::UseWindow();
    EXPECT_FALSE(platform::HeadlessRequested()) << "an explicit choice wins over the environment";
}

}  // namespace
