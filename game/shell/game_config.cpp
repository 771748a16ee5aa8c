/*
 * Runs the game configuration file into a Lua state of its own and copies its castle, wall, debug
 * and chapter values into the shared _GAME_CONFIG, with the number formats read from the engine's
 * Lua state. InitGameConfig gives the order: run the file, report damaged tables, then read. A
 * missing table is logged once with its dotted path and marks the read incomplete, while the other
 * tables are still read and its own fields are left as they were. Upgrade counts, hero games,
 * build lists and the house count are range-checked; values outside the range are left out or
 * clamped and logged at Error.
 */
#include "game/shell/game_config.h"

#include <algorithm>
#include <optional>

#include "engine/p_log.h"
#include "game/shell/lua_text.h"
#include "game/shell/table_check.h"

namespace game {

using p_engine::Lua::StackValue;

namespace {

// Callers test with if (auto ...), so a missing table is reported once with its path and only the
// fields under it are skipped.
std::optional<StackValue> Table(const StackValue& value, const std::string& path) {
    if (value.IsTable()) return value;
    P_LOG(p_engine::LOG_ERROR, "game_config", boost::format("table [%1%] not found") % path);
    return std::nullopt;
}

// A value as an Error line shows it.
std::string Shown(const StackValue& v) {
    // Strings are quoted and cut to 40 characters so one Error line stays short; numbers go
    // through LuaToText.
    switch (v.Type()) {
        case 0: return "nil";
        case 1: return v.ToBool() ? "true" : "false";
        case 3: return LuaToText(v);
        case 4: return "\"" + v.ToString().substr(0, 40) + "\"";
        default: return "a non-number";
    }
}

// The castle's upgrade count; anything but a whole number 0 to
// kMaxCastleUpgrades leaves the upgrades out with one Error line.
int ReadMaxUpgrades(const StackValue& value) {
    // A non-number becomes -1 so it fails the range test. The range is tested before the cast, so
    // only numbers within 0 .. kMaxCastleUpgrades are converted, and 2.5 fails because its cast,
    // 2, differs from it.
    const double n = value.Type() == 3 ? value.ToNumber() : -1.0;
    if (n >= 0 && n <= kMaxCastleUpgrades && n == static_cast<int>(n)) return static_cast<int>(n);
    P_LOG(p_engine::LOG_ERROR, "game_config",
          boost::format("m_castle.max_upgrades = %1% is not a whole number 0 to %2%; the castle has no upgrades") %
              Shown(value) % kMaxCastleUpgrades);
    return 0;
}

// Each hero's mini-game; a hero whose entry names none keeps 0 and is
// named in one Error line, so the wall and the profile leave its game out.
void ReadHeroGames(const StackValue& wall, int (&games)[kHeroGames]) {
    // games is zeroed first so every early return or refused hero leaves 0, meaning no game.
    std::fill(std::begin(games), std::end(games), 0);
    if (!wall.IsTable()) return;  // the wall's own start says so
    const StackValue list = wall.GetField("heroes_minigames");
    if (!list.IsTable()) {
        P_LOG(p_engine::LOG_ERROR, "game_config",
              boost::format("a21_wall.heroes_minigames = %1% is not a list; no hero has a game") % Shown(list));
        return;
    }
    std::string bad;
    for (int h = 0; h < kHeroGames; ++h) {
        // Lua lists start at 1, so hero h is entry h + 1.
        const StackValue v = list.GetIndex(h + 1);
        // A whole number keeps its value; a fraction, a string or nil becomes 0, which matches no
        // kind, so it lands in bad.
        const int kind = v.Type() == 3 && v.ToNumber() == LuaToInt(v) ? LuaToInt(v) : 0;
        // Refused heroes gather in one string such as "[2] = 3, [5] = nil", which is logged once
        // after the loop.
        if (kind == kHeroJigsaw || kind == kHeroHiddenObject)
            games[h] = kind;
        else
            bad += (boost::format("%1%[%2%] = %3%") % (bad.empty() ? "" : ", ") % (h + 1) % Shown(v)).str();
    }
    if (!bad.empty())
        P_LOG(p_engine::LOG_ERROR, "game_config",
              boost::format("a21_wall.heroes_minigames: %1% (1 jigsaw or 2 hidden objects); those heroes have no game") %
                  bad);
}

}  // namespace

// Out-of-range chapter numbers clamp to the ends: -1 reads chapter 0, and kChapterCount reads the
// last chapter.
const _CHAPTER_CONFIG& _GAME_CONFIG::Chapter(int n) const { return chapter[std::clamp(n, 0, kChapterCount - 1)]; }

_GAME_CONFIG& GameConfig() {
    static _GAME_CONFIG config;
    return config;
}

p_engine::Lua::State& GameConfigState() {
    static p_engine::Lua::State state;
    return state;
}

// A zero result from the run counts as success.
bool RunGameConfigFile(const std::string& path) { return DoConfigFileNotingFiles(GameConfigState(), path) == 0; }

bool ReadGameConfig(p_engine::Lua::State& game, p_engine::Lua::State& engine, _GAME_CONFIG& config) {
    // complete starts true and every missing table clears it without stopping the read. A Lua
    // error skips everything after it, and fields already copied keep their new values.
    bool complete = true;
    try {
        if (auto castle = Table(game.GetGlobal("m_castle"), "m_castle"))
            config.max_upgrades = ReadMaxUpgrades(castle->GetField("max_upgrades"));
        else
            complete = false;
        ReadHeroGames(game.GetGlobal("a21_wall"), config.hero_games);

        if (auto debug = Table(game.GetGlobal("debug"), "debug")) {
            config.is_gamelog = LuaToBool(debug->GetField("is_gamelog"));
            config.is_bonus_level_collapse = LuaToBool(debug->GetField("is_bonus_level_collapse"));
            config.is_collapse_coins = LuaToBool(debug->GetField("is_collapse_coins"));
            config.is_mapresult = LuaToBool(debug->GetField("is_mapresult"));
            config.is_newman_window = LuaToBool(debug->GetField("is_newman_window"));
            config.is_cheats = LuaToBool(debug->GetField("is_cheats"));
        } else {
            complete = false;
        }

        // The number-format rules come from the engine's Lua state; every other table comes from
        // the game's state.
        if (auto format = Table(engine.GetGlobal("texts_format"), "texts_format")) {
            if (auto rule1 = Table(format->GetField("nums_rule_1"), "texts_format.nums_rule_1")) {
                config.nums_rule_1[0] = LuaToInt(rule1->GetIndex(1));
                config.nums_rule_1[1] = LuaToInt(rule1->GetIndex(2));
            } else {
                complete = false;
            }
            if (auto rule2 = Table(format->GetField("nums_rule_2"), "texts_format.nums_rule_2"))
                config.nums_rule_2 = LuaToInt(rule2->GetIndex(1));
            else
                complete = false;
        } else {
            complete = false;
        }

        if (auto inter = Table(game.GetGlobal("g_interface"), "g_interface")) {
            // The keys run from chapter_0 to chapter_<kChapterCount - 1>; a missing chapter is
            // skipped and the rest are still read.
            for (int n = 0; n < kChapterCount; ++n) {
                const std::string key = (boost::format("chapter_%1%") % n).str();
                auto chapter = Table(inter->GetField(key), "g_interface." + key);
                if (!chapter) {
                    complete = false;
                    continue;
                }
                _CHAPTER_CONFIG& record = config.chapter[n];
                record.basic_levels = LuaToInt(chapter->GetField("basic_levels"));
                record.reserve_levels = LuaToInt(chapter->GetField("reserve_levels"));
                record.med_parts = LuaToInt(chapter->GetField("med_parts"));
                record.gold_nominal = LuaToInt(chapter->GetField("gold_nominal"));
                // build_open is cleared first, so a chapter whose build_open is not a table ends
                // with none open, and that alone does not make the read incomplete.
                record.build_open.clear();
                const p_engine::Lua::StackValue open = chapter->GetField("build_open");
                if (open.IsTable()) {
                    std::vector<int> raw;
                    for (int i = 1; i <= open.Length(); ++i) raw.push_back(LuaToInt(open.GetIndex(i)));
                    std::vector<std::string> refused;
                    // Refused entries are logged one line each with their 1-based position; kept
                    // entries keep their order.
                    record.build_open = KeepBuildOpen(raw, &refused);
                    for (const std::string& r : refused)
                        P_LOG(p_engine::LOG_ERROR, "game_config",
                              boost::format("g_interface.%1%.build_open: %2% refused (a building 0 to 27, at most %3%)") %
                                  key % r % kMaxBuildOpen);
                }
                if (auto men = Table(chapter->GetField("town_status_man"), "g_interface." + key + ".town_status_man")) {
                    record.town_status_man[0] = LuaToInt(men->GetIndex(1));
                    record.town_status_man[1] = LuaToInt(men->GetIndex(2));
                } else {
                    complete = false;
                }
            }
        } else {
            complete = false;
        }
    } catch (const p_engine::Lua::Error& e) {
        P_LOG(p_engine::LOG_ERROR, "game_config", boost::format("game configuration not read: %1%") % e.what());
        complete = false;
    }
    return complete;
}

// Keeps building ids 0..27 in list order up to kMaxBuildOpen. Were the cap 2, raw {3, 30, 5, 7}
// would keep {3, 5} and refuse "entry 2 = 30" and "entry 4 = 7", the last one for the cap. A null
// refused just drops the reasons.
std::vector<int> KeepBuildOpen(const std::vector<int>& raw, std::vector<std::string>* refused) {
    constexpr int kBuildings = 28;
    std::vector<int> kept;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] >= 0 && raw[i] < kBuildings && kept.size() < static_cast<size_t>(kMaxBuildOpen)) {
            kept.push_back(raw[i]);
        } else if (refused) {
            refused->push_back((boost::format("entry %1% = %2%") % (i + 1) % raw[i]).str());
        }
    }
    return kept;
}

bool InitGameConfig(const std::string& path, bool* ranOut) {
    const bool ran = RunGameConfigFile(path);
    // ranOut tells the caller whether the file ran, apart from whether its tables were complete.
    if (ranOut) *ranOut = ran;
    // Checked before anything reads it: a damaged value is said once and
    // left out, so its readers (the switches below too) take their defaults.
    if (ran) ReportDamagedConfigTables(GameConfigState());
    // The read happens even when the file did not run, taking whatever the state holds; the result
    // is true only when both the run and the read succeeded.
    const bool read = ReadGameConfig(GameConfigState(), *p_engine::Lua::GetEngineLuaState(), GameConfig());
    return ran && read;
}

int ReadNumHouses(p_engine::Lua::State& game) {
    // n stays 0 when m_common is missing or a Lua error occurs, so that case also ends in the
    // clamp below and reads as one house with an Error line.
    int n = 0;
    try {
        if (auto common = Table(game.GetGlobal("m_common"), "m_common")) n = LuaToInt(common->GetField("num_houses"));
    } catch (const p_engine::Lua::Error& e) {
        P_LOG(p_engine::LOG_ERROR, "game_config", boost::format("m_common.num_houses not read: %1%") % e.what());
    }
    // Out-of-range counts are held to the nearest end: 0 gives 1, and kMaxHouses + 3 gives
    // kMaxHouses.
    if (n < 1 || n > kMaxHouses) {
        const int held = std::clamp(n, 1, kMaxHouses);
        P_LOG(p_engine::LOG_ERROR, "game_config",
              boost::format("m_common.num_houses = %1% is outside 1 to %2%; %3% used") % n % kMaxHouses % held);
        n = held;
    }
    return n;
}

}  // namespace game
