/*
 * Finds the content folder, makes it the working directory and then hands control to the game's
 * main. If either step fails, the program prints to stderr and exits with 1.
 */
#include <cstdio>
#include <filesystem>

#include "game/shell/entry.h"
#include "platform/os.h"

int main() {
    // Data paths are relative to the content folder.
    std::string content = platform::FindContentFolder();
    if (content.empty()) {
        std::fprintf(stderr, "Tollamir 2: content folder not found (set TOLLAMIR_CONTENT)\n");
        return 1;
    }
    std::error_code ec;
    // This overload of current_path reports failure through ec instead of throwing.
    std::filesystem::current_path(content, ec);
    if (ec) {
        std::fprintf(stderr, "Tollamir 2: can't enter %s\n", content.c_str());
        return 1;
    }
    return game::GameMain();
}
