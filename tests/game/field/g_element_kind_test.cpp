/*
 * Checks that ElementNodeId builds a node id from an ElementLook's kind plus the one field that
 * kind uses: skin, stone variant, gems left with the alt flag, door type or trigger skin. It gives
 * an empty id for kinds that keep their own node and for codes that are no kind at all. The second
 * test scans codes 0 to 100 and requires IsPlaceableKind to accept exactly the listed set.
 */
#include "game/field/g_element_kind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace game;

TEST(ElementKind, NodeIdsFollowTheKindAndItsNumber) {
    struct Case {
        const char* name;
        ElementLook look;
        std::string id;
    };
    // skin defaults to -1, so only the chip case sets one.
    auto look = [](int kind, int skin = -1) {
        ElementLook l;
        l.kind = kind;
        l.skin = skin;
        return l;
    };
    ElementLook stone = look(EL_STONE);
    stone.stone_variant = 4;
    ElementLook gem = look(EL_GEM);
    gem.gems_left = 3;
    // A copy of gem with only gem_alt changed, so the one difference between gem_3 and gem_a_3 is
    // the alt flag.
    ElementLook altGem = gem;
    altGem.gem_alt = true;
    ElementLook key = look(EL_KEY);
    key.door_type = 2;
    ElementLook trigger = look(EL_TRIGGER);
    trigger.trigger_skin = 11;
    const std::vector<Case> cases = {
        {"a chip by its skin, not its kind", look(2, 9), "element_0_9"},
        {"stone variant", stone, "kamen_4"},
        {"gem", gem, "gem_3"},
        {"gem of the first chapter's second level", altGem, "gem_a_3"},
        {"emerald", look(11), "izumrud_1"},
        {"bonus pattern", look(EL_BON_KREST), "bon_3"},
        {"bomb", look(EL_BOMB), "bomba"},
        {"coin bundle", look(EL_COIN_BUNDLE), "moneta_sv"},
        {"key", key, "klyuch_2"},
        {"trigger", trigger, "triger_11"},
        {"lightning keeps its node", look(EL_LIGHTNING_D), ""},
        {"medallion keeps its node", look(EL_MEDALLION), ""},
        {"no kind", look(17), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.id, ElementNodeId(c.look)) << c.name;
}

TEST(ElementKind, OnlyKindsAreLevelFileElements) {
    std::vector<int> placeable;
    // The whole range is scanned, so any extra accepted code in 0 to 100, or any missing one,
    // fails the comparison.
    for (int code = 0; code <= 100; ++code)
        if (IsPlaceableKind(code)) placeable.push_back(code);
    EXPECT_EQ((std::vector<int>{15, 16, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 35, 36, 40, 41, 43, 44, 46}),
              placeable);
}
