/*
 * Builds the string ids of a cell's display nodes by putting numbers into fixed patterns. Each
 * function maps a level, skin, direction or count to an id, and the functions share no state.
 */
#include "game/field/g_element_nodes.h"

#include <boost/format.hpp>


namespace game {
namespace field {

namespace {

std::string Compose(const char* pattern, int n) { return (boost::format(pattern) % n).str(); }

int SkinOrNone(int skin) { return skin < 0 ? kNoSkinNumber : skin; }

}  // namespace

std::string BlackChipNodeId(int skin) { return Compose("element_bl_0_%1%", skin); }
std::string BlackChipAppearNodeId(int skin) { return Compose("ch_f_poyavl_rom_%1%", skin); }
std::string TileNodeId(int layers) { return Compose("tile_%1%", layers); }
// Adds back the layer just lost, so TileHitNodeId(2) gives tile_3.
std::string TileHitNodeId(int layersLeft) { return TileNodeId(layersLeft + 1); }

std::string MonolithLevelNodeId(int level, int variant) {
    switch (level) {
    case 0: return Compose("monolit_0_%1%", variant);
    case 1: return Compose("monolit_1_%1%", variant);
    case 2: return Compose("monolit_2_%1%", variant);
    default: return std::string();
    }
}

std::string MonolithNodeId(int level, int variant, bool mega) {
    // The mega id wins only for a level of 0 or more; level -1 with mega set still yields empty.
    if (level >= 0 && mega) return "monolit_mega";
    const std::string id = MonolithLevelNodeId(level, variant);
    return id.empty() ? "empty" : id;
}

// Shifts by one: lock 1 gives zamok_0.
std::string LockNodeId(int lock) { return Compose("zamok_%1%", lock - 1); }
std::string LockSelectNodeId(int lock) { return Compose("zamok_select_%1%", lock - 1); }
std::string BlinkNodeId(int skin) { return Compose("mig_el_%1%", SkinOrNone(skin)); }

std::string ArrowNodeId(int direction, int chainSkin) {
    return (boost::format("strelka_%1%_%2%") % direction % SkinOrNone(chainSkin)).str();
}

std::string FlyOffNodeId(int skin) { return Compose("element_fly_0_%1%", skin); }

}  // namespace field
}  // namespace game
