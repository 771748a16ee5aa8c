// The task panel of the level screen: up to four task slots, each with an
// icon, a description, a progress bar and a prize.
#pragma once

#include <string>

#include "engine/p_input.h"
#include "engine/p_node.h"
#include "engine/p_vector.h"
#include "game/shell/cover_node.h"
#include "game/shell/game_time.h"

namespace game {
namespace _G_INT_TASK {

// Called by the level launcher for the running level's tasks.
bool LoadTasks();
// Called by the level-failed window's skip before the level is booked.
void RecountPrizeMen();

// What the field asks and reports. Kinds: 0 medal (asked only), 1 tile,
// 2 gem, 3 monolith, 5 chest, 6 feather, 7 coin, 8 chip (sub = skin),
// 9 stone, 10 hero (sub = hero index), 11 bomb or bonus pattern, 12 combo
// element, 13 score, 14 gold.
void AddProgress(int kind, int amount, int sub);
bool HasOpenTask(int kind, int sub);
int OpenTaskRemaining(int kind, int sub);
bool NoTaskOpen();
void CompleteMonolithTask();

// The panel's passes.
void Update();
// The same for a given frame time.
void Update(int frameMs);
void Control();
void Render();
void Show();
void Hide();
// Sets the level's win request once every required task is completed.
void CheckAllDone();
// A completed slot still plays its completion.
bool IsCompleting();
// Closes every slot's hover description.
void CloseCovers();

constexpr int kSlots = 4;
constexpr int kCounters = 11;
constexpr int kChipColours = 16;
constexpr int kHeroes = 8;

struct Slot {
    bool finished = false;
    bool completed = false;
    _COUNTDOWN_TIMER step_timer;
    _COUNTDOWN_TIMER effect_timer;
    int step = 0;
    bool optional = false;
    int index = 0;
    int type = 0;
    int num = 0;
    int param = 0;
    int prize_kind = 0;
    int prize_amount = 0;
    bool all = false;
    int target = 0;
    int progress = 0;
    _COVERNODE cover;
    hgeVector pos_hide, pos_show, pos_open, dpos_coins, dpos_effect;
    bool loaded = false;
    bool hovered = false;
    bool opened = false;
    std::string slot_area, full_area;
    float bar_rect[4] = {};
    bool pressed = false;
    std::string description;  // the text shown
    p_engine::NodePtr main_node, cover_node, icon, desc_text, prize_icon, prize_text, progress_node,
        back_completed, icon_completed, med_cover, effect_holder, complete_effect;

    void Init(int index, bool optional, int type, int target, bool all, int param, int prizeKind, int prizeAmount);
    void Update(int frameMs);
    void Control();
    void Render();
    void Show();
    void Hide();
    void Open();
    void Close();
    void ForceComplete();
};

struct Panel {
    bool active = false;
    bool used[kSlots] = {};
    Slot slots[kSlots];
    // tile, gem, monolith, chest, phoenix, coin, stone, bomb, combo, score, gold
    int counter[kCounters] = {};
    int chip[kChipColours] = {};
    int hero[kHeroes] = {};
};
extern Panel panel;

// The target of a task by its type and number: the number itself, or with
// 0 everything of its kind the level holds (score and gold 100).
int TaskTarget(int type, int num, const int levelTotals[8]);
// The `g_int_task_desc` key of a task's description.
std::string DescriptionKey(int type, bool all, int param, int target);
// The key of a prize's text; empty for a kind without text.
std::string PrizeTextKey(int kind, int amount);
// A task the level is won without says so in the level-start window: the
// description in `optional_desc` ("%1% (optional)"). Its slot in the panel
// carries an "optional" tag (too little room for the words).
std::string OptionalDescription(const std::string& description);

}  // namespace _G_INT_TASK
}  // namespace game
