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

// Single-instance lock: a lock file in the temporary folder named after the
// application, held with flock. Acquire is false when another process holds it.
class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    bool Acquire(const std::string& name);
    void Release();
    bool Held() const { return fd_ >= 0; }
    static std::string LockPath(const std::string& name);

private:
    int fd_ = -1;
};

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
