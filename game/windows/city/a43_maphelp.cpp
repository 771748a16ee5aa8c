/*
 * Shows the city map's help as pages read from the Lua global a43_maphelp. Build reads each page's
 * node ids and makes all their nodes up front. ShowPage swaps the current page's nodes into a
 * holder node and refreshes the counter. Open raises the map's popup flag and disables map input;
 * OnClosed undoes both and drops the nodes. It runs either after the closing animation (OK or
 * Escape through Disappear) or at once through Close.
 */
#include "game/windows/city/a43_maphelp.h"

#include <vector>

#include <boost/format.hpp>

#include "engine/p_gui_button.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_text_node.h"
#include "game/city/m_map.h"
#include "game/shell/game_config.h"
#include "game/shell/lua_text.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/city/a3_map.h"
#include "game/windows/city/help_pages.h"
#include "game/windows/front/window_frame.h"

namespace game {
namespace _A43_MAPHELP {

namespace {
constexpr int kWindowId = window_id::kMapHelp;

WindowFrame g_frame(kWindowId);
p_engine::Gui::ButtonPtr g_ok, g_next, g_prev;
p_engine::NodePtr g_holder;
std::shared_ptr<p_engine::TextNode> g_counter;
std::string g_counterFormat;
std::vector<HelpPage> g_ids;
std::vector<std::vector<p_engine::NodePtr>> g_nodes;
int g_page = 0;

// The pages of `a43_maphelp`: max_pages of them, within the window's room.
void ReadPages() {
    // Cleared first, so a missing table or a Lua error leaves no pages instead of the last
    // opening's.
    g_ids.clear();
    try {
        p_engine::Lua::StackValue help = GameConfigState().GetGlobal("a43_maphelp");
        if (!help.IsTable()) {
            P_LOG(p_engine::LOG_ERROR, "a43_maphelp", boost::format("table [a43_maphelp] not found: the help has no page"));
            return;
        }
        int count = LuaToInt(help.GetField("max_pages"));
        // A count above kMaxHelpPages is logged and cut down to it.
        if (count > kMaxHelpPages) {
            P_LOG(p_engine::LOG_ERROR, "a43_maphelp",
                  boost::format("a43_maphelp.max_pages = %1%; the help holds %2% pages") % count % kMaxHelpPages);
            count = kMaxHelpPages;
        }
        p_engine::Lua::StackValue pages = help.GetField("page");
        // When page is not a table, each page is read from that value as it is. The label, such as
        // "a43_maphelp.page[2]", names the page in ReadHelpPage's messages.
        for (int p = 1; p <= count; ++p)
            g_ids.push_back(ReadHelpPage(pages.IsTable() ? pages.GetIndex(p) : pages,
                                         (boost::format("a43_maphelp.page[%1%]") % p).str()));
    } catch (const p_engine::Lua::Error& e) {
        P_LOG(p_engine::LOG_ERROR, "a43_maphelp", boost::format("a43_maphelp not read: %1%") % e.what());
    }
}

void ShowPage() {
    if (g_holder) g_holder->RemoveAllChildren(false);
    // With no pages the holder stays empty and only the counter is set.
    if (g_page < static_cast<int>(g_nodes.size()))
        for (const p_engine::NodePtr& node : g_nodes[g_page])
            if (node && g_holder) g_holder->AddChild(node, false);
    if (g_counter) g_counter->SetText(CounterText());
}

void Build() {
    FrameParams params = NormalFrame(kWindowId, "a43_win_normal", "");
    params.disappearFx = "win_dis_startlevel";
    params.logo = "a43_win_logo";
    params.scroll = true;
    g_frame.Build(params);
    g_ok = g_frame.AddButton("a43_ok", OnOk);
    g_next = g_frame.AddButton("a43_next", NextPage);
    g_prev = g_frame.AddButton("a43_prev", PrevPage);
    g_holder = p_engine::GetNode("empty");
    ReadPages();
    // Each opening starts on the first page.
    g_page = 0;
    // One node list per page, made once per opening; page turns reuse these nodes rather than
    // making them anew.
    g_nodes.assign(g_ids.size(), {});
    for (size_t p = 0; p < g_ids.size(); ++p)
        for (const std::string& id : g_ids[p]) g_nodes[p].push_back(p_engine::GetNode(id));
    g_counterFormat = EngineText("a43_maphelp", "counter");
    g_counter = GetTextNode("nt_a43_counter");
    if (g_frame.window) {
        if (g_holder) g_frame.window->AddChild(g_holder, false);
        if (g_counter) g_frame.window->AddChild(g_counter, false);
    }
    ShowPage();
}

void OnClosed() {
    g_frame.Finish();
    _A3_MAP::popupFlag = false;
    _M_MAP::EnableInput();
    // The nodes are dropped on closing; the next Build makes them again.
    g_nodes.clear();
}
}  // namespace

WindowFrame& Frame() { return g_frame; }

void Open() {
    Build();
    g_frame.Show();
    _A3_MAP::popupFlag = true;
    _M_MAP::DisableInput();
}

void Disappear() { g_frame.StartClosing(); }
void OnOk() { Disappear(); }

void Close() {
    // Acts only while the window is open, and runs OnClosed at once without the closing animation.
    if (IsWindowOpen(kWindowId)) OnClosed();
}

void NextPage() {
    // TurnPage gets the page count, so the turn is bounded by the pages read.
    g_page = TurnPage(g_page, PageCount(), +1);
    ShowPage();
}

void PrevPage() {
    g_page = TurnPage(g_page, PageCount(), -1);
    ShowPage();
}

bool Control() {
    // OK is the only button besides the arrows; Disappear is passed as the frame's close action.
    ControlHelpButtons(g_frame, Disappear, {g_ok}, g_prev, g_next, Arrows());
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

int CurrentPage() { return g_page; }
int PageCount() { return static_cast<int>(g_ids.size()); }

const std::vector<std::string>& ShownIds() {
    static const std::vector<std::string> none;
    // With no pages the shared empty list is returned.
    return g_page < PageCount() ? g_ids[g_page] : none;
}

std::string CounterText() { return HelpCounter(g_counterFormat, g_page, PageCount()); }
HelpArrows Arrows() { return {true, true}; }

}  // namespace _A43_MAPHELP

namespace {
const WindowRegistration kRegistration(43, {_A43_MAPHELP::Control, _A43_MAPHELP::Update, _A43_MAPHELP::Render,
                                            _A43_MAPHELP::Open, _A43_MAPHELP::Close});
}  // namespace

}  // namespace game
