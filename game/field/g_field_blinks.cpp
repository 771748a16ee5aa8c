/*
 * Connects the field's element records to the plain glint rules in g_chip_blinks and g_tile_hints,
 * and starts the resulting effect nodes. The chip wave's per-element fields are copied into a
 * field::BlinkWave, changed by the rule and copied back. So every wave call reads and rewrites the
 * same blink_pending, blink_wait and blink_delay fields. Tile hints read interface tunables and
 * place their glints in effect_pool_6.
 */
#include "game/field/g_field_blinks.h"

#include <string>
#include <vector>

#include "game/field/g_chip_blinks.h"
#include "game/field/g_element_nodes.h"
#include "game/field/g_gamefield.h"
#include "game/field/g_tile_hints.h"
#include "game/level/g_int_task.h"
#include "game/shell/game_time.h"

namespace game {
namespace _G_GAMEFIELD {
namespace {

// A snapshot of every cell the glint rules read; it is rebuilt on each call, so it reflects the
// board as it stands at that moment.
field::BlinkCells BlinkLook(const FieldBoard& b) {
    field::BlinkCells cells;
    for (int i = 0; i < kCellCount; ++i) {
        const _G_FIELD_CELL& c = b.cells[i];
        const _G_FIELD_ELEMENT& e = b.elements[i];
        field::BlinkCell& out = cells[static_cast<size_t>(i)];
        out.exists = c.exists;
        out.occupied = c.occupied;
        out.black = e.is_black;
        out.hoverBlinked = e.hover_blinked;
        out.kind = e.kind;
        out.skin = e.skin;
        out.px = c.px;
        out.py = c.py;
    }
    return cells;
}

field::BlinkWave WaveOf(const FieldBoard& b) {
    field::BlinkWave wave;
    for (int i = 0; i < kCellCount; ++i) {
        const _G_FIELD_ELEMENT& e = b.elements[i];
        wave[static_cast<size_t>(i)] = {e.blink_pending != 0, e.blink_wait, e.blink_delay};
    }
    return wave;
}

// Writes the rule's changes back; without it the next WaveOf would hand the rule the old state.
void KeepWave(const field::BlinkWave& wave, FieldBoard& b) {
    for (int i = 0; i < kCellCount; ++i) {
        _G_FIELD_ELEMENT& e = b.elements[i];
        const field::BlinkWaveSlot& slot = wave[static_cast<size_t>(i)];
        e.blink_pending = slot.pending;
        e.blink_wait = slot.waitMs;
        e.blink_delay = slot.delayMs;
    }
}

// Places the glint at the cell's pixel centre and returns the pool's id for the new node.
int AddBlink(FieldState& f, int cell, int skin) {
    const _G_FIELD_CELL& c = f.board.cells[cell];
    return f.effect_pool_8.AddAt(field::BlinkNodeId(skin), "mig_el", static_cast<float>(c.px),
                                 static_cast<float>(c.py));
}

}  // namespace

void BlinkRandomChip() {
    FieldState& f = State();
    const int cell = field::PickRandomBlinkChip(BlinkLook(f.board), [](int lo, int hi) { return EffectRandomInt(lo, hi); });
    // A negative cell means no chip was picked.
    if (cell >= 0) AddBlink(f, cell, f.board.elements[cell].skin);
}

void ScheduleBlinkWave() {
    FieldBoard& b = State().board;
    field::BlinkWave wave = WaveOf(b);
    field::StartBlinkWave(BlinkLook(b), wave);
    KeepWave(wave, b);
}

void UpdateChipBlinks(int frameMs) {
    FieldState& f = State();
    field::BlinkWave wave = WaveOf(f.board);
    const field::BlinkStep step = field::UpdateChipBlinks(BlinkLook(f.board), wave, frameMs);
    KeepWave(wave, f.board);
    for (int cell : step.blink) {
        const int skin = f.board.elements[cell].skin;
        // BlinkNodeId already maps negative skins to kNoSkinNumber, so this mapping gives the same
        // id either way.
        f.board.elements[cell].hover_blink_id = AddBlink(f, cell, skin < 0 ? field::kNoSkinNumber : skin);
    }
    if (step.waveDone) {
        f.blink_wave_done = 1;
        f.blink_wave_clock = 0;
    }
}

void ShowTileHints() {
    FieldState& f = State();
    std::vector<field::TiledCell> tiles;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            const _G_FIELD_CELL& c = f.board.Cell(x, y);
            if (c.exists && c.tile_layers > 0) tiles.push_back({CellIndex(x, y), c.px, c.py});
        }
    field::TileHintTunables t;
    for (int k = 0; k < 3; ++k) {
        // The interface arrays are read from index 1, so tunable k comes from entry k + 1.
        t.num[k] = InterfaceArrayEntry("tip_tile_num", k + 1);
        t.wavePause[k] = InterfaceArrayEntry("tip_tile_wavepause", k + 1);
    }
    t.flashTime = InterfaceValue("tip_tile_flash_time");
    t.flashNum = InterfaceValue("tip_tile_flashnum");
    const field::TileHintPlan plan = field::PlanTileHints(tiles, _G_INT_TASK::HasOpenTask(1, 0), t,
                                                          [](int lo, int hi) { return EffectRandomInt(lo, hi); });
    f.tile_hint_pause = plan.nextPauseMs;
    const char* fx = plan.flash ? "mig_tile_flash" : "mig_tile";
    for (const field::TileHintGlint& g : plan.glints) {
        const int id = f.effect_pool_6.AddAt(fx, fx, static_cast<float>(g.px), static_cast<float>(g.py));
        const int slot = f.effect_pool_6.Find(id);
        // A glint whose slot is not found, or whose node has no fx, starts at once without its
        // delay.
        if (g.delayMs > 0 && slot >= 0 && f.effect_pool_6.node[slot]->GetFx())
            f.effect_pool_6.node[slot]->GetFx()->SetPause(static_cast<float>(g.delayMs), 0);
    }
}

}  // namespace _G_GAMEFIELD
}  // namespace game
