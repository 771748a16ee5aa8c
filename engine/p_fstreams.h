// File streams through which the engine and the game write data files and
// read binary ones.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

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
// made new, never through a link or into a special file; a failure is one
// Error line naming what blocked it.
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
    platform::AtomicFile file_;
};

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
