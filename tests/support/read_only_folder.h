// Makes a folder read-only for the test process, in a way that holds for the
// superuser too (whom permission bits do not stop): an ordinary user gets the
// write bits taken away; root gets a read-only bind mount of the folder, in a
// mount namespace of this process alone, so nothing outlives the test.
#pragma once

#include <string>

namespace testsupport {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::string& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    // False when the folder could not be made read-only here; Why says why
    // (for a skip message).
    bool Made() const { return why_.empty(); }
    const std::string& Why() const { return why_; }

private:
    std::string path_, why_;
    bool mounted_ = false;
};

}  // namespace testsupport
