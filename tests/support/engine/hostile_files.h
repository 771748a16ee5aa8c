// Hostile and damaged contents for the files the game reads as data: each
// must be refused without running anything, hanging or crashing.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

struct Hostile {
    const char* name;
    std::string text;
};

// `marker` is a path a file would create if any of it ran.
std::vector<Hostile> HostileFiles(const std::string& marker);

}  // namespace testsupport
