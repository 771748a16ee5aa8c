// level_check [--play [--seeds N] [--only PREFIX]] [content-dir]
//
// Loads every level id the launcher can compose, chapter by chapter, through
// the game's own loaders and checks its rows, its board, its tasks, its
// looks, that a medal level gives its chapter's wall hero, that a letter
// asking for a building comes once a player can buy it, the level files
// no chapter starts and how varied the chapters' board outlines are; then
// the city and wall data, the buildings' and the castle's places against
// the map interface's panels, the tables the screens read, the hit shapes and the
// effects the screens wait on. With --play the field's auto-player also
// plays every level (or those whose id starts with PREFIX) on the headless
// engine, seed after seed until a play passes, N seeds at most (5), and
// prints a line per play; a level not won on any seed, or won with under
// 10 % of its time left, is a fault. Prints one line per fault ("file: key:
// what") and a summary last; exits 1 when anything is wrong, 2 when the
// content cannot be read at all, 3 when SIGTERM, SIGINT or SIGHUP stopped
// the plays.
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "game/city/city_data_check.h"
#include "game/city/m_man_rules.h"
#include "game/field/g_field_autoplay.h"
#include "game/field/g_hero_powers.h"
#include "game/shell/cover_node.h"
#include "game/shell/game_config.h"
#include "game/shell/intersects.h"
#include "game/shell/level_check.h"
#include "game/shell/level_launcher.h"
#include "game/shell/letter_check.h"
#include "game/shell/level_play_check.h"
#include "game/shell/lua_text.h"
#include "game/shell/table_check.h"
#include "game/windows/front/a25_trophies.h"
#include "platform/headless/headless_graphics.h"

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

struct Options {
    bool play = false;
    int seeds = 5;
    std::string only;
    std::string contentDir = TOLLAMIR_BUILT_CONTENT;
};

bool ReadOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--play") {
            o.play = true;
        } else if ((a == "--seeds" || a == "--only") && i + 1 < argc) {
            if (a == "--only") {
                o.only = argv[++i];
                continue;
            }
            o.seeds = std::atoi(argv[++i]);
            if (o.seeds < 1 || o.seeds > 100) return false;
        } else if (!a.empty() && a[0] != '-') {
            o.contentDir = a;
        } else {
            return false;
        }
    }
    return true;
}

// The engine headless, its clock stepping one auto-player frame; its files
// go to a temporary folder of this run.
std::string g_storage;
bool StartHeadlessEngine() {
    std::string path = (std::filesystem::temp_directory_path() / "level_check.XXXXXX").string();
    if (!mkdtemp(path.data())) return false;
    g_storage = path;
    setenv("XDG_DATA_HOME", g_storage.c_str(), 1);
    platform::HeadlessOptions opt;
    opt.frameSeconds = game::fieldplay::kFrameMs / 1000.0f;
    opt.maxFrames = 1;  // one frame of the main loop sets the clock's step
    platform::UseHeadless(opt);
    p_engine::SetAppName("Tollamir 2 level check");
    p_engine::SetFrameCallback([] { return false; });
    if (!p_engine::EngineInit(nullptr)) return false;
    p_engine::RunMainLoop();
    return true;
}

// Every level played `seeds` times; the plays' lines go to standard output.
// A quit signal (a test runner's timeout, Ctrl+C, a closed terminal) ends
// the plays within the one under way: `stoppedIn` names its level.
std::vector<game::ContentFault> PlayLevels(const std::vector<std::string>& ids, const Options& o,
                                           std::string& stoppedIn) {
    std::vector<game::ContentFault> faults;
    if (!StartHeadlessEngine() || !game::fieldplay::LoadContentTables()) {
        faults.push_back({"p_engine.lua", "play", "the headless engine or the content tables do not start"});
        return faults;
    }
    game::_G_GAMEFIELD::ResetHeroPanel();
    game::LoadCovernodesFile();  // the task panel's slots hang their descriptions on cover nodes
    g_configErrors.clear();  // a first start misses its settings file
    std::vector<game::LevelPlay> plays;
    for (const std::string& id : ids) {
        if (!stoppedIn.empty()) break;
        if (id.rfind(o.only, 0) != 0) continue;
        // Seeds until a play passes: a level is judged by its best one.
        for (int s = 0; s < o.seeds && stoppedIn.empty(); ++s) {
            plays.push_back(game::PlayLevel(id, 1000u + static_cast<unsigned>(s) * 7919u));
            if (plays.back().stopped) {
                stoppedIn = id;
                plays.pop_back();
                break;
            }
            std::cout << "play: " << game::PlayLine(plays.back()) << std::endl;
            if (game::JudgePlays({plays.back()}).empty()) break;
        }
    }
    if (stoppedIn.empty()) faults = game::JudgePlays(plays);
    p_engine::EngineShutdown();
    std::error_code ec;
    std::filesystem::remove_all(g_storage, ec);
    return faults;
}

// The campaign's board outlines, each level with the first chapter that
// composes it; a level whose file is missing or broken is left to the
// level's own checks.
std::vector<game::ContentFault> CheckBoardVariety(const std::string& levelDir) {
    std::vector<game::LevelOutline> outlines;
    for (int c = 0; c < game::kChapterCount; ++c) {
        for (const std::string& id : game::ComposableLevelIds(c, game::ReadLevelChoiceConfig(c))) {
            if (std::any_of(outlines.begin(), outlines.end(), [&](const auto& l) { return l.id == id; })) continue;
            const std::string file = LocalPath(levelDir + id + ".lua");
            p_engine::Lua::State level;
            std::string outline;
            if (std::filesystem::exists(file) && level.DoFile(file) == 0)
                outline = game::LevelBoardOutline(game::GameConfigState(), level, id);
            outlines.push_back({id, c, outline});
        }
    }
    return game::CheckOutlineVariety(outlines, game::kChapterCount);
}

// The tables the screens and the field read, and the hit shapes, each in a
// state of its own so that no check leaves anything out of the game's.
std::vector<game::ContentFault> CheckReadTables(p_engine::Lua::State& engine) {
    std::vector<game::ContentFault> faults = game::CheckConfigTables(game::GameConfigState());
    p_engine::Lua::State shapes;
    const std::string file = LocalPath(game::LuaToText(engine.GetGlobal("shared_config_dir")) + "intersects.lua");
    if (shapes.DoFile(file) != 0) {
        faults.push_back({file, "intersects", "the hit shapes cannot be run"});
    } else {
        const std::vector<game::ContentFault> more = game::CheckIntersects(shapes);
        faults.insert(faults.end(), more.begin(), more.end());
    }
    return faults;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace game;
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::cerr << "usage: level_check [--play [--seeds N] [--only PREFIX]] [content-dir]\n";
        return 2;
    }
    const std::string contentDir = options.contentDir;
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
    // Levels the content keeps outside the chapters are checked as well, and
    // are no orphans; they are not played.
    std::vector<std::string> checked = ids;
    {
        // Released here: the plays below start the configuration afresh.
        const p_engine::Lua::StackValue outside = GameConfigState().GetGlobal("levels_outside_chapters");
        for (int i = 1; outside.IsTable() && i <= outside.Length(); ++i)
            checked.push_back(LuaToText(outside.GetIndex(i)));
    }

    const std::string backDir = "config_gamedata/g_back";  // where the level screen reads backgrounds
    for (const std::string& id : checked) {
        const std::string file = LocalPath(levelDir + id + ".lua");
        std::vector<ContentFault> rows = CheckLevelRows(GameConfigState(), id);
        std::vector<ContentFault> looks = CheckLevelLooks(GameConfigState(), engine, id, backDir);
        rows.insert(rows.end(), looks.begin(), looks.end());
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

    std::vector<ContentFault> orphans = OrphanLevelFiles(LocalPath(levelDir), checked);
    faults.insert(faults.end(), orphans.begin(), orphans.end());
    std::vector<ContentFault> variety = CheckBoardVariety(levelDir);
    faults.insert(faults.end(), variety.begin(), variety.end());

    for (auto check : {CheckChapters, CheckCastle, CheckWall, CheckLetters}) {
        std::vector<ContentFault> more = check(GameConfigState());
        faults.insert(faults.end(), more.begin(), more.end());
    }
    // The shapes load as the game loads them, damage left out; their faults
    // are CheckReadTables's, so the load's Error lines are not said again.
    const size_t saidBefore = g_configErrors.size();
    LoadIntersectsFile();
    g_configErrors.resize(saidBefore);
    std::vector<ContentFault> sites = CheckSitesInSight(IntersectsState());
    faults.insert(faults.end(), sites.begin(), sites.end());

    std::vector<ContentFault> tables = CheckReadTables(engine);
    faults.insert(faults.end(), tables.begin(), tables.end());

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

    if (options.play) {
        std::string stoppedIn;
        std::vector<ContentFault> played = PlayLevels(ids, options, stoppedIn);
        if (!stoppedIn.empty()) {
            std::cerr << "level_check: stopped by a signal in the play of " << stoppedIn << "\n";
            return 3;
        }
        faults.insert(faults.end(), played.begin(), played.end());
        for (const std::string& e : g_configErrors) faults.push_back({"play", "log", e});
    }
    // Damaged content can fault at every step of a long loop: the first
    // lines tell what to mend, the count says how much.
    constexpr size_t kShownFaults = 200;
    for (size_t i = 0; i < faults.size() && i < kShownFaults; ++i) std::cout << FaultLine(faults[i]) << "\n";
    if (faults.size() > kShownFaults) std::cout << "... " << faults.size() - kShownFaults << " more faults not shown\n";
    std::cout << "level_check: " << checked.size() << " levels, " << faults.size() << " faults\n";
    return faults.empty() ? 0 : 1;
}
