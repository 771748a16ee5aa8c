/*
 * Builds one round of gold-tile glints as plain data: the pause before the next round and a delay
 * for each tile. Playing the effects is left to whoever reads the returned plan.
 */
#include "game/field/g_tile_hints.h"

#include "game/shell/intersects.h"

namespace game {
namespace field {

namespace {

constexpr int kWaveMsPerPixel = 4;

}  // namespace

TileHintPlan PlanTileHints(const std::vector<TiledCell>& tiles, bool tileTaskOpen, const TileHintTunables& t,
                           const std::function<int(int, int)>& randomInt) {
    TileHintPlan plan;
    const int n = static_cast<int>(tiles.size());
    bool wave = true;
    if (tileTaskOpen) {
        // The thresholds are checked from the first. With num {30, 15, 5} and 10 tiles, 10 is not
        // above 30 or 15 but is above 5, so wavePause[2] is used. Five or fewer tiles wait
        // flashTime.
        if (n > t.num[0])
            plan.nextPauseMs = t.wavePause[0];
        else if (n > t.num[1])
            plan.nextPauseMs = t.wavePause[1];
        else if (n > t.num[2])
            plan.nextPauseMs = t.wavePause[2];
        else
            plan.nextPauseMs = t.flashTime;
        wave = n > t.flashNum;
    } else {
        plan.nextPauseMs = t.wavePause[0];
    }
    // With no tiles the pause is still returned, but with no glints.
    if (n == 0) return plan;

    if (!wave) {
        plan.flash = true;
        for (const TiledCell& tile : tiles) plan.glints.push_back({tile.cell, tile.px, tile.py, 0});
        return plan;
    }
    int pick = randomInt(0, n);
    // A pick outside 0..n-1 falls back to the first tile.
    if (pick < 0 || pick >= n) pick = 0;
    const TiledCell& centre = tiles[static_cast<size_t>(pick)];
    for (const TiledCell& tile : tiles) {
        const int d = IntDistance(centre.px, centre.py, tile.px, tile.py);
        // The centre tile plays at once, and a tile 50 px away waits 200 ms.
        plan.glints.push_back({tile.cell, tile.px, tile.py, kWaveMsPerPixel * d});
    }
    return plan;
}

}  // namespace field
}  // namespace game
