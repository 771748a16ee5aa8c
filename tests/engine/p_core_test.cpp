#include "engine/p_core.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/p_log.h"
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

    bool Init(long maxFrames) {
        testsupport::PrepareHeadless(testsupport::Frames(maxFrames));
        testsupport::UseGameScreen();
        Settings().fullscreen = true;
        Settings().soundVolume = 50;
        Settings().musicVolume = 50;
        auto onFrame = [this] {
            ++frames;
            if (!quitFromRender && frames == quitAtFrame) RequestQuit();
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
    EXPECT_LT(log.find("something wrong with config file"), banner);
    EXPECT_NE(std::string::npos, log.find("| Debug     | storage dir : " + run.env.StorageDir() + ". | at p_core:"));
    EXPECT_EQ(1, run.env.CountLines("average update time: "));
    EXPECT_EQ(1, run.env.CountLines("average FPS: "));
    EXPECT_TRUE(run.env.Errors().size() == 1u &&
                run.env.Errors()[0].find("config.lua") != std::string::npos)
        << "only the missing config.lua of a first start may be an error";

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

TEST(EngineLifecycle, SecondInstanceEndsWithoutTouchingItsFiles) {
    testsupport::EngineFixture env;
    platform::InstanceLock other;
    ASSERT_EQ(platform::InstanceLock::Result::kAcquired,
              other.Acquire(platform::ChooseStorageFolder("Tollamir 2"), "Tollamir 2"));
    Settings() = EngineSettings();
    SetAppName("Tollamir 2");
    SetFrameCallback([] { return false; });
    EXPECT_FALSE(EngineInit(nullptr));
    EXPECT_EQ(nullptr, GetGraphics());
    EngineShutdown();
    EXPECT_TRUE(env.Lines().empty());
    EXPECT_FALSE(platform::FileExists(env.StorageDir() + "/config.lua"));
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
