/*
 * Keeps one table of the element kinds that are not chips and answers lookups against it by kind
 * number, by level-file code and by refill schedule slot. ElementNodeId builds node ids from the
 * table's patterns, with the chip's skin or the look's fields filling in the number.
 */
#include "game/field/g_element_kind.h"

#include <boost/format.hpp>

namespace game {
namespace {

// Every kind but the chips, in kind order.
constexpr ElementKindInfo kKinds[] = {
    {EL_GEM, "EL_GEM", "gem_%1%", kCodeGem, -1},
    {EL_STONE, "EL_STONE", "kamen_%1%", kCodeStone, 17},
    {EL_MEDALLION, "EL_MEDALLION", "", kCodeMedallion, -1},
    {10, "EL_EMERALD_0", "izumrud_%1%", -1, -1},
    {11, "EL_EMERALD_1", "izumrud_%1%", -1, -1},
    {12, "EL_EMERALD_2", "izumrud_%1%", -1, -1},
    {EL_TIME, "EL_TIME", "time", 15, 7},
    {EL_POINTS, "EL_POINTS", "ochki", 16, -1},
    {EL_LIGHTNING_U, "EL_LIGHTNING_U", "", 20, -1},
    {EL_LIGHTNING_U_R, "EL_LIGHTNING_U_R", "", 21, -1},
    {EL_LIGHTNING_D_R, "EL_LIGHTNING_D_R", "", 22, -1},
    {EL_LIGHTNING_D, "EL_LIGHTNING_D", "", 23, -1},
    {EL_LIGHTNING_D_L, "EL_LIGHTNING_D_L", "", 24, -1},
    {EL_LIGHTNING_U_L, "EL_LIGHTNING_U_L", "", 25, -1},
    {EL_BON_U_R_D_L, "EL_BON_U_R_D_L", "bon_%1%", 26, 8},
    {EL_BON_U_D, "EL_BON_U_D", "bon_%1%", 27, 9},
    {EL_BON_D_R_U_L, "EL_BON_D_R_U_L", "bon_%1%", 28, 10},
    {EL_BON_KREST, "EL_BON_KREST", "bon_%1%", 29, 11},
    {EL_BON_VSE, "EL_BON_VSE", "bon_%1%", 30, 12},
    {EL_BOMB, "EL_BOMB", "bomba", 31, 15},
    {EL_MEGABOMB, "EL_MEGABOMB", "bomba_mega", 32, 16},
    {EL_COIN, "EL_COIN", "moneta", 35, 13},
    {EL_COIN_BUNDLE, "EL_COIN_BUNDLE", "moneta_sv", 36, 14},
    {EL_CHEST, "EL_CHEST", "sunduk", 40, 18},
    {EL_COMBO, "EL_COMBO", "kombo", 41, 19},
    {EL_KEY, "EL_KEY", "klyuch_%1%", 43, -1},
    {EL_DOOR, "EL_DOOR", "dver_%1%", 44, -1},
    {EL_TRIGGER, "EL_TRIGGER", "triger_%1%", 46, -1},
};

std::string Compose(const char* pattern, int n) { return (boost::format(pattern) % n).str(); }

}  // namespace

const ElementKindInfo* FindElementKind(int kind) {
    for (const ElementKindInfo& k : kKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

bool IsPlaceableKind(int kind) {
    // For example, code 15 finds EL_TIME with levelCode 15 and passes, while a kind whose
    // levelCode is -1 or differs from its kind fails.
    if (kind < 15 || kind > 80) return false;
    const ElementKindInfo* k = FindElementKind(kind);
    return k && k->levelCode == kind;
}

int KindOfScheduleSlot(int slot) {
    // Chip slots 0..6 give their own colour. Slot 17 gives EL_STONE, while slot 20 matches no row
    // and gives -1.
    if (slot >= 0 && slot <= EL_CHIP_6) return slot;
    for (const ElementKindInfo& k : kKinds)
        if (k.scheduleSlot == slot) return k.kind;
    return -1;
}

std::string ElementNodeId(const ElementLook& e) {
    // A skin takes precedence over the kind, so every chip gets "element_0_" followed by its skin.
    if (e.skin >= 0) return Compose("element_0_%1%", e.skin);
    const ElementKindInfo* k = FindElementKind(e.kind);
    // A kind with no row or an empty pattern gives "", as the lightning kinds and the medallion
    // do.
    if (!k || !*k->nodeId) return "";
    switch (e.kind) {
        case EL_STONE:
            return Compose(k->nodeId, e.stone_variant);
        case EL_GEM:
            return Compose(e.gem_alt ? "gem_a_%1%" : "gem_%1%", e.gems_left);
        case EL_KEY:
        case EL_DOOR:
            return Compose(k->nodeId, e.door_type);
        case EL_TRIGGER:
            return Compose(k->nodeId, e.trigger_skin);
        default:
            break;
    }
    // Emeralds and patterns are numbered from 0 in kind order; for example, EL_BON_KREST (29)
    // gives bon_3.
    if (e.kind >= EL_EMERALD_0 && e.kind <= EL_EMERALD_2) return Compose(k->nodeId, e.kind - EL_EMERALD_0);
    if (e.kind >= EL_BON_U_R_D_L && e.kind <= EL_BON_VSE) return Compose(k->nodeId, e.kind - EL_BON_U_R_D_L);
    // Kinds with a fixed id, such as "time", return the pattern as it stands.
    return k->nodeId;
}

}  // namespace game
