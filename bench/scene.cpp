// Scene benchmark: the headless backend draws animated image nodes, each
// driven by an FX (rotating, scaling, fading: alpha-blended frames of one
// strip over the demo background), and the program prints per node count
// the processor time per frame of the engine's own work, apart: the scene
// update (UpdateScene), the render submission (RenderScene: the draw order
// walked and every quad handed to the backend) and the software
// rasteriser's pixel work (the headless backend draws a frame only when it
// is read: here every tenth frame is read), with the geometry calls per
// frame.
//
// Times are the process's processor time. Each count's measured frames are
// cut into blocks and the best block's means are printed: a shared
// machine's load only ever slows a block down.
//
// Usage: bench_scene [nodes] [content folder]   (default: 1,000, 5,000 and
// 20,000 nodes in turn; "content" beside the program)
// Last line: "scene: <µs> µs per node update+submission at <nodes> nodes",
// for the largest count.
//
// bench_scene --window <nodes> [content folder] draws the same scene in a
// real window on the display instead, and measures the main thread's
// processor time for whole frames (update, submission, the renderer's
// geometry calls, the driver and the present), best block of frames.
// Last line: "scene window: <ms> ms main-thread CPU per frame at <nodes> sprites".
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/content_folder.h"
#include "bench/cpu_time.h"
#include "bench/private_storage.h"
#include "engine/p_core.h"
#include "engine/p_image_node.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_scene_manager.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "platform/sdl/sdl_graphics.h"

using namespace p_engine;

namespace {

constexpr int kCounts[] = {1000, 5000, 20000};
constexpr long kWarmUp = 20;
constexpr int kBlocks = 5;
constexpr long kFramesPerBlock = 60;
// Pixels cost far more than the rest: every this many frames is drawn.
constexpr long kRasterEvery = 10;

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

// Milliseconds of processor time per frame.
struct Block {
    double update = 0, render = 0, raster = 0;
    long drawCalls = 0, drawn = 0;
};

struct Figures {
    double update = 0, render = 0, raster = 0, drawCalls = 0;
};

// The nodes spread in a grid over the screen.
void BuildScene(int nodes) {
    AddToScene(GetNode("demo_background"), true, true);
    NodePtr model = GetNode("bench_spinner");
    int columns = 1;
    while (columns * columns * 3 < nodes * 4) ++columns;
    const int rows = (nodes + columns - 1) / columns;
    for (int i = 0; i < nodes; ++i) {
        NodePtr node = model->Duplicate(true);
        node->SetPosition(16.0f + static_cast<float>(i % columns) * 992.0f / static_cast<float>(columns),
                          24.0f + static_cast<float>(i / columns) * 720.0f / static_cast<float>(rows), true);
        // Spread the strips over their frames.
        std::static_pointer_cast<AnimatedImageNode>(node)->GetCounter().Advance((i * 37) % 640);
        AddToScene(node, true, true);
    }
}

// The engine's settings for a run of the bench, and its own player folder.
bool Configure(bench::PrivateStorage* storage) {
    SetAppName("Tollamir 2 bench");
    if (!storage->Use("bench_scene")) {
        std::fprintf(stderr, "no temporary folder for the bench's files\n");
        return false;
    }
    Settings().screenWidth = 1024;
    Settings().screenHeight = 768;
    Settings().fullscreen = false;
    return true;
}

// Starts the engine on the bench's scene of `nodes` spinners.
bool StartScene(int nodes) {
    if (!EngineInit(nullptr)) {
        std::fprintf(stderr, "the engine did not start\n");
        return false;
    }
    SeedRandom(1);
    if (Lua::GetEngineLuaState()->DoString(kDescriptors, "bench") != 0) {
        EngineShutdown();
        return false;
    }
    BuildScene(nodes);
    return true;
}

// Whole frames in a real window: the main thread's processor time from one
// frame's start to the next, the best block's mean in milliseconds.
bool MeasureWindow(int nodes, double* msPerFrame, long* drawn, long* frames) {
    bench::PrivateStorage storage;
    if (!Configure(&storage)) return false;
    std::vector<double> blocks(kBlocks, 0.0);
    long frame = 0;
    double last = 0;
    SetFrameCallback([&] {
        const double now = bench::ThreadCpuMs();
        const long i = (frame - kWarmUp - 1) / kFramesPerBlock;
        if (frame > kWarmUp && i < kBlocks) blocks[static_cast<size_t>(i)] += now - last;
        last = now;
        if (++frame > kWarmUp + kBlocks * kFramesPerBlock) RequestQuit();
        UpdateScene();
        return false;
    });
    SetRenderCallback([] {
        RenderScene(0);
        RenderScene(1);
        return false;
    });
    if (!StartScene(nodes)) return false;
    RunMainLoop();
    // The window leaves out frames like the one on screen: say how many were drawn.
    const auto* window = dynamic_cast<const platform::SdlGraphics*>(GetGraphics());
    *drawn = window ? window->FramesPresented() : frame;
    *frames = frame;
    ClearScene();
    EngineShutdown();
    if (frame <= kWarmUp + kBlocks * kFramesPerBlock) {
        std::fprintf(stderr, "the window closed after %ld frames\n", frame);
        return false;
    }
    *msPerFrame = *std::min_element(blocks.begin(), blocks.end()) / static_cast<double>(kFramesPerBlock);
    return true;
}

bool Measure(int nodes, Figures* out) {
    platform::HeadlessOptions opt;
    opt.frameSeconds = 1.0f / 60;
    opt.maxFrames = kWarmUp + kBlocks * kFramesPerBlock + 1;
    platform::UseHeadless(opt);
    bench::PrivateStorage storage;
    if (!Configure(&storage)) return false;

    std::vector<Block> blocks(kBlocks);
    long frame = 0;
    // The block the frame being run belongs to; none during the warm-up.
    auto block = [&](long f) -> Block* {
        const long i = (f - kWarmUp) / kFramesPerBlock;
        return f >= kWarmUp && i < kBlocks ? &blocks[static_cast<size_t>(i)] : nullptr;
    };
    SetFrameCallback([&] {
        if (frame > 0 && (frame - 1) % kRasterEvery == 0) {
            // The last frame's pixels, and the calls that drew them.
            const double a = bench::ProcessCpuMs();
            platform::CurrentHeadless()->Rasterise();
            if (Block* b = block(frame - 1)) {
                b->raster += bench::ProcessCpuMs() - a;
                b->drawCalls += GetGraphics()->DrawCallsLastFrame();
                ++b->drawn;
            }
        }
        const double a = bench::ProcessCpuMs();
        UpdateScene();
        if (Block* b = block(frame)) b->update += bench::ProcessCpuMs() - a;
        ++frame;
        return false;
    });
    SetRenderCallback([&] {
        const double a = bench::ProcessCpuMs();
        RenderScene(0);
        RenderScene(1);
        if (Block* b = block(frame - 1)) b->render += bench::ProcessCpuMs() - a;
        return false;
    });
    if (!StartScene(nodes)) return false;
    RunMainLoop();
    ClearScene();
    EngineShutdown();

    const Block* best = nullptr;
    double bestRaster = 0;
    for (const Block& b : blocks) {
        if (!best || b.update + b.render < best->update + best->render) best = &b;
        const double raster = b.drawn > 0 ? b.raster / static_cast<double>(b.drawn) : 0;
        if (bestRaster == 0 || raster < bestRaster) bestRaster = raster;
    }
    const double n = static_cast<double>(kFramesPerBlock);
    *out = Figures{best->update / n, best->render / n, bestRaster,
                   static_cast<double>(best->drawCalls) / static_cast<double>(std::max(best->drawn, 1L))};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::string(argv[1]) == "--window") {
        const int nodes = std::atoi(argv[2]);
        if (nodes <= 0) {
            std::fprintf(stderr, "usage: %s --window <nodes> [content folder]\n", argv[0]);
            return 2;
        }
        if (!bench::EnterContentFolder(argv[0], argc > 3 ? argv[3] : nullptr)) return 1;
        double ms = 0;
        long drawn = 0, frames = 0;
        if (!MeasureWindow(nodes, &ms, &drawn, &frames)) return 1;
        std::printf("scene window: %ld of %ld frames drawn\n", drawn, frames);
        std::printf("scene window: %.3f ms main-thread CPU per frame at %d sprites\n", ms, nodes);
        return 0;
    }
    std::vector<int> counts(std::begin(kCounts), std::end(kCounts));
    int folderArg = 1;
    if (argc > 1 && std::atoi(argv[1]) > 0) {
        counts = {std::atoi(argv[1])};
        folderArg = 2;
    }
    if (!bench::EnterContentFolder(argv[0], argc > folderArg ? argv[folderArg] : nullptr)) return 1;

    std::printf("scene benchmark: animated image nodes with FX, headless 1024x768, processor time per frame, "
                "best of %d blocks of %ld frames\n",
                kBlocks, kFramesPerBlock);
    double perNode = 0;
    for (int nodes : counts) {
        Figures f;
        if (!Measure(nodes, &f)) return 1;
        perNode = (f.update + f.render) * 1000.0 / nodes;
        std::printf("scene: %6d nodes: update %8.3f ms, submission %8.3f ms, rasteriser %9.3f ms, "
                    "%6.2f geometry calls per frame; %.3f µs per node update+submission\n",
                    nodes, f.update, f.render, f.raster, f.drawCalls, perNode);
        std::fflush(stdout);
    }
    std::printf("scene: %.3f µs per node update+submission at %d nodes\n", perNode, counts.back());
    return 0;
}
