/*
 * Drives the field's appearance wave, its level-fail disappearance wave, and its hiding and
 * showing. SetUpWave gets each cell's ring and delay from the appear unit, using the level's
 * seeds. Each frame, StepWave passes the cells' done flags and delays, together with appear_clock,
 * to field::StepWave; it starts the given effect on each cell reported as due and marks that cell
 * done. The appearance tracks progress with the appeared flag and the disappearance with the
 * disappeared flag, so the two waves never share progress. appear_clock is zeroed before each wave
 * is set up, because the delays count from it.
 */
#include "game/field/g_field_show.h"

#include "engine/p_core.h"
#include "game/field/g_field_appear.h"
#include "game/field/g_field_input.h"
#include "game/field/g_gamefield.h"
#include "game/shell/game_config.h"
#include "game/shell/level_session.h"

namespace game {
namespace _G_GAMEFIELD {
namespace {

using field::CellFlags;
using field::CellInts;

// For each cell index and direction, this holds the neighbour's index, or -1 where StepInDirection
// leaves the grid.
field::NeighbourTable GridNeighbours() {
    field::NeighbourTable table;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y)
            for (int d = 0; d < kDirections; ++d) {
                const CellXY n = StepInDirection(x, y, d);
                table[static_cast<size_t>(CellIndex(x, y))][static_cast<size_t>(d)] =
                    n.IsNone() ? -1 : CellIndex(n.x, n.y);
            }
    return table;
}

// Copies the exists flags into the array form that the appear unit takes.
CellFlags ExistingCells(const FieldBoard& b) {
    CellFlags exists{};
    for (int i = 0; i < kCellCount; ++i) exists[static_cast<size_t>(i)] = b.cells[i].exists;
    return exists;
}

// Gives every cell its ring and delay from the level's seeds.
void SetUpWave(FieldState& f) {
    // The neighbour table depends only on the grid shape, so it is built on the first call and
    // kept.
    static const field::NeighbourTable neighbours = GridNeighbours();
    const field::FieldAppearData data = field::ReadFieldAppear(GameConfigState(), _LEVEL_SESSION::levelId);
    const field::AppearWave w = field::SetUpAppearWave(ExistingCells(f.board), data.seeds, data.msPerRing, neighbours);
    for (int i = 0; i < kCellCount; ++i) {
        _G_FIELD_CELL& c = f.board.cells[i];
        c.aim_ring = w.ring[static_cast<size_t>(i)];
        c.appear_delay = w.delay[static_cast<size_t>(i)];
        c.appear_reached = w.reached[static_cast<size_t>(i)];
    }
}

// Starts fxId on the nodes of cell i in the order the wave shows them.
void StartOnCellNodes(FieldState& f, int i, const char* fxId) {
    _G_FIELD_CELL& c = f.board.cells[i];
    _G_FIELD_ELEMENT& e = f.board.elements[i];
    field::CellLook look;
    // The look holds what decides which of the cell's nodes are showing, so the effect is started
    // only on those nodes.
    look.hasFeather = e.has_feather;
    look.lock = c.lock;
    look.inChain = c.in_chain;
    look.turnPhase = f.turn_phase;
    look.monolith = c.monolith;
    look.occupied = c.occupied;
    for (int s = 0; s < 6; ++s) look.borderShown[static_cast<size_t>(s)] = e.border_shown[s];
    // Node codes arrive in the order the wave shows them; codes from kNodeBorder up index
    // border_nodes, so kNodeBorder + 2 starts the effect on border segment 2.
    for (int node : field::CellEffectNodes(look)) {
        switch (node) {
            case field::kNodeFeather: StartFxOn(e.feather_node, fxId); break;
            case field::kNodeLock: StartFxOn(c.lock_node, fxId); break;
            case field::kNodeTile: StartFxOn(c.tile_node, fxId); break;
            case field::kNodeTileSelect: StartFxOn(c.tile_select_node, fxId); break;
            case field::kNodeMonolith: StartFxOn(c.monolith_node, fxId); break;
            case field::kNodeElement: StartFxOn(e.node, fxId); break;
            default: StartFxOn(e.border_nodes[node - field::kNodeBorder], fxId); break;
        }
    }
}

// Starts fxId on the cells whose delay has come; flag marks them done.
// Returns the number of cells still waiting.
int StepWave(FieldState& f, uint8_t _G_FIELD_CELL::*flag, const char* fxId) {
    // The member pointer lets one routine step both waves: UpdateAppearance passes appeared, and
    // UpdateFailDisappearance passes disappeared.
    CellFlags done{};
    CellInts delay{};
    for (int i = 0; i < kCellCount; ++i) {
        done[static_cast<size_t>(i)] = f.board.cells[i].*flag;
        delay[static_cast<size_t>(i)] = f.board.cells[i].appear_delay;
    }
    const field::WaveStep step = field::StepWave(ExistingCells(f.board), done, delay, f.appear_clock);
    for (int i : step.due) {
        StartOnCellNodes(f, i, fxId);
        // The flag is set right after the effect starts, and it is read back as done on the next
        // call.
        f.board.cells[i].*flag = 1;
    }
    return step.waiting;
}

// The arrows and tile marks of a chain being dragged go with the field.
void DropChainMarks(FieldState& f) {
    for (int i = 0; i < kCellCount; ++i) {
        f.board.elements[i].arrow_shown = 0;
        f.board.cells[i].in_chain = 0;
    }
}

void StartOnAppearedCells(FieldState& f, const char* fxId) {
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            const _G_FIELD_CELL& c = f.board.Cell(x, y);
            if (c.exists && c.appeared) StartOnCellNodes(f, CellIndex(x, y), fxId);
        }
}

}  // namespace

void StartAppearance() {
    FieldState& f = State();
    f.is_appearing = 1;
    // The wave's delays count from this start, not from the last level's.
    f.appear_clock = 0;
    SetUpWave(f);
}

void BeginAppearance() { StartAppearance(); }

void UpdateAppearance() {
    FieldState& f = State();
    // While any cell still waits, the field stays in its appearing state; once none wait, the
    // field is marked shown and blinks may run again.
    if (StepWave(f, &_G_FIELD_CELL::appeared, "Poyavlenie") > 0) return;
    f.is_appearing = 0;
    f.is_shown = 1;
    f.blinks_off = 0;
}

void StartFailDisappearance() {
    State().fail_disappear_start = 1;
    // The first step runs at once with this frame's time, so the field closes and the wave is set
    // up in the same frame as the request.
    UpdateFailDisappearance(p_engine::GetFrameDeltaMs());
}

void UpdateFailDisappearance(int frameMs) {
    FieldState& f = State();
    // Only the first step does this: the chain marks, pending blinks and three effect pools are
    // dropped, every aim ring goes back to unreached, and the wave is set up from a zeroed clock.
    if (f.fail_disappear_start) {
        DropChainMarks(f);
        for (int i = 0; i < kCellCount; ++i) {
            f.board.cells[i].aim_ring = field::kUnreachedRing;
            if (f.board.cells[i].exists) f.board.elements[i].blink_pending = 0;
        }
        f.is_shown = 0;
        f.effect_pool_6.RemoveAll();
        f.effect_pool_1.RemoveAll();
        f.effect_pool_8.RemoveAll();
        f.fail_disappear_start = 0;
        f.is_disappearing = 1;
        // Nothing in this unit clears blinks_blocked; SetStartValues resets it for the next level.
        f.blinks_blocked = 1;
        f.appear_clock = 0;
        SetUpWave(f);
    }
    f.appear_clock += frameMs;
    if (StepWave(f, &_G_FIELD_CELL::disappeared, "Poyavl_LevelFailed") > 0) return;
    f.is_disappearing = 0;
    // Once no cell waits any longer, the disappeared flags are reset, so a later wave starts with
    // no cell done.
    for (_G_FIELD_CELL& c : f.board.cells)
        if (c.exists) c.disappeared = 0;
}

void StopChipBlinks() {
    FieldState& f = State();
    f.effect_pool_8.RemoveAll();
    // Cleared for every element slot, whether or not its cell exists.
    for (_G_FIELD_ELEMENT& e : f.board.elements) e.blink_pending = 0;
    f.blinks_off = 1;
}

// Starts its effect only on cells that have appeared, as Show does, and stops the blinks through
// StopChipBlinks; Show lets blinks run again by clearing blinks_off.
void Hide() {
    FieldState& f = State();
    DropChainMarks(f);
    f.is_shown = 0;
    f.effect_pool_6.RemoveAll();
    f.effect_pool_1.RemoveAll();
    StopChipBlinks();
    EndHint();
    StartOnAppearedCells(f, "Poyavl_Hide");
}

void Show() {
    FieldState& f = State();
    f.is_shown = 1;
    f.blinks_off = 0;
    StartOnAppearedCells(f, "Poyavl_Show");
}

}  // namespace _G_GAMEFIELD
}  // namespace game
