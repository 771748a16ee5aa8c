#include "platform/os.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <signal.h>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/graphics.h"

namespace platform {

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsFolder(const std::string& path) {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool HoldsEngineScript(const std::string& folder) { return FileExists(folder + "/p_engine.lua"); }

}  // namespace

std::string NativePath(const std::string& path) {
    std::string out = path;
    for (char& c : out) {
        if (c == '\\') c = '/';
    }
    return out;
}

std::string ChooseStorageFolder(const std::string& appName) {
    std::string folder = Env("XDG_DATA_HOME");
    if (folder.empty() || folder[0] != '/') {
        const std::string home = Env("HOME");
        if (home.empty()) return "./userdata";
        folder = home + "/.local";
        if (!MakeFolder(folder)) return "./userdata";
        folder += "/share";
    }
    for (const std::string& part : {std::string(), std::string("/PellimorGames"), "/" + appName}) {
        folder += part;
        if (!MakeFolder(folder)) return "./userdata";
    }
    return folder;
}

bool MakeFolder(const std::string& path) {
    if (path.empty()) return false;
    if (mkdir(path.c_str(), 0755) == 0) return true;
    return errno == EEXIST && IsFolder(path);
}

bool FileExists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool WriteFileAtomic(const std::string& path, const std::string& data) {
    const std::string temp = path + ".new";
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    size_t done = 0;
    while (ok && done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            ok = false;
        }
    }
    ok = ok && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) unlink(temp.c_str());
    return ok;
}

bool IsReadOnlyFile(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return access(path.c_str(), W_OK) != 0 || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

InstanceLock::~InstanceLock() { Release(); }

std::string InstanceLock::LockPath(const std::string& folder, const std::string& name) {
    std::string file = name;
    for (char& c : file) {
        if (c == ' ' || c == '/' || c == '\\') c = '_';
    }
    return folder + "/" + file + ".lock";
}

// flock belongs to the open file description, so a second InstanceLock in
// the same process is refused just like another process.
InstanceLock::Result InstanceLock::Acquire(const std::string& folder, const std::string& name) {
    Release();
    error_.clear();
    const std::string path = LockPath(folder, name);
    const int fd = open(path.c_str(), O_CREAT | O_RDWR | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
        error_ = "cannot open [" + path + "]: " + std::strerror(errno);
        return Result::kFailed;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error_ = "[" + path + "] is not a regular file";
        close(fd);
        return Result::kFailed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        close(fd);
        if (err == EWOULDBLOCK) return Result::kBusy;
        error_ = "cannot lock [" + path + "]: " + std::strerror(err);
        return Result::kFailed;
    }
    fd_ = fd;
    return Result::kAcquired;
}

// The lock file stays: removing it would let a third instance lock a new
// file while the second still waits on the old one.
void InstanceLock::Release() {
    if (fd_ < 0) return;
    close(fd_);
    fd_ = -1;
}

namespace {
volatile sig_atomic_t g_quitSignal = 0;
void OnQuitSignal(int) { g_quitSignal = 1; }
}  // namespace

void InstallQuitSignals() {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = OnQuitSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &sa, nullptr);
}

bool QuitSignalled() { return g_quitSignal != 0; }

void ClearQuitSignal() { g_quitSignal = 0; }

void ShowMessageBox(const std::string& caption, const std::string& text, MessageIcon icon) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : Env("SDL_VIDEODRIVER");
    const bool canShow = !HeadlessRequested() && name != "dummy" && name != "offscreen";
    Uint32 flags = SDL_MESSAGEBOX_INFORMATION;
    if (icon == MessageIcon::Error) flags = SDL_MESSAGEBOX_ERROR;
    if (icon == MessageIcon::Warning) flags = SDL_MESSAGEBOX_WARNING;
    if (canShow && SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), nullptr) == 0) return;
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

uint32_t SystemMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
}

void SleepMs(uint32_t ms) {
    timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

std::string ExecutableFolder() {
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return "";
    const std::string path(buffer, static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string LocalTimeText() {
    const time_t now = time(nullptr);
    tm local;
    if (!localtime_r(&now, &local)) return "";
    char text[32];
    return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) ? text : "";
}

std::string FindContentFolder() {
    const std::string fromEnv = Env("TOLLAMIR_CONTENT");
    if (IsFolder(fromEnv)) return fromEnv;
    const std::string exeFolder = ExecutableFolder();
    if (!exeFolder.empty() && HoldsEngineScript(exeFolder + "/content")) return exeFolder + "/content";
    if (HoldsEngineScript(TOLLAMIR_SOURCE_CONTENT)) return TOLLAMIR_SOURCE_CONTENT;
    return "";
}

}  // namespace platform
