/*
 * Turns a city's men, workers, production and needs into the power block and three flags.
 * CountPowerBlock applies PowerLevel to each resource's balance and IconsAllowed once.
 */
#include "game/city/m_power.h"

#include <algorithm>

namespace game {

int PowerLevel(int b, const PowerBounds& bounds, int chapter, int previous) {
    const int* t = bounds.t;
    // The balanced band reaches an eighth of T3 above T2, except in chapter 0.
    const int slack = chapter == 0 ? 0 : std::max(0, t[3] / 8);
    if (t[0] <= b && b < t[1]) return 0;
    if (t[1] <= b && b < t[2]) return 1;
    if (b >= t[2]) {
        // Level 2 needs b to be at least T2 and at most the slack. With T = {-100, -50, 0, 80,
        // 200} in chapter 1 the slack is 10, so 5 gives 2, 20 gives 3 and 300 keeps previous.
        if (b <= slack) return 2;
        if (t[2] < b && b <= t[3]) return 3;
    }
    if (t[3] < b && b <= t[4]) return 4;
    return previous;
}

int IconsAllowed(int simulIconsMax, int simulPerIconsMax, int presentMen) {
    // Integer percent, then capped: 5 per cent of 30 present men is 150 / 100 = 1 icon.
    return std::min(simulIconsMax, simulPerIconsMax * presentMen / 100);
}

void CountPowerBlock(const PowerInput& in, int power[kPowerSize], PowerFlags& out) {
    power[kPowerMen] = in.men;
    // Working is capped at men, so free is never negative.
    power[kPowerWorking] = std::min(power[kPowerBaseWorkers] + in.workers, in.men);
    power[kPowerFree] = in.game_ended ? 0 : in.men - power[kPowerWorking];
    bool balanced = true;
    for (int r = 0; r < kResources; ++r) {
        power[kPowerFood + r] = power[kPowerBaseFood + r] + in.produced[r];
        const int balance = power[kPowerFood + r] - in.needs[r];
        power[kPowerBalanceFood + r] = balance;
        if (in.has_bounds)
            power[kPowerLevelFood + r] = PowerLevel(balance, in.bounds[r], in.chapter, power[kPowerLevelFood + r]);
        balanced = balanced && balance >= 0;
    }
    out.all_balanced = balanced;
    out.icons_allowed = IconsAllowed(in.simul_icons_max, in.simul_per_icons_max, in.present_men);
    if (in.castle_upgrade >= in.max_upgrades) {
        out.castle_state = kCastleDone;
    } else if (in.castle_upgrade >= 0 && in.castle_upgrade < static_cast<int>(in.men_needed.size())) {
        out.castle_state = in.men >= in.men_needed[static_cast<size_t>(in.castle_upgrade)] ? kCastleDue : kCastleNotDue;
    } else {
        // An upgrade index outside men_needed, a negative one included, is not due.
        out.castle_state = kCastleNotDue;
    }
}

}  // namespace game
