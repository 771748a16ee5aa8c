/*
 * Changes the desktop wallpaper by running the running desktop's own settings commands.
 * WallpaperCommands turns the desktop list, picture path and style into argument lists;
 * SetWallpaper runs them in order through a CommandRunner, normally RunCommand, and turns the
 * first failure into an error message. RunCommand spawns the program without a shell and checks on
 * it every 10 ms until it ends or its time limit passes.
 */
#include "platform/wallpaper.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <sstream>

#include "platform/os.h"

extern char** environ;

namespace platform {

// An empty argv or an empty program name returns a result that was never started.
CommandResult RunCommand(const Argv& argv, int timeoutMs) {
    CommandResult result;
    if (argv.empty() || argv[0].empty()) return result;
    std::vector<char*> args;
    // The pointers point into argv's strings, which outlive the spawn call; the list ends with
    // nullptr, as the exec family requires.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's descriptors 0, 1 and 2 are reopened on /dev/null: input read-only, output and
    // errors write-only. The command can neither wait for typed input nor write into the game's
    // own output.
    for (int fd = 0; fd <= 2; ++fd)
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return result;
    result.started = true;
    const uint32_t start = SystemMs();
    for (;;) {
        int status = 0;
        // With WNOHANG, waitpid returns 0 while the child still runs.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            // A child ended by a signal reports status -1, so it never counts as success.
            result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return result;
        }
        // A wait error leaves exitStatus at -1, so the result does not count as success.
        if (done < 0) return result;
        // The limit is checked only between 10 ms sleeps, so a command can outrun it by about that
        // much.
        if (static_cast<int>(SystemMs() - start) >= timeoutMs) {
            kill(pid, SIGKILL);
            // The blocking wait reaps the killed child, so it leaves no zombie process behind.
            waitpid(pid, &status, 0);
            result.timedOut = true;
            return result;
        }
        SleepMs(10);
    }
}

std::string FileUri(const std::string& path) {
    std::string out = "file://";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            out.push_back(static_cast<char>(c));
        } else {
            // Room for '%', two hex digits and the terminator.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

namespace {
enum class Desktop { kUnknown, kGnome, kCinnamon, kMate, kKde, kXfce };

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The first name of the colon-separated list that we know.
Desktop DesktopOf(const std::string& current) {
    std::stringstream names(current);
    std::string name;
    while (std::getline(names, name, ':')) {
        name = Upper(name);
        if (name == "GNOME" || name == "UNITY" || name == "BUDGIE" || name == "GNOME-CLASSIC" ||
            name == "GNOME-FLASHBACK")
            return Desktop::kGnome;
        if (name == "X-CINNAMON" || name == "CINNAMON") return Desktop::kCinnamon;
        if (name == "MATE") return Desktop::kMate;
        if (name == "KDE") return Desktop::kKde;
        if (name == "XFCE") return Desktop::kXfce;
    }
    return Desktop::kUnknown;
}

// Style must be 0 to 2; WallpaperCommands checks this before any call.
const char* GnomeOption(int style) {
    static const char* const kOptions[] = {"stretched", "centered", "wallpaper"};
    return kOptions[style];
}
}  // namespace

std::vector<Argv> WallpaperCommands(const std::string& currentDesktop, const std::string& path, int style) {
    // A style outside 0 to 2 or an empty path gives an empty list, the same outcome as an unknown
    // desktop.
    if (style < 0 || style > 2 || path.empty()) return {};
    const std::string uri = FileUri(path);
    switch (DesktopOf(currentDesktop)) {
        case Desktop::kGnome:
            // The dark colour scheme reads its own picture key, so both keys get the same picture.
            return {{"gsettings", "set", "org.gnome.desktop.background", "picture-uri", uri},
                    {"gsettings", "set", "org.gnome.desktop.background", "picture-uri-dark", uri},
                    {"gsettings", "set", "org.gnome.desktop.background", "picture-options", GnomeOption(style)}};
        case Desktop::kCinnamon:
            return {{"gsettings", "set", "org.cinnamon.desktop.background", "picture-uri", uri},
                    {"gsettings", "set", "org.cinnamon.desktop.background", "picture-options", GnomeOption(style)}};
        case Desktop::kMate:
            // MATE's key takes a plain file path, not a URI.
            return {{"gsettings", "set", "org.mate.background", "picture-filename", path},
                    {"gsettings", "set", "org.mate.background", "picture-options", GnomeOption(style)}};
        case Desktop::kKde:
            // Plasma's tool sets the picture only; it keeps the desktop's own fill.
            return {{"plasma-apply-wallpaperimage", path}};
        case Desktop::kXfce: {
            // Xfce's image-style: 1 centred, 2 tiled, 3 stretched.
            static const char* const kStyles[] = {"3", "1", "2"};
            const std::string base = "/backdrop/screen0/monitor0/workspace0/";
            // -n creates the property when it is missing, and -t gives its type.
            return {{"xfconf-query", "-c", "xfce4-desktop", "-p", base + "last-image", "-n", "-t", "string", "-s",
                     path},
                    {"xfconf-query", "-c", "xfce4-desktop", "-p", base + "image-style", "-n", "-t", "int", "-s",
                     kStyles[style]}};
        }
        case Desktop::kUnknown:
            break;
    }
    return {};
}

bool SetWallpaper(const std::string& currentDesktop, const std::string& path, int style, const CommandRunner& run,
                  std::string* error) {
    const std::vector<Argv> commands = WallpaperCommands(currentDesktop, path, style);
    if (commands.empty()) {
        if (error)
            *error = currentDesktop.empty() ? "no desktop session"
                                            : "desktop [" + currentDesktop + "] has no wallpaper setting we know";
        return false;
    }
    for (const Argv& argv : commands) {
        const CommandResult r = run(argv, kWallpaperCommandLimitMs);
        if (r.Succeeded()) continue;
        if (error) {
            // The checks run in this order. A killed or unwaited command reports status -1.
            if (!r.started)
                *error = argv[0] + " could not be started";
            else if (r.timedOut)
                *error = argv[0] + " did not end within 5 s";
            else
                *error = argv[0] + " ended with status " + std::to_string(r.exitStatus);
        }
        return false;
    }
    return true;
}

}  // namespace platform
