/*
 * Fires combo elements. FireCombos visits each present combo element and runs a strict chain
 * search. Each found chain with a link next to the combo gets a hit time on every link, taken from
 * that link's distance to the combo. The chains are freed before and after each combo, and strict
 * mode is on only while one combo is handled. A combo leaves its cell only when `combo_fired` is
 * set.
 */
#include "game/field/g_combos.h"

#include <algorithm>

#include "game/field/g_chain_scoring.h"
#include "game/field/g_chain_search.h"
#include "game/field/g_element_kind.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_int_hero.h"
#include "game/level/g_int_task.h"
#include "game/shell/intersects.h"

namespace game {
namespace _G_GAMEFIELD {
namespace {

void ClearChains() {
    FieldState& f = State();
    // Stops at the first free slot.
    for (int i = 0; i < kMaxChains && f.chains[i][0].used; ++i) FreeChain(i);
}

bool TouchesCombo(const _G_CHAIN_LINK& l) {
    FieldState& f = State();
    GetNeighbours(l.x, l.y, 0, NB_COMBO);
    for (const CellXY& n : f.neighbours)
        if (!n.IsNone()) return true;
    return false;
}

void StrikeChain(const _G_CHAIN_LINK (&links)[kMaxChainLinks], const _G_FIELD_CELL& combo) {
    FieldState& f = State();
    for (const _G_CHAIN_LINK& l : links) {
        if (!l.used) continue;
        _G_FIELD_CELL& c = f.board.Cell(l.x, l.y);
        _G_FIELD_ELEMENT& e = f.board.Element(l.x, l.y);
        c.tile_hit_ok[0] = 1;
        // The time is 15 per pixel of distance, so a link 60 pixels away gets 900; the wave time
        // keeps the largest.
        const int t = IntDistance(combo.px, combo.py, c.px, c.py) * 15;
        // The time goes into the first empty (-1) hit slot; when every slot is filled, the link
        // gets no new hit.
        for (int k = 0; k < kHitSlots; ++k)
            if (e.hit_times[k] == -1) {
                e.hit_times[k] = t;
                break;
            }
        f.combo_wave_time = std::max(f.combo_wave_time, t);
        // `lightning_hit` marks only links that were not already in a chain.
        if (!c.in_chain) c.lightning_hit = 1;
        c.in_chain = 1;
        c.combo_marked = 1;
        f.removal_clock = 0;
        f.turn_phase = 0;
    }
    f.combo_fired = 1;
}

// The combo element of cell (x, y) leaves its cell.
void Leave(int x, int y) {
    FieldState& f = State();
    _G_FIELD_CELL& c = f.board.Cell(x, y);
    _G_FIELD_ELEMENT& e = f.board.Element(x, y);
    // `tile_hit_ok[0]` is raised just for HitTile with entry 0, then lowered so that no later hit
    // reuses it.
    c.tile_hit_ok[0] = 1;
    HitTile(x, y, 0, f.mark_group);
    c.tile_hit_ok[0] = 0;
    _G_INT_TASK::AddProgress(12, 1, 0);
    e.present = 0;
    f.effect_pool_1.AddAt("spr_pri_sbit_kombo", "spr_pri_sbit_kombo", float(c.px), float(c.py));
    // `emptied` is set only when the combo had filled the cell.
    if (c.occupied) {
        c.occupied = 0;
        c.emptied = 1;
    } else {
        c.emptied = 0;
    }
    if (!_G_INT_HERO::CollectChip(e.skin, float(c.px), float(c.py)))
        f.effect_pool_1.AddAt("sbitiy_kombo", "sbitiy_kombo", float(c.px), float(c.py));
}

}  // namespace

void FireCombos() {
    FieldState& f = State();
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            const _G_FIELD_CELL& combo = f.board.Cell(x, y);
            const _G_FIELD_ELEMENT& e = f.board.Element(x, y);
            if (!combo.exists || !e.present || e.kind != EL_COMBO) continue;
            ClearChains();
            f.combo_check_strict = 1;
            f.combo_wave_time = 0;
            f.combo_wave_clock = 0;
            // In strict mode FindChains shows no hint, raises no no-moves state and frees no
            // chains, so the found chains stay for the loop below.
            FindChains(1);
            AllocMarkGroup();
            for (int i = 0; i < kMaxChains && f.chains[i][0].used; ++i)
                for (const _G_CHAIN_LINK& l : f.chains[i]) {
                    if (!l.used) break;
                    // One touching link is enough: the chain is struck once and the loop moves to
                    // the next chain.
                    if (TouchesCombo(l)) {
                        StrikeChain(f.chains[i], combo);
                        break;
                    }
                }
            if (f.combo_fired) Leave(x, y);
            ClearChains();
            f.combo_check_strict = 0;
        }
}

}  // namespace _G_GAMEFIELD
}  // namespace game
