// Operating-system services: per-user folder, single-instance lock, message
// boxes, clock, and the one place where data paths are made native.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace platform {

// Data files spell folders with "\"; every file the program opens goes
// through here first.
std::string NativePath(const std::string& path);

// Per-user storage folder: $XDG_DATA_HOME (else ~/.local/share), then
// "PellimorGames", then the application name, each created when missing.
// When the folder cannot be made, `error` says why; the path returned is
// still the folder meant (empty when no base folder is known), so that the
// player can be told where it is.
std::string ChooseStorageFolder(const std::string& appName, std::string* error = nullptr);

// Creates the folder (one level) when missing; true when it exists afterwards.
bool MakeFolder(const std::string& path);
bool FileExists(const std::string& path);
// True when anything at all is at the path, a dangling link too.
bool PathTaken(const std::string& path);
// "<path>.bad-<n>" for the first n from 1 that nothing takes; empty when
// none of the first 999 is free.
std::string FreeAsideName(const std::string& path);

// Every file the program writes in the storage folder is made by this: a
// new file, opened without following a link and without waiting on a
// special file (O_CREAT|O_EXCL|O_NOFOLLOW). A regular file already at the
// path is a leftover of ours and is removed first; anything else there (a
// link, a named pipe, a folder...) is refused. -1 on failure, with `error`
// naming the path and why.
int CreateFileToWrite(const std::string& path, std::string* error);
// The same as a stream ("wb"); null on failure.
FILE* CreateStreamToWrite(const std::string& path, std::string* error);

// Renames anything at the path that is not a regular file (a link, a named
// pipe, a folder) to the first free "<path>.bad-<n>"; `note` then says what
// and where to. False, with `note` saying so, when it is still in the way.
bool MoveObstacleAside(const std::string& path, std::string* note);

// A file written whole or not at all: the data goes to "path.new" (made by
// CreateFileToWrite) and Commit syncs it and renames it over the path. A
// file destroyed without Commit removes its "path.new" and leaves the old
// file as it was. Anything but a regular file at "path.new" is no leftover
// of ours and would block every save for good: it is moved aside first
// (MoveObstacleAside) and Note says so.
class AtomicFile {
public:
    explicit AtomicFile(const std::string& path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    bool IsOpen() const { return fd_ >= 0; }
    bool Write(const void* data, size_t size);
    // False (old file kept) when any write or step failed.
    bool Commit();
    // Why the open or the commit failed, naming the file.
    const std::string& Error() const { return error_; }
    // The same in a few words for the player ("No space left on device").
    const std::string& Reason() const { return reason_; }
    // What was moved out of the way of "path.new"; empty when nothing was.
    const std::string& Note() const { return note_; }

private:
    void Fail(const std::string& error, int err);
    void Abandon();
    std::string path_, temp_, error_, reason_, note_;
    int fd_ = -1;
    bool failed_ = false;
};

// Test seam: while not 0, every write of an AtomicFile fails with this
// error number, as writes on a full disk (ENOSPC) or over a quota (EDQUOT)
// do.
void SetWriteFailureForTests(int err);

// Writes data to "path.new", syncs it and renames it over path, so a crash or
// a full disk never leaves a half-written file. False when any step failed
// (the old file is then untouched; `error` says why).
bool WriteFileAtomic(const std::string& path, const std::string& data, std::string* error = nullptr);

// Opens a log that grows from run to run, for appending, as every other
// writer opens its file: no link followed, no wait on a special file, a
// regular file with no other name (no hard link). Anything else at the
// path is moved aside first (MoveObstacleAside, or the same for a hard
// link; `note` says so). Null when it could not be opened (`note` says why).
FILE* OpenAppendLog(const std::string& path, std::string* note);

// Opens the log afresh. Anything at the path that is not a regular file (a
// link, a named pipe, a folder) is renamed aside first, and `note` says
// what and where to; a regular file is replaced. Null when no log could be
// made (`note` says why).
FILE* OpenLogFile(const std::string& path, std::string* note);

// A regular file that this process may not write (no write permission, or
// no write bit at all, which even the superuser's runs respect). Not a file
// that only sits on a read-only file system.
bool IsReadOnlyFile(const std::string& path);

// Single-instance lock: a lock file in the storage folder named after the
// application, held with flock, so that two runs never share player files.
// The file is opened without following links or waiting on a special file;
// anything but a regular file there fails.
class InstanceLock {
public:
    enum class Result {
        kAcquired,
        kBusy,    // another process holds it: another instance runs
        kFailed,  // the file could not be opened or locked (`Error` says why)
    };
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    Result Acquire(const std::string& folder, const std::string& name);
    void Release();
    bool Held() const { return fd_ >= 0; }
    const std::string& Error() const { return error_; }
    static std::string LockPath(const std::string& folder, const std::string& name);

private:
    int fd_ = -1;
    std::string error_;
};

// SIGTERM, SIGINT and SIGHUP set a flag that the main loop polls, so that the
// program ends through its exit path with every save. Installing replaces
// any handler set before, and tells the window library to install none of
// its own (it would turn the signal into an event that a start or a
// headless loop never reads); install before the library starts. A flag
// already set stays set.
void InstallQuitSignals();
bool QuitSignalled();
// Only once the run that the signal ended is over (a process that runs the
// game again).
void ClearQuitSignal();

enum class MessageIcon { Error, Warning, Info };
// The text on standard error, and in SDL's message box when a display can
// show one, unless a quit signal has come: then no one may be there to
// answer it. A quit signal while the box is up ends the box at once, and
// the box never outlives the program, where the box is a child process (a
// fork of ours); a box the library shows in this process is not ended by
// a signal, which only sets the flag. From the main thread only (asserted):
// the box's child is tied to the thread that forked it and would die with
// any other.
void ShowMessageBox(const std::string& caption, const std::string& text, MessageIcon icon);
// Test seam: while set, shows the box in place of SDL's, with or without a
// display, under the same rules.
using MessageBoxShower = void (*)(const std::string& caption, const std::string& text, MessageIcon icon);
void SetMessageBoxForTests(MessageBoxShower show);

// Milliseconds of a monotonic system clock, and sleep.
uint32_t SystemMs();
void SleepMs(uint32_t ms);

// `bytes` (a multiple of kLargePage) of zeroed memory on a kLargePage
// boundary, backed by large pages where the system gives them; nullptr
// when there is no memory. Handed back with UnmapLargePages.
constexpr size_t kLargePage = 2u << 20;
void* MapLargePages(size_t bytes);
void UnmapLargePages(void* at, size_t bytes);

// Folder that holds the running executable ("" when unknown).
std::string ExecutableFolder();

// Local time text for log stamps ("%Y-%m-%d %H:%M:%S").
std::string LocalTimeText();

}  // namespace platform

namespace platform {
// Folder of the game's data: $TOLLAMIR_CONTENT, else "content" beside the
// executable, else the source tree's content folder; "" when none is found.
std::string FindContentFolder();
}  // namespace platform
