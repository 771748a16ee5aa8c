/*
 * The level failed window. Open picks one of three button sets from the mode and the profile
 * position, builds that set's window and buttons, takes the modal byte and logs the failure. After
 * the appear effect, Control routes Escape and the buttons to handlers that each start a
 * transition, and a skip also counts the level as won. Close restores the modal byte and the popup
 * flag at once, with no closing effect.
 */
#include "game/windows/level/a36_levelfailed.h"

#include <algorithm>
#include <boost/format.hpp>

#include "engine/p_cursor.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "engine/p_text_node.h"
#include "game/level/g_int_task.h"
#include "game/shell/game_config.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/key_bindings.h"
#include "game/shell/level_session.h"
#include "game/shell/level_win.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/level/flow_config.h"

namespace game {
namespace _A36_LEVELFAILED {
namespace {
constexpr int kWindowId = window_id::kLevelFailed;
// Transition ids passed to _TRANSITION::Start by the handlers.
constexpr int kToMenu = 54;
constexpr int kSkip = 55;
constexpr int kRestart = 56;

using p_engine::NodePtr;
using p_engine::Gui::ButtonPtr;

struct State {
    bool appearing = false;
    bool savedModal = false;
    // Indexes kSets directly, so the set constants must match the row order: normal, no skip,
    // puzzle.
    int set = kSetNormal;
    FlowColor inactive;
    NodePtr window, shadow;
    std::shared_ptr<p_engine::TextNode> skipCount;
    ButtonPtr menu, restart, skip;
};
State s;

struct SetIds {
    const char* window;
    const char* menu;
    const char* restart;
    const char* skip;  // empty: no skip
};
// The no-skip row uses the med window, also for the early normal levels ChooseButtonSet sends to
// it.
constexpr SetIds kSets[] = {
    {"a36_win_normal", "a36_normal_menu", "a36_normal_restart", "a36_normal_skip"},
    {"a36_win_med", "a36_med_menu", "a36_med_restart", ""},
    {"a36_win_puzzle", "a36_puzzle_menu", "a36_puzzle_restart", "a36_puzzle_skip"},
};

// Puzzle always allows a skip and normal only with skips left; the no-skip set never does.
bool SkipActive() { return s.set == kSetPuzzle || (s.set == kSetNormal && Profile().skips > 0); }

ButtonPtr MakeButton(const char* id, void (*action)()) {
    ButtonPtr b = GetButton(id);
    // A missing button is returned empty, and Control then skips it.
    if (!b) return b;
    b->SetOnClick([action](p_engine::Gui::Button*) { action(); });
    s.window->AddChild(b, false);
    return b;
}

void Build() {
    const SetIds& ids = kSets[s.set];
    s.window = p_engine::GetNode(ids.window);
    if (s.set == kSetNormal) {
        s.skipCount = GetTextNode("nt_a36_normal_skip");
        const std::string format = FlowText("a36_levelfailed", "normal_skip_text");
        s.skipCount->SetText(format.empty() ? std::string() : (boost::format(format) % Profile().skips).str());
        s.window->AddChild(s.skipCount, false);
        p_engine::Lua::StackValue wall = GameConfigState().GetGlobal("a21_wall");
        // Falls back to the whole a21_wall value when it is not a table.
        s.inactive = ReadFlowColor(wall.IsTable() ? wall.GetField("color_set_no_active") : wall);
    }
    s.shadow = p_engine::GetNode("windows_shadow");
    s.menu = MakeButton(ids.menu, OnMenu);
    s.restart = MakeButton(ids.restart, OnRestart);
    s.skip = *ids.skip ? MakeButton(ids.skip, OnSkip) : ButtonPtr();
    // A normal set with no skips left still shows the skip button, greyed; SkipActive keeps it
    // from taking input.
    if (s.set == kSetNormal && s.skip && Profile().skips <= 0)
        s.skip->SetColor(s.inactive.r, s.inactive.g, s.inactive.b, s.inactive.a);
}

}  // namespace

// Trace: "normal", chapter 0, level 2 gives no skip; level 1 gives normal; "bonus" or any unknown
// mode also gives normal.
int ChooseButtonSet(const std::string& levelMode, int chapter, int levelCommon) {
    if (levelMode == "puzzle") return kSetPuzzle;
    if (levelMode == "med") return kSetNoSkip;
    if (levelMode == "normal" && chapter == 0 && (levelCommon == 0 || levelCommon == 2)) return kSetNoSkip;
    return kSetNormal;
}

bool Open() {
    OpenWindow(kWindowId);
    const _PROFILE& p = Profile();
    s.set = ChooseButtonSet(_LEVEL_SESSION::levelMode, p.chapter, p.level_common);
    Build();
    s.appearing = true;
    p_engine::SelectCursor("cursor_menu");
    s.savedModal = ModalByte();
    ModalByte() = true;
    p_engine::PlaySound("win_normal_app", -1);
    GameLog((boost::format("========== LEVEL - %1% FAILED, mode: %2% ==========") % _LEVEL_SESSION::levelId %
             _LEVEL_SESSION::levelMode)
                .str());
    _LEVEL_SESSION::levelPopup = true;
    return true;
}

// Immediate: the modal byte and popup flag are restored and the window is marked closed without a
// disappear effect.
void Close() {
    ModalByte() = s.savedModal;
    _LEVEL_SESSION::levelPopup = false;
    CloseWindow(kWindowId);
}

bool Update() {
    // A window node without an appear effect never holds the player up.
    if (s.appearing && (!s.window || !s.window->GetFx() || IsNodeFxFinished(s.window))) s.appearing = false;
    return true;
}

bool Control() {
    if (s.appearing) return true;
    // Escape leaves as the menu button does: the level is lost either way.
    if (_KEY_ESCAPE.IsReleased()) {
        OnMenu();
        return true;
    }
    if (s.menu) s.menu->Control();
    if (s.restart) s.restart->Control();
    // Checked here as well as in OnSkip, so a greyed button takes no clicks.
    if (s.skip && SkipActive()) s.skip->Control();
    return true;
}

bool Render() {
    if (!s.savedModal && s.shadow) p_engine::UpdateAndRenderNode(s.shadow);
    if (s.window) p_engine::UpdateAndRenderNode(s.window);
    return true;
}

void OnMenu() {
    _TRANSITION::Start(kToMenu);
    GameLog("*** main menu ***");
}

void OnRestart() {
    _TRANSITION::Start(kRestart);
    GameLog("*** restart ***");
}

void OnSkip() {
    if (!SkipActive()) return;
    // Only a normal level recounts its prize men before the skip.
    if (_LEVEL_SESSION::levelMode == "normal") _G_INT_TASK::RecountPrizeMen();
    if (s.set == kSetNormal) {
        _PROFILE& p = Profile();
        // Clamped at 0, although SkipActive already requires at least one skip.
        p.skips = std::max(0, p.skips - 1);
        CountLevelWin();
        _TRANSITION::Start(kSkip);
        GameLog("*** skip normal ***");
    } else if (s.set == kSetPuzzle) {
        CountLevelWin();
        _TRANSITION::Start(kSkip);
        GameLog("*** skip puzzle ***");
    }
}

}  // namespace _A36_LEVELFAILED

namespace {
// Enters the five entry points under id 36.
const WindowRegistration kRegistration(36, {_A36_LEVELFAILED::Control, _A36_LEVELFAILED::Update,
                                            _A36_LEVELFAILED::Render, _A36_LEVELFAILED::Open, _A36_LEVELFAILED::Close});
}  // namespace

}  // namespace game
