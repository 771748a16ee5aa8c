#include "game/shell/profile.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "game/city/m_map.h"
#include "game/shell/game_config.h"
#include "game/shell/lua_text.h"
#include "game/shell/options.h"
#include "game/shell/player_list.h"

namespace game {

using p_engine::Lua::StackValue;

static_assert(kHouseSlots == kMaxHouses, "the configuration's house limit is the record's size");

namespace {

// Every key of the file in its order, for the writer, the shape check and
// the reader alike. P is _PROFILE or const _PROFILE, O likewise _OPTIONS.
template <class P, class O, class V>
void VisitKeys(P& p, O& o, int numHouses, V& v) {
    numHouses = std::clamp(numHouses, 1, kHouseSlots);
    v.Int("uin", p.uin);
    v.IntArray("heroinfo_state", p.heroinfo_state, kHeroCount);
    v.BoolArray("is_trophy", p.is_trophy, kTrophyCount);
    v.Flag("is_show_tips", p.is_show_tips);
    v.Flag("is_show_help", p.is_show_help);
    v.Int("castle_upgrade", p.castle_upgrade);
    v.TextArray("castle_name", p.castle_name, kCastleNames);
    v.BoolArray("is_tip", p.is_tip, kTipCount);
    v.BoolArray("is_map_house", p.is_map_house, numHouses);
    v.BoolArray("is_map_build", p.is_map_build, kBuildingCount);
    v.BoolArray("is_map_build_work", p.is_map_build_work, kBuildingCount);
    v.BoolArray("is_build_open", p.is_build_open, kBuildingCount);
    v.BoolArray("is_build_msg", p.is_build_msg, kBuildingCount);
    v.IntArray("build_need_res_gold", p.build_need_res_gold, kBuildingCount);
    v.BoolArray("is_gamehelp", p.is_gamehelp, kHelpPages);
    v.Flag("is_play", p.is_play);
    v.Int("dif", p.dif);
    v.Int("lap", p.lap);
    v.Int("max_level", p.max_level);
    v.Index("chapter", p.chapter, kChapterCount);
    v.Int("level_type", p.level_type);
    v.Int("level_common", p.level_common);
    v.Int("level_basic", p.level_basic);
    v.Int("level_reserve", p.level_reserve);
    v.Int("level_extra", p.level_extra);
    v.IntArray("chapter_med", p.chapter_med, kMedalParts);
    v.Int("score", p.score);
    v.Int("lives", p.lives);
    v.Int("gold", p.gold);
    v.Int("phoenix", p.phoenix);
    v.Int("men", p.men);
    v.Int("food_dec", p.food_dec);
    v.Int("defence_dec", p.defence_dec);
    v.Int("culture_dec", p.culture_dec);
    v.BoolArray("is_msg", p.is_msg, kMessageSlots);
    v.TextArray("msg_place_name", p.msg_place_name, kMessageSlots);
    v.IntArray("msg_place_num", p.msg_place_num, kMessageSlots);
    v.TextArray("msg_name", p.msg_name, kMessageSlots);
    v.IntArray("msg_guin", p.msg_guin, kMessageSlots);
    v.Int("msg_last_guin", p.msg_last_guin);
    v.Int("skips", p.skips);
    v.Index("town_status", p.town_status, kChapterCount);
    v.Flag("is_game_ending", p.is_game_ending);
    v.Flag("is_game_win", p.is_game_win);
    static const char* const kStatKeys[kStatCount] = {
        "stat_chains", "stat_chips", "stat_max_chain", "stat_max_combo", "stat_gold", "stat_phoenix",
        "stat_monoliths", "stat_playtime", "stat_heroes", "stat_coins", "stat_chests", "stat_bonuslevel_chests",
        "stat_puzzle_completed", "stat_rank_hero_contract", "stat_zeus_help", "stat_zeus_nohelplevel_contract",
        "stat_joyman_contract_1", "stat_build_contract"};
    for (int i = 0; i < kStatCount; ++i) v.Int(kStatKeys[i], p.stat[i]);
    v.Int("options_sound_volume", o.sound_volume);
    v.Int("options_music_volume", o.music_volume);
    v.Flag("options_is_cursor_system", o.is_cursor_system);
    v.Int("intro_reel_skip", p.intro_reel_skip);
}

class Writer {
public:
    std::string text;

    void Int(const char* key, int value) { text += (boost::format("%1% = %2%;\n") % key % value).str(); }
    void Index(const char* key, int value, int) { Int(key, value); }
    void Flag(const char* key, bool value) { Int(key, value ? 1 : 0); }
    void IntArray(const char* key, const int* values, int n) {
        Array(key, n, [&](int i) { return std::to_string(values[i]); });
    }
    void BoolArray(const char* key, const bool* values, int n) {
        Array(key, n, [&](int i) { return std::string(values[i] ? "true" : "false"); });
    }
    void TextArray(const char* key, const std::string* values, int n) {
        Array(key, n, [&](int i) { return LuaQuote(values[i]); });
    }

private:
    template <class F>
    void Array(const char* key, int n, F element) {
        text += key;
        text += " = { ";
        for (int i = 0; i < n; ++i) {
            text += element(i);
            text += i + 1 < n ? "," : " };\n";
        }
    }
};

// Finds the first array key that is missing or not a table.
class ShapeCheck {
public:
    explicit ShapeCheck(p_engine::Lua::State& s) : state_(s) {}
    std::string problem;

    void Int(const char*, int) {}
    void Index(const char*, int, int) {}
    void Flag(const char*, bool) {}
    void IntArray(const char* key, const int*, int) { Need(key); }
    void BoolArray(const char* key, const bool*, int) { Need(key); }
    void TextArray(const char* key, const std::string*, int) { Need(key); }

private:
    void Need(const char* key) {
        if (!problem.empty()) return;
        const StackValue v = state_.GetGlobal(key);
        if (!v.IsTable()) problem = std::string("[") + key + "] is not a table";
    }
    p_engine::Lua::State& state_;
};

class Reader {
public:
    Reader(p_engine::Lua::State& s, const std::string& path) : state_(s), path_(path) {}

    void Int(const char* key, int& value) { value = LuaToInt(state_.GetGlobal(key)); }
    // A value that indexes the chapter records: out of range keeps the field.
    void Index(const char* key, int& value, int count) {
        const int read = LuaToInt(state_.GetGlobal(key));
        if (read >= 0 && read < count) {
            value = read;
            return;
        }
        P_LOG(p_engine::LOG_ERROR, "profile",
              boost::format("[%1%] %2% = %3% is outside 0 to %4%; %5% kept") % path_ % key % read % (count - 1) %
                  value);
    }
    void Flag(const char* key, bool& value) { value = LuaToBool(state_.GetGlobal(key)); }
    void IntArray(const char* key, int* values, int n) {
        const StackValue t = state_.GetGlobal(key);
        for (int i = 0; i < n; ++i) values[i] = LuaToInt(t.GetIndex(i + 1));
    }
    void BoolArray(const char* key, bool* values, int n) {
        const StackValue t = state_.GetGlobal(key);
        for (int i = 0; i < n; ++i) values[i] = LuaToBool(t.GetIndex(i + 1));
    }
    void TextArray(const char* key, std::string* values, int n) {
        const StackValue t = state_.GetGlobal(key);
        for (int i = 0; i < n; ++i) values[i] = LuaToText(t.GetIndex(i + 1));
    }

private:
    p_engine::Lua::State& state_;
    std::string path_;
};

}  // namespace

_PROFILE& Profile() {
    static _PROFILE profile;
    return profile;
}

_PROFILE& LevelStartSnapshot() {
    static _PROFILE snapshot;
    return snapshot;
}

std::string ProfilePath(int fileNumber) {
    return StoragePath((boost::format("profile_%1%.lua") % fileNumber).str());
}

std::string _PROFILE::ToText(int numHouses, const _OPTIONS& options) const {
    Writer w;
    VisitKeys(*this, options, numHouses, w);
    return w.text;
}

bool _PROFILE::ReadFrom(p_engine::Lua::State& state, int numHouses, _OPTIONS& options, const std::string& source,
                        std::string* problem) {
    // Read into copies, so that a failing read leaves the record whole.
    _PROFILE profile = *this;
    _OPTIONS read = options;
    try {
        ShapeCheck check(state);
        VisitKeys(profile, read, numHouses, check);
        if (!check.problem.empty()) {
            if (problem) *problem = check.problem;
            return false;
        }
        Reader r(state, source);
        VisitKeys(profile, read, numHouses, r);
    } catch (const p_engine::Lua::Error& e) {
        // A table whose reads fail (a metatable) or a stack that cannot grow.
        if (problem) *problem = e.what();
        return false;
    }
    *this = profile;
    options = read;
    return true;
}

// The city's power block follows the player whose file is loaded.
void _PROFILE::Load() {
    LoadFrom(ProfileList().ActiveProfilePath());
    if (this == &Profile()) _M_MAP::CountPower();
}

bool _PROFILE::Save() const { return SaveTo(ProfileList().ActiveProfilePath()); }

void _PROFILE::LoadFrom(const std::string& path) {
    if (path.empty()) return;
    p_engine::Lua::State state(p_engine::Lua::Sandbox::PlayerData);
    if (RunPlayerFile(state, path) != PlayerFileRead::Read) return;
    std::string problem;
    if (!ReadFrom(state, ReadNumHouses(GameConfigState()), Options(), path, &problem))
        MovePlayerFileAside(path, problem);
}

bool _PROFILE::SaveTo(const std::string& path) const {
    if (path.empty()) return false;
    return WritePlayerFile(path, ToText(ReadNumHouses(GameConfigState()), Options()));
}

}  // namespace game
