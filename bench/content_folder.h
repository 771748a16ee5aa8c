// The benchmarks run in the content folder: the one named on the command
// line, else "content" beside the program.
#pragma once

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace bench {

inline bool EnterContentFolder(int argc, char** argv) {
    const std::filesystem::path content = argc > 1
                                              ? std::filesystem::path(argv[1])
                                              : std::filesystem::absolute(argv[0]).parent_path() / "content";
    std::error_code ec;
    std::filesystem::current_path(content, ec);
    if (ec) std::fprintf(stderr, "%s: no content folder at %s\n", argv[0], content.string().c_str());
    return !ec;
}

}  // namespace bench
