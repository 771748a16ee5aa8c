#include "game/shell/profile.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <boost/format.hpp>

#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_lua_data.h"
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
    constexpr int kMax = kCounterMax;
    constexpr int kLevels = kLevelCounterMax;
    v.Int("uin", p.uin, 0, kMaxUin);
    v.StateArray("heroinfo_state", p.heroinfo_state, kHeroCount, kHeroOpened);
    v.BoolArray("is_trophy", p.is_trophy, kTrophyCount);
    v.Flag("is_show_tips", p.is_show_tips);
    v.Flag("is_show_help", p.is_show_help);
    v.Int("castle_upgrade", p.castle_upgrade, 0, kCastleNames - 1);  // an index of castle_name too
    v.TextArray("castle_name", p.castle_name, kCastleNames);
    v.BoolArray("is_tip", p.is_tip, kTipCount);
    v.BoolArray("is_map_house", p.is_map_house, numHouses);
    v.BoolArray("is_map_build", p.is_map_build, kBuildingCount);
    v.BoolArray("is_map_build_work", p.is_map_build_work, kBuildingCount);
    v.BoolArray("is_build_open", p.is_build_open, kBuildingCount);
    v.BoolArray("is_build_msg", p.is_build_msg, kBuildingCount);
    v.IntArray("build_need_res_gold", p.build_need_res_gold, kBuildingCount, 0, kMax);
    v.BoolArray("is_gamehelp", p.is_gamehelp, kHelpPages);
    v.Flag("is_play", p.is_play);
    v.Int("dif", p.dif, 0, 2);
    v.Int("lap", p.lap, 0, kMax);
    v.Int("max_level", p.max_level, 0, kLevels);
    v.Int("chapter", p.chapter, 0, kChapterCount - 1);
    v.Int("level_type", p.level_type, 0, 2);
    v.Int("level_common", p.level_common, 0, kLevels);
    v.Int("level_basic", p.level_basic, 0, kLevels);
    v.Int("level_reserve", p.level_reserve, 0, kLevels);
    v.Int("level_extra", p.level_extra, 0, kLevels);
    v.IntArray("chapter_med", p.chapter_med, kMedalParts, 0, 2);
    v.Int("score", p.score, 0, kMax);
    v.Int("lives", p.lives, 0, kMax);
    v.Int("gold", p.gold, 0, kMax);
    v.Int("phoenix", p.phoenix, 0, kMax);
    v.Int("men", p.men, 0, kMax);
    v.Int("food_dec", p.food_dec, 0, kMax);
    v.Int("defence_dec", p.defence_dec, 0, kMax);
    v.Int("culture_dec", p.culture_dec, 0, kMax);
    v.BoolArray("is_msg", p.is_msg, kMessageSlots);
    v.TextArray("msg_place_name", p.msg_place_name, kMessageSlots);
    v.IntArray("msg_place_num", p.msg_place_num, kMessageSlots, 0, kMax);
    v.TextArray("msg_name", p.msg_name, kMessageSlots);
    v.IntArray("msg_guin", p.msg_guin, kMessageSlots, 0, kMax);
    v.Int("msg_last_guin", p.msg_last_guin, 0, kMax);
    v.Int("skips", p.skips, 0, kMax);
    v.Int("town_status", p.town_status, 0, kChapterCount - 1);
    v.Flag("is_game_ending", p.is_game_ending);
    v.Flag("is_game_win", p.is_game_win);
    static const char* const kStatKeys[kStatCount] = {
        "stat_chains", "stat_chips", "stat_max_chain", "stat_max_combo", "stat_gold", "stat_phoenix",
        "stat_monoliths", "stat_playtime", "stat_heroes", "stat_coins", "stat_chests", "stat_bonuslevel_chests",
        "stat_puzzle_completed", "stat_rank_hero_contract", "stat_zeus_help", "stat_zeus_nohelplevel_contract",
        "stat_joyman_contract_1", "stat_build_contract"};
    for (int i = 0; i < kStatCount; ++i) v.Int(kStatKeys[i], p.stat[i], 0, kMax);
    v.Int("options_sound_volume", o.sound_volume, 0, 100);
    v.Int("options_music_volume", o.music_volume, 0, 100);
    v.Flag("options_is_cursor_system", o.is_cursor_system);
    // Files written before this key existed lack it.
    v.OptionalInt("intro_reel_skip", p.intro_reel_skip, 0, kMax);
}

class Writer {
public:
    std::string text;

    void Int(const char* key, int value, int = 0, int = 0) {
        text += (boost::format("%1% = %2%;\n") % key % value).str();
    }
    void OptionalInt(const char* key, int value, int, int) { Int(key, value); }
    void Flag(const char* key, bool value) { Int(key, value ? 1 : 0); }
    void IntArray(const char* key, const int* values, int n, int, int) {
        Array(key, n, [&](int i) { return std::to_string(values[i]); });
    }
    void StateArray(const char* key, const int* values, int n, int) { IntArray(key, values, n, 0, 0); }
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

// Takes what a file holds, each number held to its range. A key the writer
// always writes but the file lacks (or holds in the wrong shape) keeps the
// record's value and is listed in `missing`.
class Reader {
public:
    Reader(p_engine::Lua::State& s, const std::string& path) : state_(s), path_(path) {}
    std::vector<std::string> missing;

    void Int(const char* key, int& value, int lo, int hi) {
        const StackValue v = state_.GetGlobal(key);
        if (v.Type() != kNumber) {
            Missing(key);
            return;
        }
        value = Held(key, v, lo, hi, value);
    }
    void OptionalInt(const char* key, int& value, int lo, int hi) {
        value = Held(key, state_.GetGlobal(key), lo, hi, 0);
    }
    void Flag(const char* key, bool& value) {
        const StackValue v = state_.GetGlobal(key);
        if (v.Type() != kBoolean && v.Type() != kNumber) {
            Missing(key);
            return;
        }
        value = LuaToBool(v);
    }
    void IntArray(const char* key, int* values, int n, int lo, int hi) {
        const StackValue t = state_.GetGlobal(key);
        if (!t.IsTable()) return Missing(key);
        int wrong = 0;
        for (int i = 0; i < n; ++i) {
            const StackValue e = t.GetIndex(i + 1);
            if (e.Type() != kNumber) {
                ++wrong;
                values[i] = 0;
                continue;
            }
            values[i] = Held(Element(key, i), e, lo, hi, 0);
        }
        WrongElements(key, wrong, n, "a number", "0");
    }
    // States 0 to hi; one the game does not know is refused: the entry
    // reads 0 (closed), never a state it was not given.
    void StateArray(const char* key, int* values, int n, int hi) {
        const StackValue t = state_.GetGlobal(key);
        if (!t.IsTable()) return Missing(key);
        int wrong = 0;
        std::string refused;
        for (int i = 0; i < n; ++i) {
            const StackValue e = t.GetIndex(i + 1);
            wrong += e.Type() != kNumber;
            values[i] = LuaToInt(e);
            if (values[i] >= 0 && values[i] <= hi) {
                // A state with a fraction is read as its whole part, and named.
                if (e.Type() == kNumber && e.ToNumber() != values[i]) Held(Element(key, i), e, 0, hi, 0);
                continue;
            }
            refused += (boost::format("%1%[%2%] = %3%") % (refused.empty() ? "" : ", ") % (i + 1) % values[i]).str();
            values[i] = 0;
        }
        WrongElements(key, wrong, n, "a number", "0");
        if (!refused.empty())
            P_LOG(p_engine::LOG_WARNING, "profile",
                  boost::format("[%1%] %2%%3%: no such state (0 to %4%); 0 used") % path_ % key % refused % hi);
    }
    void BoolArray(const char* key, bool* values, int n) {
        const StackValue t = state_.GetGlobal(key);
        if (!t.IsTable()) return Missing(key);
        int wrong = 0;
        for (int i = 0; i < n; ++i) {
            const StackValue e = t.GetIndex(i + 1);
            wrong += e.Type() != kBoolean && e.Type() != kNumber;
            values[i] = LuaToBool(e);
        }
        WrongElements(key, wrong, n, "true or false", "false");
    }
    // Texts are names, held to a player name's length: escaped on the way
    // out, a longer one could make a file larger than its reader takes.
    void TextArray(const char* key, std::string* values, int n) {
        const StackValue t = state_.GetGlobal(key);
        if (!t.IsTable()) return Missing(key);
        int wrong = 0;
        std::string cut;
        for (int i = 0; i < n; ++i) {
            const StackValue e = t.GetIndex(i + 1);
            wrong += e.Type() != kString && e.Type() != kNumber;
            const std::string text = LuaToText(e);
            values[i] = ClampName(text);
            if (values[i].size() != text.size())
                cut += (boost::format("%1%[%2%] (%3% bytes)") % (cut.empty() ? "" : ", ") % (i + 1) % text.size()).str();
        }
        WrongElements(key, wrong, n, "a string", "empty");
        if (!cut.empty())
            P_LOG(p_engine::LOG_WARNING, "profile",
                  boost::format("[%1%] %2%%3%: longer than %4% bytes; cut") % path_ % key % cut % kMaxNameBytes);
    }

private:
    // Lua's type codes.
    static constexpr int kBoolean = 1, kNumber = 3, kString = 4;

    void Missing(const char* key) { missing.push_back(key); }
    // One line for the key, however many of its elements are wrong or absent.
    void WrongElements(const char* key, int wrong, int n, const char* want, const char* used) {
        if (wrong == 0) return;
        P_LOG(p_engine::LOG_WARNING, "profile",
              boost::format("[%1%] %2%: %3% of %4% elements missing or not %5%; %6% used") % path_ % key % wrong % n %
                  want % used);
    }
    // A number held to lo..hi, its fraction cut; a value that is no number
    // keeps `kept`. Named with the value read when that is not the one used.
    int Held(const std::string& key, const StackValue& v, int lo, int hi, int kept) {
        int value = kept;
        p_engine::Lua::TakeInt(v, path_, key, lo, hi, p_engine::Lua::OutOfRange::kHold, kept, "profile", &value);
        return value;
    }
    static std::string Element(const char* key, int i) { return std::string(key) + "[" + std::to_string(i + 1) + "]"; }

    p_engine::Lua::State& state_;
    std::string path_;
};

}  // namespace

int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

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

std::vector<std::string> _PROFILE::ReadFrom(p_engine::Lua::State& state, int numHouses, _OPTIONS& options,
                                            const std::string& source) {
    Reader r(state, source);
    VisitKeys(*this, options, numHouses, r);
    return r.missing;
}

// A fresh record first, so that nothing of another player survives into
// this one, whatever the file holds or lacks; the city's power block follows
// the player whose file is loaded.
void _PROFILE::Load() {
    _PROFILE_LIST& list = ProfileList();
    uin = list.next_uin;
    NewGame(true);
    file_number = list.ActiveFileNumber();
    if (!LoadFrom(list.ActiveProfilePath()) && file_number >= 0) list.TakeUin();
    if (this == &Profile()) _M_MAP::CountPower();
}

bool _PROFILE::Save() const {
    if (!ProfileList().IsLiveFile(file_number)) return false;
    return SaveTo(ProfilePath(file_number));
}

bool _PROFILE::LoadFrom(const std::string& path) {
    if (path.empty()) return false;
    p_engine::Lua::State state(p_engine::Lua::Sandbox::DataOnly);
    if (RunPlayerFile(state, path) != PlayerFileRead::Read) return false;
    const std::vector<std::string> missing = ReadFrom(state, ReadNumHouses(GameConfigState()), Options(), path);
    HoldToContent(GameConfig(), path);
    const bool gaveUin = std::find(missing.begin(), missing.end(), "uin") == missing.end();
    if (missing.empty()) return gaveUin;
    // The next save writes what was read; the file as it was stays beside it.
    std::string keys;
    for (size_t i = 0; i < missing.size() && i < 5; ++i) keys += (i ? ", " : "") + missing[i];
    if (missing.size() > 5) keys += ", ...";
    p_engine::Lua::CopyFileAside(
        path, (boost::format("%1% key(s) missing or malformed: %2%") % missing.size() % keys).str(), "profile");
    return gaveUin;
}

void _PROFILE::HoldToContent(const _GAME_CONFIG& config, const std::string& source) {
    std::string held;
    auto say = [&held](const boost::format& what) { held += (held.empty() ? "" : ", ") + what.str(); };
    // An upgrade the castle does not have would never let it grow again.
    const int steps = std::clamp(config.max_upgrades, 0, kMaxCastleUpgrades);
    if (steps > 0 && castle_upgrade > steps) {
        say(boost::format("castle_upgrade %1% above the castle's %2%") % castle_upgrade % steps);
        castle_upgrade = steps;
    }
    // A hero to play takes the game its content gives it: a state naming
    // the other game would open a board its pictures are not made for.
    for (int h = 0; h < kHeroCount && h < kHeroGames; ++h) {
        int& state = heroinfo_state[h];
        const int game = config.hero_games[h];
        if ((state != kHeroJigsaw && state != kHeroHiddenObject) || game == 0 || state == game) continue;
        say(boost::format("heroinfo_state[%1%] %2% for a hero whose game is %3%") % (h + 1) % state % game);
        state = game;
    }
    if (!held.empty())
        P_LOG(p_engine::LOG_WARNING, "profile",
              boost::format("[%1%] does not fit the content: %2%; the content's values used") % source % held);
}

bool _PROFILE::SaveTo(const std::string& path) const {
    if (path.empty()) return false;
    return WritePlayerFile(path, ToText(ReadNumHouses(GameConfigState()), Options()));
}

}  // namespace game
