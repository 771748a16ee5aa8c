// Scenario benchmark: plays every shipped scenario (tests/scenarios/*.lua)
// the way the tests do, on the headless backend, and prints for each its
// frames per second and its speed against real time (virtual seconds played
// per wall-clock second); the last line names the slowest.
//
// Usage: bench_scenario [scenario folder]   (default: the source tree's)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/engine/game_scenario.h"
#include "support/engine/scenario.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Figure {
    std::string name;
    double speed = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path dir =
        argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(TOLLAMIR_TEST_DATA) / ".." / "scenarios";
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().extension() == ".lua") files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "no scenarios in %s\n", dir.string().c_str());
        return 1;
    }

    std::printf("scenario benchmark: %zu scenarios, headless\n", files.size());
    std::printf("%-28s %7s %9s %10s %12s\n", "scenario", "frames", "wall s", "frames/s", "x real time");
    std::vector<Figure> figures;
    bool failed = false;
    for (const std::string& file : files) {
        testsupport::Scenario sc;
        std::string error;
        if (!testsupport::LoadScenario(file, &sc, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        const Clock::time_point start = Clock::now();
        const testsupport::ScenarioResult r = testsupport::RunScenario(sc, testsupport::GameScenarioOptions());
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        if (!r.Passed()) {
            std::fprintf(stderr, "%s", r.Report().c_str());
            failed = true;
        }
        const double played = static_cast<double>(r.frames) * sc.frameSeconds;
        const Figure f{sc.name, wall > 0 ? played / wall : 0};
        std::printf("%-28s %7ld %9.3f %10.0f %11.1fx%s\n", sc.name.c_str(), r.frames, wall,
                    wall > 0 ? static_cast<double>(r.frames) / wall : 0, f.speed, r.Passed() ? "" : "  (failed)");
        figures.push_back(f);
    }
    const Figure& slowest = *std::min_element(figures.begin(), figures.end(),
                                              [](const Figure& a, const Figure& b) { return a.speed < b.speed; });
    std::printf("slowest: %s %.0fx real time\n", slowest.name.c_str(), slowest.speed);
    return failed ? 1 : 0;
}
