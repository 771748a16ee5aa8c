// Plays a sound effect over a music loop through the engine's sound manager,
// then cross-fades to the module and fades out: a listening check, and with
// SDL's disk driver a recording to measure:
//
//   SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=out.raw bench_sound_demo
//
// The recording is 44100 Hz, signed 16-bit, two channels. The program prints
// where in it the effect was started.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "engine/p_sound.h"
#include "platform/os.h"

using namespace p_engine;

namespace {

constexpr double kBytesPerSecond = 44100.0 * 2 * 2;

long FileSize(const char* path) {
    struct stat st;
    return path && stat(path, &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

}  // namespace

int main() {
    const std::string content = platform::FindContentFolder();
    if (content.empty() || chdir(content.c_str()) != 0) {
        std::fprintf(stderr, "sound_demo: content folder not found\n");
        return 1;
    }
    if (Lua::GetEngineLuaState()->DoFile("p_engine.lua") != 0) return 1;
    Settings().soundVolume = 100;
    Settings().musicVolume = 40;
    InitSound();
    if (GetAudio()->Silent()) std::fprintf(stderr, "sound_demo: no audio device, nothing will be heard\n");
    const char* disk = std::getenv("SDL_DISKAUDIOFILE");

    struct Step {
        int atMs;
        const char* what;
        void (*run)();
    } steps[] = {
        {0, "music_menu starts", [] { PlayMusic("music_menu", 0, 0); }},
        {1500, "effect trans_cloud_end", [] { PlaySound("trans_cloud_end"); }},
        {3000, "cross-fade to music_hero (module), 1000 ms", [] { PlayMusic("music_hero", 1000, 1000); }},
        {5000, "music fades out, 1000 ms", [] { StopMusic(1000); }},
    };
    const int endMs = 6500;

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    size_t next = 0;
    for (;;) {
        const Clock::time_point now = Clock::now();
        const int elapsed = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count());
        UpdateSoundSlides(static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count()));
        last = now;
        while (next < sizeof(steps) / sizeof(steps[0]) && elapsed >= steps[next].atMs) {
            const long bytes = FileSize(disk);
            steps[next].run();
            std::printf("%6d ms  %-45s", elapsed, steps[next].what);
            if (bytes >= 0) std::printf("  output written so far: %.3f s", bytes / kBytesPerSecond);
            std::printf("\n");
            ++next;
        }
        if (elapsed >= endMs) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ShutdownSound();
    if (disk) std::printf("recording: %s, %.3f s\n", disk, FileSize(disk) / kBytesPerSecond);
    return 0;
}
