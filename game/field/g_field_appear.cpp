#include "game/field/g_field_appear.h"

namespace game {
namespace field {

AppearWave SetUpAppearWave(const CellFlags& exists, const std::vector<std::pair<int, int>>& seeds,
                           int msPerRing, const NeighbourTable& neighbours) {
    AppearWave w;
    w.ring.fill(kUnreachedRing);
    w.seedCount = static_cast<int>(seeds.size());
    for (const auto& seed : seeds) {
        const int x = seed.first, y = seed.second;
        if (x < 0 || x >= kColumns || y < 0 || y >= kRows) continue;
        const int c = x * kRows + y;
        w.ring[c] = 0;
        w.delay[c] = 0;
        w.reached[c] = 1;
    }

    for (int r = 0;; ++r) {
        int unreached = 0;
        int newlyReached = 0;
        ForEachCellInScanOrder([&](int c) {
            if (!exists[c]) return;
            if (w.ring[c] == r) {
                for (int n : neighbours[c]) {
                    if (n < 0 || n >= kCells || !exists[n] || w.reached[n]) continue;
                    w.reached[n] = 1;
                    w.ring[n] = r + 1;
                    w.delay[n] = msPerRing * (r + 1);
                    ++newlyReached;
                }
            }
            if (!w.reached[c]) ++unreached;
        });
        if (unreached == 0) break;
        // From ring 16 on every unreached cell is a source of its own; a pass
        // that reaches nothing new leaves only cells no ring can reach.
        if (r >= kUnreachedRing && newlyReached == 0) break;
    }
    return w;
}

WaveStep StepWave(const CellFlags& exists, const CellFlags& done, const CellInts& delay, int clock) {
    WaveStep step;
    ForEachCellInScanOrder([&](int c) {
        if (!exists[c] || done[c]) return;
        if (delay[c] <= clock)
            step.due.push_back(c);
        else
            ++step.waiting;
    });
    return step;
}

}  // namespace field
}  // namespace game
