// A benchmark's own player folder: a fresh temporary XDG_DATA_HOME, so a
// bench writes nothing into the content folder and takes no lock another
// bench (or the game) holds. Removed when the bench ends.
#pragma once

#include <cstdlib>
#include <string>

#include "bench/temp_folder.h"
#include "engine/p_core.h"

namespace bench {

class PrivateStorage {
public:
    // Sets XDG_DATA_HOME and the engine's per-user storage; false (with
    // `Path()` empty) if no temporary folder could be made.
    bool Use(const char* name) {
        if (!folder_.Make(name)) return false;
        setenv("XDG_DATA_HOME", folder_.Path().c_str(), 1);
        p_engine::SetLocalStorage(false);
        return true;
    }
    const std::string& Path() const { return folder_.Path(); }

private:
    TempFolder folder_;
};

}  // namespace bench
