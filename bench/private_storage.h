// A benchmark's own player folder: a fresh temporary XDG_DATA_HOME, so a
// bench writes nothing into the content folder and takes no lock another
// bench (or the game) holds. Removed when the bench ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/p_core.h"

namespace bench {

class PrivateStorage {
public:
    // Sets XDG_DATA_HOME and the engine's per-user storage; false (with
    // `Path()` empty) if no temporary folder could be made.
    bool Use(const char* name) {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(name) + ".XXXXXX")).string();
        if (!mkdtemp(pattern.data())) return false;
        path_ = pattern;
        setenv("XDG_DATA_HOME", path_.c_str(), 1);
        p_engine::SetLocalStorage(false);
        return true;
    }
    const std::string& Path() const { return path_; }
    ~PrivateStorage() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }

private:
    std::string path_;
};

}  // namespace bench
