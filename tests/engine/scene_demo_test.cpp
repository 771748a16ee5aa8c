// The demo scene of the content drawn headless and compared with a stored
// picture (see support/engine/golden.h to store a new one).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_cursor.h"
#include "engine/p_node_factory.h"
#include "engine/p_scene_manager.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/golden.h"
#include "support/engine/headless_engine.h"

using namespace p_engine;

namespace {

// The screenshot is taken when the frame counter reaches this count, with each frame stepping 1/60
// s.
constexpr long kFrames = 80;
// Kept fixed so the cursor is drawn at the same spot in every run.
constexpr float kMouseX = 700, kMouseY = 560;

}  // namespace

TEST(SceneDemo, MatchesTheStoredPicture) {
    testsupport::HeadlessEngine env;
    const testsupport::GoldenPicture picture("engine", "scene_demo");

    platform::HeadlessOptions opt = testsupport::Frames(kFrames, 1.0f / 60);
    // Moved before each frame, so every update sees this position.
    opt.beforeFrame = [](long) { platform::CurrentHeadless()->MoveMouse(kMouseX, kMouseY); };
    env.Prepare(opt);
    testsupport::UseGameScreen();
    long frame = 0;
    NodePtr scene;
    int drawCalls = 0;
    auto onFrame = [&] {
        // The scene and the custom cursor are set up on the first frame, once the loop is running.
        if (frame == 0) {
            scene = GetNode("demo_scene");
            AddToScene(scene, true, true);
            Settings().customCursor = true;
            SelectCursor("cursor_menu");
        }
        // Read before this frame's update, so it holds the calls of the frame drawn last.
        drawCalls = GetGraphics()->DrawCallsLastFrame();
        UpdateScene();
        if (++frame == kFrames) TakeScreenshot(picture.Shot());
        return false;
    };
    auto onRender = [] {
        RenderScene(0);
        // The cursor layer is drawn after layer 0, so the cursor is on top.
        RenderScene(kCursorLayer);
        return false;
    };
    ASSERT_TRUE(env.Start(onFrame, onRender));
    // A fixed seed, so random effects draw the same in every run.
    SeedRandom(1);
    ClearScene();
    RunMainLoop();

    EXPECT_EQ(std::vector<std::string>(), env.NewErrors()) << "the demo content loads without errors";
    // Backdrop, panel, chips, spinner, digits, sparks (additive), mesh, cursor.
    EXPECT_LE(drawCalls, 8);
    picture.ExpectMatches(testsupport::kPictureTolerance);
    env.Shutdown();
    // Clears the global cursor and scene state so that later tests start empty.
    ClearCursors();
    ClearScene();
}
