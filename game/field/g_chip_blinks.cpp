/*
 * Runs the blink wave as plain data. StartBlinkWave gives every plain chip a delay from its
 * distance to cell 0. Each frame, UpdateChipBlinks adds the frame time and returns the chips whose
 * delay has passed. The wave's state lives in the caller's BlinkWave array between calls.
 */
#include "game/field/g_chip_blinks.h"

#include "game/shell/intersects.h"

namespace game {
namespace field {

bool IsPlainChip(const BlinkCell& c) { return c.exists && c.occupied && c.kind <= 6 && !c.black; }

int BlinkDelayMs(int cornerX, int cornerY, int px, int py) {
    // For example, a chip 40 pixels from the corner waits 200 ms.
    return static_cast<int>(5.0 * IntDistance(cornerX, cornerY, px, py));
}

int PickRandomBlinkChip(const BlinkCells& cells, const std::function<int(int, int)>& randomInt) {
    std::vector<int> chips;
    ForEachCellInScanOrder([&](int c) {
        if (IsPlainChip(cells[c])) chips.push_back(c);
    });
    if (chips.empty()) return -1;
    const int pick = randomInt(0, static_cast<int>(chips.size()));
    // A pick outside 0..count-1 falls back to the first chip.
    return pick >= 0 && pick < static_cast<int>(chips.size()) ? chips[static_cast<size_t>(pick)] : chips.front();
}

void StartBlinkWave(const BlinkCells& cells, BlinkWave& wave) {
    const BlinkCell& corner = cells[0];
    ForEachCellInScanOrder([&](int c) {
        if (!IsPlainChip(cells[c])) return;
        wave[c].pending = true;
        wave[c].waitMs = 0;
        wave[c].delayMs = BlinkDelayMs(corner.px, corner.py, cells[c].px, cells[c].py);
    });
}

BlinkStep UpdateChipBlinks(const BlinkCells& cells, BlinkWave& wave, int frameMs) {
    BlinkStep step;
    int waiting = 0;
    ForEachCellInScanOrder([&](int c) {
        const BlinkCell& cell = cells[c];
        BlinkWaveSlot& slot = wave[c];
        if (!cell.exists || !slot.pending) return;
        if (cell.hoverBlinked || cell.kind > 6 || !cell.occupied || cell.black) {
            slot.pending = false;
            return;
        }
        slot.waitMs += frameMs;
        if (slot.waitMs >= slot.delayMs) {
            slot.pending = false;
            step.blink.push_back(c);
            return;
        }
        ++waiting;
    });
    // Chips that blink in this step are not counted, so the step that fires the last ones already
    // reports the wave done.
    step.waveDone = waiting == 0;
    return step;
}

}  // namespace field
}  // namespace game
