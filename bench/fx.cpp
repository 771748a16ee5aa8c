// Advances 10,000 running FX for a number of frames, as the scene graph does
// each frame (update, then read position, angle, scales and colour), and
// prints the CPU cost per FX update.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/cpu_time.h"
#include "engine/p_core.h"
#include "engine/p_fx.h"
#include "engine/p_lua.h"

namespace {

// A mix like a busy screen's: straight moves with a braking curve, spline
// flights, pulses and fades, all with lifetimes longer than the run.
const char* const kDescriptors = R"(
FX = {}
FX.b_move = { stopflags = 1, lifetime = 1000000, motion = { type = 1 },
              velocity = { type = 1, param = 1, data = { 0, 1, 1, 70, 1, 1, 100, 0.3, 0.3 } },
              color_a = { type = 1, param = 1, data = { 0, 0, 0, 20, 255, 255 } } }
FX.b_fly = { stopflags = 1, lifetime = 1000000,
             motion = { type = 4, data = { rmin = 0.1, rmax = 0.3, angle_dir = 150, angle_spread = 60 } },
             velocity = { type = 1, data = { 0, 0.5, 0.5 } },
             angle = { type = 2, start_value = 0, data = { 0, 30, 30, 2000, 90, 90 } } }
FX.b_pulse = { stopflags = 1, lifetime = 1000000,
               hscale = { type = 1, period = 600, data = { 0, 1, 1, 300, 1.2, 1.2, 600, 1, 1 } },
               color_r = { type = 1, period = 600, data = { 0, 255, 255, 300, 200, 200, 600, 255, 255 } } }
FX.b_fade = { stopflags = 1, lifetime = 1000000, pause = { type = 1, data = { 0, 1, 1 } },
              color_a = { type = 1, period = 2000, data = { 0, 0, 0, 1000, 255, 255, 2000, 0, 0 } },
              vscale = { type = 1, data = { 0, 0.9, 1.1 } } }
)";

}  // namespace

int main(int argc, char** argv) {
    const int kCount = 10000;
    const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
    const float dt = 1.0f / 60;

    p_engine::SeedRandom(12345);
    if (p_engine::Lua::GetEngineLuaState()->DoString(kDescriptors, "bench fx") != 0) return 1;

    const char* const ids[] = {"b_move", "b_fly", "b_pulse", "b_fade"};
    std::vector<p_engine::Fx> fx;
    fx.reserve(kCount);
    double startLoad = bench::ThreadCpuMs() / 1000.0;
    for (int i = 0; i < kCount; ++i) {
        // Distances so long that no motion arrives during the run.
        float x = static_cast<float>(i % 1024), y = static_cast<float>(i % 768);
        fx.emplace_back(ids[i % 4], x, y, x + 100000.0f, y + 50000.0f);
    }
    double loadCost = bench::ThreadCpuMs() / 1000.0 - startLoad;

    float sink = 0;
    double start = bench::ThreadCpuMs() / 1000.0;
    for (int f = 0; f < frames; ++f) {
        for (p_engine::Fx& e : fx) {
            e.Update(dt);
            hgeVector p = e.GetPosition();
            p_engine::Color c = e.GetColor();
            sink += p.x + p.y + e.GetAngle() + e.GetHScale() + e.GetVScale() + c.a + c.r;
        }
    }
    double cost = bench::ThreadCpuMs() / 1000.0 - start;

    int running = 0;
    for (const p_engine::Fx& e : fx) running += e.IsFinished() ? 0 : 1;

    const double updates = static_cast<double>(kCount) * frames;
    std::printf("fx: %d FX x %d frames, %d still running\n", kCount, frames, running);
    std::printf("fx: start (descriptor load) %.2f us per FX\n", loadCost * 1e6 / kCount);
    std::printf("fx: %.1f ns CPU per FX update (update + reading the node values)\n", cost * 1e9 / updates);
    std::printf("fx: %.2f ms CPU per frame of %d FX\n", cost * 1e3 / frames, kCount);
    std::printf("(checksum %g)\n", static_cast<double>(sink));
    return running == kCount ? 0 : 2;
}
