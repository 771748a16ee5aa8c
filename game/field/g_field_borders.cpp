/*
 * Decides, for each side of a cell, whether its border piece is built or faded, names the border
 * nodes, and reads the border tint from a background's Lua file. PlanCellBorders only plans: the
 * shown flags come in from outside and are not changed here.
 */
#include "game/field/g_field_borders.h"

#include <boost/format.hpp>

#include "engine/p_log.h"
#include "engine/p_lua.h"

#include "game/shell/game_time.h"
#include "game/shell/intersects.h"

namespace game {
namespace field {

namespace {

const char* const kSideNames[6] = {"u", "u_r", "d_r", "d", "d_l", "u_l"};

// Any side outside 0..5 falls back to the first name.
const char* SideName(int side) { return side >= 0 && side < 6 ? kSideNames[side] : "u"; }

}  // namespace

std::array<BorderSidePlan, 6> PlanCellBorders(const std::array<int, 6>& neighbours, const CellFlags& exists,
                                              const std::array<uint8_t, 6>& shown, PixelPoint from, PixelPoint at) {
    std::array<BorderSidePlan, 6> plan{};
    for (int i = 0; i < 6; ++i) {
        const int n = neighbours[i];
        // A side is open when its neighbour lies outside the grid or does not exist. A shown piece
        // on an open side, or a hidden one on a closed side, is left as it is.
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

// A distance of 100 gives 2500 + 195 = 2695 ms.
int BorderFadeDelayMs(int distance) { return 2500 + static_cast<int>(1.95 * distance); }

std::string BorderNodeId(int side) { return std::string("border_") + SideName(side); }

std::string BorderInnerNodeId(int side, int variant) {
    return std::string("border2_") + SideName(side) + "_" + std::to_string(variant);
}

int DrawBorderVariant() { return EffectRandomInt(1, 4); }

std::string BackgroundFilePath(const std::string& backgroundName) {
    return "config_gamedata\\g_back\\" + backgroundName + ".lua";
}

p_engine::Color ReadBorderColor(const std::string& backgroundName) {
    return ReadBorderColorFile(BackgroundFilePath(backgroundName));
}

p_engine::Color ReadBorderColorFile(const std::string& path) {
    // Each call runs the file in its own new Lua state, so one background's globals do not carry
    // into another. Opaque white is returned on both failures.
    p_engine::Color colour(1, 1, 1, 1);
    p_engine::Lua::State state;
    if (state.DoFile(path) != 0) {
        P_LOG(p_engine::LOG_ERROR, "g_field_borders",
              boost::format("background file [%1%] can't be run; borders stay untinted") % path);
        return colour;
    }
    const p_engine::Lua::StackValue value = state.GetGlobal("border_color");
    if (!value.IsTable() || value.Length() < 4) {
        P_LOG(p_engine::LOG_ERROR, "g_field_borders",
              boost::format("background file [%1%] has no border_color {a, r, g, b}; borders stay untinted") % path);
        return colour;
    }
    p_engine::ReadColor(value, colour);
    return colour;
}

}  // namespace field
}  // namespace game
