// The timer, score and gold panel of the level screen, and the level result
// values that the level-win accounting reads from it.
#pragma once

#include <string>

#include "engine/p_fx.h"
#include "engine/p_node.h"
#include "engine/p_vector.h"
#include "game/shell/game_time.h"

namespace game {
namespace _G_INT_TIMER {

// Stops the level timer while set (the program window lost the focus).
extern bool paused;

// Results of the level just played.
extern int timeUsedMs;
extern int rank;  // the rank held when the rank prize was paid: 0, 1 or 2
extern int timePrize;
extern int timeRemainingMs;
extern int rankPrize;
extern int goldPart;  // the level gold as shown
extern int scorePart;  // gold of the score prize
extern int chestPart;  // gold of the chest prize
extern int puzzleTurnsLeft;
extern int levelTurns;  // the level's turns at its start

// Score and gold earned but not yet counted into the shown values and the
// profile; dropped when the level-start counters are restored.
extern int scorePending;
extern int goldPending;
void ZeroCounters();

// What the field reports. Sources and kinds: AddScore 0 chest, 1 task
// prize, 2 prize or monolith of a cell, 5 score made on the field; AddGold
// 0 chest, 1 task prize and 2 cell prize pay the amount at once, 4 tile,
// 5 gem (extra = its number), 6 coin, 7 coin bundle, 8 feather fly the
// configured value; AddTime 0 a task prize, 1 the odysseus power (amount =
// its rank), 2 a time element, 3 a chest prize, 4 a cell prize. A score of
// 0 shows no text.
void AddScore(int source, int amount, float x, float y);
void AddGold(int kind, int amount, float x, float y, int extra);
void AddTime(int source, int amount, float x, float y, int extra);
void ShowPrizeAmount(int source, int amount, float x, float y, int extra);
void ShowCombo(int n, float x, float y);
// Ends a puzzle level's turns when no move is left (unless every task is
// done).
void ExhaustPuzzleTurns();

// The level's score and gold as shown.
extern int score;
extern int gold;

// Men won through task prizes (source 0); the level's men won grows by
// every source.
void AddMen(int source, int amount, float x, float y);
// A phoenix task prize: the phoenixes go to the profile.
void AddPhoenixPrize(int source, int amount, float x, float y, int extra);
// Pours ms into the clock over the next frames, on top of what is still
// pouring.
void StartTimeAdd(int ms);
// Level-end gold straight into the profile: 9 rank prize, 10 time bonus
// (its texts rise from the count's own point), 11 score prize, 12 chest prize.
void AddResultGold(int kind, int amount, float x, float y, int extra);
// One puzzle turn used.
void PuzzleTurn();

constexpr int kGoldFlights = 50;
constexpr int kTimeFlights = 20;
// The time bonus's rising texts start at least this far apart: at their
// 60 px a second each has risen off the one before.
constexpr int kBonusTextGapMs = 350;
constexpr int kMaxBubbles = 20;
// Immediate gold kinds need no flight slot; these wait for one.
constexpr int kQueuedGold = 50;

// The panel's state, fields named as the design names them.
struct Record {
    int time_total = 0;  // ms, or turns in a puzzle level
    float time_left = 0;
    bool time_add_running = false;
    float time_add_k = 0;
    float time_add_pending = 0;
    int rank = -1;  // -1 none, 0 hero, 1 expert, 2 master
    int rank_prize_gold[3] = {};

    bool gold_fly_active[kGoldFlights] = {};
    int gold_fly_amount[kGoldFlights] = {};
    int gold_fly_kind[kGoldFlights] = {};
    int gold_fly_pool_id[kGoldFlights] = {};
    p_engine::NodePtr gold_fly_node[kGoldFlights];
    int gold_fly_stage[kGoldFlights] = {};

    // Flying gold that found every slot busy, started when one frees.
    struct QueuedGold {
        int kind;
        float x, y;
        int gem;
    };
    QueuedGold queued_gold[kQueuedGold] = {};
    int queued_gold_count = 0;

    bool time_fly_active[kTimeFlights] = {};
    int time_fly_amount[kTimeFlights] = {};
    int time_fly_source[kTimeFlights] = {};
    int time_fly_pool_id[kTimeFlights] = {};

    int score_count_timer = 0, score_count_time = 0, score_count_step = 0;
    int gold_count_timer = 0, gold_count_time = 0, gold_count_step = 0;

    bool start_sequence_on = false, bonus_sequence_on = false, end_sequence_on = false;
    int sequence_stage = 0;
    _COUNTDOWN_TIMER sequence_timer;
    bool bonus_count_on = false, bonus_count_done = false;
    float bonus_time_value = 0, bonus_drained = 0, bonus_paid = 0, bonus_time_score = 0;
    // The time the count pays for at most: the whole seconds the summary shows.
    float bonus_pay_limit = 0;
    int bonus_time_score_d = 0;
    float bonus_time_fraction = 1, bonus_nominal_time = 0;
    // Time-bonus gold paid since its last rising text, and the ms since then.
    int bonus_text_gold = 0, bonus_text_clock = 0;
    _COUNTDOWN_TIMER puzzle_end_timer;

    bool gold_sound_block = false;
    int gold_sound_block_ms = 0;
    int men_won = 0;
    bool timer_on = false, clock_running = false;
    int warning_time = 0, warning_sound_acc = 0;
    p_engine::Fx warning_fx;
    int warning_sound_time = 0;
    bool warning_on = false;
    int timer_height = 0;
    int tick_acc = 0;
    int rank_expert_per = 0, rank_master_per = 0, expert_time = 0, master_time = 0;
    bool master_mark_on = false, expert_mark_on = false, master_mark_shown = false, expert_mark_shown = false;
    int green_per = 0, red_per = 0;
    float green_mult = 1, red_mult = 1;
    hgeVector back_pos;
    float rise_speed = 0;
    bool warning_notice_shown = false, rising = false;
    float rise_value = 0;
    hgeVector master_mark_pos, expert_mark_pos, pos_gold, pos_time;
    float fill_dark_k = 0, fill_dark_per = 0;
    float puzzle_fill_shown = 0, puzzle_fill_target = 0;
    int puzzle_fill_timer = 0, puzzle_time = 0;
    int bubble_count = 0, bubble_time_min = 0, bubble_time_max = 0, bubble_wait = 0, bubble_timer = 0;
    int bubble_start_x[2] = {};
    int bubble_start_y = 0, bubble_end_y = 0;
    float fill_height = 0;

    p_engine::NodePtr main_node, back_node, glass_1_node, glass_2_node, master_separator, expert_separator,
        fill_back_node, fill_active_node, fill_holder, fill_warning_node, warning_light_node, puzzle_cover_node,
        fill_up_node, fill_up2_node, rank_empty_node, rank_puzzle_text, rank_node[3], empty_node, gold_icon_node,
        score_text, gold_text, time_add_text, bubble_node[kMaxBubbles], bubble_explode_node, steam_node,
        bubble_ps_node, bubble2_ps_node, fly_text_score, fly_text_task, fly_text_combo, fly_text_bonustime;
    std::string text_score_gamefield, text_score_task, text_score_box, text_score_monolith, text_score_bonustime,
        text_coins_task, text_coins_box, text_coins_monolith, text_gold_task, text_gold_box, text_gold_monolith,
        text_man_task, text_time_task, text_time_box, text_time_monolith, text_combo, text_phoenix_task;
    p_engine::NodePtr failed_node, failed_1_node, failed_2_node, time_add_node, time_add2_node;
    // Holds gold_text where it stands and takes the landing's pulse, so that
    // the number keeps its own gold ink through it.
    p_engine::NodePtr gold_pulse_node;
    bool time_add_fx_on = false;
};
extern Record panel;

// Sets the panel up for the level the launcher has read: mode, level id and
// the profile's difficulty.
bool Init();
// No gold or time in flight and none waiting for a free flight.
void ClearFlights();
void Control();
void Update();
// The same for a given frame time.
void Update(int frameMs);
void Render();
void Show();
void Hide();
// The start-of-play show, the failed level's hide, the won level's time
// bonus count and the failed look.
void ShowWithEffect();
void EndStart();
void StartBonusCount();
void ShowFailed();
void UpdateRankText();
void StartClock();
void StopClock();

// Nothing flies, pours or waits for a flight slot.
bool IsIdle();

// The level time of `ttime` for a mode and difficulty factor: seconds to
// ms outside puzzle levels, the 32-bit float product with the factor in
// normal and med levels.
int LevelTimeTotal(const std::string& mode, int ttime, float difFactor);
// The rank a time left keeps against the two thresholds.
int RankFor(float timeLeft, int expertTime, int masterTime);
// Speed factor of a flight of length d by the two lengths and factors.
float FlightSpeed(int d, float l1, float l2, float k1, float k2);

}  // namespace _G_INT_TIMER
}  // namespace game
