/*
 * Runs the chain reaction of a removal. FireNext scans the chained cells in row order and fires
 * the first unlocked, unfired bomb or lightning element, and ExplodeBomb repeats this until none
 * is left. An explosion pulls the bomb's neighbours into the chain and schedules their hits two
 * ticks after its own, so a bomb among them is found by a later scan. The removal clock, last
 * scheduled hit and effect pools in State() are shared with the scoring pass that later applies
 * these hits. BlowAwayElement and FlyOffElement show an emptied cell's element leaving.
 */
#include "game/field/g_bombs.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/p_sound.h"
#include "game/field/g_element_kind.h"
#include "game/field/g_element_nodes.h"
#include "game/field/g_gamefield.h"
#include "game/field/g_hex_grid.h"
#include "game/field/g_lightning.h"
#include "game/level/g_int_task.h"
#include "game/level/g_int_timer.h"
#include "game/shell/game_time.h"
#include "game/shell/level_session.h"

namespace game {
namespace _G_GAMEFIELD {
namespace {

// One flight effect per direction, picked by the cell's blow_direction.
const char* const kFlightFx[kDirections] = {
    "razlet_el_ot_bombi_u",   "razlet_el_ot_bombi_u_r", "razlet_el_ot_bombi_d_r",
    "razlet_el_ot_bombi_d",   "razlet_el_ot_bombi_d_l", "razlet_el_ot_bombi_u_l",
};

bool IsBomb(int kind) { return kind == EL_BOMB || kind == EL_MEGABOMB; }
bool IsLightning(int kind) { return kind >= EL_LIGHTNING_U && kind <= EL_BON_VSE; }

// A hit at t unless the element already has one at t (two bombs going off
// together hit a common neighbour once).
void ScheduleOnce(int x, int y, int t) {
    FieldState& f = State();
    _G_FIELD_ELEMENT& e = f.board.Element(x, y);
    // Scans the hit slots in order: a slot already at t ends the search, and the first free slot
    // (-1) takes t. When every slot holds another time, nothing is scheduled and
    // last_scheduled_hit keeps its value.
    for (int k = 0; k < kHitSlots; ++k) {
        if (e.hit_times[k] == t) {
            f.last_scheduled_hit = t;
            return;
        }
        if (e.hit_times[k] == -1) {
            e.hit_times[k] = t;
            f.board.Cell(x, y).tile_hit_ok[k] = 1;
            f.last_scheduled_hit = t;
            return;
        }
    }
}

void Explode(int x, int y) {
    FieldState& f = State();
    const _G_FIELD_CELL& b = f.board.Cell(x, y);
    _G_FIELD_ELEMENT& bomb = f.board.Element(x, y);
    // Neighbours are hit at t0 + 2, so a bomb hit at 4 hits them at 6; a negative t0 delays the
    // effect by 0.
    const int t0 = bomb.hit_times[0];
    const bool mega = bomb.kind == EL_MEGABOMB;
    _G_INT_TASK::AddProgress(11, 1, 0);
    // Marked before the neighbours are handled, so the next scan does not fire this bomb again.
    bomb.fired = 1;
    f.removal_clock = 0;
    f.last_scheduled_hit = 0;
    const hgeVector at(float(b.px), float(b.py));
    if (!mega) {
        _LEVEL_SESSION::DelayedCalls().Add([at] { SpawnBombExplosion("vzriv_bomba", "vzriv_bomba", at); },
                                           std::max(t0, 0));
    } else {
        const int slot = f.effect_pool_2.Find(f.effect_pool_2.AddAt("vzriv_megabomba", "vzriv_megabomba", at.x, at.y));
        if (slot >= 0 && f.effect_pool_2.node[slot] && f.effect_pool_2.node[slot]->GetFx())
            f.effect_pool_2.node[slot]->GetFx()->SetPause(float(std::max(t0, 0)), 0);
    }
    GetNeighbours(x, y, 0, NB_BOMB);
    CellXY around[kDirections];
    // The neighbour list is copied out of the shared state before it is walked.
    std::copy(std::begin(f.neighbours), std::end(f.neighbours), around);
    for (int d = 0; d < kDirections; ++d) {
        if (around[d].IsNone()) continue;
        _G_FIELD_CELL& c = f.board.Cell(around[d].x, around[d].y);
        const _G_FIELD_ELEMENT& e = f.board.Element(around[d].x, around[d].y);
        if (!c.exists || c.blown_away || e.trigger_hold || e.kind == EL_TRIGGER) continue;
        c.in_chain = 1;
        if (IsChipKind(e.kind) && e.present) {
            c.blown_away = 1;
            c.blow_direction = d;
        }
        // A megabomb hits only megamonoliths, and a bomb only the other monoliths.
        if (c.monolith > -1 && mega == (c.megamonolith != 0)) {
            ++c.monolith_hits;
            f.monolith_hits_pending = 1;
        }
        ScheduleOnce(around[d].x, around[d].y, t0 + 2);
        f.specials_running = 1;
        if (c.lock > 0) ++c.lock_hits;
    }
}

void FireLightning(int x, int y) {
    FieldState& f = State();
    _G_FIELD_ELEMENT& e = f.board.Element(x, y);
    _G_INT_TASK::AddProgress(11, 1, 0);
    e.fired = 1;
    f.removal_clock = 0;
    int dirs[6];
    const int n = LightningDirections(e.kind, dirs);
    for (int i = 0; i < n; ++i) LightningHit(dirs[i], x, y, 150);
}

// Fires the first element due, rows first; false when none is.
bool FireNext() {
    FieldState& f = State();
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            const _G_FIELD_CELL& c = f.board.Cell(x, y);
            if (!c.exists || !c.in_chain || !c.occupied || c.lock != 0) continue;
            const _G_FIELD_ELEMENT& e = f.board.Element(x, y);
            if (e.fired) continue;
            if (IsBomb(e.kind)) {
                Explode(x, y);
                // One firing per call: the scan restarts from the top, so a bomb chained above
                // this one is still found.
                return true;
            }
            if (IsLightning(e.kind)) {
                FireLightning(x, y);
                return true;
            }
        }
    return false;
}

}  // namespace

void ExplodeBomb() {
    // The loop ends because every firing sets fired on its element.
    while (FireNext()) {
    }
}

void BlowAwayElement(int x, int y, int, int) {
    FieldState& f = State();
    f.prizes_falling = 1;
    const _G_FIELD_CELL& c = f.board.Cell(x, y);
    // A locked cell, or one not emptied, pays nothing, but prizes_falling is set either way.
    if (c.lock != 0 || !c.emptied) return;
    const int kind = f.board.Element(x, y).kind;
    if (IsChipKind(kind)) FlyOffElement(x, y);
    if (kind == EL_COIN || kind == EL_COIN_BUNDLE) {
        _G_INT_TIMER::AddGold(kind == EL_COIN ? 6 : 7, 100, float(c.px), float(c.py), 0);
        _G_INT_TASK::AddProgress(7, 1, 0);
    }
}

void FlyOffElement(int x, int y) {
    FieldState& f = State();
    const _G_FIELD_ELEMENT& e = f.board.Element(x, y);
    // Elements without a skin, such as the coins PlaceCoins makes, show nothing.
    if (e.skin == -1) return;
    _G_FIELD_CELL& c = f.board.Cell(x, y);
    const std::string node = field::FlyOffNodeId(e.skin);
    if (c.blown_away) {
        c.blown_away = 0;
        // A direction outside the six falls back to 0.
        const int d = c.blow_direction >= 0 && c.blow_direction < kDirections ? c.blow_direction : 0;
        f.effect_pool_1.AddAt(node, kFlightFx[d], float(c.px), float(c.py));
    } else {
        f.effect_pool_1.AddAt(node, (boost::format("padenie_free_el_%1%") % EffectRandomInt(0, 8)).str(), float(c.px),
                              float(c.py));
    }
}

}  // namespace _G_GAMEFIELD

void SpawnBombExplosion(const std::string& nodeId, const std::string& fxId, hgeVector position) {
    _G_GAMEFIELD::State().effect_pool_2.AddAt(nodeId, fxId, position.x, position.y);
    p_engine::PlaySound("g_bomb_expl", -1000);
}

}  // namespace game
