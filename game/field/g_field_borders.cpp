#include "game/field/g_field_borders.h"

#include "game/shell/game_time.h"
#include "game/shell/intersects.h"

namespace game {
namespace field {

namespace {

const char* const kSideNames[6] = {"u", "u_r", "d_r", "d", "d_l", "u_l"};

const char* SideName(int side) { return side >= 0 && side < 6 ? kSideNames[side] : "u"; }

}  // namespace

std::array<BorderSidePlan, 6> PlanCellBorders(const std::array<int, 6>& neighbours, const CellFlags& exists,
                                              const std::array<uint8_t, 6>& shown, PixelPoint from, PixelPoint at) {
    std::array<BorderSidePlan, 6> plan{};
    for (int i = 0; i < 6; ++i) {
        const int n = neighbours[i];
        const bool open = n < 0 || n >= kCells || !exists[n];
        if (open && !shown[i]) {
            plan[i].change = BorderChange::kBuild;
        } else if (!open && shown[i]) {
            plan[i].change = BorderChange::kFade;
            plan[i].fadeDelayMs = BorderFadeDelayMs(IntDistance(from.x, from.y, at.x, at.y));
        }
    }
    return plan;
}

int BorderFadeDelayMs(int distance) { return 2500 + static_cast<int>(1.95 * distance); }

std::string BorderNodeId(int side) { return std::string("border_") + SideName(side); }

std::string BorderInnerNodeId(int side, int variant) {
    return std::string("border2_") + SideName(side) + "_" + std::to_string(variant);
}

int DrawBorderVariant() { return RandomInt(1, 4); }

}  // namespace field
}  // namespace game
