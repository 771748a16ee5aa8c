// The inhabitants' rules as plain functions over plain data: the kinds read
// from the inhabitant script, the terms that let an inhabitant live in the
// city and play a mode, the weighted choice of a mode, when a step is over,
// which way an inhabitant faces, its mood, and the houses' own small rules.
// `_M_MAN` and `_M_HOUSES` gather the city's facts and call these.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/p_lua.h"
#include "game/shell/game_config.h"

namespace game {

constexpr int kMaxMen = 200;
constexpr int kMaxModes = 20;
constexpr int kMaxSteps = 50;
constexpr int kMaxTerms = 10;
constexpr int kMaxTermGroups = 10;
constexpr int kManBuildSlots = 28;

enum class StepType { kNoDraw, kPause, kMove, kStayAnim, kGoto, kStayFx };

// One condition {type, value}. `build` is the building's slot for "build" and
// "buildwork"; `value` the house index for "house", the number for the men
// terms. A type none of the six never holds; so does a house out of range.
struct ManTerm {
    std::string type;
    std::string text;
    int build = 0;
    int value = 0;
};

struct ManStep {
    StepType type = StepType::kPause;
    int range[2] = {0, 0};  // "pause" or "ttime", {min, max} ms
    std::string fx;
    std::string node[2];  // facing left, facing right
    float dest[4] = {0, 0, 0, 0};
    int dirx = 0;
};

struct ManMode {
    std::vector<ManTerm> terms;
    std::vector<ManStep> steps;
};

struct ManKind {
    std::string id;
    bool hasEntryMode = false;
    ManMode entry;
    std::vector<ManMode> modes;  // "mode_1" on, at most 20
    std::vector<int> weights;    // one per mode
    float startRect[4] = {0, 0, 0, 0};
    std::string faceNode;
    std::string manType;
    bool hasCustomZ = false;
    int customZ = 0;
    std::vector<std::vector<ManTerm>> presence;  // "add_term": OR within, AND across
};

struct ManScript {
    int simulIconsMax = 0;
    int simulPerIconsMax = 0;
    int coverTextTime = 0;
    int iconTime[2] = {0, 0};
    // One per kept entry of `different_man`, in its order, at most 200.
    std::vector<ManKind> men;
};

// Reads the script's globals and every kind `different_man` lists. A kind
// whose required table is missing or that has a step of an unknown type is
// left out with one Error line naming it; a list over 200 is cut with one;
// a house term outside 1..houseCount is said and never holds.
ManScript ReadManScript(p_engine::Lua::State& state, int houseCount);

// What the terms test.
struct CityFacts {
    bool built[kManBuildSlots] = {};
    bool work[kManBuildSlots] = {};
    bool houseShown[kMaxHouses] = {};
    int houseCount = 0;
    int men = 0;
    int working = 0;
    int free = 0;
};

bool TermHolds(const ManTerm& term, const CityFacts& facts);
// Each group needs one term that holds; an empty group never holds; no
// groups at all always hold.
bool PresenceHolds(const std::vector<std::vector<ManTerm>>& groups, const CityFacts& facts);
// A mode without terms is always allowed, else when one of its terms holds.
bool ModeAllowed(const ManMode& mode, const CityFacts& facts);

// The sum of the allowed modes' weights.
int WeightTotal(const std::vector<int>& weights, const std::vector<bool>& allowed);
// The first allowed mode whose running weight sum reaches r (r <= sum, as
// the game has always chosen); -1 when none does.
int ChooseWeighted(const std::vector<int>& weights, const std::vector<bool>& allowed, int r);

// Advances a step by dtMs; true when it is over. Timed steps end once their
// elapsed time exceeds their time; a walk ends with its effect.
bool StepOver(StepType type, int& elapsed, int time, int dtMs, bool fxFinished);
// 0 (left) while moving left, 1 otherwise; the angle in degrees.
int FacingFromAngle(double degrees);
// 1 (right) when the point dirx lies at or right of x.
int FacingToward(int dirx, float x);

// The mood of one inhabitant. `rnd(n)` gives 0 to n - 1.
struct MoodInput {
    std::string manType;
    bool allBalanced = false;
    int levels[3] = {0, 0, 0};  // food, defence, culture
    bool isMapBuild[kManBuildSlots] = {};
};
struct MoodResult {
    bool happy = false;
    int mood = 0;  // -1 none, 0 good, 1 bad, 2 a resource, 3 a building
    std::string needResource;
    std::string needBuilding;
    std::string textId;
    std::string iconId;
};
MoodResult CountMoodRule(const MoodInput& in, const std::function<int(int)>& rnd);

// The houses (by index, ascending) that are not shown and whose need the
// men reach.
std::vector<int> HousesReached(const int* needMen, const bool* shown, int count, int men);
// Advances a light or smoke phase; true when it flips (elapsed back to 0).
bool PhaseFlips(int& elapsed, int phase, int dtMs);

// Window 39 is shown for new men early in the game or by the debug switch.
bool NewMenWindowShown(int menWon, bool debugSwitch, int chapter, int levelCommon);

}  // namespace game
