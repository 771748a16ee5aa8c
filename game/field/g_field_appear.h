// The waves in which the field comes into view and leaves it: rings of
// cells spreading from seed cells through existing cells, one ring every T
// milliseconds. Plain data in, plain data out: the field passes its exists
// flags and its neighbour table and starts the effects on the cells due.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/field/g_element_nodes.h"

namespace game {
namespace field {

using CellFlags = std::array<uint8_t, kCells>;
using CellInts = std::array<int, kCells>;
// For each cell its six neighbours in direction order (u, u_r, d_r, d, d_l,
// u_l) as cell indices, -1 outside the grid; whether they exist is not asked.
using NeighbourTable = std::array<std::array<int, 6>, kCells>;

// The ring of a cell that no wave has reached yet.
constexpr int kUnreachedRing = 16;

struct AppearWave {
    CellInts ring{};       // the field's `aim_ring`
    CellInts delay{};      // `appear_delay`: ms after the wave start
    CellFlags reached{};   // `appear_reached`
    int seedCount = 0;     // `appear_seed_count`, as read
};

// Seeds are (x, y) pairs; one outside the grid is skipped. msPerRing is
// `time_do_poyavlenie_tile`. Cells of a group that no seed reaches are
// reached from the group's own cells from ring 17 on; a cell that no ring
// can reach keeps delay 0 and the set-up still ends.
AppearWave SetUpAppearWave(const CellFlags& exists, const std::vector<std::pair<int, int>>& seeds,
                           int msPerRing, const NeighbourTable& neighbours);

struct WaveStep {
    std::vector<int> due;  // cells whose effect starts now, in scan order
    int waiting = 0;       // existing cells still to come
};

// One step of a running wave: the existing cells not yet `done` whose
// delay has come (delay <= clock).
WaveStep StepWave(const CellFlags& exists, const CellFlags& done, const CellInts& delay, int clock);

}  // namespace field
}  // namespace game
