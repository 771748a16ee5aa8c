// File streams through which the engine and the game write data files and
// read binary ones.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/os.h"

namespace p_engine {

class OutputStream {
public:
    virtual bool Write(const void* data, size_t size) = 0;
    virtual ~OutputStream() = default;
    virtual bool IsOpen() const = 0;
};

class InputStream {
public:
    virtual bool Read(void* buffer, size_t size) = 0;
    virtual ~InputStream() = default;
    virtual bool IsEof() const = 0;
    virtual bool IsOpen() const = 0;
};

// Writes go to "<path>.new", which Commit renames over the path; a file that
// is destroyed without Commit leaves the old file as it was. So a crash or a
// full disk never leaves a half-written data file. The temporary file is
// made new, never through a link or into a special file; anything else in
// its way is moved aside with an Error line. A failure is one Error line
// naming the file and why, and is told to the player (UnsavedFiles).
class OutputFile : public OutputStream {
public:
    explicit OutputFile(const std::string& path);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool Write(const void* data, size_t size) override { return file_.Write(data, size); }
    bool Write(const std::string& text) { return Write(text.data(), text.size()); }
    bool IsOpen() const override { return file_.IsOpen(); }
    // Flushes, syncs and renames over the target; false (old file kept) when
    // any write or step failed.
    bool Commit();

private:
    std::string path_;
    platform::AtomicFile file_;
};

// A save that fails is told: besides its Error line, the player sees
// "Your progress could not be saved: <reason>. <folder>" when the first
// file of a run fails while no other is pending, and again at exit
// (TellUnsavedFiles); after a quit signal on standard error and in the log
// only, each message once. A later good save of the same file makes it good.
struct UnsavedFile {
    std::string path;
    std::string reason;
};
const std::vector<UnsavedFile>& UnsavedFiles();
// The player's message for the last file that failed; empty when none is pending.
std::string UnsavedMessage();
// Shows the message when a file is pending; false then.
bool TellUnsavedFiles();
// A new run of the engine in the same process starts with none pending.
void ForgetUnsavedFiles();
// A save refused before anything is written: the Error line and the telling
// of a failed write ("can't write file [path]: <error>", `reason` for the
// player); the old file stays as it was.
void RefuseSave(const std::string& path, const std::string& error, const std::string& reason);

class InputFile : public InputStream {
public:
    explicit InputFile(const std::string& path);
    ~InputFile() override;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool Read(void* buffer, size_t size) override;
    bool IsEof() const override;
    bool IsOpen() const override { return file_ != nullptr; }
    // Total size in bytes (-1 when not open), so readers can bound lengths
    // taken from the file.
    long Size() const;

private:
    FILE* file_ = nullptr;
};

}  // namespace p_engine
