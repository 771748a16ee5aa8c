// Start-up benchmark: a returning player (the files of the scenario
// "returning_player") starts the game headless and clicks every 0.1 s, as
// an impatient player does, until the main menu takes input (window 2 open,
// no transition running). Each run is a child process of its own, so its
// processor time counts from its start; it prints the processor time (every
// thread's) to the first frame and to the menu, and the frames and virtual
// seconds played, then the best of the runs. Frames are drawn as they end,
// pictures unpacked as the real window does; `--lazy` leaves the drawing
// out (the headless backend's own lazy frames), which gives the game's own
// work alone.
//
// Usage: bench_start [--lazy] [content folder [runs]]   (default: "content"
// beside the program, 5 runs)
// Last line: "start: <ms> ms CPU to the menu taking input (best of <n>)".
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "bench/content_folder.h"
#include "bench/cpu_time.h"
#include "bench/run_apart.h"
#include "bench/temp_folder.h"
#include "engine/p_core.h"
#include "game/shell/entry.h"
#include "game/shell/init_game.h"
#include "game/shell/transition.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_state.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrameSeconds = 0.02f;
// A click every 0.1 s: down on one frame, up on the next.
constexpr long kClickEvery = 5;
// Far beyond any start; a run that reaches it has failed.
constexpr long kMaxFrames = 3000;
constexpr unsigned kSeed = 11;

struct Outcome {
    bool reached = false;
    long frames = 0;
    double firstFrameMs = 0;  // processor time when the first frame begins
    double menuMs = 0;        // processor time when the menu takes input
};

bool MenuTakesInput() {
    return game::IsWindowOpen(game::window_id::kMainMenu) && game::WindowHasControl(game::window_id::kMainMenu) && !game::_TRANSITION::IsRunning();
}

// The returning player's files in a fresh data home of the child's own.
bool SeedStorage(const fs::path& home) {
    const fs::path storage = home / "PellimorGames" / "Tollamir 2";
    std::error_code ec;
    fs::create_directories(storage, ec);
    if (ec) return false;
    fs::copy(TOLLAMIR_RETURNING_PLAYER, storage, fs::copy_options::recursive, ec);
    return !ec;
}

Outcome RunOnce(bool lazy) {
    Outcome out;
    platform::HeadlessOptions options;
    options.frameSeconds = kFrameSeconds;
    options.maxFrames = kMaxFrames;
    options.drawEveryFrame = !lazy;
    options.beforeFrame = [&out](long frame) {
        platform::HeadlessGraphics* gfx = platform::CurrentHeadless();
        if (frame == 0) {
            out.firstFrameMs = bench::ProcessCpuMs();
            gfx->MoveMouse(900, 80);
        }
        if (out.reached) return;
        if (frame > 0 && MenuTakesInput()) {
            out.menuMs = bench::ProcessCpuMs();
            out.frames = frame;
            out.reached = true;
            p_engine::RequestQuit();
            return;
        }
        if (frame % kClickEvery == 0) gfx->SetKey(platform::kKeyLButton, true);
        if (frame % kClickEvery == 1) gfx->SetKey(platform::kKeyLButton, false);
    };
    platform::UseHeadless(options);
    game::SetStartSeed(kSeed);
    game::GameMain();
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool lazy = !args.empty() && args[0] == "--lazy";
    if (lazy) args.erase(args.begin());
    if (!bench::EnterContentFolder(argv[0], args.empty() ? nullptr : args[0].c_str())) return 1;
    const int runs = args.size() > 1 ? std::max(1, std::atoi(args[1].c_str())) : 5;
    bench::TempFolder temp;
    if (!temp.Make("bench_start")) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }

    std::printf("start-up benchmark: a returning player clicking every %.1f s, headless, %s\n",
                kClickEvery * kFrameSeconds, lazy ? "frames not drawn" : "every frame drawn");
    std::printf("%4s %16s %15s %7s %10s\n", "run", "first frame ms", "menu ms CPU", "frames", "virtual s");
    Outcome best;
    for (int i = 0; i < runs; ++i) {
        Outcome o;
        const fs::path home = fs::path(temp.Path()) / std::to_string(i);
        const auto run = [lazy, &home] {
            Outcome child;
            if (SeedStorage(home)) {
                setenv("XDG_DATA_HOME", home.c_str(), 1);
                child = RunOnce(lazy);
            }
            return child;
        };
        if (!bench::RunApart(run, &o) || !o.reached) {
            std::fprintf(stderr, "run %d: the menu never took input\n", i + 1);
            return 1;
        }
        std::printf("%4d %16.1f %15.1f %7ld %10.2f\n", i + 1, o.firstFrameMs, o.menuMs, o.frames,
                    o.frames * kFrameSeconds);
        std::fflush(stdout);
        if (i == 0 || o.menuMs < best.menuMs) best = o;
    }
    std::printf("start: %.0f ms CPU to the menu taking input (best of %d; %.0f ms to the first frame)\n", best.menuMs,
                runs, best.firstFrameMs);
    return 0;
}
