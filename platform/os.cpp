#include "platform/os.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cassert>
#include <cerrno>
#include <csignal>
#include <signal.h>
#include <cstring>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <new>
#include <string>
#include <vector>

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

const char* KindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISREG(mode)) return "a regular file";
    return "not a regular file";
}

// Why an open of the path failed: what is in the way when something is,
// else the system's reason.
std::string OpenFailure(const std::string& path, int err) {
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return "[" + path + "] is " + KindOf(st.st_mode);
    return "[" + path + "] can't be opened: " + std::strerror(err);
}

std::string WhyNotAFolder(const std::string& path) {
    const int err = errno;
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) return std::string("is ") + KindOf(st.st_mode) + ", not a folder";
    return std::string("can't be made: ") + std::strerror(err);
}

}  // namespace

std::string NativePath(const std::string& path) {
    std::string out = path;
    for (char& c : out) {
        if (c == '\\') c = '/';
    }
    return out;
}

std::string ChooseStorageFolder(const std::string& appName, std::string* error) {
    std::string folder = Env("XDG_DATA_HOME");
    std::vector<std::string> parts;
    if (folder.empty() || folder[0] != '/') {
        folder = Env("HOME");
        if (folder.empty() || folder[0] != '/') {
            if (error) *error = "neither XDG_DATA_HOME nor HOME names a folder";
            return "";
        }
        parts = {"/.local", "/share"};
    } else {
        // Made from the root down: a data home whose parents do not exist
        // yet is created whole.
        for (size_t start = 1; start < folder.size();) {
            size_t end = folder.find('/', start);
            if (end == std::string::npos) end = folder.size();
            if (end > start) parts.push_back(folder.substr(start - 1, end - start + 1));
            start = end + 1;
        }
        folder.clear();
    }
    parts.push_back("/PellimorGames");
    parts.push_back("/" + appName);
    std::string made = folder;
    bool ok = true;
    for (const std::string& part : parts) {
        made += part;
        if (ok && !MakeFolder(made)) {
            ok = false;
            if (error) *error = "[" + made + "] " + WhyNotAFolder(made);
        }
    }
    return made;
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

bool PathTaken(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

std::string FreeAsideName(const std::string& path) {
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = path + ".bad-" + std::to_string(n);
        if (!PathTaken(aside)) return aside;
    }
    return std::string();
}

int CreateFileToWrite(const std::string& path, std::string* error) {
    struct stat st;
    if (lstat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            if (error) *error = "[" + path + "] is " + KindOf(st.st_mode) + "; nothing is written through it";
            return -1;
        }
        unlink(path.c_str());
    }
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int err = errno;
        if (error) *error = OpenFailure(path, err);
        errno = err;
        return -1;
    }
    // Writes to a regular file never wait; the flag only guarded the open.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

FILE* CreateStreamToWrite(const std::string& path, std::string* error) {
    const int fd = CreateFileToWrite(path, error);
    if (fd < 0) return nullptr;
    FILE* f = fdopen(fd, "wb");
    if (!f) {
        if (error) *error = "can't write [" + path + "]: " + std::strerror(errno);
        close(fd);
        unlink(path.c_str());
    }
    return f;
}

namespace {
int g_writeFailure = 0;
}  // namespace

void SetWriteFailureForTests(int err) { g_writeFailure = err; }

bool MoveObstacleAside(const std::string& path, std::string* note) {
    note->clear();
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return true;
    const std::string aside = FreeAsideName(path);
    if (aside.empty() || std::rename(path.c_str(), aside.c_str()) != 0) {
        *note = "[" + path + "] is " + KindOf(st.st_mode) + " and could not be moved aside";
        return false;
    }
    *note = "[" + path + "] was " + KindOf(st.st_mode) + "; kept as [" + aside + "]";
    return true;
}

AtomicFile::AtomicFile(const std::string& path) : path_(path), temp_(path + ".new") {
    if (!MoveObstacleAside(temp_, &note_)) {
        Fail(note_, 0);
        note_.clear();
        return;
    }
    fd_ = CreateFileToWrite(temp_, &error_);
    if (fd_ < 0) reason_ = std::strerror(errno);
}

AtomicFile::~AtomicFile() { Abandon(); }

void AtomicFile::Fail(const std::string& error, int err) {
    error_ = error;
    reason_ = err != 0 ? std::strerror(err) : error;
    failed_ = true;
}

bool AtomicFile::Write(const void* data, size_t size) {
    if (fd_ < 0 || failed_) return false;
    const char* bytes = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        ssize_t n;
        if (g_writeFailure != 0) {
            errno = g_writeFailure;
            n = -1;
        } else {
            n = write(fd_, bytes + done, size - done);
        }
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            const int err = errno;
            Fail("can't write [" + temp_ + "]: " + std::strerror(err), err);
            return false;
        }
    }
    return true;
}

bool AtomicFile::Commit() {
    if (fd_ < 0) return false;
    bool ok = !failed_;
    if (ok && fsync(fd_) != 0) {
        const int err = errno;
        Fail("can't sync [" + temp_ + "]: " + std::strerror(err), err);
        ok = false;
    }
    if (close(fd_) != 0 && ok) {
        const int err = errno;
        Fail("can't write [" + temp_ + "]: " + std::strerror(err), err);
        ok = false;
    }
    fd_ = -1;
    if (ok && std::rename(temp_.c_str(), path_.c_str()) != 0) {
        const int err = errno;
        Fail("can't rename [" + temp_ + "] over [" + path_ + "]: " + std::strerror(err), err);
        ok = false;
    }
    if (!ok) unlink(temp_.c_str());
    return ok;
}

void AtomicFile::Abandon() {
    if (fd_ < 0) return;
    close(fd_);
    fd_ = -1;
    unlink(temp_.c_str());
}

bool WriteFileAtomic(const std::string& path, const std::string& data, std::string* error) {
    AtomicFile file(path);
    const bool ok = file.IsOpen() && file.Write(data.data(), data.size()) && file.Commit();
    if (!ok && error) *error = file.Error();
    return ok;
}

FILE* OpenAppendLog(const std::string& path, std::string* note) {
    if (!MoveObstacleAside(path, note)) {
        *note += "; nothing is written";
        return nullptr;
    }
    // A file with another name elsewhere (a hard link) would take our lines
    // into that file: it goes aside like any other obstacle.
    struct stat linked;
    if (lstat(path.c_str(), &linked) == 0 && S_ISREG(linked.st_mode) && linked.st_nlink > 1) {
        const std::string aside = FreeAsideName(path);
        const std::string what = "[" + path + "] was a file with " + std::to_string(linked.st_nlink) + " links";
        if (aside.empty() || std::rename(path.c_str(), aside.c_str()) != 0) {
            *note = what + " and could not be moved aside; nothing is written";
            return nullptr;
        }
        *note = what + "; kept as [" + aside + "]";
    }
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        *note = OpenFailure(path, errno);
        return nullptr;
    }
    // Something put there since the look above.
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink > 1) {
        *note = "[" + path + "] is not a regular file; nothing is written";
        close(fd);
        return nullptr;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* f = fdopen(fd, "ab");
    if (!f) {
        *note = "can't write [" + path + "]: " + std::strerror(errno);
        close(fd);
    }
    return f;
}

FILE* OpenLogFile(const std::string& path, std::string* note) {
    if (!MoveObstacleAside(path, note)) {
        *note += "; no log is kept";
        return nullptr;
    }
    if (!note->empty()) *note += " and a new log started";
    std::string error;
    FILE* f = CreateStreamToWrite(path, &error);
    if (!f) *note = error;
    return f;
}

bool IsReadOnlyFile(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // A file system mounted read-only is no mark of the file's own: the save
    // is tried there and fails, and is told, as any other.
    if (access(path.c_str(), W_OK) != 0 && errno != EROFS) return true;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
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
    const int fd = open(path.c_str(), O_CREAT | O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
        error_ = OpenFailure(path, errno);
        return Result::kFailed;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error_ = "[" + path + "] is " + KindOf(st.st_mode) + ", not a lock file";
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

// The window library shows its message box from a child process (a fork of
// ours) and waits for it. Shared with that child: its process id, so that a
// quit signal can end the box at once, and the signal itself, for a child
// that starts just after it.
struct BoxShare {
    std::atomic<pid_t> child;
    std::atomic<int> quit;
};
BoxShare* g_box = nullptr;
volatile sig_atomic_t g_inBox = 0;
pid_t g_forker = 0;

void BeforeFork() { g_forker = getpid(); }

// In every child forked while a box is up (the box's own, and any it makes
// in turn): it ends with the process that made it, however that one ends,
// so no box stays on screen holding the game's files.
void InChildOfBox() {
    if (!g_inBox) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != g_forker) _exit(1);  // that process has ended already
    pid_t none = 0;
    g_box->child.compare_exchange_strong(none, getpid());
    // The flag as it stood at the fork, for a signal that came before the
    // box's share could be told.
    if (g_box->quit.load() != 0 || g_quitSignal) _exit(1);
}

void OnQuitSignal(int) {
    g_quitSignal = 1;
    // No one may be there to answer a box: it ends, and the game goes on to
    // its exit.
    if (g_inBox && g_box) {
        g_box->quit.store(1);
        const pid_t child = g_box->child.load();
        if (child > 0) kill(child, SIGKILL);
    }
}

MessageBoxShower g_boxForTests = nullptr;

void RunBox(const std::function<void()>& show) {
    static const bool ready = [] {
        void* shared = mmap(nullptr, sizeof(BoxShare), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) return false;
        g_box = new (shared) BoxShare{};
        return pthread_atfork(BeforeFork, nullptr, InChildOfBox) == 0;
    }();
    if (!ready) {
        show();
        return;
    }
    g_box->child.store(0);
    g_box->quit.store(0);
    g_inBox = 1;
    // Looked at again once the flag is up: a signal from here on ends the
    // box, one that came before the flag opens none.
    if (!g_quitSignal) show();
    g_inBox = 0;
    g_box->child.store(0);
}

}  // namespace

void SetMessageBoxForTests(MessageBoxShower show) { g_boxForTests = show; }

void InstallQuitSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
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
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    // The box's child dies with the thread that forked it.
    assert(syscall(SYS_gettid) == getpid() && "a message box from a thread other than the main one");
    // Asked to end by the system: no one may be there to answer.
    if (QuitSignalled()) return;
    if (g_boxForTests) {
        RunBox([&] { g_boxForTests(caption, text, icon); });
        return;
    }
    // Over the game's window when there is one, so a full-screen game does
    // not hide it.
    if (canShow) RunBox([&] { SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), SDL_GetKeyboardFocus()); });
}

void* MapLargePages(size_t bytes) {
    if (bytes == 0 || bytes % kLargePage != 0) return nullptr;
    // Mapped one large page over, the unaligned ends given back.
    const size_t mapped = bytes + kLargePage;
    void* at = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) return nullptr;
    const uintptr_t start = reinterpret_cast<uintptr_t>(at);
    const uintptr_t aligned = (start + kLargePage - 1) & ~(uintptr_t{kLargePage} - 1);
    if (aligned > start) munmap(at, aligned - start);
    const uintptr_t end = start + mapped, used = aligned + bytes;
    if (end > used) munmap(reinterpret_cast<void*>(used), end - used);
    // Only advice: where the system has no large pages the memory is the same.
    madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

void UnmapLargePages(void* at, size_t bytes) {
    if (at) munmap(at, bytes);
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
