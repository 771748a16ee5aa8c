/*
 * Shows the game help in three modes. Each mode is a table under the Lua global a44_gamehelp that
 * lists its pages in order, and only pages unlocked in the profile's is_gamehelp flags appear.
 * LoadPages reads the current mode's unlocked pages, moves the marker onto that mode's button and
 * tints the arrows. ShowPage makes the current page's nodes afresh on every showing. Open sets the
 * pause window's popup flag when the pause window is open, else the level session's, and OnClosed
 * clears the same one. UnlockPages sets the flags of pages whose open_level entry names a given
 * level.
 */
#include "game/windows/city/a44_gamehelp.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/p_gui_button.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_text_node.h"
#include "engine/p_texture.h"
#include "game/level/g_int_hero.h"
#include "game/level/g_int_task.h"
#include "game/level/g_level.h"
#include "game/shell/game_config.h"
#include "game/shell/level_session.h"
#include "game/shell/lua_text.h"
#include "game/shell/new_game.h"
#include "game/shell/profile.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/city/help_pages.h"
#include "game/windows/front/a4_pause.h"
#include "game/windows/front/window_frame.h"
#include "game/windows/level/flow_config.h"

namespace game {
namespace _A44_GAMEHELP {
namespace {
constexpr int kWindowId = window_id::kGameHelp;
constexpr int kModes = 3;
constexpr int kTipGroup = 8;
// Indexed by mode, 0 to 2, the range SelectMode accepts.
const char* const kModeTables[kModes] = {"mode_1", "mode_2", "mode_3"};

WindowFrame g_frame(kWindowId);
p_engine::NodePtr g_marker;
p_engine::Gui::ButtonPtr g_modeButtons[kModes];
p_engine::Gui::ButtonPtr g_ok, g_next, g_prev;
p_engine::NodePtr g_holder;
std::shared_ptr<p_engine::TextNode> g_counter;
std::string g_counterFormat;
FlowColor g_disabled;
int g_mode = 0;
int g_page = 0;
std::vector<GamehelpPage> g_pages;
std::vector<HelpPage> g_ids;

// The mode's table, or nil.
p_engine::Lua::StackValue ModeTable(int mode) {
    p_engine::Lua::StackValue help = GameConfigState().GetGlobal("a44_gamehelp");
    // Without the global table, the non-table value itself is returned, so the caller's IsTable
    // test fails.
    return help.IsTable() ? help.GetField(kModeTables[mode]) : help;
}

void LoadPages() {
    // Every load, including a mode change, starts on the first page.
    g_page = 0;
    g_pages.clear();
    g_ids.clear();
    const std::string where = std::string("a44_gamehelp.") + kModeTables[g_mode];
    try {
        p_engine::Lua::StackValue t = ModeTable(g_mode);
        if (!t.IsTable()) {
            P_LOG(p_engine::LOG_ERROR, "a44_gamehelp", boost::format("table [%1%] not found: no page") % where);
        } else {
            p_engine::Lua::StackValue order = t.GetField("order");
            std::vector<std::string> names;
            // max_pages is data: never past the list it counts.
            const int n = order.IsTable() ? std::min(LuaToInt(t.GetField("max_pages")), order.Length()) : 0;
            for (int i = 1; i <= n; ++i) names.push_back(LuaToText(order.GetIndex(i)));
            // Names are kept only where the profile flag for their page is set. Unknown names and
            // a cut are reported below.
            const UnlockedPages unlocked = UnlockedHelpPages(names, Profile().is_gamehelp);
            for (const std::string& name : unlocked.unknown)
                P_LOG(p_engine::LOG_ERROR, "a44_gamehelp",
                      boost::format("%1%.order names [%2%], which is no help page: never shown") % where %
                          LuaQuote(name));
            if (unlocked.cut)
                P_LOG(p_engine::LOG_ERROR, "a44_gamehelp",
                      boost::format("%1% unlocks more than %2% pages: the rest is left out") % where % kMaxHelpPages);
            g_pages = unlocked.pages;
            for (const GamehelpPage& page : g_pages)
                g_ids.push_back(ReadHelpPage(t.GetField(page.name), where + "." + page.name));
        }
    } catch (const p_engine::Lua::Error& e) {
        P_LOG(p_engine::LOG_ERROR, "a44_gamehelp", boost::format("%1% not read: %2%") % where % e.what());
        // Both are cleared together, so g_pages and g_ids stay the same length.
        g_pages.clear();
        g_ids.clear();
    }
    // The marker moves even when loading failed, so it always follows the selected mode.
    if (g_marker && g_modeButtons[g_mode]) {
        const hgeVector at = g_modeButtons[g_mode]->GetPosition();
        g_marker->SetPosition(at.x, at.y, true);
        g_marker->StartFx("a44_active_app");
    }
    // Arrows depend on the page count just loaded, so the tint is redone on every load.
    TintHelpArrows(g_prev, g_next, Arrows(), g_disabled);
}

// Every showing makes the page's nodes anew, so their effects play again.
void ShowPage() {
    if (g_holder) {
        g_holder->RemoveAllChildren(false);
        for (const std::string& id : ShownIds())
            if (p_engine::NodePtr node = p_engine::GetNode(id)) g_holder->AddChild(node, false);
    }
    if (g_counter) g_counter->SetText(CounterText());
}

void Build() {
    g_disabled = HelpArrowDisabledColor();
    FrameParams params = NormalFrame(kWindowId, "a44_win_normal", "");
    params.disappearFx = "win_dis_startlevel";
    params.logo = "a44_win_logo";
    params.scroll = true;
    params.textureGroup = kWindowId;
    g_frame.Build(params);
    g_marker = p_engine::GetNode("a44_active");
    g_modeButtons[0] = g_frame.AddButton("a44_mode_1", [] { SelectMode(0); });
    g_modeButtons[1] = g_frame.AddButton("a44_mode_2", [] { SelectMode(1); });
    g_modeButtons[2] = g_frame.AddButton("a44_mode_3", [] { SelectMode(2); });
    g_ok = g_frame.AddButton("a44_ok", OnOk);
    g_next = g_frame.AddButton("a44_next", NextPage);
    g_prev = g_frame.AddButton("a44_prev", PrevPage);
    g_holder = p_engine::GetNode("empty");
    g_counterFormat = EngineText("a44_gamehelp", "counter");
    g_counter = GetTextNode("nt_a44_counter");
    // Each opening starts on the first mode.
    g_mode = 0;
    LoadPages();
    // The page is shown before the holder and counter are hung on the window.
    ShowPage();
    if (g_frame.window) {
        if (g_holder) g_frame.window->AddChild(g_holder, false);
        if (g_counter) g_frame.window->AddChild(g_counter, false);
        if (g_marker) g_frame.window->AddChild(g_marker, false);
    }
}

void OnClosed() {
    // The texture group is freed before the frame finishes.
    p_engine::FreeTextureGroup(kTipGroup);
    g_frame.Finish();
    // The help opens only over a screen that took the click, so the flag it
    // set was clear before.
    if (IsWindowOpen(window_id::kPause)) {
        _A4_PAUSE::Frame().popup = false;
    } else {
        _LEVEL_SESSION::levelPopup = false;
    }
}
}  // namespace

void Open() {
    Build();
    g_frame.Show();
    // The same choice OnClosed makes, so the flag raised here is the one it clears.
    if (IsWindowOpen(window_id::kPause)) {
        _A4_PAUSE::Frame().popup = true;
    } else {
        // Hover descriptions of the board would show over the help.
        _G_LEVEL::Level().covers.Reset();
        _G_INT_HERO::Covers().Reset();
        _G_INT_TASK::CloseCovers();
        _LEVEL_SESSION::levelPopup = true;
    }
}

void Disappear() { g_frame.StartClosing(); }
void OnOk() { Disappear(); }

void Close() {
    if (IsWindowOpen(kWindowId)) OnClosed();
}

void SelectMode(int mode) {
    // Clicking the current mode does nothing, so it does not jump back to page one; an
    // out-of-range mode is ignored.
    if (mode == g_mode || mode < 0 || mode >= kModes) return;
    g_mode = mode;
    LoadPages();
    ShowPage();
}

void NextPage() {
    // TurnPage gets the count of unlocked pages, so a turn stays among them.
    g_page = TurnPage(g_page, PageCount(), +1);
    ShowPage();
}

void PrevPage() {
    g_page = TurnPage(g_page, PageCount(), -1);
    ShowPage();
}

bool Control() {
    // The current mode's button takes no input, nor an arrow out of use.
    std::vector<p_engine::Gui::ButtonPtr> buttons;
    for (int m = 0; m < kModes; ++m)
        if (m != g_mode) buttons.push_back(g_modeButtons[m]);
    buttons.push_back(g_ok);
    ControlHelpButtons(g_frame, Disappear, buttons, g_prev, g_next, Arrows());
    return true;
}

bool Update() {
    if (g_frame.UpdateEnded()) OnClosed();
    return true;
}

bool Render() {
    g_frame.Render();
    return true;
}

void UnlockPages(const std::string& levelId) {
    try {
        p_engine::Lua::StackValue help = GameConfigState().GetGlobal("a44_gamehelp");
        if (!help.IsTable()) return;
        for (const char* mode : kModeTables) {
            p_engine::Lua::StackValue table = help.GetField(mode);
            if (!table.IsTable()) continue;
            p_engine::Lua::StackValue order = table.GetField("order");
            p_engine::Lua::StackValue levels = table.GetField("open_level");
            if (!order.IsTable() || !levels.IsTable()) continue;
            // max_pages is data: never past the lists it counts.
            const int pages = std::min({LuaToInt(table.GetField("max_pages")), order.Length(), levels.Length()});
            for (int i = 1; i <= pages; ++i) {
                // Entries are matched by position: order[i] is unlocked when open_level[i] names
                // the level, so one level may unlock several pages.
                if (LuaToText(levels.GetIndex(i)) == levelId)
                    Profile().is_gamehelp[GetPageIndex(LuaToText(order.GetIndex(i)))] = true;
            }
        }
    } catch (const p_engine::Lua::Error& e) {
        // Flags set before the error stay set.
        P_LOG(p_engine::LOG_ERROR, "a44_gamehelp", boost::format("a44_gamehelp pages not read: %1%") % e.what());
    }
}

int GetPageIndex(const std::string& pageName) { return GamehelpPageIndex(pageName); }

int Mode() { return g_mode; }
int CurrentPage() { return g_page; }
int PageCount() { return static_cast<int>(g_pages.size()); }

std::vector<std::string> PageNames() {
    std::vector<std::string> names;
    for (const GamehelpPage& page : g_pages) names.push_back(page.name);
    return names;
}

const std::vector<std::string>& ShownIds() {
    static const std::vector<std::string> none;
    // Bounded by g_ids, which has the same length as g_pages; with no pages the shared empty list
    // is returned.
    return g_page < static_cast<int>(g_ids.size()) ? g_ids[g_page] : none;
}

std::string CounterText() { return HelpCounter(g_counterFormat, g_page, PageCount()); }
// With fewer than two unlocked pages the arrows are not offered.
HelpArrows Arrows() { return HelpArrowsFor(PageCount()); }

}  // namespace _A44_GAMEHELP

namespace {
const WindowRegistration kRegistration(44, {_A44_GAMEHELP::Control, _A44_GAMEHELP::Update, _A44_GAMEHELP::Render,
                                            _A44_GAMEHELP::Open, _A44_GAMEHELP::Close});
}  // namespace

}  // namespace game
