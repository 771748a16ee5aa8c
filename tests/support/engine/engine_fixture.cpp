/*
 * Sets up a headless engine environment for a test and captures its log. The constructor points
 * the XDG data and runtime folders at the temporary home, moves into the built content folder, and
 * sends each observed log line into a file-wide list that the query methods search. The destructor
 * removes the observer, returns to the saved folder and restores XDG_DATA_HOME.
 */
#include "support/engine/engine_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "engine/p_log.h"

namespace testsupport {
namespace {
// Shared by all fixtures and emptied by each constructor, so it holds the lines since the latest
// fixture was built.
std::vector<std::string> g_lines;
void Collect(int, const std::string& line) { g_lines.push_back(line); }
}  // namespace

EngineFixture::EngineFixture() {
    g_lines.clear();
    oldDir_ = std::filesystem::current_path().string();
    // Whether the variable existed is kept, so the destructor can unset it instead of setting it
    // empty.
    if (const char* x = std::getenv("XDG_DATA_HOME")) {
        hadXdg_ = true;
        oldXdg_ = x;
    }
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home.path().c_str(), 1);
    std::filesystem::current_path(TOLLAMIR_TEST_CONTENT);
    p_engine::SetLogObserver(Collect);
}

EngineFixture::~EngineFixture() {
    p_engine::SetLogObserver(nullptr);
    std::filesystem::current_path(oldDir_);
    if (hadXdg_)
        setenv("XDG_DATA_HOME", oldXdg_.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

std::string EngineFixture::StorageDir() const { return home.path() + "/PellimorGames/Tollamir 2"; }

const std::vector<std::string>& EngineFixture::Lines() const { return g_lines; }

int EngineFixture::CountLines(const std::string& part) const {
    int n = 0;
    for (const std::string& l : g_lines)
        if (l.find(part) != std::string::npos) ++n;
    return n;
}

std::vector<std::string> EngineFixture::Errors() const {
    std::vector<std::string> out;
    for (const std::string& l : g_lines)
        if (l.find("| Error     |") != std::string::npos || l.find("| Critical  |") != std::string::npos)
            out.push_back(l);
    return out;
}

}  // namespace testsupport
