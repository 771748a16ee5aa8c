/*
 * Drives the won-level summary window. Open reads the results, books the win on non-puzzle levels,
 * picks a hint and builds into one file-scope State either the staged result rows or the
 * three-reel prize draw. Each frame the window registration at the end calls Control, Update and
 * Render. Control reveals rows as their countdowns expire (or all at once on fast reveal) and then
 * the hint; Update times the rank mark and advances the draw; Render draws shadow, window and
 * effects. The continue button or Escape first finishes the reveal, then starts the transition
 * whose action calls Close, which restores the modal byte Open saved. On puzzle levels continue
 * stays blocked until every reel has stopped and paid and the draw has booked the win.
 */
#include "game/windows/level/a7_levelsummary.h"

#include <boost/algorithm/string/replace.hpp>
#include <boost/format.hpp>

#include "engine/p_core.h"
#include "engine/p_cursor.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "engine/p_text_node.h"
#include "game/level/g_int_timer.h"
#include "game/level/g_level_stat.h"
#include "game/shell/game_config.h"
#include "game/shell/game_time.h"
#include "game/shell/key_bindings.h"
#include "game/shell/level_session.h"
#include "game/shell/level_win.h"
#include "game/shell/lua_text.h"
#include "game/shell/node_pool.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/level/flow_config.h"
#include "game/windows/level/tip_subjects.h"

namespace game {
namespace _A7_LEVELSUMMARY {
namespace {
constexpr int kWindowId = window_id::kLevelSummary;
// Layer the effects pool is reset to on each opening.
constexpr int kEffectLayer = 80;
// Index of `stat_gold` in the profile's statistics.
constexpr int kStatGold = 4;

using p_engine::NodePtr;
using p_engine::Lua::StackValue;
using TextPtr = std::shared_ptr<p_engine::TextNode>;

// One staged value: the layout key of its countdown in milliseconds, the effect node spawned at
// the value when it appears, and its sound. kStages is indexed by Stage, so its rows must keep the
// enum's order.
struct StageRow {
    const char* timerKey;
    const char* effectNode;
    const char* sound;
};
// Only the last stage, the level's total gold, gets a different effect and sound.
constexpr StageRow kStages[kStageCount] = {
    {"stimer_gold_num", "a7_app_effect_test_point", "ls_result_app_1"},
    {"stimer_score_name", "a7_app_effect_test_point", "ls_result_app_1"},
    {"stimer_score_num", "a7_app_effect_test_point", "ls_result_app_1"},
    {"stimer_chest_name", "a7_app_effect_test_point", "ls_result_app_1"},
    {"stimer_chest_num", "a7_app_effect_test_point", "ls_result_app_1"},
    {"stimer_rank_name", "a7_app_effect_test_point", "ls_result_app_1"},
    {"stimer_rank_num", "a7_app_effect_test_point", "ls_result_app_1"},
    {"stimer_timeremain_name", "a7_app_effect_test_point", "ls_result_app_1"},
    {"stimer_timeremain_num", "a7_app_effect_test_point", "ls_result_app_1"},
    {"stimer_levelresult_gold", "a7_app_effect_test2", "ls_result_app_2"},
};

// How a row element is placed at its configured point: as it is, its text
// starting there (values) or ending there (names).
enum Place { kAtPoint, kTextFrom, kTextTo };
// One node of a row: node name, layout key of its point, how it is placed, and the Stage whose
// value it shows, hidden until that stage's countdown ends.
struct Element {
    const char* node;
    const char* pointKey;
    Place place;
    int stage;  // -1: shown at once
};
// Gold and score rows go into every non-puzzle layout; BuildRows then adds chest rows on bonus
// levels or rank rows otherwise, then the result rows.
constexpr Element kGoldRows[] = {
    {"nt_a7_gold_text", "gold_text_pos", kAtPoint, -1},
    {"a7_icon_gold", "icon_gold_pos", kAtPoint, -1},
    {"nt_a7_gold_num", "gold_num_pos", kTextFrom, kGoldNum},
    {"nt_a7_score_text", "score_text_pos", kAtPoint, -1},
    {"a7_icon_score", "icon_score_pos", kAtPoint, -1},
    {"nt_a7_score_num", "score_num_pos", kTextFrom, kScoreNum},
    {"nt_a7_score_name", "score_name_pos", kTextTo, kScoreName},
};
constexpr Element kRankRows[] = {
    {"a7_icon_rank", "icon_rank_pos", kAtPoint, -1},
    {"nt_a7_rank_text", "rank_text_pos", kAtPoint, -1},
    {"nt_a7_rank_num", "rank_num_pos", kTextFrom, kRankNum},
    {"nt_a7_rank_name", "rank_name_pos", kTextTo, kRankName},
    {"a7_icon_time_remain", "icon_time_remain_pos", kAtPoint, -1},
    {"nt_a7_timeremain_text", "timeremain_text_pos", kAtPoint, -1},
    {"nt_a7_timeremain_num", "timeremain_num_pos", kTextFrom, kTimeNum},
    {"nt_a7_timeremain_name", "timeremain_name_pos", kTextTo, kTimeName},
};
constexpr Element kChestRows[] = {
    {"a7_icon_chest", "icon_chest_pos", kAtPoint, -1},
    {"nt_a7_chest_text", "chest_text_pos", kAtPoint, -1},
    {"nt_a7_chest_num", "chest_num_pos", kTextFrom, kChestNum},
    {"nt_a7_chest_name", "chest_name_pos", kTextTo, kChestName},
};
constexpr Element kResultRows[] = {
    {"a7_icon_levelresult_gold", "icon_levelresult_gold_pos", kAtPoint, -1},
    {"nt_a7_levelresult_text", "levelresult_text_pos", kAtPoint, -1},
    {"nt_a7_levelresult_gold", "levelresult_gold_pos", kTextFrom, kResultGold},
};

// The draw: three reels of six cells.
constexpr int kReels = 3;
constexpr int kCellsPerReel = 6;
// Window y values the reels use, with y growing as the reels turn: a cell snaps to kStopRow when
// it stops, becomes visible once its y exceeds kShowRow, and wraps once it exceeds kWrapRow.
constexpr float kStopRow = -113.0f;
constexpr float kShowRow = -231.0f;
constexpr float kWrapRow = 5.0f;
constexpr float kCellSpacing = 118.0f;
// Speeds are pixels per millisecond. A reel runs at kStartSpeed for kSpinMs[r], then loses
// kSlowDown per ms for kSlowDownMs: 1.3 - 0.00035 * 3000 = 0.25, exactly kFinalSpeed, so the speed
// never jumps. Only after that may the reel stop.
constexpr float kStartSpeed = 1.3f;
constexpr float kSlowDown = 0.00035f;
constexpr float kFinalSpeed = 0.25f;
constexpr int kSlowDownMs = 3000;
// Reels begin slowing at 0.5, 2.5 and 4.5 s, so they may stop at the earliest after 3.5, 5.5 and
// 7.5 s, left to right.
constexpr int kSpinMs[kReels] = {500, 2500, 4500};
// Icon index to pattern node; SetIcon duplicates the pattern into a cell. Pay treats 0 as no
// prize, 1 and 2 as men, 3 to 5 as gold.
constexpr const char* kIconPatterns[7] = {
    "a7_puzzle_icon_no", "a7_puzzle_icon_man1", "a7_puzzle_icon_man2", "a7_puzzle_icon_gold1",
    "a7_puzzle_icon_gold2", "a7_puzzle_icon_gold3", "a7_puzzle_icon_gold1",
};

// One reel cell: position in window coordinates, whether it is visible yet, its icon index, its
// holder node and the duplicated icon under it.
struct PuzzleCell {
    float x = 0, y = 0;
    bool shown = false;
    int icon = 0;
    NodePtr node;
    NodePtr iconNode;
};

// Everything the window keeps between calls; Open and Build reset the fields each opening depends
// on.
struct State {
    bool appearing = false;
    // Set by a left click or by continue while rows are pending: remaining stages show at once and
    // the rank mark waits only 500 ms.
    bool fastReveal = false;
    // False only between BuildRows and ShowHint; while false, continue only sets fastReveal.
    // Puzzle openings keep it true.
    bool revealDone = true;
    // -1 until the hint countdown fires, then 0, which makes Control show the hint.
    int hintReady = -1;
    // Set when the rank name appears; Update adds frame milliseconds to rankElapsed and places the
    // mark once it passes rankDelay.
    bool rankPending = false;
    int rankDelay = 0;
    int rankElapsed = 0;
    // The modal byte as it was before Open set it; Close restores it, and Render draws the shadow
    // only when it was clear.
    bool savedModal = false;
    // Set by the twist button and cleared once every reel has paid, which also sets drawFinished;
    // OnTwist refuses while either is set, so the draw runs once per opening.
    bool drawRunning = false;
    bool drawFinished = false;
    int totalGold = 0;
    int bonusChests = 0;
    int hintNumber = 0;
    std::string hintText;
    // Reel columns, plus the start y and visibility of each reel's first four cells, 118 apart;
    // Open writes them back each time.
    float reelX[kReels] = {-132, 24, 180};
    float rowOffset[4] = {-231, -349, -467, -585};
    bool rowFlag[4] = {true, false, false, false};

    NodePtr window, shadow, gem;
    p_engine::Gui::MenuPtr menu;
    std::vector<NodePtr> spots;
    TextPtr stageText[kStageCount];
    // The rank mark's rectangle as placed and the point it is centred on; bonus levels keep the
    // default point, since they have no mark.
    RankMarkPlace rankMark;
    FlowPoint rankMarkAt;
    TextPtr hint;
    // One countdown per stage, started only for stages whose text node the layout created.
    _COUNTDOWN_TIMER stageTimer[kStageCount];
    _COUNTDOWN_TIMER hintTimer;
    // Effects are placed in screen coordinates, so callers add the window's position to window
    // points.
    _NODE_POOL_1000 effects;

    // The draw.
    NodePtr startIcon[kReels];
    NodePtr pattern[7];
    TextPtr drawText[2];
    PuzzleCell cells[kReels * kCellsPerReel];
    // Prize per icon 1 to 5; icon i pays prize[i - 1].
    std::array<int, 5> prize = {};
    TextPtr prizeText[5];
    // What the draw paid, reel by reel and in all; they stay on show.
    TextPtr reelPayout[kReels];
    TextPtr drawTotal;
    // Holds the total where it stands and takes its fade-in: an effect sets
    // the whole colour of its node, and on the text it would turn the ink
    // white on the parchment.
    NodePtr drawTotalFade;
    // Amounts Pay booked in this draw, used for the total line.
    int paidMen = 0, paidGold = 0;
    // Per reel: the start icon's y, current speed, time spun, this frame's movement, whether the
    // target may now stop it, whether its stop effect is playing, whether it has paid, the cell
    // that stopped and the icon chosen for it.
    float reelOffset[kReels] = {};
    float reelSpeed[kReels] = {};
    int reelElapsed[kReels] = {};
    float reelStep[kReels] = {};
    bool reelMayStop[kReels] = {};
    bool reelStopping[kReels] = {};
    bool reelDone[kReels] = {};
    int reelStopCell[kReels] = {};
    std::array<int, 3> reelTarget = {};
};
// The single state every function here works on.
State s;

constexpr float kGemBeforeButton = -110.0f;  // the gem ornament left of its button

bool IsPuzzle() { return _LEVEL_SESSION::levelMode == "puzzle"; }

std::string Plus(int n) { return "+" + std::to_string(n); }

// Ranks 0 to 2 name hero, expert and master; any other value yields an empty text.
std::string RankName(int rank) {
    static const char* const kKeys[3] = {"rank_hero", "rank_expert", "rank_master"};
    return rank >= 0 && rank < 3 ? FlowText("common", kKeys[rank]) : std::string();
}

// Name stages show the underlying amount (score, chests opened, rank name, time left); num stages
// show the gold part with a plus, e.g. chestPart 15 gives "+15". kGoldNum and kResultGold show
// plain gold counts.
std::string StageValue(int stage) {
    namespace T = _G_INT_TIMER;
    switch (stage) {
        case kGoldNum: return std::to_string(T::gold);
        case kScoreName: return std::to_string(T::score);
        case kScoreNum: return Plus(T::scorePart);
        case kChestName: return std::to_string(s.bonusChests);
        case kChestNum: return Plus(T::chestPart);
        case kRankName: return RankName(T::rank);
        case kRankNum: return Plus(T::rankPrize);
        case kTimeName: return MinSecText(T::timeRemainingMs);
        case kTimeNum: return Plus(T::timePrize);
        case kResultGold: return std::to_string(s.totalGold);
        default: return std::string();
    }
}

// Reads each element's point from the layout table, or uses the layout value itself when it is not
// a table, creates the node and adds it to the window. Staged text gets its value but stays hidden
// and is recorded in stageText for Control to reveal.
void AddElements(const Element* rows, size_t count, const StackValue& layout) {
    for (size_t i = 0; i < count; ++i) {
        const Element& e = rows[i];
        const FlowPoint p = ReadFlowPoint(layout.IsTable() ? layout.GetField(e.pointKey) : layout, e.pointKey);
        NodePtr node;
        // Only an unstaged node placed at its point whose name lacks the "nt_" prefix is a plain
        // node; everything else is a text node.
        if (e.place == kAtPoint && e.stage < 0 && std::string(e.node).rfind("nt_", 0) != 0) {
            node = p_engine::GetNode(e.node);
            node->SetPosition(p.x, p.y, true);
        } else {
            TextPtr text = GetTextNode(e.node);
            if (e.stage >= 0) {
                text->SetText(StageValue(e.stage));
                text->SetVisible(false);
                s.stageText[e.stage] = text;
            }
            // Text is positioned by its centre. With width 80 and point x 100, a value (kTextFrom)
            // goes to 140 and spans 100 to 180; a name (kTextTo) goes to 60 and spans 20 to 100.
            const float half = text->GetWidth() / 2;
            const float x = e.place == kTextFrom ? p.x + half : e.place == kTextTo ? p.x - half : p.x;
            text->SetPosition(x, p.y, true);
            node = text;
        }
        s.window->AddChild(node, false);
    }
}

// Builds a normal, med or bonus summary from the "bonus" or "normal" sub-table of root, then arms
// the stage and hint countdowns.
void BuildRows(bool bonus, const StackValue& root) {
    s.window = p_engine::GetNode("a7_win_normal");
    s.menu = GetMenu("a7_levelsummary_normal");
    if (auto ok = GetMenuChild<p_engine::Gui::Button>(s.menu, "a7_ok"))
        ok->SetOnClick([](p_engine::Gui::Button*) { OnContinue(); });
    s.gem = p_engine::GetNode("a7_button_gem_m1");
    StackValue layout = root.IsTable() ? root.GetField(bonus ? "bonus" : "normal") : root;
    // The bonus layout has five backing spots, the others six; spot_pos is read 1-based.
    const int spots = bonus ? 5 : 6;
    s.spots.clear();
    for (int i = 1; i <= spots; ++i) {
        NodePtr spot = p_engine::GetNode("a7_spot");
        const FlowPoint p = ReadFlowPointAt(layout, "spot_pos", i);
        spot->SetPosition(p.x, p.y, true);
        s.window->AddChild(spot, false);
        s.spots.push_back(spot);
    }
    AddElements(kGoldRows, std::size(kGoldRows), layout);
    if (bonus)
        AddElements(kChestRows, std::size(kChestRows), layout);
    else
        AddElements(kRankRows, std::size(kRankRows), layout);
    AddElements(kResultRows, std::size(kResultRows), layout);
    // Bonus levels get no rank mark, so its point stays default.
    s.rankMarkAt = bonus ? FlowPoint() : ReadFlowPoint(root.IsTable() ? root.GetField("rank_mark_pos") : root,
                                                       "a7_levelsummary.rank_mark_pos");
    s.hint = GetTextNode("nt_a7_hint");
    const FlowPoint hp = ReadFlowPoint(root.IsTable() ? root.GetField("hint_pos") : root, "a7_levelsummary.hint_pos");
    s.hint->SetPosition(hp.x, hp.y, true);
    s.window->AddChild(s.hint, false);

    // The hint text is fetched now but set on its node only by ShowHint.
    s.hintText = FlowText("a7_hints", (boost::format("hint_%1%") % s.hintNumber).str());
    // Until ShowHint runs, continue only hurries the reveal.
    s.revealDone = false;
    // Countdown lengths in ms from the layout; 0 when the layout is not a table.
    auto ms = [&layout](const char* key) { return layout.IsTable() ? LuaToInt(layout.GetField(key)) : 0; };
    for (int i = 0; i < kStageCount; ++i) {
        s.stageTimer[i] = _COUNTDOWN_TIMER();
        // Stages with no node (chest stages on normal levels, rank and time stages on bonus) get
        // no running countdown, so Control skips them.
        if (s.stageText[i]) s.stageTimer[i].Start(ms(kStages[i].timerKey));
    }
    s.hintTimer = _COUNTDOWN_TIMER();
    s.hintTimer.Start(ms("stimer_hint"));
}

// Builds the puzzle window: the OK button stays hidden until the draw ends and the twist button
// starts it. Each reel gets a start icon at the stop row and six empty cells, of which only the
// first is visible until the draw lays them out.
void BuildPuzzle() {
    s.window = p_engine::GetNode("a7_win_puzzle");
    s.menu = GetMenu("a7_levelsummary_puzzle");
    if (auto ok = GetMenuChild<p_engine::Gui::Button>(s.menu, "a7_puzzle_ok")) {
        ok->SetOnClick([](p_engine::Gui::Button*) { OnContinue(); });
        ok->SetVisible(false);
    }
    if (auto twist = GetMenuChild<p_engine::Gui::Button>(s.menu, "a7_twist"))
        twist->SetOnClick([](p_engine::Gui::Button*) { OnTwist(); });
    s.gem = p_engine::GetNode("a7_button_gem_m2");
    NodePtr cover = p_engine::GetNode("a7_puzzle_slots_cover");
    for (int i = 1; i <= 3; ++i) s.window->AddChild(p_engine::GetNode("a7_puzzle_slot_mat_" + std::to_string(i)), false);
    for (int r = 0; r < kReels; ++r) {
        s.startIcon[r] = p_engine::GetNode("a7_puzzle_icon_start");
        s.startIcon[r]->SetPosition(s.reelX[r], kStopRow, true);
        s.window->AddChild(s.startIcon[r], false);
    }
    for (int i = 0; i < 7; ++i) s.pattern[i] = p_engine::GetNode(kIconPatterns[i]);
    for (int r = 0; r < kReels; ++r)
        for (int k = 0; k < kCellsPerReel; ++k) {
            PuzzleCell& c = s.cells[r * kCellsPerReel + k];
            c = PuzzleCell();
            c.node = p_engine::GetNode("empty");
            c.node->SetVisible(k == 0);
            s.window->AddChild(c.node, false);
        }
    s.window->AddChild(cover, false);
    s.drawText[0] = GetTextNode("nt_a7_puzzle_text_1");
    s.drawText[1] = GetTextNode("nt_a7_puzzle_text_2");
    s.drawText[1]->SetVisible(false);
    s.window->AddChild(s.drawText[0], false);
    s.window->AddChild(s.drawText[1], false);
    s.drawTotal = GetTextNode("nt_a7_puzzle_total");
    s.drawTotal->SetVisible(false);
    s.drawTotalFade = HoldForEffects(s.drawTotal);
    s.window->AddChild(s.drawTotalFade, false);
    // Payout texts from an earlier draw are dropped, so DrawPayoutsShown reports only this one.
    for (TextPtr& t : s.reelPayout) t.reset();
    s.paidMen = s.paidGold = 0;
}

// Stage texts, countdowns and hint are cleared first, so stages this layout lacks have no node and
// no countdown.
void Build() {
    for (TextPtr& t : s.stageText) t.reset();
    for (_COUNTDOWN_TIMER& t : s.stageTimer) t = _COUNTDOWN_TIMER();
    s.hintTimer = _COUNTDOWN_TIMER();
    s.hint.reset();
    if (IsPuzzle()) {
        BuildPuzzle();
    } else {
        // The config table comes first; without it the global of the same name in the game config
        // state is used.
        std::optional<StackValue> root = ConfigTable("a7_levelsummary");
        BuildRows(_LEVEL_SESSION::levelMode == "bonus", root ? *root : GameConfigState().GetGlobal("a7_levelsummary"));
    }
    s.shadow = p_engine::GetNode("windows_shadow");
    if (s.menu) s.window->AddChild(s.menu, false);
    s.window->AddChild(s.gem, false);
}

// Replaces the cell's icon child; a missing pattern falls back to an empty node.
void SetIcon(PuzzleCell& c, int icon) {
    c.icon = icon;
    c.node->RemoveAllChildren(true);
    c.iconNode = s.pattern[icon] ? s.pattern[icon]->Duplicate(true) : p_engine::GetNode("empty");
    c.node->AddChild(c.iconNode, true);
}

// Reads this level's man and gold prizes (0 when the level has no row) and formats the five prize
// labels. Every reel goes back to the stop row at full speed with random icons, and the targets
// are picked before anything moves.
void StartPuzzlePrizeDraw() {
    s.drawRunning = true;
    int man = 0, gold = 0;
    if (std::optional<StackValue> row = LevelTableRow("levels_puzzleprizes", _LEVEL_SESSION::levelId)) {
        man = LuaToInt(row->GetField("man"));
        gold = LuaToInt(row->GetField("gold"));
    }
    s.prize = PuzzlePrizes(man, gold);
    for (int i = 0; i < 5; ++i) {
        s.prizeText[i] = GetTextNode("nt_a7_puzzle_prize");
        // Labels 0 and 1 use the man format, 2 to 4 the gold format; an empty format leaves the
        // bare number.
        const std::string format = FlowText("a7_levelsummary", i < 2 ? "puzzle_prize_man" : "puzzle_prize_gold");
        s.prizeText[i]->SetText(format.empty() ? std::to_string(s.prize[i]) : (boost::format(format) % s.prize[i]).str());
    }
    for (int r = 0; r < kReels; ++r) {
        s.startIcon[r]->SetPosition(s.reelX[r], kStopRow, true);
        s.reelOffset[r] = kStopRow;
        s.reelSpeed[r] = kStartSpeed;
        s.reelElapsed[r] = 0;
        s.reelStep[r] = 0;
        s.reelMayStop[r] = s.reelStopping[r] = s.reelDone[r] = false;
        for (int k = 0; k < kCellsPerReel; ++k) {
            PuzzleCell& c = s.cells[r * kCellsPerReel + k];
            c.x = s.reelX[r];
            // Cells 4 and 5 start hidden at y 0, just short of the wrap row, so they wrap onto the
            // top of the reel as soon as a step carries them past 5.
            c.y = k < 4 ? s.rowOffset[k] : 0.0f;
            c.shown = k < 4 ? s.rowFlag[k] : false;
            SetIcon(c, EffectRandomInt(0, 6));
            c.node->SetPosition(c.x, c.y, true);
            c.node->SetVisible(c.shown);
        }
    }
    // The targets are fixed before the spin; the reels only show them.
    s.reelTarget = ChooseReelTargets(RandomInt);
    p_engine::PlaySound("ls_puzzle_start", -1);
}

// Pays reel r's icon, which stopped at (x, y) in the window.
void Pay(int r, int icon, float x, float y) {
    // Icon 0 pays nothing. Icons 1 and 2 add prize[0] or prize[1] men to the level session; icons
    // 3 to 5 add gold to the profile and to its gold statistic.
    const hgeVector wp = s.window->GetPosition();
    if (icon == 0) {
        p_engine::PlaySound("ls_puzzle_lose", -1);
        s.effects.AddAt("empty", "a7_puzzle_effect_empty", x + wp.x, y + wp.y);
        return;
    }
    const int amount = s.prize[icon - 1];
    if (icon <= 2) {
        _LEVEL_SESSION::menWon += amount;
        s.paidMen += amount;
    } else {
        Profile().gold += amount;
        Profile().stat[kStatGold] += amount;
        s.paidGold += amount;
    }
    // Below the stopped icon, inside its reel (over the icon it hid it and
    // spilled onto the next reel); it stays there, so every reel's payout
    // can be read at the end.
    constexpr float kPrizeTextBelow = 60.0f;
    // The payout is a copy of the prize label, so two reels paying the same icon each get their
    // own text.
    TextPtr payout = std::dynamic_pointer_cast<p_engine::TextNode>(s.prizeText[icon - 1]->Duplicate(true));
    if (payout) {
        payout->SetPosition(x, y + kPrizeTextBelow, true);
        payout->StartFx("a7_puzzle_prize_text");
        s.window->AddChild(payout, false);
        s.reelPayout[r] = payout;
    }
    s.effects.AddAt("empty", icon <= 2 ? "a7_puzzle_effect_man" : "a7_puzzle_effect_gold", x + wp.x, y + wp.y);
    p_engine::PlaySound("ls_puzzle_win", -1);
}

// "In all: +4 settlers, +60 gold", or that the reels paid nothing.
std::string DrawTotalText() {
    // Zero amounts are skipped: with paidMen 4 and paidGold 0 only the man part remains, and with
    // both at 0 the no-prize text is returned.
    std::string parts;
    auto add = [&parts](const char* key, int amount) {
        if (amount <= 0) return;
        const std::string format = FlowText("a7_levelsummary", key);
        if (!parts.empty()) parts += ", ";
        parts += format.empty() ? std::to_string(amount) : (boost::format(format) % amount).str();
    };
    add("puzzle_prize_man", s.paidMen);
    add("puzzle_prize_gold", s.paidGold);
    if (parts.empty()) return FlowText("a7_levelsummary", "puzzle_total_none");
    const std::string format = FlowText("a7_levelsummary", "puzzle_total");
    // Every "%1%" in the total format is replaced by the joined parts; an empty format leaves the
    // parts as they are.
    return format.empty() ? parts : boost::replace_all_copy(format, "%1%", parts);
}

// Advances each unfinished reel by frame time. A stopping reel waits for its stop effect, then
// snaps, pays and is done. A spinning reel updates its speed, moves its start icon and cells,
// reveals cells coming into view, stops on the target once allowed and wraps cells past the wrap
// row.
void PuzzlePrizeDraw() {
    if (!s.drawRunning) return;
    const int dt = p_engine::GetFrameDeltaMs();
    for (int r = 0; r < kReels; ++r) {
        if (s.reelDone[r]) continue;
        PuzzleCell* reel = &s.cells[r * kCellsPerReel];
        if (s.reelStopping[r]) {
            PuzzleCell& c = reel[s.reelStopCell[r]];
            // A cell without an effect has nothing to wait for.
            if (c.node->GetFx() && !IsNodeFxFinished(c.node)) continue;
            c.y = kStopRow;
            c.node->StartFx("nofx");
            c.node->SetPosition(c.x, kStopRow, true);
            Pay(r, s.reelTarget[r], c.x, kStopRow);
            s.reelDone[r] = true;
            continue;
        }
        s.reelElapsed[r] += dt;
        if (s.reelElapsed[r] > kSpinMs[r] + kSlowDownMs) {
            s.reelSpeed[r] = kFinalSpeed;
            s.reelMayStop[r] = true;
        } else if (s.reelElapsed[r] > kSpinMs[r]) {
            s.reelSpeed[r] = kStartSpeed - kSlowDown * static_cast<float>(s.reelElapsed[r] - kSpinMs[r]);
        }
        // Movement this frame, e.g. 16 ms at full speed gives 16 * 1.3 = 20.8.
        s.reelStep[r] = static_cast<float>(dt) * s.reelSpeed[r];
        // The start icon moves only until it passes the wrap row, then stays hidden for the rest
        // of the draw.
        if (s.startIcon[r]->IsVisible()) {
            s.reelOffset[r] += s.reelStep[r];
            s.startIcon[r]->SetPosition(s.reelX[r], s.reelOffset[r], true);
            if (s.reelOffset[r] > kWrapRow) s.startIcon[r]->SetVisible(false);
        }
        // Wraps are collected and applied after all cells have moved, so each wrapped cell is
        // placed against its neighbour's new position.
        bool wrap[kCellsPerReel] = {};
        for (int k = 0; k < kCellsPerReel; ++k) {
            PuzzleCell& c = reel[k];
            c.y += s.reelStep[r];
            c.node->SetPosition(c.x, c.y, true);
            if (!c.shown && c.y > kShowRow) {
                c.shown = true;
                c.node->SetVisible(true);
            }
            // Once stopping is allowed, the first target cell to cross the stop row snaps there.
            // The rest of the reel is hidden and the loop breaks, so later cells skip this frame's
            // move.
            if (s.reelMayStop[r] && c.icon == s.reelTarget[r] && c.y > kStopRow) {
                c.y = kStopRow;
                c.node->SetPosition(c.x, kStopRow, true);
                s.reelStopping[r] = true;
                s.reelStopCell[r] = k;
                c.node->StartFx("a7_slot_stop");
                if (c.node->GetFx()) c.node->GetFx()->StartAt(c.x, kStopRow);
                for (int j = 0; j < kCellsPerReel; ++j) reel[j].node->SetVisible(false);
                c.node->SetVisible(true);
                break;
            }
            if (c.y > kWrapRow) {
                wrap[k] = true;
                p_engine::PlaySound("ls_puzzle_spin", -1);
            }
        }
        for (int k = 0; k < kCellsPerReel; ++k) {
            if (!wrap[k]) continue;
            PuzzleCell& c = reel[k];
            c.shown = false;
            // Once stopping is allowed, every wrapped cell takes the target icon, so the target is
            // sure to come round.
            SetIcon(c, s.reelMayStop[r] ? s.reelTarget[r] : EffectRandomInt(0, 6));
            c.node->SetVisible(false);
            // A wrapped cell goes one spacing above the previous cell of its reel (cell 0 above
            // cell 5). Going by increasing k matters: cell 5 may sit above a cell 4 that wrapped
            // in this same loop.
            c.y = reel[(k + kCellsPerReel - 1) % kCellsPerReel].y - kCellSpacing;
            c.node->SetPosition(c.x, c.y, true);
        }
    }
    // The end steps run once all three reels have paid, and only once, since drawRunning is
    // cleared and PuzzlePrizeDraw returns early after that.
    s.drawFinished = s.reelDone[0] && s.reelDone[1] && s.reelDone[2];
    if (!s.drawFinished) return;
    s.drawRunning = false;
    if (auto ok = GetMenuChild<p_engine::Gui::Button>(s.menu, "a7_puzzle_ok")) {
        ok->SetVisible(true);
        ok->StartFx("a7_puzzle_but_app");
    }
    if (auto twist = GetMenuChild<p_engine::Gui::Button>(s.menu, "a7_twist")) twist->StartFx("a7_puzzle_but_dis");
    s.drawText[0]->StartFx("a7_puzzle_but_dis");
    s.drawText[1]->SetVisible(true);
    s.drawText[1]->StartFx("a7_puzzle_but_app");
    if (s.drawTotal) {
        s.drawTotal->SetText(DrawTotalText());
        s.drawTotal->SetVisible(true);
        s.drawTotalFade->StartFx("a7_puzzle_but_app");
    }
    // The ornament goes with the button the player is to press now.
    if (auto ok = GetMenuChild<p_engine::Gui::Button>(s.menu, "a7_puzzle_ok"); ok && s.gem) {
        const hgeVector at = ok->GetPosition();
        s.gem->SetPosition(at.x + kGemBeforeButton, at.y, true);
    }
    // Puzzle levels book the win here instead of in Open.
    CountLevelWin();
}

// With fast reveal a stage gets the quick effect and its countdown is finished. Otherwise it gets
// the appear effect, its stage effect at the value in screen coordinates, and its sound. Showing
// the rank name schedules the rank mark.
void ShowStage(int i) {
    TextPtr& text = s.stageText[i];
    text->SetVisible(true);
    if (s.fastReveal) {
        text->StartFx("a7_fast_appear");
        s.stageTimer[i].Finish();
    } else {
        text->StartFx("a7_test_app");
        const hgeVector p = text->GetPosition();
        const hgeVector wp = s.window->GetPosition();
        s.effects.AddAt(kStages[i].effectNode, "", p.x + wp.x, p.y + wp.y);
        p_engine::PlaySound(kStages[i].sound, -1);
    }
    if (i == kRankName) {
        s.rankPending = true;
        s.rankElapsed = 0;
        s.rankDelay = s.fastReveal ? 500 : 3000;
    }
}

// Ends the reveal phase; from here continue starts the transition.
void ShowHint() {
    s.hint->SetText(s.hintText);
    s.revealDone = true;
}

}  // namespace

// E.g. chapter 0 and levelCommon 2, with no hero game due and the game not ending, give 51.
int ContinueCode(bool heroGameDue, bool gameEnding, int chapter, int levelCommon) {
    if (heroGameDue) return 57;
    if (gameEnding) return 27;
    if (chapter == 0 && (levelCommon == 1 || levelCommon == 2)) return 51;
    return 55;
}

// E.g. "bonus" with chestGold 15, scoreGold 20 and gold 40 gives 75; any mode not listed, "puzzle"
// included, gives 0.
int TotalGold(const std::string& levelMode, const LevelResults& r) {
    if (levelMode == "normal" || levelMode == "med") return r.timeBonus + r.scoreGold + r.rankGold + r.gold;
    if (levelMode == "bonus") return r.chestGold + r.scoreGold + r.gold;
    return 0;
}

// With man 4 and gold 60: {4, 2, 60, 30, 15}. Integer division rounds down, so man 1 gives a
// second prize of 0.
std::array<int, 5> PuzzlePrizes(int man, int gold) { return {man, man / 2, gold, gold / 2, gold / 4}; }

// Draws reel by reel. Before any man icon, a 0 becomes no prize the first time and is redrawn from
// 1 to 5 after that. Once a man icon is taken, draws run 2 to 5, and 2 means no prize, redrawn
// from 3 to 5 if no prize is taken too. E.g. draws 1, 2, 2, 4 give {1, 0, 4}.
std::array<int, 3> ChooseReelTargets(const std::function<int(int, int)>& randomInt) {
    std::array<int, 3> target = {};
    bool emptyTaken = false, manTaken = false;
    for (int r = 0; r < 3; ++r) {
        if (manTaken) {
            const int v = randomInt(2, 6);
            if (v != 2) {
                target[r] = v;
            } else if (emptyTaken) {
                target[r] = randomInt(3, 6);
            } else {
                target[r] = 0;
                emptyTaken = true;
            }
        } else {
            const int v = randomInt(0, 6);
            if (v != 0) {
                target[r] = v;
            } else if (emptyTaken) {
                target[r] = randomInt(1, 6);
            } else {
                target[r] = 0;
                emptyTaken = true;
            }
            if (target[r] == 1 || target[r] == 2) manTaken = true;
        }
    }
    return target;
}

bool DrawFinished() { return s.drawFinished; }

RankMarkPlace RankMarkPlaced() { return s.rankMark; }
p_engine::NodePtr WindowNode() { return s.window; }

// A payout text counts only while it is still a child of the window; the total counts only once
// visible.
std::vector<std::string> DrawPayoutsShown() {
    std::vector<std::string> shown;
    for (const TextPtr& t : s.reelPayout)
        if (t && t->GetParent() == s.window.get()) shown.push_back(p_engine::Utf16ToUtf8(t->GetText()));
    if (s.drawTotal && s.drawTotal->IsVisible()) shown.push_back(p_engine::Utf16ToUtf8(s.drawTotal->GetText()));
    return shown;
}

int HintNumber() { return s.hintNumber; }

// Stages out of range or without a node report false.
bool IsValueShown(int stage) {
    return stage >= 0 && stage < kStageCount && s.stageText[stage] && s.stageText[stage]->IsVisible();
}

std::string ShownValue(int stage) {
    if (!IsValueShown(stage)) return std::string();
    return p_engine::Utf16ToUtf8(s.stageText[stage]->GetText());
}

// Reads the results from the timer panel and resets the effect pool and per-opening state. It
// books the win on non-puzzle levels, draws a hint, builds the window, then saves and sets the
// modal byte. appearing holds input back until the window's effect ends.
bool Open() {
    OpenWindow(kWindowId);
    namespace T = _G_INT_TIMER;
    LevelResults r;
    r.gold = T::gold;
    r.score = T::score;
    r.timeBonus = T::timePrize;
    r.scoreGold = T::scorePart;
    r.rankGold = T::rankPrize;
    r.chestGold = T::chestPart;
    s.totalGold = TotalGold(_LEVEL_SESSION::levelMode, r);
    s.bonusChests = _G_LEVEL_STAT::bonusChestsOpened;
    s.fastReveal = false;
    s.effects.RemoveAll();
    s.effects.Reset(kEffectLayer);
    if (!IsPuzzle()) CountLevelWin();
    s.hintNumber = 0;
    // The row's first two entries go to DrawHint with the tip facts in play; without a row
    // hintNumber stays 0.
    if (std::optional<StackValue> hints = LevelTableRow("levels_hints", _LEVEL_SESSION::levelId))
        s.hintNumber = DrawHint(LuaToInt(hints->GetIndex(1)), LuaToInt(hints->GetIndex(2)), LevelTipFactsInPlay(),
                                RandomInt);
    s.drawRunning = s.drawFinished = false;
    s.hintReady = -1;
    s.revealDone = true;
    s.reelX[0] = -132, s.reelX[1] = 24, s.reelX[2] = 180;
    s.rowOffset[0] = -231, s.rowOffset[1] = -349, s.rowOffset[2] = -467, s.rowOffset[3] = -585;
    s.rowFlag[0] = true, s.rowFlag[1] = s.rowFlag[2] = s.rowFlag[3] = false;
    s.rankMark = RankMarkPlace();
    Build();
    s.appearing = true;
    p_engine::SelectCursor("cursor_menu");
    // Saved before it is set, so Close can restore whatever was there.
    s.savedModal = ModalByte();
    ModalByte() = true;
    _LEVEL_SESSION::levelPopup = true;
    s.rankPending = false;
    p_engine::PlaySound("ls_app", -1);
    return true;
}

// Must follow Open, whose saved modal byte it restores.
void Close() {
    ModalByte() = s.savedModal;
    _LEVEL_SESSION::levelPopup = false;
    s.effects.RemoveAll();
    CloseWindow(kWindowId);
}

// Puzzle levels ignore continue until the draw has ended; during the reveal, continue only
// switches to fast reveal.
void OnContinue() {
    if (IsPuzzle() && !s.drawFinished) return;
    if (!s.revealDone) {
        s.fastReveal = true;
        return;
    }
    const _PROFILE& p = Profile();
    _TRANSITION::Start(ContinueCode(_LEVEL_SESSION::heroGameDue, p.is_game_ending, p.chapter, p.level_common));
}

void OnTwist() {
    if (s.drawFinished || s.drawRunning) return;
    StartPuzzlePrizeDraw();
}

// Input waits for any transition and for the opening effect; while the puzzle draw runs, Escape
// and the menu are ignored.
bool Control() {
    if (_TRANSITION::IsRunning() || s.appearing) return true;
    if (!(IsPuzzle() && s.drawRunning)) {
        if (_KEY_ESCAPE.IsReleased()) {
            OnContinue();
            return true;
        }
        if (s.menu) s.menu->Control();
    }
    // A left click also hurries a pending reveal.
    if (!s.revealDone && (_KEY_ESCAPE.IsReleased() || _KEY_MOUSE_LEFT.IsReleased())) {
        s.fastReveal = true;
        return true;
    }
    // Checked in Stage order each frame, so stages expiring in the same frame appear in that
    // order.
    for (int i = 0; i < kStageCount; ++i) {
        if (!s.stageTimer[i].running || !s.stageText[i]) continue;
        // The timer advances even when fast reveal shows the row anyway.
        if (s.stageTimer[i].Update() || s.fastReveal) ShowStage(i);
    }
    if (s.hintTimer.running && s.hintTimer.Update()) {
        s.hintReady = 0;
        p_engine::PlaySound("ls_result_app_tip", -1);
    }
    // Fast reveal shows the hint at once; it gets the quick effect here only if its countdown has
    // not fired yet.
    if (s.fastReveal && !s.revealDone && s.hint) {
        ShowHint();
        if (s.hintReady == -1) s.hint->StartFx("a7_fast_appear");
    }
    // The frame the hint countdown fires, the hint appears. ShowHint sets revealDone, so only one
    // of these two blocks runs per opening.
    if (s.hintReady >= 0 && !s.revealDone && s.hint) {
        ShowHint();
        s.hint->StartFx("a7_fast_appear");
    }
    return true;
}

// The rank's mark is a stamp on the parchment beside the Continue button,
// below the rows: the rank's name already says it in its row, and a stamp
// there would cover the row it explains.
void MarkRank(bool hero) {
    // Rank 0 gets the hero stamp, rank 1 the expert one. The rectangle is the stamp text's size
    // centred on rankMarkAt, e.g. a 200 by 60 text at (0, 150) spans x -100 to 100 and y 120 to
    // 180.
    const char* const mark = hero ? "a7_rank_hero" : "a7_rank_expert";
    const TextPtr markText = GetTextNode(hero ? "a7_rank_hero_text" : "a7_rank_expert_text");
    const hgeVector wp = s.window->GetPosition();
    RankMarkPlace& m = s.rankMark;
    m.placed = true;
    m.left = s.rankMarkAt.x - markText->GetWidth() / 2;
    m.right = s.rankMarkAt.x + markText->GetWidth() / 2;
    m.top = s.rankMarkAt.y - markText->GetHeight() / 2;
    m.bottom = s.rankMarkAt.y + markText->GetHeight() / 2;
    s.effects.AddAt(mark, "", wp.x + s.rankMarkAt.x, wp.y + s.rankMarkAt.y);
}

// Clears appearing once the window has no effect or its effect has finished. Fast reveal cuts the
// rank delay to 500 ms even mid-wait, so 1200 ms already counted places the mark on the next
// frame; rank 2 gets none. The draw step returns at once unless a draw is running.
bool Update() {
    if (_TRANSITION::IsRunning()) return true;
    if (s.appearing && (!s.window->GetFx() || IsNodeFxFinished(s.window))) s.appearing = false;
    if (s.rankPending) {
        if (s.fastReveal) s.rankDelay = 500;
        s.rankElapsed += p_engine::GetFrameDeltaMs();
        if (s.rankElapsed > s.rankDelay) {
            s.rankPending = false;
            if (_G_INT_TIMER::rank == 0 || _G_INT_TIMER::rank == 1) MarkRank(_G_INT_TIMER::rank == 0);
        }
    }
    PuzzlePrizeDraw();
    return true;
}

bool Render() {
    // The shadow is drawn only when no modal was set before this window opened.
    if (!s.savedModal && s.shadow) p_engine::UpdateAndRenderNode(s.shadow);
    if (s.window) p_engine::UpdateAndRenderNode(s.window);
    s.effects.Update();
    return true;
}

}  // namespace _A7_LEVELSUMMARY

namespace {
// Registers Control, Update, Render, Open and Close as window 7 during static initialisation.
const WindowRegistration kRegistration(7, {_A7_LEVELSUMMARY::Control, _A7_LEVELSUMMARY::Update,
                                           _A7_LEVELSUMMARY::Render, _A7_LEVELSUMMARY::Open, _A7_LEVELSUMMARY::Close});
}  // namespace

}  // namespace game
