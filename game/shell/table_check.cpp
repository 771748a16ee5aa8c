/*
 * Checks the game's Lua configuration and intersect tables against what the game reads, logs one
 * error line per damaged file, and removes each faulty value from the Lua state so that the game
 * reads its default there instead. A Rules object records each fault with a Place, which is a
 * printable name plus the key path from the globals. Dedicated checkers cover the intro, main
 * menu, comics and heroes. The ReadTypes list covers tables spread over several files, and
 * FiniteWalk ends each table check by flagging NaN and infinite numbers that no earlier fault
 * covers. DoConfigFileNotingFiles wraps dofile so that ConfigFileOf can name the file that set a
 * faulty key.
 */
#include "game/shell/table_check.h"

#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <set>
#include <variant>

#include <boost/format.hpp>

#include "engine/p_log.h"
#include "game/field/g_element_kind.h"
#include "game/shell/intersects.h"

namespace game {

using p_engine::Lua::StackValue;

namespace {

// Times are summed along a comic's tracks: an hour bounds each.
constexpr double kMaxMs = 3600000;
// Positions lie on or around the 1024 x 768 screen.
constexpr double kMaxCoord = 100000;
// collect holds one entry per rank, each 1 to kRingFills; FiniteWalk stops descending below
// kTableDepth.
constexpr int kRanks = 3;
constexpr int kRingFills = 10;
constexpr int kTableDepth = 8;

// A value's place: its keys from the globals down, and its name as a fault
// shows it ("g_heroes.zeus.fire_num[2]").
struct Place {
    std::string text;
    std::vector<ContentKey> keys;

    Place Field(const std::string& name) const {
        // Global("g_heroes").Field("zeus") gives the text "g_heroes.zeus" and the keys
        // {"g_heroes", "zeus"}; the keys are what LeaveOut and Covered follow.
        Place p{text + "." + name, keys};
        p.keys.push_back(name);
        return p;
    }
    Place At(double i) const {
        // Whole numbers print without decimals, so At(2) gives "[2]", while At(1.5) gives
        // "[1.500000]" through std::to_string. The 1e15 limit keeps the cast to long long in
        // range. The key itself is stored as the double.
        const bool whole = i == std::floor(i) && std::abs(i) < 1e15;
        Place p{text + "[" + (whole ? std::to_string(static_cast<long long>(i)) : std::to_string(i)) + "]", keys};
        p.keys.push_back(i);
        return p;
    }
};

Place Global(const std::string& name) { return {name, {name}}; }

// Whether `path` begins with `prefix`.
bool Under(const std::vector<ContentKey>& path, const std::vector<ContentKey>& prefix) {
    // An empty prefix never matches, so a fault with no path (a shape whose key is no name) covers
    // nothing and removes nothing.
    return !prefix.empty() && prefix.size() <= path.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

// What a value is, as a fault names it.
std::string Shown(const StackValue& v) {
    switch (v.Type()) {
        case LUA_TNIL: return "missing";
        case LUA_TNUMBER: {
            const double d = v.ToNumber();
            if (std::isnan(d)) return "NaN";
            if (std::isinf(d)) return d > 0 ? "infinite" : "-infinite";
            return (boost::format("%1%") % d).str();
        }
        case LUA_TSTRING: return "the text \"" + v.ToString() + "\"";
        case LUA_TBOOLEAN: return v.ToBool() ? "true" : "false";
        case LUA_TTABLE: return "a table";
        default: return "a value of Lua type " + std::to_string(v.Type());
    }
}

// The rules of one table: each read names the value's place and adds a fault
// when the value is not what the game reads there. A fault names the file
// that set the value where the configuration recorded it, else `file`.
class Rules {
public:
    Rules(const char* file, std::vector<ContentFault>& faults, p_engine::Lua::State* config = nullptr)
        : file_(file), faults_(faults), config_(config) {}

    // A fault at `at`; leaving it out clears `whole` (a list whose element
    // is damaged goes whole: half a pair reads as 0).
    void Fault(const Place& at, const std::string& what, const Place* whole = nullptr) {
        // When `whole` is given, the fault's path is the enclosing list or entry. LeaveOut and
        // Covered then act on all of it, while the text still points at the damaged element, such
        // as "x.fire_num[2]".
        const std::vector<ContentKey>& path = whole ? whole->keys : at.keys;
        // The file is looked up only when a configuration state was given. CheckIntersects passes
        // none, so its faults always name kIntersects.
        std::string file = config_ ? ConfigFileOf(*config_, path) : std::string();
        faults_.push_back({file.empty() ? file_ : file, at.text, what, path});
    }
    // A fault already leaves the value at `path` out.
    bool Covered(const std::vector<ContentKey>& path) const {
        // A fault at g.a covers g.a.b and everything below it, so later checks and the finite walk
        // skip values already reported.
        return std::any_of(faults_.begin(), faults_.end(), [&](const ContentFault& f) { return Under(path, f.path); });
    }

    // t[key] as a table; false (and a fault unless it may be missing) otherwise.
    bool Table(const StackValue& v, const Place& at, bool optional = false) {
        // Returns true only for a table. An optional nil returns false without a fault, so callers
        // skip their inner checks without reporting anything.
        if (v.IsTable() || (optional && v.IsNil())) return v.IsTable();
        Fault(at, Shown(v) + ", not a table");
        return false;
    }
    bool Number(const StackValue& v, const Place& at, double min, double max, bool optional = false,
                const Place* whole = nullptr) {
        if (optional && v.IsNil()) return true;
        // A value that is not a number becomes NaN, which fails every comparison below. It
        // therefore faults with the same message as an out-of-range number.
        const double d = v.Type() == LUA_TNUMBER ? v.ToNumber() : NAN;
        if (d >= min && d <= max && std::isfinite(d)) return true;
        // When both bounds are infinite, the range is left out of the message. Finite's faults
        // read, for example, "the text \"a\", not a number".
        const bool any = std::isinf(min) && std::isinf(max);
        Fault(at, Shown(v) + ", not a number" + (any ? "" : (boost::format(" %1% to %2%") % min % max).str()), whole);
        return false;
    }
    // Any finite number.
    bool Finite(const StackValue& v, const Place& at, bool optional = false, const Place* whole = nullptr) {
        return Number(v, at, -HUGE_VAL, HUGE_VAL, optional, whole);
    }
    void Text(const StackValue& v, const Place& at, bool optional = false, const Place* whole = nullptr) {
        if (v.Type() == LUA_TSTRING || (optional && v.IsNil())) return;
        Fault(at, Shown(v) + ", not a text", whole);
    }
    // A list of `count` numbers min to max (count 0: any length), left out
    // whole when an element is damaged.
    void Numbers(const StackValue& v, const Place& at, int count, double min, double max, bool optional = false) {
        if (!Table(v, at, optional)) return;
        // Count 0 checks every element up to the table's length. The first bad element ends the
        // loop, because its fault already covers the whole list.
        const int n = count > 0 ? count : v.Length();
        for (int i = 1; i <= n; ++i)
            if (!Number(v.GetIndex(i), at.At(i), min, max, false, &at)) return;
    }
    void Point(const StackValue& v, const Place& at, bool optional = false) {
        Numbers(v, at, 2, -kMaxCoord, kMaxCoord, optional);
    }
    // {min, max}: two times, the first not above the second.
    void Span(const StackValue& v, const Place& at, bool optional = false) {
        if (!Table(v, at, optional)) return;
        // The order test runs only when both times are valid: {500, 200} gives "its minimum is
        // above its maximum", filed at the span itself.
        if (Number(v.GetIndex(1), at.At(1), 0, kMaxMs, false, &at) &&
            Number(v.GetIndex(2), at.At(2), 0, kMaxMs, false, &at) &&
            v.GetIndex(1).ToNumber() > v.GetIndex(2).ToNumber())
            Fault(at, "its minimum is above its maximum");
    }

private:
    const char* file_;
    std::vector<ContentFault>& faults_;
    p_engine::Lua::State* config_;
};

// Every number under the value at the top of the stack finite; tables met
// twice or deeper than kTableDepth are not walked again.
void FiniteWalk(lua_State* L, const Place& at, int depth, std::set<const void*>& seen, Rules& rules) {
    // The table's address guards against cycles and repeats, so a table reached by a second path
    // is not walked again. Without stack room for the key and value that lua_next pushes, the
    // table is skipped.
    if (depth > kTableDepth || !seen.insert(lua_topointer(L, -1)).second || !lua_checkstack(L, 3)) return;
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        // Keys other than numbers and strings, such as booleans or tables, get no place and their
        // values are not checked.
        std::optional<Place> next;
        if (lua_type(L, -2) == LUA_TNUMBER)
            next = at.At(lua_tonumber(L, -2));
        else if (lua_type(L, -2) == LUA_TSTRING)
            next = at.Field(lua_tostring(L, -2));
        // Values under an already covered place are skipped, so a list left out whole is not
        // reported again element by element.
        if (next && !rules.Covered(next->keys)) {
            if (lua_type(L, -1) == LUA_TNUMBER && !std::isfinite(lua_tonumber(L, -1)))
                rules.Fault(*next, std::isnan(lua_tonumber(L, -1)) ? "NaN, not a number" : "an infinite number");
            else if (lua_istable(L, -1))
                FiniteWalk(L, *next, depth + 1, seen, rules);
        }
        // Only the value is popped; the key stays for the next lua_next.
        lua_pop(L, 1);
    }
}

void Finite(const StackValue& v, const Place& at, Rules& rules) {
    if (!v.IsTable()) return;
    lua_State* L = v.Raw();
    if (!lua_checkstack(L, 1)) return;
    // A copy of the table goes on top, because FiniteWalk reads the table at index -1 and lua_next
    // needs it at -2 once the key is pushed.
    lua_pushvalue(L, v.Index());
    std::set<const void*> seen;
    FiniteWalk(L, at, 0, seen, rules);
    lua_pop(L, 1);
}

// A timed list of tables {delay, ...}: a table of tables, each delay a time.
template <class Each>
void TimedList(Rules& r, const StackValue& list, const Place& at, int delayIndex, Each each) {
    // A missing list is allowed, but every entry must be a table. A bad delay files its fault
    // against the entry, so LeaveOut removes the entry whole, while later entries are still
    // checked.
    if (!r.Table(list, at, true)) return;
    for (int i = 1; i <= list.Length(); ++i) {
        const Place entry = at.At(i);
        const StackValue e = list.GetIndex(i);
        if (!r.Table(e, entry)) continue;
        // An entry with a damaged part goes whole.
        r.Number(e.GetIndex(delayIndex), entry.At(delayIndex), 0, kMaxMs, false, &entry);
        each(e, entry);
    }
}

constexpr const char* kFront = "data/game/tables/front.lua";
constexpr const char* kHeroes = "data/game/tables/heroes.lua";
constexpr const char* kIntersects = "data/shared/intersects.lua";

// The heroes whose power acts on the field, and every hero a slot shows
// (odysseus's power adds time).
const char* const kPowerHeroes[] = {"zeus", "prometheus", "athena", "poseidon", "cyclop", "heracles", "aphrodite"};
const char* const kSlotHeroes[] = {"zeus",   "prometheus", "athena",   "poseidon",
                                   "cyclop", "heracles",   "odysseus", "aphrodite"};

// The intersect groups the game's screens read by name.
const char* const kShapeGroups[] = {"a2_mainmenu", "g_int", "map", "a3_map", "a31_view", "a21_wall", "a25_treasures"};

// What the game reads at a key of a configuration table.
enum class Read {
    Number,       // a number
    Switch,       // true, false or a number
    Table,        // a table of its own shape
    Numbers,      // a list of `count` numbers (0: any length)
    NumberLists,  // a list of lists of `count` numbers
    Texts,        // a list of texts
};
struct ReadValue {
    const char* key;  // ending in '*': every key that begins so
    Read read;
    int count = 0;
};
struct TableReads {
    const char* table;
    std::vector<ReadValue> values;
};

// The values the game reads from the tables spread over several files; a
// missing one reads as its default, one of another type is a fault.
const std::vector<TableReads>& ReadTypes() {
    // Built once, on first call. A key ending in '*' matches by prefix: "chapter_*" checks
    // chapter_1, chapter_intro, or any other key of the table that starts with "chapter_".
    static const std::vector<TableReads> tables = {
        {"debug",
         {{"is_gamelog", Read::Switch}, {"is_bonus_level_collapse", Read::Switch}, {"is_collapse_coins", Read::Switch},
          {"is_mapresult", Read::Switch}, {"is_newman_window", Read::Switch}, {"is_cheats", Read::Switch}}},
        {"g_interface",
         {{"max_extra_bonus_levels", Read::Number},
          {"max_extra_bonus_levels_chapter_0", Read::Number},
          {"chapter_*", Read::Table},
          {"castle_celeb", Read::Table},
          {"dif", Read::Numbers, 3},
          {"timer_back_pos", Read::Numbers, 2},
          {"timer_height", Read::Number},
          {"timer_mastertime_init_pos", Read::Numbers, 2},
          {"timer_experttime_init_pos", Read::Numbers, 2},
          {"timer_rise_time", Read::Number},
          {"fill_active_dark_k", Read::Number},
          {"fill_active_dark_per", Read::Number},
          {"timer_warning_time", Read::Number},
          {"timer_warning_sound_time", Read::Number},
          {"timer_puzzle_time", Read::Number},
          {"timer_green_per", Read::Number},
          {"timer_red_per", Read::Number},
          {"timer_green_mult", Read::Number},
          {"timer_red_mult", Read::Number},
          {"timer_add_time_k", Read::Number},
          {"num_timer_bubbles", Read::Number},
          {"timer_bubbles_time", Read::Numbers, 2},
          {"bubble_start_x", Read::Numbers, 2},
          {"bubble_start_y", Read::Number},
          {"bubble_end_y", Read::Number},
          {"timer_pos_gold", Read::Numbers, 2},
          {"timer_pos_time", Read::Numbers, 2},
          {"need_num_score_time", Read::Number},
          {"need_num_score_d", Read::Number},
          {"need_num_gold_time", Read::Number},
          {"need_num_gold_d", Read::Number},
          {"gold_tile", Read::Number},
          {"gold_gem", Read::Number},
          {"gold_coin", Read::Number},
          {"gold_bunch", Read::Number},
          {"gold_phoenix", Read::Number},
          {"tile_fly_pause_len", Read::Numbers, 2},
          {"tile_fly_pause_k", Read::Numbers, 2},
          {"time_gamefield", Read::Number},
          {"dpos_chest_prize_text", Read::Numbers, 2},
          {"bonus_time_score", Read::Numbers, 3},
          {"bonus_time_score_d", Read::Number},
          {"bonus_nominal_time", Read::Number},
          {"score_prize_k", Read::Numbers, 3},
          {"chest_prize_k", Read::Number},
          {"pos_task_slot_*", Read::Numbers, 2},
          {"dpos_task_slot_coins", Read::Numbers, 2},
          {"dpos_task_complete_effect", Read::Numbers, 2},
          {"pos_show_hero_slot_*", Read::Numbers, 2},
          {"pos_hide_hero_slot_*", Read::Numbers, 2},
          {"med_back_start_pos", Read::Numbers, 2},
          {"med_back_end_pos", Read::Numbers, 2},
          {"med_start_time_startpart", Read::Number},
          {"med_start_time_startcomplete", Read::Number},
          {"med_start_time_idle", Read::Number},
          {"med_start_time_dis", Read::Number},
          {"med_drop_time", Read::Number},
          {"score_chain", Read::Numbers},
          {"score_chain_bonus", Read::Number},
          {"score_chain_tile", Read::Number},
          {"score_lock", Read::Number},
          {"score_flying_bomb", Read::Number},
          {"score_element_combo", Read::Number},
          {"score_blackchip", Read::Number},
          {"tip_tile_wavepause", Read::Numbers},
          {"effect_chip_flash_time", Read::Numbers},
          {"ispy_gold_*", Read::Number}}},
        {"m_common",
         {{"init_score", Read::Number},
          {"init_lives", Read::Number},
          {"init_gold", Read::Number},
          {"init_phoenix", Read::Number},
          {"init_man_total", Read::Number},
          {"init_food_dec", Read::Number},
          {"init_defence_dec", Read::Number},
          {"init_culture_dec", Read::Number},
          {"num_houses", Read::Number},
          {"init_houses", Read::Table},
          {"res_food_dec_k", Read::Number},
          {"res_defence_dec_k", Read::Number},
          {"res_culture_dec_k", Read::Number},
          {"num_ambient_sounds", Read::Number},
          {"ambient_sound_name", Read::Texts},
          {"ambient_sound_time", Read::NumberLists, 2},
          {"ambient_sound_river_play_time", Read::Numbers, 2},
          {"ambient_sound_river_stop_time", Read::Numbers, 2},
          {"ambient_sound_wind_play_time", Read::Numbers, 2},
          {"ambient_sound_wind_stop_time", Read::Numbers, 2},
          {"num_trees", Read::Number},
          {"houses_light_time_off", Read::Numbers, 2},
          {"houses_light_time_on", Read::Numbers, 2},
          {"houses_smoke_time_off", Read::Numbers, 2},
          {"houses_smoke_time_on", Read::Numbers, 2},
          {"house_need_men_to_live", Read::Table},
          {"house_center_pos", Read::Table},
          {"msg_pause_add", Read::Number}}},
        {"a21_wall",
         {{"heroes_minigames", Read::Numbers},
          {"tube_hide_pos", Read::Numbers, 2},
          {"tube_show_pos", Read::Numbers, 2},
          {"play_button_pos", Read::Numbers, 2},
          {"ispy_init_draw_pos", Read::Numbers, 2},
          {"ispy_win_object_end_pos", Read::Numbers, 2},
          {"puzzle_init_draw_pos", Read::Numbers, 2},
          {"open_hero_med_start_pos", Read::Numbers, 2},
          {"tube_puzzle_pic_pos", Read::Numbers, 2},
          {"slot_pos", Read::NumberLists, 2},
          {"ispy_slot_pos", Read::NumberLists, 2},
          {"ispy_help_loading_time", Read::Numbers},
          {"puzzle_is_help", Read::Switch},
          {"puzzle_help_loading_time", Read::Number}}},
    };
    return tables;
}

void CheckRead(Rules& r, const StackValue& v, const Place& at, const ReadValue& read) {
    // nil is accepted for every read: a missing value reads as its default.
    if (v.IsNil()) return;
    switch (read.read) {
        case Read::Number: r.Finite(v, at); return;
        case Read::Switch:
            // A switch accepts a boolean or a finite number; text, tables, NaN and infinity fault.
            if (v.Type() != LUA_TBOOLEAN && !(v.Type() == LUA_TNUMBER && std::isfinite(v.ToNumber())))
                r.Fault(at, Shown(v) + ", not true, false or a number");
            return;
        case Read::Table: r.Table(v, at); return;
        case Read::Numbers: r.Numbers(v, at, read.count, -HUGE_VAL, HUGE_VAL); return;
        case Read::NumberLists:
        case Read::Texts:
            if (!r.Table(v, at)) return;
            // Element faults are filed against the whole list, so the loop stops at the first one:
            // {{1, 2}, "x", {3}} reports only "[2]".
            for (int i = 1; i <= v.Length() && !r.Covered(at.keys); ++i) {
                const StackValue e = v.GetIndex(i);
                if (read.read == Read::Texts) {
                    r.Text(e, at.At(i), false, &at);
                    continue;
                }
                if (!e.IsTable()) {
                    r.Fault(at.At(i), Shown(e) + ", not a table", &at);
                    continue;
                }
                for (int k = 1; k <= read.count && !r.Covered(at.keys); ++k)
                    r.Finite(e.GetIndex(k), at.At(i).At(k), false, &at);
            }
            return;
    }
}

// The types of the values ReadTypes names for the table `t` at `at`.
void CheckReadTypes(Rules& r, const StackValue& t, const Place& at) {
    for (const TableReads& table : ReadTypes()) {
        // Only a global table (a place with one key) whose name appears in ReadTypes gets these
        // type checks.
        if (at.keys.size() != 1 || at.text != table.table) continue;
        const std::vector<std::string> keys = t.GetKeys();
        for (const ReadValue& read : table.values) {
            const std::string key = read.key;
            if (key.back() != '*') {
                CheckRead(r, t.GetField(key), at.Field(key), read);
                continue;
            }
            const std::string start = key.substr(0, key.size() - 1);
            for (const std::string& k : keys)
                if (k.rfind(start, 0) == 0) CheckRead(r, t.GetField(k), at.Field(k), read);
        }
    }
}

}  // namespace

std::vector<ContentFault> CheckIntro(p_engine::Lua::State& config) {
    std::vector<ContentFault> faults;
    Rules r(kFront, faults, &config);
    const Place at = Global("a13_intro");
    const StackValue t = config.GetGlobal("a13_intro");
    // A missing or non-table global is one fault, and nothing inside it is checked.
    if (!r.Table(t, at)) return faults;
    r.Number(t.GetField("time_go"), at.Field("time_go"), 0, kMaxMs, true);
    r.Point(t.GetField("loading_end_pos"), at.Field("loading_end_pos"), true);
    const Place paceAt = at.Field("logo_pace");
    const StackValue pace = t.GetField("logo_pace");
    if (r.Table(pace, paceAt, true)) {
        // An odd length is a fault on the whole list, which also stops the element loop below at
        // once.
        if (pace.Length() % 2 != 0) r.Fault(paceAt, "not pairs of ms and rate");
        for (int i = 1; i <= pace.Length() && !r.Covered(paceAt.keys); ++i)
            r.Number(pace.GetIndex(i), paceAt.At(i), 0, i % 2 ? kMaxMs : 100, false, &paceAt);
    }
    r.Number(t.GetField("hurry"), at.Field("hurry"), 1, 100, true);
    // The finite walk runs last, so values the specific checks already faulted are not reported
    // twice.
    Finite(t, at, r);
    return faults;
}

std::vector<ContentFault> CheckMainMenu(p_engine::Lua::State& config) {
    std::vector<ContentFault> faults;
    Rules r(kFront, faults, &config);
    const Place at = Global("a2_mainmenu");
    const StackValue t = config.GetGlobal("a2_mainmenu");
    if (!r.Table(t, at)) return faults;
    r.Number(t.GetField("play_blink_pause"), at.Field("play_blink_pause"), 0, kMaxMs, true);
    Finite(t, at, r);
    return faults;
}

std::vector<ContentFault> CheckComics(p_engine::Lua::State& config) {
    std::vector<ContentFault> faults;
    Rules r(kFront, faults, &config);
    const Place top = Global("a23_comics");
    const StackValue t = config.GetGlobal("a23_comics");
    if (!r.Table(t, top)) return faults;
    r.Number(t.GetField("next_time"), top.Field("next_time"), 0, kMaxMs, true);
    // Both the intro and the final comic are required tables, and none of these fields is optional
    // within them.
    for (const char* name : {"intro", "final"}) {
        const Place at = top.Field(name);
        const StackValue c = t.GetField(name);
        if (!r.Table(c, at)) continue;
        for (const char* key : {"back_node_name", "frame_node_name", "cover_node_name"})
            r.Text(c.GetField(key), at.Field(key));
        for (const char* key : {"skip_time", "comics_time"}) r.Number(c.GetField(key), at.Field(key), 0, kMaxMs);
        r.Point(c.GetField("reel_pos"), at.Field("reel_pos"));
        // Reel entries are {cover, delay, texts...}: a boolean at index 1, the time at index 2 and
        // texts from index 3 onward.
        TimedList(r, c.GetField("reel"), at.Field("reel"), 2, [&](const StackValue& e, const Place& entry) {
            const StackValue cover = e.GetIndex(1);
            if (cover.Type() != LUA_TBOOLEAN) r.Fault(entry.At(1), Shown(cover) + ", not true or false", &entry);
            for (int k = 3; k <= e.Length(); ++k) r.Text(e.GetIndex(k), entry.At(k), false, &entry);
        });
        // Track entries are {delay, text, ...}, with the time first and a text second.
        for (const char* track : {"zeus", "text", "music", "sound", "voice"})
            TimedList(r, c.GetField(track), at.Field(track), 1, [&](const StackValue& e, const Place& entry) {
                r.Text(e.GetIndex(2), entry.At(2), false, &entry);
            });
    }
    Finite(t, top, r);
    return faults;
}

std::vector<ContentFault> CheckHeroes(p_engine::Lua::State& config) {
    std::vector<ContentFault> faults;
    Rules r(kHeroes, faults, &config);
    const Place top = Global("g_heroes");
    const StackValue t = config.GetGlobal("g_heroes");
    if (!r.Table(t, top)) return faults;
    // Every slot hero must be a table with its slot values. Only the power heroes below are also
    // checked for their fire values.
    for (const char* hero : kSlotHeroes) {
        const Place at = top.Field(hero);
        const StackValue h = t.GetField(hero);
        if (!r.Table(h, at)) continue;
        r.Number(h.GetField("textures_id"), at.Field("textures_id"), 0, 1000000);
        r.Number(h.GetField("chip"), at.Field("chip"), 0, kMaxSkin);
        r.Numbers(h.GetField("collect"), at.Field("collect"), kRanks, 1, kRingFills);
        r.Number(h.GetField("fire_time"), at.Field("fire_time"), 0, kMaxMs, true);
        r.Numbers(h.GetField("fire_num"), at.Field("fire_num"), kRanks, 0, 100000, true);
    }
    for (const char* hero : kPowerHeroes) {
        const Place at = top.Field(hero);
        const StackValue h = t.GetField(hero);
        // A power hero that is not a table was already faulted by the slot loop, so it is skipped
        // here without a second fault.
        if (!h.IsTable()) continue;
        r.Number(h.GetField("fire_lasttimeout"), at.Field("fire_lasttimeout"), 0, kMaxMs);
        r.Span(h.GetField("fire_timeout"), at.Field("fire_timeout"), true);
        const StackValue pause = h.GetField("fire_pause");
        // fire_pause may be a span {min, max} or a single time; it may also be missing.
        if (pause.IsTable())
            r.Span(pause, at.Field("fire_pause"));
        else
            r.Number(pause, at.Field("fire_pause"), 0, kMaxMs, true);
        r.Point(h.GetField("fire_dpos"), at.Field("fire_dpos"), true);
        r.Numbers(h.GetField("fire_move_pause"), at.Field("fire_move_pause"), 3, 0, kMaxCoord, true);
    }
    const StackValue odysseus = t.GetField("odysseus");
    if (odysseus.IsTable())
        r.Point(odysseus.GetField("pos_start"), top.Field("odysseus").Field("pos_start"), true);
    for (const char* key :
         {"remind_start_after_power", "remind_cycle_rank_normal_pause", "remind_cycle_rank_max_pause"})
        r.Number(t.GetField(key), top.Field(key), 0, kMaxMs);
    Finite(t, top, r);
    return faults;
}

std::vector<ContentFault> CheckFiniteTable(p_engine::Lua::State& config, const std::string& table) {
    // A table with no row is credited to p_game.lua. When rows repeat a table, the last matching
    // row's file wins.
    const char* file = "p_game.lua";
    for (const ConfigTableCheck& row : ConfigTableChecks())
        if (table == row.table) file = row.file;
    std::vector<ContentFault> faults;
    Rules r(file, faults, &config);
    const Place at = Global(table);
    const StackValue t = config.GetGlobal(table);
    if (!r.Table(t, at)) return faults;
    CheckReadTypes(r, t, at);
    Finite(t, at, r);
    return faults;
}

const std::vector<ConfigTableCheck>& ConfigTableChecks() {
    // Rows with a check function use it. Rows with nullptr go through CheckFiniteTable: ReadTypes
    // checks, if any, and the finite walk.
    static const std::vector<ConfigTableCheck> rows = {
        {kFront, "a13_intro", CheckIntro},
        {kFront, "a2_mainmenu", CheckMainMenu},
        {kFront, "a23_comics", CheckComics},
        {kHeroes, "g_heroes", CheckHeroes},
        // Tables spread over several files, or whose units check what they
        // hold (levels, city, wall): the values ReadTypes names of the type
        // the game reads, every number finite. The castle's and
        // the trophies' readers refuse a NaN themselves.
        {"p_game.lua", "debug", nullptr},
        {"p_game.lua", "m_common", nullptr},
        {"p_game.lua", "g_interface", nullptr},
        {"p_game.lua", "a21_wall", nullptr},
        {"p_game.lua", "a12_credits", nullptr},
        {"p_game.lua", "a6_high", nullptr},
        {"p_game.lua", "a44_gamehelp", nullptr},
        {"data/game/tables/castle.lua", "a26_castle", nullptr},
        {"data/game/tables/city_windows.lua", "a32_buildinfo", nullptr},
        {"data/game/tables/city_windows.lua", "a33_mapresult", nullptr},
        {"data/game/tables/city_windows.lua", "a43_maphelp", nullptr},
        {"data/game/tables/field_visuals.lua", "levels_fieldappear", nullptr},
        {"data/game/tables/level_flow.lua", "a7_levelsummary", nullptr},
        {"data/game/tables/level_flow.lua", "a8_tips", nullptr},
        {"data/game/tables/level_flow.lua", "levels_hints", nullptr},
        {"data/game/tables/level_flow.lua", "levels_puzzleprizes", nullptr},
        {"data/game/tables/map_interface.lua", "a3_map", nullptr},
        {"data/game/tables/map_interface.lua", "a31_view", nullptr},
        {"data/game/tables/messages.lua", "levels_build_msg", nullptr},
        {"data/game/tables/messages.lua", "levels_custom_msg", nullptr},
    };
    return rows;
}

std::vector<ContentFault> CheckConfigTables(p_engine::Lua::State& config) {
    std::vector<ContentFault> faults;
    for (const ConfigTableCheck& row : ConfigTableChecks()) {
        // Faults are gathered in row order, which is also the order Report logs files in.
        const std::vector<ContentFault> more = row.check ? row.check(config) : CheckFiniteTable(config, row.table);
        faults.insert(faults.end(), more.begin(), more.end());
    }
    return faults;
}

std::vector<ContentFault> CheckIntersects(p_engine::Lua::State& state) {
    std::vector<ContentFault> faults;
    Rules r(kIntersects, faults);
    // Each group a screen reads by name must be a table; a missing one is a fault, and nothing
    // else is checked for it here.
    for (const char* group : kShapeGroups) r.Table(state.GetGlobal(group), Global(group));
    // The groups: every global table but the libraries.
    static const std::set<std::string> libraries = {"_G", "_VERSION", "string", "table",   "math",
                                                    "io", "os",       "debug",  "package", "coroutine"};
    lua_State* L = state.Raw();
    std::vector<std::string> groups, loose;
    if (lua_checkstack(L, 3)) {
        lua_pushnil(L);
        // Lua 5.1's global table is walked. Every global table outside the library list is taken
        // as a shape group, and a global that is neither a table nor a function is a fault.
        while (lua_next(L, LUA_GLOBALSINDEX) != 0) {
            if (lua_type(L, -2) == LUA_TSTRING && !libraries.count(lua_tostring(L, -2))) {
                const std::string name = lua_tostring(L, -2);
                if (lua_istable(L, -1))
                    groups.push_back(name);
                else if (lua_type(L, -1) != LUA_TFUNCTION)
                    loose.push_back(name);
            }
            lua_pop(L, 1);
        }
    }
    for (const std::string& name : loose)
        r.Fault(Global(name), Shown(state.GetGlobal(name)) + ", not a group of shapes");
    for (const std::string& group : groups) {
        const Place top = Global(group);
        const StackValue g = state.GetGlobal(group);
        // The group is pushed so that lua_next can walk it. Keys are collected in this one pass,
        // and each shape is checked after the table is popped.
        lua_pushvalue(L, g.Index());
        lua_pushnil(L);
        std::vector<std::string> names;
        std::vector<Place> nameless;
        while (lua_next(L, -2) != 0) {
            if (lua_type(L, -2) == LUA_TSTRING) {
                names.push_back(lua_tostring(L, -2));
            } else if (lua_type(L, -2) == LUA_TNUMBER) {
                nameless.push_back(top.At(lua_tonumber(L, -2)));
            } else {
                // The key is copied before lua_tostring, so the key lua_next needs stays
                // untouched. A key that is neither text nor a number shows its type name, and its
                // fault has no path.
                lua_pushvalue(L, -2);
                const char* shown = lua_tostring(L, -1);
                nameless.push_back({group + "[" + (shown ? shown : luaL_typename(L, -1)) + "]", {}});
                lua_pop(L, 1);
            }
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
        for (const Place& at : nameless) r.Fault(at, "a shape without a name");
        for (const std::string& name : names) {
            const Place at = top.Field(name);
            const StackValue shape = g.GetField(name);
            // Faults of the shape's parts are the shape's: a damaged shape is
            // left out whole.
            std::vector<ContentFault> parts;
            // A separate Rules gathers this shape's faults, so they can be reported as one fault
            // at the shape, whose path makes LeaveOut remove the whole shape.
            Rules s(kIntersects, parts);
            if (!s.Table(shape, at)) {
                // A shape that is not a table leaves exactly one fault in parts, and that fault's
                // message is reused for the shape.
                r.Fault(at, parts.back().what);
                continue;
            }
            s.Number(shape.GetField("sx"), at.Field("sx"), -kMaxCoord, kMaxCoord, true);
            s.Number(shape.GetField("sy"), at.Field("sy"), -kMaxCoord, kMaxCoord, true);
            struct Part {
                const char* count;
                const char* list;
                int numbers;  // 0: a polygon's 1 + 2 n
            };
            bool any = false;
            // A shape may hold rectangles of four numbers, circles of three, and polygons made of
            // a vertex count followed by an x and y for each vertex.
            for (const Part& part : {Part{"nr", "rect", 4}, Part{"nc", "circ", 3}, Part{"np", "polygon", 0}}) {
                const StackValue count = shape.GetField(part.count);
                if (count.IsNil()) continue;
                // A count outside 0..1000 is a fault and its list is not read.
                if (!s.Number(count, at.Field(part.count), 0, 1000)) continue;
                const int n = static_cast<int>(count.ToNumber());
                any = any || n > 0;
                if (n == 0) continue;
                const Place listAt = at.Field(part.list);
                const StackValue list = shape.GetField(part.list);
                if (!s.Table(list, listAt)) continue;
                // A count above the list's length is a fault, but the entries that exist are still
                // checked.
                if (list.Length() < n)
                    s.Fault(
                        at.Field(part.count),
                        (boost::format("%1%, more than the %2% entries of %3%") % n % list.Length() % part.list).str());
                for (int i = 1; i <= std::min(n, list.Length()); ++i) {
                    const Place entry = listAt.At(i);
                    const StackValue e = list.GetIndex(i);
                    if (!s.Table(e, entry)) continue;
                    int numbers = part.numbers;
                    if (numbers == 0) {
                        if (!s.Number(e.GetIndex(1), entry.At(1), 1, kMaxPolygonVertices)) continue;
                        // A triangle {3, x1, y1, x2, y2, x3, y3} has 1 + 2 * 3 = 7 numbers.
                        numbers = 1 + 2 * static_cast<int>(e.GetIndex(1).ToNumber());
                    }
                    for (int k = 1; k <= numbers; ++k) s.Number(e.GetIndex(k), entry.At(k), -kMaxCoord, kMaxCoord);
                    // A circle's third number must also be non-negative.
                    if (part.numbers == 3) s.Number(e.GetIndex(3), entry.At(3), 0, kMaxCoord);
                }
            }
            // A shape that is otherwise sound but has no positive count is a fault too.
            if (!any && parts.empty()) s.Fault(at, "no rectangle, circle or polygon");
            if (!parts.empty()) {
                // Only the first part fault is reported, prefixed by its key relative to the
                // shape: key "g_int.btn.rect[1][2]" under "g_int.btn" gives "rect[1][2]: ...".
                const std::string& key = parts.front().key;
                r.Fault(at, key.size() == at.text.size() ? parts.front().what
                                                         : key.substr(at.text.size() + 1) + ": " + parts.front().what);
            }
        }
    }
    return faults;
}

void LeaveOut(p_engine::Lua::State& state, const std::vector<ContentFault>& faults) {
    lua_State* L = state.Raw();
    for (const ContentFault& f : faults) {
        const std::vector<ContentKey>& path = f.path;
        // A fault without a path, such as a shape whose key is no name, removes nothing.
        if (path.empty() || !lua_checkstack(L, 4)) continue;
        const int top = lua_gettop(L);
        lua_pushvalue(L, LUA_GLOBALSINDEX);
        // The walk descends from the globals. Once a value on the path is not a table, the loop
        // ends and nothing is removed.
        for (size_t i = 0; i < path.size() && lua_istable(L, -1); ++i) {
            if (const std::string* name = std::get_if<std::string>(&path[i]))
                lua_pushlstring(L, name->data(), name->size());
            else
                lua_pushnumber(L, std::get<double>(path[i]));
            if (i + 1 == path.size()) {
                lua_pushnil(L);
                // rawset skips metamethods, and setting the last key to nil removes the value from
                // its table.
                lua_rawset(L, -3);
            } else {
                // Each step replaces the parent table on the stack with the child.
                lua_rawget(L, -2);
                lua_remove(L, -2);
            }
        }
        // The stack is restored to its height before this fault, whatever depth the walk reached.
        lua_settop(L, top);
    }
}

namespace {

// Registry keys for the noted-files table and the saved real dofile. The wrapper snapshots every
// global, and the keys of each global table, before a file runs. Afterwards, a global that is new
// or replaced maps "" to that file; for a global table that stayed the same, each key whose value
// changed maps to the file. same() treats NaN as equal to NaN, so an unchanged NaN is not noted.
constexpr const char* kFilesKey = "tollamir.config_files";
constexpr const char* kRealDofileKey = "tollamir.dofile";

// Wraps dofile: after each table file has run, every global it set and
// every key of a global table it set or changed is noted with the file
// (its path from the configuration's folder) in `files`.
constexpr const char* kNoteFiles = R"(
local real, files, folder = ...
local function same(a, b) return a == b or (a ~= a and b ~= b) end
return function(path)
    local before = {}
    for name, t in pairs(_G) do
        local keys = {}
        if type(t) == "table" and t ~= _G then
            for k, v in pairs(t) do keys[k] = v end
        end
        before[name] = { value = t, keys = keys }
    end
    local function note(...)
        local file = tostring(path)
        if folder ~= "" and file:sub(1, #folder) == folder then file = file:sub(#folder + 1) end
        for name, t in pairs(_G) do
            local b = before[name]
            if type(name) == "string" and t ~= _G then
                if not b or not same(b.value, t) then
                    files[name] = { [""] = file }
                elseif type(t) == "table" then
                    local keys = files[name] or {}
                    for k, v in pairs(t) do
                        if not same(b.keys[k], v) then keys[k] = file end
                    end
                    files[name] = keys
                end
            end
        end
        return ...
    end
    return note(real(path))
end
)";

}  // namespace

// The chunk is loaded and called with the real dofile, a new files table (also stored in the
// registry) and the folder. The wrapper it returns replaces the global dofile, and the real dofile
// is saved in the registry. After DoFile, the real dofile is put back and its registry entry
// cleared. If the wrapper cannot be set up, the file runs without noting.
int DoConfigFileNotingFiles(p_engine::Lua::State& config, const std::string& path) {
    lua_State* L = config.Raw();
    const size_t slash = path.find_last_of("/\\");
    // The folder keeps its trailing slash: "data/p_game.lua" gives "data/", so noted paths start
    // after it.
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const int top = lua_gettop(L);
    bool wrapped = false;
    lua_getglobal(L, "dofile");
    if (lua_isfunction(L, -1) && luaL_loadbuffer(L, kNoteFiles, std::strlen(kNoteFiles), "note_files") == 0) {
        lua_pushvalue(L, -2);  // the real dofile
        lua_newtable(L);
        lua_pushvalue(L, -1);
        lua_setfield(L, LUA_REGISTRYINDEX, kFilesKey);
        lua_pushstring(L, folder.c_str());
        if (lua_pcall(L, 3, 1, 0) == 0) {
            lua_setglobal(L, "dofile");
            lua_setfield(L, LUA_REGISTRYINDEX, kRealDofileKey);
            wrapped = true;
        }
    }
    // Drops everything pushed above, on success or failure.
    lua_settop(L, top);
    // Only files the configuration runs through dofile are noted. The file at `path` itself is run
    // directly, so globals it sets get no entry.
    const int result = config.DoFile(path);
    if (wrapped) {
        lua_getfield(L, LUA_REGISTRYINDEX, kRealDofileKey);
        lua_setglobal(L, "dofile");
        lua_pushnil(L);
        lua_setfield(L, LUA_REGISTRYINDEX, kRealDofileKey);
    }
    return result;
}

std::string ConfigFileOf(p_engine::Lua::State& config, const std::vector<ContentKey>& path) {
    lua_State* L = config.Raw();
    // Only a path that starts with a global's name can have a noted file.
    if (path.empty() || !std::holds_alternative<std::string>(path[0]) || !lua_checkstack(L, 4)) return "";
    const int top = lua_gettop(L);
    std::string file;
    lua_getfield(L, LUA_REGISTRYINDEX, kFilesKey);
    if (lua_istable(L, -1)) {
        lua_getfield(L, -1, std::get<std::string>(path[0]).c_str());
        if (lua_istable(L, -1)) {
            // The key's own file, else the file that made the table.
            if (path.size() > 1 && std::holds_alternative<std::string>(path[1]))
                lua_getfield(L, -1, std::get<std::string>(path[1]).c_str());
            else
                lua_pushnil(L);
            // A key of the table noted with its own file wins; otherwise the "" entry set when a
            // file made the whole global is used; otherwise the result is empty.
            if (!lua_isstring(L, -1)) {
                lua_pop(L, 1);
                lua_getfield(L, -1, "");
            }
            if (lua_isstring(L, -1)) file = lua_tostring(L, -1);
        }
    }
    lua_settop(L, top);
    return file;
}

namespace {

int Report(p_engine::Lua::State& state, const std::vector<ContentFault>& faults, const char* source) {
    // One line a damaged file: its first fault and how many more.
    std::vector<std::string> files;
    for (const ContentFault& f : faults) {
        // Files are logged in the order their first fault appears. Three faults from one file give
        // one line with the first fault and "(and 2 more)".
        if (std::find(files.begin(), files.end(), f.file) != files.end()) continue;
        files.push_back(f.file);
        const auto more =
            std::count_if(faults.begin(), faults.end(), [&](const ContentFault& g) { return g.file == f.file; }) - 1;
        P_LOG(p_engine::LOG_ERROR, source,
              boost::format("%1%: %2%: %3%%4%; left out") % f.file % f.key % f.what %
                  (more > 0 ? (boost::format(" (and %1% more)") % more).str() : std::string()));
    }
    // Every fault's value is removed, not only the first one per file that is logged.
    LeaveOut(state, faults);
    return static_cast<int>(files.size());
}

}  // namespace

int ReportDamagedConfigTables(p_engine::Lua::State& config) {
    // Returns the number of damaged files, 0 when every table passes.
    return Report(config, CheckConfigTables(config), "game_config");
}

int ReportDamagedIntersects(p_engine::Lua::State& state) { return Report(state, CheckIntersects(state), "intersects"); }

}  // namespace game
