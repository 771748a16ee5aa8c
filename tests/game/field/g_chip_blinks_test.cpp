/*
 * Checks the chip blink wave and the random blink, which work on a plain array of cells.
 * StartBlinkWave gives each plain chip a pending delay of 1 ms for every 0.2 pixels of its
 * distance from cell 0. Each UpdateChipBlinks call moves time on by the given number of ms. It
 * returns the cells whose delay has been reached, in row-then-column order, and drops cells that
 * are no longer plain chips. It sets waveDone once nothing is left pending. PickRandomBlinkChip
 * chooses among the plain chips through the given range function, and returns -1 when there is
 * none.
 */
#include "game/field/g_chip_blinks.h"

#include <gtest/gtest.h>

#include <vector>

using namespace game::field;

namespace {

// Makes a plain chip at pixel (px, py) with skin kind + 3.
BlinkCell Chip(int px, int py, int kind = 0) {
    BlinkCell c;
    c.exists = c.occupied = true;
    c.kind = kind;
    c.skin = kind + 3;
    c.px = px;
    c.py = py;
    return c;
}

}  // namespace

TEST(ChipBlinks, TheWaveRunsFromTheTopLeftCellAt200PixelsASecond) {
    BlinkCells cells{};
    cells[0] = Chip(100, 100);
    // The wave is timed from cell 0's position even when that cell does not exist. A missing cell
    // 0 simply does not blink.
    cells[0].exists = false;  // the corner counts whether it exists or not
    cells[5] = Chip(100, 400);
    cells[12] = Chip(400, 100, 4);
    cells[20] = Chip(160, 180, 8);  // a stone: no chip
    cells[30] = Chip(160, 180);
    cells[30].black = true;
    BlinkWave wave{};
    StartBlinkWave(cells, wave);
    EXPECT_FALSE(wave[0].pending);
    EXPECT_TRUE(wave[5].pending);
    // Cell 5 is 300 px below the corner. At 200 px a second that is 1500 ms, the same as cell 12,
    // which is 300 px to its right.
    EXPECT_EQ(1500, wave[5].delayMs);
    EXPECT_EQ(1500, wave[12].delayMs);
    EXPECT_FALSE(wave[20].pending);
    EXPECT_FALSE(wave[30].pending);

    BlinkStep step;
    // 74 steps of 20 ms reach 1480 ms without any blink, so the next step, reaching 1500 ms, is
    // the first to blink.
    for (int t = 0; t < 1480; t += 20) {
        step = UpdateChipBlinks(cells, wave, 20);
        ASSERT_TRUE(step.blink.empty()) << "at " << t;
        ASSERT_FALSE(step.waveDone);
    }
    step = UpdateChipBlinks(cells, wave, 20);
    // With 11 cells to a column, cell 12 is (1, 1) and cell 5 is (0, 5). Scanning by rows
    // therefore returns 12 first.
    EXPECT_EQ(std::vector<int>({12, 5}), step.blink) << "both at 1500 ms, rows first";
    EXPECT_TRUE(step.waveDone);
}

TEST(ChipBlinks, AChipHoveredOrChangedMidWaveDropsOut) {
    BlinkCells cells{};
    cells[0] = Chip(0, 0);
    for (int c : {1, 2, 3, 4, 5}) cells[c] = Chip(0, 62 * c);
    BlinkWave wave{};
    StartBlinkWave(cells, wave);
    // The corner chip has a delay of 0, so it blinks on the first update of 10 ms.
    EXPECT_EQ(std::vector<int>({0}), UpdateChipBlinks(cells, wave, 10).blink) << "the corner chip at once";

    cells[1].hoverBlinked = true;
    cells[2].kind = 31;  // replaced by a bomb
    cells[3].black = true;
    cells[4].occupied = false;  // removed
    // A hover blink, a change of kind, turning black or being removed all clear a pending cell on
    // the next update, and none of those cells blink.
    BlinkStep step = UpdateChipBlinks(cells, wave, 10);
    EXPECT_TRUE(step.blink.empty());
    for (int c : {1, 2, 3, 4}) EXPECT_FALSE(wave[c].pending) << c;
    EXPECT_FALSE(step.waveDone) << "cell 5 still waits";

    // Cell 5 is 310 px away, so it blinks at 1550 ms. That is well within the 200 steps of 10 ms.
    for (int i = 0; i < 200 && !step.waveDone; ++i) step = UpdateChipBlinks(cells, wave, 10);
    EXPECT_EQ(std::vector<int>({5}), step.blink);
    EXPECT_TRUE(step.waveDone);
}

TEST(ChipBlinks, ARandomBlinkPicksAPlainChip) {
    BlinkCells cells{};
    // The range function receives the bounds of the candidate list. Picking lo returns the first
    // candidate and hi - 1 the last.
    EXPECT_EQ(-1, PickRandomBlinkChip(cells, [](int lo, int) { return lo; })) << "no chip on the field";
    cells[40] = Chip(0, 0);
    cells[7] = Chip(0, 0);
    cells[9] = Chip(0, 0, 31);  // a bomb
    cells[3] = Chip(0, 0);
    cells[3].black = true;
    // Scan order: cell 7 is (0, 7), cell 40 is (3, 7); both in row 7, column 0 first.
    EXPECT_EQ(7, PickRandomBlinkChip(cells, [](int lo, int) { return lo; }));
    EXPECT_EQ(40, PickRandomBlinkChip(cells, [](int, int hi) { return hi - 1; }));
}

TEST(ChipBlinks, AWaveWithoutChipsEndsAtOnce) {
    BlinkCells cells{};
    BlinkWave wave{};
    StartBlinkWave(cells, wave);
    // With no chip pending, the first update already reports the wave as done, and nothing blinks.
    const BlinkStep step = UpdateChipBlinks(cells, wave, 16);
    EXPECT_TRUE(step.blink.empty());
    EXPECT_TRUE(step.waveDone);
}
