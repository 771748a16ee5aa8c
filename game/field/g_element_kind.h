// Element kinds of the board: the kind numbers, how the level file writes
// them, which refill schedule spawns them and which node shows them.
#pragma once

#include <string>

namespace game {

// A chip's kind is its colour slot in the level (0..6); its `skin` is the
// picture. Every other element has skin -1.
enum _G_ELEMENT_KIND {
    EL_NONE = -1,
    EL_CHIP_0 = 0,
    EL_CHIP_6 = 6,
    EL_GEM = 7,
    EL_STONE = 8,
    EL_MEDALLION = 9,
    EL_EMERALD_0 = 10,
    EL_EMERALD_2 = 12,
    EL_TIME = 15,
    EL_POINTS = 16,
    EL_LIGHTNING_U = 20,
    EL_LIGHTNING_U_R = 21,
    EL_LIGHTNING_D_R = 22,
    EL_LIGHTNING_D = 23,
    EL_LIGHTNING_D_L = 24,
    EL_LIGHTNING_U_L = 25,
    EL_BON_U_R_D_L = 26,
    EL_BON_U_D = 27,
    EL_BON_D_R_U_L = 28,
    EL_BON_KREST = 29,
    EL_BON_VSE = 30,
    EL_BOMB = 31,
    EL_MEGABOMB = 32,
    EL_COIN = 35,
    EL_COIN_BUNDLE = 36,
    EL_CHEST = 40,
    EL_COMBO = 41,
    EL_KEY = 43,
    EL_DOOR = 44,
    EL_TRIGGER = 46,
};

// Level-file codes that are not kinds.
constexpr int kCodeGem = 18;
constexpr int kCodeStone = 19;
constexpr int kCodeMonolithFirst = 81;  // 81..83: monolith levels 0..2
constexpr int kCodeMonolithLast = 83;
constexpr int kCodeMegamonolith = 84;
constexpr int kCodeLockFirst = 91;  // 91..95: lock levels 1..5
constexpr int kCodeLockLast = 95;
constexpr int kCodeFeather = 99;
constexpr int kCodeNoElement = 100;
constexpr int kCodeBlackChipFirst = 200;  // 200..214: black chip of skin code - 200
constexpr int kCodeBlackChipLast = 214;
constexpr int kCodeMedallion = 300;
constexpr int kMaxSkin = 14;

// Refill schedule slots that are not element kinds.
constexpr int kSlotBlackChip = 20;
constexpr int kSlotFeather = 21;
constexpr int kScheduleSlots = 23;

// One row of the kind table.
struct ElementKindInfo {
    int kind;
    const char* name;
    const char* nodeId;  // pattern with "%1%", "" when the kind has no node of its own
    int levelCode;       // the level file's `element`, -1 when the file cannot place it
    int scheduleSlot;    // -1 when no schedule spawns it
};

// The row of a kind that is not a chip, or null (13, 14, 17..19, ...).
const ElementKindInfo* FindElementKind(int kind);
// Kind numbers the level file may place with codes 15..80.
bool IsPlaceableKind(int kind);
// The kind a schedule slot 0..19 spawns (chip slots give their colour); -1
// for the slots that spawn nothing.
int KindOfScheduleSlot(int slot);

// Groups other rules test.
inline bool IsChipKind(int kind) { return kind >= EL_CHIP_0 && kind <= EL_CHIP_6; }
inline bool IsBombOrPattern(int kind) { return kind >= EL_BON_U_R_D_L && kind <= EL_MEGABOMB; }

// What a node id is composed from.
struct ElementLook {
    int kind = 0;
    int skin = -1;
    int stone_variant = -1;
    int gems_left = 0;
    int door_type = 0;
    int trigger_skin = 0;
    bool gem_alt = false;  // the first chapter's second common level shows other gems
};
// The node id of an element; "" when the kind keeps whatever node it holds
// (lightning elements, medallion parts). A stone's variant must be drawn
// before.
std::string ElementNodeId(const ElementLook& look);

}  // namespace game
