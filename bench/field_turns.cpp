// bench_field_turns [content-dir]: the field's model playing itself on every
// shipped level (the auto-play of the tests: a found chain each turn, the
// frames until the field waits again), without the window or drawing.
// Prints the frames per second of the model last.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/content_folder.h"
#include "engine/p_log.h"
#include "game/field/g_chain_search.h"
#include "game/field/g_field_autoplay.h"
#include "game/field/g_gamefield.h"

namespace {

constexpr int kTurnsPerLevel = 300;
constexpr int kMaxFramesPerTurn = 300;

int g_errors = 0;

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    namespace F = game::_G_GAMEFIELD;
    if (!bench::EnterContentFolder(argc, argv)) return 2;
    // The first error lines go to standard error (sounds not yet made, for one).
    p_engine::SetLogObserver([](int level, const std::string& line) {
        if (level >= p_engine::LOG_ERROR && g_errors++ < 5) std::fprintf(stderr, "%s\n", line.c_str());
    });
    if (!game::fieldplay::LoadContentTables()) return 2;

    std::vector<std::string> ids;
    for (const auto& entry : fs::directory_iterator("data/levels")) ids.push_back(entry.path().stem().string());
    std::sort(ids.begin(), ids.end());

    long frames = 0, turns = 0;
    double seconds = 0;
    for (const std::string& id : ids) {
        if (!game::fieldplay::StartShippedLevel(id, 99)) return 2;
        const auto start = std::chrono::steady_clock::now();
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
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        turns += played;
        std::printf("field_turns: %-32s %4d turns\n", id.c_str(), played);
    }
    std::printf("field_turns: %ld turns, %ld frames in %.2f s, %d error lines\n", turns, frames, seconds, g_errors);
    std::printf("field_turns: %.0f frames per second\n", frames / seconds);
    return 0;
}
