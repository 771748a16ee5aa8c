/*
 * Runs the level's task panel. LoadTasks fills up to kSlots slots from the level's `levels_task`
 * rows, or a single medal task in "med" mode. AddProgress adds to the shared counters that each
 * open slot reads in Update. A slot that reaches its target completes, runs a timed step sequence
 * that pays its prize, and ends as finished. Completing every used required slot requests the
 * level win. Control handles hovering and opening slots and debug completion, and Render draws the
 * slots and then their covers.
 */
#include "game/level/g_int_task.h"

#include <algorithm>
#include <boost/algorithm/string/replace.hpp>
#include <boost/format.hpp>

#include "engine/p_core.h"
#include "engine/p_image_node.h"
#include "engine/p_log.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "engine/p_text_node.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_int_med.h"
#include "game/level/g_int_timer.h"
#include "game/level/g_int_view.h"
#include "game/level/g_level.h"
#include "game/level/g_level_stat.h"
#include "game/level/level_tables.h"
#include "game/shell/game_config.h"
#include "game/shell/hero_ids.h"
#include "game/shell/intersects.h"
#include "game/shell/key_bindings.h"
#include "game/shell/level_session.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_state.h"

namespace game {
namespace _G_INT_TASK {

// Counters of the whole level: `counter` for each counted kind, `chip` for each colour and `hero`
// for each hero. These are read by every slot of that kind.
Panel panel;

namespace {
constexpr const char* kSource = "g_int_task.cpp";
constexpr const char* kGroup = "g_int";

// Task types by number: name, description keys (all / with a number; one
// key serves both when the second is empty).
struct TypeRow {
    int type;
    const char* name;
    const char* allKey;
    const char* numKey;
    int totalIndex;  // the field's level total, -1 none
    int counter;     // index into counter, -1 for med, chip, hero
};
// Type 4 has no row; CounterOf maps it to the monolith counter.
constexpr TypeRow kTypes[] = {
    {0, "med", "task_med_all_desc", "", -1, -1},
    {1, "tile", "task_tile_all_desc", "task_tile_num_desc", 0, 0},
    {2, "gem", "task_gem_all_desc", "task_gem_num_desc", 1, 1},
    {3, "monolith", "task_monolith_all_desc", "task_monolith_num_desc", 2, 2},
    {5, "chest", "task_chest_all_desc", "task_chest_num_desc", 3, 3},
    {6, "phoenix", "task_phoenix_all_desc", "task_phoenix_num_desc", 4, 4},
    {7, "coin", "task_coin_num_desc", "", -1, 5},
    {8, "chip", "task_chip_%1%_num_desc", "", -1, -1},
    {9, "stone", "task_stone_all_desc", "task_stone_num_desc", 5, 6},
    {10, "hero", "task_hero_%1%_num_desc_%2%", "", -1, -1},
    {11, "bomb", "task_bomb_all_desc", "task_bomb_num_desc", 6, 7},
    {12, "combo", "task_combo_all_desc", "task_combo_num_desc", 7, 8},
    {13, "score", "task_score_num_desc", "", -1, 9},
    {14, "gold", "task_gold_num_desc", "", -1, 10},
};

// Returns nullptr for a type that is not in the table.
const TypeRow* FindType(int type) {
    for (const TypeRow& row : kTypes)
        if (row.type == type) return &row;
    return nullptr;
}

// The counter of a progress kind; kind 4 counts as a monolith.
int CounterOf(int kind) {
    if (kind == 4) return 2;
    const TypeRow* row = FindType(kind);
    return row ? row->counter : -1;
}

// Indexed by prize kind 0..5 (score, gold, phoenix, time, coin, man).
constexpr const char* kPrizeIcons[] = {
    "g_int_task_prize_icon_score", "g_int_task_prize_icon_gold", "g_int_task_prize_icon_phoenix",
    "g_int_task_prize_icon_time",  "g_int_task_prize_icon_coin", "g_int_task_prize_icon_man",
};

// 1, 2 or 3 by the number rules; 0 when none matches.
int NumberForm(int n) {
    // The rules are tested in order, and a later match overrides an earlier one. So when 1 also
    // lies in nums_rule_1, it gets form 2, not form 1.
    const _GAME_CONFIG& c = GameConfig();
    int form = 0;
    if (n == 1) form = 1;
    if (n >= c.nums_rule_1[0] && n <= c.nums_rule_1[1]) form = 2;
    if (n >= c.nums_rule_2) form = 3;
    return form;
}

void SetText(const p_engine::NodePtr& node, const std::string& text) {
    if (auto t = std::dynamic_pointer_cast<p_engine::TextNode>(node)) t->SetText(text);
}

std::string TaskText(const std::string& key) { return EngineText("g_int_task_desc", key); }

// Slots react only while the level may end, view mode is off, and no win or fail has been
// requested.
bool MayTouch() {
    const _G_LEVEL::Record& L = _G_LEVEL::Level();
    return _G_LEVEL::MayEnd() && !_G_INT_VIEW::viewMode && !L.winRequested && !L.failRequested;
}

bool MouseIn(const std::string& shape) { return MouseInIntersect(kGroup, shape, -10000, -10000); }

// The medal task reads 1 once the piece has reached the medal panel. Chip and hero tasks read
// their colour or hero counter, with 0 for a param out of range. Other kinds read their counter. A
// kind with no counter keeps its own stored progress.
int Progress(const Slot& s) {
    const Panel& P = panel;
    if (s.type == 0) return _G_INT_MED::partCollected ? 1 : s.progress;
    if (s.type == 8) return s.param >= 0 && s.param < kChipColours ? P.chip[s.param] : 0;
    if (s.type == 10) return s.param >= 0 && s.param < kHeroes ? P.hero[s.param] : 0;
    const int c = CounterOf(s.type);
    return c >= 0 ? P.counter[c] : s.progress;
}


// Open means used and neither completed nor finished.
bool SlotOpen(int i) { return panel.used[i] && !panel.slots[i].completed && !panel.slots[i].finished; }

// The first open slot of the kind, -1 when none.
int OpenSlotOf(int kind, int sub) {
    for (int i = 0; i < kSlots; ++i) {
        if (!SlotOpen(i) || panel.slots[i].type != kind) continue;
        // Chip and hero slots also have to match the colour or hero given in `sub`.
        if ((kind == 8 || kind == 10) && panel.slots[i].param != sub) continue;
        return i;
    }
    return -1;
}

// The slot's main node position plus an offset.
hgeVector At(const Slot& s, const hgeVector& d) {
    // A slot with no main node measures from (0, 0).
    const hgeVector p = s.main_node ? s.main_node->GetPosition() : hgeVector();
    return hgeVector(p.x + d.x, p.y + d.y);
}
}  // namespace

// An explicit num wins. Score and gold default to 100. Other kinds take the field's level total;
// for example, gem with num 0 takes levelTotals[1]. A kind with no total gets 0.
int TaskTarget(int type, int num, const int levelTotals[8]) {
    if (num != 0) return num;
    if (type == 13 || type == 14) return 100;
    const TypeRow* row = FindType(type);
    return row && row->totalIndex >= 0 ? levelTotals[row->totalIndex] : 0;
}

std::string DescriptionKey(int type, bool all, int param, int target) {
    const TypeRow* row = FindType(type);
    if (!row) return std::string();
    // Hero keys carry the hero number and the number form. For example, param 0 with form 2 gives
    // "task_hero_1_num_desc_2". No form gives no key.
    if (type == 10) {
        const int form = NumberForm(target);
        if (form == 0) return std::string();
        return (boost::format("task_hero_%1%_num_desc_%2%") % (param + 1) % form).str();
    }
    // The chip key has its colour number, param + 1, put into it.
    if (type == 8) return FormatNumber(row->allKey, param + 1);
    // "all" tasks, and types with no numbered key, use the "all" key.
    return (all || !*row->numKey) ? row->allKey : row->numKey;
}

std::string PrizeTextKey(int kind, int amount) {
    switch (kind) {
    case 0: return "task_prize_score_num";
    case 1: return "task_prize_gold_num";
    case 2: return "task_prize_phoenix_num";
    case 3: return "task_prize_time_num";
    // Coins have two forms, split at nums_rule_2. Men use NumberForm, and have no key when no form
    // matches.
    case 4: return amount >= GameConfig().nums_rule_2 ? "task_prize_coin_num_2" : "task_prize_coin_num_1";
    case 5: {
        const int form = NumberForm(amount);
        return form ? "task_prize_man_num_" + std::to_string(form) : std::string();
    }
    default: return std::string();
    }
}

void Slot::Init(int slotIndex, bool isOptional, int taskType, int taskTarget, bool countsAll, int taskParam,
                int prizeKind, int prizeAmount) {
    index = slotIndex;
    optional = isOptional;
    type = taskType;
    // `num` keeps the target as well and is the number put into a numbered description.
    num = target = taskTarget;
    all = countsAll;
    param = taskParam;
    prize_kind = prizeKind;
    prize_amount = prizeAmount;
    loaded = true;
    opened = completed = finished = hovered = pressed = false;
    progress = 0;
    step = 0;
    step_timer = _COUNTDOWN_TIMER();
    effect_timer = _COUNTDOWN_TIMER();

    // Positions and hover areas are numbered from 1, so slot 0 reads "pos_task_slot_hide_1".
    const std::string n = std::to_string(index + 1);
    pos_hide = InterfacePoint("pos_task_slot_hide_" + n);
    pos_show = InterfacePoint("pos_task_slot_show_" + n);
    pos_open = InterfacePoint("pos_task_slot_open_" + n);
    dpos_coins = InterfacePoint("dpos_task_slot_coins");
    dpos_effect = InterfacePoint("dpos_task_complete_effect");
    slot_area = "task_slot_" + n;
    full_area = "task_full_" + n;

    // Required and optional tasks use different main nodes.
    main_node = p_engine::GetNode(optional ? "g_int_task_main_optional" : "g_int_task_main_obligatory");
    cover_node = p_engine::GetNode("g_int_task_cover");
    cover_node->StartFx("noalpha");
    med_cover = p_engine::GetNode("empty");
    std::string textId = "nt_g_int_task_desc";

    // An unknown type gets an empty icon and no hover description, and the error is logged.
    const TypeRow* row = FindType(type);
    std::string coverName;
    if (row) {
        std::string iconId = std::string("g_int_task_icon_") + row->name;
        coverName = row->name;
        if (type == 8) {
            iconId += "_" + std::to_string(param + 1);
            coverName += "_" + std::to_string(param + 1);
        } else if (type == 10) {
            iconId += "_" + std::to_string(param + 1);
            coverName += "_" + HeroNameByIndex(param);
        }
        icon = p_engine::GetNode(iconId);
        // The medal task adds the medal cover and uses its own description text node.
        if (type == 0) {
            med_cover = p_engine::GetNode("g_int_task_med_cover");
            textId = "nt_g_int_task_desc_med";
        }
    } else {
        icon = p_engine::GetNode("empty");
        P_LOG(p_engine::LOG_ERROR, kSource, boost::format("task type [%1%] unknown") % type);
    }
    cover = _COVERNODE();
    if (!coverName.empty()) cover.Load("g_task", coverName);
    cover.SetIntersect(slot_area);

    // An empty key leaves the description empty. A counted task then has its number, for example
    // 12, put in.
    const std::string key = DescriptionKey(type, all, param, target);
    description = key.empty() ? std::string() : TaskText(key);
    if (!all) description = FormatNumber(description, num);
    desc_text = GetTextNode(textId);
    SetText(desc_text, description);

    effect_holder = p_engine::GetNode("empty");
    main_node->AddChild(effect_holder, false);
    main_node->AddChild(med_cover, false);
    main_node->AddChild(icon, false);
    main_node->AddChild(desc_text, false);
    main_node->AddChild(cover_node, false);

    // Outside level type 0, a men prize becomes 1000 score.
    if (Profile().level_type != 0 && prize_kind == 5) {
        prize_kind = 0;
        prize_amount = 1000;
    }
    // The medal task, and prize kinds outside 0..5, show no prize.
    const bool knownPrize = prize_kind >= 0 && prize_kind <= 5;
    if (type == 0 || !knownPrize) {
        prize_icon = p_engine::GetNode("empty");
        prize_text = GetTextNode("nt_notext");
    } else {
        prize_icon = p_engine::GetNode(kPrizeIcons[prize_kind]);
        prize_text = GetTextNode("nt_g_int_task_prize_num");
        // A time prize is shown divided by 1000; for example, 30000 shows as 30. The full amount
        // is what is paid.
        const int shown = prize_kind == 3 ? prize_amount / 1000 : prize_amount;
        SetText(prize_text, FormatNumber(TaskText(PrizeTextKey(prize_kind, prize_amount)), shown));
    }
    main_node->AddChild(prize_icon, false);
    main_node->AddChild(prize_text, false);

    // The bar's full texture rect is saved once, and Render narrows its width to match progress.
    progress_node = GetImageNode("g_int_task_progress");
    if (auto image = std::dynamic_pointer_cast<p_engine::ImageNode>(progress_node)) {
        float x, y, w, h;
        image->GetSprite().GetTextureRect(&x, &y, &w, &h);
        bar_rect[0] = x;
        bar_rect[1] = y;
        bar_rect[2] = x + w;
        bar_rect[3] = y + h;
    }
    main_node->AddChild(progress_node, false);
    back_completed = p_engine::GetNode("g_int_task_back_completed");
    main_node->AddChild(back_completed, false);
    back_completed->SetVisible(false);
    icon_completed = p_engine::GetNode("g_int_task_icon_completed");
    complete_effect.reset();

    // Every slot starts at its hidden position, and Show slides it in.
    main_node->StartFx("nofx");
    main_node->SetPosition(pos_hide.x, pos_hide.y, true);
}

void Slot::Render() {
    if (!loaded) return;
    const float full = bar_rect[2] - bar_rect[0];
    // The width is full × progress / target, kept within 1..full. For example, full 200 with 3 of
    // 12 gives 50. A target of 0 draws the full bar.
    float w = target > 0 ? full * static_cast<float>(progress) / static_cast<float>(target) : full;
    if (w <= 0) w = 1.0f;
    if (w >= full) w = full;
    if (auto image = std::dynamic_pointer_cast<p_engine::ImageNode>(progress_node))
        image->GetSprite().SetTextureRect(bar_rect[0], bar_rect[1], w, bar_rect[3] - bar_rect[1], true);
    p_engine::UpdateAndRenderNode(main_node);
}

void Slot::Show() {
    main_node->StartFx("g_int_task_show");
    if (main_node->GetFx()) main_node->GetFx()->SetCoords(pos_hide.x, pos_hide.y, pos_show.x, pos_show.y, 2);
}

void Slot::Hide() {
    main_node->StartFx("g_int_task_hide");
    if (main_node->GetFx()) main_node->GetFx()->SetCoords(pos_show.x, pos_show.y, pos_hide.x, pos_hide.y, 2);
}

void Slot::Open() {
    main_node->StartFx("g_int_task_open");
    if (main_node->GetFx()) main_node->GetFx()->SetCoords(pos_show.x, pos_show.y, pos_open.x, pos_open.y, 2);
    cover_node->StartFx("noalpha");
    hovered = false;
    opened = true;
    p_engine::PlaySound("g_task_open", -1);
}

void Slot::Close() {
    main_node->StartFx("g_int_task_open");
    if (main_node->GetFx()) main_node->GetFx()->SetCoords(pos_open.x, pos_open.y, pos_show.x, pos_show.y, 2);
    cover_node->StartFx("noalpha");
    hovered = false;
    opened = false;
    p_engine::PlaySound("g_task_close", -1);
}

void Slot::Control() {
    if (!MayTouch()) return;
    // Input waits while the main node moves, and stops once the slot has completed.
    if (!IsNodeFxFinished(main_node) || completed) return;
    // A closed slot tracks hover with its cover. A press and release both made while hovering open
    // the slot.
    if (!opened) {
        cover.Update();
        const bool inside = MouseIn(slot_area);
        if (inside && !hovered) {
            hovered = true;
            cover_node->StartFx("g_int_task_cover");
            p_engine::PlaySound("g_task_cover", -1);
        } else if (!inside && hovered) {
            hovered = false;
            cover_node->StartFx("g_int_task_uncover");
        }
        // The press is remembered only when it starts over the slot, so a drag onto the slot does
        // not open it.
        if (p_engine::WasKeyPressed(1)) pressed = hovered;
        if (p_engine::WasKeyReleased(1)) {
            if (hovered && pressed) {
                Open();
                cover.Reset();
            }
            pressed = false;
        }
        return;
    }
    // An open slot closes when the mouse leaves its full area or on any release.
    if (!MouseIn(full_area) || p_engine::WasKeyReleased(1)) Close();
}

// The first prize step comes 1000 ms after completion. Only required slots can trigger the level
// win.
void Slot::ForceComplete() {
    completed = true;
    step = 0;
    step_timer.Start(1000);
    if (!optional) CheckAllDone();
}

void Slot::Update(int dt) {
    if (!completed) {
        // The slot shows its progress up to the target, then completes on the same frame it
        // reaches it.
        progress = Progress(*this);
        if (progress >= target) {
            progress = target;
            ForceComplete();
        }
        return;
    }
    // The effect timer adds the completion effect node inside the slot once it runs out.
    if (effect_timer.running && effect_timer.Update(dt)) {
        complete_effect = p_engine::GetNode("g_int_task_complete_effect");
        effect_holder->AddChild(complete_effect, false);
    }
    // Step 0 shows the completion effect. Step 1 comes 2000 ms later. The inner effect follows
    // after 1500 ms, except for the medal task and the coin prize.
    if (step == 0 && step_timer.Update(dt)) {
        const hgeVector e = At(*this, dpos_effect);
        _G_LEVEL::Level().interfacePool.AddAt("g_task_complete_effect", "", e.x, e.y);
        step_timer.Start(2000);
        step = 1;
        p_engine::PlaySound("g_task_complete", -1);
        if (type != 0 && prize_kind != 4) effect_timer.Start(1500);
    }
    // Step 1 marks the slot completed and pays the prize. Most slots then go to step 3. A coin
    // prize goes to step 2 instead, and the medal task waits only 500 ms.
    if (step == 1 && step_timer.Update(dt)) {
        back_completed->SetVisible(true);
        back_completed->StartFx("g_int_task_back_completed_app");
        main_node->RemoveChild(icon_completed, false);
        icon_completed = p_engine::GetNode("g_int_task_icon_completed");
        main_node->AddChild(icon_completed, false);
        step = 3;
        if (type == 0) {
            step_timer.Start(500);
        } else {
            const hgeVector p = At(*this, dpos_coins);
            switch (prize_kind) {
            case 0: _G_INT_TIMER::AddScore(1, prize_amount, p.x, p.y); break;
            case 1: _G_INT_TIMER::AddGold(1, prize_amount, p.x, p.y, 0); break;
            case 2: _G_INT_TIMER::AddPhoenixPrize(1, prize_amount, p.x, p.y, 0); break;
            case 3: _G_INT_TIMER::AddTime(0, prize_amount, p.x, p.y, 0); break;
            // Coins wait for step 2, which launches them onto the field.
            case 4: step = 2; break;
            case 5: _G_INT_TIMER::AddMen(0, prize_amount, p.x, p.y); break;
            default: break;
            }
            step_timer.Start(2000);
        }
    }
    // Coins are launched only when the field is idle. Their inner effect is then started almost at
    // once.
    if (step == 2 && _G_LEVEL_STAT::fieldIdle) {
        const hgeVector p = At(*this, dpos_coins);
        effect_timer.Start(10);
        _G_INT_TIMER::ShowPrizeAmount(1, prize_amount, p.x, p.y, 0);
        _G_GAMEFIELD::LaunchCoins(p.x, p.y, prize_amount);
        step_timer.Start(2000);
        step = 3;
    }
    // Finished happens 2000 ms (500 ms for the medal task) after step 1 or 2. It ends IsCompleting
    // for this slot.
    if (step == 3 && step_timer.Update(dt)) finished = true;
}

bool LoadTasks() {
    Panel& P = panel;
    P.active = true;
    // Old slots are only marked unused, and each slot is set up again by its Init.
    for (bool& u : P.used) u = false;
    std::fill(std::begin(P.counter), std::end(P.counter), 0);
    std::fill(std::begin(P.chip), std::end(P.chip), 0);
    std::fill(std::begin(P.hero), std::end(P.hero), 0);

    // "med" mode has a single required medal task with target 1 and no prize.
    if (_LEVEL_SESSION::levelMode == "med") {
        P.slots[0].Init(0, false, 0, 1, true, 0, 0, 0);
        P.used[0] = true;
        return true;
    }
    try {
        p_engine::Lua::StackValue all = GameConfigState().GetGlobal("levels_task");
        // A level with no task table has no tasks, which is still a success.
        if (!all.IsTable()) return true;
        p_engine::Lua::StackValue tasks = all.GetField(_LEVEL_SESSION::levelId);
        const int n = tasks.IsTable() ? tasks.Length() : 0;
        int slot = 0;
        // Lua rows are 1-based. Loading stops when the slots are full, and extra rows are ignored.
        for (int i = 1; i <= n && slot < kSlots; ++i) {
            p_engine::Lua::StackValue t = tasks.GetIndex(i);
            const int type = LuaToInt(t.GetField("type"));
            const int num = LuaToInt(t.GetField("num"));
            const int param = LuaToInt(t.GetField("param"));
            const bool optional = LuaToBool(t.GetField("optional"));
            p_engine::Lua::StackValue prize = t.GetField("prize");
            const int prizeKind = LuaToInt(prize.GetIndex(1));
            const int prizeAmount = LuaToInt(prize.GetIndex(2));
            // A chip or hero row whose param is out of range is logged and skipped without using a
            // slot.
            if ((type == 8 && (param < 0 || param >= kChipColours)) || (type == 10 && (param < 0 || param >= kHeroes))) {
                P_LOG(p_engine::LOG_ERROR, kSource,
                      boost::format("task %1% of [%2%] has param %3% out of range") % i % _LEVEL_SESSION::levelId %
                          param);
                continue;
            }
            // Only a row with num 0 counts "all" of the level's total.
            const int target = TaskTarget(type, num, _G_GAMEFIELD::level_totals);
            P.slots[slot].Init(slot, optional, type, target, num == 0, param, prizeKind, prizeAmount);
            P.used[slot] = true;
            ++slot;
        }
    } catch (const p_engine::Lua::Error& e) {
        P_LOG(p_engine::LOG_ERROR, kSource,
              boost::format("tasks of [%1%] not read: %2%") % _LEVEL_SESSION::levelId % e.what());
    }
    return true;
}

// Kinds 3 and 4 add to the monolith stats, and then also to the shared monolith counter. Chip and
// hero progress go to their own arrays and return early.
void AddProgress(int kind, int amount, int sub) {
    Panel& P = panel;
    switch (kind) {
    case 3:
    case 4: _G_LEVEL_STAT::AddMonoliths(amount); break;
    case 5: _G_LEVEL_STAT::AddChests(amount); break;
    case 7: _G_LEVEL_STAT::AddCoins(amount); break;
    case 8:
        if (sub < 0 || sub >= kChipColours) return;
        P.chip[sub] += amount;
        _G_LEVEL_STAT::AddChips(amount);
        return;
    case 10:
        if (sub < 0 || sub >= kHeroes) return;
        P.hero[sub] += amount;
        _G_LEVEL_STAT::AddHeroPower();
        // Hero 0 also counts toward the Zeus help stat.
        if (sub == 0) _G_LEVEL_STAT::AddZeusHelp();
        return;
    default: break;
    }
    const int c = CounterOf(kind);
    if (c >= 0) P.counter[c] += amount;
}

bool HasOpenTask(int kind, int sub) {
    if (kind == 0) return _G_INT_MED::medalUnderWay;
    return OpenSlotOf(kind, sub) >= 0;
}

// Gives the first open slot's target minus its progress. For example, 12 and 5 give 7. The result
// is 0 when no slot is open.
int OpenTaskRemaining(int kind, int sub) {
    if (kind == 0) return _G_INT_MED::medalUnderWay ? 1 : 0;
    const int i = OpenSlotOf(kind, sub);
    return i < 0 ? 0 : panel.slots[i].target - panel.slots[i].progress;
}

bool NoTaskOpen() {
    for (int i = 0; i < kSlots; ++i)
        if (SlotOpen(i)) return false;
    return true;
}

// Any monolith task whose target is at most 1000 completes on its next Update.
void CompleteMonolithTask() { panel.counter[2] = 1000; }

// The scan stops at the first required slot that is not completed.
void CheckAllDone() {
    bool anyRequired = false;
    for (int i = 0; i < kSlots; ++i) {
        if (!panel.used[i] || panel.slots[i].optional) continue;
        anyRequired = true;
        if (!panel.slots[i].completed) return;
    }
    // Only optional tasks never win the level by themselves.
    if (!anyRequired) return;
    _G_LEVEL::Level().winRequested = true;
    // In puzzle mode, the win also ends play.
    if (_LEVEL_SESSION::levelMode == "puzzle") _LEVEL_SESSION::playStarted = false;
}

// True while any completed slot is still running its prize steps.
bool IsCompleting() {
    for (int i = 0; i < kSlots; ++i)
        if (panel.used[i] && panel.slots[i].completed && !panel.slots[i].finished) return true;
    return false;
}

void CloseCovers() {
    for (int i = 0; i < kSlots; ++i)
        if (panel.used[i]) panel.slots[i].cover.Reset();
}

// Replaces the men that the timer panel counted with the men prizes of all used slots, whether
// completed or not.
void RecountPrizeMen() {
    _LEVEL_SESSION::menWon -= _G_INT_TIMER::panel.men_won;
    for (int i = 0; i < kSlots; ++i)
        if (panel.used[i] && panel.slots[i].prize_kind == 5) _LEVEL_SESSION::menWon += panel.slots[i].prize_amount;
}

void Update() { Update(p_engine::GetFrameDeltaMs()); }

void Update(int frameMs) {
    for (int i = 0; i < kSlots; ++i)
        if (panel.used[i]) panel.slots[i].Update(frameMs);
}

void Control() {
    if (_G_INT_VIEW::viewMode) return;
    // Cheat keys complete the chosen slot, or every slot when the A chord fires. This works only
    // in "normal" and "puzzle" modes.
    if (GameConfig().is_cheats && (_LEVEL_SESSION::levelMode == "normal" || _LEVEL_SESSION::levelMode == "puzzle")) {
        int chosen = -1;
        const DebugChord* chords[] = {&_KEY_DEBUG_1_RIGHT, &_KEY_DEBUG_2_RIGHT, &_KEY_DEBUG_3_RIGHT,
                                      &_KEY_DEBUG_4_RIGHT};
        for (int i = 0; i < kSlots; ++i)
            if (chords[i]->Fired()) chosen = i;
        const bool every = _KEY_DEBUG_A_RIGHT.Fired();
        for (int i = 0; i < kSlots; ++i) {
            // A completed slot has paid already: completing it again would pay twice.
            if (!panel.used[i] || panel.slots[i].completed || !(every || i == chosen)) continue;
            panel.slots[i].progress = panel.slots[i].target;
            panel.slots[i].ForceComplete();
        }
    }
    // Each slot's Control checks MayTouch for itself.
    for (int i = 0; i < kSlots; ++i)
        if (panel.used[i]) panel.slots[i].Control();
}

void Render() {
    if (!panel.active) return;
    for (int i = 0; i < kSlots; ++i)
        if (panel.used[i]) panel.slots[i].Render();
    // Covers are drawn after all the slots, so a hover description lies over the neighbouring
    // slots.
    for (int i = 0; i < kSlots; ++i)
        if (panel.used[i]) panel.slots[i].cover.Render();
}

void Show() {
    for (int i = 0; i < kSlots; ++i)
        if (panel.used[i]) panel.slots[i].Show();
}

void Hide() {
    for (int i = 0; i < kSlots; ++i)
        if (panel.used[i]) panel.slots[i].Hide();
}

std::string OptionalDescription(const std::string& description) {
    const std::string format = TaskText("optional_desc");
    // When either the format or the description is empty, the description is returned unchanged.
    // Otherwise every "%1%" in the format is replaced by it.
    if (format.empty() || description.empty()) return description;
    return boost::replace_all_copy(format, "%1%", description);
}

}  // namespace _G_INT_TASK
}  // namespace game
