/*
 * Checks the node id helpers. ElementNodeId maps a kind, together with the field that kind reads,
 * to an element node id. The cell helpers build ids for locks, tiles, black chips, monoliths,
 * blinks, arrows and fly-off chips from their numbers. Each test is a table of inputs and expected
 * strings, with the case description printed on failure.
 */
#include "game/field/g_element_nodes.h"

#include <gtest/gtest.h>

#include <string>

#include "game/field/g_element_kind.h"

using namespace game::field;
using game::ElementLook;
using game::ElementNodeId;

namespace {

// Builds a look with only its kind set, so every other field keeps its default and only the fields
// set later in a case affect the id.
ElementLook Kind(int kind) {
    ElementLook e;
    e.kind = kind;
    return e;
}

}  // namespace

TEST(ElementNodeId, ComposesTheIdOfEachKind) {
    // Kind 3 with skin 11 gives element_0_11; the number comes from the skin, not the kind.
    ElementLook chip = Kind(3);
    chip.skin = 11;
    ElementLook stone = Kind(8);
    stone.stone_variant = 4;
    ElementLook gem = Kind(7);
    gem.gems_left = 2;
    ElementLook otherGem = gem;
    otherGem.gem_alt = true;
    ElementLook key = Kind(43);
    key.door_type = 3;
    ElementLook door = Kind(44);
    door.door_type = 1;
    ElementLook trigger = Kind(46);
    trigger.trigger_skin = 9;

    const struct {
        const char* what;
        ElementLook look;
        std::string id;
    } cases[] = {
        {"a chip by its skin, not its kind", chip, "element_0_11"},
        {"stone", stone, "kamen_4"},
        {"gem", gem, "gem_2"},
        {"gem of the other picture", otherGem, "gem_a_2"},
        {"time", Kind(15), "time"},
        {"points", Kind(16), "ochki"},
        {"emerald 0", Kind(10), "izumrud_0"},
        {"emerald 2", Kind(12), "izumrud_2"},
        {"first bonus pattern", Kind(26), "bon_0"},
        {"bonus pattern all", Kind(30), "bon_4"},
        {"bomb", Kind(31), "bomba"},
        {"megabomb", Kind(32), "bomba_mega"},
        {"coin", Kind(35), "moneta"},
        {"coin bundle", Kind(36), "moneta_sv"},
        {"chest", Kind(40), "sunduk"},
        {"combo", Kind(41), "kombo"},
        {"key", key, "klyuch_3"},
        {"door", door, "dver_1"},
        {"trigger by its colour", trigger, "triger_9"},
        {"lightning keeps its node", Kind(20), ""},
        {"medallion keeps its node", Kind(9), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.id, ElementNodeId(c.look)) << c.what;
}

TEST(ElementNodeId, ComposesTheCellNodes) {
    // Several helpers shift or replace their number: lock 1 gives zamok_0, a tile hit leaving n
    // layers gives tile_(n+1), and a skin or colour of -1 becomes 20. A monolith outside levels 0
    // to 2, or a megamonolith at level -1, gives "empty". MonolithLevelNodeId gives an empty
    // string instead.
    const struct {
        const char* what;
        std::string got, id;
    } cases[] = {
        {"lock 1", LockNodeId(1), "zamok_0"},
        {"lock 5", LockNodeId(5), "zamok_4"},
        {"aimed lock 2", LockSelectNodeId(2), "zamok_select_1"},
        {"cell without gold", TileNodeId(0), "tile_0"},
        {"tile hit leaving 1 layer", TileHitNodeId(1), "tile_2"},
        {"tile hit leaving none", TileHitNodeId(0), "tile_1"},
        {"black chip", BlackChipNodeId(7), "element_bl_0_7"},
        {"black coat appearing", BlackChipAppearNodeId(7), "ch_f_poyavl_rom_7"},
        {"monolith level 0", MonolithNodeId(0, 2, false), "monolit_0_2"},
        {"monolith level 2 with gems", MonolithNodeId(2, 5, false), "monolit_2_5"},
        {"no monolith", MonolithNodeId(-1, 0, false), "empty"},
        {"megamonolith", MonolithNodeId(0, 0, true), "monolit_mega"},
        {"megamonolith gone", MonolithNodeId(-1, 0, true), "empty"},
        {"monolith beyond level 2", MonolithNodeId(3, 0, false), "empty"},
        {"monolith of no level", MonolithLevelNodeId(3, 0), ""},
        {"blink", BlinkNodeId(4), "mig_el_4"},
        {"blink without skin", BlinkNodeId(-1), "mig_el_20"},
        {"arrow", ArrowNodeId(5, 14), "strelka_5_14"},
        {"arrow of a chain without colour", ArrowNodeId(0, -1), "strelka_0_20"},
        {"chip flying off", FlyOffNodeId(0), "element_fly_0_0"},
    };
    // got is filled when the table is built, so each helper has already run once before this loop
    // compares.
    for (const auto& c : cases) EXPECT_EQ(c.id, c.got) << c.what;
}
