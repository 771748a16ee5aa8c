// The blink wave that sweeps over the plain chips from the top-left cell at
// 200 pixels a second. The field hands in what it knows of each cell; the
// chips due to glint come back, and the field adds their blink nodes.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "game/field/g_element_nodes.h"

namespace game {
namespace field {

// What the wave asks of a cell.
struct BlinkCell {
    bool exists = false;
    bool occupied = false;
    bool black = false;          // `is_black`
    bool hoverBlinked = false;   // `hover_blinked`
    int kind = 0;
    int skin = -1;
    int px = 0, py = 0;          // pixel centre
};
using BlinkCells = std::array<BlinkCell, kCells>;

// A chip's place in the running wave.
struct BlinkWaveSlot {
    bool pending = false;  // `blink_pending`
    int waitMs = 0;        // `blink_wait`
    int delayMs = 0;       // `blink_delay`
};
using BlinkWave = std::array<BlinkWaveSlot, kCells>;

// A plain chip: an existing, occupied chip colour (kind 6 or less) without
// a black coat.
bool IsPlainChip(const BlinkCell& cell);
// 5 ms per pixel from cell (0, 0)'s centre, whether that cell exists or not.
int BlinkDelayMs(int cornerX, int cornerY, int px, int py);

// The cell of one plain chip picked at random (entry randomInt(0, count) of
// the plain chips in scan order), or -1 when the field holds none.
int PickRandomBlinkChip(const BlinkCells& cells, const std::function<int(int, int)>& randomInt);

// Every plain chip waits for its blink.
void StartBlinkWave(const BlinkCells& cells, BlinkWave& wave);

struct BlinkStep {
    std::vector<int> blink;  // cells that glint now, in scan order
    bool waveDone = false;   // nothing waits any longer
};
// One step: a chip that was hovered, left, was replaced by a special or got
// a black coat drops out without blinking; the others wait frameMs more.
BlinkStep UpdateChipBlinks(const BlinkCells& cells, BlinkWave& wave, int frameMs);

}  // namespace field
}  // namespace game
