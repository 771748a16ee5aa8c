// The game field: the 16 by 11 board of a level.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/p_fx.h"
#include "engine/p_node.h"
#include "game/field/g_field_board.h"
#include "game/field/g_hex_grid.h"
#include "game/shell/node_pool.h"

namespace game {
namespace _G_GAMEFIELD {

// One link of the dragged chain, in drag order.
struct _G_DRAG_LINK {
    uint8_t in_use = 0;
    uint8_t spare = 0;
    int x = 0, y = 0;
};

// One link of a candidate chain found by the chain search.
struct _G_CHAIN_LINK {
    uint8_t used = 0;
    int x = 0, y = 0;
    int order = 0;
    uint8_t expanded = 0;
    p_engine::FxPtr effect;
    p_engine::NodePtr node;
};

// A cell's mark in one mark group, with the broken-tile node of that mark.
struct _G_MARK {
    uint8_t marked = 0;
    p_engine::FxPtr effect;
    p_engine::NodePtr node;
};

// A medallion piece falling onto its cell.
struct _G_FALLING_PRIZE {
    uint8_t in_use = 0;
    p_engine::NodePtr node;
    int cell_x = 0, cell_y = 0;
    uint8_t bounce_due = 0;
};

struct _G_EMPTY_CELL {
    uint8_t used = 0;
    int x = 0, y = 0;
};

// An effect of `effect_pool_1` that follows the element of a cell.
struct _G_ATTACHED_EFFECT {
    uint8_t used = 0;
    int id = 0;
    int x = 0, y = 0;
};

// A used flag and a pool id: chests, keys, doors and coins under way.
struct _G_FLIGHT_SLOT {
    uint8_t used = 0;
    int flight_id = -1;
    // A chest's prize (kind -1: a chest without weights pays nothing); a
    // key's door type.
    int prize_kind = 0, prize_min = 0, prize_max = 0;
    int type = 0;
    // The landing cell of a coin; the cell a chest or key left from.
    int x = 0, y = 0;
    int px = 0, py = 0;
};

// Every prize item the field made and every one that reached its end; a
// level's counts must meet once the field is at rest.
struct PrizeCounts {
    int coins_asked = 0, coins_landed = 0;
    int chests_out = 0, chests_paid = 0;
    int keys_out = 0, keys_arrived = 0;
    int pieces_dropped = 0, pieces_landed = 0;
};

constexpr int kMaxChains = 58;
constexpr int kMaxChainLinks = 85;
constexpr int kMarkGroups = 10;

// The whole state of the board of the level in play. One instance, in
// static storage, lives for the game; a level start resets it.
struct FieldState {
    // The level's cells, elements, schedules and totals.
    FieldBoard board;

    _NODE_POOL_1000 effect_pool_1, effect_pool_2, effect_pool_3, effect_pool_4, effect_pool_5, effect_pool_6,
        effect_pool_7, effect_pool_8;
    _NODE_POOL_100 node_pool_100;

    // Drag state.
    uint8_t chain_active = 0;
    int chain_end_x = -1, chain_end_y = -1;
    int chain_kind = -1;
    int chain_skin = -1;
    int chain_cell_count = 0;
    int chain_length = 0;
    int hint_chain = -1;
    int hint_clock = 0;
    uint8_t hint_shown = 0;
    uint8_t chain_changed = 0;
    _G_DRAG_LINK drag_chain[kCellCount];

    // Frame state.
    uint8_t settle_pending = 0;
    uint8_t is_appearing = 0, is_disappearing = 0, fail_disappear_start = 0;
    int removal_clock = 0;
    int appear_clock = 0;
    int turn_phase = 3;
    uint8_t monolith_hits_pending = 0;
    int last_scheduled_hit = 0;
    uint8_t specials_running = 0;
    uint8_t tile_hits_pending = 0;
    int tile_hint_pause = 0, tile_hint_clock = 0;
    int blink_clock = 0, blink_pause = 0;
    uint8_t prizes_falling = 0, chips_replaced = 0;
    int mark_group = 0;
    uint8_t chain_score_pending = 0;
    int coin_step_done = 0;
    uint8_t blow_old_chips = 0;
    int combo = 0;
    int last_chain_kind = -1;
    uint8_t hero_power_active = 0, hero_targeting = 0;
    int chest_tip_clock = 0, monolith_tip_clock = 0, stone_tip_clock = 0;
    uint8_t chain_shaking = 0;
    uint8_t chests_pending = 0, doors_pending = 0;
    int door_wait = 0;
    uint8_t coins_landing = 0, trigger_pending = 0;
    int nomoves_state = 0, nomoves_clock = 0;
    uint8_t bottom_check_pending = 0, blink_wave_done = 0;
    int blink_wave_clock = 0;
    uint8_t blinks_blocked = 0, blinks_off = 0;
    int fall_sound_clock = 0;
    uint8_t fall_sound_lock = 0;
    int coins_pending = 0, coins_to_launch = 0;
    uint8_t coin_launch_pending = 0;
    int coin_launch_count = 0;
    // Coins asked for that could not be thrown yet (a hero power, too few
    // plain chips, every flight slot busy); thrown once the field allows.
    int coin_queue = 0;
    PrizeCounts prize_counts;
    uint8_t collapse_taken = 0, monolith_recount = 0;
    int monolith_sound_count = 0;
    // Bonus levels are played by clicking while this is set.
    uint8_t collapse_mode = 0;
    int chains_found = 0;
    // The combo pass searches with the strict neighbour mode.
    uint8_t combo_check_strict = 0;
    uint8_t combo_fired = 0;
    int combo_wave_time = 0, combo_wave_clock = 0;
    uint8_t black_chip_pending = 0;
    int empty_count = 0;
    uint8_t is_idle = 0, is_shown = 0;
    // The aim marks of a hero power being aimed are shown.
    uint8_t aim_shown = 0;
    // The running hero power: what the firing read and the strikes use.
    int hero_power = 0, hero_rank = 0, power_count = 0, power_phase = 0, power_end_wait = 0, power_clock = 0;
    float hero_slot_x = 0, hero_slot_y = 0;
    int power_delay_min = 0, power_delay_max = 0, power_pause = 0, athena_pause = 0;
    uint8_t neighbour_strike_missed = 0, aim_lower_half = 0, fireball_burst = 0;
    int coin_delay = 0, coin_x = 0, coin_y = 0;
    float zeus_rate_max = 0, zeus_rate_min = 0, zeus_rate_distance = 0;
    int fireball_id = -1;
    float fireball_x = 0, fireball_y = 0;
    int strike_flights[kCellCount] = {};

    p_engine::NodePtr selection_mark_node, selection_mark_node_2;

    CellXY neighbours[kDirections];
    CellXY neighbour_lists[kNeighbourLists][kDirections];
    CellXY pick_cells[kCellCount];
    CellXY chip_cells[kCellCount];
    _G_FALLING_PRIZE falling_prizes[kCellCount];
    _G_CHAIN_LINK chains[kMaxChains][kMaxChainLinks];
    _G_MARK marks[kCellCount][kMarkGroups];
    _G_EMPTY_CELL empty_cells[kCellCount];
    _G_FLIGHT_SLOT chest_slots[5], key_slots[3], door_slots[30], coin_slots[50];
    _G_ATTACHED_EFFECT attached_effects[50];
};

// The field of the level in play.
FieldState& State();

// Starts the field for the level the launcher has just read (its id and
// mode are the session's). False, with an Error line, when the level's
// tables or its file cannot be read; the level is then not playable.
bool Start(const std::string& levelMode);
// Resets the per-level state, loads the level's tables and file, fills the
// empty cells with chips and makes the nodes. False as for Start.
bool Init();
// Every cell out of the field, no cell kept empty.
void ClearCells();
// The two selection-mark nodes of the new level.
void LoadSelectionMarks();
// The mark group the next hero power, trigger, combo or release marks its
// cells with: the first without a mark, else 0.
void AllocMarkGroup();
// Clears the marks of every group (their nodes stay for reuse).
void ClearMarkGroups();
// The neighbours of a cell for a rule (see FindNeighbours); the result is
// kept in `neighbours` and in the mode's row of `neighbour_lists`.
void GetNeighbours(int x, int y, int kind, int mode);

// The marks of a move taken off every cell and element: chain, strikes,
// scheduled hits.
void ClearMoveMarks();
// A random cell, rows first, among those `eligible` accepts (kept in
// `pick_cells`); (-1, -1) when none is.
CellXY PickRandomCell(const std::function<bool(const _G_FIELD_CELL&, const _G_FIELD_ELEMENT&)>& eligible);

// An integer of `g_interface` (a score, a pause); 0 when missing.
int InterfaceValue(const char* key);
// Entry `index` (from 1) of a `g_interface` array; 0 with an Error line
// when the key is not an array.
int InterfaceArrayEntry(const char* key, int index);

// Node helpers that accept an empty node (a board loaded without nodes).
void StartFxOn(const p_engine::NodePtr& node, const char* fxId);
// Moves the node to (x, y), restarting its effect there.
void PlaceNode(const p_engine::NodePtr& node, int x, int y);

// Node work of the set-up: each makes the record's node from its state.
void CreateTileNode(int x, int y, int layers);
void CreateElementNode(int x, int y);
void CreateBlackChipNode(int x, int y, bool quiet);
void CreateMonolithNode(int x, int y);
void CreateLockNode(int x, int y);
// The monolith node for the cell's current level (a megamonolith is not
// handled here).
void UpdateMonolithNode(int x, int y);
// Called when the level starts and when it closes.
void ClearNodePools();
// At the game's end: the field's nodes leave the scene and the whole state
// goes, so a game started again in the process finds a fresh field; a level
// start resets only what the level before it needs reset.
void Shutdown();
// Drops the chain being dragged (a window takes the input away); does
// nothing while a hero power runs or a removal and its refill are under way.
void CancelSelection();

// The mode of the running level ("normal", "med", "bonus", "puzzle").
const std::string& GetLevelMode();

// Window 1's passes: input (only while play has started), the frame update
// (while the level runs) and drawing (after the background, before the
// panels).
void Control();
void Update();
void Render();

// The level screen's sequences and view mode.
void BeginAppearance();
void StartFailDisappearance();
void Hide();
void Show();

// Puts every marked element back to rest and clears the marks (bonus levels
// use it in place of CancelSelection).
void ClearElementMarks();

// Hero powers: the hero panel's refusals, the power itself and the cancel of
// a target selection.
bool HasStone();
bool HasMonolithOrLock();
void FireHero(const std::string& hero, int slot, int rank);
void CancelHeroTargeting();

// Throws count coins from (x, y) onto the field (a task's coin prize).
void LaunchCoins(float x, float y, int count);
// Starts the pending medallion piece falling onto its cell.
void DropMedallion();

// Totals of the loaded level's collectables, the targets of tasks that ask
// for all objects of a kind: tiles, gems, monoliths, chests, feathers,
// stones, bombs, combos.
constexpr int kLevelTotalCount = 8;
extern int level_totals[kLevelTotalCount];

// What the tips read of one cell (index x * 11 + y).
struct CellInfo {
    bool exists = false;
    int px = 0;
    int py = 0;
    int tileLayers = 0;
    int kind = -1;  // element kind, -1 when the cell is empty
};
CellInfo GetCellInfo(int index);

}  // namespace _G_GAMEFIELD
}  // namespace game
