/*
 * Runs trigger cells, which act on a listed set of target cells: they revive them, destroy their
 * contents, or replace them with a new element or a monolith. FireTrigger starts the effects and
 * gives each target a delay from its pixel distance. It revives a target at once or holds it, and
 * then empties the trigger cell. ApplyTriggerAction runs each frame, advances every held cell's
 * clock and performs the stored action when the delay is reached. While any target is held,
 * trigger_pending stays set; once none is, it is cleared and the bottom check is raised.
 */
#include "game/field/g_triggers.h"

#include <boost/format.hpp>
#include <vector>

#include "engine/p_sound.h"
#include "game/field/g_border_nodes.h"
#include "game/field/g_chain_scoring.h"
#include "game/field/g_debris_nodes.h"
#include "game/field/g_element_kind.h"
#include "game/field/g_gamefield.h"
#include "game/field/g_prize_roll.h"
#include "game/level/g_int_task.h"
#include "game/level/g_int_timer.h"
#include "game/shell/game_time.h"
#include "game/shell/intersects.h"
#include "game/shell/level_session.h"

namespace game {
namespace _G_GAMEFIELD {
namespace {

constexpr int kExplosionDelayMs = 2300;
constexpr int kRevive = 1, kDestroy = 2, kReplace = 3;

float Fx(int v) { return static_cast<float>(v); }

void Sound(const char* id) { p_engine::PlaySound(id, -1000); }

// Starts the appearance of a revived cell's node after the cell's delay.
void Appear(const p_engine::NodePtr& node, int delay) {
    // A missing node is skipped. The pause is set only for a positive delay, so border nodes,
    // which are passed 0, appear at once.
    if (!node) return;
    node->StartFx("poyavlenie_el_trigera");
    if (node->GetFx() && delay > 0) node->GetFx()->SetPause(Fx(delay), 0);
}

void Revive(int x, int y, int delay) {
    FieldState& f = State();
    _G_FIELD_CELL& c = f.board.Cell(x, y);
    _G_FIELD_ELEMENT& e = f.board.Element(x, y);
    // The cell effect is paused by the same delay as the sound and the node appearances, so they
    // all start together.
    const int id = f.effect_pool_2.AddAt("ojivanie_yacheyki", "ojivanie_yacheyki", Fx(c.px), Fx(c.py));
    const int slot = f.effect_pool_2.Find(id);
    if (slot >= 0 && f.effect_pool_2.node[slot]->GetFx()) f.effect_pool_2.node[slot]->GetFx()->SetPause(Fx(delay), 0);
    _LEVEL_SESSION::DelayedCalls().Add([] { p_engine::PlaySound("g_trigger_cell_action", -1000); }, delay);
    c.exists = 1;
    e.trigger_hold = 1;
    e.trigger_action = kRevive;
    // A revived cell is held with a delay of 0. ApplyTriggerAction passes its clock on the next
    // frame and then waits only for the tile node's appearance to finish.
    e.trigger_clock = e.trigger_delay = 0;
    if (e.has_feather) Appear(e.feather_node, delay);
    if (c.lock) Appear(c.lock_node, delay);
    Appear(c.tile_node, delay);
    if (c.in_chain && f.turn_phase > 0) Appear(c.tile_select_node, delay);
    if (c.monolith != -1) Appear(c.monolith_node, delay);
    // The element node appears only when no monolith covers the cell and the cell holds something.
    if (c.monolith == -1 && c.occupied) Appear(e.node, delay);
    for (int side = 0; side < kDirections; ++side)
        if (e.border_shown[side]) Appear(e.border_nodes[side], 0);
}

// Task progress for an element a trigger takes away.
void CountTaken(const _G_FIELD_CELL& c, const _G_FIELD_ELEMENT& e) {
    // An empty cell (a monolith's) holds nothing to count.
    if (!c.occupied || !e.present) return;
    if (IsChipKind(e.kind)) _G_INT_TASK::AddProgress(8, 1, e.skin);
    else if (e.kind == EL_GEM) _G_INT_TASK::AddProgress(2, 1, 0);
    else if (e.kind == EL_STONE) _G_INT_TASK::AddProgress(9, 1, 0);
    else if (e.kind == EL_CHEST) _G_INT_TASK::AddProgress(5, 1, 0);
    else if (e.kind == EL_COMBO) _G_INT_TASK::AddProgress(12, 1, 0);
    else if (IsBombOrPattern(e.kind)) _G_INT_TASK::AddProgress(11, 1, 0);
    else if (e.kind == EL_COIN || e.kind == EL_COIN_BUNDLE) _G_INT_TASK::AddProgress(7, 1, 0);
}

void Destroy(int x, int y) {
    FieldState& f = State();
    _G_FIELD_CELL& c = f.board.Cell(x, y);
    _G_FIELD_ELEMENT& e = f.board.Element(x, y);
    const float px = Fx(c.px), py = Fx(c.py);
    f.effect_pool_1.AddAt("unichtojen_triger", "unichtojen_triger", px, py);
    Sound("g_trigger_cell_action");
    // The layer-0 hit flag is opened only for this HitTile call. The group is the one FireTrigger
    // allocated, so all cells that one trigger destroys share it.
    c.tile_hit_ok[0] = 1;
    HitTile(x, y, 0, e.trigger_group);
    c.tile_hit_ok[0] = 0;
    CountTaken(c, e);
    if (e.has_feather) {
        _G_INT_TIMER::AddGold(8, 1, px, py, 0);
        _G_INT_TASK::AddProgress(6, 1, 0);
        e.has_feather = 0;
    }
    e.present = 0;
    // The whole lock goes at once, without its score.
    if (c.lock > 0) BreakLock(x, y);
    c.lock = 0;
    // emptied is set only when the cell held something; otherwise it is cleared.
    if (c.occupied) {
        c.occupied = 0;
        c.emptied = 1;
    } else {
        c.emptied = 0;
    }
    if (c.monolith != -1 && !c.megamonolith) {
        // A score_monolith of 10, a combo of 3 and a level-2 monolith give 10 * 3 * 3 = 90.
        // RollPrize then brings out the cell's hidden gem and its prize.
        _G_INT_TIMER::AddScore(5, InterfaceValue("score_monolith") * f.combo * (c.monolith + 1), px, py);
        c.monolith = -1;
        RollPrize(x, y);
        f.monolith_recount = 1;
    } else if (c.megamonolith) {
        // A megamonolith scores its interface value times the combo, without a level factor.
        BreakMegaMonolith(x, y);
        c.megamonolith = 0;
        c.monolith = -1;
        _G_INT_TIMER::AddScore(5, InterfaceValue("score_megamonolith") * f.combo, px, py);
        f.monolith_recount = 1;
    }
}

void Replace(int x, int y) {
    FieldState& f = State();
    _G_FIELD_CELL& c = f.board.Cell(x, y);
    _G_FIELD_ELEMENT& e = f.board.Element(x, y);
    f.effect_pool_1.AddAt("zamena_triger", "zamena_triger", Fx(c.px), Fx(c.py));
    Sound("g_trigger_cell_action");
    CountTaken(c, e);
    e.fall_x = e.target_x = c.px;
    e.fall_y = e.target_y = c.py;
    const int code = e.trigger_new_element;
    // A code in the monolith range makes a monolith of level code - kCodeMonolithFirst. The
    // element, lock, gems and prizes are cleared, and with chance and range at 0, DrawPrize on
    // this cell pays nothing.
    if (code >= kCodeMonolithFirst && code <= kCodeMonolithLast) {
        c.monolith = code - kCodeMonolithFirst;
        c.occupied = 0;
        e.present = 0;
        c.lock = 0;
        c.megamonolith = 0;
        c.gems = 0;
        e.monolith_variant = EffectRandomInt(0, 3);
        e.prize_chance = e.prize_range = 0;
        e.prize_score = e.prize_gold = e.prize_phoenix = e.prize_time = e.prize_coins = PrizeTriple{};
        CreateMonolithNode(x, y);
        return;
    }
    e.kind = code;
    c.occupied = 1;
    e.present = 1;
    // Only chips take a skin from the board's per-colour table; every other kind gets -1.
    e.skin = IsChipKind(code) ? f.board.chip_skins[code] : -1;
    // An element that replaces a monolith removes it and asks for a monolith recount.
    if (c.monolith != -1) {
        c.monolith = -1;
        c.megamonolith = 0;
        f.monolith_recount = 1;
    }
    CreateElementNode(x, y);
    PlaceNode(e.node, c.px, c.py);
}

}  // namespace

// A distance of 0 gives 2700 ms, and 100 px gives 195 + 2700 = 2895 ms. So for any non-negative
// distance, a target acts at least 400 ms after the explosion effect at 2300 ms.
int TriggerDelay(int distance) { return static_cast<int>(static_cast<float>(distance) * 1.95f + 2700.0f); }

void FireTrigger(int x, int y) {
    FieldState& f = State();
    _G_FIELD_CELL& c = f.board.Cell(x, y);
    _G_FIELD_ELEMENT& t = f.board.Element(x, y);
    const float px = Fx(c.px), py = Fx(c.py);
    f.trigger_pending = 1;
    f.effect_pool_1.AddAt("rom_triger_load", "rom_triger_load", px, py);
    _LEVEL_SESSION::DelayedCalls().Add(
        [px, py] { State().effect_pool_1.AddAt("rom_triger_expl", "rom_triger_expl", px, py); }, kExplosionDelayMs);
    f.effect_pool_3.AddAt((boost::format("triger_%1%") % t.trigger_skin).str(), "rom_ugasan_trigera", px, py);
    Sound("g_trigger_activate");
    const int effect = t.trigger_effect;
    // Every destroy target gets the group allocated here, stored per cell for its HitTile call.
    if (effect == kDestroy) AllocMarkGroup();
    std::vector<RevivedCell> revived;
    // The target list ends at the first x of -1 or after kCellCount entries. Targets outside the
    // grid are skipped.
    for (int j = 0; j < kCellCount && t.trigger_cell_x[j] != -1; ++j) {
        const int tx = t.trigger_cell_x[j], ty = t.trigger_cell_y[j];
        if (!InGrid(tx, ty)) continue;
        _G_FIELD_CELL& p = f.board.Cell(tx, ty);
        _G_FIELD_ELEMENT& e = f.board.Element(tx, ty);
        const int delay = TriggerDelay(IntDistance(c.px, c.py, p.px, p.py));
        if (effect == kRevive) {
            // The revive is applied now, whether or not the cell exists; only its appearance waits
            // for the delay.
            Revive(tx, ty, delay);
            revived.push_back({tx, ty, delay});
            continue;
        }
        // A target outside the field would be held for ever.
        if ((effect != kDestroy && effect != kReplace) || !p.exists) continue;
        e.trigger_hold = 1;
        e.trigger_action = effect;
        e.trigger_new_element = t.trigger_element;
        e.trigger_group = f.mark_group;
        e.strike_clock = 0;
        e.trigger_clock = 0;
        e.trigger_delay = delay;
        // A cell that will be replaced loses its is_black flag now.
        if (effect == kReplace) e.is_black = 0;
    }
    // The outline now runs round the cells that came back.
    if (effect == kRevive) RebuildBordersAfterRevive(x, y, revived);
    // The trigger cell itself becomes empty, with kind -1 and the same emptied rule that Destroy
    // uses.
    t.present = 0;
    t.kind = -1;
    if (c.occupied) {
        c.occupied = 0;
        c.emptied = 1;
    } else {
        c.emptied = 0;
    }
    t.trigger_effect = t.trigger_element = t.trigger_skin = 0;
    // Resets the list up to its first -1, so the emptied cell keeps no targets.
    for (int j = 0; j < kCellCount && t.trigger_cell_x[j] != -1; ++j) t.trigger_cell_x[j] = t.trigger_cell_y[j] = -1;
    t.trigger_cell_count = 0;
}

void ApplyTriggerAction(int frameMs) {
    FieldState& f = State();
    bool held = false;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            _G_FIELD_CELL& c = f.board.Cell(x, y);
            _G_FIELD_ELEMENT& e = f.board.Element(x, y);
            // Cells outside the field are never ticked, which is why FireTrigger does not hold
            // them.
            if (!c.exists || !e.trigger_hold) continue;
            e.trigger_clock += frameMs;
            // A delay of 2895 ms with 16 ms frames is reached on the 181st frame, since 181 * 16 =
            // 2896.
            if (e.trigger_clock < e.trigger_delay) {
                held = true;
                continue;
            }
            e.trigger_clock = e.trigger_delay = 0;
            switch (e.trigger_action) {
                case kRevive: {
                    const p_engine::FxPtr fx = c.tile_node ? c.tile_node->GetFx() : nullptr;
                    // Here continue moves to the next cell. The revived cell stays held and is
                    // checked again each frame until its tile appearance has finished.
                    if (fx && !fx->IsFinished()) {
                        held = true;
                        continue;
                    }
                    e.trigger_hold = 0;
                    break;
                }
                case kDestroy:
                    e.trigger_hold = 0;
                    Destroy(x, y);
                    break;
                case kReplace:
                    e.trigger_hold = 0;
                    Replace(x, y);
                    break;
                // An unknown action only releases the hold.
                default: e.trigger_hold = 0; break;
            }
        }
    // A single held cell anywhere keeps trigger_pending set for another frame.
    if (held) return;
    f.bottom_check_pending = 1;
    f.trigger_pending = 0;
}

}  // namespace _G_GAMEFIELD
}  // namespace game
