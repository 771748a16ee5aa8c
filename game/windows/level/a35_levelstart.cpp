/*
 * The level start window. Open builds one of four looks, chosen by the session's level mode. The
 * ranks and task rows are read from the Lua level tables and laid out from the "a35_levelstart"
 * config table. Open then takes the modal byte and marks the level popup. Update runs the two
 * scroll steps of the appearing, and Control accepts OK or Escape only once the window is fully
 * shown. Close starts the disappear effects and dims the music. When the window effect has ended,
 * Update restores the shared state and calls BeginLevelPlay. All of this keeps its nodes in one
 * file-scope State that each Open refills.
 */
#include "game/windows/level/a35_levelstart.h"

#include "game/level/level_tables.h"

#include <boost/format.hpp>

#include "engine/p_cursor.h"
#include "engine/p_fnt.h"
#include "engine/p_log.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "engine/p_text_node.h"
#include "engine/p_texture.h"
#include "game/city/m_map.h"
#include "game/level/g_int_task.h"
#include "game/level/g_level.h"
#include "game/level/level_tables.h"
#include "game/shell/game_config.h"
#include "game/shell/key_bindings.h"
#include "game/shell/level_session.h"
#include "game/shell/level_win.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/front/a2_mainmenu.h"
#include "game/windows/level/flow_config.h"
#include "game/windows/level/level_facts.h"

namespace game {
namespace _A35_LEVELSTART {

namespace {
constexpr const char* kSource = "a35_levelstart.cpp";
constexpr int kWindowId = window_id::kLevelStart;
// Loaded elsewhere; freed in Update when the closing ends.
constexpr int kTextureGroup = 35;
// Passed with the dim volume to SetSoundVolume in Close.
constexpr int kMusicDimMs = 400;

using p_engine::NodePtr;
using TextPtr = std::shared_ptr<p_engine::TextNode>;

// The nodes of one task row. Row r is laid out from the r+1 entries of the layout lists.
struct TaskRowNodes {
    NodePtr taskIcon;
    TextPtr taskDesc;
    NodePtr prizeIcon;
    TextPtr prizeNumber;
    TextPtr prizeDesc;
};

struct State {
    bool appearing = false;
    int appearPhase = 0;
    bool disappearing = false;
    bool savedModal = false;
    NodePtr window, logo, shadow;
    p_engine::Gui::ButtonPtr ok;
    TextPtr title;
    TextPtr rankTime[3], rankPrize[3];
    TextPtr bonusTime;
    TaskRowNodes rows[kMaxTaskRows];
};
// One state for every opening. A later Build overwrites the fields it uses, so rows from an
// earlier build can remain; ShownTaskRows filters them by parent.
State s;

// A window without an effect never holds the player up.
bool WindowFxFinished() { return !s.window || !s.window->GetFx() || IsNodeFxFinished(s.window); }

void StartFx(const NodePtr& node, const std::string& fx) {
    if (node) node->StartFx(fx);
}

// Ids of the four looks, by mode.
struct ModeIds {
    const char* mode;
    const char* window;
    const char* logo;
    const char* title;
    const char* ok;
    bool ranks;
    bool tasks;
};
// The ranks and tasks flags drive Build. Normal shows both, med shows ranks only, puzzle shows
// tasks only, and bonus shows neither but gets the bonus time.
constexpr ModeIds kModes[] = {
    {"normal", "a35_win_normal", "a35_win_normal_logo", "nt_a35_normal_level", "a35_ok_normal", true, true},
    {"bonus", "a35_win_bonus", "a35_win_bonus_logo", "nt_a35_bonus_level", "a35_ok_bonus", false, false},
    {"puzzle", "a35_win_puzzle", "a35_win_puzzle_logo", "nt_a35_puzzle_level", "a35_ok_puzzle", false, true},
    {"med", "a35_win_med", "a35_win_med_logo", "nt_a35_med_level", "a35_ok_med", true, false},
};

// An unknown mode yields nullptr, which makes Build, and so the level start, fail.
const ModeIds* FindMode(const std::string& mode) {
    for (const ModeIds& m : kModes)
        if (mode == m.mode) return &m;
    return nullptr;
}

void PlaceRowNode(const NodePtr& node, const p_engine::Lua::StackValue& layout, const std::string& key, int row,
                  float dy) {
    // The layout lists are 1-based Lua arrays, hence row + 1. dy shifts only the y coordinate.
    const FlowPoint p = ReadFlowPointAt(layout, key, row + 1);
    node->SetPosition(p.x, p.y + dy, true);
}

void AddTaskRow(int row, int type, int num, int param, bool optional, int prizeKind, int prizeAmount,
                const p_engine::Lua::StackValue& layout) {
    const TaskRowIds ids = TaskRow(type, num, param, prizeKind, prizeAmount, Profile().level_type);
    TaskRowNodes& r = s.rows[row];
    r.taskIcon = p_engine::GetNode(ids.taskIcon);
    // An empty key gives an empty description, which also skips the number and optional wrapping.
    const std::string format = ids.descKey.empty() ? std::string() : FlowText("g_int_task_desc", ids.descKey);
    std::string desc = format;
    // As the task panel words it: a text may leave the number out ("once").
    if (num != 0 && !format.empty()) desc = FormatNumber(format, num);
    if (optional) desc = _G_INT_TASK::OptionalDescription(desc);
    r.taskDesc = GetTextNode("nt_a35_task_desc");
    r.taskDesc->SetText(desc);

    // Only puzzle and normal levels build task rows, so every other mode reaching this line uses
    // the normal_ positions.
    const std::string prefix = _LEVEL_SESSION::levelMode == "puzzle" ? "puzzle_" : "normal_";
    PlaceRowNode(r.taskIcon, layout, prefix + "task_icon_pos", row, 0);
    PlaceRowNode(r.taskDesc, layout, prefix + "task_desc_pos", row, 0);
    s.window->AddChild(r.taskIcon, false);
    s.window->AddChild(r.taskDesc, false);

    r.prizeIcon = p_engine::GetNode(ids.prizeIcon);
    r.prizeNumber = GetTextNode("nt_a35_prize_num");
    r.prizeDesc = GetTextNode("nt_a35_prize_desc");
    r.prizeNumber->SetText(ids.prizeNumber);
    r.prizeDesc->SetText(ids.prizeKey.empty() ? std::string() : FlowText("a35_levelstart", ids.prizeKey));
    // A single offset from the layout, applied only to the prize number.
    const float dy = static_cast<float>(LuaToInt(layout.GetField("prize_num_dposy")));
    PlaceRowNode(r.prizeIcon, layout, prefix + "prize_icon_pos", row, 0);
    PlaceRowNode(r.prizeNumber, layout, prefix + "prize_num_pos", row, dy);
    PlaceRowNode(r.prizeDesc, layout, prefix + "prize_desc_pos", row, 0);
    s.window->AddChild(r.prizeIcon, false);
    s.window->AddChild(r.prizeNumber, false);
    s.window->AddChild(r.prizeDesc, false);
}

void LoadTasks() {
    p_engine::Lua::StackValue tasks = GameConfigState().GetGlobal("levels_task");
    if (tasks.IsTable()) tasks = tasks.GetField(_LEVEL_SESSION::levelId);
    // Looked up by the session's level id. The tasks value stays a non-table if either
    // "levels_task" or its entry is missing.
    if (!tasks.IsTable()) return;  // a level without tasks shows no rows
    std::optional<p_engine::Lua::StackValue> layout = ConfigTable("a35_levelstart");
    if (!layout) return;
    const int n = tasks.Length();
    if (n > kMaxTaskRows)
        P_LOG(p_engine::LOG_WARNING, kSource,
              boost::format("level [%1%] lists %2% tasks; the first %3% are shown") % _LEVEL_SESSION::levelId % n %
                  kMaxTaskRows);
    // Lua indices from 1. A non-table entry is skipped but still uses its slot i - 1, so later
    // rows keep their positions.
    for (int i = 1; i <= n && i <= kMaxTaskRows; ++i) {
        p_engine::Lua::StackValue task = tasks.GetIndex(i);
        if (!task.IsTable()) continue;
        p_engine::Lua::StackValue prize = task.GetField("prize");
        // Without a prize table, kind -1 reaches TaskRow's default case, so the row shows no prize
        // icon or text.
        const int kind = prize.IsTable() ? LuaToInt(prize.GetIndex(1)) : -1;
        const int amount = prize.IsTable() ? LuaToInt(prize.GetIndex(2)) : 0;
        AddTaskRow(i - 1, LuaToInt(task.GetField("type")), LuaToInt(task.GetField("num")),
                   LuaToInt(task.GetField("param")), LuaToBool(task.GetField("optional")), kind, amount, *layout);
    }
}

// The rank rows of a "normal" or "med" level; false without a timer row.
bool LoadRanks(const std::string& mode) {
    // A missing row makes Build fail, which sends Open back to the main menu.
    std::optional<p_engine::Lua::StackValue> timer = LevelTableRow("levels_timer", _LEVEL_SESSION::levelId);
    if (!timer) return false;
    static const char* const kRanks[3] = {"hero", "expert", "master"};
    for (int i = 0; i < 3; ++i) {
        // For example, mode "med" and rank "expert" give "nt_a35_med_time_expert".
        s.rankTime[i] = GetTextNode((boost::format("nt_a35_%1%_time_%2%") % mode % kRanks[i]).str());
        s.rankPrize[i] = GetTextNode((boost::format("nt_a35_%1%_prize_%2%") % mode % kRanks[i]).str());
    }
    const int total = ReadLevelScreenFacts().timeTotal;
    // Trace: T = 120000, expert 20 %, master 40 % gives hero 96000, expert 72000, master 120000.
    const RankTimes t = ComputeRankTimes(total, LuaToInt(timer->GetField("rank_expert_per")),
                                         LuaToInt(timer->GetField("rank_master_per")));
    s.rankTime[0]->SetText(TimeText(t.hero));
    s.rankTime[1]->SetText(TimeText(t.expert));
    s.rankTime[2]->SetText(TimeText(t.master));
    p_engine::Lua::StackValue gold = timer->GetField("rank_prize_gold");
    for (int i = 0; i < 3; ++i)
        s.rankPrize[i]->SetText(std::to_string(gold.IsTable() ? LuaToInt(gold.GetIndex(i + 1)) : 0));
    for (int i = 0; i < 3; ++i) s.window->AddChild(s.rankTime[i], false);
    for (int i = 0; i < 3; ++i) s.window->AddChild(s.rankPrize[i], false);
    return true;
}

bool Build() {
    const std::string& mode = _LEVEL_SESSION::levelMode;
    const ModeIds* ids = FindMode(mode);
    if (!ids) {
        P_LOG(p_engine::LOG_ERROR, kSource, boost::format("level mode [%1%] has no start window") % mode);
        return false;
    }
    s.window = p_engine::GetNode(ids->window);
    s.logo = p_engine::GetNode(ids->logo);
    s.title = GetTextNode(ids->title);
    if (ids->tasks) LoadTasks();
    // The task rows are already attached when a missing timer row refuses the level.
    if (ids->ranks && !LoadRanks(mode)) return false;
    if (mode == "bonus") {
        s.bonusTime = GetTextNode("nt_a35_bonus_time");
        s.bonusTime->SetText(TimeText(ReadLevelScreenFacts().timeTotal));
        s.window->AddChild(s.bonusTime, false);
    }
    const _PROFILE& p = Profile();
    const std::string format = FlowText("a35_levelstart", "level");
    // Chapter and level are shown 1-based, so chapter 0, level 4 fills the format with 1 and 5.
    s.title->SetText(format.empty() ? std::string() : (boost::format(format) % (p.chapter + 1) % (p.level_common + 1)).str());
    s.window->AddChild(s.title, false);
    s.window->AddChild(s.logo, false);
    s.logo->StartFx("a35_logo_app");
    s.shadow = p_engine::GetNode("windows_shadow");
    // Without this button, Escape in Control is the only way to close the window.
    s.ok = GetButton(ids->ok);
    if (s.ok) {
        s.ok->SetOnClick([](p_engine::Gui::Button*) { Close(); });
        s.window->AddChild(s.ok, false);
    }
    // The first appear step; Update starts "win_app_scrool2" when it has finished.
    s.window->StartFx("win_app_scrool");
    return true;
}

}  // namespace

std::string TimeText(int ms) { return MinSecText(ms); }

RankTimes ComputeRankTimes(int timeTotal, int expertPercent, int masterPercent) {
    // 64-bit products: a long level must not wrap before the division.
    const int master = static_cast<int>(static_cast<long long>(timeTotal) * masterPercent / 100);
    const int expert = static_cast<int>(static_cast<long long>(timeTotal) * expertPercent / 100);
    return RankTimes{timeTotal - expert, timeTotal - master, timeTotal};
}

int MusicDimVolume(int levelMusicVolume) {
    // Trace: 60 gives 10, 5 gives 0 and then the floor of 3, and 0 or less gives 0, which Close
    // treats as no slide.
    if (levelMusicVolume <= 0) return 0;
    const int v = levelMusicVolume / 6;
    return v == 0 ? 3 : v;
}

TaskRowIds TaskRow(int type, int num, int param, int prizeKind, int prizeAmount, int levelType) {
    TaskRowIds r;
    // num 0 means the task covers all items. Kinds with hasAll pick the "_all_desc2" text for it.
    const bool all = num == 0;
    // param is 0-based, so param 0 selects the "_1" chip or hero variant.
    const std::string n1 = std::to_string(param + 1);
    struct Kind {
        int type;
        const char* name;
        bool hasAll;
    };
    static constexpr Kind kKinds[] = {
        {1, "tile", true},   {2, "gem", true},    {3, "monolith", true}, {5, "chest", true},
        {6, "phoenix", true}, {7, "coin", false},  {9, "stone", true},    {11, "bomb", true},
        {12, "combo", true}, {13, "score", false}, {14, "gold", false},
    };
    r.taskIcon = "empty";
    // A type that is not listed, 8 or 10 keeps the "empty" icon and an empty descKey. For example,
    // type 2 with num 0 gives "task_gem_all_desc2", and with num 5 gives "task_gem_num_desc2".
    for (const Kind& k : kKinds) {
        if (k.type != type) continue;
        r.taskIcon = std::string("a35_task_icon_") + k.name;
        r.descKey = std::string("task_") + k.name + (k.hasAll && all ? "_all_desc2" : "_num_desc2");
    }
    if (type == 8) {
        r.taskIcon = "a35_task_icon_chip_" + n1;
        r.descKey = "task_chip_" + n1 + "_num_desc2";
    } else if (type == 10) {
        r.taskIcon = "a35_task_icon_hero_" + n1;
        const int form = NumberForm(num);
        // A hero task whose count has no number form keeps an empty descKey.
        if (form > 0) r.descKey = (boost::format("task_hero_%1%_num_desc2_%2%") % n1 % form).str();
    }

    // A man prize of a level that is not a basic one pays 1000 score.
    if (prizeKind == 5 && levelType != 0) {
        prizeKind = 0;
        prizeAmount = 1000;
    }
    r.prizeIcon = "empty";
    auto formKey = [](const char* base, int n) {
        const int form = NumberForm(n);
        // An empty key when the amount has no number form; the prize description is then empty.
        return form > 0 ? (boost::format("%1%_%2%") % base % form).str() : std::string();
    };
    switch (prizeKind) {
        case 0:
            r.prizeIcon = "a35_prize_icon_score";
            r.prizeNumber = std::to_string(prizeAmount);
            r.prizeKey = "prize_desc_score_1";
            break;
        case 1:
            r.prizeIcon = "a35_prize_icon_gold";
            r.prizeNumber = std::to_string(prizeAmount);
            r.prizeKey = "prize_desc_gold_1";
            break;
        case 3:
            r.prizeIcon = "a35_prize_icon_time";
            // Shown divided by 1000: an amount of 30000 shows "30", and its text is chosen by the
            // form of 30.
            r.prizeNumber = std::to_string(prizeAmount / 1000);
            r.prizeKey = formKey("prize_desc_time", prizeAmount / 1000);
            break;
        case 4:
            r.prizeIcon = "a35_prize_icon_coin";
            r.prizeNumber = std::to_string(prizeAmount);
            r.prizeKey = formKey("prize_desc_coin", prizeAmount);
            break;
        case 5:
            r.prizeIcon = "a35_prize_icon_man";
            r.prizeNumber = std::to_string(prizeAmount);
            r.prizeKey = formKey("prize_desc_man", prizeAmount);
            break;
        default:
            break;  // a kind this window has no look for shows nothing
    }
    return r;
}

std::string TaskRowText(int row) {
    // Out-of-range rows and rows that were never built give an empty string.
    if (row < 0 || row >= kMaxTaskRows || !s.rows[row].taskDesc) return std::string();
    return p_engine::Utf16ToUtf8(s.rows[row].taskDesc->GetText());
}

int ShownTaskRows() {
    int n = 0;
    for (const TaskRowNodes& r : s.rows)
        if (r.taskIcon && s.window && r.taskIcon->GetParent() == s.window.get()) ++n;
    return n;
}

bool Open() {
    // Marked open before Build, so the failure path closes the same id.
    OpenWindow(kWindowId);
    if (!Build()) {
        // Without its rows the level cannot be shown fairly: back to the menu.
        CloseWindow(kWindowId);
        P_LOG(p_engine::LOG_ERROR, kSource,
              boost::format("level [%1%] not started: its start window cannot be built") % _LEVEL_SESSION::levelId);
        _G_LEVEL::Close();
        _LEVEL_SESSION::levelPopup = false;
        _M_MAP::Open();
        _A2_MAINMENU::Open(-1);
        return true;
    }
    s.appearing = true;
    s.appearPhase = 0;
    s.disappearing = false;
    p_engine::SelectCursor("cursor_menu");
    // Saved before it is set, so Update gives back whatever modal state came before.
    s.savedModal = ModalByte();
    ModalByte() = true;
    _LEVEL_SESSION::levelPopup = true;
    p_engine::PlaySound("win_normal_app", -1);
    return true;
}

void Close() {
    s.disappearing = true;
    StartFx(s.window, "win_dis_startlevel");
    StartFx(s.shadow, "windows_shadow_disappear_normal");
    p_engine::PlaySound("win_normal_dis", -1);
    StartFx(s.logo, "a35_logo_dis");
    // Only a nonzero dim volume slides the session music.
    if (const int v = MusicDimVolume(_LEVEL_SESSION::levelMusicVolume))
        p_engine::SetSoundVolume(_LEVEL_SESSION::music, v, kMusicDimMs);
}

bool Control() {
    // No input while either effect runs, which also keeps Close from starting twice.
    if (s.appearing || s.disappearing) return true;
    if (_KEY_ESCAPE.IsReleased()) {
        Close();
        return true;
    }
    if (s.ok) s.ok->Control();
    return true;
}

bool Update() {
    // Checked before the appearing. The shared state is restored before BeginLevelPlay, and the
    // window is marked closed last.
    if (s.disappearing && WindowFxFinished()) {
        s.disappearing = false;
        p_engine::FreeTextureGroup(kTextureGroup);
        ModalByte() = s.savedModal;
        _LEVEL_SESSION::levelPopup = false;
        BeginLevelPlay();
        CloseWindow(kWindowId);
        return true;
    }
    if (s.appearing) {
        // Phase 0 waits for the first scroll, and phase 1 waits for the second before input opens.
        if (s.appearPhase == 0 && WindowFxFinished()) {
            s.appearPhase = 1;
            s.window->StartFx("win_app_scrool2");
        }
        if (s.appearPhase == 1 && WindowFxFinished()) s.appearing = false;
    }
    return true;
}

bool Render() {
    // The shadow is skipped over another modal window, so the dimming is not doubled.
    if (!s.savedModal && s.shadow) p_engine::UpdateAndRenderNode(s.shadow);
    if (s.window) p_engine::UpdateAndRenderNode(s.window);
    return true;
}

}  // namespace _A35_LEVELSTART

namespace {
// Enters the five entry points under id 35.
const WindowRegistration kRegistration(35, {_A35_LEVELSTART::Control, _A35_LEVELSTART::Update, _A35_LEVELSTART::Render,
                                            _A35_LEVELSTART::Open, _A35_LEVELSTART::Close});
}  // namespace

}  // namespace game
