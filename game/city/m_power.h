// The city's balance as plain rules: men at work and free, what the working
// buildings produce against the population's needs, a level 0 to 4 per
// resource, how many mood icons may show and whether the next castle
// upgrade is within reach. `_M_MAP::CountPower` gathers the inputs from the
// profile, the configuration and the building slots and calls CountPowerBlock.
#pragma once

#include <vector>

namespace game {

// Indexes of the city's power block.
enum PowerIndex {
    kPowerMen = 0,
    kPowerFree = 1,
    kPowerWorking = 2,
    kPowerLevelFood = 3,  // then defence, culture
    kPowerBaseWorkers = 6,
    kPowerBaseFood = 7,  // then defence, culture
    kPowerFood = 10,     // produced; then defence, culture
    kPowerBalanceFood = 13,  // then defence, culture
    kPowerSize = 16,
};

constexpr int kResources = 3;  // food, defence, culture

// The level bounds T0 to T4 of one resource in one chapter.
struct PowerBounds {
    int t[5] = {0, 0, 0, 0, 0};
};

struct PowerInput {
    int men = 0;
    bool game_ended = false;  // the profile's is_game_ending or is_game_win
    int chapter = 0;
    // Sums over the buildings that stand and work (their level chain's totals).
    int workers = 0;
    int produced[kResources] = {0, 0, 0};
    int needs[kResources] = {0, 0, 0};
    PowerBounds bounds[kResources];
    bool has_bounds = true;  // false: the chapter has no table, the levels stay
    int castle_upgrade = 0;
    int max_upgrades = 0;
    // Men needed for upgrade 1, 2, ...; an upgrade past its end is never due.
    std::vector<int> men_needed;
    int simul_icons_max = 0;
    int simul_per_icons_max = 0;
    int present_men = 0;
};

struct PowerFlags {
    bool all_balanced = false;
    int icons_allowed = 0;
    int castle_state = 0;  // 0 not reachable, 1 due, 2 all done
};

enum CastleState { kCastleNotDue = 0, kCastleDue = 1, kCastleDone = 2 };

// The level of a balance, or `previous` when no bound places it.
int PowerLevel(int balance, const PowerBounds& bounds, int chapter, int previous);

// Mood icons that may show at once among the present inhabitants.
int IconsAllowed(int simulIconsMax, int simulPerIconsMax, int presentMen);

// Fills power[0..5] and [10..15] from power[6..9] (the base values) and the
// input; a level no bound places keeps its value in power[3..5].
void CountPowerBlock(const PowerInput& in, int power[kPowerSize], PowerFlags& out);

}  // namespace game
