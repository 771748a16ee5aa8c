// level_check [content-dir]
//
// Loads every level id the launcher can compose, chapter by chapter, through
// the game's own loaders and checks its rows, its board and its tasks; then
// the city and wall data and the effects the screens wait on. Prints one
// line per fault ("file: key: what") and a summary last; exits 1 when
// anything is wrong, 2 when the content cannot be read at all.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "game/city/city_data_check.h"
#include "game/city/m_man_rules.h"
#include "game/shell/game_config.h"
#include "game/shell/level_check.h"
#include "game/shell/level_launcher.h"
#include "game/shell/lua_text.h"
#include "game/windows/front/a25_trophies.h"

namespace {

std::vector<std::string> g_configErrors;

void CollectErrors(int level, const std::string& line) {
    if (level >= p_engine::LOG_ERROR) g_configErrors.push_back(line);
}

// The engine reads its folders with Windows separators.
std::string LocalPath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace game;
    const std::string contentDir = argc > 1 ? argv[1] : TOLLAMIR_BUILT_CONTENT;
    std::error_code ec;
    std::filesystem::current_path(contentDir, ec);
    if (ec) {
        std::cerr << "level_check: no content folder [" << contentDir << "]\n";
        return 2;
    }
    p_engine::SetLogObserver(CollectErrors);
    p_engine::Lua::State& engine = *p_engine::Lua::GetEngineLuaState();
    if (engine.DoFile("p_engine.lua") != 0 || !RunGameConfigFile()) {
        for (const std::string& e : g_configErrors) std::cerr << e << "\n";
        std::cerr << "level_check: the configuration cannot be run\n";
        return 2;
    }
    ReadGameConfig(GameConfigState(), engine, GameConfig());
    _A25_TROPHIES::Trophies().LoadThresholds(GameConfigState());

    std::vector<ContentFault> faults;
    for (const std::string& e : g_configErrors) faults.push_back({"p_game.lua", "configuration", e});
    g_configErrors.clear();

    const std::string levelDir = LuaToText(engine.GetGlobal("dir_leveldata"));
    std::vector<std::string> ids;
    for (int c = 0; c < kChapterCount; ++c)
        for (const std::string& id : ComposableLevelIds(c, ReadLevelChoiceConfig(c)))
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);

    for (const std::string& id : ids) {
        const std::string file = LocalPath(levelDir + id + ".lua");
        std::vector<ContentFault> rows = CheckLevelRows(GameConfigState(), id);
        const size_t tables = LevelTablesFor("").size();
        const bool noFile = !std::filesystem::exists(file);
        // A level not written yet: one line, not one per table.
        if (noFile && rows.size() >= tables) {
            faults.push_back({file, id, "no level file and no row in any of the levels_ tables"});
            continue;
        }
        faults.insert(faults.end(), rows.begin(), rows.end());
        if (noFile) {
            faults.push_back({file, id, "no level file"});
            continue;
        }
        bool boardRows = true;
        for (const ContentFault& f : rows)
            for (const char* table : {"levels_startxy", "levels_chips", "levels_ver"})
                boardRows = boardRows && f.key != table + ("." + id) && f.key != table;
        p_engine::Lua::State levelFile;
        if (levelFile.DoFile(file) != 0) {
            faults.push_back({file, id, "the level file cannot be run"});
        } else if (boardRows) {
            std::vector<ContentFault> board = CheckLevelBoard(GameConfigState(), levelFile, id, file);
            faults.insert(faults.end(), board.begin(), board.end());
        }
    }

    for (auto check : {CheckChapters, CheckCastle, CheckWall}) {
        std::vector<ContentFault> more = check(GameConfigState());
        faults.insert(faults.end(), more.begin(), more.end());
    }

    p_engine::Lua::State manState;
    ManScript men;
    const std::string manFile = LocalPath(LuaToText(engine.GetGlobal("dir_gamedata")) + "m_map/m_man.lua");
    if (manState.DoFile(manFile) == 0)
        men = ReadManScript(manState, ReadNumHouses(GameConfigState()));
    else
        faults.push_back({manFile, "m_man", "the inhabitants' script cannot be run"});
    const std::vector<std::string> effects = engine.GetGlobal("FX").GetKeys();
    std::vector<ContentFault> fx = CheckEffects(effects, WaitedEffects(GameConfigState(), men));
    faults.insert(faults.end(), fx.begin(), fx.end());
    for (const std::string& e : g_configErrors) faults.push_back({"data", "log", e});

    // Damaged content can fault at every step of a long loop: the first
    // lines tell what to mend, the count says how much.
    constexpr size_t kShownFaults = 200;
    for (size_t i = 0; i < faults.size() && i < kShownFaults; ++i) std::cout << FaultLine(faults[i]) << "\n";
    if (faults.size() > kShownFaults) std::cout << "... " << faults.size() - kShownFaults << " more faults not shown\n";
    std::cout << "level_check: " << ids.size() << " levels, " << faults.size() << " faults\n";
    return faults.empty() ? 0 : 1;
}
