// The board's records: the 176 cells of the 16 by 11 hex grid with their
// tile layers and overlays, the element standing in each, and what the
// level's tables give (position, chip colours, refill schedules, totals).
// Plain data: the rules of the board read and write it without the engine.
#pragma once

#include <cstdint>

#include "engine/p_node.h"
#include "game/field/g_spawn_schedule.h"

namespace game {

constexpr int kColumns = 16;
constexpr int kRows = 11;
constexpr int kCellCount = kColumns * kRows;
constexpr int kHitSlots = 100;
constexpr int kMaxChipColours = 7;
constexpr int kTotalsCount = 8;

// Cells of one column are consecutive.
inline int CellIndex(int x, int y) { return x * kRows + y; }
inline bool InGrid(int x, int y) { return x >= 0 && x < kColumns && y >= 0 && y < kRows; }

// Indices of `level_totals`.
enum LevelTotal {
    TOTAL_TILES = 0,
    TOTAL_GEMS = 1,
    TOTAL_MONOLITHS = 2,
    TOTAL_CHESTS = 3,
    TOTAL_FEATHERS = 4,
    TOTAL_STONES = 5,
    TOTAL_BOMBS = 6,
    TOTAL_COMBOS = 7,
};

struct _G_FIELD_CELL {
    uint8_t exists = 0;
    int px = 0, py = 0;
    int tile_layers = -1;  // -1: the level's map has no cell here
    uint8_t in_chain = 0;
    uint8_t lightning_hit = 0;
    uint8_t occupied = 0;
    uint8_t emptied = 0;
    uint8_t searched = 0;
    uint8_t in_hint = 0;
    int monolith = -1;  // level 0..2
    int gems = 0;
    uint8_t megamonolith = 0;
    int monolith_hits = 0, lock_hits = 0;
    int lock = 0;  // level 1..5
    uint8_t tile_hit_ok[kHitSlots] = {};
    uint8_t removed_flag = 0;
    uint8_t appear_reached = 0, appeared = 0, disappeared = 0;
    int appear_delay = 0;
    int aim_ring = -1;
    uint8_t combo_marked = 0;
    uint8_t blown_away = 0;
    int blow_direction = 0;
    p_engine::NodePtr tile_node, tile_select_node, monolith_node, lock_node;
};

// (weight, min, max) of a prize.
struct PrizeTriple {
    int weight = 0, min = 0, max = 0;
};

struct _G_FIELD_ELEMENT {
    int fall_x = 0, fall_y = 0;
    int target_x = 0, target_y = 0;
    int kind = 0;
    int skin = -1;
    int hit_times[kHitSlots] = {};
    int stone_variant = -1;
    int monolith_variant = 0;
    int prize_chance = 0, prize_range = 0;
    PrizeTriple prize_score, prize_gold, prize_phoenix, prize_time, prize_coins;
    int door_type = 0;
    int trigger_effect = 0, trigger_element = 0, trigger_skin = 0, trigger_cell_count = 0;
    int trigger_cell_x[kCellCount] = {};
    int trigger_cell_y[kCellCount] = {};
    uint8_t hit_done[kHitSlots] = {};
    uint8_t fired = 0;
    uint8_t falling = 0;
    uint8_t present = 0;
    uint8_t is_black = 0;
    uint8_t hero_struck = 0;
    uint8_t has_feather = 0;
    int gems_left = 0;
    int zeus_pair = -1, zeus_flight_id = -1;
    uint8_t zeus_marked = 0;
    uint8_t trigger_hold = 0;
    int trigger_clock = 0, trigger_delay = 0;
    // What the trigger holding this element does to it: each target keeps
    // the action of its own trigger.
    int trigger_action = 0, trigger_new_element = 0, trigger_group = 0;
    uint8_t hero_aimed = 0;
    // Hero strikes: the step of the strike on this element and its clock.
    int strike_state = 0, strike_clock = 0, strike_delay_1 = 0, strike_delay_2 = 0;
    uint8_t hover_blinked = 0, arrow_shown = 0;
    int hover_blink_id = -1;
    uint8_t bounce_pending = 0;
    int blink_wait = 0, blink_delay = 0;
    uint8_t blink_pending = 0;
    uint8_t chain_marked = 0;
    uint8_t border_shown[6] = {};
    int border_variant[6] = {};
    p_engine::NodePtr node, feather_node, aim_mark_node, arrow_node;
    p_engine::NodePtr border_nodes[6], border2_nodes[6];
};

// Everything the level's tables and file put on the board.
struct FieldBoard {
    int start_x = 0, start_y = 0;
    // `levels_chips`: the number of colours and the skin of each colour slot.
    int chip_num = 0;
    int chip_skins[kMaxChipColours] = {};
    // `levels_hints_time`: the quiet time (ms) before a hint is searched for.
    int hints_time = 0;
    // `levels_chests`: the prizes of chests that fall in (score, gold,
    // phoenix, time, coins).
    PrizeTriple chest_prizes[5];
    _G_SPAWN_SCHEDULE schedule;
    int level_totals[kTotalsCount] = {};
    int monolith_count = 0;
    uint8_t no_element_marks[kCellCount] = {};
    _G_FIELD_CELL cells[kCellCount];
    _G_FIELD_ELEMENT elements[kCellCount];

    _G_FIELD_CELL& Cell(int x, int y) { return cells[CellIndex(x, y)]; }
    const _G_FIELD_CELL& Cell(int x, int y) const { return cells[CellIndex(x, y)]; }
    _G_FIELD_ELEMENT& Element(int x, int y) { return elements[CellIndex(x, y)]; }
    const _G_FIELD_ELEMENT& Element(int x, int y) const { return elements[CellIndex(x, y)]; }

    // The colour slot of a skin among the level's colours (the last match),
    // -1 when the level does not use it.
    int KindOfSkin(int skin) const;
    // Clears every hit entry of an element.
    static void ClearHits(_G_FIELD_ELEMENT& e);
};

// The pixel centre of a cell: odd columns sit half a cell lower.
int CellPixelX(int startX, int x);
int CellPixelY(int startY, int x, int y);

}  // namespace game
