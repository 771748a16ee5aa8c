// bench_field_turns [content-dir]: the field's model playing itself on every
// shipped level for kTurnsPerLevel turns (the auto-play of the tests: a found
// chain each turn, the frames until the field waits again), on the headless engine with the
// field's textures loaded: its quads are handed to the backend, which never
// rasterises them (nothing reads the pixels).
// Last line: "field_turns: <n> frames per CPU second" (the process's
// processor time).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/content_folder.h"
#include "bench/cpu_time.h"
#include "bench/private_storage.h"
#include "engine/p_core.h"
#include "engine/p_log.h"
#include "game/field/g_chain_search.h"
#include "game/field/g_field_autoplay.h"
#include "game/field/g_gamefield.h"
#include "platform/headless/headless_graphics.h"

namespace {

// Few enough that the campaign's 150 levels play in well under a minute.
constexpr int kTurnsPerLevel = 40;
constexpr int kMaxFramesPerTurn = 300;

int g_errors = 0;

// The engine headless on the content folder, its clock stepping one
// auto-player frame: effects advance as they are drawn.
bool StartEngine() {
    platform::HeadlessOptions opt;
    opt.frameSeconds = game::fieldplay::kFrameMs / 1000.0f;
    // One frame of the main loop sets the clock's step; it keeps it.
    opt.maxFrames = 1;
    platform::UseHeadless(opt);
    p_engine::SetAppName("Tollamir 2 bench");
    p_engine::SetFrameCallback([] { return false; });
    if (!p_engine::EngineInit(nullptr)) return false;
    p_engine::RunMainLoop();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    namespace F = game::_G_GAMEFIELD;
    if (!bench::EnterContentFolder(argc, argv)) return 2;
    bench::PrivateStorage storage;
    if (!storage.Use("bench_field_turns")) {
        std::fprintf(stderr, "no temporary folder for the engine's files\n");
        return 2;
    }
    const bool started = StartEngine();
    // From here on (a first start misses its settings file), the first
    // error lines go to standard error.
    p_engine::SetLogObserver([](int level, const std::string& line) {
        if (level >= p_engine::LOG_ERROR && g_errors++ < 5) std::fprintf(stderr, "%s\n", line.c_str());
    });
    if (!started) {
        std::fprintf(stderr, "the engine did not start\n");
        return 2;
    }
    if (!game::fieldplay::LoadContentTables()) return 2;

    std::vector<std::string> ids;
    for (const auto& entry : fs::directory_iterator("data/levels")) ids.push_back(entry.path().stem().string());
    std::sort(ids.begin(), ids.end());

    long frames = 0, turns = 0;
    double cpuMs = 0;
    for (const std::string& id : ids) {
        if (!game::fieldplay::StartShippedLevel(id, 99)) return 2;
        const double start = bench::ProcessCpuMs();
        int played = 0;
        for (; played < kTurnsPerLevel; ++played) {
            for (int n = 0; !game::fieldplay::WaitsForInput() && n < kMaxFramesPerTurn; ++n, ++frames)
                game::fieldplay::QuietFrame();
            F::FindChains(0);
            if (F::State().chains_found == 0 || !F::State().hint_shown) break;
            const std::vector<game::CellXY> path = game::fieldplay::PathThroughChain(F::State().hint_chain);
            if (path.empty()) break;
            game::fieldplay::DragAndRelease(path);
            frames += static_cast<long>(path.size()) + 1;
        }
        cpuMs += bench::ProcessCpuMs() - start;
        turns += played;
        std::printf("field_turns: %-32s %4d turns\n", id.c_str(), played);
    }
    p_engine::EngineShutdown();
    std::printf("field_turns: %ld turns, %ld frames in %.2f s of processor time, %d error lines\n", turns, frames,
                cpuMs / 1000.0, g_errors);
    std::printf("field_turns: %.0f frames per CPU second\n", frames / (cpuMs / 1000.0));
    return g_errors > 0 ? 1 : 0;
}
