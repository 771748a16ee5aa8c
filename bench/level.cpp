// Level benchmark: the whole frame of a level in play, board and panels.
// The first basic level of chapter 1 starts through the level window as
// Play starts it; a player drags the field's hint chain by mouse, one link
// a frame, then waits a second before the next, so the frames hold chip
// removals, debris, refills and flights to the panels as well as quiet
// ones. Measured per frame, in CPU time of this thread: the game's own
// frame and render callbacks (every pass of the open windows, the scene,
// the transition and the cursor) up to the headless backend, which never
// rasterises (nothing reads the pixels). Also counted: geometry calls.
//
// Usage: bench_level [content folder]   (default: "content" beside the program)
// Last line: "level: <ms> ms CPU per frame, <n> geometry calls per frame".
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

#include "bench/content_folder.h"
#include "bench/cpu_time.h"
#include "bench/game_start.h"
#include "bench/level_start.h"
#include "bench/private_storage.h"
#include "engine/p_core.h"
#include "engine/p_texture.h"
#include "game/field/g_chain_search.h"
#include "game/field/g_field_autoplay.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_level.h"
#include "game/shell/entry.h"
#include "game/shell/init_game.h"
#include "game/shell/level_session.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"
#include "game/windows/level/a35_levelstart.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"

using namespace game;
namespace F = _G_GAMEFIELD;

namespace {

constexpr long kFrames = 1200;
constexpr long kWarmUp = 150;
constexpr long kRestFrames = 60;

// Drags the hint chain a link a frame, lets go, rests, and again.
struct Player {
    std::vector<CellXY> path;
    size_t next = 0;
    long restUntil = 0;
    long chains = 0;

    void Frame(long frame) {
        platform::HeadlessGraphics* h = platform::CurrentHeadless();
        const F::FieldState& f = F::State();
        if (path.empty()) {
            if (frame < restUntil || !f.is_shown || !fieldplay::WaitsForInput()) return;
            F::FindChains(0);
            if (!f.hint_shown) return;
            path = fieldplay::PathThroughChain(f.hint_chain);
            next = 0;
            if (path.empty()) return;
        }
        if (next < path.size()) {
            const _G_FIELD_CELL& c = f.board.Cell(path[next].x, path[next].y);
            h->MoveMouse(static_cast<float>(c.px), static_cast<float>(c.py));
            if (next == 0) h->SetKey(1, true);
            ++next;
            return;
        }
        h->SetKey(1, false);
        path.clear();
        ++chains;
        restUntil = frame + kRestFrames;
    }
};

bool InPlay() { return IsWindowOpen(1) && _LEVEL_SESSION::fieldInPlay == 1; }

}  // namespace

int main(int argc, char** argv) {
    if (!bench::EnterContentFolder(argc, argv)) return 1;

    platform::HeadlessOptions opt;
    opt.frameSeconds = 1.0f / 60;
    opt.maxFrames = 4 * (kFrames + kWarmUp);
    platform::UseHeadless(opt);
    p_engine::SetAppName("Tollamir 2 bench");
    bench::PrivateStorage storage;
    if (!storage.Use("bench_level")) {
        std::fprintf(stderr, "no temporary folder for the bench's files\n");
        return 2;
    }
    p_engine::Settings().screenWidth = 1024;
    p_engine::Settings().screenHeight = 768;

    Player player;
    double cpu = 0;
    long frame = 0, inPlay = 0, measured = 0, drawCalls = 0;
    bool counting = false;
    p_engine::SetFrameCallback([&] {
        if (counting) {
            drawCalls += p_engine::GetGraphics()->DrawCallsLastFrame();
            ++measured;
        }
        if (measured >= kFrames) {
            p_engine::RequestQuit();
            return false;
        }
        inPlay += InPlay();
        player.Frame(frame);
        counting = InPlay() && inPlay > kWarmUp;
        const double a = bench::ThreadCpuMs();
        OnFrame();
        if (counting) cpu += bench::ThreadCpuMs() - a;
        ++frame;
        return false;
    });
    p_engine::SetRenderCallback([&] {
        const double a = bench::ThreadCpuMs();
        OnRender();
        if (counting) cpu += bench::ThreadCpuMs() - a;
        return false;
    });
    if (!bench::StartGame()) return 1;
    bench::StartFirstBasicLevel(1);

    p_engine::RunMainLoop();
    p_engine::EngineShutdown();

    std::printf("level benchmark: level %s, %ld frames in play measured of %ld (headless, 1024x768), %ld chains\n",
                _LEVEL_SESSION::levelId.c_str(), measured, frame, player.chains);
    if (measured < kFrames) {
        std::fprintf(stderr, "the level left play after %ld measured frames\n", measured);
        return 1;
    }
    std::printf("level: %.3f ms CPU per frame, %.1f geometry calls per frame\n",
                cpu / static_cast<double>(measured), static_cast<double>(drawCalls) / static_cast<double>(measured));
    return 0;
}
