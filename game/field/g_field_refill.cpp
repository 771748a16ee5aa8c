/*
 * Refills the field after removals through the shared State(). SpawnElements scans cells from the
 * bottom row up. For each empty cell, Gravity pulls the nearest movable element above it down
 * through MoveDown and StartElementFall; a cell with only empty cells or the column top above it
 * is listed in empty_cells. Outside puzzle mode, listed cells then get new elements drawn from the
 * spawn schedule, capped by how many of each slot are already on the field, and feathers may
 * follow. Last, chains are searched unless an element waits at the bottom or doors are in play;
 * ReplaceChips ends the same way.
 */
#include "game/field/g_field_refill.h"

#include <utility>

#include "engine/p_node_factory.h"
#include "game/field/g_bombs.h"
#include "game/field/g_chain_search.h"
#include "game/field/g_element_kind.h"
#include "game/field/g_gamefield.h"
#include "game/shell/game_time.h"
#include "game/shell/level_session.h"

namespace game {
namespace _G_GAMEFIELD {
namespace {

// New elements start their fall at this y, above the screen.
constexpr int kAboveTheScreen = -40;
// DrawSpawnSlot draws only from these slots; the weight and count arrays carry two more entries
// that are never drawn.
constexpr int kSpawnSlots = 20;

RandomSource EngineRandom() {
    return [](int lo, int hi) { return RandomInt(lo, hi); };
}

// The level's chest prizes for a chest that has just fallen in.
void ReadChestPrizes(_G_FIELD_ELEMENT& e) {
    // Same order that DrawChestPrize reads them in: score, gold, phoenix, time, coins.
    const PrizeTriple* p = State().board.chest_prizes;
    e.prize_score = p[0];
    e.prize_gold = p[1];
    e.prize_phoenix = p[2];
    e.prize_time = p[3];
    e.prize_coins = p[4];
}

// Step 3: the element of U falls into C.
void MoveDown(int x, int fromY, int toY) {
    // The source row is left not present and not falling, and the black coat and feather move with
    // the chip.
    FieldState& f = State();
    _G_FIELD_CELL& u = f.board.Cell(x, fromY);
    _G_FIELD_CELL& c = f.board.Cell(x, toY);
    _G_FIELD_ELEMENT& eu = f.board.Element(x, fromY);
    _G_FIELD_ELEMENT& ec = f.board.Element(x, toY);
    u.occupied = 0;
    c.occupied = 1;
    ec.kind = eu.kind;
    ec.skin = eu.skin;
    ec.is_black = eu.is_black;
    ec.has_feather = eu.has_feather;
    eu.is_black = 0;
    eu.has_feather = 0;
    ec.gems_left = eu.gems_left;
    if (ec.has_feather && eu.feather_node) {
        ec.feather_node = eu.feather_node->Duplicate(true);
        ec.feather_node->StartFx("nofx");
    }
    // Stone variant and chest prizes are swapped rather than copied. A non-chest arriving in the
    // cell gets zeroed prizes, so a former chest's prizes do not remain.
    if (ec.kind == EL_STONE) std::swap(ec.stone_variant, eu.stone_variant);
    if (ec.kind == EL_CHEST) {
        std::swap(ec.prize_score, eu.prize_score);
        std::swap(ec.prize_gold, eu.prize_gold);
        std::swap(ec.prize_phoenix, eu.prize_phoenix);
        std::swap(ec.prize_time, eu.prize_time);
        std::swap(ec.prize_coins, eu.prize_coins);
    } else {
        ec.prize_score = ec.prize_gold = ec.prize_phoenix = ec.prize_time = ec.prize_coins = PrizeTriple{};
    }
    ec.trigger_effect = ec.trigger_element = ec.trigger_skin = 0;
    // The trigger cell list ends at the first -1, so only the used entries are cleared.
    for (int j = 0; j < kCellCount && ec.trigger_cell_x[j] != -1; ++j) ec.trigger_cell_x[j] = ec.trigger_cell_y[j] = -1;
    ec.door_type = ec.kind == EL_KEY ? eu.door_type : 0;
    for (_G_ATTACHED_EFFECT& a : f.attached_effects)
        if (a.used && a.x == x && a.y == fromY) a.y = toY;
    const p_engine::FxPtr fx = eu.node ? eu.node->GetFx() : nullptr;
    // A chip still falling continues from where its animation is now: one at y = 120 on its way to
    // 200 that moves further down starts its new fall at 120, not at 200.
    if (eu.falling && fx && !fx->IsFinished()) {
        ec.fall_x = static_cast<int>(fx->GetX());
        ec.fall_y = static_cast<int>(fx->GetY());
    } else {
        ec.fall_x = eu.target_x;
        ec.fall_y = eu.target_y;
    }
    ec.target_x = c.px;
    ec.target_y = c.py;
    eu.present = eu.falling = 0;
    ec.present = ec.falling = 1;
    // Must follow the fall_x and fall_y set above, which StartElementFall reads.
    StartElementFall(x, fromY, toY);
}

// Step 2 for one cell needing filling: true when it is listed.
bool Gravity(int x, int y) {
    FieldState& f = State();
    for (int uy = y - 1; uy >= 0; --uy) {
        const _G_FIELD_CELL& u = f.board.Cell(x, uy);
        const _G_FIELD_ELEMENT& e = f.board.Element(x, uy);
        // Reaching a missing cell, or the top of the column after the loop, lists the cell for a
        // new element.
        if (!u.exists) return true;
        if (u.occupied && u.lock == 0 && u.monolith == -1 && e.kind != EL_DOOR && e.kind != EL_TRIGGER) {
            MoveDown(x, uy, y);
            return false;
        }
        // A lock, monolith, trigger or door with a type stops the search, leaving the cell empty
        // with its emptied mark cleared. An occupied door with door_type 0 is neither movable nor
        // a blocker, so the search goes past it.
        if (u.lock >= 1 || u.monolith != -1 || (u.occupied && e.kind == EL_TRIGGER) ||
            (u.occupied && e.kind == EL_DOOR && e.door_type > 0)) {
            f.board.Cell(x, y).emptied = 0;
            return false;
        }
    }
    return true;
}

struct FieldCounts {
    int bySlot[22] = {};
};

// The spawn slot of each kind 0..46, -1 for kinds no slot spawns.
struct SlotOfKind {
    // Built once as a static in CountOnField; when two slots give the same kind, the later slot
    // wins.
    int slot[EL_TRIGGER + 1];
    SlotOfKind() {
        for (int& s : slot) s = -1;
        for (int s = 0; s < kSpawnSlots; ++s) {
            const int kind = KindOfScheduleSlot(s);
            if (kind >= 0 && kind <= EL_TRIGGER) slot[kind] = s;
        }
    }
};

FieldCounts CountOnField() {
    static const SlotOfKind slots;
    const FieldBoard& b = State().board;
    FieldCounts n;
    for (int i = 0; i < kCellCount; ++i) {
        const _G_FIELD_CELL& c = b.cells[i];
        const _G_FIELD_ELEMENT& e = b.elements[i];
        if (!c.exists || !c.occupied) continue;
        // A black or feathered chip counts under its kind's slot and also under kSlotBlackChip or
        // kSlotFeather.
        if (e.kind >= 0 && e.kind <= EL_TRIGGER && slots.slot[e.kind] >= 0) ++n.bySlot[slots.slot[e.kind]];
        n.bySlot[kSlotBlackChip] += e.is_black;
        n.bySlot[kSlotFeather] += e.has_feather;
    }
    return n;
}

}  // namespace

bool LeavesAtBottom(int kind) {
    return kind == EL_GEM || kind == EL_STONE || kind == EL_MEDALLION || kind == EL_CHEST || kind == EL_KEY;
}

// True while any leaving element rests at the bottom, including one waiting for a free chest or
// key slot; this holds back FindChains.
bool ElementWaitsAtBottom() {
    const FieldBoard& b = State().board;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            const _G_FIELD_CELL& c = b.Cell(x, y);
            if (!c.exists || !c.occupied || !LeavesAtBottom(b.Element(x, y).kind)) continue;
            if (y == kRows - 1 || !b.Cell(x, y + 1).exists) return true;
        }
    return false;
}

void SpawnElements() {
    FieldState& f = State();
    f.empty_count = 0;
    for (_G_EMPTY_CELL& e : f.empty_cells) e.used = 0;
    // Rows are taken bottom first, so a cell vacated by MoveDown lies higher and is visited later
    // in the same pass, letting a whole column settle at once.
    for (int y = kRows - 1; y >= 0; --y) {
        for (int x = kColumns - 1; x >= 0; --x) {
            const _G_FIELD_CELL& c = f.board.Cell(x, y);
            if (!c.exists || c.occupied || c.monolith != -1) continue;
            if (!Gravity(x, y)) continue;
            for (int i = 0; i < kCellCount; ++i) {
                if (f.empty_cells[i].used) continue;
                f.empty_cells[i] = {1, x, y};
                // All entries were cleared above, so this equals the number of cells listed.
                f.empty_count = i + 1;
                break;
            }
        }
    }
    const bool puzzle = _LEVEL_SESSION::levelMode == "puzzle";
    if (f.empty_count > 0 && !puzzle) {
        _G_SPAWN_SCHEDULE& s = f.board.schedule;
        // The schedule advances once per call, not once per cell.
        s.AdvanceAll(EngineRandom());
        const bool bonus = _LEVEL_SESSION::levelMode == "bonus";
        int w[kSpawnSlots + 2] = {};
        FieldCounts counts;
        for (int i = 0; i < f.empty_count; ++i) {
            // Weights and counts are read again for every cell, so an element just placed counts
            // toward its slot's maximum.
            for (int slot = 0; slot < kSpawnSlots + 2; ++slot) w[slot] = s.Weight(slot);
            counts = CountOnField();
            const int chests = counts.bySlot[18];
            // In bonus mode, slot 18 (counted here as chests) gets weight 200 while below its
            // maximum. When fewer than three are on the field, the last three listed cells may
            // spawn only from it: with 5 listed cells, that means i = 2, 3 and 4.
            if (bonus) {
                if (chests < s.schedule_max_on_field[18]) w[18] = 200;
                if (i >= f.empty_count - 3 && chests < 3) {
                    for (int& weight : w) weight = 0;
                    w[18] = 100;
                }
            }
            for (int slot = 0; slot < kSpawnSlots + 2; ++slot)
                if (counts.bySlot[slot] >= s.schedule_max_on_field[slot]) w[slot] = 0;
            int spawnWeights[kSpawnSlots];
            for (int slot = 0; slot < kSpawnSlots; ++slot) spawnWeights[slot] = w[slot];
            const int slot = DrawSpawnSlot(spawnWeights, EngineRandom());
            _G_EMPTY_CELL& cell = f.empty_cells[i];
            // When no slot is drawn, the cell stays empty and listed.
            if (slot < 0) continue;
            const int kind = KindOfScheduleSlot(slot);
            PlaceElement(cell.x, cell.y, kind, false);
            cell.used = 0;
            if (kind == EL_CHEST) ReadChestPrizes(f.board.Element(cell.x, cell.y));
        }
        // Feathers, with the weight and count the last cell saw.
        int feathers = counts.bySlot[kSlotFeather];
        const int tries = s.Attempts(kSlotFeather);
        for (int n = 0; n < tries; ++n) {
            if (feathers >= s.schedule_max_on_field[kSlotFeather] || w[kSlotFeather] < 1) break;
            // RandomInt(0, 101) gives 0..100, so with a weight of 30 each try succeeds for 30 of
            // the 101 draws.
            if (RandomInt(0, 101) < w[kSlotFeather]) {
                PlaceFeather();
                ++feathers;
            }
        }
    }
    // Chains are searched only when nothing waits at the bottom, no door is opening and no key is
    // in flight.
    if (!ElementWaitsAtBottom() && !f.door_wait && !f.doors_pending) FindChains(1);
}

void PlaceElement(int x, int y, int kind, bool) {
    FieldState& f = State();
    _G_FIELD_CELL& c = f.board.Cell(x, y);
    _G_FIELD_ELEMENT& e = f.board.Element(x, y);
    e.kind = kind;
    // Only kinds below 7 get a skin from chip_skins; a negative kind uses entry 0.
    e.skin = kind < 7 ? f.board.chip_skins[kind < 0 ? 0 : kind] : -1;
    CreateElementNode(x, y);
    e.fall_x = c.px;
    e.fall_y = kAboveTheScreen;
    e.target_x = c.px;
    e.target_y = c.py;
    c.occupied = 1;
    e.present = 1;
    e.falling = 1;
    // Clears the flags of whatever element was here before.
    e.is_black = e.has_feather = 0;
    e.door_type = 0;
    e.hero_struck = 0;
    e.bounce_pending = 1;
    if (e.node) {
        e.node->StartFx("padenie_el_na_pole");
        if (e.node->GetFx())
            e.node->GetFx()->SetCoords(static_cast<float>(e.fall_x), static_cast<float>(e.fall_y),
                                       static_cast<float>(e.target_x), static_cast<float>(e.target_y), 1);
    }
}

void StartElementFall(int x, int fromY, int toY) {
    FieldBoard& b = State().board;
    _G_FIELD_ELEMENT& to = b.Element(x, toY);
    const _G_FIELD_ELEMENT& from = b.Element(x, fromY);
    to.bounce_pending = 1;
    // The source node is duplicated; the new node falls from fall_x, fall_y, which the caller
    // sets, to the cell's position.
    to.node = from.node ? from.node->Duplicate(true) : nullptr;
    if (!to.node) return;
    to.node->StartFx("padenie_el_na_pole");
    const _G_FIELD_CELL& c = b.Cell(x, toY);
    if (to.node->GetFx())
        to.node->GetFx()->SetCoords(static_cast<float>(to.fall_x), static_cast<float>(to.fall_y),
                                    static_cast<float>(c.px), static_cast<float>(c.py), 1);
}

void PlaceFeather() {
    FieldState& f = State();
    // Picks a settled, unlocked plain chip without a feather or black coat; when there is none,
    // nothing happens.
    const CellXY p = PickRandomCell([](const _G_FIELD_CELL& c, const _G_FIELD_ELEMENT& e) {
        return c.exists && c.occupied && !c.lock && IsChipKind(e.kind) && !e.has_feather && !e.falling && !e.is_black;
    });
    if (p.IsNone()) return;
    _G_FIELD_ELEMENT& e = f.board.Element(p.x, p.y);
    const _G_FIELD_CELL& c = f.board.Cell(p.x, p.y);
    e.has_feather = 1;
    e.feather_node = p_engine::GetNode("pero");
    e.feather_node->StartFx("pero_poyavlenie");
    PlaceNode(e.feather_node, c.px, c.py);
    f.effect_pool_1.AddAt("pero_poyavlenie_rom", "pero_poyavlenie_rom", static_cast<float>(c.px),
                          static_cast<float>(c.py));
}

void ReplaceChips() {
    FieldState& f = State();
    f.nomoves_state = 0;
    f.nomoves_clock = 0;
    // Stays raised until UpdateFallingPrizes finds no falling prize in use.
    f.chips_replaced = 1;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            _G_FIELD_CELL& c = f.board.Cell(x, y);
            if (!c.exists) continue;
            // Every existing cell loses its chain mark, whether replaced or not.
            c.in_chain = 0;
            _G_FIELD_ELEMENT& e = f.board.Element(x, y);
            if (!c.occupied || c.monolith != -1 || c.lock || !IsChipKind(e.kind) || e.is_black || e.has_feather)
                continue;
            e.present = 0;
            c.emptied = 1;
            c.occupied = 0;
            if (f.blow_old_chips) BlowAwayElement(x, y);
            // The new kind is a random chip kind below chip_num. If blow_old_chips is set, the old
            // node is removed first, and the flag is then reset for the next call.
            PlaceElement(x, y, RandomInt(0, f.board.chip_num), true);
        }
    f.blow_old_chips = 0;
    if (!ElementWaitsAtBottom()) FindChains(1);
}

}  // namespace _G_GAMEFIELD
}  // namespace game
