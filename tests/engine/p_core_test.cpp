#include "engine/p_core.h"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "platform/graphics.h"
#include "platform/os.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/headless_engine.h"
#include "support/temp_dir.h"

using namespace p_engine;

TEST(EngineRandom, KnownSequenceAndRanges) {
    SeedRandom(1);
    EXPECT_EQ(9, RandomBetween(0, 9));
    EXPECT_EQ(2745024u, Settings().randomState);
    RandomBetween(0, 9);
    EXPECT_EQ(3357800067u, Settings().randomState);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(5, RandomBetween(5, 5));
    // Degenerate ranges return without dividing by zero.
    EXPECT_EQ(0u, RandomBelow(0));
    EXPECT_EQ(7, RandomBetween(7, 3));
    for (int i = 0; i < 200; ++i) {
        float f = RandomFloat(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
        EXPECT_LT(RandomBelow(6), 6u);
    }
}

TEST(EngineRounding, HalfUp) {
    EXPECT_FLOAT_EQ(3.0f, RoundHalfUp(2.5f));
    EXPECT_FLOAT_EQ(-2.0f, RoundHalfUp(-2.5f));
    EXPECT_EQ(1, RoundToInt(1.49f));
    EXPECT_NEAR(3.14159265f, DegToRad(180.0f), 1e-6f);
}

TEST(EngineBmp, ThreeByTwoImage) {
    // Rows 4 texels apart in memory, as a texture wider than its image.
    const uint32_t px[] = {0xFF112233, 0xFF445566, 0xFF778899, 0xDEADBEEF,
                           0x00AABBCC, 0xFFDDEEFF, 0xFF010203, 0xDEADBEEF};
    std::string bmp = EncodeBmp24(px, 3, 2, 4);
    ASSERT_EQ(54u + 24u, bmp.size());
    auto u32 = [&](size_t at) {
        return uint32_t(uint8_t(bmp[at])) | uint32_t(uint8_t(bmp[at + 1])) << 8 |
               uint32_t(uint8_t(bmp[at + 2])) << 16 | uint32_t(uint8_t(bmp[at + 3])) << 24;
    };
    EXPECT_EQ("BM", bmp.substr(0, 2));
    EXPECT_EQ(78u, u32(2));
    EXPECT_EQ(54u, u32(10));
    EXPECT_EQ(40u, u32(14));
    EXPECT_EQ(3u, u32(18));
    EXPECT_EQ(2u, u32(22));
    EXPECT_EQ(24, uint8_t(bmp[28]));
    // Bottom row first, blue-green-red, three zero bytes of padding.
    const unsigned char expected[] = {0xCC, 0xBB, 0xAA, 0xFF, 0xEE, 0xDD, 0x03, 0x02, 0x01, 0, 0, 0,
                                      0x33, 0x22, 0x11, 0x66, 0x55, 0x44, 0x99, 0x88, 0x77, 0, 0, 0};
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(expected), 24), bmp.substr(54));
}

namespace {

// Starts the engine headless for a number of frames with the game's start values.
struct HeadlessRun {
    testsupport::EngineFixture env;
    int frames = 0;
    int quitAtFrame = -1;
    bool quitFromRender = false;
    int raiseAtFrame = -1;

    // `window`: the SDL backend (on whatever SDL_VIDEODRIVER says).
    bool Init(long maxFrames, bool window = false) {
        testsupport::PrepareHeadless(testsupport::Frames(maxFrames));
        if (window) platform::UseWindow();
        testsupport::UseGameScreen();
        Settings().fullscreen = true;
        Settings().soundVolume = 50;
        Settings().musicVolume = 50;
        auto onFrame = [this] {
            ++frames;
            if (!quitFromRender && frames == quitAtFrame) RequestQuit();
            if (frames == raiseAtFrame) std::raise(SIGTERM);
            return false;
        };
        auto onRender = [this] {
            if (quitFromRender && frames == quitAtFrame) RequestQuit();
            return false;
        };
        return testsupport::InitEngine(onFrame, onRender);
    }
};

}  // namespace

TEST(EngineLifecycle, StartRunShutdownWritesLogAndConfig) {
    HeadlessRun run;
    ASSERT_TRUE(run.Init(5));
    EXPECT_EQ("Tollamir 2", Settings().title);
    ASSERT_NE(nullptr, GetGraphics());
    RunMainLoop();
    EXPECT_EQ(5, run.frames);
    EngineShutdown();

    std::string log = testsupport::ReadFile(run.env.StorageDir() + "/game.log");
    // The banner follows the settings file's lines, unstamped.
    size_t banner = log.find("\nTollamir 2 v.0.1.0\npowered by p_engine v.0.1\nCopyright");
    ASSERT_NE(std::string::npos, banner);
    EXPECT_LT(log.find("| Notice    | no settings file ["), banner);
    EXPECT_NE(std::string::npos, log.find("| Debug     | storage dir : " + run.env.StorageDir() + ". | at p_core:"));
    EXPECT_EQ(1, run.env.CountLines("average update time: "));
    EXPECT_EQ(1, run.env.CountLines("average FPS: "));
    EXPECT_TRUE(run.env.Errors().empty()) << "a first start without its settings file is normal";

    EXPECT_EQ(
        "CONFIG = {\nscreen_width = 1024;\nscreen_heigth = 768;\nscreen_bpp = 32;\nfullscreen = 1;\n"
        "custom_cursor = 0;\nsound_volume = 50;\nmusic_volume = 50;\n};\n",
        testsupport::ReadFile(run.env.StorageDir() + "/config.lua"));
}

TEST(EngineLifecycle, QuitFromFrameEndsThatFrameFromRenderTheNext) {
    {
        HeadlessRun run;
        run.quitAtFrame = 3;
        ASSERT_TRUE(run.Init(100));
        RunMainLoop();
        EngineShutdown();
        EXPECT_EQ(3, run.frames);
    }
    {
        HeadlessRun run;
        run.quitAtFrame = 3;
        run.quitFromRender = true;
        ASSERT_TRUE(run.Init(100));
        RunMainLoop();
        EngineShutdown();
        EXPECT_EQ(4, run.frames);
    }
}

// A real second instance: another process holds the lock of the storage
// folder. This start ends without touching the log or the settings file.
TEST(EngineLifecycle, SecondInstanceEndsWithoutTouchingItsFiles) {
    testsupport::EngineFixture env;
    const std::string storage = platform::ChooseStorageFolder("Tollamir 2");
    int ready[2];
    ASSERT_EQ(0, pipe(ready));
    const pid_t holder = fork();
    if (holder == 0) {
        platform::InstanceLock lock;
        const char ok = lock.Acquire(storage, "Tollamir 2") == platform::InstanceLock::Result::kAcquired;
        if (write(ready[1], &ok, 1) != 1) _exit(1);
        pause();  // until killed
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(1, read(ready[0], &ok, 1));
    ASSERT_TRUE(ok);
    Settings() = EngineSettings();
    SetAppName("Tollamir 2");
    SetFrameCallback([] { return false; });
    EXPECT_FALSE(EngineInit(nullptr));
    EXPECT_EQ(nullptr, GetGraphics());
    EngineShutdown();
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_TRUE(env.Lines().empty());
    EXPECT_FALSE(platform::FileExists(storage + "/config.lua"));
    EXPECT_FALSE(platform::FileExists(storage + "/game.log"));
}

// An unusable runtime folder is no matter; a lock file that is not ours to
// hold (here a folder in its place) stops the start like another run, and
// says where and why.
TEST(EngineLifecycle, UnusableLockStopsTheStartUnusableRuntimeFolderDoesNot) {
    {
        HeadlessRun run;
        setenv("XDG_RUNTIME_DIR", "/nonexistent/runtime", 1);
        EXPECT_TRUE(run.Init(2));
        unsetenv("XDG_RUNTIME_DIR");
        EngineShutdown();
        EXPECT_EQ(0, run.env.CountLines("lock"));
    }
    {
        HeadlessRun run;
        const std::string storage = platform::ChooseStorageFolder("Tollamir 2");
        const std::string lock = platform::InstanceLock::LockPath(storage, "Tollamir 2");
        ASSERT_TRUE(platform::MakeFolder(lock));
        testing::internal::CaptureStderr();
        EXPECT_FALSE(run.Init(2));
        const std::string err = testing::internal::GetCapturedStderr();
        EngineShutdown();
        EXPECT_EQ("Tollamir 2: Tollamir 2 can't use its storage folder [" + storage + "]: [" + lock +
                      "] is a folder. Nothing could be saved there, so the game does not start.\n",
                  err);
        EXPECT_FALSE(platform::FileExists(storage + "/game.log"));
        EXPECT_FALSE(platform::FileExists(storage + "/config.lua"));
    }
}

// SIGTERM (and SIGINT, SIGHUP) ends the loop after the frame it arrived in,
// in both backends, and the settings are saved on the way out.
TEST(EngineLifecycle, QuitSignalEndsTheLoopInBothBackends) {
    for (const bool window : {false, true}) {
        SCOPED_TRACE(window ? "window" : "headless");
        HeadlessRun run;
        run.raiseAtFrame = 3;
        if (window) setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_TRUE(run.Init(100, window));
        RunMainLoop();
        EngineShutdown();
        if (window) unsetenv("SDL_VIDEODRIVER");
        platform::UseHeadless(platform::HeadlessOptions());
        EXPECT_EQ(3, run.frames);
        EXPECT_TRUE(platform::FileExists(run.env.StorageDir() + "/config.lua"));
    }
}

// A start whose window could not be made keeps the settings file as it was:
// what it read may be what made the start fail.
TEST(EngineLifecycle, FailedWindowStartSavesNoSettings) {
    HeadlessRun run;
    setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(run.Init(2, true));
    testing::internal::GetCapturedStderr();
    EngineShutdown();
    unsetenv("SDL_VIDEODRIVER");
    platform::UseHeadless(platform::HeadlessOptions());
    EXPECT_FALSE(platform::FileExists(run.env.StorageDir() + "/config.lua"));
}

TEST(EngineLifecycle, ThrownStartStepIsCriticalAndFalse) {
    testsupport::EngineFixture env;
    Settings() = EngineSettings();
    Settings().storageDir = env.StorageDir();
    SetLogFile(env.StorageDir() + "/game.log");
    EXPECT_FALSE(GuardStart("step", []() -> bool { throw Lua::Error("table read failed"); }));
    EXPECT_FALSE(GuardStart("step", []() -> bool { throw std::runtime_error("disk gone"); }));
    EXPECT_TRUE(GuardStart("step", [] { return true; }));
    EXPECT_EQ(1, env.CountLines("| Critical  | step failed: lua error: table read failed."));
    EXPECT_EQ(1, env.CountLines("| Critical  | step failed: disk gone."));
}

TEST(EngineLifecycle, NoFrameCallbackIsCritical) {
    HeadlessRun run;
    testsupport::PrepareHeadless();
    EXPECT_FALSE(EngineInit(nullptr));
    EXPECT_EQ(1, run.env.CountLines("| Critical  | frame function not set."));
    EngineShutdown();
    // No frame ran: the averages are still written, as zeros.
    EXPECT_EQ(1, run.env.CountLines("average update time: 0."));
    EXPECT_EQ(1, run.env.CountLines("average FPS: 0."));
}
