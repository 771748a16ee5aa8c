// Runs the engine headless against a temporary storage folder and the built
// content, and collects the log lines.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace testsupport {

class EngineFixture {
public:
    EngineFixture();
    ~EngineFixture();

    // Storage folder the engine chooses under the temporary XDG folder.
    std::string StorageDir() const;
    const std::vector<std::string>& Lines() const;
    int CountLines(const std::string& part) const;
    // Lines at level Error or Critical.
    std::vector<std::string> Errors() const;

    TempDir home;

private:
    std::string oldDir_, oldXdg_;
    bool hadXdg_ = false;
};

}  // namespace testsupport
