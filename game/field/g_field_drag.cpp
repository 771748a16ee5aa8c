/*
 * Turns the cells handed over while the button is held into the dragged chain kept in the shared
 * field state. drag_chain holds the links in order and chain_length counts them; chain_end_x/y is
 * the last link, and chain_kind with chain_skin decide which cells may join and what colour the
 * arrows take. SelectCell is the entry point: it starts a chain, cuts it back to a tapped link,
 * appends a cell listed among the end's NB_DRAG_END neighbours, or bridges a one-cell gap. Every
 * step that moves the end calls GetNeighbours with NB_DRAG_END again, because InEndRow and Bridge
 * read that list for the next cell.
 */
#include "game/field/g_field_drag.h"

#include <boost/format.hpp>

#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "game/field/g_element_kind.h"
#include "game/field/g_element_nodes.h"
#include "game/field/g_gamefield.h"

namespace game {
namespace _G_GAMEFIELD {
namespace {

// A chain holds at most one link per cell of the board.
constexpr int kMaxLinks = kCellCount;

// Fills the %1% of a boost::format pattern: "g_select_%1%" with 3 gives "g_select_3".
std::string Compose(const char* pattern, int n) { return (boost::format(pattern) % n).str(); }

// A link's coordinates index both the cell and its element on the shared board.
_G_FIELD_CELL& CellAt(const _G_DRAG_LINK& l) { return State().board.Cell(l.x, l.y); }
_G_FIELD_ELEMENT& ElementAt(const _G_DRAG_LINK& l) { return State().board.Element(l.x, l.y); }

bool LinkIsChipOrTrigger(const _G_DRAG_LINK& l) { return IsChipOrTrigger(ElementAt(l).kind); }

// Looks only at the first `links` entries and never past kMaxLinks; with links 0 it returns false.
bool AnyChipOrTrigger(int links) {
    const FieldState& f = State();
    for (int j = 0; j < links && j < kMaxLinks; ++j)
        if (LinkIsChipOrTrigger(f.drag_chain[j])) return true;
    return false;
}

// Back at rest in its cell (the lock shown plain again when locked).
void PutAtRest(int x, int y) {
    const _G_FIELD_CELL& c = State().board.Cell(x, y);
    _G_FIELD_ELEMENT& e = State().board.Element(x, y);
    // A locked cell gets its lock node made afresh, and its element node is left as it is.
    if (c.lock) {
        CreateLockNode(x, y);
        return;
    }
    StartFxOn(e.node, "nofx");
    PlaceNode(e.node, c.px, c.py);
    if (e.has_feather) {
        StartFxOn(e.feather_node, "nofx");
        PlaceNode(e.feather_node, c.px, c.py);
    }
}

// Shakes one link: a locked cell swaps to its lock's select node at the cell centre, while any
// other element and its feather run the "droj_videlen_el" effect; PutAtRest undoes either.
void Shake(const _G_DRAG_LINK& l) {
    _G_FIELD_CELL& c = CellAt(l);
    _G_FIELD_ELEMENT& e = ElementAt(l);
    if (c.lock) {
        c.lock_node = p_engine::GetNode(field::LockSelectNodeId(c.lock));
        PlaceNode(c.lock_node, c.px, c.py);
        return;
    }
    StartFxOn(e.node, "droj_videlen_el");
    if (e.has_feather) StartFxOn(e.feather_node, "droj_videlen_el");
}

// Draws the arrow from link j-1 toward link j for every pair, in the current chain_skin, so it is
// run again in full whenever the colour changes.
void RedrawArrows(int links) {
    const FieldState& f = State();
    for (int j = 1; j < links; ++j)
        ShowChainArrow(f.drag_chain[j].x, f.drag_chain[j].y, f.drag_chain[j - 1].x, f.drag_chain[j - 1].y);
}

// The slot of a trigger with a colour, else the element's own kind.
int KindForChain(const _G_FIELD_ELEMENT& e) {
    // A trigger whose skin has no slot (-1) keeps EL_TRIGGER as its kind.
    if (e.kind == EL_TRIGGER) {
        const int slot = TriggerSlot(e.trigger_skin);
        if (slot >= 0) return slot;
    }
    return e.kind;
}

// Precondition: no chain is active and chain_length < kMaxLinks, both checked by SelectCell; the
// first link is written at index chain_length.
void StartChain(int x, int y) {
    FieldState& f = State();
    const _G_FIELD_ELEMENT& e = f.board.Element(x, y);
    f.chain_skin = -1;
    f.chain_changed = 1;
    f.chain_active = 1;
    f.chain_end_x = x;
    f.chain_end_y = y;
    f.chain_kind = e.kind;
    // Only a chip with a skin gives the chain its colour at once; other kinds leave chain_skin at
    // -1 until AppendLink meets a coloured link.
    if (IsChipKind(e.kind) && e.skin >= 0) f.chain_skin = e.skin;
    // A trigger gives its skin as the colour and its slot as the kind, so chips of that slot can
    // join.
    if (e.kind == EL_TRIGGER) {
        f.chain_skin = e.trigger_skin;
        f.chain_kind = KindForChain(e);
    }
    GetNeighbours(x, y, f.chain_kind, NB_DRAG_END);
    f.board.Cell(x, y).in_chain = 1;
    ++f.chain_cell_count;
    f.drag_chain[f.chain_length] = {1, 0, x, y};
    ++f.chain_length;
    p_engine::PlaySound("g_select_1", -1000);
}

// i is the index of the tapped link (x, y), and the links after it are dropped in order. Example:
// with five links, tapping link 1 drops links 2, 3 and 4 and sets chain_length to 2, so the
// shaking stops and both links rest.
void CutBack(int i, int x, int y) {
    FieldState& f = State();
    const _G_FIELD_ELEMENT& e = f.board.Element(x, y);
    // Set when the tapped cell or any dropped link is a coin bundle; the chain kind then follows
    // the tapped element.
    bool k36 = e.kind == EL_COIN_BUNDLE;
    // Never past the last link, whatever the links say.
    for (int j = i + 1; j < kMaxLinks && f.drag_chain[j].in_use; ++j) {
        _G_DRAG_LINK& l = f.drag_chain[j];
        if (ElementAt(l).kind == EL_COIN_BUNDLE) k36 = true;
        CellAt(l).in_chain = 0;
        PutAtRest(l.x, l.y);
        // The arrow toward a dropped link sits on its predecessor, so that flag is cleared there.
        ElementAt(f.drag_chain[j - 1]).arrow_shown = 0;
        --f.chain_cell_count;
        l.in_use = 0;
    }
    f.chain_length = i + 1;
    const bool chipOrTrigger = AnyChipOrTrigger(f.chain_length);
    // With a colour set, a chain that still holds a chip or trigger redraws only the arrows
    // touching one. A chain without any loses its colour, and all its arrows are redrawn with
    // chain_skin -1.
    if (f.chain_skin > -1) {
        if (chipOrTrigger) {
            for (int j = 1; j < f.chain_length; ++j) {
                const _G_DRAG_LINK& a = f.drag_chain[j];
                const _G_DRAG_LINK& b = f.drag_chain[j - 1];
                if (LinkIsChipOrTrigger(a) || LinkIsChipOrTrigger(b)) ShowChainArrow(a.x, a.y, b.x, b.y);
            }
        } else {
            f.chain_skin = -1;
            RedrawArrows(f.chain_length);
        }
    }
    // Shaking needs three links and a chip or trigger, the same rule AppendLink uses to start it.
    if (f.chain_length < 3 || !chipOrTrigger) {
        f.chain_shaking = 0;
        for (int j = 0; j < f.chain_length; ++j) PutAtRest(f.drag_chain[j].x, f.drag_chain[j].y);
    }
    f.chain_end_x = x;
    f.chain_end_y = y;
    // The kind falls back to the tapped element's when a coin bundle was involved, or when that
    // element is of kind 10 or more, is not a trigger, and no chip or trigger is left.
    if (k36 || (e.kind >= 10 && e.kind != EL_TRIGGER && !chipOrTrigger)) f.chain_kind = e.kind;
    f.chain_changed = 1;
    GetNeighbours(x, y, f.chain_kind, NB_DRAG_END);
}

// Append steps 1 to 5: the link, its shaking, its arrow, its sound.
void AppendLink(int x, int y) {
    FieldState& f = State();
    const int n = f.chain_length;
    const _G_FIELD_ELEMENT& e = f.board.Element(x, y);
    f.board.Cell(x, y).in_chain = 1;
    ++f.chain_cell_count;
    f.drag_chain[n] = {1, 0, x, y};
    // From the third link on, shaking starts on all links once a chip or trigger is among them,
    // and a chain that is already shaking shakes each new link as it joins.
    if (n >= 2) {
        if (!f.chain_shaking && AnyChipOrTrigger(n + 1)) {
            f.chain_shaking = 1;
            for (int j = 0; j <= n; ++j) Shake(f.drag_chain[j]);
        } else if (f.chain_shaking) {
            Shake(f.drag_chain[n]);
        }
    }
    // The first coloured link sets chain_skin, and every arrow so far is redrawn in it; otherwise
    // only the new arrow, on the previous link, is drawn.
    const bool colours = f.chain_skin == -1 && ((IsChipKind(e.kind) && e.skin >= 0) || e.kind == EL_TRIGGER);
    if (colours) {
        f.chain_skin = e.kind == EL_TRIGGER ? e.trigger_skin : e.skin;
        RedrawArrows(n + 1);
    } else if (n > 0) {
        ShowChainArrow(x, y, f.drag_chain[n - 1].x, f.drag_chain[n - 1].y);
    }
    f.chain_length = n + 1;
    // The sound rises with the length and stops at 8: the third link plays g_select_3, the tenth
    // plays g_select_8.
    p_engine::PlaySound(Compose("g_select_%1%", f.chain_length <= 8 ? f.chain_length : 8), -1000);
}

// Moves the end and refreshes the NB_DRAG_END list that InEndRow and Bridge read for the next
// cell; chain_changed tells Drag that this frame's input was used.
void EndAt(int x, int y) {
    FieldState& f = State();
    f.chain_end_x = x;
    f.chain_end_y = y;
    f.chain_changed = 1;
    GetNeighbours(x, y, f.chain_kind, NB_DRAG_END);
}

void Append(int x, int y) {
    FieldState& f = State();
    AppendLink(x, y);
    const _G_FIELD_ELEMENT& e = f.board.Element(x, y);
    // A chain whose kind is 10 or more, or one that meets a coin bundle, takes the appended
    // element's kind (for a trigger, its slot).
    if (f.chain_kind >= 10 || e.kind == EL_COIN_BUNDLE) f.chain_kind = KindForChain(e);
    EndAt(x, y);
}

bool InEndRow(int x, int y) {
    for (const CellXY& n : State().neighbour_lists[NB_DRAG_END])
        if (n.x == x && n.y == y) return true;
    return false;
}

// A cell of the chain's kind one cell away from the end: the gap cell
// between them joins first.
bool Bridge(int x, int y) {
    FieldState& f = State();
    const _G_FIELD_ELEMENT& e = f.board.Element(x, y);
    // The target must match the chain's kind, must not be the end, and needs room for two links:
    // the gap and itself.
    const bool sameKind = e.kind == f.chain_kind || (e.kind == EL_TRIGGER && TriggerSlot(e.trigger_skin) == f.chain_kind);
    if (!sameKind || (x == f.chain_end_x && y == f.chain_end_y) || f.chain_length >= kMaxLinks - 1) return false;
    // NB_DRAG_TARGET receives the target's neighbours while NB_DRAG_END keeps the end's, so a cell
    // found in both lists lies between them.
    GetNeighbours(x, y, f.chain_kind, NB_DRAG_TARGET);
    for (const CellXY& n : f.neighbour_lists[NB_DRAG_TARGET]) {
        if (n.IsNone()) continue;
        for (const CellXY& m : f.neighbour_lists[NB_DRAG_END]) {
            if (!(n == m)) continue;
            const _G_FIELD_ELEMENT& gap = f.board.Element(n.x, n.y);
            // A gap cell that is already in the chain, black, or a trigger is passed over, and the
            // next shared neighbour is tried.
            if (f.board.Cell(n.x, n.y).in_chain || gap.is_black || gap.kind == EL_TRIGGER) continue;
            AppendLink(n.x, n.y);
            AppendLink(x, y);
            EndAt(x, y);
            return true;
        }
    }
    return false;
}

}  // namespace

bool IsChipOrTrigger(int kind) { return IsChipKind(kind) || kind == EL_TRIGGER; }

int TriggerSlot(int triggerSkin) { return State().board.KindOfSkin(triggerSkin); }

void SelectCell(int x, int y) {
    if (!InGrid(x, y)) return;
    FieldState& f = State();
    const _G_FIELD_ELEMENT& e = f.board.Element(x, y);
    // Ignored: gems, stones, medallions, black elements and kinds 40 and up other than the
    // trigger.
    if (e.kind == EL_GEM || e.kind == EL_STONE || e.kind == EL_MEDALLION || (e.kind >= 40 && e.kind != EL_TRIGGER) ||
        e.is_black)
        return;
    if (!f.chain_active) {
        if (f.chain_length < kMaxLinks) StartChain(x, y);
        return;
    }
    // Tapping a link other than the end cuts the chain back to it; tapping the end goes on to the
    // append and bridge checks, and Bridge refuses the end.
    const bool isEnd = x == f.chain_end_x && y == f.chain_end_y;
    if (f.board.Cell(x, y).in_chain && !isEnd) {
        for (int i = 0; i < f.chain_length && i < kMaxLinks; ++i) {
            if (f.drag_chain[i].x == x && f.drag_chain[i].y == y) {
                CutBack(i, x, y);
                return;
            }
        }
        return;
    }
    if (f.chain_length < kMaxLinks && InEndRow(x, y)) {
        Append(x, y);
        return;
    }
    Bridge(x, y);
}

void ShowChainArrow(int x, int y, int px, int py) {
    FieldState& f = State();
    const _G_FIELD_CELL& a = f.board.Cell(x, y);
    const _G_FIELD_CELL& b = f.board.Cell(px, py);
    int n = -1;
    // The direction comes from the pixel centres. Same x gives 0 when (x, y) is above and 3 when
    // below; (x, y) to the right gives 1 above and 2 below; to the left gives 4 below and 5 above.
    // Equal heights with different x, or the same point, give no arrow.
    if (a.px == b.px) n = a.py < b.py ? 0 : a.py > b.py ? 3 : -1;
    else if (a.px > b.px) n = a.py < b.py ? 1 : a.py > b.py ? 2 : -1;
    else n = a.py > b.py ? 4 : a.py < b.py ? 5 : -1;
    if (n < 0) return;
    const std::string id = field::ArrowNodeId(n, f.chain_skin);
    // The arrow belongs to the previous link's element, which is why dropping a link clears
    // arrow_shown on its predecessor.
    _G_FIELD_ELEMENT& e = f.board.Element(px, py);
    e.arrow_node = p_engine::GetNode(id);
    PlaceNode(e.arrow_node, b.px, b.py);
    e.arrow_shown = 1;
}

void UpdateHintChain() {
    FieldState& f = State();
    // An out-of-range hint_chain, such as -1, does nothing.
    if (f.hint_chain < 0 || f.hint_chain >= kMaxChains) return;
    _G_CHAIN_LINK* links = f.chains[f.hint_chain];
    for (int s = 0; s < kMaxChainLinks; ++s) {
        const int x = links[s].x, y = links[s].y;
        if (!InGrid(x, y)) continue;
        _G_FIELD_CELL& c = f.board.Cell(x, y);
        if (!c.exists || !c.occupied || !c.in_hint) continue;
        _G_FIELD_ELEMENT& e = f.board.Element(x, y);
        // A node without an effect has nothing left to wait for.
        const p_engine::FxPtr fx = e.node ? e.node->GetFx() : nullptr;
        // While its effect is still running the element keeps pulsing; it is placed and stopped
        // only once the effect has finished.
        if (fx && !fx->IsFinished()) continue;
        PlaceNode(e.node, c.px, c.py);
        if (e.node && e.node->GetFx()) e.node->GetFx()->Stop();
        c.in_hint = 0;
        bool left = false;
        // After each element returns, links whose cell is no longer hinted are freed; when none
        // stays in use, the hint counts as over.
        for (int t = 0; t < kMaxChainLinks; ++t) {
            _G_CHAIN_LINK& l = links[t];
            if (!l.used) continue;
            if (InGrid(l.x, l.y) && f.board.Cell(l.x, l.y).in_hint) {
                left = true;
            } else {
                l.used = 0;
                l.expanded = 0;
            }
        }
        // The next hint waits the level's quiet time from here.
        if (!left) f.hint_shown = 0, f.hint_clock = 0;
    }
}

void CancelSelection() {
    FieldState& f = State();
    // A hero power owns the field; a removal (bolts, bombs, a combo wave)
    // or its refill must run to its end, or the turn never finishes.
    if (f.hero_power_active || f.turn_phase < 2) return;
    // Each link goes back to rest as a lock node or a plain node and loses its arrow, chain mark
    // and in_use.
    for (int i = 0; i < f.chain_length && i < kMaxLinks; ++i) {
        _G_DRAG_LINK& l = f.drag_chain[i];
        _G_FIELD_CELL& c = CellAt(l);
        _G_FIELD_ELEMENT& e = ElementAt(l);
        if (c.lock) {
            CreateLockNode(l.x, l.y);
        } else {
            StartFxOn(e.node, "nofx");
            PlaceNode(e.node, c.px, c.py);
        }
        e.arrow_shown = 0;
        c.in_chain = 0;
        l.in_use = 0;
    }
    // The turn goes to phase 2, and the counters, the colour and the shaking all start over.
    f.turn_phase = 2;
    f.chain_cell_count = 0;
    f.chain_length = 0;
    f.chain_skin = -1;
    f.chain_shaking = 0;
}

void ClearElementMarks() {
    FieldBoard& b = State().board;
    // Rests the marked elements on the grid first, then clears chain_marked on every element of
    // the board.
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x)
            if (b.Element(x, y).chain_marked) PutAtRest(x, y);
    for (_G_FIELD_ELEMENT& e : b.elements) e.chain_marked = 0;
}

}  // namespace _G_GAMEFIELD
}  // namespace game
