/*
 * Runs the main menu window: five panels built from the scene nodes of texture group 2, with
 * buttons wired through one table of callbacks. Open builds everything and shows the panels.
 * Control routes Escape, the player area and the button clicks, and switches the city map's input
 * off while the mouse is over the menu. Update re-creates the play highlight on a timer until the
 * profile is in play. Most buttons hide the panels and open another window, or start a transition.
 * The registration at the end hooks Control, Update, Render and Close into the window system.
 */
#include "game/windows/front/a2_mainmenu.h"

#include <boost/format.hpp>
#include <string>

#include "engine/p_cursor.h"
#include "engine/p_fnt.h"
#include "engine/p_gui_button.h"
#include "engine/p_input.h"
#include "engine/p_node_factory.h"
#include "engine/p_scene_manager.h"
#include "engine/p_sound.h"
#include "engine/p_text_node.h"
#include "engine/p_texture.h"
#include "game/city/m_map.h"
#include "game/shell/game_config.h"
#include "game/shell/game_time.h"
#include "game/shell/intersects.h"
#include "game/shell/key_bindings.h"
#include "game/shell/options.h"
#include "game/shell/player_list.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/front/a10_exit.h"
#include "game/windows/front/a15_continue.h"
#include "game/windows/front/a11_message.h"
#include "game/windows/front/a20_difficulty.h"
#include "game/windows/front/a31_view.h"
#include "game/windows/front/a5_options.h"
#include "game/windows/front/a9_playerselect.h"
#include "game/windows/front/window_frame.h"

namespace game {
namespace _A2_MAINMENU {
namespace {
constexpr int kWindowId = window_id::kMainMenu;
constexpr int kTextureGroup = 2;
constexpr int kPanelCount = 5;
// Until the configuration says otherwise.
constexpr int kDefaultBlinkMs = 3000;

// Parallel to kPanelFx by index: panel i runs prefix + kPanelFx[i].
const char* const kPanels[kPanelCount] = {"a2_main", "a2_player", "a2_exit", "a2_view", "a2_logo"};
const char* const kPanelFx[kPanelCount] = {"main", "player", "exit", "view", "logo"};

struct ButtonRow {
    const char* id;
    void (*callback)();
};
// The order in which the buttons take input.
const ButtonRow kButtons[] = {
    {"a2_player", OnPlayer},       {"a2_play", OnPlay},       {"a2_options", OnOptions},
    {"a2_treasures", OnTreasures}, {"a2_heroes", OnHeroWall}, {"a2_exit", OnExit},
    {"a2_view", OnView},
};
// Sizes g_buttons, so adding a row to kButtons also adds its button slot.
constexpr int kButtonCount = sizeof(kButtons) / sizeof(kButtons[0]);

p_engine::NodePtr g_panels[kPanelCount];
p_engine::Gui::ButtonPtr g_buttons[kButtonCount];
std::shared_ptr<p_engine::TextNode> g_playerText;
p_engine::NodePtr g_highlightTemplate;
p_engine::NodePtr g_highlightHolder;
p_engine::NodePtr g_highlight;
_COUNTDOWN_TIMER g_blink;
bool g_popup = false;
// The menu has switched the city's input off: the mouse is over its panels.
bool g_cityInputOff = false;
std::string g_playerName;

// Linear search by id through kButtons; returns null when the id is not in the table or its button
// was not found at Build.
p_engine::Gui::ButtonPtr Button(const char* id) {
    for (int i = 0; i < kButtonCount; ++i)
        if (std::string(kButtons[i].id) == id) return g_buttons[i];
    return nullptr;
}

// Skips the link when either node is missing, so an absent node in the scene does not stop the
// build.
void Add(const p_engine::NodePtr& parent, const p_engine::NodePtr& child) {
    if (parent && child) parent->AddChild(child, false);
}

// Numbers the pattern from 1 to count inclusive; "a2_main_cloud_%1%" with 3 adds a2_main_cloud_1
// through a2_main_cloud_3.
void AddNumbered(const p_engine::NodePtr& parent, const char* pattern, int count) {
    for (int i = 1; i <= count; ++i) Add(parent, p_engine::GetNode((boost::format(pattern) % i).str()));
}

// A missing table, or a value of zero or less, falls back to the 3000 ms default.
int BlinkPause() {
    p_engine::Lua::StackValue table = GameConfigState().GetGlobal("a2_mainmenu");
    if (!table.IsTable()) return kDefaultBlinkMs;
    int ms = table.GetField("play_blink_pause").ToInt();
    return ms > 0 ? ms : kDefaultBlinkMs;
}

void Build() {
    p_engine::LoadTextureGroup(kTextureGroup);
    for (int i = 0; i < kPanelCount; ++i) g_panels[i] = p_engine::GetNode(kPanels[i]);
    g_playerText = GetTextNode("a2_nt_player");
    g_highlightTemplate = p_engine::GetNode("a2_play_hilight");
    g_highlightHolder = p_engine::GetNode("empty");
    // The visible highlight is a copy of the template, kept in its own holder so Update can swap
    // it without touching the main panel's other children.
    g_highlight = g_highlightTemplate->Duplicate(true);
    g_highlight->SetVisible(false);
    g_highlightHolder->AddChild(g_highlight, false);

    for (int i = 0; i < kButtonCount; ++i) {
        g_buttons[i] = GetButton(kButtons[i].id);
        if (!g_buttons[i]) continue;
        // The function pointer is captured by value, so each button calls its own row's callback.
        void (*callback)() = kButtons[i].callback;
        g_buttons[i]->SetOnClick([callback](p_engine::Gui::Button*) { callback(); });
    }
    RefreshPlayerLine();

    const p_engine::NodePtr& main = g_panels[0];
    for (const char* id : {"a2_player", "a2_options", "a2_treasures", "a2_heroes"}) Add(main, Button(id));
    AddNumbered(main, "a2_main_cloud_med_%1%", 13);
    AddNumbered(main, "a2_main_cloud_%1%", 3);
    Add(main, p_engine::GetNode("a2_main_play_back"));
    Add(main, Button("a2_play"));
    Add(main, g_highlightHolder);
    Add(main, p_engine::GetNode("a2_main_play_gem"));

    Add(g_panels[1], p_engine::GetNode("a2_player_cloud_1"));
    Add(g_panels[1], g_playerText);
    AddNumbered(g_panels[1], "a2_player_cloud_up_%1%", 3);

    Add(g_panels[2], p_engine::GetNode("a2_menu_cloud_1"));
    Add(g_panels[2], Button("a2_exit"));
    AddNumbered(g_panels[2], "a2_exit_cloud_up_%1%", 2);

    Add(g_panels[3], p_engine::GetNode("a2_view_cloud_1"));
    Add(g_panels[3], Button("a2_view"));
    AddNumbered(g_panels[3], "a2_view_cloud_up_%1%", 2);

    // The highlight is shown at build only when the profile has no game in play.
    if (!Profile().is_play) g_highlight->SetVisible(true);
    g_blink.Start(BlinkPause());
}

void StartPanelFx(const char* prefix) {
    for (int i = 0; i < kPanelCount; ++i)
        if (g_panels[i]) g_panels[i]->StartFx(std::string(prefix) + kPanelFx[i]);
}

void OpenPlayerSelect(bool play) {
    _A9_PLAYERSELECT::Open(play);
    HidePanels();
}

// Player select, the difficulty or the continue window, by the player's state.
void PlayFlowFromPlayer() {
    // No active player opens player select in play mode. A player without a game goes to
    // difficulty. Otherwise the continue window opens with the game-won flag.
    if (ProfileList().active_num < 0) {
        OpenPlayerSelect(true);
    } else if (!Profile().is_play) {
        _A20_DIFFICULTY::Open();
    } else {
        _A15_CONTINUE::Open(Profile().is_game_win);
    }
}

}  // namespace

bool& PopupFlag() { return g_popup; }

bool Control() {
    if (g_popup) return true;
    // While the screen is uncovered (or covered) a transition started by a
    // button would be dropped: nothing lights and no click is taken, but
    // the buttons learn their places for the first click after it.
    if (_TRANSITION::IsRunning()) {
        // Each button keeps its state without input while a transition runs.
        for (const auto& button : g_buttons)
            if (button) button->ControlWithoutInput();
        return true;
    }
    if (_KEY_ESCAPE.IsReleased()) {
        OnExit();
        return true;
    }
    if (MouseInIntersect("a2_mainmenu", "player", -10000, -10000) && _KEY_MOUSE_LEFT.IsReleased()) OnPlayer();
    // The city reacts only where the menu's panels do not cover it.
    if (MouseInIntersect("a2_mainmenu", "all_interface", -10000, -10000)) {
        // g_cityInputOff makes each enable or disable happen once per crossing of the area, not on
        // every frame.
        if (!g_cityInputOff) {
            _M_MAP::DisableInput();
            g_cityInputOff = true;
        }
    } else if (g_cityInputOff) {
        _M_MAP::EnableInput();
        g_cityInputOff = false;
    }
    for (const auto& button : g_buttons) {
        // A callback may have opened a window over the menu.
        if (g_popup) break;
        if (button) button->Control();
    }
    return true;
}

bool Update() {
    // Once the profile is in play, no blink happens and the highlight keeps whatever
    // SetPlayHighlight left.
    if (Profile().is_play || !g_highlightHolder) return true;
    // Each expiry restarts the timer and puts in a fresh, visible copy, which also undoes an
    // earlier SetPlayHighlight(false).
    if (g_blink.Update()) {
        g_blink.Restart();
        g_highlightHolder->RemoveAllChildren(false);
        g_highlight = g_highlightTemplate->Duplicate(true);
        g_highlight->SetVisible(true);
        g_highlightHolder->AddChild(g_highlight, false);
    }
    return true;
}

bool Render() {
    for (const auto& panel : g_panels)
        if (panel) p_engine::UpdateAndRenderNode(panel);
    return true;
}

void Open(int from) {
    OpenWindow(kWindowId);
    Build();
    // Menu music is not started when coming from the logo window.
    if (from != window_id::kLogo) p_engine::PlayMusic("music_menu", -1000, -1000);
    p_engine::SelectCursor("cursor_menu");
    g_popup = false;
    ShowPanels();
    // Without an active player, player select opens at once, and not in play mode.
    if (ProfileList().active_num < 0) OpenPlayerSelect(false);
    // The city's input is enabled and the flag cleared, so Control starts from a known state.
    _M_MAP::EnableInput();
    g_cityInputOff = false;
}

void Close() {
    // Frees the window's textures and scene, then selects the menu cursor again after the cursors
    // are cleared.
    p_engine::FreeTextureGroup(kTextureGroup);
    p_engine::ClearScene();
    p_engine::ClearCursors();
    p_engine::SelectCursor("cursor_menu");
    CloseWindow(kWindowId);
}

void ShowPanels() {
    StartPanelFx("a2_show_");
    p_engine::PlaySound("menu_show", -1000);
}

void HidePanels() {
    StartPanelFx("a2_hide_");
    p_engine::PlaySound("menu_hide", -1000);
}

void RefreshPlayerLine() {
    const _PROFILE_LIST& list = ProfileList();
    std::string line;
    // The bounds check keeps the name lookup inside the list. A text whose format does not fit the
    // name falls back to the bare name instead of throwing.
    if (list.active_num >= 0 && list.active_num < kMaxPlayers) {
        g_playerName = list.name[list.active_num];
        try {
            line = (boost::format(EngineText("a2_mainmenu", "player_change")) % g_playerName).str();
        } catch (const boost::io::format_error&) {
            line = g_playerName;
        }
    } else {
        line = EngineText("a2_mainmenu", "player_create");
    }
    if (g_playerText) g_playerText->SetText(line);
}

// Step 0 runs the play flow again. Any other step closes the continue window if it is open,
// calling the message window's OnClosed first, and then starts the transition.
void ContinuePlay(int step) {
    if (step == 0) {
        PlayFlowFromPlayer();
        return;
    }
    if (IsWindowOpen(window_id::kContinue)) {
        _A11_MESSAGE::OnClosed();
        _A15_CONTINUE::Close();
    }
    _TRANSITION::Start(13);
}

void SetPlayHighlight(bool visible) {
    if (g_highlight) g_highlight->SetVisible(visible);
}

void OnPlayer() { OpenPlayerSelect(false); }

void OnPlay() {
    // An ending game skips the play flow; otherwise game mode 0 is set before the flow picks the
    // next window.
    if (Profile().is_game_ending) {
        _TRANSITION::Start(29);
        return;
    }
    Options().game_mode = 0;
    PlayFlowFromPlayer();
}

void OnOptions() {
    _A5_OPTIONS::Open();
    HidePanels();
}

void OnTreasures() { _TRANSITION::Start(9); }
void OnHeroWall() { _TRANSITION::Start(40); }
void OnView() { _A31_VIEW::Open(0); }

void OnExit() {
    HidePanels();
    _A10_EXIT::Open();
}

// Converts the node's text to UTF-8; empty when the node was not found.
std::string PlayerLine() { return g_playerText ? p_engine::Utf16ToUtf8(g_playerText->GetText()) : std::string(); }
bool PlayHighlightShown() { return g_highlight && g_highlight->IsVisible(); }
const p_engine::NodePtr& Panel(int index) { return g_panels[index]; }

}  // namespace _A2_MAINMENU

namespace {
// Registers window 2 with no fourth callback and the kLetsGroundThrough input layer.
const WindowRegistration kRegistration(2, {_A2_MAINMENU::Control, _A2_MAINMENU::Update, _A2_MAINMENU::Render,
                                           nullptr, _A2_MAINMENU::Close, InputLayer::kLetsGroundThrough});
}  // namespace

}  // namespace game
