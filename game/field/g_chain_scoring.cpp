/*
 * Applies the scheduled hits of a removal and pays for them. ScoreChain runs pass after pass; each
 * pass applies every hit whose time has come under removal_clock. The first element hit pays the
 * dragged chain's total, and the coins are placed once. The removal ends on a pass that finds
 * nothing left to apply. ApplyToElement handles one element hit, HitTile and HitLock take off a
 * tile layer or a lock level, and scores are multiplied by the running combo.
 */
#include "game/field/g_chain_scoring.h"

#include <algorithm>

#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "game/field/g_bombs.h"
#include "game/field/g_debris_nodes.h"
#include "game/field/g_element_kind.h"
#include "game/field/g_element_nodes.h"
#include "game/field/g_field_drag.h"
#include "game/field/g_gamefield.h"
#include "game/field/g_triggers.h"
#include "game/level/g_int_hero.h"
#include "game/level/g_int_task.h"
#include "game/level/g_int_timer.h"
#include "game/shell/game_config.h"
#include "game/shell/level_session.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"

namespace game {
namespace _G_GAMEFIELD {
namespace {

constexpr int kScoreChainEntries = 15;

float Fx(int v) { return static_cast<float>(v); }

void Score(int amount, const _G_FIELD_CELL& c) { _G_INT_TIMER::AddScore(5, amount * State().combo, Fx(c.px), Fx(c.py)); }

int ScoreChainEntry(int index) {
    try {
        const p_engine::Lua::StackValue inter = GameConfigState().GetGlobal("g_interface");
        // When g_interface is not a table, the fallback is not one either, so the result is 0; a
        // Lua error also gives 0.
        const p_engine::Lua::StackValue list = inter.IsTable() ? inter.GetField("score_chain") : inter;
        if (list.IsTable()) return LuaToInt(list.GetIndex(index));
    } catch (const p_engine::Lua::Error&) {
    }
    return 0;
}

void PayChainTotal() {
    FieldState& f = State();
    const int links = std::min(f.chain_length, kCellCount);
    // The chain entry plus the per-link bonuses, all times combo. With combo 2 and one locked link
    // in a chain of 6, the total is (score_chain[7] + score_lock) * 2.
    int total = ScoreChainEntry(ChainScoreIndex(links)) * f.combo;
    const int bonus = InterfaceValue("score_chain_bonus"), tile = InterfaceValue("score_chain_tile"),
              lock = InterfaceValue("score_lock");
    for (int i = 0; i < links; ++i) {
        const _G_DRAG_LINK& l = f.drag_chain[i];
        const _G_FIELD_CELL& c = f.board.Cell(l.x, l.y);
        if (IsBombOrPattern(f.board.Element(l.x, l.y).kind)) total += bonus * f.combo;
        if (c.tile_layers > 0) total += tile * f.combo;
        if (c.lock > 0) total += lock * f.combo;
    }
    if (links > 0) {
        const _G_FIELD_CELL& end = f.board.Cell(f.drag_chain[links - 1].x, f.drag_chain[links - 1].y);
        // Paid at the chain's last link, and only for a non-empty chain.
        _G_INT_TIMER::AddScore(5, total, Fx(end.px), Fx(end.py));
        if (f.combo > 1) _G_INT_TIMER::ShowCombo(f.combo, Fx(end.px), Fx(end.py));
    }
    // Clearing coin_step_done lets the current pass place coins, and clearing the pending flag
    // keeps the total from being paid twice.
    f.coin_step_done = 0;
    f.chain_score_pending = 0;
}

// Steps a to r for an occupied cell.
void ApplyToElement(int x, int y, int k, int t) {
    FieldState& f = State();
    _G_FIELD_CELL& c = f.board.Cell(x, y);
    _G_FIELD_ELEMENT& e = f.board.Element(x, y);
    const float px = Fx(c.px), py = Fx(c.py);
    // The first element hit of a removal pays the chain total before its own scores.
    if (f.chain_score_pending) PayChainTotal();
    const bool special = IsBombOrPattern(e.kind);
    const bool chip = IsChipKind(e.kind);
    // Only hits scheduled after time 0 earn these extra scores.
    if (special && t > 0) Score(InterfaceValue("score_chain_bonus"), c);
    if (special) p_engine::PlaySound("g_lightning", -1000);
    if (chip && c.lightning_hit && !c.combo_marked && c.lock == 0 && t > 0) {
        Score(InterfaceValue("score_flying_bomb"), c);
        p_engine::PlaySound("g_lightning_delete", -1000);
    }
    if (chip && c.combo_marked && t > 0) Score(InterfaceValue("score_element_combo"), c);
    if (e.kind == EL_STONE) {
        BreakStone(x, y);
        _G_INT_TASK::AddProgress(9, 1, 0);
    }
    if (e.kind == EL_TRIGGER) FireTrigger(x, y);
    if (e.kind == EL_TIME && c.lock == 0) _G_INT_TIMER::AddTime(2, 100, px, py, 0);
    c.removed_flag = 1;
    // Locked, black, gem, medallion, chest and key elements stay in their cell.
    if (c.lock == 0 && !e.is_black && e.kind != EL_GEM && e.kind != EL_MEDALLION && e.kind != EL_CHEST &&
        e.kind != EL_KEY) {
        e.present = 0;
        if (c.occupied) {
            c.occupied = 0;
            c.emptied = 1;
        } else {
            c.emptied = 0;
        }
    }
    if (e.kind >= 9 && e.kind <= 19 && !e.is_black) BlowAwayElement(x, y);
    if (e.has_feather && c.lock == 0 && !e.is_black) {
        _G_INT_TIMER::AddGold(8, 1, px, py, 0);
        _G_INT_TASK::AddProgress(6, 1, 0);
        e.has_feather = 0;
    }
    if (e.kind == EL_COIN && c.lock == 0) {
        _G_INT_TIMER::AddGold(6, 100, px, py, 0);
        _G_INT_TASK::AddProgress(7, 1, 0);
    }
    if (e.kind == EL_COIN_BUNDLE && c.lock == 0) {
        _G_INT_TIMER::AddGold(7, 100, px, py, 0);
        _G_INT_TASK::AddProgress(7, 1, 0);
    }
    if (chip && !e.is_black && c.lock == 0) {
        // A chip the hero collects does not fly off; any other chip does.
        if (_G_INT_HERO::CollectChip(e.skin, px, py))
            c.blown_away = 0;
        else
            BlowAwayElement(x, y);
        _G_INT_TASK::AddProgress(8, 1, e.skin);
    }
    // Stones and black chips leave the tile layers alone.
    if (e.kind != EL_STONE && !e.is_black) HitTile(x, y, k, f.mark_group);
    // On losing its coat, the chip scores, gets a new node and keeps its cell.
    if (e.is_black && c.lock == 0 && e.kind != EL_GEM) {
        e.is_black = 0;
        BreakBlackChip(x, y);
        Score(InterfaceValue("score_blackchip"), c);
        CreateElementNode(x, y);
        PlaceNode(e.node, c.px, c.py);
    }
    HitLock(x, y, k);
}

// A link that cannot turn into a coin.
bool NoCoinOn(const _G_DRAG_LINK& l, bool bonusLevel) {
    const FieldBoard& b = State().board;
    const _G_FIELD_CELL& c = b.Cell(l.x, l.y);
    const int kind = b.Element(l.x, l.y).kind;
    // Locked links, links without an element and kinds 15 to 32 take no coin.
    if (c.lock || kind == -1 || (kind >= 15 && kind <= 32)) return true;
    if (bonusLevel && l.y >= 2) {
        const _G_FIELD_CELL& above = b.Cell(l.x, l.y - 1);
        const _G_FIELD_ELEMENT& e = b.Element(l.x, l.y - 1);
        // On a bonus level, a chest standing right above a link also blocks the coin.
        if (above.exists && above.occupied && e.present && e.kind == EL_CHEST) return true;
    }
    return false;
}

void PlaceCoins() {
    FieldState& f = State();
    const int links = std::min(f.chain_length, kCellCount);
    f.coin_step_done = links;
    int coins = CoinsForChain(links);
    const _PROFILE& p = Profile();
    const bool bonusLevel = _LEVEL_SESSION::levelMode == "bonus";
    // Level_common 0 of chapter 0 gives no coins.
    if (p.chapter == 0 && p.level_common == 0) coins = 0;
    if (bonusLevel && GameConfig().is_bonus_level_collapse && !GameConfig().is_collapse_coins) coins = 0;
    // Coins go from the chain's end backwards, skipping blocked links, until they run out.
    for (int i = links - 1; i >= 0 && coins > 0; --i) {
        const _G_DRAG_LINK& l = f.drag_chain[i];
        if (NoCoinOn(l, bonusLevel)) continue;
        --coins;
        _G_FIELD_CELL& c = f.board.Cell(l.x, l.y);
        _G_FIELD_ELEMENT& e = f.board.Element(l.x, l.y);
        e.present = 1;
        c.occupied = 1;
        e.kind = EL_COIN;
        e.skin = -1;
        // The appear effect takes the first free attached slot; with none free, the coin still
        // appears, just without it.
        for (_G_ATTACHED_EFFECT& a : f.attached_effects) {
            if (a.used) continue;
            a.used = 1;
            a.id = f.effect_pool_1.AddAt("rom_poyavl_moneta", "rom_poyavl_moneta", Fx(c.px), Fx(c.py));
            a.x = l.x;
            a.y = l.y;
            break;
        }
        p_engine::PlaySound("g_coin_app", -1000);
        CreateElementNode(l.x, l.y);
        PlaceNode(e.node, c.px, c.py);
    }
}

}  // namespace

// A chain of 8 gives 2 coins; fewer than 5 links give none.
int CoinsForChain(int links) { return links >= 9 ? 3 : links >= 7 ? 2 : links >= 5 ? 1 : 0; }

// The entry is links + 1, capped at the table's 15 entries: 3 links read entry 4, and 20 links
// read entry 15.
int ChainScoreIndex(int links) { return std::min(links + 1, kScoreChainEntries); }

void ScoreChain() {
    FieldState& f = State();
    // An entry applied in this pass still counts: the removal ends in a
    // pass that finds nothing left.
    bool pending = false;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            _G_FIELD_CELL& c = f.board.Cell(x, y);
            // Cells outside the chain and monolith cells are skipped.
            if (!c.exists || !c.in_chain || c.monolith != -1) continue;
            _G_FIELD_ELEMENT& e = f.board.Element(x, y);
            for (int k = 0; k < kHitSlots; ++k) {
                const int t = e.hit_times[k];
                if (t < 0 || e.hit_done[k]) continue;
                pending = true;
                // The hit was counted as pending before this check, so a hit not yet due still
                // keeps the removal going.
                if (t > f.removal_clock) continue;
                e.hit_done[k] = 1;
                if (c.occupied) {
                    ApplyToElement(x, y, k, t);
                } else {
                    // An empty cell still loses a tile layer when it has one, and a lock level.
                    if (c.tile_layers > 0) HitTile(x, y, k, f.mark_group);
                    HitLock(x, y, k);
                }
            }
        }
    }
    // Every immediate hit is applied as soon as it is visited, so the coins
    // come in the pass that paid the chain.
    if (f.coin_step_done == 0) PlaceCoins();
    // The removal ends here: kinds of -1 are reset to 0, the turn moves on and the element marks
    // are cleared.
    if (!pending && !f.monolith_hits_pending) {
        for (_G_FIELD_ELEMENT& e : f.board.elements)
            if (e.kind == -1) e.kind = 0;
        ++f.turn_phase;
        f.specials_running = 0;
        ClearElementMarks();
    }
}

void HitTile(int x, int y, int k, int group) {
    if (k < 0 || k >= kHitSlots || group < 0 || group >= kMarkGroups) return;
    FieldState& f = State();
    _G_FIELD_CELL& c = f.board.Cell(x, y);
    // Only an unlocked cell whose slot was cleared for a tile hit loses a layer.
    if (c.lock != 0 || c.tile_hit_ok[k] != 1) return;
    if (c.tile_layers > 0) {
        _G_INT_TIMER::AddGold(4, 100, Fx(c.px), Fx(c.py), 0);
        _G_INT_TASK::AddProgress(1, 1, 0);
    }
    // A cell at 0 layers drops below zero here and is put back at 0, with no node made.
    if (--c.tile_layers < 0) {
        c.tile_layers = 0;
        return;
    }
    // Only 0 to 2 remaining layers get a new tile node: hitting 4 layers leaves 3, and nothing is
    // drawn.
    if (c.tile_layers > 2) return;
    CreateTileNode(x, y, c.tile_layers);
    for (int slot = 0; slot < kCellCount; ++slot) {
        _G_MARK& m = f.marks[slot][group];
        if (m.marked) continue;
        m.marked = 1;
        f.tile_hits_pending = 1;
        const int saved = f.mark_group;
        // CreateTileHitNode writes into the current mark_group, so the group is set for the call
        // and restored afterwards.
        f.mark_group = group;
        CreateTileHitNode(c.tile_layers, slot);
        f.mark_group = saved;
        break;
    }
}

void HitLock(int x, int y, int k) {
    if (k < 0 || k >= kHitSlots) return;
    FieldState& f = State();
    _G_FIELD_CELL& c = f.board.Cell(x, y);
    if (c.lock <= 0) return;
    BreakLock(x, y);
    --c.lock;
    // Only a hit scheduled after time 0 scores the lock.
    if (f.board.Element(x, y).hit_times[k] > 0) Score(InterfaceValue("score_lock"), c);
    if (c.lock > 0)
        CreateLockNode(x, y);
    else
        c.lock = 0;
}

void CreateTileHitNode(int layers, int slot) {
    FieldState& f = State();
    // A slot outside the cells is ignored.
    if (slot < 0 || slot >= kCellCount) return;
    f.marks[slot][f.mark_group].node = p_engine::GetNode(field::TileHitNodeId(layers));
}

}  // namespace _G_GAMEFIELD
}  // namespace game
