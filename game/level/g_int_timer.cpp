/*
 * The level screen's timer column. It loads and arranges the column's nodes, reads the level's
 * clock from its "levels_timer" row and interface numbers, counts time (or puzzle turns) down,
 * changes the rank as separator marks are passed, and raises the low-time warning and the
 * time-out. It also gathers the score, gold, time and other prizes the rest of the level reports:
 * these fly to the column, wait in pending counters, and are counted into the profile a step at a
 * time. Init must run first, since every pass reads nodes it loads. Update then runs landings,
 * counting, any open sequence, and the clock in that order; Render draws the fill from the same
 * shared record.
 */
#include "game/level/g_int_timer.h"

#include <algorithm>

#include "engine/p_core.h"
#include "engine/p_image_node.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_particle_node.h"
#include "engine/p_sound.h"
#include "engine/p_text_node.h"
#include "game/level/g_int_task.h"
#include "game/level/g_int_view.h"
#include "game/level/g_level.h"
#include "game/level/g_level_stat.h"
#include "game/level/level_tables.h"
#include "game/shell/game_config.h"
#include "game/shell/intersects.h"
#include "game/shell/key_bindings.h"
#include "game/shell/level_session.h"
#include "game/shell/level_win.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_state.h"

namespace game {
namespace _G_INT_TIMER {

// While set, the countdown stops; pouring in added time still runs. Init clears it.
bool paused = false;

// Result figures read after the level. The time pair is set by StartBonusCount, and the prize
// parts by AddResultGold.
int timeUsedMs = 0;
int rank = 0;
int timePrize = 0;
int timeRemainingMs = 0;
int rankPrize = 0;
// Mirrors the shown gold each time ShowGold runs.
int goldPart = 0;
int scorePart = 0;
int chestPart = 0;
// In puzzle mode both hold the level's turn count, because ReadClock gives time_total in turns
// there. Only PuzzleTurn lowers the first.
int puzzleTurnsLeft = 0;
int levelTurns = 0;
// Amounts reported but not yet counted; CountPending moves them into the profile and the shown
// totals.
int scorePending = 0;
int goldPending = 0;
// Totals shown on the panel for this level.
int score = 0;
int gold = 0;

Record panel;

namespace {
// Index of the profile statistic that AddPhoenixPrize raises.
constexpr int kStatPhoenix = 5;
Record& P = panel;

// Gold kinds paid at once, without a flight.
bool ImmediateGold(int kind) { return kind >= 0 && kind <= 2; }

// A null node or one that is not a text node is left as it is, because the cast yields null.
void SetText(const p_engine::NodePtr& node, const std::string& text) {
    if (auto t = std::dynamic_pointer_cast<p_engine::TextNode>(node)) t->SetText(text);
}

void SetNumber(const p_engine::NodePtr& node, int n) { SetText(node, FormatNumber("%1%", n)); }

void Fx(const p_engine::NodePtr& node, const char* fx) {
    if (node) node->StartFx(fx);
}

void Place(const p_engine::NodePtr& node, float x, float y) {
    if (node) node->SetPosition(x, y, true);
}

void Attach(const p_engine::NodePtr& child) {
    if (child) P.main_node->AddChild(child, true);
}

std::shared_ptr<p_engine::ParticleSystemNode> Particles(const p_engine::NodePtr& node) {
    return std::dynamic_pointer_cast<p_engine::ParticleSystemNode>(node);
}

p_engine::NodePtr GetParticleNode(const std::string& id) { return p_engine::GetTypedNode(id, 3); }

void StopEmission(const p_engine::NodePtr& node) {
    if (auto ps = Particles(node)) ps->Stop(false);
}

void FireEmission(const p_engine::NodePtr& node) {
    if (auto ps = Particles(node)) ps->Fire();
}

_NODE_POOL_1000& Pool() { return _G_LEVEL::Level().interfacePool; }

// The pool node of an id, or null.
p_engine::NodePtr PoolNode(int poolId) {
    const int slot = Pool().Find(poolId);
    return slot < 0 ? nullptr : Pool().node[slot];
}

// Longer flights get a speed factor between the two pause factors, picked by distance through
// FlightSpeed. A node without an effect is left alone.
void SetFlightSpeed(int poolId, float x, float y, float ex, float ey) {
    p_engine::NodePtr node = PoolNode(poolId);
    if (!node || !node->GetFx()) return;
    // The straight-line distance from the start to the end point.
    const int d = IntDistanceF(x, y, ex, ey);
    const float k = FlightSpeed(d, InterfaceNumberAt("tile_fly_pause_len", 1), InterfaceNumberAt("tile_fly_pause_len", 2),
                                InterfaceNumberAt("tile_fly_pause_k", 1), InterfaceNumberAt("tile_fly_pause_k", 2));
    node->GetFx()->SetPause(100000.0f, k);
}

// A copy of the fly text with the number, flying from (x, y).
void FlyText(const p_engine::NodePtr& node, const std::string& format, int n, const char* fx, float x, float y) {
    if (!node) return;
    SetText(node, FormatNumber(format, n));
    // The text is set on the one template node before the pool takes it, so each call starts its
    // own flight from (x, y).
    Pool().AddCopyFromTo(node, fx, x, y, 0.0f, 0.0f);
}

// Box prize texts start off the box by the interface offset, truncated to whole pixels.
hgeVector BoxOffset(float x, float y) {
    return hgeVector(x + static_cast<float>(TruncToInt(InterfaceNumberAt("dpos_chest_prize_text", 1))),
                     y + static_cast<float>(TruncToInt(InterfaceNumberAt("dpos_chest_prize_text", 2))));
}

void ShowScore() { SetNumber(P.score_text, score); }
// Also mirrors the total into goldPart, which is a result figure.
void ShowGold() {
    goldPart = gold;
    SetNumber(P.gold_text, gold);
}

void ReadTexts() {
    // Each entry pairs a record field with its text key, so one loop fills every field. The keys
    // are used as they stand.
    struct Key {
        std::string Record::*field;
        const char* key;
    };
    static const Key kKeys[] = {
        {&Record::text_score_gamefield, "score_famefield"}, {&Record::text_score_task, "score_task"},
        {&Record::text_score_box, "score_box"}, {&Record::text_score_monolith, "score_monolith"},
        {&Record::text_score_bonustime, "score_bonustime"}, {&Record::text_coins_task, "coins_task"},
        {&Record::text_coins_box, "coins_box"}, {&Record::text_coins_monolith, "coins_monolith"},
        {&Record::text_gold_task, "gold_task"}, {&Record::text_gold_box, "gold_box"},
        {&Record::text_gold_monolith, "gold_monolith"}, {&Record::text_man_task, "man_task"},
        {&Record::text_time_task, "time_task"}, {&Record::text_time_box, "time_box"},
        {&Record::text_time_monolith, "time_monolith"}, {&Record::text_combo, "combo"},
        {&Record::text_phoenix_task, "phoenix_task"},
    };
    for (const Key& k : kKeys) P.*(k.field) = EngineText("g_int_common", k.key);
}

void LoadNodes() {
    // Every node the passes below read is fetched here. Init relies on this running before
    // ReadClock, PlaceMark and the flag resets.
    P.main_node = p_engine::GetNode("g_int_timer_main");
    P.back_node = p_engine::GetNode("g_int_timer_back");
    P.glass_1_node = p_engine::GetNode("g_int_timer_glass_1");
    P.glass_2_node = p_engine::GetNode("g_int_timer_glass_2");
    P.master_separator = p_engine::GetNode("g_int_timer_separator");
    P.expert_separator = p_engine::GetNode("g_int_timer_separator");
    P.fill_back_node = p_engine::GetNode("g_int_timer_fill_back");
    P.fill_holder = p_engine::GetNode("noimage");
    // The active fill hangs under the holder, so fades started on the holder also apply to the
    // fill.
    P.fill_active_node = GetImageNode("g_int_timer_fill_active");
    P.fill_holder->AddChild(P.fill_active_node, true);
    P.fill_warning_node = GetImageNode("g_int_timer_fill_warning");
    P.rank_empty_node = p_engine::GetNode("g_int_timer_rank_empty");
    P.rank_puzzle_text = GetTextNode("nt_g_int_timer_rank_puzzle");
    for (int i = 0; i < 3; ++i) P.rank_node[i] = p_engine::GetNode("g_int_timer_rank_" + std::to_string(i + 1));
    P.empty_node = p_engine::GetNode("empty");
    P.gold_icon_node = p_engine::GetNode("empty");
    P.score_text = GetTextNode("nt_g_int_score");
    P.gold_text = GetTextNode("nt_g_int_gold");
    // The pulse, which fades only, would leave the number white on the text.
    P.gold_pulse_node = HoldForEffects(P.gold_text);
    P.time_add_text = GetTextNode("nt_g_int_time_add");
    P.failed_node = p_engine::GetNode("g_int_timer_failed");
    P.failed_1_node = p_engine::GetNode("g_int_timer_failed_1");
    P.failed_2_node = p_engine::GetNode("g_int_timer_failed_2");
    P.time_add_node = p_engine::GetNode("g_int_timer_time_add");
    P.time_add2_node = p_engine::GetNode("g_int_timer_time_add2");
    P.time_add_fx_on = false;
    P.warning_light_node = p_engine::GetNode("g_int_timer_warning_light");
    P.steam_node = GetParticleNode("g_timer_steam");
    P.bubble_ps_node = GetParticleNode("g_timer_bubble");
    P.bubble2_ps_node = GetParticleNode("g_timer_bubble2");
    P.puzzle_cover_node = p_engine::GetNode("g_int_puzzle_cover");
    P.fill_up_node = p_engine::GetNode("g_int_timer_fill_up");
    P.fill_up2_node = p_engine::GetNode("g_int_timer_fill_up2");
}

// Reads the bubble count and the random wait between bubbles, and fetches one node per bubble.
void LoadBubbles() {
    const int wanted = InterfaceInt("num_timer_bubbles");
    // The record holds 20 bubbles; a larger number would write past them.
    P.bubble_count = std::clamp(wanted, 0, kMaxBubbles);
    P.bubble_time_min = TruncToInt(InterfaceNumberAt("timer_bubbles_time", 1));
    P.bubble_time_max = TruncToInt(InterfaceNumberAt("timer_bubbles_time", 2));
    // The first bubble waits a random time between the two interface bounds.
    P.bubble_wait = EffectRandomInt(P.bubble_time_min, P.bubble_time_max);
    P.bubble_timer = 0;
    P.bubble_start_x[0] = TruncToInt(InterfaceNumberAt("bubble_start_x", 1));
    P.bubble_start_x[1] = TruncToInt(InterfaceNumberAt("bubble_start_x", 2));
    P.bubble_start_y = InterfaceInt("bubble_start_y");
    P.bubble_end_y = InterfaceInt("bubble_end_y");
    // Slots past the count stay null. Attach and UpdateBubbles skip null nodes.
    for (auto& b : P.bubble_node) b.reset();
    for (int i = 0; i < P.bubble_count; ++i) {
        P.bubble_node[i] = p_engine::GetNode("g_int_timer_bubble_" + std::to_string(i + 1));
        // Bubbles stay hidden until UpdateBubbles starts one.
        P.bubble_node[i]->SetVisible(false);
    }
    P.bubble_explode_node = GetParticleNode("g_int_timer_bubble_explode");
    StopEmission(P.bubble_explode_node);
}

// Children go to the main node in this order. Attach drops null nodes, so missing particle nodes
// and bubbles past the count are skipped.
void AttachAll() {
    Attach(P.fill_back_node);
    Attach(P.warning_light_node);
    Attach(P.fill_holder);
    Attach(P.steam_node);
    Attach(P.fill_warning_node);
    for (int i = 0; i < P.bubble_count; ++i) Attach(P.bubble_node[i]);
    Attach(P.bubble_ps_node);
    Attach(P.fill_up_node);
    Attach(P.fill_up2_node);
    Attach(P.bubble2_ps_node);
    Attach(P.bubble_explode_node);
    Attach(P.glass_2_node);
    Attach(P.failed_node);
    Attach(P.time_add_node);
    Attach(P.glass_1_node);
    Attach(P.master_separator);
    Attach(P.expert_separator);
    Attach(P.back_node);
    Attach(P.rank_empty_node);
    Attach(P.puzzle_cover_node);
    Attach(P.rank_puzzle_text);
    for (auto& r : P.rank_node) Attach(r);
    Attach(P.empty_node);
    Attach(P.gold_icon_node);
    Attach(P.score_text);
    Attach(P.gold_pulse_node);
}

// Reads the level's total time and rank marks for the mode, and resets the clock, warning and rise
// state.
void ReadClock(const std::string& mode) {
    const auto row = LevelTableRow("levels_timer");
    // With no row for the level, ttime is 0, and so the level has no time.
    const int ttime = row ? LuaToInt(row->GetField("ttime")) : 0;
    const int dif = Profile().dif;
    // Only normal and med scale by difficulty. The profile's dif picks the entry, one above the
    // index.
    const float factor = (mode == "normal" || mode == "med") ? InterfaceNumberAt("dif", dif + 1) : 1.0f;
    // Example: ttime 90 with a factor of 0.8 gives 72000 ms. In puzzle mode ttime is a turn count
    // and is used unscaled.
    P.time_total = LevelTimeTotal(mode, ttime, factor);
    P.tick_acc = 0;
    P.time_left = static_cast<float>(P.time_total);
    puzzleTurnsLeft = levelTurns = P.time_total;
    P.warning_on = false;
    P.rising = false;
    P.rise_value = 0;
    // Rank -1 means no rank; UpdateRankText then shows the empty rank image. Only normal and med
    // set rank 0 below.
    P.rank = -1;

    P.master_mark_pos = InterfacePoint("timer_mastertime_init_pos");
    P.expert_mark_pos = InterfacePoint("timer_experttime_init_pos");
    P.back_pos = InterfacePoint("timer_back_pos");
    P.warning_time = InterfaceInt("timer_warning_time");
    P.timer_height = InterfaceInt("timer_height");
    P.fill_height = static_cast<float>(P.timer_height);
    P.fill_dark_k = InterfaceNumber("fill_active_dark_k");
    P.fill_dark_per = InterfaceNumber("fill_active_dark_per");
    // A rise time of 0 shows the column at once rather than dividing by it.
    const float riseTime = InterfaceNumber("timer_rise_time");
    // The rise reaches time_total after riseTime ms: 72000 over 1500 ms gives 48 per ms.
    P.rise_speed = riseTime > 0 ? static_cast<float>(P.time_total) / riseTime : static_cast<float>(P.time_total) + 1;
    P.warning_sound_time = InterfaceInt("timer_warning_sound_time");
    P.master_mark_shown = P.expert_mark_shown = false;

    if (mode == "normal" || mode == "med") {
        P.rank_master_per = row ? LuaToInt(row->GetField("rank_master_per")) : 0;
        P.rank_expert_per = row ? LuaToInt(row->GetField("rank_expert_per")) : 0;
        // A mark lies at its percentage of the total, so 60 % of 72000 gives 43200. The product is
        // taken in 64 bits so that it cannot overflow.
        P.master_time = static_cast<int>(static_cast<long long>(P.rank_master_per) * P.time_total / 100);
        P.expert_time = static_cast<int>(static_cast<long long>(P.rank_expert_per) * P.time_total / 100);
        P.master_mark_on = P.expert_mark_on = true;
        P.rank = 0;
        // The three rank prizes come from the row's rank_prize_gold list at 1 to 3. They stay 0
        // without a row or without a list.
        for (int i = 0; i < 3; ++i) {
            P.rank_prize_gold[i] = 0;
            if (row) {
                p_engine::Lua::StackValue prizes = row->GetField("rank_prize_gold");
                if (prizes.IsTable()) P.rank_prize_gold[i] = LuaToInt(prizes.GetIndex(i + 1));
            }
        }
        P.puzzle_cover_node->SetVisible(false);
    } else if (mode == "bonus") {
        P.master_mark_on = P.expert_mark_on = false;
        P.puzzle_cover_node->SetVisible(false);
    } else if (mode == "puzzle") {
        P.master_mark_on = P.expert_mark_on = false;
        // A puzzle starts with a full column; PuzzleTurn lowers the target, and RunClock moves the
        // shown height toward it.
        P.puzzle_fill_shown = P.puzzle_fill_target = static_cast<float>(P.timer_height);
        P.puzzle_fill_timer = 0;
        P.puzzle_time = InterfaceInt("timer_puzzle_time");
    }
}

// Moves the separator down from its initial spot by the unfilled share of the column. With a
// height of 200 and 60 %, it moves down 80. The position is changed in place, and ReadClock
// reloads it first.
void PlaceMark(bool on, int per, hgeVector& pos, const p_engine::NodePtr& separator) {
    if (!on) return;
    pos.y += static_cast<float>(P.timer_height - per * P.timer_height / 100);
    separator->SetVisible(true);
    Place(separator, pos.x, pos.y);
    Fx(separator, "noalpha");
}

// Moves the pending amount into the shown value a step at a time.
void CountPending(int dt, int& pending, int& timer, int time, int step, int& profileValue, int& shown, int taskKind,
                  void (*show)()) {
    if (pending <= 0) return;
    // A step of 0 or less moves the whole pending amount in one step.
    if (step <= 0) step = pending;
    // Frame time adds up. With a step time of 30 and a timer of 70, two steps run and 10 ms carry
    // over.
    timer += dt;
    // A step time below 1 ms counts one step a frame rather than looping.
    while (timer > time || time <= 0) {
        timer = time > 0 ? timer - time : 0;
        profileValue += step;
        shown += step;
        _G_INT_TASK::AddProgress(taskKind, step, 0);
        pending -= step;
        show();
        if (pending <= 0) {
            profileValue += pending;
            shown += pending;
            _G_INT_TASK::AddProgress(taskKind, pending, 0);
            pending = 0;
            timer = 0;
            show();
            return;
        }
    }
}

// One row for each gold kind that flies: the interface key of its amount, the node id (the gem's
// id takes the gem type), its effect, and the sound (empty for none).
struct GoldFlight {
    int kind;
    const char* amountKey;
    const char* node;
    const char* fx;
    const char* sound;
};
constexpr GoldFlight kGoldFlightKinds[] = {
    {4, "gold_tile", "g_int_gold_add_tile", "g_int_gold_add_tile", "g_tile_collect"},
    {5, "gold_gem", "g_int_gold_add_gem_%1%", "g_int_gold_add_gem_gf_start", "g_gem_collect"},
    {6, "gold_coin", "g_int_gold_add_coin", "g_int_gold_add_gf", ""},
    {7, "gold_bunch", "g_int_gold_add_bunch", "g_int_gold_add_gf", ""},
    {8, "gold_phoenix", "g_int_gold_add_phoenix", "g_int_gold_add_phoenix_gf", "g_phoenix_collect"},
};

const GoldFlight* FindGoldFlight(int kind) {
    for (const GoldFlight& row : kGoldFlightKinds)
        if (row.kind == kind) return &row;
    return nullptr;
}

// Takes the first free slot for a flight of the kind; false when all fly.
bool StartGoldFlight(int kind, float x, float y, int gemType) {
    const GoldFlight* f = FindGoldFlight(kind);
    const int slot = static_cast<int>(std::find(P.gold_fly_active, P.gold_fly_active + kGoldFlights, false) -
                                      P.gold_fly_active);
    if (!f || slot == kGoldFlights) return false;
    P.gold_fly_active[slot] = true;
    // The amount that lands is always the interface value for the kind. The caller's amount is not
    // used.
    P.gold_fly_amount[slot] = InterfaceInt(f->amountKey);
    P.gold_fly_kind[slot] = kind;
    P.gold_fly_stage[slot] = 0;
    P.gold_fly_pool_id[slot] = -1;
    // A gem flies in two stages. First its own node plays the start effect toward the gold spot;
    // Render draws it and UpdateFlights watches it. Then a pool copy finishes the flight.
    if (kind == 5) {
        P.gold_fly_node[slot] = p_engine::GetNode(FormatNumber(f->node, gemType));
        P.gold_fly_node[slot]->StartFx(f->fx);
        if (P.gold_fly_node[slot]->GetFx())
            P.gold_fly_node[slot]->GetFx()->SetCoords(x, y, P.pos_gold.x, P.pos_gold.y, 2);
    } else {
        // Other kinds fly as pool nodes straight to the gold spot, with a speed set by distance.
        P.gold_fly_pool_id[slot] = Pool().AddFromTo(f->node, f->fx, x, y, P.pos_gold.x, P.pos_gold.y);
        SetFlightSpeed(P.gold_fly_pool_id[slot], x, y, P.pos_gold.x, P.pos_gold.y);
    }
    if (*f->sound) p_engine::PlaySound(f->sound, -1);
    return true;
}

// Frees the slot and adds its amount to goldPending, where CountPending picks it up. The gold
// sound plays at most once per second: Update lifts the block after 1000 ms.
void LandGold(int slot) {
    P.gold_fly_active[slot] = false;
    Fx(P.gold_icon_node, "g_int_icon_gold_add");
    Fx(P.gold_pulse_node, "g_int_text_gold_add");
    goldPending += P.gold_fly_amount[slot];
    if (!P.gold_sound_block) {
        p_engine::PlaySound("g_gold_add", -1);
        P.gold_sound_block = true;
        P.gold_sound_block_ms = 0;
    }
}

// Starts waiting flights in arrival order as slots free up. It stops at the first one that cannot
// start, so the order is kept.
void StartQueuedGold() {
    while (P.queued_gold_count > 0) {
        const Record::QueuedGold q = P.queued_gold[0];
        if (!StartGoldFlight(q.kind, q.x, q.y, q.gem)) return;
        // Shifts the rest of the queue down by one. Copying leftward lets the overlapping ranges
        // copy correctly.
        std::copy(P.queued_gold + 1, P.queued_gold + P.queued_gold_count, P.queued_gold);
        --P.queued_gold_count;
    }
}

// Lands finished flights, then starts queued gold in the slots freed, then starts pouring time
// from time flights that have arrived.
void UpdateFlights() {
    for (int i = 0; i < kGoldFlights; ++i) {
        if (!P.gold_fly_active[i]) continue;
        // A gem in its first stage has no pool id yet (it is -1), so it is watched through its own
        // node instead.
        if (P.gold_fly_kind[i] == 5 && P.gold_fly_stage[i] == 0) {
            const p_engine::NodePtr& gem = P.gold_fly_node[i];
            if (gem && IsNodeFxFinished(gem)) {
                P.gold_fly_stage[i] = 1;
                const hgeVector p = gem->GetPosition();
                P.gold_fly_pool_id[i] =
                    Pool().AddCopyFromTo(gem, "g_int_gold_add_gem_gf_1", p.x, p.y, P.pos_gold.x, P.pos_gold.y);
                SetFlightSpeed(P.gold_fly_pool_id[i], p.x, p.y, P.pos_gold.x, P.pos_gold.y);
            } else if (!gem) {
                // A gem whose node is missing lands at once, so its gold is not lost.
                LandGold(i);
            }
            continue;
        }
        if (Pool().IsGone(P.gold_fly_pool_id[i])) LandGold(i);
    }
    StartQueuedGold();
    for (int i = 0; i < kTimeFlights; ++i) {
        if (P.time_fly_active[i] && Pool().IsGone(P.time_fly_pool_id[i])) {
            P.time_fly_active[i] = false;
            StartTimeAdd(P.time_fly_amount[i]);
        }
    }
}

// Drives the column's opening. Stage 0 waits for the main node's show effect. Stage 1 raises the
// fill and shows each separator as the rise passes its mark. The sequence ends once the rise
// passes the total.
void StartSequenceStep(int dt) {
    if (LevelModeIs("puzzle")) {
        // Puzzle columns do not rise. The holder is shown at once and the sequence ends.
        if (P.sequence_stage == 0) {
            Fx(P.fill_holder, "nofx");
            P.rising = false;
            P.start_sequence_on = false;
        }
        return;
    }
    if (P.sequence_stage == 0) {
        if (IsNodeFxFinished(P.main_node)) {
            P.sequence_stage = 1;
            P.rising = true;
            Fx(P.fill_holder, "nofx");
        }
        return;
    }
    if (P.sequence_stage != 1) return;
    // With the timer off, the rise is skipped and the sequence ends.
    if (!P.timer_on) {
        P.start_sequence_on = false;
        return;
    }
    P.rise_value += static_cast<float>(dt) * P.rise_speed;
    const int v = TruncToInt(P.rise_value);
    if (v > P.master_time && P.master_mark_on && !P.master_mark_shown) {
        P.master_mark_shown = true;
        Fx(P.master_separator, "g_int_separator_app");
    }
    if (v > P.expert_time && P.expert_mark_on && !P.expert_mark_shown) {
        P.expert_mark_shown = true;
        Fx(P.expert_separator, "g_int_separator_app");
    }
    if (v > P.time_total) {
        P.rising = false;
        P.sequence_stage = 2;
        P.start_sequence_on = false;
    }
}

// Hides the fill and the column. bonus_sequence_on stays set, so SequenceStep keeps taking the
// frame; stage 1 then does nothing, and the clock does not run again until Init clears it.
void EndBonusCount() {
    P.sequence_stage = 1;
    P.bonus_count_on = false;
    Fx(P.fill_holder, "noalpha");
    Fx(P.fill_up_node, "noalpha");
    Fx(P.fill_up2_node, "noalpha");
    Fx(P.main_node, "g_int_timer_hide");
}

// The payments of the time bonus come many a second; one text rises for
// what was paid in each gap, so that each has left the one before it.
void BonusText(int dt, float x, float y, bool last) {
    // kBonusTextGapMs caps the rise to one text per gap. With `last` set, what remains is shown at
    // once.
    P.bonus_text_clock += dt;
    if (P.bonus_text_gold <= 0 || (P.bonus_text_clock < kBonusTextGapMs && !last)) return;
    FlyText(P.fly_text_bonustime, P.text_score_bonustime, P.bonus_text_gold, "g_int_score_add_bonustime", x + 20, y);
    p_engine::PlaySound("g_time_bonus", -1);
    P.bonus_text_gold = 0;
    P.bonus_text_clock = 0;
}

// Turns the time left into gold. Modes that are not timed only wait for sequence_timer and then
// hide.
void BonusSequenceStep(int dt) {
    if (P.sequence_stage != 0) return;
    if (!LevelModeTimed()) {
        if (P.sequence_timer.Update(dt)) {
            P.sequence_stage = 1;
            Fx(P.main_node, "g_int_timer_hide");
        }
        return;
    }
    // F is the time drained per ms, S the drained amount that earns one payment, and D the gold of
    // each payment.
    const float F = P.bonus_time_fraction;
    const float S = P.bonus_time_score;
    const int D = P.bonus_time_score_d;
    const hgeVector m = P.main_node->GetPosition();
    const hgeVector f = P.fill_active_node->GetPosition();
    // The fill's screen position: the main node plus the fill's offset. Payments and texts start
    // there.
    const float qx = m.x + f.x, qy = m.y + f.y;
    // A count that drains nothing (a win with 0 ms left) or pays for
    // nothing would never end: it ends at once, paying nothing.
    if (S <= 0 || dt * F <= 0) {
        P.bonus_time_value = -1;
        EndBonusCount();
        return;
    }
    // The last step drains past the time left: what lies beyond the shown
    // seconds is not paid.
    auto due = [S] { return P.bonus_drained - P.bonus_paid > S && P.bonus_paid + S <= P.bonus_pay_limit; };
    if (!P.bonus_count_done) {
        P.bonus_drained += dt * F;
        while (due()) {
            P.bonus_paid += S;
            AddResultGold(10, D, qx, qy, 0);
        }
        // The shown value falls with the drain, and the count ends once it drops below 0.
        P.bonus_time_value -= dt * F;
    } else {
        // Once bonus_count_done is set, a drain that has not yet earned a payment keeps waiting.
        // Otherwise the rest is drained within this frame, paid as one sum.
        const float v = P.bonus_drained + dt * F;
        if (v - P.bonus_paid <= S) {
            P.bonus_drained = v;
        } else if (P.bonus_time_value >= 0) {
            int total = 0;
            do {
                P.bonus_drained += dt * F;
                while (due()) {
                    P.bonus_paid += S;
                    total += D;
                }
                P.bonus_time_value -= dt * F;
            } while (P.bonus_time_value >= 0);
            if (total > 0) AddResultGold(10, total, qx, qy, 0);
        }
    }
    BonusText(dt, qx, qy, P.bonus_time_value < 0);
    if (P.bonus_time_value < 0) EndBonusCount();
}

// Runs the sequence that is on; false when none is.
bool SequenceStep(int dt) {
    if (P.start_sequence_on) {
        StartSequenceStep(dt);
    } else if (P.end_sequence_on) {
        if (P.sequence_stage == 0 && P.sequence_timer.Update(dt)) {
            P.sequence_stage = 1;
            Fx(P.main_node, "g_int_timer_hide");
        }
    } else if (P.bonus_sequence_on) {
        BonusSequenceStep(dt);
    } else {
        return false;
    }
    return true;
}

// Clears the warning fill's color to fully transparent, hides the light and stops the three
// particle systems.
void SwitchWarningOff() {
    if (P.fill_warning_node) P.fill_warning_node->SetColor(0, 0, 0, 0);
    P.warning_on = false;
    if (P.warning_light_node) P.warning_light_node->SetVisible(false);
    StopEmission(P.steam_node);
    StopEmission(P.bubble_ps_node);
    StopEmission(P.bubble2_ps_node);
}

// Separator effects only play in timed modes. `changed` lets RunClock play the rank-change cue
// just once per frame.
void ChangeRank(int to, const p_engine::NodePtr& separator, const char* fx, bool& changed) {
    P.rank = to;
    UpdateRankText();
    if (LevelModeTimed()) Fx(separator, fx);
    changed = true;
}

// A puzzle column sinks 0.5 px every puzzle_time ms until it reaches its target. With 10 ms and a
// 35 ms frame, it sinks 1.5 px and 5 ms carry over.
void RunClock(int dt) {
    if (LevelModeIs("puzzle")) {
        if (P.puzzle_fill_shown > P.puzzle_fill_target) {
            P.puzzle_fill_timer += dt;
            while (P.puzzle_time > 0 && P.puzzle_fill_timer > P.puzzle_time) {
                // A puzzle_time of 0 or less, or an overshoot, snaps the column straight to the
                // target.
                P.puzzle_fill_shown -= 0.5f;
                P.puzzle_fill_timer -= P.puzzle_time;
            }
            if (P.puzzle_time <= 0 || P.puzzle_fill_shown <= P.puzzle_fill_target) {
                P.puzzle_fill_shown = P.puzzle_fill_target;
                P.puzzle_fill_timer = 0;
            }
        }
        return;
    }
    bool changed = false;
    if (P.time_add_running) {
        // Added time pours in at time_add_k per ms. On the last frame, the share is cut by the
        // overshoot, so exactly the pending amount arrives. The column never rises past the total.
        float a = static_cast<float>(dt) * P.time_add_k;
        P.time_add_pending -= a;
        if (P.time_add_pending <= 0) {
            P.time_add_running = false;
            a += P.time_add_pending;
        }
        P.time_left = std::min(P.time_left + a, static_cast<float>(P.time_total));
        // Regaining time can lift the rank back. From rank 2, only the master check fires this
        // frame; rank 0 follows on a later frame.
        if (P.rank == 1 && P.expert_mark_on && TruncToInt(P.time_left) >= P.expert_time)
            ChangeRank(0, P.expert_separator, "g_int_separator_app", changed);
        if (P.rank == 2 && P.master_mark_on && TruncToInt(P.time_left) >= P.master_time)
            ChangeRank(1, P.master_separator, "g_int_separator_app", changed);
    } else if (!paused) {
        // The countdown speeds up as the column empties. p is the percentage left: below green_per
        // it uses green_mult, and below red_per red_mult overrides it. Example: 10000 of 72000
        // left is 13 %; with marks at 30 and 15, red_mult applies.
        const int p = P.time_total > 0 ? TruncToInt(P.time_left * 100 / static_cast<float>(P.time_total)) : 0;
        float rate = 1.0f;
        if (p < P.green_per) rate = P.green_mult;
        if (p < P.red_per) rate = P.red_mult;
        P.tick_acc = dt;
        P.time_left -= static_cast<float>(P.tick_acc) * rate;
        P.tick_acc = 0;
        // Losing time can drop two ranks in one frame, because the expert check runs first.
        if (P.rank == 0 && P.expert_mark_on && TruncToInt(P.time_left) < P.expert_time)
            ChangeRank(1, P.expert_separator, "g_int_separator_dis", changed);
        if (P.rank == 1 && P.master_mark_on && TruncToInt(P.time_left) < P.master_time)
            ChangeRank(2, P.master_separator, "g_int_separator_dis", changed);
    }
    if (changed) {
        Pool().AddSimple("g_int_rank_change", "");
        p_engine::PlaySound("g_rank_change", -1);
    }
}

// False when the rest of the frame's clock work is skipped.
void WarningAndTimeOut() {
    _G_LEVEL::Record& L = _G_LEVEL::Level();
    if (L.failRequested || L.winRequested) {
        if (P.warning_on) SwitchWarningOff();
        return;
    }
    const int left = TruncToInt(P.time_left);
    // Entering the warning plays its sound, starts the color effect, light and particles, and
    // shows the notice once per level.
    if (left < P.warning_time && !P.warning_on) {
        P.warning_on = true;
        P.warning_sound_acc = 0;
        p_engine::PlaySound("g_int_timer_warning", -1);
        P.warning_fx.Start("g_int_timer_warning", p_engine::kFxNoCoord, p_engine::kFxNoCoord, p_engine::kFxNoCoord,
                           p_engine::kFxNoCoord);
        P.warning_light_node->SetVisible(true);
        FireEmission(P.steam_node);
        FireEmission(P.bubble_ps_node);
        FireEmission(P.bubble2_ps_node);
        if (!P.warning_notice_shown) {
            P.warning_notice_shown = true;
            L.effectPool.Add("nt_g_int_timer_warning_notify");
        }
    }
    if (left >= P.warning_time) SwitchWarningOff();
    // The time-out waits until _G_LEVEL::MayEnd allows it. Running out fails a timed level but
    // wins a bonus level.
    if (left <= 0 && _G_LEVEL::MayEnd()) {
        if (LevelModeTimed() && !L.winRequested) {
            L.failRequested = true;
            SwitchWarningOff();
        } else if (LevelModeIs("bonus")) {
            L.winRequested = true;
            SwitchWarningOff();
        }
    }
}

// When the random wait has passed, the first hidden bubble starts one of four rise effects at a
// random x, and a new wait is drawn. That frame checks no other bubbles.
void UpdateBubbles(int dt) {
    P.bubble_timer += dt;
    if (P.bubble_timer > P.bubble_wait) {
        P.bubble_timer = 0;
        P.bubble_wait = EffectRandomInt(P.bubble_time_min, P.bubble_time_max);
        for (int i = 0; i < P.bubble_count; ++i) {
            const p_engine::NodePtr& b = P.bubble_node[i];
            if (!b || b->IsVisible()) continue;
            b->StartFx("g_timer_bubble_" + std::to_string(EffectRandomInt(0, 3) + 1));
            b->SetVisible(true);
            const float x = static_cast<float>(EffectRandomInt(P.bubble_start_x[0], P.bubble_start_x[1]));
            if (b->GetFx()) {
                b->GetFx()->SetCoords(x, static_cast<float>(P.bubble_start_y), x, static_cast<float>(P.bubble_end_y),
                                      2);
            }
            break;
        }
        return;
    }
    // Visible bubbles hide when their effect ends. They pop when they rise 3 px past the fill's
    // surface. Example: start_y 400 and fill_height 120 pop a bubble at y 277.
    for (int i = 0; i < P.bubble_count; ++i) {
        const p_engine::NodePtr& b = P.bubble_node[i];
        if (!b || !b->IsVisible()) continue;
        if (IsNodeFxFinished(b)) {
            b->SetVisible(false);
        } else if (static_cast<float>(P.bubble_start_y) - b->GetPosition().y >= P.fill_height + 3) {
            Place(P.bubble_explode_node, b->GetPosition().x, b->GetPosition().y);
            FireEmission(P.bubble_explode_node);
            b->SetVisible(false);
        }
    }
}
}  // namespace

// Drops score and gold reported but not yet counted.
void ZeroCounters() {
    scorePending = 0;
    goldPending = 0;
}

// Puzzle time is a turn count and is returned as it is. Other modes turn seconds into ms, and
// normal and med scale by the difficulty factor.
int LevelTimeTotal(const std::string& mode, int ttime, float difFactor) {
    if (mode == "puzzle") return ttime;
    const int ms = ttime * 1000;
    if (mode == "normal" || mode == "med") return static_cast<int>(difFactor * static_cast<float>(ms));
    return ms;
}

// Example: expert 43200 and master 21600 with 30000.9 ms left truncate to 30000, giving rank 1.
int RankFor(float timeLeft, int expertTime, int masterTime) {
    const int left = TruncToInt(timeLeft);
    return left >= expertTime ? 0 : left >= masterTime ? 1 : 2;
}

// Interpolates linearly from k1 at l1 to k2 at l2, clamped outside them. With l1 100, l2 500, k1
// 1, k2 2 and d 300, it gives 1.5. When l1 equals l2, the first two tests catch every d, so no
// division runs.
float FlightSpeed(int d, float l1, float l2, float k1, float k2) {
    if (static_cast<float>(d) <= l1) return k1;
    if (static_cast<float>(d) >= l2) return k2;
    return k1 + (k2 - k1) * (static_cast<float>(d) - l1) / (l2 - l1);
}

// Drops every flight and queued gold without paying them.
void ClearFlights() {
    for (bool& a : P.gold_fly_active) a = false;
    for (bool& a : P.time_fly_active) a = false;
    for (auto& n : P.gold_fly_node) n.reset();
    P.queued_gold_count = 0;
}

// Sets up the column for the session's level mode. The clock does not run until StartClock; the
// opening waits for ShowWithEffect. Always returns true.
bool Init() {
    const std::string& mode = _LEVEL_SESSION::levelMode;
    LoadNodes();
    LoadBubbles();
    AttachAll();

    P.fill_warning_node->SetColor(0, 0, 0, 0);
    Fx(P.fill_holder, "noalpha");
    P.warning_light_node->SetVisible(false);
    StopEmission(P.steam_node);
    StopEmission(P.bubble_ps_node);
    StopEmission(P.bubble2_ps_node);
    P.master_separator->SetVisible(false);
    P.expert_separator->SetVisible(false);

    P.fly_text_score = GetTextNode("nt_g_int_score_gamefield");
    P.fly_text_task = GetTextNode("nt_g_int_task_prize");
    P.fly_text_combo = GetTextNode("nt_g_int_combo");
    P.fly_text_bonustime = GetTextNode("nt_g_int_score_bonustime");
    ReadTexts();

    P.timer_on = true;
    // ReadClock needs the nodes loaded above and must run before PlaceMark, which reads the mark
    // percentages and positions it sets.
    ReadClock(mode);
    PlaceMark(P.master_mark_on, P.rank_master_per, P.master_mark_pos, P.master_separator);
    PlaceMark(P.expert_mark_on, P.rank_expert_per, P.expert_mark_pos, P.expert_separator);

    P.clock_running = P.start_sequence_on = P.bonus_sequence_on = P.end_sequence_on = false;
    // The low-time notice is skipped in bonus levels, which cannot be lost.
    P.warning_notice_shown = mode == "bonus";

    P.green_per = InterfaceInt("timer_green_per");
    P.red_per = InterfaceInt("timer_red_per");
    P.green_mult = InterfaceNumber("timer_green_mult");
    P.red_mult = InterfaceNumber("timer_red_mult");
    P.pos_gold = InterfacePoint("timer_pos_gold");
    P.pos_time = InterfacePoint("timer_pos_time");
    P.time_add_k = InterfaceNumber("timer_add_time_k");
    P.time_add_running = false;
    P.time_add_pending = 0;

    UpdateRankText();
    gold = score = 0;
    ShowScore();
    ShowGold();

    ZeroCounters();
    P.score_count_timer = P.gold_count_timer = 0;
    P.score_count_time = InterfaceInt("need_num_score_time");
    P.score_count_step = InterfaceInt("need_num_score_d");
    P.gold_count_time = InterfaceInt("need_num_gold_time");
    P.gold_count_step = InterfaceInt("need_num_gold_d");

    P.bonus_count_on = false;
    const int dif = Profile().dif;
    // Difficulties 0 to 2 pick entries 1 to 3; any other value uses entry 2.
    P.bonus_time_score = InterfaceNumberAt("bonus_time_score", dif >= 0 && dif <= 2 ? dif + 1 : 2);
    P.bonus_time_score_d = TruncToInt(InterfaceNumber("bonus_time_score_d"));
    P.bonus_nominal_time = InterfaceNumber("bonus_nominal_time");

    ClearFlights();
    timeUsedMs = rank = rankPrize = timeRemainingMs = timePrize = scorePart = chestPart = 0;
    P.gold_sound_block = false;
    paused = false;
    P.men_won = 0;
    return true;
}

// Cheat keys, only with cheats on and outside view mode. Here `timed` means any mode but puzzle.
void Control() {
    if (_G_INT_VIEW::viewMode || !GameConfig().is_cheats) return;
    const bool timed = !LevelModeIs("puzzle");
    if (_KEY_DEBUG_A_RIGHT.Fired() && LevelModeIs("bonus")) {
        P.clock_running = true;
        P.time_left = 0;
    }
    if (_KEY_DEBUG_A_LEFT.Fired() && timed) {
        P.clock_running = true;
        P.time_left = 0;
    }
    if (_KEY_DEBUG_T_LEFT.Fired() && timed) {
        P.clock_running = true;
        // Taking time directly can drop the rank at once on the next clock pass.
        P.time_left -= 30000;
    }
    if (_KEY_DEBUG_T_RIGHT.Fired() && timed) {
        P.time_add_running = true;
        P.time_add_pending = 30000;
    }
    if (_KEY_DEBUG_A_LEFT.Fired() && !timed) {
        // PuzzleTurn clamps at 0, so this spends the last turn and ends the puzzle.
        puzzleTurnsLeft = 0;
        PuzzleTurn();
    }
    // Added gold goes through pending and is counted up gradually; the subtractions change the
    // totals at once.
    if (_KEY_DEBUG_G_RIGHT.Fired()) goldPending += 1000;
    if (_KEY_DEBUG_G_LEFT.Fired()) {
        Profile().gold -= 1000;
        gold -= 1000;
        ShowGold();
    }
    if (_KEY_DEBUG_S_RIGHT.Fired()) scorePending += 1000;
    if (_KEY_DEBUG_S_LEFT.Fired()) {
        Profile().score -= 1000;
        score -= 1000;
        ShowScore();
    }
}

void Update() { Update(p_engine::GetFrameDeltaMs()); }

// Per-frame pass. Flights and counting run before any sequence, so gold still lands and counts
// while the bonus count or the closing runs.
void Update(int dt) {
    _G_LEVEL::Record& L = _G_LEVEL::Level();

    if (P.gold_sound_block) {
        P.gold_sound_block_ms += dt;
        if (P.gold_sound_block_ms > 1000) P.gold_sound_block = false;
    }

    // puzzle_end_timer is started by the last turn. When it fires and nothing has been requested
    // yet, the puzzle fails and the rest of the frame is skipped.
    if (LevelModeIs("puzzle") && puzzleTurnsLeft == 0 && P.puzzle_end_timer.Update(dt)) {
        _LEVEL_SESSION::playStarted = false;
        if (_G_LEVEL::MayEnd() && !L.winRequested && !L.failRequested) {
            L.failRequested = true;
            return;
        }
    }

    UpdateFlights();
    _PROFILE& profile = Profile();
    CountPending(dt, scorePending, P.score_count_timer, P.score_count_time, P.score_count_step, profile.score, score, 13,
                 ShowScore);
    CountPending(dt, goldPending, P.gold_count_timer, P.gold_count_time, P.gold_count_step, profile.gold, gold, 14,
                 ShowGold);

    if (SequenceStep(dt)) return;

    // Removes the second time-add node that StartTimeAdd attached, once the effect is over.
    if (P.time_add_fx_on && IsNodeFxFinished(P.time_add_node)) {
        P.time_add_fx_on = false;
        P.time_add_node->RemoveAllChildren(false);
    }

    if (P.clock_running && P.timer_on) {
        RunClock(dt);
        if (!LevelModeIs("puzzle")) WarningAndTimeOut();
    }
    if (P.warning_on) {
        P.warning_sound_acc += dt;
        // The warning sound repeats every warning_sound_time ms. The warning effect's time is
        // given in seconds.
        if (P.warning_sound_acc > P.warning_sound_time) {
            P.warning_sound_acc = 0;
            p_engine::PlaySound("g_int_timer_warning", -1);
        }
        P.warning_fx.Update(static_cast<float>(dt) / 1000.0f);
    }
    UpdateBubbles(dt);
}

// Gem flights in their first stage are not in the pool, so they are drawn here.
void Render() {
    for (int i = 0; i < kGoldFlights; ++i) {
        if (P.gold_fly_active[i] && P.gold_fly_kind[i] == 5 && P.gold_fly_stage[i] == 0 && P.gold_fly_node[i])
            p_engine::UpdateAndRenderNode(P.gold_fly_node[i]);
    }
    if (!P.main_node) return;
    if (P.timer_on) {
        const float height = static_cast<float>(P.timer_height);
        float h;
        // A puzzle height is already in pixels. Otherwise the value shown is, in rising priority,
        // the time left, the rise, and the bonus count.
        if (LevelModeIs("puzzle")) {
            h = P.puzzle_fill_shown;
        } else {
            float v = P.time_left;
            if (P.rising) v = P.rise_value;
            if (P.bonus_count_on && LevelModeTimed()) v = P.bonus_time_value;
            // A level without time shows an empty column.
            const float p = P.time_total > 0 ? v * 100 / static_cast<float>(P.time_total) : 0.0f;
            // Example: 36000 of 72000 ms left in a column 200 px high gives 50 % and 100 px.
            h = p * height * 0.01f;
            if (!P.rising && p < P.fill_dark_per && P.fill_dark_per > 0) {
                // Below fill_dark_per the fill darkens linearly to 1 - fill_dark_k at empty. With
                // k 0.5 and per 20, a fill at 10 % gets 0.75.
                const float c = 1 - (P.fill_dark_k - p * P.fill_dark_k / P.fill_dark_per);
                P.fill_active_node->SetColor(c, c, c, 1.0f);
            }
        }
        // Bubbles use the unclamped height; the drawn height stays between 2 px and the full
        // column.
        P.fill_height = h;
        h = std::max(std::min(h, height), 2.0f);
        // The top of the fill, measured down from the back's top.
        const float y = P.back_pos.y + height - h;
        Place(P.fill_active_node, P.back_pos.x, y);
        if (!LevelModeIs("puzzle") && P.warning_on) {
            Place(P.fill_warning_node, P.back_pos.x, y);
            const p_engine::Color c = P.warning_fx.GetColor();
            P.warning_light_node->SetColor(c.r, c.g, c.b, c.a);
            P.fill_warning_node->SetColor(1, 1, 1, c.a);
            Place(P.steam_node, P.back_pos.x + 18, y + 4);
            Place(P.bubble2_ps_node, P.back_pos.x + 18, y + 4);
            Place(P.bubble_ps_node, P.back_pos.x + 18, std::max(y + 70, 287.0f));
        }
        Place(P.fill_up_node, P.back_pos.x, y);
        Place(P.fill_up2_node, P.back_pos.x + 16, y + 2);
    }
    p_engine::UpdateAndRenderNode(P.main_node);
}

void Show() { Fx(P.main_node, "g_int_timer_show"); }
void Hide() { Fx(P.main_node, "g_int_timer_hide"); }

// The opening waits at stage 0 for the show effect (see StartSequenceStep).
void ShowWithEffect() {
    Show();
    P.sequence_stage = 0;
    P.start_sequence_on = true;
}

// The closing hides the column once sequence_timer fires.
void EndStart() {
    P.end_sequence_on = true;
    P.sequence_stage = 0;
    P.sequence_timer.Start(0);
}

// Freezes the results of time used and time remaining, and sets up BonusSequenceStep. A timed
// level drains its whole time left in bonus_nominal_time ms: 30000 ms over 2000 gives 15 per ms.
// Other modes only wait the 1000 ms of sequence_timer.
void StartBonusCount() {
    P.bonus_sequence_on = true;
    P.bonus_count_on = true;
    P.sequence_stage = 0;
    P.bonus_count_done = false;
    P.bonus_time_value = P.time_left;
    P.bonus_drained = P.bonus_paid = 0;
    // The first payment rises at once.
    P.bonus_text_gold = 0;
    P.bonus_text_clock = kBonusTextGapMs;
    timeUsedMs = TruncToInt(static_cast<float>(P.time_total) - P.time_left);
    timeRemainingMs = TruncToInt(P.time_left);
    // Only whole seconds of the time left are paid for.
    P.bonus_pay_limit = static_cast<float>(WholeSeconds(timeRemainingMs)) * 1000.0f;
    if (LevelModeTimed()) {
        P.bonus_time_fraction = P.bonus_nominal_time > 0 ? P.bonus_time_value / P.bonus_nominal_time : 0.0f;
    } else {
        P.bonus_time_value = P.bonus_nominal_time;
        P.bonus_time_fraction = 1.0f;
    }
    P.sequence_timer.Start(1000);
}

void ShowFailed() {
    P.failed_node->AddChild(P.failed_1_node, true);
    P.failed_node->AddChild(P.failed_2_node, true);
    Fx(P.failed_node, "g_int_timer_failed");
    P.glass_2_node->SetVisible(false);
}

// A puzzle shows the turns left, never below 0, and hides the rank images. Timed and bonus modes
// show the empty image for rank -1, or else the image for the rank. Other modes are left as they
// are.
void UpdateRankText() {
    if (!P.main_node) return;
    if (LevelModeIs("puzzle")) {
        Fx(P.rank_puzzle_text, "nofx");
        SetNumber(P.rank_puzzle_text, std::max(puzzleTurnsLeft, 0));
        Fx(P.rank_empty_node, "noalpha");
        for (auto& r : P.rank_node) Fx(r, "noalpha");
        return;
    }
    if (!LevelModeTimed() && !LevelModeIs("bonus")) return;
    Fx(P.rank_puzzle_text, "noalpha");
    Fx(P.rank_empty_node, P.rank == -1 ? "g_int_rank_change_text_app" : "noalpha");
    for (int i = 0; i < 3; ++i) Fx(P.rank_node[i], P.rank == i ? "g_int_rank_change_text_app" : "noalpha");
}

void StartClock() { P.clock_running = true; }
void StopClock() { P.clock_running = false; }

// True when nothing is flying, pouring or queued. Pending amounts still counting are not checked.
bool IsIdle() {
    for (bool a : P.time_fly_active)
        if (a) return false;
    for (bool a : P.gold_fly_active)
        if (a) return false;
    return !P.time_add_running && P.queued_gold_count == 0;
}

// Sources 0 (box), 1 (task), 2 (monolith) and 5 (field) show a rising text; other sources count
// silently.
void AddScore(int source, int amount, float x, float y) {
    scorePending += amount;
    // Field scores before the first chain are multiplied by a combo of 0
    // (a combo element striking at the start): a "+0" would read as a gain.
    if (amount == 0) return;
    switch (source) {
    case 0: {
        const hgeVector b = BoxOffset(x, y);
        FlyText(P.fly_text_task, P.text_score_box, amount, "g_int_score_add_box", b.x, b.y);
        break;
    }
    case 1: FlyText(P.fly_text_task, P.text_score_task, amount, "g_int_score_add_task", x, y); break;
    case 2: FlyText(P.fly_text_task, P.text_score_monolith, amount, "g_int_score_add_monolith", x, y); break;
    case 5: FlyText(P.fly_text_score, P.text_score_gamefield, amount, "g_int_score_add_gamefield", x - 6, y - 12); break;
    default: break;
    }
}

// Shows the coin text only; no amount is added.
void ShowPrizeAmount(int source, int amount, float x, float y, int) {
    switch (source) {
    case 1: FlyText(P.fly_text_task, P.text_coins_task, amount, "g_int_score_add_task", x, y); break;
    case 0: {
        const hgeVector b = BoxOffset(x, y);
        FlyText(P.fly_text_task, P.text_coins_box, amount, "g_int_score_add_box", b.x, b.y);
        break;
    }
    case 2: FlyText(P.fly_text_task, P.text_coins_monolith, amount, "g_int_score_add_monolith", x, y); break;
    default: break;
    }
}

void AddGold(int kind, int amount, float x, float y, int gemType) {
    // Box, task and monolith gold is pending at once with its text. The level statistic counts it
    // now, and the profile gets it through CountPending.
    if (ImmediateGold(kind)) {
        goldPending += amount;
        _G_LEVEL_STAT::AddGold(amount);
        if (kind == 1) {
            FlyText(P.fly_text_task, P.text_gold_task, amount, "g_int_score_add_task", x, y);
        } else if (kind == 0) {
            const hgeVector b = BoxOffset(x, y);
            FlyText(P.fly_text_task, P.text_gold_box, amount, "g_int_score_add_box", b.x, b.y);
        } else {
            FlyText(P.fly_text_task, P.text_gold_monolith, amount, "g_int_score_add_monolith", x, y);
        }
        return;
    }
    const GoldFlight* f = FindGoldFlight(kind);
    if (!f) return;
    // Flying kinds pay the interface amount, not the caller's. The statistic counts it now, and
    // the profile gets it when it lands.
    const int value = InterfaceInt(f->amountKey);
    _G_LEVEL_STAT::AddGold(value);
    if (StartGoldFlight(kind, x, y, gemType)) return;
    // Every slot flies: the flight waits for one; with the queue full too,
    // the gold is paid without a flight rather than lost.
    if (P.queued_gold_count < kQueuedGold)
        P.queued_gold[P.queued_gold_count++] = {kind, x, y, gemType};
    else
        goldPending += value;
}

// Always counts into the session; only source 0 also counts on the panel and shows a text.
void AddMen(int source, int amount, float x, float y) {
    _LEVEL_SESSION::menWon += amount;
    if (source != 0) return;
    P.men_won += amount;
    FlyText(P.fly_text_task, P.text_man_task, amount, "g_int_score_add_task", x, y);
}

// Paid straight into the profile and its statistic, without a pending count.
void AddPhoenixPrize(int, int amount, float x, float y, int) {
    _PROFILE& p = Profile();
    p.phoenix += amount;
    p.stat[kStatPhoenix] += amount;
    FlyText(P.fly_text_task, P.text_phoenix_task, amount, "g_int_score_add_task", x, y);
}

// Puzzles take no time. Sources 0, 3 and 4 pour at once, with a text in whole seconds (15500 shows
// 15). Sources 1 and 2 fly to the column first; with no free slot, the time is dropped.
void AddTime(int source, int amount, float x, float y, int) {
    if (LevelModeIs("puzzle")) return;
    if (source == 0 || source == 3 || source == 4) {
        StartTimeAdd(amount);
        if (source == 0) {
            FlyText(P.fly_text_task, P.text_time_task, amount / 1000, "g_int_score_add_task", x, y);
        } else if (source == 3) {
            const hgeVector b = BoxOffset(x, y);
            FlyText(P.fly_text_task, P.text_time_box, amount / 1000, "g_int_score_add_box", b.x, b.y);
        } else {
            FlyText(P.fly_text_task, P.text_time_monolith, amount / 1000, "g_int_score_add_monolith", x, y);
        }
        return;
    }
    if (source != 1 && source != 2) return;
    const int slot = static_cast<int>(std::find(P.time_fly_active, P.time_fly_active + kTimeFlights, false) -
                                      P.time_fly_active);
    if (slot == kTimeFlights) return;
    P.time_fly_active[slot] = true;
    P.time_fly_source[slot] = source;
    if (source == 1) {
        // For the hero source, `amount` is an index into its fire_num list. When the Lua lookup
        // fails, ms stays 0 and start keeps its default.
        int ms = 0;
        hgeVector start;
        try {
            p_engine::Lua::StackValue heroes = GameConfigState().GetGlobal("g_heroes");
            if (heroes.IsTable()) {
                p_engine::Lua::StackValue ody = heroes.GetField("odysseus");
                ms = LuaToInt(ody.GetField("fire_num").GetIndex(amount));
                p_engine::ReadPoint(ody.GetField("pos_start"), start);
            }
        } catch (const p_engine::Lua::Error&) {
        }
        P.time_fly_amount[slot] = ms;
        P.time_fly_pool_id[slot] = Pool().AddFromTo("g_hero_odysseus_fire_fly", "g_hero_odysseus_fire_fly", start.x,
                                                    start.y, P.pos_time.x, P.pos_time.y);
    } else {
        // Field time ignores the caller's amount and uses the interface value.
        P.time_fly_amount[slot] = InterfaceInt("time_gamefield");
        P.time_fly_pool_id[slot] =
            Pool().AddFromTo("g_int_time_add_other", "g_int_add_time_gf", x, y, P.pos_time.x, P.pos_time.y);
        SetFlightSpeed(P.time_fly_pool_id[slot], x, y, P.pos_time.x, P.pos_time.y);
    }
}

void StartTimeAdd(int ms) {
    if (LevelModeIs("puzzle")) return;
    // A new amount joins what is still pouring instead of cutting it off.
    P.time_add_pending = (P.time_add_running ? P.time_add_pending : 0.0f) + static_cast<float>(ms);
    P.time_add_running = true;
    if (P.time_add_text) {
        SetText(P.time_add_text, FormatNumber(EngineText("g_int_common", "time_add"), ms / 1000));
        P.time_add_text->StartFx("nt_g_int_time_add");
        _G_LEVEL::Level().effectPool.AddCopy(P.time_add_text);
    }
    if (P.time_add_node) {
        // A fresh second node is attached each time; Update removes it once the effect ends.
        P.time_add2_node = p_engine::GetNode("g_int_timer_time_add2");
        P.time_add_node->AddChild(P.time_add2_node, true);
        P.time_add_node->StartFx("g_int_timer_time_add_time");
        P.time_add_fx_on = true;
    }
    p_engine::PlaySound("g_timer_add_time", -1);
}

void ShowCombo(int combo, float x, float y) {
    FlyText(P.fly_text_combo, P.text_combo, combo, "g_int_add_combo", x, y + 12);
    // The sound index is combo - 1 kept within 1 to 3: combo 2 plays 1, 5 plays 3.
    const int n = std::clamp(combo - 1, 1, 3);
    p_engine::PlaySound("g_combo_" + std::to_string(n), -1);
}

// Paid straight into the profile and the statistic. The kind picks which result part it adds to;
// rank prizes also record the rank held.
void AddResultGold(int kind, int amount, float, float, int) {
    Profile().gold += amount;
    _G_LEVEL_STAT::AddGold(amount);
    switch (kind) {
    case 9:
        rankPrize += amount;
        rank = P.rank;
        break;
    case 10:
        // The count's frame shows the payments gathered (BonusText).
        timePrize += amount;
        P.bonus_text_gold += amount;
        break;
    case 11: scorePart += amount; break;
    case 12: chestPart += amount; break;
    default: break;
    }
}

void PuzzleTurn() {
    p_engine::PlaySound("g_puzzle_turn", -1);
    // The new target is the column's share of turns left, in whole pixels. With a height of 200, 7
    // of 10 turns give 140. RunClock sinks the shown column to it.
    puzzleTurnsLeft = std::max(puzzleTurnsLeft - 1, 0);
    // A level of no turns has an empty column rather than a division by 0.
    P.puzzle_fill_target =
        levelTurns > 0 ? static_cast<float>(P.timer_height * puzzleTurnsLeft / levelTurns) : 0.0f;
    UpdateRankText();
    // The last turn stops play and starts the 200 ms wait that Update turns into a failure.
    if (puzzleTurnsLeft == 0) {
        P.puzzle_end_timer.Start(200);
        _LEVEL_SESSION::playStarted = false;
    }
    Pool().AddSimple("g_int_puzzle_turn", "");
}

// Does nothing while no task is open; otherwise it spends every turn left at once.
void ExhaustPuzzleTurns() {
    if (_G_INT_TASK::NoTaskOpen()) return;
    puzzleTurnsLeft = 0;
    PuzzleTurn();
}

}  // namespace _G_INT_TIMER
}  // namespace game
