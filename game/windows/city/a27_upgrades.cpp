/*
 * Runs the upgrade-choice window over the castle. Open reads the two part names offered for the
 * next upgrade, builds the framed window with two select buttons and their marks, lights, icons
 * and names, and sets the castle's popupFlag. A click moves the selection mark, and hovering shows
 * a cursor over the unselected choice. The ok button starts the frame's closing; once Update sees
 * it ended, OnClosed stores the selected name, raises castle_upgrade and calls the castle's
 * BuildNextPart. Meanwhile Render, after a start pause, refreshes the two figure pairs in turn on
 * a repeat timer.
 */
#include "game/windows/city/a27_upgrades.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/p_gui_button.h"
#include "engine/p_log.h"
#include "engine/p_node_factory.h"
#include "engine/p_text_node.h"
#include "engine/p_texture.h"
#include "game/city/m_castle.h"
#include "game/shell/game_config.h"
#include "game/shell/game_time.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/windows/city/a26_castle.h"
#include "game/windows/front/window_frame.h"

namespace game {
namespace _A27_UPGRADES {
namespace {
constexpr int kWindowId = window_id::kUpgrades;
constexpr int kHappyPeopleGroup = 34;
// The choices' names stand between their slots and the ok button.
constexpr float kNameY = 100;

// Two holder nodes; Renew swaps their one child to refresh the figure shown.
struct Figures {
    p_engine::NodePtr holder[2];  // left, right
};

// selected (0 or 1) is the name stored on close. phase says which pair Render renews next (1: pair
// B). start delays the figures, and repeat paces their renewals.
struct State {
    int selected = 0;
    std::string names[2];
    p_engine::Gui::ButtonPtr ok, select[2];
    p_engine::NodePtr slot[2], mark[2], light[2], icon[2], cursor;
    std::shared_ptr<p_engine::TextNode> name[2];
    Figures pair[2];  // A, B
    int phase = 1;
    int repeatPause = 0;
    _COUNTDOWN_TIMER start, repeat;
};

// One frame shared by Open, Close, Control, Update and Render.
WindowFrame g_frame(kWindowId);

State& S() {
    static State s;
    return s;
}

// Attaches a node to the frame's window; skipped when either is missing.
void Hang(const p_engine::NodePtr& node) {
    if (node && g_frame.window) g_frame.window->AddChild(node, false);
}

void Show(const p_engine::NodePtr& node, bool shown, const char* fx = nullptr) {
    if (!node) return;
    node->SetVisible(shown);
    if (shown && fx) node->StartFx(fx);
}

void PlaceAt(const p_engine::NodePtr& node, const p_engine::Gui::ButtonPtr& at) {
    if (!node || !at) return;
    const hgeVector p = at->GetPosition();
    node->SetPosition(p.x, p.y, true);
}

// Clears each holder and gives it a freshly fetched left or right greeks node.
void Renew(Figures& f) {
    const char* ids[2] = {"a26_A_greeks_left", "a26_A_greeks_right"};
    for (int i = 0; i < 2; ++i) {
        if (!f.holder[i]) continue;
        f.holder[i]->RemoveAllChildren(false);
        f.holder[i]->AddChild(p_engine::GetNode(ids[i]), false);
    }
}

// The two choices of the next upgrade; a missing entry is said and leaves
// its choice empty, and the window still takes the ok.
void ReadChoices() {
    State& s = S();
    s.names[0].clear();
    s.names[1].clear();
    // The pair for the next upgrade: with castle_upgrade 2 it reads m_castle.upgrades.upgrade_3.
    const int next = Profile().castle_upgrade + 1;
    const std::string key = (boost::format("upgrade_%1%") % next).str();
    const p_engine::Lua::StackValue castle = GameConfigState().GetGlobal("m_castle");
    if (castle.IsTable()) {
        const p_engine::Lua::StackValue ups = castle.GetField("upgrades");
        if (ups.IsTable()) {
            const p_engine::Lua::StackValue pair = ups.GetField(key);
            if (pair.IsTable()) {
                for (int c = 0; c < 2; ++c) s.names[c] = LuaToText(pair.GetIndex(c + 1));
                return;
            }
        }
    }
    P_LOG(p_engine::LOG_ERROR, "a27_upgrades",
          boost::format("m_castle.upgrades.%1% is missing or not a table; no part to choose") % key);
}

p_engine::NodePtr IconOf(const std::string& name) {
    // An empty name returns no icon without logging; only a missing part table is logged.
    if (name.empty()) return nullptr;
    const p_engine::Lua::StackValue castle = GameConfigState().GetGlobal("m_castle");
    if (castle.IsTable()) {
        const p_engine::Lua::StackValue part = castle.GetField(name);
        if (part.IsTable()) return p_engine::GetNode(LuaToText(part.GetField("node_icon")));
    }
    P_LOG(p_engine::LOG_ERROR, "a27_upgrades",
          boost::format("m_castle[%1%] is missing or not a table; its choice shows no icon") % LuaQuote(name));
    return nullptr;
}

// Builds the frame, wires the buttons, places slot, mark, light and icon over each select button,
// then attaches the nodes to the window in a fixed order.
void Build() {
    State& s = S();
    FrameParams params = NormalFrame(kWindowId, "a27_win", "");
    params.textureGroup = kWindowId;
    g_frame.Build(params);
    s.ok = GetButton("a27_ok");
    const char* selectIds[2] = {"a27_select_1", "a27_select_2"};
    for (int c = 0; c < 2; ++c) s.select[c] = GetButton(selectIds[c]);
    if (s.ok) s.ok->SetOnClick([](p_engine::Gui::Button*) { Close(); });
    for (int c = 0; c < 2; ++c) {
        if (!s.select[c]) continue;
        s.select[c]->SetOnClick([c](p_engine::Gui::Button*) { OnSelectChoice(c); });
        s.select[c]->SetOnCover([c](p_engine::Gui::Element*) { OnCoverChoice(c); });
        s.select[c]->SetOnUncover([](p_engine::Gui::Element*) { OnUncoverChoice(); });
    }
    Hang(s.ok);
    for (int c = 0; c < 2; ++c) {
        s.slot[c] = p_engine::GetNode("a27_slot");
        s.mark[c] = p_engine::GetNode("a27_select");
        s.light[c] = p_engine::GetNode("a27_select_light");
        PlaceAt(s.slot[c], s.select[c]);
        PlaceAt(s.mark[c], s.select[c]);
        PlaceAt(s.light[c], s.select[c]);
    }
    p_engine::NodePtr people = p_engine::GetNode("a34_happy_people_1");
    s.cursor = p_engine::GetNode("a27_cursor");
    Show(s.cursor, false);
    Show(s.mark[1], false);
    Show(s.light[1], false);
    // Choice 0 starts marked, matching the selected 0 that Open set before calling Build.
    Show(s.mark[0], true, "a27_select");
    Show(s.light[0], true, "a27_select_light");
    ReadChoices();
    for (int c = 0; c < 2; ++c) {
        s.icon[c] = IconOf(s.names[c]);
        PlaceAt(s.icon[c], s.select[c]);
        s.name[c] = GetTextNode("nt_a27_choice_name");
        if (s.name[c] && s.select[c]) {
            s.name[c]->SetText(s.names[c].empty() ? std::string() : EngineText("a27_upgrades", s.names[c]));
            s.name[c]->SetPosition(s.select[c]->GetPosition().x, kNameY, true);
        }
    }
    for (const char* id : {"a26_cloudy", "a26_cloudy2", "a26_cloudy3", "a26_cloudy4", "a26_warp"})
        Hang(p_engine::GetNode(id));
    for (int c = 0; c < 2; ++c) Hang(s.select[c]);
    for (int c = 0; c < 2; ++c) Hang(s.slot[c]);
    for (int c = 0; c < 2; ++c) Hang(s.light[c]);
    Hang(s.cursor);
    for (int c = 0; c < 2; ++c) Hang(s.icon[c]);
    for (int c = 0; c < 2; ++c) Hang(s.name[c]);
    for (int c = 0; c < 2; ++c) Hang(s.mark[c]);
    Hang(people);
    // Both pairs get holders. Pair A gets the greeks at once and pair B only an empty child, so
    // the first renewal in Render fills pair B.
    for (Figures& f : s.pair) {
        for (p_engine::NodePtr& h : f.holder) h = p_engine::GetNode("empty");
    }
    Renew(s.pair[0]);
    for (p_engine::NodePtr& h : s.pair[1].holder)
        if (h) h->AddChild(p_engine::GetNode("empty"), false);
    const p_engine::Lua::StackValue cfg = GameConfigState().GetGlobal("a26_castle");
    // A missing a26_castle gives zero start and repeat pauses.
    s.start.Start(cfg.IsTable() ? LuaToInt(cfg.GetField("a27_greeks_start_pause")) : 0);
    s.repeat = _COUNTDOWN_TIMER();
    s.phase = 1;
    s.repeatPause = cfg.IsTable() ? LuaToInt(cfg.GetField("a27_greeks_repeat_pause")) : 0;
}

// Runs once the closing has ended. It stores the choice at index castle_upgrade (clamped to
// 0..kMaxSteps-1), then raises the count, capped by the clamped max_upgrades. Example:
// castle_upgrade 2 and selected 1 give castle_name[2] = names[1] and castle_upgrade 3, so
// BuildNextPart builds index 2.
void OnClosed() {
    // The frame frees the window's own group.
    p_engine::FreeTextureGroup(kHappyPeopleGroup);
    g_frame.Finish();
    _PROFILE& p = Profile();
    const int u = std::clamp(p.castle_upgrade, 0, _M_CASTLE::kMaxSteps - 1);
    p.castle_name[u] = S().names[S().selected];
    _A26_CASTLE::popupFlag = false;
    p.castle_upgrade = std::min(p.castle_upgrade + 1, std::clamp(GameConfig().max_upgrades, 0, _M_CASTLE::kMaxSteps));
    _A26_CASTLE::BuildNextPart();
}
}  // namespace

WindowFrame& Frame() { return g_frame; }
int SelectedChoice() { return S().selected; }
// Any choice other than 1 reads choice 0.
const std::string& ChoiceName(int choice) { return S().names[choice == 1 ? 1 : 0]; }
bool HoverMarkShown() { return S().cursor && S().cursor->IsVisible(); }
bool FiguresShown() { return S().start.done; }

void Open() {
    // Reset before Build, so the initial mark on choice 0 matches the selection.
    S().selected = 0;
    Build();
    g_frame.Show();
    _A26_CASTLE::popupFlag = true;
}

void Close() {
    // A second call while the frame is closing does nothing, so the figures' disappear effect
    // starts only once.
    if (g_frame.closing) return;
    g_frame.StartClosing();
    for (Figures& f : S().pair)
        for (p_engine::NodePtr& h : f.holder)
            if (h) h->StartFx("a27_greeks_dis");
}

void OnSelectChoice(int choice) {
    State& s = S();
    // Any value but 1 counts as choice 0, so the index stays in range.
    const int c = choice == 1 ? 1 : 0;
    s.selected = c;
    Show(s.mark[c], true, "a27_select");
    Show(s.light[c], true, "a27_select_light");
    Show(s.mark[1 - c], false);
    Show(s.light[1 - c], false);
    Show(s.cursor, false);
}

void OnCoverChoice(int choice) {
    State& s = S();
    const int c = choice == 1 ? 1 : 0;
    PlaceAt(s.cursor, s.select[c]);
    // The hover cursor shows only over the choice that is not already selected.
    Show(s.cursor, s.selected != c);
}

void OnUncoverChoice() { Show(S().cursor, false); }

bool Control() {
    State& s = S();
    // No input while the frame appears or closes.
    if (g_frame.appearing || g_frame.closing) return true;
    if (s.ok) s.ok->Control();
    for (const auto& b : s.select)
        if (b) b->Control();
    return true;
}

bool Update() {
    // Polled each frame; once the frame's closing has ended, OnClosed stores the choice and starts
    // the build.
    if (g_frame.UpdateEnded()) OnClosed();
    return true;
}

bool Render() {
    State& s = S();
    if (g_frame.shadow && !g_frame.savedModal) p_engine::UpdateAndRenderNode(g_frame.shadow);
    // The repeat timer starts only when the start pause runs out.
    if (s.start.running && s.start.Update()) s.repeat.Start(s.repeatPause);
    // Each repeat restarts itself, renews the pair named by phase, then flips phase, giving B, A,
    // B and so on.
    if (s.repeat.running && s.repeat.Update()) {
        s.repeat.Start(s.repeatPause);
        Renew(s.pair[s.phase == 1 ? 1 : 0]);
        s.phase = s.phase == 1 ? 0 : 1;
    }
    // Figures are drawn before the window, and only after the start pause is done.
    if (s.start.done)
        for (Figures& f : s.pair)
            for (const p_engine::NodePtr& h : f.holder)
                if (h) p_engine::UpdateAndRenderNode(h);
    if (g_frame.window) p_engine::UpdateAndRenderNode(g_frame.window);
    return true;
}

}  // namespace _A27_UPGRADES

namespace {
// Registers window 27's handlers, including Open and Close.
const WindowRegistration kRegistration(27, {_A27_UPGRADES::Control, _A27_UPGRADES::Update, _A27_UPGRADES::Render,
                                            _A27_UPGRADES::Open, _A27_UPGRADES::Close});
}  // namespace

}  // namespace game
