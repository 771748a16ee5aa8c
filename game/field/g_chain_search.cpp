/*
 * Finds candidate chains on the settled field and keeps them in the `chains` slots of the field
 * state. Search scans the cells row by row and starts a chain on each unsearched chip or trigger,
 * and Grow extends that chain breadth-first through GetNeighbours. The cell flag `searched` is
 * shared state: it keeps a chip in one chain only, and FreeChain clears it again. FindChains then
 * either shows one kept chain as a hint or raises the no-moves state, and frees the rest outside
 * bonus levels, while FindEveryChain keeps them all. A slot counts as used by its first link
 * alone.
 */
#include "game/field/g_chain_search.h"

#include "engine/p_sound.h"
#include "game/field/g_element_kind.h"
#include "game/field/g_field_drag.h"
#include "game/field/g_field_input.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_int_task.h"
#include "game/level/g_int_timer.h"
#include "game/shell/game_time.h"
#include "game/shell/level_session.h"

namespace game {
namespace _G_GAMEFIELD {
namespace {

// A slot is free when its first link is unused, and FreeChain clears every link, so a freed slot
// reads as free again.
bool IsFree(int i) { return !State().chains[i][0].used; }

int FirstFreeChain() {
    for (int i = 0; i < kMaxChains; ++i)
        if (IsFree(i)) return i;
    return -1;
}

// Grows chain i breadth-first from its start; the number of links.
int Grow(int i, int colour, int mode) {
    FieldState& f = State();
    _G_CHAIN_LINK* links = f.chains[i];
    int count = 1;
    // `count` grows while this loop runs, so links appended here are expanded later in the same
    // pass, which gives the breadth-first order.
    for (int at = 0; at < count; ++at) {
        _G_CHAIN_LINK& l = links[at];
        if (l.expanded) continue;
        GetNeighbours(l.x, l.y, colour, mode);
        for (const CellXY& n : f.neighbours) {
            // The limit holds for every link appended, not once per cell.
            if (count >= kMaxChainLinks) break;
            if (n.IsNone() || f.board.Cell(n.x, n.y).searched) continue;
            _G_CHAIN_LINK& added = links[count++];
            added.used = 1;
            added.x = n.x;
            added.y = n.y;
            added.expanded = 0;
            // Only elements below kind 10 are claimed at once; higher kinds stay unsearched so
            // that another chain may take them too.
            if (f.board.Element(n.x, n.y).kind < 10) f.board.Cell(n.x, n.y).searched = 1;
        }
        l.expanded = 1;
        f.board.Cell(l.x, l.y).searched = 1;
        if (count >= kMaxChainLinks) break;
    }
    // Specials and triggers may join other chains as well.
    for (int k = 0; k < count; ++k) {
        _G_CHAIN_LINK& l = links[k];
        if (f.board.Element(l.x, l.y).kind >= 10) {
            l.expanded = 0;
            f.board.Cell(l.x, l.y).searched = 0;
        }
    }
    return count;
}

void Search(int mode) {
    FieldState& f = State();
    int colour = 0;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            const _G_FIELD_CELL& c = f.board.Cell(x, y);
            const _G_FIELD_ELEMENT& e = f.board.Element(x, y);
            // Skips holes, empty cells, cells already claimed by an earlier chain and chips under
            // a black coat.
            if (!c.exists || !c.occupied || c.searched || e.is_black) continue;
            if (!IsChipKind(e.kind) && e.kind != EL_TRIGGER) continue;
            const int i = FirstFreeChain();
            // With every slot taken, the scan goes on but starts nothing.
            if (i < 0) continue;
            _G_CHAIN_LINK* links = f.chains[i];
            links[0].used = 1;
            links[0].x = x;
            links[0].y = y;
            links[0].expanded = 0;
            f.board.Cell(x, y).searched = 1;
            if (e.kind == EL_TRIGGER) {
                const int slot = TriggerSlot(e.trigger_skin);
                if (slot >= 0) colour = slot;
            } else {
                colour = e.kind;
            }
            links[1].order = colour;
            // Fewer than three links is no move, so the slot is freed, which also unmarks its
            // cells for later starts. For example, a lone pair of reds grows to 2 and is dropped.
            if (Grow(i, colour, mode) < 3) {
                FreeChain(i);
                continue;
            }
            // Ends the whole scan once kMaxChains chains have been kept.
            if (++f.chains_found >= kMaxChains) return;
        }
    }
}

void ShowHint() {
    FieldState& f = State();
    f.hint_shown = 1;
    // Draws which kept chain to show with RandomInt(0, chains_found).
    f.hint_chain = RandomInt(0, f.chains_found);
    _G_CHAIN_LINK* links = f.chains[f.hint_chain];
    for (int k = 0; k < kMaxChainLinks && links[k].used; ++k) {
        // A link already in the player's chain cancels the hint. The effects started on this
        // chain's chips are stopped and the chain is freed, so no hint stays on show.
        if (f.board.Cell(links[k].x, links[k].y).in_chain) {
            f.hint_shown = 0;
            for (int j = 0; j < kMaxChainLinks && links[j].used; ++j) {
                const p_engine::NodePtr& node = f.board.Element(links[j].x, links[j].y).node;
                if (node && node->GetFx()) node->GetFx()->Stop();
            }
            FreeChain(f.hint_chain);
            return;
        }
        StartFxOn(f.board.Element(links[k].x, links[k].y).node, "g_tip");
    }
}

}  // namespace

void FreeChain(int i) {
    FieldState& f = State();
    for (_G_CHAIN_LINK& l : f.chains[i]) {
        // Only used links inside the grid give their cell back, but every link is reset whatever
        // its state.
        if (l.used && InGrid(l.x, l.y)) f.board.Cell(l.x, l.y).searched = 0;
        l.used = 0;
        l.expanded = 0;
    }
}

void FreeEveryChain() {
    for (int i = 0; i < kMaxChains; ++i) FreeChain(i);
}

void FindEveryChain() {
    FieldState& f = State();
    // A hint on show ends as a player's touch ends it: its chips back in place.
    if (f.hint_shown) EndHint();
    FreeEveryChain();
    f.hint_shown = 0;
    f.hint_chain = -1;
    f.hint_clock = 0;
    f.chains_found = 0;
    for (_G_FIELD_CELL& c : f.board.cells) c.searched = 0;
    Search(f.combo_check_strict ? NB_SEARCH_STRICT : NB_SEARCH);
}

void FindChains(int afterMove) {
    FieldState& f = State();
    const bool bonus = _LEVEL_SESSION::levelMode == "bonus";
    const bool puzzle = _LEVEL_SESSION::levelMode == "puzzle";
    f.hint_clock = 0;
    f.chains_found = 0;
    // Bonus levels start with every slot free. Elsewhere, a hint chain kept by the last call stays
    // in its slot, and Search fills the free slots around it.
    if (bonus)
        for (int i = 0; i < kMaxChains; ++i) FreeChain(i);
    // A hint chain freed by a release or by its elements' return leaves its
    // cells marked in bonus levels; left there, those chips would never be
    // searched again and the field would report no moves.
    for (_G_FIELD_CELL& c : f.board.cells) c.searched = 0;
    Search(f.combo_check_strict ? NB_SEARCH_STRICT : NB_SEARCH);
    if (!f.combo_check_strict) {
        // Strict mode, the mode combos search in, skips the hint, the no-moves check and the
        // freeing, so its chains stay for the caller.
        if (afterMove == 0 && f.chains_found > 0) {
            ShowHint();
        } else if (afterMove == 1 && f.chains_found == 0) {
            // In a puzzle level the no-moves state is raised only when this condition holds;
            // `chains_found` is set to 1 either way.
            if (!puzzle || (!_G_INT_TASK::NoTaskOpen() && _G_INT_TIMER::puzzleTurnsLeft != 0)) {
                f.nomoves_state = 1;
                f.nomoves_clock = 0;
            }
            f.chains_found = 1;
        }
        if (!bonus) {
            // Frees slots from 0 up to the first free one, sparing the hint chain when a hint was
            // asked for.
            for (int i = 0; i < kMaxChains && !IsFree(i); ++i)
                if (!(afterMove == 0 && i == f.hint_chain)) FreeChain(i);
            // The kept hint chain may sit past the freed ones: it stays where it is.
            if (afterMove == 0 && f.hint_shown && f.hint_chain >= 0)
                for (_G_CHAIN_LINK& l : f.chains[f.hint_chain])
                    if (l.used) {
                        // The hint's cells get `in_hint` and lose `searched`, so the next search
                        // can pass through them again.
                        f.board.Cell(l.x, l.y).in_hint = 1;
                        f.board.Cell(l.x, l.y).searched = 0;
                    }
        }
    }
    // The sound plays on every call, whichever branch was taken.
    p_engine::PlaySound("g_hint", -1000);
}

}  // namespace _G_GAMEFIELD
}  // namespace game
