/*
 * The high-score window and its ten-row table: the table is loaded through a data-only Lua state
 * whose globals res_0_0 to res_0_9 each hold a name and a score. ReadFrom cuts, clamps and sorts
 * what it finds. AddResult, SetDefaults and ToText work on any table they are given.
 * RecordGameResult loads, enters the active player's score, saves only when a row was taken, and
 * lays the rows out with the new-result mark. Open builds the text nodes for each row, and End
 * saves and clears the main menu's popup flag when the closing animation is over.
 */
#include "game/windows/front/a6_highscores.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/p_gui_widgets.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_text_node.h"
#include "game/shell/game_config.h"
#include "game/shell/lua_text.h"
#include "game/shell/options.h"
#include "game/shell/player_list.h"
#include "game/shell/profile.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/windows/front/a2_mainmenu.h"

namespace game {
namespace _A6_HIGHSCORES {
namespace {
constexpr int kWindowId = window_id::kHighScores;
const char* const kFile = "high_scores.lua";

WindowFrame g_frame(kWindowId);
Table g_table;
bool g_newResult = false;
int g_newRow = 0;
int g_newMode = 0;
p_engine::NodePtr g_mark;
// Three text nodes per row, filled again on each Open.
std::shared_ptr<p_engine::TextNode> g_num[kRows], g_name[kRows], g_score[kRows];

// Names are cut to kMaxName (199) bytes by CutUtf8.
std::string Cut(const std::string& name) { return CutUtf8(name, kMaxName); }

std::string DefaultName() { return EngineText("a6_high", "a6_default_name"); }

// 0 when the config global is not a table, so a missing layout puts rows at the origin instead of
// failing.
float Number(const p_engine::Lua::StackValue& table, const char* key) {
    return table.IsTable() ? static_cast<float>(table.GetField(key).ToNumber()) : 0.0f;
}

void End() {
    g_frame.Finish();
    Save();
    _A2_MAINMENU::PopupFlag() = false;
}

void Layout() {
    p_engine::Lua::StackValue high = GameConfigState().GetGlobal("a6_high");
    const float dy = Number(high, "dy");
    auto place = [&](const std::shared_ptr<p_engine::TextNode>& node, const char* x, const char* y, int i,
                     const std::string& text) {
        if (!node) return;
        node->SetText(text);
        // y is truncated before the row offset is added: with y 100.7, dy 30 and row 2, the row
        // stands at 100 + 60 = 160.
        node->SetPosition(Number(high, x), static_cast<float>(static_cast<int>(Number(high, y))) + dy * i, true);
    };
    for (int i = 0; i < kRows; ++i) {
        // Only the rows of mode 0 exist: every mode shows them.
        place(g_num[i], "num_x", "num_y", i, std::to_string(i + 1));
        place(g_name[i], "name_x", "name_y", i, g_table[i].name);
        place(g_score[i], "score_x", "score_y", i, std::to_string(g_table[i].score));
    }
    if (!g_mark) return;
    // The mark shows only in the game mode the result was entered in; otherwise it is parked at
    // -5000, -5000.
    if (g_newResult && g_newMode == Options().game_mode)
        g_mark->SetPosition(Number(high, "new_x"), static_cast<float>(static_cast<int>(Number(high, "new_y"))) +
                                                       dy * g_newRow,
                            true);
    else
        g_mark->SetPosition(-5000, -5000, true);
}

void OnMode(int index) {
    Options().game_mode = index;
    Layout();
}
}  // namespace

void SetDefaults(Table& table, const std::string& defaultName) {
    for (_A6_RESULT& r : table) r = {Cut(defaultName), 0};
}

int AddResult(Table& table, const std::string& name, int score) {
    // A name already in the table: a lower score returns -1 and the old row stays; an equal or
    // higher score takes the old row out, shifts the rows below up and leaves an empty last row
    // before the insert below. Example: scores 900, 800, 700 with "A" at 800; "A" with 850 is
    // removed, then r stops at 1 (900 >= 850) and "A" goes back in at row 1.
    for (int k = 0; k < kRows; ++k) {
        if (table[k].name != name) continue;
        if (score < table[k].score) return -1;
        for (int i = k; i + 1 < kRows; ++i) table[i] = table[i + 1];
        table[kRows - 1] = {std::string(), 0};
        break;
    }
    int r = 0;
    while (r < kRows && table[r].score >= score) ++r;
    // Every row is at least as good as the new score.
    if (r == kRows) return -1;
    // Shifting down drops the last row.
    for (int i = kRows - 1; i > r; --i) table[i] = table[i - 1];
    table[r] = {Cut(name), score};
    return r;
}

std::string ToText(const Table& table) {
    std::string text;
    for (int i = 0; i < kRows; ++i)
        text += (boost::format("res_0_%1% = { %2%, %3% };\n") % i % LuaQuote(table[i].name) % table[i].score).str();
    return text;
}

void ReadFrom(p_engine::Lua::State& state, Table& table) {
    std::string changes;
    auto note = [&changes](const char* what) {
        // Each kind of damage is noted once; the notes are joined by ", ".
        if (changes.find(what) == std::string::npos) changes += (changes.empty() ? "" : ", ") + std::string(what);
    };
    for (int i = 0; i < kRows; ++i) {
        p_engine::Lua::StackValue row = state.GetGlobal((boost::format("res_0_%1%") % i).str());
        // A row that is missing or is not a table keeps the value it had, the default after Load.
        if (!row.IsTable()) continue;
        const std::string name = LuaToText(row.GetIndex(1));
        table[i].name = Cut(name);
        if (table[i].name.size() != name.size()) note("names cut to 199 bytes");
        // The same range as the profile's score, which is what gets entered.
        const int score = LuaToInt(row.GetIndex(2));
        // Scores are held to 0..kCounterMax.
        table[i].score = std::clamp(score, 0, kCounterMax);
        if (table[i].score != score) note("scores held to 0..1000000000");
    }
    const auto better = [](const _A6_RESULT& a, const _A6_RESULT& b) { return a.score > b.score; };
    // The stable sort keeps equal scores in file order, so the earlier entry stays above.
    if (!std::is_sorted(table.begin(), table.end(), better)) {
        std::stable_sort(table.begin(), table.end(), better);
        note("rows sorted");
    }
    if (!changes.empty())
        P_LOG(p_engine::LOG_WARNING, "high_scores", boost::format("the high-score table was damaged: %1%") % changes);
}

std::string Path() { return StoragePath(kFile); }

Table& Rows() { return g_table; }
int MarkedRow() { return g_newResult ? g_newRow : -1; }
WindowFrame& Frame() { return g_frame; }

void Load() {
    SetDefaults(g_table, DefaultName());
    p_engine::Lua::State state(p_engine::Lua::Sandbox::DataOnly);
    // Any result but Read leaves the defaults that SetDefaults has just written.
    if (RunPlayerFile(state, Path()) == PlayerFileRead::Read) ReadFrom(state, g_table);
}

bool Save() { return WritePlayerFile(Path(), ToText(g_table)); }

void RecordGameResult() {
    Load();
    g_newResult = false;
    const _PROFILE_LIST& list = ProfileList();
    // With no active player the name is empty.
    const std::string name =
        list.active_num >= 0 && list.active_num < kMaxPlayers ? list.name[list.active_num] : std::string();
    const int row = AddResult(g_table, name, Profile().score);
    if (row >= 0) {
        g_newResult = true;
        g_newRow = row;
        g_newMode = Options().game_mode;
        // The file is written only when a row was taken.
        Save();
    }
    Layout();
}

bool Open() {
    g_frame.Build(NormalFrame(kWindowId, "a6_win", "a6_high"));
    // A mark from a previous game does not carry into a plain Open.
    g_newResult = false;
    g_newRow = g_newMode = 0;
    Load();
    g_mark = p_engine::GetNode("a6_new_result");
    if (g_frame.window && g_mark) g_frame.window->AddChild(g_mark, false);
    for (int i = 0; i < kRows; ++i) {
        g_num[i] = GetTextNode("nt_a6_num");
        g_name[i] = GetTextNode("nt_a6_name");
        g_score[i] = GetTextNode("nt_a6_score");
        for (const auto& t : {g_num[i], g_name[i], g_score[i]})
            if (g_frame.window && t) g_frame.window->AddChild(t, false);
    }
    BindClick(g_frame.gui, "a6_ok", Close);
    if (auto list = GetMenuChild<p_engine::Gui::List>(g_frame.gui, "a6_mode")) {
        list->SetOnChange([](p_engine::Gui::List*, int i) { OnMode(i); });
        // The list opens on the current game mode.
        list->Select(Options().game_mode);
    }
    g_frame.AttachGui();
    Layout();
    g_frame.Show();
    _A2_MAINMENU::PopupFlag() = true;
    return true;
}

void Close() { g_frame.StartClosing(); }

bool Control() {
    g_frame.Control(Close);
    return true;
}

bool Update() {
    // End saves the table, so every close writes the file.
    if (g_frame.UpdateEnded()) End();
    return true;
}

bool Render() {
    g_frame.Render();
    return true;
}

}  // namespace _A6_HIGHSCORES

namespace {
const WindowRegistration kRegistration(6, {_A6_HIGHSCORES::Control, _A6_HIGHSCORES::Update, _A6_HIGHSCORES::Render, _A6_HIGHSCORES::Open, _A6_HIGHSCORES::Close});
}  // namespace

}  // namespace game
