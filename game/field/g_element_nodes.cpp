#include "game/field/g_element_nodes.h"

#include <boost/format.hpp>

#include "game/shell/game_time.h"

namespace game {
namespace field {

namespace {

std::string Compose(const char* pattern, int n) { return (boost::format(pattern) % n).str(); }

int SkinOrNone(int skin) { return skin < 0 ? kNoSkinNumber : skin; }

}  // namespace

const char* const kTileSelectNodeId = "videlenniy";

std::string ElementNodeId(const ElementLook& e) {
    if (e.skin >= 0) return Compose("element_0_%1%", e.skin);
    switch (e.kind) {
    case 8: return Compose("kamen_%1%", e.stone_variant);
    case 7: return Compose(e.gem_alt ? "gem_a_%1%" : "gem_%1%", e.gems_left);
    case 15: return "time";
    case 16: return "ochki";
    case 10: case 11: case 12: return Compose("izumrud_%1%", e.kind - 10);
    case 26: case 27: case 28: case 29: case 30: return Compose("bon_%1%", e.kind - 26);
    case 35: return "moneta";
    case 36: return "moneta_sv";
    case 31: return "bomba";
    case 32: return "bomba_mega";
    case 40: return "sunduk";
    case 41: return "kombo";
    case 43: return Compose("klyuch_%1%", e.door_type);
    case 44: return Compose("dver_%1%", e.door_type);
    case 46: return Compose("triger_%1%", e.trigger_skin);
    default: return std::string();
    }
}

int DrawStoneVariant() { return RandomInt(0, 5); }

std::string BlackChipNodeId(int skin) { return Compose("element_bl_0_%1%", skin); }
std::string BlackChipAppearNodeId(int skin) { return Compose("ch_f_poyavl_rom_%1%", skin); }
std::string TileNodeId(int layers) { return Compose("tile_%1%", layers); }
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
    if (level < 0) return "empty";
    if (mega) return "monolit_mega";
    return MonolithLevelNodeId(level, variant);
}

std::string LockNodeId(int lock) { return Compose("zamok_%1%", lock - 1); }
std::string LockSelectNodeId(int lock) { return Compose("zamok_select_%1%", lock - 1); }
std::string BlinkNodeId(int skin) { return Compose("mig_el_%1%", SkinOrNone(skin)); }

std::string ArrowNodeId(int direction, int chainSkin) {
    return (boost::format("strelka_%1%_%2%") % direction % SkinOrNone(chainSkin)).str();
}

std::string FlyOffNodeId(int skin) { return Compose("element_fly_0_%1%", skin); }

}  // namespace field
}  // namespace game
