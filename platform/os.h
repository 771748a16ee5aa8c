// Operating-system services: per-user folder, single-instance lock, message
// boxes, clock, and the one place where data paths are made native.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Data files spell folders with "\"; every file the program opens goes
// through here first.
std::string NativePath(const std::string& path);

// Per-user storage folder: $XDG_DATA_HOME (else ~/.local/share), then
// "PellimorGames", then the application name, each created when missing.
// Returns "./userdata" when none of these can be used.
std::string ChooseStorageFolder(const std::string& appName);

// Creates the folder (one level) when missing; true when it exists afterwards.
bool MakeFolder(const std::string& path);
bool FileExists(const std::string& path);

// Writes data to "path.new", syncs it and renames it over path, so a crash or
// a full disk never leaves a half-written file. False when any step failed
// (the old file is then untouched).
bool WriteFileAtomic(const std::string& path, const std::string& data);

// A regular file that this process may not write (no write permission, or
// no write bit at all, which even the superuser's runs respect).
bool IsReadOnlyFile(const std::string& path);

// Single-instance lock: a lock file in the storage folder named after the
// application, held with flock, so that two runs never share player files.
// The file is opened without following links.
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
// any handler set before (the window library's too).
void InstallQuitSignals();
bool QuitSignalled();
void ClearQuitSignal();

enum class MessageIcon { Error, Warning, Info };
// SDL's message box, or standard error when no display can show one.
void ShowMessageBox(const std::string& caption, const std::string& text, MessageIcon icon);

// Milliseconds of a monotonic system clock, and sleep.
uint32_t SystemMs();
void SleepMs(uint32_t ms);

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
