#include "platform/graphics.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/headless/headless_graphics.h"
#include "platform/os.h"
#include "platform/sdl/sdl_graphics.h"

namespace platform {

namespace {

enum class Backend { FromEnvironment, Headless, Window };
Backend g_backend = Backend::FromEnvironment;
HeadlessOptions g_headlessOptions;

}  // namespace

void Graphics::SetLogFile(const std::string& path) {
    logFile_ = path;
    if (FILE* f = std::fopen(path.c_str(), "w")) std::fclose(f);
}

// A line that cannot be written is lost: logging never stops the program.
void Graphics::Log(const std::string& text) {
    if (logFile_.empty()) return;
    FILE* f = std::fopen(logFile_.c_str(), "a");
    if (!f) return;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fputc('\n', f);
    std::fflush(f);
    std::fclose(f);
}

void Graphics::Pause(uint32_t ms) { SleepMs(ms); }

std::unique_ptr<Graphics> CreateGraphics() {
    if (HeadlessRequested()) {
        return std::make_unique<HeadlessGraphics>(g_backend == Backend::Headless ? g_headlessOptions
                                                                                 : HeadlessOptions());
    }
    return std::make_unique<SdlGraphics>();
}

void UseHeadless(const HeadlessOptions& options) {
    g_backend = Backend::Headless;
    g_headlessOptions = options;
}

// An explicit choice wins over the environment.
void UseWindow() { g_backend = Backend::Window; }

bool HeadlessRequested() {
    if (g_backend != Backend::FromEnvironment) return g_backend == Backend::Headless;
    const char* env = std::getenv("TOLLAMIR_HEADLESS");
    return env && std::strcmp(env, "1") == 0;
}

}  // namespace platform
