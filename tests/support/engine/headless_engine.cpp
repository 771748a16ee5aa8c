/*
 * Brings the engine up headless the way the game does and builds test fixtures on that.
 * PrepareHeadless comes before InitEngine so its options and the reset Settings() hold for the
 * start. HeadlessEngine tracks with started_ whether an EngineShutdown is owed and keeps an error
 * mark so NewErrors returns only lines logged after it. HeadlessEngineTest starts one engine per
 * test, while EngineSuite keeps one heap engine for a whole suite, created in StartSuite and
 * deleted in TearDownTestSuite.
 */
#include "support/engine/headless_engine.h"

#include <algorithm>
#include <utility>

#include "engine/p_lua.h"

namespace testsupport {

platform::HeadlessOptions Frames(long maxFrames, float frameSeconds) {
    platform::HeadlessOptions opt;
    opt.maxFrames = maxFrames;
    opt.frameSeconds = frameSeconds;
    return opt;
}

void PrepareHeadless(const platform::HeadlessOptions& options) {
    platform::UseHeadless(options);
    // The layer is switched first; the reset then drops whatever an earlier test left in the
    // settings.
    p_engine::Settings() = p_engine::EngineSettings();
    p_engine::SetAppName("Tollamir 2");
}

void UseGameScreen() {
    p_engine::Settings().screenWidth = kGameScreenWidth;
    p_engine::Settings().screenHeight = kGameScreenHeight;
}

bool InitEngine(p_engine::GameCallback frame, p_engine::GameCallback render) {
    if (frame)
        p_engine::SetFrameCallback(std::move(frame));
    else
        p_engine::SetFrameCallback([] { return false; });
    if (render) p_engine::SetRenderCallback(std::move(render));
    return p_engine::EngineInit(nullptr);
}

std::vector<hgeVector> MousePath(std::initializer_list<MouseLeg> legs) {
    std::vector<hgeVector> path;
    // Each leg adds `frames` copies of its point: {2, 10, 20} then {1, 5, 5} gives three points.
    for (const MouseLeg& l : legs) path.insert(path.end(), static_cast<size_t>(l.frames), hgeVector(l.x, l.y));
    return path;
}

platform::HeadlessOptions FollowMouse(const std::vector<hgeVector>& path, float frameSeconds) {
    platform::HeadlessOptions opt = Frames(static_cast<long>(path.size()), frameSeconds);
    // The path is captured by value, so the callback does not depend on the caller's vector living
    // on.
    opt.beforeFrame = [path](long f) {
        // Frames past the path's end keep the mouse on its last point.
        const hgeVector& p = path[std::min(static_cast<size_t>(f), path.size() - 1)];
        platform::CurrentHeadless()->MoveMouse(p.x, p.y);
    };
    return opt;
}

HeadlessEngine::~HeadlessEngine() { Shutdown(); }

bool HeadlessEngine::Start(p_engine::GameCallback frame, p_engine::GameCallback render) {
    // Set before the init so a failed start is still shut down.
    started_ = true;
    const bool ok = InitEngine(std::move(frame), std::move(render));
    // Marked after the init, so errors the start itself logs never show in NewErrors.
    MarkErrors();
    return ok;
}

void HeadlessEngine::Shutdown() {
    if (!started_) return;
    // Cleared first, so a second Shutdown, such as the destructor's after an explicit one, does
    // nothing.
    started_ = false;
    p_engine::EngineShutdown();
}

bool HeadlessEngine::Run(p_engine::GameCallback frame, p_engine::GameCallback render) {
    const bool ok = Start(std::move(frame), std::move(render));
    if (ok) p_engine::RunMainLoop();
    Shutdown();
    return ok;
}

void HeadlessEngine::MarkErrors() { errorMark_ = Errors().size(); }

std::vector<std::string> HeadlessEngine::NewErrors() const {
    std::vector<std::string> all = Errors();
    // The min keeps the start within the list; with the mark at 3 and 5 errors logged, the last 2
    // come back.
    return std::vector<std::string>(all.begin() + static_cast<long>(std::min(errorMark_, all.size())), all.end());
}

void HeadlessEngineTest::SetUp() {
    env.Prepare(Frames(1));
    ASSERT_TRUE(env.Start());
}

HeadlessEngine* EngineSuite::engine_ = nullptr;

void EngineSuite::StartSuite(const std::string& content, const std::string& chunk,
                             const std::function<void()>& beforeStart) {
    engine_ = new HeadlessEngine;
    engine_->Prepare();
    // Runs between Prepare and Start, so start values it sets survive the reset and reach
    // EngineInit.
    if (beforeStart) beforeStart();
    ASSERT_TRUE(engine_->Start());
    const std::string helpers =
        "local white = { 255, 255, 255, 255 }\n"
        "local function at(x, y) return { x = x, y = y, hscale = 1, vscale = 1, color = white } end\n";
    // The helpers are prepended to the same chunk because `white` and `at` are locals and would
    // not be seen from a separate one.
    ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString(helpers + content, chunk));
}

void EngineSuite::TearDownTestSuite() {
    delete engine_;
    engine_ = nullptr;
}

// Each test marks anew, so the suite's shared engine reports only that test's errors.
void EngineSuite::SetUp() { engine_->MarkErrors(); }

}  // namespace testsupport
