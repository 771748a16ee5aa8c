// The benchmarks run in the content folder: the one named on the command
// line, else "content" beside the program.
#pragma once

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace bench {

// `folder` may be null: "content" beside the program.
inline bool EnterContentFolder(const char* program, const char* folder) {
    const std::filesystem::path content = folder ? std::filesystem::path(folder)
                                                 : std::filesystem::absolute(program).parent_path() / "content";
    std::error_code ec;
    std::filesystem::current_path(content, ec);
    if (ec) std::fprintf(stderr, "%s: no content folder at %s\n", program, content.string().c_str());
    return !ec;
}

inline bool EnterContentFolder(int argc, char** argv) {
    return EnterContentFolder(argv[0], argc > 1 ? argv[1] : nullptr);
}

}  // namespace bench
