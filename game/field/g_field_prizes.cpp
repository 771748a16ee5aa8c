/*
 * Carries prizes between the board and flight effects in effect_pool_2, all through the shared
 * State(). LaunchCoins marks random plain chips and records each coin flight in a coin slot.
 * LandCoins turns a chip into a coin once its flight node is gone. Chests and keys resting at the
 * bottom leave through CollectAtBottom into chest or key slots; UpdateChests pays and UpdateDoors
 * opens matching doors once a flight slows below kArrived, and WaitForDoors clears the door
 * effects. Freeing a slot calls CollectWaiting, so elements that found every slot busy leave
 * later; medallion pieces fall through DropMedallion and UpdateFallingPrizes.
 */
#include "game/field/g_field_prizes.h"

#include <algorithm>
#include <cmath>
#include <boost/format.hpp>

#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "game/field/g_bombs.h"
#include "game/field/g_element_kind.h"
#include "game/field/g_field_refill.h"
#include "game/field/g_field_update.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_int_med.h"
#include "game/level/g_int_task.h"
#include "game/level/g_int_timer.h"
#include "game/shell/game_config.h"
#include "game/shell/game_time.h"
#include "game/shell/level_session.h"
#include "game/shell/lua_text.h"

namespace game {
namespace _G_GAMEFIELD {
namespace {

constexpr const char* kSource = "g_field_prizes";
// The only hero power during which LaunchCoins throws coins at once instead of queuing them.
constexpr int kAphrodite = 8;
// LaunchCoins leaves at least this many plain chips: with 12 plain chips and 10 coins asked, n =
// min(10, 12 - 5) = 7 are thrown and 3 are queued.
constexpr int kChipsKept = 5;
// Screen point where chest and key flights end.
constexpr float kShowX = 512, kShowY = 400;
// Left of this the chest or key turns right on its way to the middle.
constexpr int kShowSplitX = 400;
// A chest or key flight whose velocity falls below this counts as arrived; PoolVelocity gives 0
// for a node no longer in the pool, so that counts as arrived too.
constexpr float kArrived = 4.0f;
// Medallion pieces start their fall this far above the top of the screen.
constexpr float kPieceStartY = -50;

float Fx(int v) { return static_cast<float>(v); }

void Sound(const char* id) { p_engine::PlaySound(id, -1000); }

// A coin may land on a settled plain chip no other coin has chosen.
bool CoinLandsOn(const _G_FIELD_CELL& c, const _G_FIELD_ELEMENT& e) {
    // hero_struck keeps a chip already chosen by a coin in the air from being chosen again, so
    // each coin has its own chip.
    return c.exists && c.occupied && IsChipKind(e.kind) && !e.hero_struck && c.lock == 0 && !e.is_black;
}

// The chips that count for the five a launch leaves.
int PlainChips() {
    const FieldBoard& b = State().board;
    int n = 0;
    for (int i = 0; i < kCellCount; ++i) {
        const _G_FIELD_CELL& c = b.cells[i];
        const _G_FIELD_ELEMENT& e = b.elements[i];
        // Same test as CoinLandsOn but without hero_struck, so chips already targeted by a coin
        // still count toward the five kept.
        n += c.exists && c.occupied && IsChipKind(e.kind) && c.lock == 0 && !e.is_black;
    }
    return n;
}

// A cell with no existing cell below it also counts as the bottom of its column, so elements leave
// above holes in the grid.
bool AtBottom(int x, int y) { return y == kRows - 1 || !State().board.Cell(x, y + 1).exists; }

// Returns -1 when every slot is in use; callers treat that as "wait".
int FreeSlot(const _G_FLIGHT_SLOT* slots, int count) {
    for (int i = 0; i < count; ++i)
        if (!slots[i].used) return i;
    return -1;
}

// The velocity of a pool node's effect; a node that has left the pool (or
// has no effect) has stopped.
float PoolVelocity(const _NODE_POOL_1000& pool, int id, float* x, float* y) {
    // x and y are written only when the node is found, so callers preset them with a fallback
    // position that stays in use once the node has left the pool.
    const int slot = pool.Find(id);
    if (slot < 0 || !pool.node[slot]) return 0;
    *x = pool.node[slot]->GetPosition().x;
    *y = pool.node[slot]->GetPosition().y;
    const p_engine::FxPtr& fx = pool.node[slot]->GetFx();
    return fx ? fx->GetVelocity() : 0;
}

// Keeps the number put into key and door node names within 1..3: type 0 gives 1, type 5 gives 3.
int KeyType(int type) { return std::clamp(type, 1, 3); }

// Chests or keys that waited at the bottom for a free slot go now.
void CollectWaiting(int kind) {
    FieldBoard& b = State().board;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            const _G_FIELD_ELEMENT& e = b.Element(x, y);
            // Only resting elements are passed on; CollectAtBottom checks again that the cell is
            // at the bottom of its column.
            if (b.Cell(x, y).exists && b.Cell(x, y).occupied && e.present && !e.falling && e.kind == kind)
                CollectAtBottom(x, y);
        }
}

void DrawChestPrize(const _G_FIELD_ELEMENT& e, _G_FLIGHT_SLOT& slot) {
    // Index k of this array is prize kind k for ChestPrizeKind and PayChest, so the order must
    // match.
    const PrizeTriple* prizes[] = {&e.prize_score, &e.prize_gold, &e.prize_phoenix, &e.prize_time, &e.prize_coins};
    int weights[5], sum = 0;
    for (int i = 0; i < 5; ++i) {
        // Negative weights count as 0. With weights 3, 0, 2, 0, 5 the sum is 10, and a draw of 4
        // passes score (0..2) and gold (empty) and lands in phoenix (3..4), so prize_kind is 2.
        weights[i] = std::max(0, prizes[i]->weight);
        sum += weights[i];
    }
    // A chest whose weights are all zero gets kind -1 and the range 0..0, which PayChest ignores.
    slot.prize_kind = sum > 0 ? ChestPrizeKind(weights, RandomInt(0, sum)) : -1;
    slot.prize_min = slot.prize_kind >= 0 ? prizes[slot.prize_kind]->min : 0;
    slot.prize_max = slot.prize_kind >= 0 ? prizes[slot.prize_kind]->max : 0;
}

// The element leaves its cell.
void TakeOff(_G_FIELD_CELL& c, _G_FIELD_ELEMENT& e) {
    e.present = 0;
    c.occupied = 0;
    c.emptied = 1;
}

bool CollectChest(int x, int y) {
    FieldState& f = State();
    _G_FIELD_CELL& c = f.board.Cell(x, y);
    _G_FIELD_ELEMENT& e = f.board.Element(x, y);
    const int s = FreeSlot(f.chest_slots, 5);
    // Five chests still open: this one waits at the bottom for a slot.
    if (s < 0) return false;
    TakeOff(c, e);
    _G_FLIGHT_SLOT& slot = f.chest_slots[s];
    // Stays raised until UpdateChests finds no chest slot in use.
    f.chests_pending = 1;
    slot.used = 1;
    slot.px = c.px;
    slot.py = c.py;
    ++f.prize_counts.chests_out;
    _G_INT_TASK::AddProgress(5, 1, 0);
    slot.flight_id = f.effect_pool_2.AddFromTo("sunduk_show", c.px < kShowSplitX ? "sunduk_show_right" : "sunduk_show_left",
                                               Fx(c.px), Fx(c.py), kShowX, kShowY);
    Sound("g_chest_show");
    // Must come before SpawnElements: refilling may move another element into this cell, and
    // MoveDown then swaps or zeroes the cell's prize triples.
    DrawChestPrize(e, slot);
    SpawnElements();
    ClearElementMarks();
    return true;
}

bool CollectKey(int x, int y) {
    FieldState& f = State();
    _G_FIELD_CELL& c = f.board.Cell(x, y);
    _G_FIELD_ELEMENT& e = f.board.Element(x, y);
    const int s = FreeSlot(f.key_slots, 3);
    // Three keys in flight: this one waits at the bottom for a slot.
    if (s < 0) return false;
    TakeOff(c, e);
    _G_FLIGHT_SLOT& slot = f.key_slots[s];
    // doors_pending holds back FindChains in SpawnElements until UpdateDoors has seen every key
    // arrive.
    f.doors_pending = 1;
    slot.used = 1;
    // The door type travels with the key; UpdateDoors opens the cells whose door_type equals it.
    slot.type = e.door_type;
    ++f.prize_counts.keys_out;
    const std::string node = (boost::format("rom_klyuch_%1%") % KeyType(e.door_type)).str();
    slot.flight_id = f.effect_pool_2.AddFromTo(node, c.px < kShowSplitX ? "key_show_right" : "key_show_left",
                                               Fx(c.px), Fx(c.py), kShowX, kShowY);
    Sound("g_chest_show");
    return true;
}

void PayChest(const _G_FLIGHT_SLOT& slot, float x, float y) {
    FieldState& f = State();
    // The amount is drawn once per payout from the chest's min..max.
    const int amount = RandomInt(slot.prize_min, slot.prize_max);
    switch (slot.prize_kind) {
        case 0: _G_INT_TIMER::AddScore(0, amount, x, y); break;
        case 1: _G_INT_TIMER::AddGold(0, amount, x, y, 0); break;
        case 2: _G_INT_TIMER::AddGold(8, amount, x, y, 0); break;
        case 3: _G_INT_TIMER::AddTime(3, amount, x, y, 0); break;
        case 4:
            // Coin prizes are not thrown here: they add to coin_launch_count with
            // coin_launch_pending raised, and only the amount is shown.
            f.coin_launch_count += amount;
            f.coin_launch_pending = 1;
            _G_INT_TIMER::ShowPrizeAmount(0, amount, x, y, 0);
            break;
        default: break;  // a chest without weights
    }
}

// The piece of a falling-prize record lands on its cell's element.
bool PieceMayLand(const _G_FALLING_PRIZE& p) {
    // Outside the grid, or on a cell that does not exist, the answer is true so the record is
    // freed; UpdateFallingPrizes then places nothing.
    if (!InGrid(p.cell_x, p.cell_y)) return true;
    const FieldBoard& b = State().board;
    const _G_FIELD_CELL& c = b.Cell(p.cell_x, p.cell_y);
    const _G_FIELD_ELEMENT& e = b.Element(p.cell_x, p.cell_y);
    // A chest, a key or another part would be lost under the piece, and a
    // piece on an empty or moving cell would be lost itself: it waits.
    if (!c.exists) return true;
    return c.occupied && e.present && !e.falling && c.monolith == -1 && e.kind != EL_CHEST && e.kind != EL_KEY &&
           e.kind != EL_MEDALLION;
}

p_engine::NodePtr PieceNode() {
    const std::string& id = _G_INT_MED::pieceNodeId;
    // Without a configured piece node id, a plain node is created.
    return id.empty() ? p_engine::CreatePlainNode() : p_engine::GetNode(id);
}

}  // namespace

int CoinCandidates() {
    const FieldBoard& b = State().board;
    int n = 0;
    for (int i = 0; i < kCellCount; ++i) n += CoinLandsOn(b.cells[i], b.elements[i]);
    return n;
}

// The position arguments are not read. For every coin the candidate list in chip_cells is rebuilt,
// so a chip just marked hero_struck drops out of later picks.
void LaunchCoins(float, float, int count) {
    FieldState& f = State();
    if (count <= 0) return;
    // Counted here once; a relaunch from the queue first takes its count back out.
    f.prize_counts.coins_asked += count;
    // Another hero's power owns the field: the coins wait for its end.
    if (f.hero_power_active && f.hero_power != kAphrodite) {
        f.coin_queue += count;
        return;
    }
    // Only a chain being dragged is dropped; a removal's own chain stays.
    if (f.turn_phase == 3) CancelSelection();
    // Each coin's start delay lies between entries 1 and 2 of the coin_fly_pause interface array.
    const int flyMin = InterfaceArrayEntry("coin_fly_pause", 1), flyMax = InterfaceArrayEntry("coin_fly_pause", 2);
    // With kChipsKept or fewer plain chips, n is 0 or negative, the loop does nothing and every
    // coin is queued.
    int n = std::min(count, PlainChips() - kChipsKept);
    f.prizes_falling = 1;
    int thrown = 0;
    for (int k = 0; k < n; ++k) {
        int candidates = 0;
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < kColumns; ++x)
                if (CoinLandsOn(f.board.Cell(x, y), f.board.Element(x, y))) f.chip_cells[candidates++] = {x, y};
        if (candidates == 0) break;
        const int s = FreeSlot(f.coin_slots, 50);
        if (s < 0) break;
        const CellXY at = f.chip_cells[RandomInt(0, candidates)];
        const _G_FIELD_CELL& c = f.board.Cell(at.x, at.y);
        f.board.Element(at.x, at.y).hero_struck = 1;
        const int delay = RandomInt(flyMin, flyMax);
        // The fly sound and the effect's pause use the same delay, so each sound starts with its
        // coin.
        _LEVEL_SESSION::DelayedCalls().Add([] { p_engine::PlaySound("g_coin_fly", -1000); }, delay);
        // The coin comes in along a line at 1.0472 rad (60 degrees) from y = -100. Since cos/sin
        // is about 0.577, a cell at py = 300 gives a start 400 * 0.577, about 231 pixels, left of
        // px.
        const float sx = Fx(c.px) - Fx(c.py + 100) * std::cos(1.0472f) / std::sin(1.0472f);
        const int id = f.effect_pool_2.AddFromTo("moneta_fly", "moneta_fly", sx, -100, Fx(c.px), Fx(c.py));
        // coins_landing keeps LaunchQueuedCoins out until LandCoins sees every coin slot free.
        f.coins_landing = 1;
        _G_FLIGHT_SLOT& slot = f.coin_slots[s];
        slot.used = 1;
        slot.flight_id = id;
        slot.x = at.x;
        slot.y = at.y;
        // The pause is set only when the node and its effect exist.
        const int poolSlot = f.effect_pool_2.Find(id);
        if (poolSlot >= 0 && f.effect_pool_2.node[poolSlot] && f.effect_pool_2.node[poolSlot]->GetFx())
            f.effect_pool_2.node[poolSlot]->GetFx()->SetPause(static_cast<float>(delay), 0);
        ++thrown;
    }
    // Too few chips, no candidate or every slot busy: the rest wait.
    f.coin_queue += count - thrown;
}

void LaunchQueuedCoins() {
    FieldState& f = State();
    // Runs only at turn phase 3, with the field at rest, no hero power at all, no coins landing
    // and no chain being built.
    if (f.coin_queue <= 0 || f.hero_power_active || f.coins_landing || f.turn_phase != 3 || f.chain_length > 0 ||
        f.chain_active || !FieldIsQuiet())
        return;
    if (PlainChips() <= kChipsKept || CoinCandidates() == 0) return;
    const int count = f.coin_queue;
    f.coin_queue = 0;
    // Counted once, when first asked for.
    f.prize_counts.coins_asked -= count;
    // LaunchCoins queues again whatever it cannot throw, which is why coin_queue is cleared first.
    LaunchCoins(0, 0, count);
}

void LandCoins() {
    FieldState& f = State();
    // Counts the slots still in flight after this pass: each used slot adds one, and a finished
    // one takes it back.
    int pending = 0;
    for (_G_FLIGHT_SLOT& slot : f.coin_slots) {
        if (!slot.used) continue;
        ++pending;
        if (!f.effect_pool_2.IsGone(slot.flight_id)) continue;
        slot.used = 0;
        --pending;
        // A slot outside the grid is only freed.
        if (!InGrid(slot.x, slot.y)) continue;
        const _G_FIELD_CELL& c = f.board.Cell(slot.x, slot.y);
        _G_FIELD_ELEMENT& e = f.board.Element(slot.x, slot.y);
        // The mark is cleared whether or not the chip is still there, so the cell can be chosen
        // again.
        e.hero_struck = 0;
        // Its chip went meanwhile: the coin comes again later.
        if (!c.exists || !c.occupied || !e.present) {
            ++f.coin_queue;
            continue;
        }
        // The chip becomes a coin in place: kind and skin change, and a new node is made at the
        // cell.
        e.kind = EL_COIN;
        e.skin = -1;
        ++f.prize_counts.coins_landed;
        CreateElementNode(slot.x, slot.y);
        PlaceNode(e.node, c.px, c.py);
        f.effect_pool_2.Add("g_moneta_land", "", true, false, Fx(c.px), Fx(c.py), 0, 0);
    }
    // The refill runs once, when the last coin of a launch is down.
    if (pending == 0) {
        SpawnElements();
        f.coins_landing = 0;
    }
}

int ChestPrizeKind(const int weights[5], int r) {
    int from = 0;
    for (int k = 0; k < 5; ++k) {
        // Walks cumulative ranges [from, from + weight): a zero weight gives an empty range and is
        // never chosen, and r outside 0..sum-1 falls through to -1.
        if (r >= from && r < from + weights[k]) return k;
        from += weights[k];
    }
    return -1;
}

void CollectAtBottom(int x, int y) {
    if (!InGrid(x, y)) return;
    FieldState& f = State();
    _G_FIELD_CELL& c = f.board.Cell(x, y);
    _G_FIELD_ELEMENT& e = f.board.Element(x, y);
    if (!c.exists || !c.occupied || !e.present || !LeavesAtBottom(e.kind) || !AtBottom(x, y)) return;
    const float px = Fx(c.px), py = Fx(c.py);
    switch (e.kind) {
        // Chests and keys are handled wholly by their own routines, which leave the element in
        // place when no slot is free; CollectWaiting retries them later.
        case EL_CHEST: CollectChest(x, y); return;
        case EL_KEY: CollectKey(x, y); return;
        case EL_STONE:
            TakeOff(c, e);
            // A negative stone_variant is shown as variant 0.
            f.effect_pool_1.AddAt((boost::format("kamen_%1%") % std::max(0, e.stone_variant)).str(), "kamen_vniz", px,
                                  py);
            _G_INT_TASK::AddProgress(9, 1, 0);
            Sound("g_stone_down");
            break;
        case EL_GEM:
            TakeOff(c, e);
            _G_INT_TASK::AddProgress(2, 1, 0);
            _G_INT_TIMER::AddGold(5, 100, px, py, e.gems_left);
            break;
        // Of the kinds LeavesAtBottom accepts, only the medallion reaches this branch; its part
        // goes to _G_INT_MED.
        default:
            TakeOff(c, e);
            _G_INT_MED::AddPart(px, py);
            break;
    }
    BlowAwayElement(x, y);
    SpawnElements();
}

void UpdateDoors() {
    FieldState& f = State();
    int pending = 0;
    bool opened = false, freed = false;
    // A key still moving at kArrived or faster is in flight. Otherwise it opens every occupied
    // cell whose door_type equals its own, and each door gets an opening effect in a door slot.
    for (_G_FLIGHT_SLOT& key : f.key_slots) {
        if (!key.used) continue;
        ++pending;
        float kx = kShowX, ky = kShowY;
        // A key whose node has left the pool has arrived.
        if (PoolVelocity(f.effect_pool_2, key.flight_id, &kx, &ky) >= kArrived) continue;
        --pending;
        key.used = 0;
        freed = true;
        ++f.prize_counts.keys_arrived;
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < kColumns; ++x) {
                _G_FIELD_CELL& c = f.board.Cell(x, y);
                _G_FIELD_ELEMENT& e = f.board.Element(x, y);
                if (!c.exists || !c.occupied || e.door_type != key.type) continue;
                // door_wait is raised for each matching door; WaitForDoors lowers it once the door
                // effects are gone.
                f.door_wait = 1;
                opened = true;
                const int s = FreeSlot(f.door_slots, 30);
                if (s < 0) continue;
                _G_FLIGHT_SLOT& door = f.door_slots[s];
                door.used = 1;
                door.flight_id = f.effect_pool_2.AddAt(
                    (boost::format("rom_otkriv_dver_%1%") % KeyType(key.type)).str(), "rom_otkriv_dver", Fx(c.px),
                    Fx(c.py));
                e.present = 0;
                e.door_type = 0;
                e.kind = 0;
                c.occupied = 0;
            }
        // The key's flight node is replaced by a vanishing effect at its last known position, or
        // at (kShowX, kShowY) if it had left the pool.
        f.effect_pool_2.Remove(key.flight_id);
        f.effect_pool_2.AddAt((boost::format("rom_klyuch_%1%") % KeyType(key.type)).str(), "key_dis", kx, ky);
        Sound("g_chest_dis");
    }
    if (pending == 0) f.doors_pending = 0;
    if (opened) Sound("g_door_open");
    // A freed key slot lets keys waiting at the bottom fly now.
    if (freed) CollectWaiting(EL_KEY);
}

void WaitForDoors() {
    FieldState& f = State();
    int pending = 0;
    for (_G_FLIGHT_SLOT& door : f.door_slots) {
        if (!door.used) continue;
        ++pending;
        if (!f.effect_pool_2.IsGone(door.flight_id)) continue;
        door.used = 0;
        --pending;
    }
    if (pending == 0) {
        // door_wait is cleared before SpawnElements, because SpawnElements only searches chains
        // while door_wait and doors_pending are both 0.
        f.door_wait = 0;
        SpawnElements();
    }
}

void UpdateChests() {
    FieldState& f = State();
    int pending = 0;
    bool freed = false;
    for (_G_FLIGHT_SLOT& chest : f.chest_slots) {
        if (!chest.used) continue;
        ++pending;
        // A chest whose node has left the pool pays where it left the field.
        float x = Fx(chest.px), y = Fx(chest.py);
        if (PoolVelocity(f.effect_pool_2, chest.flight_id, &x, &y) >= kArrived) continue;
        Sound("g_chest_prize");
        --pending;
        chest.used = 0;
        freed = true;
        ++f.prize_counts.chests_paid;
        // Paid at the node's last position, so the prize shows where the chest stopped.
        PayChest(chest, x, y);
        f.effect_pool_2.Remove(chest.flight_id);
        f.effect_pool_2.AddAt("sunduk_dis", "sunduk_dis", x, y);
        Sound("g_chest_dis");
    }
    if (pending == 0) f.chests_pending = 0;
    // A freed chest slot lets chests waiting at the bottom leave now.
    if (freed) CollectWaiting(EL_CHEST);
}

CellXY MedalCell() {
    try {
        // Reads levels_med[levelId].pos as {x, y}. A missing table anywhere along the way, or a
        // Lua error, yields the default CellXY, which callers test with IsNone.
        const p_engine::Lua::StackValue table = GameConfigState().GetGlobal("levels_med");
        const p_engine::Lua::StackValue row = table.IsTable() ? table.GetField(_LEVEL_SESSION::levelId) : table;
        const p_engine::Lua::StackValue pos = row.IsTable() ? row.GetField("pos") : row;
        if (!pos.IsTable()) return {};
        const CellXY cell{LuaToInt(pos.GetIndex(1)), LuaToInt(pos.GetIndex(2))};
        if (InGrid(cell.x, cell.y)) return cell;
        // A cell outside the grid is logged and treated as no cell.
        P_LOG(p_engine::LOG_ERROR, kSource,
              boost::format("levels_med.%1%.pos (%2%, %3%) is outside the field; no piece falls") %
                  _LEVEL_SESSION::levelId % cell.x % cell.y);
    } catch (const p_engine::Lua::Error&) {
    }
    return {};
}

void DropMedallion() {
    FieldState& f = State();
    // Raised before the lookup; with no cell and no record in use, UpdateFallingPrizes lowers it
    // on its next pass.
    f.prizes_falling = 1;
    const CellXY cell = MedalCell();
    if (cell.IsNone()) return;
    // Only the first free record is used; when every record is busy, no piece falls.
    for (_G_FALLING_PRIZE& p : f.falling_prizes) {
        if (p.in_use) continue;
        p.in_use = 1;
        p.cell_x = cell.x;
        p.cell_y = cell.y;
        p.node = PieceNode();
        const _G_FIELD_CELL& c = f.board.Cell(cell.x, cell.y);
        // Two effects run together: a trail effect in effect_pool_7 and the piece node's own fall,
        // both from kPieceStartY down to the cell.
        f.effect_pool_7.AddFromTo("med_gf_train", "medalyon_padenie", Fx(c.px), kPieceStartY, Fx(c.px), Fx(c.py));
        p.bounce_due = 1;
        p.node->StartFx("medalyon_padenie");
        if (p.node->GetFx()) p.node->GetFx()->SetCoords(Fx(c.px), kPieceStartY, Fx(c.px), Fx(c.py), 1);
        ++f.prize_counts.pieces_dropped;
        return;
    }
}

// Each record passes through three stages: the fall effect runs, then the bounce plays once, then
// the piece waits for PieceMayLand and turns its cell's element into a medallion.
void UpdateFallingPrizes() {
    FieldState& f = State();
    int n = 0;
    for (_G_FALLING_PRIZE& p : f.falling_prizes) {
        if (!p.in_use) continue;
        ++n;
        // Replaced chips do not stop a piece: it lands all the same.
        const p_engine::FxPtr fx = p.node ? p.node->GetFx() : nullptr;
        if (fx && !fx->IsFinished()) continue;
        // At the first end of the fall, the bounce and landing effect start, and the piece lands
        // on a later pass.
        if (p.bounce_due) {
            if (fx) fx->Stop();
            p.bounce_due = 0;
            StartFxOn(p.node, "medalyon_padenie_podskok");
            if (p.node) f.effect_pool_2.Add("med_gf_fall", "", true, false, p.node->GetPosition().x, p.node->GetPosition().y, 0, 0);
            continue;
        }
        if (!PieceMayLand(p)) continue;
        --n;
        if (fx) fx->Stop();
        p.in_use = 0;
        ++f.prize_counts.pieces_landed;
        // The record is freed even when its cell is gone; nothing is placed then.
        if (!InGrid(p.cell_x, p.cell_y) || !f.board.Cell(p.cell_x, p.cell_y).exists) continue;
        _G_FIELD_ELEMENT& e = f.board.Element(p.cell_x, p.cell_y);
        e.kind = EL_MEDALLION;
        e.skin = -1;
        e.node = PieceNode();
        e.node->StartFx("nofx");
        PlaceNode(e.node, e.target_x, e.target_y);
        _G_INT_MED::medalUnderWay = true;
    }
    // With no record in use, the falling flag and the chips_replaced flag set by ReplaceChips are
    // both cleared.
    if (n == 0) {
        f.prizes_falling = 0;
        f.chips_replaced = 0;
    }
}

}  // namespace _G_GAMEFIELD
}  // namespace game
