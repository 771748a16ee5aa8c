/*
 * Keeps a process-wide list of files whose save failed, each with the player's reason, and tells
 * the player about them. OutputFile and RefuseSave add a path when it fails, and a successful
 * Commit removes it. Each path appears once, with the latest failure last, and UnsavedMessage
 * reads that last entry. InputFile is a read-only wrapper over a C stdio stream.
 */
#include "engine/p_fstreams.h"

#include <cstdio>
#include <unistd.h>

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "platform/os.h"

namespace p_engine {

namespace {

std::vector<UnsavedFile>& Unsaved() {
    static std::vector<UnsavedFile> files;
    return files;
}

// The message last told after a quit signal.
std::string g_toldOnSignal;

void NoteSaved(const std::string& path) {
    std::vector<UnsavedFile>& files = Unsaved();
    for (auto it = files.begin(); it != files.end(); ++it) {
        if (it->path == path) {
            files.erase(it);
            return;
        }
    }
}

// Removing the path first keeps one entry per path and moves a repeated failure to the end. The
// player is told at once only when the list was empty, so failures that come while one is pending
// wait for a later TellUnsavedFiles.
void NoteUnsaved(const std::string& path, const std::string& reason) {
    NoteSaved(path);
    const bool first = Unsaved().empty();
    // The last to fail is told, as its reason is the likeliest to hold.
    Unsaved().push_back({path, reason});
    if (first) TellUnsavedFiles();
}

}  // namespace

const std::vector<UnsavedFile>& UnsavedFiles() { return Unsaved(); }

std::string UnsavedMessage() {
    if (Unsaved().empty()) return std::string();
    return "Your progress could not be saved: " + Unsaved().back().reason + ". " + GetStorageDir();
}

bool TellUnsavedFiles() {
    if (Unsaved().empty()) return true;
    const std::string message = UnsavedMessage();
    if (platform::QuitSignalled()) {
        // Ended by the system: no box waits for an answer, the message goes
        // to standard error and here, once however often it is asked.
        if (g_toldOnSignal == message) return false;
        g_toldOnSignal = message;
        P_LOG(LOG_WARNING, "p_fstreams",
              boost::format("ending on a quit signal, told on standard error only: %1%") % message);
    }
    platform::ShowMessageBox(Settings().appName, message, platform::MessageIcon::Error);
    return false;
}

void ForgetUnsavedFiles() {
    Unsaved().clear();
    // g_toldOnSignal is cleared too, so the same message in a new run is told again after a quit
    // signal.
    g_toldOnSignal.clear();
}

void RefuseSave(const std::string& path, const std::string& error, const std::string& reason) {
    P_LOG(LOG_ERROR, "p_fstreams", boost::format("can't write file [%1%]: %2%") % path % error);
    NoteUnsaved(path, reason);
}

OutputFile::OutputFile(const std::string& path) : path_(path), file_(platform::NativePath(path)) {
    if (!file_.Note().empty())
        P_LOG(LOG_ERROR, "p_fstreams", boost::format("%1%, out of the way of the save") % file_.Note());
    if (!file_.IsOpen()) {
        P_LOG(LOG_ERROR, "p_fstreams", boost::format("can't open file [%1%] for writing: %2%") % path % file_.Error());
        NoteUnsaved(path, file_.Reason());
    }
}

bool OutputFile::Commit() {
    // A file that never opened was already noted by the constructor, so nothing is recorded again
    // here.
    if (!file_.IsOpen()) return false;
    if (file_.Commit()) {
        NoteSaved(path_);
        return true;
    }
    P_LOG(LOG_ERROR, "p_fstreams", boost::format("can't write file [%1%]: %2%") % path_ % file_.Error());
    NoteUnsaved(path_, file_.Reason());
    return false;
}

InputFile::InputFile(const std::string& path) {
    file_ = std::fopen(platform::NativePath(path).c_str(), "rb");
    if (!file_) P_LOG(LOG_ERROR, "p_fstreams", boost::format("can't open file [%1%] for reading") % path);
}

InputFile::~InputFile() {
    if (file_) std::fclose(file_);
}

bool InputFile::Read(void* buffer, size_t size) {
    if (!file_) return false;
    if (size == 0) return true;
    // Reads one item of size bytes, so the result is 1 only when every byte was read, and a short
    // read fails. A size of 0 returns true before reaching fread, which would report 0 items.
    return std::fread(buffer, size, 1, file_) == 1;
}

bool InputFile::IsEof() const { return !file_ || std::feof(file_) != 0; }

long InputFile::Size() const {
    if (!file_) return -1;
    // Measures the file by seeking to the end and then back to the saved position, so the reader's
    // place is kept.
    long here = std::ftell(file_);
    if (std::fseek(file_, 0, SEEK_END) != 0) return -1;
    long size = std::ftell(file_);
    std::fseek(file_, here, SEEK_SET);
    return size;
}

}  // namespace p_engine
