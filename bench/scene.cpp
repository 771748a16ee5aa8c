// Scene benchmark: the headless backend draws 5,000 animated image nodes,
// each driven by an FX, for 600 frames, and the program prints the CPU time
// per frame of the scene update and of the scene render pass (the engine's
// own work), then apart from them the software rasteriser's pixel work
// (the headless backend draws a frame only when it is read: here every
// frame is read), and the geometry calls per frame.
//
// Usage: bench_scene [content folder]   (default: "content" beside the program)
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/content_folder.h"
#include "engine/p_core.h"
#include "engine/p_image_node.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_scene_manager.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"

using namespace p_engine;

namespace {

constexpr int kNodes = 5000;
constexpr long kFrames = 600;

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The bench's own descriptors, over the demo's spinner strip and counter.
const char* const kDescriptors = R"(
    FX.bench_spin = {
        angle = { type = 2, data = { 0, 60, 120 }, start_value = 0 },
        hscale = { type = 1, period = 1500, data = { 0, 0.3, 0.3, 750, 0.4, 0.4, 1500, 0.3, 0.3 } },
        color_a = { type = 1, period = 2000, data = { 0, 255, 255, 1000, 140, 140, 2000, 255, 255 } },
    }
    NODES.bench_spinner = {
        type = 2, id = "bench_spinner", image = "demo_spinner", counter = "demo_spinner", fx = "bench_spin",
        node_data = { x = 0, y = 0, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 },
                      layer = 1 },
    }
)";

struct Totals {
    double update = 0, render = 0, raster = 0, frame = 0;
    long drawCalls = 0, measured = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (!bench::EnterContentFolder(argc, argv)) return 1;

    platform::HeadlessOptions opt;
    opt.frameSeconds = 1.0f / 60;
    opt.maxFrames = kFrames;
    platform::UseHeadless(opt);
    SetAppName("Tollamir 2 bench");
    SetLocalStorage(true);
    Settings().screenWidth = 1024;
    Settings().screenHeight = 768;

    Totals t;
    long frame = 0;
    Clock::time_point frameStart;
    SetFrameCallback([&] {
        // Between two frame callbacks lies one whole frame: update, render,
        // the backend's work and, drawn here, its pixels; the layer reports
        // that frame's calls.
        if (frame > 0) {
            // The last frame's pixels, timed on their own.
            const Clock::time_point a = Clock::now();
            platform::CurrentHeadless()->Rasterise();
            const Clock::time_point b = Clock::now();
            t.raster += Ms(b - a);
            t.frame += Ms(b - frameStart);
            t.drawCalls += GetGraphics()->DrawCallsLastFrame();
            ++t.measured;
        }
        const Clock::time_point start = Clock::now();
        frameStart = start;  // the next frame's measure ends after its own pixels
        UpdateScene();
        t.update += Ms(Clock::now() - start);
        ++frame;
        return false;
    });
    SetRenderCallback([&] {
        const Clock::time_point a = Clock::now();
        RenderScene(0);
        RenderScene(1);
        t.render += Ms(Clock::now() - a);
        return false;
    });
    if (!EngineInit(nullptr)) {
        std::fprintf(stderr, "the engine did not start\n");
        return 1;
    }
    SeedRandom(1);
    if (Lua::GetEngineLuaState()->DoString(kDescriptors, "bench") != 0) return 1;

    AddToScene(GetNode("demo_background"), true, true);
    NodePtr model = GetNode("bench_spinner");
    for (int i = 0; i < kNodes; ++i) {
        NodePtr node = model->Duplicate(true);
        node->SetPosition(static_cast<float>(16 + (i % 100) * 10), static_cast<float>(24 + (i / 100) * 15), true);
        // Spread the strips over their frames.
        std::static_pointer_cast<AnimatedImageNode>(node)->GetCounter().Advance((i * 37) % 640);
        AddToScene(node, true, true);
    }
    model.reset();

    const Clock::time_point start = Clock::now();
    RunMainLoop();
    const double wall = Ms(Clock::now() - start);
    EngineShutdown();

    const double update = t.update / static_cast<double>(frame);
    const double render = t.render / static_cast<double>(frame);
    const double frameMs = t.frame / static_cast<double>(t.measured);
    const double raster = t.raster / static_cast<double>(t.measured);
    std::printf("scene benchmark: %d animated image nodes with FX, %ld frames (headless, 1024x768)\n", kNodes,
                frame);
    std::printf("engine update (UpdateScene)            %8.3f ms/frame\n", update);
    std::printf("engine render (RenderScene, quads out) %8.3f ms/frame\n", render);
    std::printf("rasteriser (batches to pixels)         %8.3f ms/frame\n", raster);
    std::printf("rest of the frame (input, loop)        %8.3f ms/frame\n", frameMs - update - render - raster);
    std::printf("whole frame                            %8.3f ms/frame (%.1f s in all)\n", frameMs, wall / 1000.0);
    std::printf("geometry calls                         %8.2f per frame\n",
                static_cast<double>(t.drawCalls) / static_cast<double>(t.measured));
    return 0;
}
