#include "game/field/g_field_blinks.h"

#include <string>

#include "game/field/g_chip_blinks.h"
#include "game/field/g_gamefield.h"
#include "game/shell/game_time.h"

namespace game {
namespace _G_GAMEFIELD {
namespace {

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

int AddBlink(FieldState& f, int cell, int skin) {
    const _G_FIELD_CELL& c = f.board.cells[cell];
    return f.effect_pool_8.AddAt("mig_el_" + std::to_string(skin), "mig_el", static_cast<float>(c.px),
                                 static_cast<float>(c.py));
}

}  // namespace

void BlinkRandomChip() {
    FieldState& f = State();
    const int cell = field::PickRandomBlinkChip(BlinkLook(f.board), [](int lo, int hi) { return RandomInt(lo, hi); });
    if (cell >= 0) AddBlink(f, cell, f.board.elements[cell].skin);
}

void UpdateChipBlinks(int frameMs) {
    FieldState& f = State();
    field::BlinkWave wave;
    for (int i = 0; i < kCellCount; ++i) {
        const _G_FIELD_ELEMENT& e = f.board.elements[i];
        wave[static_cast<size_t>(i)] = {e.blink_pending != 0, e.blink_wait, e.blink_delay};
    }
    const field::BlinkStep step = field::UpdateChipBlinks(BlinkLook(f.board), wave, frameMs);
    for (int i = 0; i < kCellCount; ++i) {
        _G_FIELD_ELEMENT& e = f.board.elements[i];
        e.blink_pending = wave[static_cast<size_t>(i)].pending;
        e.blink_wait = wave[static_cast<size_t>(i)].waitMs;
    }
    for (int cell : step.blink) {
        const int skin = f.board.elements[cell].skin;
        f.board.elements[cell].hover_blink_id = AddBlink(f, cell, skin < 0 ? field::kNoSkinNumber : skin);
    }
    if (step.waveDone) {
        f.blink_wave_done = 1;
        f.blink_wave_clock = 0;
    }
}

}  // namespace _G_GAMEFIELD
}  // namespace game
