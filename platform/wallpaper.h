// The desktop wallpaper. Linux has no one call for it: the running
// desktop's own settings are changed when the desktop is one we know
// (from XDG_CURRENT_DESKTOP). Commands run without a shell, each argument
// its own, with a time limit; their exit status decides success.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// A command's outcome: it could be started, it ended in time, its status.
struct CommandResult {
    bool started = false;
    bool timedOut = false;
    int exitStatus = -1;
    bool Succeeded() const { return started && !timedOut && exitStatus == 0; }
};
using Argv = std::vector<std::string>;
using CommandRunner = std::function<CommandResult(const Argv& argv, int timeoutMs)>;

constexpr int kWallpaperCommandLimitMs = 5000;

// Runs argv[0] found on PATH with argv as its arguments, no shell, input
// and output on /dev/null; killed once the limit has passed.
CommandResult RunCommand(const Argv& argv, int timeoutMs);

// "file://" and the path, every byte outside the unreserved set and "/"
// percent-encoded.
std::string FileUri(const std::string& path);

// The commands that set the picture on that desktop in style 0 stretched,
// 1 centred or 2 tiled; empty for a desktop we do not know or no session.
std::vector<Argv> WallpaperCommands(const std::string& currentDesktop, const std::string& path, int style);

// Runs the commands in order, stopping at the first failure. True when
// every one succeeded; false (and `error` says why) otherwise.
bool SetWallpaper(const std::string& currentDesktop, const std::string& path, int style, const CommandRunner& run,
                  std::string* error);

}  // namespace platform
