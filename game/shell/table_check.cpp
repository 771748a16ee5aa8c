#include "game/shell/table_check.h"

#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <set>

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
constexpr int kRanks = 3;
constexpr int kRingFills = 10;
constexpr int kTableDepth = 8;

std::string Index(const std::string& path, int i) { return path + "[" + std::to_string(i) + "]"; }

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

// The rules of one table: each read names the value's path and adds a fault
// when the value is not what the game reads there.
class Rules {
public:
    Rules(const char* file, std::vector<ContentFault>& faults) : file_(file), faults_(faults) {}

    void Fault(const std::string& path, const std::string& what) { faults_.push_back({file_, path, what}); }
    bool Has(const std::string& path) const {
        return std::any_of(faults_.begin(), faults_.end(), [&](const ContentFault& f) { return f.key == path; });
    }

    // t[key] as a table; false (and a fault unless it may be missing) otherwise.
    bool Table(const StackValue& v, const std::string& path, bool optional = false) {
        if (v.IsTable() || (optional && v.IsNil())) return v.IsTable();
        Fault(path, Shown(v) + ", not a table");
        return false;
    }
    bool Number(const StackValue& v, const std::string& path, double min, double max, bool optional = false) {
        if (optional && v.IsNil()) return true;
        const double d = v.Type() == LUA_TNUMBER ? v.ToNumber() : NAN;
        if (d >= min && d <= max) return true;
        Fault(path, (boost::format("%1%, not a number %2% to %3%") % Shown(v) % min % max).str());
        return false;
    }
    void Text(const StackValue& v, const std::string& path, bool optional = false) {
        if (v.Type() == LUA_TSTRING || (optional && v.IsNil())) return;
        Fault(path, Shown(v) + ", not a text");
    }
    // A list of `count` numbers min to max (count 0: any length).
    void Numbers(const StackValue& v, const std::string& path, int count, double min, double max,
                 bool optional = false) {
        if (!Table(v, path, optional)) return;
        const int n = count > 0 ? count : v.Length();
        for (int i = 1; i <= n; ++i) Number(v.GetIndex(i), Index(path, i), min, max);
    }
    void Point(const StackValue& v, const std::string& path, bool optional = false) {
        Numbers(v, path, 2, -kMaxCoord, kMaxCoord, optional);
    }
    // {min, max}: two times, the first not above the second.
    void Span(const StackValue& v, const std::string& path, bool optional = false) {
        if (!Table(v, path, optional)) return;
        if (Number(v.GetIndex(1), Index(path, 1), 0, kMaxMs) && Number(v.GetIndex(2), Index(path, 2), 0, kMaxMs) &&
            v.GetIndex(1).ToNumber() > v.GetIndex(2).ToNumber())
            Fault(path, "its minimum is above its maximum");
    }

private:
    const char* file_;
    std::vector<ContentFault>& faults_;
};

// Every number under the value at the top of the stack finite; tables met
// twice or deeper than kTableDepth are not walked again.
void FiniteWalk(lua_State* L, const std::string& path, int depth, std::set<const void*>& seen, Rules& rules) {
    if (depth > kTableDepth || !seen.insert(lua_topointer(L, -1)).second || !lua_checkstack(L, 3)) return;
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        std::string at;
        if (lua_type(L, -2) == LUA_TNUMBER) {
            const double k = lua_tonumber(L, -2);
            at = k == std::floor(k) && std::abs(k) < 1e9 ? Index(path, static_cast<int>(k))
                                                         : path + "[" + std::to_string(k) + "]";
        } else if (lua_type(L, -2) == LUA_TSTRING) {
            at = path + "." + lua_tostring(L, -2);
        }
        if (!at.empty() && lua_type(L, -1) == LUA_TNUMBER && !std::isfinite(lua_tonumber(L, -1))) {
            if (!rules.Has(at))
                rules.Fault(at, std::isnan(lua_tonumber(L, -1)) ? "NaN, not a number" : "an infinite number");
        } else if (!at.empty() && lua_istable(L, -1))
            FiniteWalk(L, at, depth + 1, seen, rules);
        lua_pop(L, 1);
    }
}

void Finite(const StackValue& v, const std::string& path, Rules& rules) {
    if (!v.IsTable()) return;
    lua_State* L = v.Raw();
    if (!lua_checkstack(L, 1)) return;
    lua_pushvalue(L, v.Index());
    std::set<const void*> seen;
    FiniteWalk(L, path, 0, seen, rules);
    lua_pop(L, 1);
}

// A timed list of tables {delay, ...}: a table of tables, each delay a time.
template <class Each>
void TimedList(Rules& r, const StackValue& list, const std::string& path, int delayIndex, Each each) {
    if (!r.Table(list, path, true)) return;
    for (int i = 1; i <= list.Length(); ++i) {
        const std::string at = Index(path, i);
        const StackValue e = list.GetIndex(i);
        if (!r.Table(e, at)) continue;
        r.Number(e.GetIndex(delayIndex), Index(at, delayIndex), 0, kMaxMs);
        each(e, at);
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

}  // namespace

std::vector<ContentFault> CheckIntro(p_engine::Lua::State& config) {
    std::vector<ContentFault> faults;
    Rules r(kFront, faults);
    const StackValue t = config.GetGlobal("a13_intro");
    if (!r.Table(t, "a13_intro")) return faults;
    r.Number(t.GetField("time_go"), "a13_intro.time_go", 0, kMaxMs, true);
    r.Point(t.GetField("loading_end_pos"), "a13_intro.loading_end_pos", true);
    const StackValue pace = t.GetField("logo_pace");
    if (r.Table(pace, "a13_intro.logo_pace", true)) {
        if (pace.Length() % 2 != 0) r.Fault("a13_intro.logo_pace", "not pairs of ms and rate");
        for (int i = 1; i <= pace.Length(); ++i)
            r.Number(pace.GetIndex(i), Index("a13_intro.logo_pace", i), 0, i % 2 ? kMaxMs : 100);
    }
    r.Number(t.GetField("hurry"), "a13_intro.hurry", 1, 100, true);
    Finite(t, "a13_intro", r);
    return faults;
}

std::vector<ContentFault> CheckMainMenu(p_engine::Lua::State& config) {
    std::vector<ContentFault> faults;
    Rules r(kFront, faults);
    const StackValue t = config.GetGlobal("a2_mainmenu");
    if (!r.Table(t, "a2_mainmenu")) return faults;
    r.Number(t.GetField("play_blink_pause"), "a2_mainmenu.play_blink_pause", 0, kMaxMs, true);
    Finite(t, "a2_mainmenu", r);
    return faults;
}

std::vector<ContentFault> CheckComics(p_engine::Lua::State& config) {
    std::vector<ContentFault> faults;
    Rules r(kFront, faults);
    const StackValue t = config.GetGlobal("a23_comics");
    if (!r.Table(t, "a23_comics")) return faults;
    r.Number(t.GetField("next_time"), "a23_comics.next_time", 0, kMaxMs, true);
    for (const char* name : {"intro", "final"}) {
        const std::string path = std::string("a23_comics.") + name;
        const StackValue c = t.GetField(name);
        if (!r.Table(c, path)) continue;
        for (const char* key : {"back_node_name", "frame_node_name", "cover_node_name"})
            r.Text(c.GetField(key), path + "." + key);
        for (const char* key : {"skip_time", "comics_time"}) r.Number(c.GetField(key), path + "." + key, 0, kMaxMs);
        r.Point(c.GetField("reel_pos"), path + ".reel_pos");
        TimedList(r, c.GetField("reel"), path + ".reel", 2, [&](const StackValue& e, const std::string& at) {
            const StackValue cover = e.GetIndex(1);
            if (cover.Type() != LUA_TBOOLEAN) r.Fault(Index(at, 1), Shown(cover) + ", not true or false");
            for (int k = 3; k <= e.Length(); ++k) r.Text(e.GetIndex(k), Index(at, k));
        });
        for (const char* track : {"zeus", "text", "music", "sound", "voice"})
            TimedList(r, c.GetField(track), path + "." + track, 1,
                      [&](const StackValue& e, const std::string& at) { r.Text(e.GetIndex(2), Index(at, 2)); });
    }
    Finite(t, "a23_comics", r);
    return faults;
}

std::vector<ContentFault> CheckHeroes(p_engine::Lua::State& config) {
    std::vector<ContentFault> faults;
    Rules r(kHeroes, faults);
    const StackValue t = config.GetGlobal("g_heroes");
    if (!r.Table(t, "g_heroes")) return faults;
    for (const char* hero : kSlotHeroes) {
        const std::string path = std::string("g_heroes.") + hero;
        const StackValue h = t.GetField(hero);
        if (!r.Table(h, path)) continue;
        r.Number(h.GetField("textures_id"), path + ".textures_id", 0, 1000000);
        r.Number(h.GetField("chip"), path + ".chip", 0, kMaxSkin);
        r.Numbers(h.GetField("collect"), path + ".collect", kRanks, 1, kRingFills);
        r.Number(h.GetField("fire_time"), path + ".fire_time", 0, kMaxMs, true);
        r.Numbers(h.GetField("fire_num"), path + ".fire_num", kRanks, 0, 100000, true);
    }
    for (const char* hero : kPowerHeroes) {
        const std::string path = std::string("g_heroes.") + hero;
        const StackValue h = t.GetField(hero);
        if (!h.IsTable()) continue;
        r.Number(h.GetField("fire_lasttimeout"), path + ".fire_lasttimeout", 0, kMaxMs);
        r.Span(h.GetField("fire_timeout"), path + ".fire_timeout", true);
        const StackValue pause = h.GetField("fire_pause");
        if (pause.IsTable())
            r.Span(pause, path + ".fire_pause");
        else
            r.Number(pause, path + ".fire_pause", 0, kMaxMs, true);
        r.Point(h.GetField("fire_dpos"), path + ".fire_dpos", true);
        r.Numbers(h.GetField("fire_move_pause"), path + ".fire_move_pause", 3, 0, kMaxCoord, true);
    }
    const StackValue odysseus = t.GetField("odysseus");
    if (odysseus.IsTable()) r.Point(odysseus.GetField("pos_start"), "g_heroes.odysseus.pos_start", true);
    for (const char* key :
         {"remind_start_after_power", "remind_cycle_rank_normal_pause", "remind_cycle_rank_max_pause"})
        r.Number(t.GetField(key), std::string("g_heroes.") + key, 0, kMaxMs);
    Finite(t, "g_heroes", r);
    return faults;
}

std::vector<ContentFault> CheckFiniteTable(p_engine::Lua::State& config, const std::string& table) {
    const char* file = "p_game.lua";
    for (const ConfigTableCheck& row : ConfigTableChecks())
        if (table == row.table) file = row.file;
    std::vector<ContentFault> faults;
    Rules r(file, faults);
    const StackValue t = config.GetGlobal(table);
    if (r.Table(t, table)) Finite(t, table, r);
    return faults;
}

const std::vector<ConfigTableCheck>& ConfigTableChecks() {
    static const std::vector<ConfigTableCheck> rows = {
        {kFront, "a13_intro", CheckIntro},
        {kFront, "a2_mainmenu", CheckMainMenu},
        {kFront, "a23_comics", CheckComics},
        {kHeroes, "g_heroes", CheckHeroes},
        // Tables spread over several files, or whose units check what they
        // hold (levels, city, wall): their numbers finite. The castle's and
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
        const std::vector<ContentFault> more = row.check ? row.check(config) : CheckFiniteTable(config, row.table);
        faults.insert(faults.end(), more.begin(), more.end());
    }
    return faults;
}

std::vector<ContentFault> CheckIntersects(p_engine::Lua::State& state) {
    std::vector<ContentFault> faults;
    Rules r(kIntersects, faults);
    for (const char* group : kShapeGroups) r.Table(state.GetGlobal(group), group);
    // The groups: every global table but the libraries.
    static const std::set<std::string> libraries = {"_G", "_VERSION", "string", "table",   "math",
                                                    "io", "os",       "debug",  "package", "coroutine"};
    lua_State* L = state.Raw();
    std::vector<std::string> groups, loose;
    if (lua_checkstack(L, 3)) {
        lua_pushnil(L);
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
    for (const std::string& name : loose) r.Fault(name, Shown(state.GetGlobal(name)) + ", not a group of shapes");
    for (const std::string& group : groups) {
        const StackValue g = state.GetGlobal(group);
        lua_pushvalue(L, g.Index());
        lua_pushnil(L);
        std::vector<std::pair<std::string, bool>> names;  // the shape's path, its key a text
        while (lua_next(L, -2) != 0) {
            const bool text = lua_type(L, -2) == LUA_TSTRING;
            lua_pushvalue(L, -2);
            names.push_back({lua_tostring(L, -1), text});
            lua_pop(L, 2);
        }
        lua_pop(L, 1);
        for (const auto& [name, text] : names) {
            const std::string path = text ? group + "." + name : group + "[" + name + "]";
            if (!text) {
                r.Fault(path, "a shape without a name");
                continue;
            }
            const StackValue shape = g.GetField(name);
            // Faults of the shape's parts are the shape's: a damaged shape is
            // left out whole.
            std::vector<ContentFault> parts;
            Rules s(kIntersects, parts);
            if (!s.Table(shape, path)) {
                faults.push_back({kIntersects, path, parts.back().what});
                continue;
            }
            s.Number(shape.GetField("sx"), path + ".sx", -kMaxCoord, kMaxCoord, true);
            s.Number(shape.GetField("sy"), path + ".sy", -kMaxCoord, kMaxCoord, true);
            struct Part {
                const char* count;
                const char* list;
                int numbers;  // 0: a polygon's 1 + 2 n
            };
            bool any = false;
            for (const Part& part : {Part{"nr", "rect", 4}, Part{"nc", "circ", 3}, Part{"np", "polygon", 0}}) {
                const StackValue count = shape.GetField(part.count);
                if (count.IsNil()) continue;
                if (!s.Number(count, path + "." + part.count, 0, 1000)) continue;
                const int n = static_cast<int>(count.ToNumber());
                any = any || n > 0;
                if (n == 0) continue;
                const StackValue list = shape.GetField(part.list);
                if (!s.Table(list, path + "." + part.list)) continue;
                if (list.Length() < n)
                    s.Fault(
                        path + "." + part.count,
                        (boost::format("%1%, more than the %2% entries of %3%") % n % list.Length() % part.list).str());
                for (int i = 1; i <= std::min(n, list.Length()); ++i) {
                    const std::string at = Index(path + "." + part.list, i);
                    const StackValue e = list.GetIndex(i);
                    if (!s.Table(e, at)) continue;
                    int numbers = part.numbers;
                    if (numbers == 0) {
                        if (!s.Number(e.GetIndex(1), Index(at, 1), 1, kMaxPolygonVertices)) continue;
                        numbers = 1 + 2 * static_cast<int>(e.GetIndex(1).ToNumber());
                    }
                    for (int k = 1; k <= numbers; ++k) s.Number(e.GetIndex(k), Index(at, k), -kMaxCoord, kMaxCoord);
                    if (part.numbers == 3) s.Number(e.GetIndex(3), Index(at, 3), 0, kMaxCoord);
                }
            }
            if (!any && parts.empty()) s.Fault(path, "no rectangle, circle or polygon");
            if (!parts.empty())
                faults.push_back({kIntersects, path,
                                  parts.front().key.substr(path.size()).empty()
                                      ? parts.front().what
                                      : parts.front().key.substr(path.size() + 1) + ": " + parts.front().what});
        }
    }
    return faults;
}

void LeaveOut(p_engine::Lua::State& state, const std::vector<ContentFault>& faults) {
    lua_State* L = state.Raw();
    for (const ContentFault& f : faults) {
        // The path: names after dots, whole numbers in brackets.
        struct Step {
            std::string name;
            int index = 0;
        };
        std::vector<Step> steps;
        const std::string& p = f.key;
        size_t at = 0;
        bool sound = !p.empty();
        while (sound && at < p.size()) {
            if (p[at] == '[') {
                const size_t end = p.find(']', at);
                // At most nine digits: an index an int holds.
                sound = end != std::string::npos && end > at + 1 && end - at - 1 <= 9 &&
                        p.find_first_not_of("-0123456789", at + 1) == end;
                if (sound) steps.push_back({"", std::stoi(p.substr(at + 1, end - at - 1))});
                at = end + 1;
            } else {
                if (p[at] == '.') ++at;
                const size_t end = p.find_first_of(".[", at);
                const std::string name = p.substr(at, end == std::string::npos ? std::string::npos : end - at);
                sound = !name.empty();
                steps.push_back({name});
                at = end == std::string::npos ? p.size() : end;
            }
        }
        if (!sound || steps.empty() || !steps.front().name.size() ||
            !lua_checkstack(L, static_cast<int>(steps.size()) + 3))
            continue;
        const int top = lua_gettop(L);
        lua_pushvalue(L, LUA_GLOBALSINDEX);
        for (size_t i = 0; i < steps.size() && lua_istable(L, -1); ++i) {
            if (steps[i].name.empty())
                lua_pushinteger(L, steps[i].index);
            else
                lua_pushstring(L, steps[i].name.c_str());
            if (i + 1 == steps.size()) {
                lua_pushnil(L);
                lua_rawset(L, -3);
            } else {
                lua_rawget(L, -2);
            }
        }
        lua_settop(L, top);
    }
}

namespace {

int Report(p_engine::Lua::State& state, const std::vector<ContentFault>& faults, const char* source) {
    // One line a damaged file: its first fault and how many more.
    std::vector<std::string> files;
    for (const ContentFault& f : faults) {
        if (std::find(files.begin(), files.end(), f.file) != files.end()) continue;
        files.push_back(f.file);
        const auto more =
            std::count_if(faults.begin(), faults.end(), [&](const ContentFault& g) { return g.file == f.file; }) - 1;
        P_LOG(p_engine::LOG_ERROR, source,
              boost::format("%1%: %2%: %3%%4%; left out") % f.file % f.key % f.what %
                  (more > 0 ? (boost::format(" (and %1% more)") % more).str() : std::string()));
    }
    LeaveOut(state, faults);
    return static_cast<int>(files.size());
}

}  // namespace

int ReportDamagedConfigTables(p_engine::Lua::State& config) {
    return Report(config, CheckConfigTables(config), "game_config");
}

int ReportDamagedIntersects(p_engine::Lua::State& state) { return Report(state, CheckIntersects(state), "intersects"); }

}  // namespace game
