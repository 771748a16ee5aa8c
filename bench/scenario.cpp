// Scenario benchmark: plays every shipped scenario (tests/scenarios/*.lua)
// the way the tests do, on the headless backend, each in a child process of
// its own as ctest runs them, and prints for each the time the game took to
// start (to its first frame), its play from the first frame to the end of
// its main loop (frames, seconds, frames per second, speed against real
// time: virtual seconds played per wall-clock second, and the same per
// processor second), and the time its exit took (saving files), the best
// of a few runs (a shared machine's load only ever slows a run down); the
// last line names the slowest by wall-clock speed.
//
// Usage: bench_scenario [--shots folder] [scenario folder [runs]]
// (default: the source tree's scenarios, 3 runs each). Screenshots go to a
// temporary folder removed at the end, or to --shots' folder when asked.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/run_apart.h"
#include "bench/temp_folder.h"
#include "support/engine/game_scenario.h"
#include "support/engine/scenario.h"

namespace {

struct Figure {
    std::string name;
    double speed = 0;
};

// What a child reports through its pipe.
struct Outcome {
    long frames = 0;
    bool passed = false;
    double startSeconds = 0, playSeconds = 0, playCpuSeconds = 0, exitSeconds = 0;
};

// Plays the scenario in a child process; the child reports what it played.
Outcome PlayOnce(const testsupport::Scenario& sc, const std::string& shotDir) {
    testsupport::ScenarioRunOptions options = testsupport::GameScenarioOptions();
    options.shotDir = (std::filesystem::path(shotDir) / sc.name).string();
    const testsupport::ScenarioResult r = testsupport::RunScenario(sc, options);
    if (!r.Passed()) std::fprintf(stderr, "%s", r.Report().c_str());
    return Outcome{r.frames, r.Passed(), r.startSeconds, r.playSeconds, r.playCpuSeconds, r.exitSeconds};
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string askedShots;
    if (args.size() >= 2 && args[0] == "--shots") {
        askedShots = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    // The shots go to the folder asked for, else to a temporary one.
    bench::TempFolder temporaryShots;
    if (askedShots.empty() && !temporaryShots.Make("bench_scenario")) {
        std::fprintf(stderr, "no temporary folder for the screenshots\n");
        return 1;
    }
    const std::string shotDir =
        askedShots.empty() ? temporaryShots.Path() : std::filesystem::absolute(askedShots).string();
    const std::filesystem::path dir =
        // Absolute: a run works in the content folder.
        std::filesystem::absolute(!args.empty() ? std::filesystem::path(args[0])
                                                : std::filesystem::path(TOLLAMIR_TEST_DATA) / ".." / "scenarios");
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
    std::printf("%-28s %8s %7s %8s %9s %12s %9s %7s\n", "scenario", "start s", "frames", "play s", "frames/s",
                "x real time", "x per CPU", "exit s");
    const int runs = args.size() > 1 ? std::max(1, std::atoi(args[1].c_str())) : 3;
    std::vector<Figure> figures;
    bool failed = false;
    for (const std::string& file : files) {
        testsupport::Scenario sc;
        std::string error;
        if (!testsupport::LoadScenario(file, &sc, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::fflush(stdout);
        Outcome r;
        for (int i = 0; i < runs; ++i) {
            Outcome one;
            if (!bench::RunApart([&] { return PlayOnce(sc, shotDir); }, &one) || !one.passed) {
                failed = true;
                r = one;
                break;
            }
            if (i == 0 || one.playSeconds < r.playSeconds) r = one;
        }
        const double wall = r.playSeconds;
        const double played = static_cast<double>(r.frames) * sc.frameSeconds;
        const Figure f{sc.name, wall > 0 ? played / wall : 0};
        const double cpu = r.playCpuSeconds > 0 ? played / r.playCpuSeconds : 0;
        std::printf("%-28s %8.3f %7ld %8.3f %9.0f %11.1fx %8.1fx %7.3f%s\n", sc.name.c_str(), r.startSeconds,
                    r.frames, wall, wall > 0 ? static_cast<double>(r.frames) / wall : 0, f.speed, cpu, r.exitSeconds,
                    r.passed ? "" : "  (failed)");
        figures.push_back(f);
    }
    const Figure& slowest = *std::min_element(figures.begin(), figures.end(),
                                              [](const Figure& a, const Figure& b) { return a.speed < b.speed; });
    std::printf("slowest: %s %.0fx real time\n", slowest.name.c_str(), slowest.speed);
    return failed ? 1 : 0;
}
