// Starting the engine headless the way the game starts it, for tests that run
// frames or need the graphics layer.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_vector.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/engine_fixture.h"

namespace testsupport {

// The game's screen.
constexpr int kGameScreenWidth = 1024;
constexpr int kGameScreenHeight = 768;
constexpr long kGameScreenPixels = static_cast<long>(kGameScreenWidth) * kGameScreenHeight;

// `maxFrames` frames (0: no limit) of `frameSeconds` each on the virtual clock.
platform::HeadlessOptions Frames(long maxFrames, float frameSeconds = platform::HeadlessOptions().frameSeconds);

// Puts the graphics layer headless with `options`, resets Settings() (and so
// every callback) and names the program as the game does. Start values set
// after this hold for the next EngineInit.
void PrepareHeadless(const platform::HeadlessOptions& options = platform::HeadlessOptions());
// The game's screen in place of the engine's default size.
void UseGameScreen();
// EngineInit with these callbacks; with no frame callback the frames do
// nothing, with no render callback the one already set stays.
bool InitEngine(p_engine::GameCallback frame = nullptr, p_engine::GameCallback render = nullptr);

// A mouse path: `frames` frames at each point in turn.
struct MouseLeg {
    int frames;
    float x, y;
};
std::vector<hgeVector> MousePath(std::initializer_list<MouseLeg> legs);
// Frames of `frameSeconds` as long as the path, the mouse at the frame's
// point before each.
platform::HeadlessOptions FollowMouse(const std::vector<hgeVector>& path, float frameSeconds);

// The engine headless on the built content and a temporary storage folder
// (see EngineFixture), shut down at the latest when this ends. Each Start,
// a failed one too, is matched by one EngineShutdown.
class HeadlessEngine : public EngineFixture {
public:
    HeadlessEngine() = default;
    ~HeadlessEngine();
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    void Prepare(const platform::HeadlessOptions& options = platform::HeadlessOptions()) { PrepareHeadless(options); }
    // InitEngine, then the error lines logged so far become the mark of
    // NewErrors (a first start misses its config.lua).
    bool Start(p_engine::GameCallback frame = nullptr, p_engine::GameCallback render = nullptr);
    // EngineShutdown, once for each Start; the engine may be started again.
    void Shutdown();
    // Start, the main loop to its end, Shutdown; false when the start failed.
    bool Run(p_engine::GameCallback frame, p_engine::GameCallback render = nullptr);

    void MarkErrors();
    // Error and Critical lines logged since the mark.
    std::vector<std::string> NewErrors() const;

private:
    bool started_ = false;
    size_t errorMark_ = 0;
};

// Tests that each start the engine (one frame, doing nothing) and shut it
// down after.
class HeadlessEngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { env.Shutdown(); }

    HeadlessEngine env;
};

// Tests of a suite sharing one engine, started idle before the suite's first
// test and shut down after its last; the suite's SetUpTestSuite calls
// StartSuite.
class EngineSuite : public ::testing::Test {
protected:
    // Starts the engine, `beforeStart` having set start values, and runs
    // `content` in its Lua state as the chunk `chunk`. The content may use
    // `white` and `at(x, y)`: the node data of an opaque white node at a point.
    static void StartSuite(const std::string& content, const std::string& chunk,
                           const std::function<void()>& beforeStart = nullptr);
    static void TearDownTestSuite();
    // Marks where the test's errors begin.
    void SetUp() override;

    static HeadlessEngine& Engine() { return *engine_; }
    static platform::HeadlessGraphics& Gfx() { return *platform::CurrentHeadless(); }
    // Error and Critical lines logged since the test began.
    static std::vector<std::string> NewErrors() { return engine_->NewErrors(); }

private:
    static HeadlessEngine* engine_;
};

}  // namespace testsupport
