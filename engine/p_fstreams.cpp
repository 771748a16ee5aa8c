#include "engine/p_fstreams.h"

#include <cstdio>
#include <unistd.h>

#include "engine/p_log.h"
#include "platform/os.h"

namespace p_engine {

OutputFile::OutputFile(const std::string& path) : path_(platform::NativePath(path)), tempPath_(path_ + ".new") {
    file_ = std::fopen(tempPath_.c_str(), "w");
    if (!file_) P_LOG(LOG_ERROR, "p_fstreams", boost::format("can't open file [%1%] for writing") % path);
}

OutputFile::~OutputFile() { Abandon(); }

bool OutputFile::Write(const void* data, size_t size) {
    if (!file_) return false;
    if (size == 0) return true;
    bool ok = std::fwrite(data, size, 1, file_) == 1;
    if (!ok) failed_ = true;
    return ok;
}

bool OutputFile::Commit() {
    if (!file_) return false;
    bool ok = !failed_ && std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
    ok = (std::fclose(file_) == 0) && ok;
    file_ = nullptr;
    if (ok) ok = std::rename(tempPath_.c_str(), path_.c_str()) == 0;
    if (!ok) {
        std::remove(tempPath_.c_str());
        P_LOG(LOG_ERROR, "p_fstreams", boost::format("can't write file [%1%]") % path_);
    }
    return ok;
}

void OutputFile::Abandon() {
    if (!file_) return;
    std::fclose(file_);
    file_ = nullptr;
    std::remove(tempPath_.c_str());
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
    return std::fread(buffer, size, 1, file_) == 1;
}

bool InputFile::IsEof() const { return !file_ || std::feof(file_) != 0; }

long InputFile::Size() const {
    if (!file_) return -1;
    long here = std::ftell(file_);
    if (std::fseek(file_, 0, SEEK_END) != 0) return -1;
    long size = std::ftell(file_);
    std::fseek(file_, here, SEEK_SET);
    return size;
}

}  // namespace p_engine
