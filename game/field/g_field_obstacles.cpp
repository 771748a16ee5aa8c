/*
 * Hits the obstacles around and under a released chain. HitNextToChain hits black chips and
 * monoliths next to a link at once, while monolith hits queued with a time wait in
 * ApplyMonolithHits until removal_clock reaches them. Each hit pays its score times the current
 * combo, and a monolith that runs out rolls a prize in its cell. PlaceBlackChip turns a random
 * free chip black.
 */
#include "game/field/g_field_obstacles.h"

#include "game/field/g_debris_nodes.h"
#include "game/field/g_element_kind.h"
#include "game/field/g_field_drag.h"
#include "game/field/g_gamefield.h"
#include "game/field/g_prize_roll.h"
#include "game/level/g_int_timer.h"
#include "game/shell/game_time.h"
#include "game/shell/level_session.h"

namespace game {
namespace _G_GAMEFIELD {
namespace {

void PayAt(int score, const _G_FIELD_CELL& c) {
    // Example: a score of 10 with combo 3 adds 30 at the cell's centre.
    _G_INT_TIMER::AddScore(5, score * State().combo, static_cast<float>(c.px), static_cast<float>(c.py));
}

// Whether a neighbour (NB_HIT) of (x, y) is a link of the chain just
// released whose hit entry k is due at once.
bool NextToChain(int x, int y, int k) {
    FieldState& f = State();
    // The NB_HIT neighbours land in f.neighbours; a neighbour counts when it is in the chain, not
    // yet removed, and its entry k is 0, as ReleaseChain sets entry 0.
    GetNeighbours(x, y, 0, NB_HIT);
    for (const CellXY& n : f.neighbours) {
        if (n.IsNone()) continue;
        const _G_FIELD_CELL& c = f.board.Cell(n.x, n.y);
        if (c.in_chain && !c.removed_flag && f.board.Element(n.x, n.y).hit_times[k] == 0) return true;
    }
    return false;
}

}  // namespace

void HitNextToChain(int k) {
    // An index outside the hit slots does nothing.
    if (k < 0 || k >= kHitSlots) return;
    FieldState& f = State();
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            _G_FIELD_CELL& c = f.board.Cell(x, y);
            _G_FIELD_ELEMENT& e = f.board.Element(x, y);
            // Cells held by a trigger are skipped, and megamonoliths are left to
            // ApplyMonolithHits.
            if (!c.exists || e.trigger_hold) continue;
            const bool monolith = c.monolith >= 0 && !c.megamonolith;
            if (!monolith && !e.is_black) continue;
            // A cell is hit once per call however many links touch it; a monolith that is also
            // black loses one level and its blackness in the same call.
            if (!NextToChain(x, y, k)) continue;
            if (monolith) {
                BreakMonolith(x, y);
                --c.monolith;
                PayAt(InterfaceValue("score_monolith"), c);
                UpdateMonolithNode(x, y);
                // Example: a monolith at 0 drops to -1 and is gone, so the count is redone and a
                // prize is rolled.
                if (c.monolith < 0) {
                    f.monolith_recount = 1;
                    c.monolith = -1;
                    RollPrize(x, y);
                }
            }
            if (e.is_black) {
                e.is_black = 0;
                BreakBlackChip(x, y);
                PayAt(InterfaceValue("score_blackchip"), c);
                CreateElementNode(x, y);
                PlaceNode(e.node, c.px, c.py);
            }
        }
    }
}

void ApplyMonolithHits() {
    FieldState& f = State();
    bool pending = false;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            _G_FIELD_CELL& c = f.board.Cell(x, y);
            // Only cells still holding a monolith with hits left are looked at.
            if (!c.exists || c.monolith < 0 || c.monolith_hits <= 0) continue;
            _G_FIELD_ELEMENT& e = f.board.Element(x, y);
            for (int k = 0; k < kHitSlots && c.monolith >= 0; ++k) {
                if (e.hit_times[k] < 0) continue;
                // An entry that holds a time counts as pending even when it is applied in this
                // call, so the flags below clear only on a call that finds no entry left.
                pending = true;
                if (e.hit_times[k] > f.removal_clock) continue;
                // Broken while its entry still holds the hit's time: a bolt's
                // or bomb's break always sounds.
                if (c.megamonolith) {
                    // A megamonolith pays its own score and loses its mega state, then also takes
                    // the ordinary monolith step below.
                    PayAt(InterfaceValue("score_megamonolith"), c);
                    BreakMegaMonolith(x, y);
                    c.megamonolith = 0;
                } else {
                    BreakMonolith(x, y);
                }
                --c.monolith_hits;
                e.hit_times[k] = -1;
                --c.monolith;
                PayAt(InterfaceValue("score_monolith"), c);
                CreateMonolithNode(x, y);
                if (c.monolith < 0) {
                    c.monolith = -1;
                    RollPrize(x, y);
                }
            }
        }
    }
    if (!pending) {
        f.monolith_hits_pending = 0;
        f.monolith_recount = 1;
    }
}

void PlaceBlackChip() {
    FieldState& f = State();
    const CellXY p = PickRandomCell([](const _G_FIELD_CELL& c, const _G_FIELD_ELEMENT& e) {
        // Candidates are existing, occupied cells with a chip that is not locked, black or in the
        // chain; with none, the board stays as it is.
        return c.exists && c.occupied && IsChipKind(e.kind) && !c.lock && !e.is_black && !c.in_chain;
    });
    if (p.IsNone()) return;
    _G_FIELD_ELEMENT& e = f.board.Element(p.x, p.y);
    const _G_FIELD_CELL& c = f.board.Cell(p.x, p.y);
    e.is_black = 1;
    CreateBlackChipNode(p.x, p.y, false);
    PlaceNode(e.node, c.px, c.py);
    // In bonus levels the collapse marks are cleared, so Collapse searches the hovered chain
    // afresh on its next frame.
    if (_LEVEL_SESSION::levelMode == "bonus") ClearElementMarks();
}

}  // namespace _G_GAMEFIELD
}  // namespace game
