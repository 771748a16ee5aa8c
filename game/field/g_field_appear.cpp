/*
 * Works out when each existing cell joins the field's appearance wave, and which cells a running
 * wave starts on. ReadFieldAppear takes the seeds and pace from the Lua table. SetUpAppearWave
 * spreads rings breadth-first from those seeds and turns ring numbers into millisecond delays.
 * StepWave is then called with a growing clock and returns the cells whose delay has passed, and
 * CellEffectNodes lists which nodes of such a cell get the effect.
 */
#include "game/field/g_field_appear.h"

#include <boost/format.hpp>

#include "engine/p_log.h"

namespace game {
namespace field {

AppearWave SetUpAppearWave(const CellFlags& exists, const std::vector<std::pair<int, int>>& seeds,
                           int msPerRing, const NeighbourTable& neighbours) {
    AppearWave w;
    w.ring.fill(kUnreachedRing);
    w.seedCount = static_cast<int>(seeds.size());
    for (const auto& seed : seeds) {
        const int x = seed.first, y = seed.second;
        // A seed is not checked against exists: a seed on a missing cell gets ring 0 but never
        // spreads, since the scan skips missing cells.
        if (x < 0 || x >= kColumns || y < 0 || y >= kRows) continue;
        const int c = x * kRows + y;
        w.ring[c] = 0;
        w.delay[c] = 0;
        w.reached[c] = 1;
    }

    // Pass r lets ring-r cells mark unreached neighbours as ring r+1; at 100 ms per ring, a cell
    // two steps from a seed gets ring 2 and delay 200. Passes below 16 that reach nothing still
    // run until r reaches 16.
    for (int r = 0;; ++r) {
        int unreached = 0;
        int newlyReached = 0;
        // In a pass at 16 or later, scan order matters: a ring-16 cell reached earlier in the same
        // pass becomes ring 17 and no longer acts as a source.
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

FieldAppearData ReadFieldAppear(p_engine::Lua::State& game, const std::string& levelId) {
    constexpr int kLongestRingMs = 60000;
    FieldAppearData data;
    const p_engine::Lua::StackValue table = game.GetGlobal("levels_fieldappear");
    if (!table.IsTable()) {
        P_LOG_TEXT(p_engine::LOG_ERROR, "g_field_appear", "levels_fieldappear is not a table; the field shows from ring 16");
        return data;
    }
    int pace = table.GetField("time_do_poyavlenie_tile").ToInt();
    if (pace < 0 || pace > kLongestRingMs) {
        P_LOG(p_engine::LOG_ERROR, "g_field_appear",
              boost::format("levels_fieldappear.time_do_poyavlenie_tile [%1%] out of 0..%2%") % pace % kLongestRingMs);
        pace = pace < 0 ? 0 : kLongestRingMs;
    }
    data.msPerRing = pace;

    const p_engine::Lua::StackValue entry = table.GetField(levelId);
    const p_engine::Lua::StackValue list = entry.IsTable() ? entry.GetIndex(1) : entry;
    if (!list.IsTable()) {
        P_LOG(p_engine::LOG_ERROR, "g_field_appear",
              boost::format("levels_fieldappear has no seeds for level [%1%]; the field shows from ring 16") % levelId);
        return data;
    }
    // The first entry is the count, then x and y alternate: the list {2, 3, 4, 5, 6} has length 5,
    // lists 2 pairs and gives seeds (3, 4) and (5, 6).
    const int listed = (list.Length() - 1) / 2;
    int count = list.GetIndex(1).ToInt();
    if (count < 0 || count > listed) {
        P_LOG(p_engine::LOG_ERROR, "g_field_appear",
              boost::format("levels_fieldappear[%1%] counts %2% seeds and lists %3%") % levelId % count % listed);
        count = count < 0 ? 0 : listed;
    }
    for (int k = 1; k <= count; ++k) data.seeds.emplace_back(list.GetIndex(2 * k).ToInt(), list.GetIndex(2 * k + 1).ToInt());
    return data;
}

std::vector<int> CellEffectNodes(const CellLook& cell) {
    std::vector<int> nodes;
    if (cell.hasFeather) nodes.push_back(kNodeFeather);
    if (cell.lock > 0) nodes.push_back(kNodeLock);
    nodes.push_back(kNodeTile);
    if (cell.inChain && cell.turnPhase > 0) nodes.push_back(kNodeTileSelect);
    if (cell.monolith >= 0)
        nodes.push_back(kNodeMonolith);
    else if (cell.occupied)
        nodes.push_back(kNodeElement);
    for (int side = 0; side < 6; ++side)
        if (cell.borderShown[static_cast<size_t>(side)]) nodes.push_back(kNodeBorder + side);
    return nodes;
}

// Marks nothing done, so a cell left undone is returned as due on every later step; delay 200 at
// clock 200 is already due.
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
