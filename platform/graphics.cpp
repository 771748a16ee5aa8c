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

Graphics::~Graphics() {
    if (logFile_) std::fclose(logFile_);
}

// The file stays open for the program's life; each line is flushed, so a
// crash loses nothing that was logged.
std::string Graphics::SetLogFile(const std::string& path) {
    if (logFile_) std::fclose(logFile_);
    std::string note;
    logFile_ = OpenLogFile(path, &note);
    return note;
}

// A line that cannot be written is lost: logging never stops the program.
void Graphics::Log(const std::string& text) {
    if (!logFile_) return;
    std::fwrite(text.data(), 1, text.size(), logFile_);
    std::fputc('\n', logFile_);
    std::fflush(logFile_);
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
