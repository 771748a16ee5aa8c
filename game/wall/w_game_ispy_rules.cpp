/*
 * Holds the rules of the hidden-object game, separate from the scene: reading and checking a
 * hero's Lua table, visibility of parts and places from a State snapshot, the hint target, the tip
 * filter, the per-hero use effects, time formatting, stepping the win sequence and the hint
 * loading bar. Apart from the timer inside WinSequence, the functions only read their inputs and
 * return values.
 */
#include "game/wall/w_game_ispy_rules.h"

#include <boost/format.hpp>

#include "game/shell/lua_text.h"

namespace game {
namespace _W_ISPY_RULES {

namespace {
// An index of the data, 1..4 or 0 for none, stored 0-based.
bool ReadIndex(const p_engine::Lua::StackValue& list, int i, int* out, const char* what, std::string* error) {
    // A list that is not a table reads as 0, which is stored as -1 (none); a value of 3 is stored
    // as 2.
    const int v = list.IsTable() ? LuaToInt(list.GetIndex(i)) : 0;
    if (v < 0 || v > kObjects) {
        if (error) *error = (boost::format("%1%[%2%] = %3% lies outside 0..4") % what % i % v).str();
        return false;
    }
    *out = v - 1;
    return true;
}
}  // namespace

// Resets out, then reads object by object; the first bad value stops with a message in *error and
// leaves out partly filled. A missing num_parts gives a count of 0 for every object.
bool ReadTable(const p_engine::Lua::StackValue& table, Table& out, std::string* error) {
    out = Table();
    if (!table.IsTable()) {
        if (error) *error = "no table";
        return false;
    }
    const p_engine::Lua::StackValue parts = table.GetField("num_parts");
    const p_engine::Lua::StackValue depends = table.GetField("part_depend");
    const p_engine::Lua::StackValue targets = table.GetField("object_to_hidden");
    const p_engine::Lua::StackValue places = table.GetField("hidden_depend");
    for (int n = 0; n < kObjects; ++n) {
        const int count = parts.IsTable() ? LuaToInt(parts.GetIndex(n + 1)) : 0;
        if (count < 0 || count > kMaxParts) {
            if (error) *error = (boost::format("num_parts[%1%] = %2% lies outside 0..15") % (n + 1) % count).str();
            return false;
        }
        out.numParts[n] = count;
        const p_engine::Lua::StackValue list = depends.IsTable() ? depends.GetIndex(n + 1) : depends;
        // A missing part_depend is accepted only for objects with no parts.
        if (count > 0 && !list.IsTable()) {
            if (error) *error = (boost::format("part_depend[%1%] is not a list") % (n + 1)).str();
            return false;
        }
        for (int m = 0; m < count; ++m)
            if (!ReadIndex(list, m + 1, &out.partDepend[n][m], "part_depend", error)) return false;
        if (!ReadIndex(targets, n + 1, &out.objectToHidden[n], "object_to_hidden", error)) return false;
        // Every object must name a place; 0 (none) is refused.
        if (out.objectToHidden[n] < 0) {
            if (error) *error = (boost::format("object %1% has no place (object_to_hidden)") % (n + 1)).str();
            return false;
        }
        if (!ReadIndex(places, n + 1, &out.hiddenDepend[n], "hidden_depend", error)) return false;
    }
    return true;
}

// A part is hidden when out of range or already found, and shown when it has no dependency or its
// place is used; with partDepend[0][2] == 1, part 2 of object 0 appears only once place 1 is used.
bool PartVisible(const State& s, int object, int part) {
    if (object < 0 || object >= kObjects || part < 0 || part >= s.table.numParts[object]) return false;
    if (s.found[object][part]) return false;
    const int d = s.table.partDepend[object][part];
    return d < 0 || s.used[d];
}

// A used place is no longer accessible; otherwise it follows the same dependency rule as parts.
bool PlaceAccessible(const State& s, int place) {
    if (place < 0 || place >= kObjects || s.used[place]) return false;
    const int d = s.table.hiddenDepend[place];
    return d < 0 || s.used[d];
}

// The first visible part, in object-then-part order, wins. Otherwise the first complete object not
// yet placed whose place is open wins, and with neither the default Hint is returned.
Hint HintTarget(const State& s, const bool complete[kObjects], const bool slotUsed[kObjects]) {
    Hint h;
    for (int n = 0; n < kObjects; ++n)
        for (int m = 0; m < s.table.numParts[n]; ++m)
            if (PartVisible(s, n, m)) {
                h.kind = Hint::kPart;
                h.object = n;
                h.part = m;
                return h;
            }
    for (int n = 0; n < kObjects; ++n) {
        const int place = s.table.objectToHidden[n];
        if (!complete[n] || slotUsed[n] || place < 0) continue;
        const int d = s.table.hiddenDepend[place];
        if (d < 0 || s.used[d]) {
            h.kind = Hint::kObject;
            h.object = n;
            h.place = place;
            return h;
        }
    }
    return h;
}

// With no tip open nothing is restricted. A listed tip narrows input to one part or one place (the
// other fields are -1), and any other open tip, 0 included, blocks the scene.
Filter FilterFor(bool tipOpen, int tipShown) {
    Filter f;
    if (!tipOpen) return f;
    struct Row {
        int tip, object, part, place;
    };
    static const Row kRows[] = {{106, 0, 0, -1}, {107, 0, 1, -1}, {109, -1, -1, 0}, {110, 1, 1, -1}};
    for (const Row& r : kRows)
        if (r.tip == tipShown) {
            f.object = r.object;
            f.part = r.part;
            f.place = r.place;
            return f;
        }
    f.blocked = true;
    return f;
}

// A hero or place not in the table gives an empty sound and no nodes; null node entries are
// skipped.
UseEffect UseEffectOf(const std::string& hero, int place) {
    struct Row {
        const char* hero;
        int place;
        const char* sound;
        const char* nodes[2];
    };
    static const Row kRows[] = {
        {"prometheus", 0, "w_ispy_hidden_prometheus_idol", {"w_ispy_prometheus_effect_idol_1", "w_ispy_prometheus_effect_idol_2"}},
        {"prometheus", 1, "w_ispy_hidden_prometheus_waterfall", {"w_ispy_prometheus_effect_2", "w_ispy_prometheus_effect_1"}},
        {"prometheus", 2, "w_ispy_hidden_prometheus_colon", {"w_ispy_prometheus_effect_pillar_1", nullptr}},
        {"prometheus", 3, "w_ispy_hidden_prometheus_fire", {"w_ispy_prometheus_effect_torch_1", nullptr}},
        {"athena", 0, "w_ispy_hidden_athena_relief", {"w_ispy_athena_effect_relief_1", nullptr}},
        {"athena", 1, "w_ispy_hidden_athena_spear", {"w_ispy_athena_effect_spear_2", "w_ispy_athena_effect_spear_1"}},
        {"athena", 2, "w_ispy_hidden_athena_bowl", {"w_ispy_athena_effect_leo_1", nullptr}},
        {"athena", 3, "w_ispy_hidden_athena_door", {"w_ispy_athena_effect_door_1", nullptr}},
        {"cyclop", 0, "w_ispy_hidden_cyclop_stone", {"w_ispy_cyclop_effect_stone_1", nullptr}},
        {"cyclop", 1, "w_ispy_hidden_cyclop_cyclop", {nullptr, nullptr}},
        {"cyclop", 2, "w_ispy_hidden_cyclop_water", {"w_ispy_cyclop_effect_watering_1", nullptr}},
        {"cyclop", 3, "w_ispy_hidden_cyclop_runo", {"w_ispy_cyclop_effect_shearing_1", nullptr}},
        {"odysseus", 0, "w_ispy_hidden_odysseus_ship", {"w_ispy_odysseus_effect_ship_1", nullptr}},
        {"odysseus", 1, "w_ispy_hidden_odysseus_horse", {"w_ispy_odysseus_effect_horse_1", nullptr}},
        {"odysseus", 2, "w_ispy_hidden_odysseus_wind", {"w_ispy_odysseus_effect_wind_2", "w_ispy_odysseus_effect_wind_1"}},
        {"odysseus", 3, "w_ispy_hidden_odysseus_spade", {"w_ispy_odysseus_effect_pit_1", nullptr}},
        {"aphrodite", 0, "w_ispy_hidden_aphrodite_bird", {nullptr, nullptr}},
        {"aphrodite", 1, "w_ispy_hidden_aphrodite_hare", {nullptr, nullptr}},
        {"aphrodite", 2, "w_ispy_hidden_aphrodite_deer", {nullptr, nullptr}},
        {"aphrodite", 3, "w_ispy_hidden_aphrodite_rose", {nullptr, nullptr}},
    };
    UseEffect e;
    for (const Row& r : kRows) {
        if (hero != r.hero || place != r.place) continue;
        e.sound = r.sound;
        for (const char* n : r.nodes)
            if (n) e.nodes.push_back(n);
    }
    return e;
}

// Whole seconds as mm:ss: 125400 ms gives 125 s, so "02:05". Minutes are not capped, so 6000000 ms
// gives "100:00".
std::string PlayTime(int ms) {
    const int s = ms / 1000;
    auto two = [](int v) { return (boost::format(v < 10 ? "0%1%" : "%1%") % v).str(); };
    return two(s / 60) + ":" + two(s % 60);
}

// Step 0 waits for the timer and emits kFly, then returns so the flight's end is seen in a later
// frame. Step 1 waits for the flight, step 2 for 100 ms (kText), and step 3 for 1400 ms (kReward,
// done); steps 1 to 3 can pass in a single call.
std::vector<WinAction> StepWin(WinSequence& w, bool flightDone, int frameMs) {
    std::vector<WinAction> out;
    if (!w.running || w.done) return out;
    if (w.step == 0 && w.timer.Update(frameMs)) {
        w.step = 1;
        out.push_back(WinAction::kFly);
        // The flight has just started: its end is seen in a later frame.
        return out;
    }
    if (w.step == 1 && flightDone) {
        w.step = 2;
        w.timer.Start(100);
    }
    if (w.step == 2 && w.timer.Update(frameMs)) {
        w.step = 3;
        w.timer.Start(1400);
        out.push_back(WinAction::kText);
    }
    if (w.step == 3 && w.timer.Update(frameMs)) {
        w.step = 4;
        w.done = true;
        out.push_back(WinAction::kReward);
    }
    return out;
}

int HintLoadingMs(const std::vector<int>& times, int uses) {
    if (times.empty()) return 0;
    // Uses are clamped to 0..9 and an index past the list takes the last entry: with times {30000,
    // 20000, 10000} and 5 uses, the result is 10000.
    const int i = uses < 1 ? 0 : (uses > 9 ? 9 : uses);
    return i < static_cast<int>(times.size()) ? times[i] : times.back();
}

bool HintReady(int elapsedMs, int loadingMs) { return elapsedMs >= loadingMs; }

// Scales the bar by elapsed time and never returns less than 2: elapsed 1500 ms of 6000 ms with a
// full width of 200 gives 25%, so 50.
int FillWidth(int elapsedMs, int loadingMs, int fullWidth) {
    // A loading time of 0 or less is ready at once: no division by it.
    if (loadingMs <= 0 || HintReady(elapsedMs, loadingMs)) return fullWidth < 2 ? 2 : fullWidth;
    const float percent = static_cast<float>(elapsedMs) * 100.0f / static_cast<float>(loadingMs);
    int w = static_cast<int>(static_cast<float>(fullWidth) * percent * 0.01f);
    if (w > fullWidth) w = fullWidth;
    return w < 2 ? 2 : w;
}

}  // namespace _W_ISPY_RULES
}  // namespace game
