// The special nodes of the content (particle presets, a bolt, a linked
// spinner with a trail) drawn headless after two and a half seconds and
// compared with a stored picture. Set TOLLAMIR_UPDATE_GOLDEN=1 to store the
// new frame instead (after looking at it: it is written beside the build's
// content as special_nodes_last.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <filesystem>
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
#include "platform/headless/headless_graphics.h"
#include "support/engine/engine_fixture.h"

using namespace p_engine;

namespace {

constexpr long kFrames = 150;

// ARGB texels of a picture file, read through the graphics layer.
std::vector<uint32_t> ReadPicture(const std::string& file, int* w, int* h) {
    platform::Graphics* gfx = GetGraphics();
    platform::TextureHandle tex = gfx->TextureLoad(file);
    if (!tex) return {};
    *w = gfx->TextureWidth(tex, true);
    *h = gfx->TextureHeight(tex, true);
    const int pitch = gfx->TextureWidth(tex, false);
    std::vector<uint32_t> out;
    if (const uint32_t* px = gfx->TextureLock(tex, true)) {
        for (int y = 0; y < *h; ++y) out.insert(out.end(), px + y * pitch, px + y * pitch + *w);
        gfx->TextureUnlock(tex);
    }
    gfx->TextureFree(tex);
    return out;
}

int Diff(uint32_t a, uint32_t b) {
    int worst = 0;
    for (int shift : {0, 8, 16}) worst = std::max(worst, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
    return worst;
}

}  // namespace

TEST(SpecialNodesDemo, MatchesTheStoredPicture) {
    testsupport::EngineFixture env;
    const std::string shot =
        (std::filesystem::path(TOLLAMIR_TEST_CONTENT).parent_path() / "special_nodes_last.png").string();
    const std::string golden = std::string(TOLLAMIR_TEST_DATA) + "/engine/special_nodes.png";
    std::filesystem::remove(shot);

    platform::HeadlessOptions opt;
    opt.frameSeconds = 1.0f / 60;
    opt.maxFrames = kFrames;
    platform::UseHeadless(opt);
    Settings() = EngineSettings();
    SetAppName("Tollamir 2");
    Settings().screenWidth = 1024;
    Settings().screenHeight = 768;
    long frame = 0;
    NodePtr scene;
    int particles = 0;
    SetFrameCallback([&] {
        if (frame == 0) {
            scene = GetNode("special_demo");
            AddToScene(scene, true, true);
        }
        UpdateScene();
        if (++frame == kFrames) {
            TakeScreenshot(shot);
            for (const NodePtr& n : SceneManager::Get().Nodes())
                if (auto ps = std::dynamic_pointer_cast<ParticleSystemNode>(n)) particles += ps->GetSystem().GetCount();
        }
        return false;
    });
    SetRenderCallback([] {
        RenderScene(0);
        return false;
    });
    ASSERT_TRUE(EngineInit(nullptr));
    const size_t startErrors = env.Errors().size();  // a first start misses its config.lua
    ASSERT_EQ(0, Lua::GetEngineLuaState()->DoFile("data/engine/special_nodes.lua"));
    game::RegisterLinkedNodeType();
    SeedRandom(1);
    ClearScene();
    RunMainLoop();

    EXPECT_EQ(startErrors, env.Errors().size()) << "the special nodes load without errors";
    EXPECT_GT(particles, 300) << "every preset emits";
    int w = 0, h = 0, gw = 0, gh = 0;
    std::vector<uint32_t> frameNow = ReadPicture(shot, &w, &h);
    if (std::getenv("TOLLAMIR_UPDATE_GOLDEN"))
        std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
    std::vector<uint32_t> stored = ReadPicture(golden, &gw, &gh);
    EngineShutdown();
    ClearScene();

    ASSERT_EQ(1024 * 768, static_cast<int>(frameNow.size())) << "no screenshot at " << shot;
    ASSERT_EQ(frameNow.size(), stored.size()) << "no stored picture at " << golden;
    long differing = 0, total = 0;
    for (size_t i = 0; i < stored.size(); ++i) {
        const int d = Diff(frameNow[i], stored[i]);
        total += d;
        if (d > 40) ++differing;
    }
    EXPECT_LT(differing, static_cast<long>(stored.size() / 200)) << "pixels off by more than 40; see " << shot;
    EXPECT_LT(static_cast<double>(total) / static_cast<double>(stored.size()), 2.0) << "see " << shot;
}
