// field_dump <level-id> [content-dir] [seed]
//
// Loads a level the way the game starts it (the level's rows of the game
// configuration, then its level file, then random chips for the empty
// cells) and prints the board, the schedules and the totals. Error lines of
// the loader go to standard error; the exit code is 1 when the level could
// not be loaded.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "game/field/g_board_text.h"
#include "game/field/g_level_loader.h"
#include "game/shell/game_config.h"
#include "game/shell/lua_text.h"

namespace {

int g_errors = 0;

void ToStderr(int level, const std::string& line) {
    if (level >= p_engine::LOG_ERROR) {
        ++g_errors;
        std::cerr << line << "\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: field_dump <level-id> [content-dir] [seed]\n";
        return 2;
    }
    const std::string levelId = argv[1];
    const std::string contentDir = argc > 2 ? argv[2] : TOLLAMIR_BUILT_CONTENT;
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : 1u;
    std::error_code ec;
    std::filesystem::current_path(contentDir, ec);
    if (ec) {
        std::cerr << "field_dump: no content folder [" << contentDir << "]\n";
        return 2;
    }
    p_engine::SetLogObserver(ToStderr);

    p_engine::Lua::State engine;
    if (engine.DoFile("p_engine.lua") != 0 || !game::RunGameConfigFile()) return 1;
    const std::string levelFile = game::LuaToText(engine.GetGlobal("dir_leveldata")) + levelId + ".lua";
    p_engine::Lua::State file;
    if (file.DoFile(levelFile) != 0) return 1;

    const game::RandomSource random = game::SeededRandomSource(seed);
    auto board = std::make_unique<game::FieldBoard>();
    if (!game::LoadLevel(game::GameConfigState(), file, levelId, *board, random)) return 1;
    game::FillChips(*board, random);

    std::cout << game::DescribeBoard(*board, levelId);
    return g_errors ? 1 : 0;
}
