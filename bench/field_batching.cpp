// Field batching benchmark: how many geometry calls a frame of a full board
// costs. The backend merges quads while texture and blend stay the same, so
// the count follows how the pictures are spread over textures and how the
// additive glows are ordered among the rest.
//
// Two screens, 300 frames each, headless at 1024x768:
//  - "separate pictures": 80 gems, each with a glow child from another
//    texture (drawn additively), as the field looked before its art was
//    packed: every gem and every glow starts a batch of its own;
//  - "field atlases": a 176-cell board from the shipped content, drawn in
//    the field's order (tiles, elements with their borders, blinks, locks,
//    debris): 80 gems among chips, stones and monoliths, a blink over every
//    gem, 40 debris fragments in flight and a column of falling chips.
// The last line gives the geometry calls per frame of the board.
//
// Usage: bench_field_batching [content folder]   (default: "content" beside the program)
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/content_folder.h"
#include "bench/private_storage.h"
#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "engine/p_node.h"
#include "engine/p_node_factory.h"
#include "platform/graphics.h"

using namespace p_engine;

namespace {

constexpr long kFrames = 300;
constexpr int kColumns = 16, kRows = 11;
constexpr int kGems = 80;

// The old look: demo chips as gems, the spark as their glow.
const char* const kSeparatePictures = R"(
    IMAGES.bench_glow = { name = "bench_glow", tex = "spark", texture_bounded = true,
                          hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 0 }
    NODES.bench_glow = { type = 1, id = "bench_glow", image = "bench_glow",
                         node_data = { x = 0, y = 0, z = 0, angle = 0, hscale = 2, vscale = 2,
                                       color = { 255, 255, 255, 255 }, layer = 0 } }
    NODES.bench_gem = { type = 1, id = "bench_gem", image = "demo_chips", children = { "bench_glow" },
                        node_data = { x = 0, y = 0, z = 0, angle = 0, hscale = 1, vscale = 1,
                                      color = { 255, 255, 255, 255 }, layer = 0 } }
)";

struct Pass {
    std::vector<NodePtr> nodes;
};

int CellX(int x) { return 80 + 54 * x; }
int CellY(int x, int y) { return 70 + 62 * y + (x % 2 ? 31 : 0); }

std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

NodePtr At(const std::string& id, float x, float y, const char* fx = "nofx") {
    NodePtr node = GetNode(id);
    node->StartFx(fx);
    node->SetPosition(x, y, true);
    return node;
}

// The board in the field's draw order.
std::vector<Pass> FieldBoard() {
    Pass tiles, elements, blinks, overlays, debris;
    int gems = 0;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            const float px = static_cast<float>(CellX(x)), py = static_cast<float>(CellY(x, y));
            const int i = x * kRows + y;
            tiles.nodes.push_back(At(Numbered("tile_", i % 5 == 0 ? 1 + i % 3 : 0), px, py));
            std::string element;
            if ((x + y) % 2 == 0 && gems < kGems) {
                element = Numbered("gem_", gems % 10);
                blinks.nodes.push_back(At(Numbered("mig_el_", gems % 15), px, py, "mig_el"));
                ++gems;
            } else if (i % 13 == 0) {
                element = Numbered("kamen_", i % 5);
            } else if (i % 17 == 0) {
                element = Numbered("monolit_1_", i % 3);
            } else {
                element = Numbered("element_0_", i % 6);
            }
            // The last column is falling in.
            if (x == kColumns - 1) {
                NodePtr falling = GetNode(element);
                falling->StartFx("padenie_el_na_pole");
                falling->GetFx()->SetCoords(px, py - 400, px, py, 1);
                elements.nodes.push_back(falling);
            } else {
                elements.nodes.push_back(At(element, px, py));
            }
            // The outline of the board.
            const char* const sides[6] = {"border_u", "border_u_r", "border_d_r", "border_d", "border_d_l",
                                          "border_u_l"};
            const bool open[6] = {y == 0, x == kColumns - 1, x == kColumns - 1, y == kRows - 1, x == 0, x == 0};
            for (int s = 0; s < 6; ++s) {
                if (!open[s]) continue;
                NodePtr piece = At(sides[s], px, py);
                NodePtr inner = GetNode(std::string(sides[s]).replace(0, 6, "border2") + "_" + std::to_string(1 + s % 3));
                inner->SetColor(0.6f, 0.8f, 1.0f, 1.0f);
                piece->AddChild(inner, false);
                elements.nodes.push_back(piece);
            }
            if (i % 11 == 3) overlays.nodes.push_back(At(Numbered("zamok_", i % 5), px, py));
        }
    }
    for (int k = 0; k < 40; ++k) {
        NodePtr shard = GetNode(Numbered("oskolok_kam_", 1 + k % 6));
        shard->StartFx(Numbered("g_debris_lock_", 1 + k % 10));
        shard->GetFx()->SetCoords(static_cast<float>(CellX(7)), static_cast<float>(CellY(7, 5)), 0, 0, 1);
        debris.nodes.push_back(shard);
    }
    return {tiles, elements, blinks, overlays, debris};
}

std::vector<Pass> SeparatePictures() {
    Pass gems;
    for (int k = 0; k < kGems; ++k)
        gems.nodes.push_back(At("bench_gem", static_cast<float>(CellX(k % kColumns)),
                                static_cast<float>(CellY(k % kColumns, k / kColumns))));
    return {gems};
}

struct Tally {
    long calls = 0, frames = 0;
    double PerFrame() const { return frames ? static_cast<double>(calls) / static_cast<double>(frames) : 0.0; }
};

}  // namespace

int main(int argc, char** argv) {
    if (!bench::EnterContentFolder(argc, argv)) return 1;
    platform::HeadlessOptions opt;
    opt.frameSeconds = 1.0f / 60;
    opt.maxFrames = 2 * kFrames + 1;
    platform::UseHeadless(opt);
    // A name of its own: another benchmark may be running and hold its lock.
    SetAppName("Tollamir 2 field batching bench");
    bench::PrivateStorage storage;
    if (!storage.Use("bench_field_batching")) {
        std::fprintf(stderr, "no temporary folder for the bench's files\n");
        return 2;
    }
    Settings().screenWidth = 1024;
    Settings().screenHeight = 768;
    SetFrameCallback([] { return false; });
    if (!EngineInit(nullptr)) {
        std::fprintf(stderr, "the engine did not start \n");
        return 1;
    }
    SeedRandom(1);
    if (Lua::GetEngineLuaState()->DoString(kSeparatePictures, "bench") != 0) return 1;

    const std::vector<Pass> screens[2] = {SeparatePictures(), FieldBoard()};
    size_t nodes = 0;
    for (const Pass& pass : screens[1]) nodes += pass.nodes.size();

    // The first kFrames frames draw the old screen, the next the board; a
    // frame callback reads the calls of the frame drawn before it.
    Tally tally[2];
    long rendered = 0;
    int lastScreen = -1;
    SetFrameCallback([&] {
        if (lastScreen >= 0) {
            tally[lastScreen].calls += GetGraphics()->DrawCallsLastFrame();
            ++tally[lastScreen].frames;
        }
        return false;
    });
    SetRenderCallback([&] {
        lastScreen = rendered++ < kFrames ? 0 : 1;
        for (const Pass& pass : screens[lastScreen])
            for (const NodePtr& node : pass.nodes) UpdateAndRenderNode(node);
        return false;
    });
    RunMainLoop();
    EngineShutdown();
    const double before = tally[0].PerFrame(), after = tally[1].PerFrame();

    std::printf("separate pictures: %d gems with glows, %.1f geometry calls per frame\n", kGems, before);
    std::printf("field atlases: %zu nodes on a %dx%d board with %d gems, blinks, debris and falling chips\n", nodes,
                kColumns, kRows, kGems);
    std::printf("field batching: %.1f geometry calls per frame\n", after);
    return 0;
}
