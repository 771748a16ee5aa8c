/*
 * Turns the inhabitant Lua script into plain structs and evaluates the rules the city applies to
 * them. ReadManScript walks different_man, and for each listed global ReadKind reads its numbered
 * modes, their numbered steps and terms, the weights, start rectangle and presence groups. Only
 * the first problem is kept in a KindError, so a bad kind is logged once and dropped. The other
 * functions are tests over CityFacts or over counters the caller owns: term and presence checks,
 * weighted mode choice, step and phase timing, facing, and the mood roll, which takes every random
 * value from the rnd callback in a fixed order.
 */
#include "game/city/m_man_rules.h"

#include <boost/format.hpp>

#include "engine/p_log.h"
#include "game/city/m_map.h"
#include "game/shell/lua_text.h"

namespace game {
namespace {

using p_engine::Lua::StackValue;

// The order matches StepType, since ReadStep casts the matched position straight to it.
const char* const kStepTypes[] = {"step_nodraw", "step_pause",  "step_move",
                                  "step_stayanim_time", "step_goto", "step_stayfx_time"};

// Why a kind cannot be used; empty while it can.
struct KindError {
    std::string what;
    void Missing(const std::string& key) {
        if (what.empty()) what = key + " is missing or not a table";
    }
};

// Reads {type, value} from a two-element array. Build terms keep the name and its slot. House
// terms turn the 1-based Lua number into a 0-based index, e.g. 3 becomes 2, and an out-of-range
// one becomes -1 so TermHolds rejects it. Any other type keeps the number as read.
ManTerm ReadTerm(const StackValue& t, const std::string& kind, int houseCount) {
    ManTerm term;
    term.type = LuaToText(t.GetIndex(1));
    const StackValue value = t.GetIndex(2);
    if (term.type == "buildwork" || term.type == "build") {
        term.text = LuaToText(value);
        term.build = _M_MAP::GetBuildIndex(term.text);
    } else if (term.type == "house") {
        const int n = LuaToInt(value);
        term.value = n - 1;
        if (n < 1 || n > houseCount) {
            P_LOG(p_engine::LOG_ERROR, "m_man",
                  boost::format("kind [%1%]: house term %2% is outside 1 to %3%; it never holds") % kind % n %
                      houseCount);
            term.value = -1;
        }
    } else {
        term.value = LuaToInt(value);
    }
    return term;
}

// Reads consecutive entries from index 1, stopping at the first non-table or after kMaxTerms; a
// list that is not a table yields no terms.
std::vector<ManTerm> ReadTerms(const StackValue& list, const std::string& kind, int houseCount) {
    std::vector<ManTerm> terms;
    if (!list.IsTable()) return terms;
    for (int j = 1; j <= kMaxTerms; ++j) {
        const StackValue t = list.GetIndex(j);
        if (!t.IsTable()) break;
        terms.push_back(ReadTerm(t, kind, houseCount));
    }
    return terms;
}

// On false, out is left untouched and the caller records the missing key.
bool ReadPair(const StackValue& step, const char* key, int out[2]) {
    const StackValue t = step.GetField(key);
    if (!t.IsTable()) return false;
    out[0] = LuaToInt(t.GetIndex(1));
    out[1] = LuaToInt(t.GetIndex(2));
    return true;
}

bool ReadRect(const StackValue& table, const char* key, float out[4]) {
    const StackValue t = table.GetField(key);
    if (!t.IsTable()) return false;
    for (int i = 0; i < 4; ++i) out[i] = static_cast<float>(t.GetIndex(i + 1).ToNumber());
    return true;
}

// What a step needs depends on its type: pauses need only a pause range; every other type needs a
// node table, the timed stays also a ttime range, and goto also a dest_rect. Each missing piece
// goes to err, but reading goes on.
void ReadStep(const StackValue& t, const std::string& where, ManStep& step, KindError& err) {
    const std::string type = LuaToText(t.GetField("type"));
    int index = -1;
    for (int i = 0; i < 6; ++i)
        if (type == kStepTypes[i]) index = i;
    if (index < 0) {
        // It would never end and hold its inhabitant for good.
        if (err.what.empty()) err.what = where + " has the unknown step type [" + type + "]";
        return;
    }
    step.type = static_cast<StepType>(index);
    step.fx = LuaToText(t.GetField("fx"));
    step.dirx = LuaToInt(t.GetField("dirx"));
    if (step.type == StepType::kNoDraw || step.type == StepType::kPause) {
        if (!ReadPair(t, "pause", step.range)) err.Missing(where + ".pause");
        return;
    }
    const StackValue nodes = t.GetField("node");
    if (!nodes.IsTable()) {
        err.Missing(where + ".node");
        return;
    }
    step.node[0] = LuaToText(nodes.GetIndex(1));
    step.node[1] = LuaToText(nodes.GetIndex(2));
    if ((step.type == StepType::kStayAnim || step.type == StepType::kStayFx) && !ReadPair(t, "ttime", step.range))
        err.Missing(where + ".ttime");
    if (step.type == StepType::kGoto && !ReadRect(t, "dest_rect", step.dest)) err.Missing(where + ".dest_rect");
}

// Steps run from step_1 upward and stop at the first gap, at most kMaxSteps, so step_3 without
// step_2 is never read. The where text, e.g. mode_2.step_4, places a problem in the log.
void ReadMode(const StackValue& t, const std::string& key, const std::string& kind, int houseCount, ManMode& mode,
              KindError& err) {
    mode.terms = ReadTerms(t.GetField("term"), kind, houseCount);
    for (int n = 1; n <= kMaxSteps; ++n) {
        const StackValue s = t.GetField((boost::format("step_%1%") % n).str());
        if (!s.IsTable()) break;
        mode.steps.emplace_back();
        ReadStep(s, (boost::format("%1%.step_%2%") % key % n).str(), mode.steps.back(), err);
    }
    if (mode.steps.empty()) err.Missing(key + ".step_1");
}

// Fills kind from the global named id. It returns false after logging the first problem if any
// required part was missing or bad; kind may then be partly filled, and ReadManScript discards it.
bool ReadKind(p_engine::Lua::State& state, const std::string& id, int houseCount, ManKind& kind) {
    kind.id = id;
    KindError err;
    const StackValue t = state.GetGlobal(id);
    if (!t.IsTable()) {
        err.Missing("its table");
    } else {
        // mode_1 to mode_20 are read in order until the first gap; mode_0 is optional and kept
        // apart as the entry mode.
        for (int n = 1; n <= kMaxModes; ++n) {
            const std::string key = (boost::format("mode_%1%") % n).str();
            const StackValue m = t.GetField(key);
            if (!m.IsTable()) break;
            kind.modes.emplace_back();
            ReadMode(m, key, id, houseCount, kind.modes.back(), err);
        }
        if (kind.modes.empty()) err.Missing("mode_1");
        const StackValue entry = t.GetField("mode_0");
        kind.hasEntryMode = entry.IsTable();
        if (kind.hasEntryMode) ReadMode(entry, "mode_0", id, houseCount, kind.entry, err);
        const StackValue weights = t.GetField("ver_modes");
        if (!weights.IsTable()) err.Missing("ver_modes");
        // One weight is read per mode, so weights[i] pairs with modes[i], e.g. ver_modes {5, 1}
        // with two modes gives {5, 1}. Without ver_modes the list stays empty.
        for (size_t i = 0; i < kind.modes.size() && weights.IsTable(); ++i)
            kind.weights.push_back(LuaToInt(weights.GetIndex(static_cast<int>(i) + 1)));
        if (!ReadRect(t, "start_pos_rect", kind.startRect)) err.Missing("start_pos_rect");
        kind.faceNode = LuaToText(t.GetField("face_node"));
        kind.manType = LuaToText(t.GetField("man_type"));
        const StackValue z = t.GetField("custom_z");
        kind.hasCustomZ = !z.IsNil();
        kind.customZ = LuaToInt(z);
        const StackValue groups = t.GetField("add_term");
        // Each add_term entry is one presence group, read like a term list; groups stop at the
        // first non-table entry or after kMaxTermGroups.
        for (int g = 1; g <= kMaxTermGroups && groups.IsTable(); ++g) {
            const StackValue group = groups.GetIndex(g);
            if (!group.IsTable()) break;
            kind.presence.push_back(ReadTerms(group, id, houseCount));
        }
    }
    if (err.what.empty()) return true;
    P_LOG(p_engine::LOG_ERROR, "m_man", boost::format("kind [%1%]: %2%; the kind is left out") % id % err.what);
    return false;
}

}  // namespace

// The three counters are read even when no kind is listed. Kinds that fail ReadKind are skipped,
// so after a drop men[i] is no longer the i-th entry of different_man.
ManScript ReadManScript(p_engine::Lua::State& state, int houseCount) {
    ManScript script;
    script.simulIconsMax = LuaToInt(state.GetGlobal("simul_icons_max"));
    script.simulPerIconsMax = LuaToInt(state.GetGlobal("simul_per_icons_max"));
    script.coverTextTime = LuaToInt(state.GetGlobal("covertext_time"));
    const StackValue kinds = state.GetGlobal("different_man");
    const int count = kinds.IsTable() ? kinds.Length() : 0;
    if (count == 0) {
        // An empty or damaged script: a city without people must be told.
        P_LOG(p_engine::LOG_ERROR, "m_man",
              boost::format("different_man is missing or lists no inhabitant; the city has no people"));
        return script;
    }
    const StackValue iconTime = state.GetGlobal("icon_time");
    if (iconTime.IsTable()) {
        script.iconTime[0] = LuaToInt(iconTime.GetIndex(1));
        script.iconTime[1] = LuaToInt(iconTime.GetIndex(2));
    } else {
        P_LOG(p_engine::LOG_ERROR, "m_man", boost::format("icon_time is missing or not a table; no mood icons"));
    }
    if (count > kMaxMen) {
        P_LOG(p_engine::LOG_ERROR, "m_man",
              boost::format("different_man lists %1% inhabitants; the first %2% are kept") % count % kMaxMen);
    }
    for (int i = 1; i <= count && i <= kMaxMen; ++i) {
        ManKind kind;
        if (ReadKind(state, LuaToText(kinds.GetIndex(i)), houseCount, kind)) script.men.push_back(std::move(kind));
    }
    return script;
}

// Build terms index the facts by the slot found while reading. Men terms are thresholds, e.g.
// {"mantotal", 12} holds once the city has 12 or more men. An unknown type yields false.
bool TermHolds(const ManTerm& term, const CityFacts& f) {
    if (term.type == "buildwork") return f.built[term.build] && f.work[term.build];
    if (term.type == "build") return f.built[term.build];
    if (term.type == "house") return term.value >= 0 && term.value < f.houseCount && f.houseShown[term.value];
    if (term.type == "mantotal") return term.value <= f.men;
    if (term.type == "manwork") return term.value <= f.working;
    if (term.type == "manfree") return term.value <= f.free;
    return false;
}

namespace {
bool AnyHolds(const std::vector<ManTerm>& terms, const CityFacts& facts) {
    for (const ManTerm& t : terms)
        if (TermHolds(t, facts)) return true;
    return false;
}
}  // namespace

// Groups are ANDed and the terms within one group are ORed, e.g. {{build mill_1, build port_1},
// {mantotal 5}} needs mill_1 or port_1 built and at least 5 men.
bool PresenceHolds(const std::vector<std::vector<ManTerm>>& groups, const CityFacts& facts) {
    for (const auto& group : groups)
        if (!AnyHolds(group, facts)) return false;
    return true;
}

bool ModeAllowed(const ManMode& mode, const CityFacts& facts) {
    return mode.terms.empty() || AnyHolds(mode.terms, facts);
}

int WeightTotal(const std::vector<int>& weights, const std::vector<bool>& allowed) {
    int total = 0;
    for (size_t m = 0; m < weights.size() && m < allowed.size(); ++m)
        if (allowed[m]) total += weights[m];
    return total;
}

// Adds the weights of allowed modes in order and returns the first mode whose running sum reaches
// r. With weights {3, 0, 5}, all allowed, the sums are 3, 3, 8: r = 3 gives 0, r = 4 gives 2, r =
// 9 gives -1.
int ChooseWeighted(const std::vector<int>& weights, const std::vector<bool>& allowed, int r) {
    int sum = 0;
    for (size_t m = 0; m < weights.size() && m < allowed.size(); ++m) {
        if (!allowed[m]) continue;
        sum += weights[m];
        if (r <= sum) return static_cast<int>(m);
    }
    return -1;
}

// Walks end only on fxFinished. Every other type adds dtMs and ends once elapsed exceeds time,
// e.g. time 500, elapsed 480, dtMs 30 gives 510 and true; elapsed is never reset here.
bool StepOver(StepType type, int& elapsed, int time, int dtMs, bool fxFinished) {
    switch (type) {
        case StepType::kMove:
        case StepType::kGoto:
            return fxFinished;
        default:
            elapsed += dtMs;
            return elapsed > time;
    }
}

// Bounds are exclusive: 180 and -180 give 0; 90, 45 and 270 give 1.
int FacingFromAngle(double d) { return ((d > 90 && d < 270) || (d > -270 && d < -90)) ? 0 : 1; }

int FacingToward(int dirx, float x) { return dirx >= x ? 1 : 0; }

namespace {

const char* const kResourceNames[3] = {"food", "defence", "culture"};
// One row per resource in kResourceNames order; the mood asks for the first building of the row
// that is not on the map yet.
const char* const kNeedBuildings[3][12] = {
    {"mill_1", "port_1", "garden_1", "barn_1", "oracle_1", "mill_2", "lighthouse_1", "port_2", "nika_1", "garden_2",
     "zeus_1", "barn_2"},
    {"academy_1", "wall_1", "forge_1", "stable_1", "oracle_1", "academy_2", "lighthouse_1", "wall_2", "nika_1",
     "forge_2", "zeus_1", "stable_2"},
    {"stadium_1", "aqueduct_1", "area_1", "theatre_1", "oracle_1", "stadium_2", "lighthouse_1", "aqueduct_2",
     "nika_1", "area_2", "zeus_1", "theatre_2"},
};

// Sorts man types into the four text families CountMoodRule uses; any other type gives -1.
int ManGroup(const std::string& t) {
    for (const char* a : {"warrior", "guard", "farmer", "fisher", "sage", "woman", "merchant"})
        if (t == a) return 0;
    for (const char* b : {"sportweight", "sportspear", "artist", "smith"})
        if (t == b) return 1;
    for (const char* c : {"happy", "unhappy", "specstadium", "spectheatre"})
        if (t == c) return 2;
    if (t == "npc" || t == "other") return 3;
    return -1;
}

std::string F(const char* format, const std::string& a) { return (boost::format(format) % a).str(); }
std::string F(const char* format, const std::string& a, int v) { return (boost::format(format) % a % v).str(); }

}  // namespace

// Calls rnd in a fixed order, so the same rnd sequence always gives the same result. The needed
// resource is a random one at level 0, else one at level 1, else food; the needed building is the
// first of that resource's row not yet on the map, or "empty".
MoodResult CountMoodRule(const MoodInput& in, const std::function<int(int)>& rnd) {
    MoodResult out;
    int need = 0;
    out.needBuilding = "empty";
    int a = 0, b = 0;
    if (!in.allBalanced) {
        int atZero[3], atOne[3];
        for (int r = 0; r < 3; ++r) {
            if (in.levels[r] == 0) atZero[a++] = r;
            if (in.levels[r] == 1) atOne[b++] = r;
        }
        if (a > 0)
            need = atZero[rnd(a)];
        else if (b > 0)
            need = atOne[rnd(b)];
        for (const char* id : kNeedBuildings[need]) {
            if (!in.isMapBuild[_M_MAP::GetBuildIndex(id)]) {
                out.needBuilding = id;
                break;
            }
        }
    }
    out.needResource = kResourceNames[need];
    int chance = 0;
    // With every resource balanced the man is always happy. Otherwise there is a chance only when
    // no resource is at level 0: one resource at level 1 gives 30 percent, two give 15, three give
    // 5. rnd(100) is drawn even when the chance is 0.
    if (!in.allBalanced && a == 0) chance = b == 1 ? 30 : b == 2 ? 15 : b == 3 ? 5 : 0;
    const int draw = rnd(100);
    out.happy = in.allBalanced || draw < chance;
    const std::string& type = in.manType;
    const std::string& res = out.needResource;
    const int group = ManGroup(type);
    out.mood = 0;
    if (group == 0 || group == 1) {
        // Group A draws its variant with the percent; group B where it has one.
        const bool groupA = group == 0;
        const int r = rnd(100);
        // Example: an unhappy farmer with food at level 0 gets v = rnd(3) + 1, say 2; r = 40
        // passes the 20 and 35 tests and stops at 55, giving farmer_need_food_2, mood 2 and the
        // icon m_man_icon_field_food.
        const int v = groupA ? rnd(out.happy ? 5 : 3) + 1 : 0;
        // Group B draws a variant only inside the texts that use one, so how many times rnd is
        // called depends on the branch.
        auto bV = [&](int n) { return groupA ? v : rnd(n) + 1; };
        auto ownNeed = [&] {
            return groupA ? (boost::format("%1%_need_%2%_%3%") % type % res % v).str()
                          : (boost::format("%1%_need_%2%_1") % type % res).str();
        };
        if (out.happy) {
            if (r < 70)
                out.textId = F("%1%_good_%2%", type, bV(2));
            else
                out.textId = (boost::format("any_good_%1%") % bV(5)).str();
        } else if (r < 20) {
            out.textId = groupA ? F("%1%_bad_%2%", type, v) : F("%1%_bad_1", type);
            out.mood = 1;
        } else if (r < 35) {
            out.textId = (boost::format("any_bad_%1%") % bV(3)).str();
            out.mood = 1;
        } else if (r < 55) {
            out.textId = ownNeed();
            out.mood = 2;
        } else if (r < 70) {
            out.textId = (boost::format("any_need_%1%_%2%") % res % bV(3)).str();
            out.mood = 2;
        } else if (out.needBuilding == "empty") {
            out.textId = ownNeed();
            out.mood = 2;
        } else {
            out.textId = F("build_need_%1%", out.needBuilding);
            out.mood = 3;
        }
    } else if (group == 2) {
        out.textId = F("%1%_other_%2%", type, rnd(5) + 1);
        if (type == "happy" || type == "unhappy") out.mood = -1;
    } else if (group == 3) {
        out.textId = "empty";
        out.mood = -1;
    }
    // A type in no group keeps mood 0 and an empty text id, so it still gets a happy icon.
    if (out.mood < 0)
        out.iconId = "m_man_icon_no";
    else if (out.mood == 0)
        out.iconId = (boost::format("m_man_icon_happy_%1%") % (rnd(5) + 1)).str();
    else if (out.mood == 1)
        out.iconId = (boost::format("m_man_icon_unhappy_%1%") % (rnd(5) + 1)).str();
    else if (out.mood == 2)
        out.iconId = "m_man_icon_field_" + res;
    else
        out.iconId = "m_man_icon_build_" + out.needBuilding;
    return out;
}

// Example: needMen {5, 10, 20}, shown {true, false, false}, men 12 gives {1}.
std::vector<int> HousesReached(const int* needMen, const bool* shown, int count, int men) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        if (!shown[i] && needMen[i] <= men) out.push_back(i);
    return out;
}

// Example: phase 200, elapsed 190, dtMs 20 gives 210, which exceeds 200, so it flips and restarts
// at 0, dropping the extra 10.
bool PhaseFlips(int& elapsed, int phase, int dtMs) {
    elapsed += dtMs;
    if (elapsed <= phase) return false;
    elapsed = 0;
    return true;
}

// No new men means no window; otherwise the debug switch forces it, or chapter must be 0 or below
// and levelCommon at most 2.
bool NewMenWindowShown(int menWon, bool debugSwitch, int chapter, int levelCommon) {
    if (menWon <= 0) return false;
    return debugSwitch || (chapter <= 0 && levelCommon <= 2);
}

}  // namespace game
