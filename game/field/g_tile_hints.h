// Where the remaining gold tiles glint: a wave over all of them from one
// picked at random (4 ms per pixel from it), or, with a tile task open and
// only a few tiles left, a flash of all at once; and the pause until the
// next glint.
#pragma once

#include <functional>
#include <vector>

namespace game {
namespace field {

// Tunables of `g_interface`, Lua entries [1]..[3] at indices 0..2.
struct TileHintTunables {
    int num[3] = {0, 0, 0};        // `tip_tile_num`
    int wavePause[3] = {0, 0, 0};  // `tip_tile_wavepause`, ms
    int flashTime = 0;             // `tip_tile_flash_time`, ms
    int flashNum = 0;              // `tip_tile_flashnum`
};

// A cell with gold layers left, in scan order.
struct TiledCell {
    int cell = 0;
    int px = 0, py = 0;
};

struct TileHintGlint {
    int cell = 0;
    int px = 0, py = 0;
    int delayMs = 0;  // how long the effect is held before it plays
};

struct TileHintPlan {
    int nextPauseMs = 0;
    bool flash = false;  // "mig_tile_flash" on every tile; else "mig_tile" in a wave
    std::vector<TileHintGlint> glints;
};

TileHintPlan PlanTileHints(const std::vector<TiledCell>& tiles, bool tileTaskOpen, const TileHintTunables& t,
                           const std::function<int(int, int)>& randomInt);

}  // namespace field
}  // namespace game
