// The special nodes of the content (particle presets, a bolt, a linked
// spinner with a trail) drawn headless after two and a half seconds and
// compared with a stored picture (see support/engine/golden.h to store a new
// one).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_flash_node.h"
#include "engine/p_lightning_node.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_particle_node.h"
#include "engine/p_scene_manager.h"
#include "game/shell/linked_node.h"
#include "platform/graphics.h"
#include "support/engine/golden.h"
#include "support/engine/headless_engine.h"

using namespace p_engine;

namespace {

constexpr long kFrames = 150;

}  // namespace

TEST(SpecialNodesDemo, MatchesTheStoredPicture) {
    testsupport::HeadlessEngine env;
    const testsupport::GoldenPicture picture("engine", "special_nodes");

    env.Prepare(testsupport::Frames(kFrames, 1.0f / 60));
    testsupport::UseGameScreen();
    long frame = 0;
    NodePtr scene;
    int particles = 0;
    auto onFrame = [&] {
        if (frame == 0) {
            scene = GetNode("special_demo");
            AddToScene(scene, true, true);
        }
        UpdateScene();
        if (++frame == kFrames) {
            TakeScreenshot(picture.Shot());
            for (const NodePtr& n : SceneManager::Get().Nodes())
                if (auto ps = std::dynamic_pointer_cast<ParticleSystemNode>(n)) particles += ps->GetSystem().GetCount();
        }
        return false;
    };
    auto onRender = [] {
        RenderScene(0);
        return false;
    };
    ASSERT_TRUE(env.Start(onFrame, onRender));
    ASSERT_EQ(0, Lua::GetEngineLuaState()->DoFile("data/engine/special_nodes.lua"));
    game::RegisterLinkedNodeType();
    SeedRandom(1);
    ClearScene();
    RunMainLoop();

    EXPECT_EQ(std::vector<std::string>(), env.NewErrors()) << "the special nodes load without errors";
    EXPECT_GT(particles, 300) << "every preset emits";
    picture.ExpectMatches(testsupport::kPictureTolerance);
    env.Shutdown();
    ClearScene();
}
