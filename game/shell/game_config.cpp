#include "game/shell/game_config.h"

#include <algorithm>
#include <optional>

#include "engine/p_log.h"
#include "game/shell/lua_text.h"

namespace game {

using p_engine::Lua::StackValue;

namespace {

std::optional<StackValue> Table(const StackValue& value, const std::string& path) {
    if (value.IsTable()) return value;
    P_LOG(p_engine::LOG_ERROR, "game_config", boost::format("table [%1%] not found") % path);
    return std::nullopt;
}

}  // namespace

const _CHAPTER_CONFIG& _GAME_CONFIG::Chapter(int n) const { return chapter[std::clamp(n, 0, kChapterCount - 1)]; }

_GAME_CONFIG& GameConfig() {
    static _GAME_CONFIG config;
    return config;
}

p_engine::Lua::State& GameConfigState() {
    static p_engine::Lua::State state;
    return state;
}

bool RunGameConfigFile(const std::string& path) { return GameConfigState().DoFile(path) == 0; }

bool ReadGameConfig(p_engine::Lua::State& game, p_engine::Lua::State& engine, _GAME_CONFIG& config) {
    bool complete = true;
    try {
        if (auto castle = Table(game.GetGlobal("m_castle"), "m_castle"))
            config.max_upgrades = LuaToInt(castle->GetField("max_upgrades"));
        else
            complete = false;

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
                record.build_open.clear();
                const p_engine::Lua::StackValue open = chapter->GetField("build_open");
                if (open.IsTable()) {
                    std::vector<int> raw;
                    for (int i = 1; i <= open.Length(); ++i) raw.push_back(LuaToInt(open.GetIndex(i)));
                    std::vector<std::string> refused;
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
    if (ranOut) *ranOut = ran;
    const bool read = ReadGameConfig(GameConfigState(), *p_engine::Lua::GetEngineLuaState(), GameConfig());
    return ran && read;
}

int ReadNumHouses(p_engine::Lua::State& game) {
    int n = 0;
    try {
        if (auto common = Table(game.GetGlobal("m_common"), "m_common")) n = LuaToInt(common->GetField("num_houses"));
    } catch (const p_engine::Lua::Error& e) {
        P_LOG(p_engine::LOG_ERROR, "game_config", boost::format("m_common.num_houses not read: %1%") % e.what());
    }
    if (n < 1 || n > kMaxHouses) {
        const int held = std::clamp(n, 1, kMaxHouses);
        P_LOG(p_engine::LOG_ERROR, "game_config",
              boost::format("m_common.num_houses = %1% is outside 1 to %2%; %3% used") % n % kMaxHouses % held);
        n = held;
    }
    return n;
}

}  // namespace game
