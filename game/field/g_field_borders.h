// The outline of the field, side by side: a side of an existing cell that
// faces no existing cell carries a border piece; a piece whose neighbour
// has come into existence fades out after a delay that grows with the
// distance from the cell that changed the layout.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/p_data_readers.h"
#include "game/field/g_field_appear.h"

namespace game {
namespace field {

enum class BorderChange { kKeep, kBuild, kFade };

struct BorderSidePlan {
    BorderChange change = BorderChange::kKeep;
    int fadeDelayMs = 0;  // for kFade: how long the piece stays still before it fades
};

// A point on the screen (a cell's pixel centre).
struct PixelPoint {
    int x = 0, y = 0;
};

// What becomes of the six sides of one existing cell: `neighbours` are the
// cell's six neighbours (-1 outside the grid), `shown` its `border_shown`,
// `from` the centre of the cell fade delays are measured from and `at` the
// cell's own centre.
std::array<BorderSidePlan, 6> PlanCellBorders(const std::array<int, 6>& neighbours, const CellFlags& exists,
                                              const std::array<uint8_t, 6>& shown, PixelPoint from, PixelPoint at);
// 2500 ms and 1.95 ms per pixel of distance.
int BorderFadeDelayMs(int distance);

// The piece of side 0..5 and its inner node of variant 1..3.
std::string BorderNodeId(int side);
std::string BorderInnerNodeId(int side, int variant);
// A side's variant, 1..3.
int DrawBorderVariant();

// The tint of the inner border nodes: `border_color` {alpha, red, green,
// blue} of the level's background file, read once for a whole build of the
// borders. A file that does not run or gives no such table is logged as an
// Error and the borders keep their own white.
p_engine::Color ReadBorderColor(const std::string& backgroundName);
// The same from a file path ('\\' or '/' separators).
p_engine::Color ReadBorderColorFile(const std::string& path);
// "config_gamedata\\g_back\\" + name + ".lua".
std::string BackgroundFilePath(const std::string& backgroundName);

}  // namespace field
}  // namespace game
