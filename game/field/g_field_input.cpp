/*
 * Reads one frame of pointer input and routes it by the field's mode. ControlWith gates it off
 * during views, coin landings, doors and triggers, and then either plays a bonus level by clicking
 * (Collapse) or runs the hint clock, the drag and the release. The drag goes through SelectCell,
 * and the release ends in either ReleaseChain or CancelSelection. ReleaseChain sets turn_phase to
 * 0, which closes OpenForInput. EndHint and HintClock share hint_clock, hint_shown and the hint
 * chain with UpdateHintChain.
 */
#include "game/field/g_field_input.h"

#include <boost/format.hpp>

#include "engine/p_core.h"
#include "engine/p_input.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "game/field/g_bombs.h"
#include "game/field/g_element_kind.h"
#include "game/field/g_chain_search.h"
#include "game/field/g_element_nodes.h"
#include "game/field/g_field_drag.h"
#include "game/field/g_field_obstacles.h"
#include "game/field/g_gamefield.h"
#include "game/field/g_hero_powers.h"
#include "game/level/g_int_view.h"
#include "game/level/g_level_stat.h"
#include "game/shell/game_time.h"
#include "game/shell/intersects.h"
#include "game/shell/key_bindings.h"

namespace game {
namespace _G_GAMEFIELD {
namespace {

// Radius in pixels around a free neighbour of the chain's end within which the pointer still picks
// that neighbour when nothing under the pointer changed the chain.
constexpr int kReachToChainEnd = 53;

bool Pickable(const _G_FIELD_CELL& c, const _G_FIELD_ELEMENT& e) {
    // A missing cell or an absent, falling, black or door element can't be picked.
    return c.exists && e.present && !e.falling && !e.is_black && e.door_type == 0;
}

// The first pickable cell, rows outer, whose hexagon holds the pointer.
CellXY PickableUnder(int mx, int my) {
    const FieldBoard& b = State().board;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            const _G_FIELD_CELL& c = b.Cell(x, y);
            if (Pickable(c, b.Element(x, y)) && HexHolds(c.px, c.py, mx, my)) return {x, y};
        }
    return {};
}

}  // namespace

void EndHint() {
    FieldState& f = State();
    // hint_shown drops even when hint_chain is out of range; otherwise every link of the hint
    // chain is freed, whether or not it lies in the grid.
    f.hint_shown = 0;
    if (f.hint_chain < 0 || f.hint_chain >= kMaxChains) return;
    for (_G_CHAIN_LINK& l : f.chains[f.hint_chain]) {
        if (InGrid(l.x, l.y)) {
            _G_FIELD_CELL& c = f.board.Cell(l.x, l.y);
            // A chained element has its own effect by now.
            if (c.exists && c.occupied && c.in_hint && !c.in_chain) {
                const p_engine::NodePtr& node = f.board.Element(l.x, l.y).node;
                StartFxOn(node, "nofx");
                PlaceNode(node, c.px, c.py);
            }
            c.in_hint = 0;
        }
        l.used = 0;
        l.expanded = 0;
    }
}

namespace {

// The hint comes after the level's quiet time; while it shows, its
// elements return to their cells one by one.
void HintClock(int frameMs) {
    FieldState& f = State();
    f.hint_clock += frameMs;
    // The clock keeps counting while a chain is held or elements fall, but no hint is looked for
    // then, so a hint can come as soon as both end if the quiet time has passed. Example:
    // hints_time 5000 with 16 ms frames asks after 313 frames.
    for (int i = 0; i < kCellCount; ++i)
        if (f.board.cells[i].exists && (f.board.cells[i].in_chain || f.board.elements[i].falling)) return;
    // One hint at a time: none is asked for while one shows.
    if (f.hint_clock >= f.board.hints_time && !f.hint_shown) {
        f.is_idle = 0;
        FindChains(0);
    }
    if (f.hint_shown) {
        f.is_idle = 0;
        UpdateHintChain();
    }
}

// Input is closed while the field appears or disappears, and in turn_phase 0, the phase
// ReleaseChain sets.
bool OpenForInput(const FieldState& f) { return !f.is_appearing && !f.is_disappearing && f.turn_phase > 0; }

void Drag(const PointerInput& in) {
    FieldState& f = State();
    // Cleared first so that the check after SelectCell can see whether this frame changed the
    // chain.
    f.chain_changed = 0;
    if (!OpenForInput(f)) return;
    const CellXY first = PickableUnder(in.x, in.y);
    if (!first.IsNone()) {
        // Touching a hinted cell ends the hint and starts its quiet time over.
        if (f.board.Cell(first.x, first.y).in_hint) {
            f.hint_clock = 0;
            EndHint();
        }
        SelectCell(first.x, first.y);
    }
    if (f.chain_changed) return;
    // A fast drag may land between hexagons: a neighbour of the chain's
    // end close to the pointer still joins.
    CellXY under = PickableUnder(in.x, in.y);
    if (under.IsNone()) under = {0, 0};
    // When the pointer is over a link of the chain, no fallback is tried.
    if (f.board.Cell(under.x, under.y).in_chain) return;
    // The first neighbour in list order within kReachToChainEnd pixels of the pointer wins, and
    // SelectCell treats it like a cell under the pointer.
    for (const CellXY& n : f.neighbour_lists[NB_DRAG_END]) {
        if (n.IsNone()) continue;
        const _G_FIELD_CELL& c = f.board.Cell(n.x, n.y);
        const _G_FIELD_ELEMENT& e = f.board.Element(n.x, n.y);
        if (c.in_chain || !c.exists || !e.present || e.falling || e.is_black) continue;
        if (!PointInCircle(in.x, in.y, c.px, c.py, kReachToChainEnd)) continue;
        SelectCell(n.x, n.y);
        return;
    }
}

void Release() {
    FieldState& f = State();
    // Shaking stops whatever happens next. Example: a chain of two chips is dropped by
    // CancelSelection, while three links holding a chip or trigger go to ReleaseChain.
    f.chain_shaking = 0;
    bool holdsChip = false;
    for (int i = 0; i < f.chain_length && i < kCellCount; ++i)
        holdsChip = holdsChip || IsChipOrTrigger(f.board.Element(f.drag_chain[i].x, f.drag_chain[i].y).kind);
    // Only a chain built while the field waits for input is released or
    // dropped: a release during a removal or a refill leaves the turn alone.
    if (f.turn_phase != 3) return;
    if (f.chain_length >= 3 && holdsChip)
        ReleaseChain();
    else if (f.chain_active)
        CancelSelection();
}

void HoverBlink(const PointerInput& in) {
    FieldState& f = State();
    FieldBoard& b = f.board;
    bool hovering = false;
    // Only the first hexagon holding the pointer is looked at, whether its cell exists or not.
    for (int y = 0; y < kRows && !hovering; ++y) {
        for (int x = 0; x < kColumns && !hovering; ++x) {
            const _G_FIELD_CELL& c = b.Cell(x, y);
            if (!HexHolds(c.px, c.py, in.x, in.y)) continue;
            hovering = true;
            _G_FIELD_ELEMENT& e = b.Element(x, y);
            // A chip blinks once: hover_blinked stops a repeat, and the flags come off only when
            // another chip blinks or the pointer is over no hexagon. A new blink also waits until
            // the element's previous one in effect_pool_8 is gone.
            if (!c.exists || c.in_chain || !e.present || e.hover_blinked || !IsChipKind(e.kind) || e.falling ||
                e.is_black || e.door_type != 0 || !f.effect_pool_8.IsGone(e.hover_blink_id))
                continue;
            for (_G_FIELD_ELEMENT& other : b.elements) other.hover_blinked = 0;
            e.hover_blinked = 1;
            const std::string id = field::BlinkNodeId(e.skin);
            e.hover_blink_id =
                f.effect_pool_8.AddAt(id, "mig_el", static_cast<float>(c.px), static_cast<float>(c.py));
        }
    }
    if (!hovering)
        for (_G_FIELD_ELEMENT& e : b.elements) e.hover_blinked = 0;
}

// Bonus levels played by clicking: the found chain under the pointer is
// shown, and a press takes it whole.
void Collapse(const PointerInput& in) {
    FieldState& f = State();
    FieldBoard& b = f.board;
    // The hint clock runs even when input is closed.
    HintClock(in.frameMs);
    if (!OpenForInput(f)) {
        ClearElementMarks();
        return;
    }
    bool hovered = false;
    CellXY under;
    for (int y = 0; y < kRows && under.IsNone(); ++y)
        for (int x = 0; x < kColumns && under.IsNone(); ++x) {
            const _G_FIELD_CELL& c = b.Cell(x, y);
            if (Pickable(c, b.Element(x, y)) && c.occupied && HexHolds(c.px, c.py, in.x, in.y)) under = {x, y};
        }
    if (!under.IsNone()) {
        // An element that is already marked keeps its chain marked without a new search.
        if (b.Element(under.x, under.y).chain_marked) {
            hovered = true;
        } else {
            ClearElementMarks();
            // The first chain found holding the cell is shown; a chain with a falling link counts
            // as hovered but stays unmarked.
            for (int k = 0; k < kMaxChains && !hovered; ++k) {
                bool holds = false;
                for (const _G_CHAIN_LINK& l : f.chains[k])
                    if (l.used && l.x == under.x && l.y == under.y && !b.Element(l.x, l.y).falling) holds = true;
                if (!holds) continue;
                hovered = true;
                bool falls = false;
                for (const _G_CHAIN_LINK& l : f.chains[k])
                    if (l.used && InGrid(l.x, l.y) && b.Element(l.x, l.y).falling) falls = true;
                if (falls) break;
                // Links are taken in order up to the first unused one; locked cells show their
                // lock's select node, and the others run the "Droj_ot_Geroya" effect.
                for (const _G_CHAIN_LINK& l : f.chains[k]) {
                    if (!l.used) break;
                    if (!InGrid(l.x, l.y)) continue;
                    _G_FIELD_CELL& c = b.Cell(l.x, l.y);
                    _G_FIELD_ELEMENT& e = b.Element(l.x, l.y);
                    e.chain_marked = 1;
                    if (!c.lock) {
                        StartFxOn(e.node, "Droj_ot_Geroya");
                        if (e.has_feather) StartFxOn(e.feather_node, "Droj_ot_Geroya");
                    } else {
                        c.lock_node = p_engine::GetNode(field::LockSelectNodeId(c.lock));
                        PlaceNode(c.lock_node, c.px, c.py);
                    }
                }
            }
        }
    }
    if (!hovered) ClearElementMarks();
    // Only a press over a hovered chain takes it.
    if (!in.pressed || !hovered) return;
    f.chain_length = 0;
    // The marked cells become the chain in board order, rows outer, not in link order; the last
    // chip met sets chain_skin and chain_kind.
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            _G_FIELD_CELL& c = b.Cell(x, y);
            _G_FIELD_ELEMENT& e = b.Element(x, y);
            if (!c.exists || !c.occupied || !e.chain_marked) continue;
            e.chain_marked = 0;
            c.in_chain = 1;
            if (IsChipKind(e.kind)) {
                f.chain_skin = e.skin;
                f.chain_kind = e.kind;
            }
            f.drag_chain[f.chain_length] = {1, 0, x, y};
            ++f.chain_length;
        }
    // A hovered chain with a falling element was not marked: nothing to take.
    if (f.chain_length == 0) return;
    f.collapse_taken = 1;
    ReleaseChain();
    FindChains(1);
}

}  // namespace

CellXY PickableCellAt(int mx, int my) { return PickableUnder(mx, my); }

int GetMouseX() { return static_cast<int>(p_engine::GetMousePos().x); }
int GetMouseY() { return static_cast<int>(p_engine::GetMousePos().y); }

void Control() {
    // Debug hero chords are checked before the frame's input is read; the rest is ControlWith on
    // the engine's left button, pointer and frame time.
    DebugHeroChords();
    PointerInput in;
    in.down = _KEY_MOUSE_LEFT.IsDown();
    in.released = _KEY_MOUSE_LEFT.IsReleased();
    in.pressed = _KEY_MOUSE_LEFT.IsPressed();
    in.x = GetMouseX();
    in.y = GetMouseY();
    in.frameMs = p_engine::GetFrameDeltaMs();
    ControlWith(in);
}

void ControlWith(const PointerInput& in) {
    FieldState& f = State();
    // Any of these gates stops the whole step, the hint clock and the hover blink included.
    if (_G_INT_VIEW::viewMode || f.coins_landing || f.doors_pending || f.door_wait || f.trigger_pending ||
        !f.is_shown)
        return;
    // A clicked level runs Collapse only while no hero power is active.
    if (f.collapse_mode && !f.hero_power_active) Collapse(in);
    // An aimed power takes its target in a level played by clicking too.
    if (HeroTargetingWaits()) HeroTargetInput(in);
    if (!f.collapse_mode) {
        // In a dragged level with a hero power active, nothing below runs: no hint clock, drag,
        // release or hover.
        if (f.hero_power_active) return;
        HintClock(in.frameMs);
        if (in.down) Drag(in);
        // Drag runs before Release within the same frame, and a release seen while
        // specials_running is set is ignored.
        if (in.released && !f.specials_running) Release();
    }
    if (!f.hero_power_active && OpenForInput(f)) HoverBlink(in);
}

void ReleaseChain() {
    FieldState& f = State();
    _G_LEVEL_STAT::AddTurn();
    f.chain_score_pending = 1;
    AllocMarkGroup();
    // More links than cells are cut back to kCellCount.
    if (f.chain_length > kCellCount) f.chain_length = kCellCount;
    bool bonus = false, same = false, chipSeen = false;
    int specials = 0;
    for (int i = 0; i < f.chain_length; ++i) {
        const int x = f.drag_chain[i].x, y = f.drag_chain[i].y;
        _G_FIELD_CELL& c = f.board.Cell(x, y);
        _G_FIELD_ELEMENT& e = f.board.Element(x, y);
        if (e.kind == EL_TIME || e.kind == EL_COIN || e.kind == EL_COIN_BUNDLE) bonus = true;
        if (IsBombOrPattern(e.kind)) ++specials;
        // Only the first chip in link order counts for the combo: a kind matching last_chain_kind
        // sets same, and any other kind becomes last_chain_kind. A chain without chips leaves
        // last_chain_kind alone and resets the combo to 1.
        if (!chipSeen && IsChipKind(e.kind)) {
            chipSeen = true;
            if (e.kind == f.last_chain_kind)
                same = true;
            else
                f.last_chain_kind = e.kind;
        }
        // Entry 0 set to time 0 makes this link's hit due at once for HitNextToChain(0) below.
        e.hit_times[0] = 0;
        c.tile_hit_ok[0] = 1;
        c.removed_flag = 0;
        if (c.lock == 0)
            StartFxOn(e.node, "nofx");
        else
            CreateLockNode(x, y);
        e.arrow_shown = 0;
        // Each locked link counts one more hit on its lock.
        if (c.lock > 0) ++c.lock_hits;
    }
    if (bonus)
        p_engine::PlaySound("g_chain_bonus", -1000);
    else
        p_engine::PlaySound((boost::format("g_chain_%1%") % EffectRandomInt(1, 6)).str(), -1000);
    // Example: three chains in a row led by chips of one kind give combo 1, 2 and 3, and record
    // max combo 0, 1 and 2.
    f.combo = same ? f.combo + 1 : 1;
    _G_LEVEL_STAT::SetMaxChain(f.chain_length);
    _G_LEVEL_STAT::SetMaxCombo(f.combo - 1);
    _G_LEVEL_STAT::SetMaxBombs(specials);
    // Phase 0 closes OpenForInput, so no drag or hover runs until the phase changes.
    f.turn_phase = 0;
    f.hint_clock = 0;
    // The move ends the hint.
    EndHint();
    // Black chips and monoliths next to the links are hit before ExplodeBomb runs.
    HitNextToChain(0);
    ExplodeBomb();
    f.monolith_sound_count = 0;
}

}  // namespace _G_GAMEFIELD
}  // namespace game
