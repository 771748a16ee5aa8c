// Level screen benchmark: the first level of chapter 0 started through the
// launcher, its panels shown, then 1,200 frames of play as the field
// reports it (a chain of score every half second, tiles and coins flying to
// the gold, task progress, the clock running). Prints the CPU time per
// frame of window 1's passes (update, and render submission up to the
// backend), and the geometry calls per frame. The board itself is drawn by
// the field, which is not part of this measure. Every tip counts as read,
// so no tip holds the clock. Targets: 1.0 ms and 60 geometry calls.
//
// Usage: bench_level_panels [content folder]   (default: "content" beside the program)
#include <algorithm>
#include <iterator>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/content_folder.h"
#include "bench/cpu_time.h"
#include "bench/game_start.h"
#include "bench/level_start.h"
#include "bench/private_storage.h"
#include "engine/p_core.h"
#include "engine/p_scene_manager.h"
#include "engine/p_texture.h"
#include "game/level/g_int_task.h"
#include "game/level/g_int_timer.h"
#include "game/level/g_level.h"
#include "game/level/g_level_stat.h"
#include "game/shell/entry.h"
#include "game/shell/init_game.h"
#include "game/shell/level_session.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"
#include "game/windows/level/a35_levelstart.h"
#include "platform/graphics.h"

using namespace game;

namespace {

constexpr long kFrames = 1200;
// Frames of the start of play before the measure begins.
constexpr long kWarmUp = 150;

// What the field reports in a frame of play.
void Play(long frame) {
    _G_LEVEL_STAT::SetFieldIdle();
    if (frame % 30 != 0) return;
    _G_LEVEL_STAT::AddTurn();
    _G_INT_TASK::AddProgress(8, 1, 0);
    const float x = static_cast<float>(150 + (frame * 7) % 600), y = static_cast<float>(100 + (frame * 13) % 500);
    _G_INT_TIMER::AddScore(5, 40, x, y);
    for (int i = 0; i < 4; ++i) _G_INT_TIMER::AddGold(4, 0, x + 20.0f * i, y, 0);
    _G_INT_TIMER::AddGold(6, 0, x, y + 30, 0);
    if (frame % 120 == 0) _G_INT_TIMER::ShowCombo(3, x, y);
}

}  // namespace

int main(int argc, char** argv) {
    if (!bench::EnterContentFolder(argc, argv)) return 1;

    platform::HeadlessOptions opt;
    opt.frameSeconds = 1.0f / 60;
    opt.maxFrames = kFrames + kWarmUp;
    platform::UseHeadless(opt);
    p_engine::SetAppName("Tollamir 2 bench");
    bench::PrivateStorage storage;
    if (!storage.Use("bench_level_panels")) {
        std::fprintf(stderr, "no temporary folder for the bench's files\n");
        return 2;
    }
    p_engine::Settings().screenWidth = 1024;
    p_engine::Settings().screenHeight = 768;

    double update = 0, render = 0;
    long drawCalls = 0, measured = 0, frame = 0;
    p_engine::SetFrameCallback([&] {
        if (frame > kWarmUp) {
            drawCalls += p_engine::GetGraphics()->DrawCallsLastFrame();
            ++measured;
        }
        Play(frame);
        const double a = bench::ThreadCpuMs();
        _G_LEVEL::Control();
        _G_LEVEL::Update();
        // The level's flights and texts live in the scene.
        p_engine::UpdateScene();
        if (frame >= kWarmUp) update += bench::ThreadCpuMs() - a;
        ++frame;
        return false;
    });
    p_engine::SetRenderCallback([&] {
        const double a = bench::ThreadCpuMs();
        _G_LEVEL::Render();
        if (frame > kWarmUp) render += bench::ThreadCpuMs() - a;
        return false;
    });
    if (!bench::StartGame()) return 1;
    bench::StartFirstBasicLevel(0);

    p_engine::RunMainLoop();
    p_engine::EngineShutdown();

    const double u = update / static_cast<double>(kFrames);
    const double r = render / static_cast<double>(measured);
    std::printf("level panels benchmark: level %s, %ld frames of play (headless, 1024x768)\n",
                _LEVEL_SESSION::levelId.c_str(), kFrames);
    std::printf("score %d, gold %d, time left %.0f ms\n", _G_INT_TIMER::score, _G_INT_TIMER::gold,
                static_cast<double>(_G_INT_TIMER::panel.time_left));
    std::printf("level panels: %.3f ms update + %.3f ms render submission = %.3f ms per frame (target 1.0), "
                "%.1f geometry calls per frame (target 60)\n",
                u, r, u + r, static_cast<double>(drawCalls) / static_cast<double>(measured));
    return 0;
}
