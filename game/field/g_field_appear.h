// The waves in which the field comes into view and leaves it: rings of
// cells spreading from seed cells through existing cells, one ring every T
// milliseconds. Plain data in, plain data out: the field passes its exists
// flags and its neighbour table and starts the effects on the cells due.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/p_lua.h"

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

// A level's seeds and pace, from the game configuration.
struct FieldAppearData {
    std::vector<std::pair<int, int>> seeds;  // (x, y) as listed
    int msPerRing = 0;
};

// Reads `levels_fieldappear`: the level's first list (N, then N pairs of x
// and y) and `time_do_poyavlenie_tile`. A level without its list is logged
// as an Error and gets no seeds (its cells show from ring 16); a count past
// the pairs listed reads the pairs there are; a pace outside 0..60000 ms is
// logged and clamped.
FieldAppearData ReadFieldAppear(p_engine::Lua::State& game, const std::string& levelId);

// The nodes of a cell that the appearance, the level-end wave and view mode
// start their effect on, in this order.
enum CellNode : int {
    kNodeFeather,     // the element's feather, when it has one
    kNodeLock,        // when the cell is locked
    kNodeTile,        // always
    kNodeTileSelect,  // when the cell is in the chain and the turn phase is above 0
    kNodeMonolith,    // when the cell holds a monolith
    kNodeElement,     // otherwise, when the cell is occupied
    kNodeBorder,      // kNodeBorder + side, for each side whose piece is shown
};
struct CellLook {
    bool hasFeather = false;
    int lock = 0;
    bool inChain = false;
    int turnPhase = 0;
    int monolith = -1;
    bool occupied = false;
    std::array<uint8_t, 6> borderShown{};
};
std::vector<int> CellEffectNodes(const CellLook& cell);

struct WaveStep {
    std::vector<int> due;  // cells whose effect starts now, in scan order
    int waiting = 0;       // existing cells still to come
};

// One step of a running wave: the existing cells not yet `done` whose
// delay has come (delay <= clock).
WaveStep StepWave(const CellFlags& exists, const CellFlags& done, const CellInts& delay, int clock);

}  // namespace field
}  // namespace game
