#include "engine/p_fstreams.h"

#include <cstdio>
#include <unistd.h>

#include "engine/p_log.h"
#include "platform/os.h"

namespace p_engine {

OutputFile::OutputFile(const std::string& path) : file_(platform::NativePath(path)) {
    if (!file_.IsOpen())
        P_LOG(LOG_ERROR, "p_fstreams", boost::format("can't open file [%1%] for writing: %2%") % path % file_.Error());
}

bool OutputFile::Commit() {
    if (!file_.IsOpen()) return false;
    if (file_.Commit()) return true;
    P_LOG(LOG_ERROR, "p_fstreams", boost::format("can't write file: %1%") % file_.Error());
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
