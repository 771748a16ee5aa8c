/*
 * Checks how PlanTileHints sets the next pause, the flash and each glint's delay from a row of
 * tiles 54 px apart. The tunables are fixed, and the chooser passed last decides which tile is the
 * centre.
 */
#include "game/field/g_tile_hints.h"

#include <gtest/gtest.h>

#include <vector>

using namespace game::field;

namespace {

// The tiers are 20, 10 and 5 tiles, with pauses of 9000, 7000 and 5000 ms. Per the cases below, at
// 5 tiles or fewer the 3000 ms flash time is the pause, and at 3 or fewer the hint flashes.
TileHintTunables Tunables() {
    TileHintTunables t;
    t.num[0] = 20;
    t.num[1] = 10;
    t.num[2] = 5;
    t.wavePause[0] = 9000;
    t.wavePause[1] = 7000;
    t.wavePause[2] = 5000;
    t.flashTime = 3000;
    t.flashNum = 3;
    return t;
}

std::vector<TiledCell> Tiles(int n) {
    std::vector<TiledCell> tiles;
    for (int i = 0; i < n; ++i) tiles.push_back({i, 100 + 54 * i, 200});
    return tiles;
}

// Always returns the low end of its range, so the plan comes out the same every run.
int First(int lo, int) { return lo; }

}  // namespace

TEST(TileHints, PauseAndKindByTilesLeft) {
    const struct {
        int tiles;
        bool taskOpen;
        int pause;
        bool flash;
    } cases[] = {
        {21, true, 9000, false}, {11, true, 7000, false}, {6, true, 5000, false},
        {5, true, 3000, false},  {3, true, 3000, true},   {1, true, 3000, true},
        {0, true, 3000, true},   {3, false, 9000, false}, {0, false, 9000, false},
    };
    // With the task closed the pause stays 9000 ms and nothing flashes. Flash is only checked when
    // there are tiles.
    for (const auto& c : cases) {
        const TileHintPlan plan = PlanTileHints(Tiles(c.tiles), c.taskOpen, Tunables(), First);
        EXPECT_EQ(c.pause, plan.nextPauseMs) << c.tiles << " tiles, task " << c.taskOpen;
        EXPECT_EQ(c.tiles, static_cast<int>(plan.glints.size())) << c.tiles << " tiles, task " << c.taskOpen;
        if (c.tiles > 0) {
            EXPECT_EQ(c.flash, plan.flash) << c.tiles << " tiles, task " << c.taskOpen;
        }
    }
}

TEST(TileHints, TheWaveSpreadsFourMsAPixelFromTheCentre) {
    // Returning 1 makes tile 1 the centre. Tiles 0 and 2 lie 54 px away, giving 4 x 54 = 216 ms,
    // and tile 3 lies 108 px away, giving 432 ms.
    const TileHintPlan plan = PlanTileHints(Tiles(4), false, Tunables(), [](int, int) { return 1; });
    ASSERT_EQ(4u, plan.glints.size());
    EXPECT_EQ(216, plan.glints[0].delayMs);
    EXPECT_EQ(0, plan.glints[1].delayMs) << "the centre at once";
    EXPECT_EQ(216, plan.glints[2].delayMs);
    EXPECT_EQ(432, plan.glints[3].delayMs) << "108 px away";

    // A flashing plan lights every tile at once, with no spread.
    const TileHintPlan flash = PlanTileHints(Tiles(2), true, Tunables(), First);
    for (const TileHintGlint& g : flash.glints) EXPECT_EQ(0, g.delayMs);
}
