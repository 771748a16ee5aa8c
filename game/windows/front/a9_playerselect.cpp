/*
 * Player select: Open builds the five buttons and the slot buttons, saves the current profile, and
 * records the active player's file slot and uin; with no active player it forces the add window at
 * once. A slot click only moves the active index and the light; OK loads that profile, and Cancel
 * first returns to the player whose file was active at open. OnClosed refreshes the main menu's
 * player line, continues the play flow when the window was opened by play, saves the player list,
 * and applies a change of player when the profile's uin differs from the one at open.
 */
#include "game/windows/front/a9_playerselect.h"

#include <boost/format.hpp>

#include "engine/p_cursor.h"
#include "engine/p_fnt.h"
#include "engine/p_gui_button.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "engine/p_text_node.h"
#include "game/city/m_map.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/key_bindings.h"
#include "game/shell/options.h"
#include "game/shell/player_list.h"
#include "game/shell/profile.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/front/a16_playeradd.h"
#include "game/windows/front/a17_playerdelete.h"
#include "game/windows/front/a2_mainmenu.h"

namespace game {
namespace _A9_PLAYERSELECT {
namespace {
constexpr int kWindowId = window_id::kPlayerSelect;
// Parks the light outside the screen when no slot is active.
constexpr float kOffScreen = -5000.0f;

WindowFrame g_frame(kWindowId);
// The window was opened by the play button; OnClosed then continues the play flow instead of
// showing the menu panels.
bool g_play = false;
// The file slot of the player active at open, -1 for none; Cancel uses it to find that player
// again.
int g_fileAtOpen = -1;
int g_uinAtOpen = -1;
p_engine::NodePtr g_light;
p_engine::Gui::ButtonPtr g_slots[kMaxPlayers];

bool HasActive() { return ProfileList().active_num >= 0 && ProfileList().active_num < kMaxPlayers; }

void ForceAdd() {
    // Cleared so a player created in the add window will almost always differ from the uin held
    // here, and OnClosed then applies the change.
    g_uinAtOpen = -1;
    _A16_PLAYERADD::Open(_A16_PLAYERADD::kAdd);
}

void ApplyChangeOfPlayer() {
    const _PROFILE_LIST& list = ProfileList();
    // Runs only after HasActive, so active_num indexes a name.
    GameLog((boost::format("\n\n********** CHANGE PLAYER - %1% **********\n\n") % list.name[list.active_num]).str());
    p_engine::SetSystemCursor(Options().is_cursor_system, true);
    p_engine::SelectCursor("cursor_menu");
    Options().ApplyVolumes();
    _M_MAP::Start();
}
}  // namespace

WindowFrame& Frame() { return g_frame; }

bool Open(bool play) {
    g_frame.Build(NormalFrame(kWindowId, "a9_win", "a9_player"));
    BindClick(g_frame.gui, "a9_ok", OnOk);
    BindClick(g_frame.gui, "a9_cancel", OnCancel);
    BindClick(g_frame.gui, "a9_add", OnAdd);
    BindClick(g_frame.gui, "a9_rename", OnRename);
    BindClick(g_frame.gui, "a9_delete", OnDelete);
    g_frame.AttachGui();
    // The light lies under the slots: over them it veiled the chosen name,
    // which then looked disabled.
    g_light = p_engine::GetNode("a9_light");
    g_frame.window->AddChild(g_light, false);
    for (int k = 0; k < kMaxPlayers; ++k) {
        g_slots[k] = GetButton((boost::format("a9_slot_%1%") % (k + 1)).str());
        if (!g_slots[k]) continue;
        g_slots[k]->SetOnClick([k](p_engine::Gui::Button*) { OnSlot(k); });
        g_frame.window->AddChild(g_slots[k], false);
    }
    RefreshSlots();

    // The profile of the player at open is written before another one can be loaded by OK or
    // Cancel.
    Profile().Save();
    g_frame.Show();
    g_play = play;
    g_fileAtOpen = -1;
    g_uinAtOpen = Profile().uin;
    if (HasActive()) {
        g_fileAtOpen = ProfileList().slot[ProfileList().active_num];
    } else {
        ForceAdd();
    }
    _A2_MAINMENU::PopupFlag() = true;
    return true;
}

bool RefreshSlots() {
    const _PROFILE_LIST& list = ProfileList();
    if (g_light) {
        // The light sits on the active slot or, with none, off screen.
        if (HasActive() && g_slots[list.active_num]) {
            hgeVector at = g_slots[list.active_num]->GetPosition();
            g_light->SetPosition(at.x, at.y, true);
        } else {
            g_light->SetPosition(kOffScreen, kOffScreen, true);
        }
    }
    for (int k = 0; k < kMaxPlayers; ++k)
        if (g_slots[k]) g_slots[k]->SetText(list.is_live[k] ? list.name[k] : std::string());
    return true;
}

void OnSlot(int slot) {
    // No profile is loaded here; only OK or Cancel load one.
    ProfileList().active_num = slot;
    if (g_light && g_slots[slot]) {
        hgeVector at = g_slots[slot]->GetPosition();
        g_light->SetPosition(at.x, at.y, true);
    }
}

void OnAdd() {
    // FreePosition below 0 means every slot is taken, and the click does nothing.
    if (ProfileList().FreePosition() >= 0) _A16_PLAYERADD::Open(_A16_PLAYERADD::kAdd);
}

void OnRename() {
    if (HasActive()) _A16_PLAYERADD::Open(_A16_PLAYERADD::kRename);
}

void OnDelete() {
    if (HasActive()) _A17_PLAYERDELETE::Open();
}

void OnOk() {
    if (!HasActive()) {
        ForceAdd();
        return;
    }
    Profile().Load();
    Close();
}

void OnCancel() {
    if (!HasActive()) {
        ForceAdd();
        return;
    }
    _PROFILE_LIST& list = ProfileList();
    // The player is looked up by file slot, not by index: if that file has no live slot any more,
    // for example after a delete, active_num stays where the window left it.
    if (g_fileAtOpen >= 0) {
        for (int k = 0; k < kMaxPlayers; ++k) {
            if (list.is_live[k] && list.slot[k] == g_fileAtOpen) {
                list.active_num = k;
                break;
            }
        }
    }
    Profile().Load();
    Close();
}

void Close() { g_frame.StartClosing(); }

void OnClosed() {
    g_frame.Finish();
    // Finish marked the window closed; the rest runs in the same frame.
    _A2_MAINMENU::PopupFlag() = false;
    _A2_MAINMENU::RefreshPlayerLine();
    // The play flow continues before the list is saved and before a change of player is applied.
    if (g_play) _A2_MAINMENU::ContinuePlay(0);
    ProfileList().Save();
    // The uin decides, not the index: choosing another slot and returning to the first one is no
    // change.
    if (HasActive() && Profile().uin != g_uinAtOpen) ApplyChangeOfPlayer();
    // After play the panels stay hidden, since the play flow goes on.
    if (IsWindowOpen(window_id::kMainMenu) && !g_play) _A2_MAINMENU::ShowPanels();
    // The highlight shows while the profile's is_play is false.
    _A2_MAINMENU::SetPlayHighlight(!Profile().is_play);
}

bool Control() {
    // While the frame takes no input, Escape and the slots are ignored too.
    if (!g_frame.AcceptsInput()) return true;
    if (_KEY_ESCAPE.IsReleased()) {
        OnCancel();
        return true;
    }
    g_frame.ControlGui();
    // The selected slot and the empty ones take no input; one lit when it
    // was chosen, or when its player was deleted, goes out.
    const int active = ProfileList().active_num;
    for (int k = 0; k < kMaxPlayers; ++k) {
        // A window over this one, or the closing animation, stops all slot input.
        if (g_frame.popup || g_frame.closing) break;
        if (!g_slots[k]) continue;
        if (ProfileList().is_live[k] && k != active)
            g_slots[k]->Control();
        else
            g_slots[k]->ControlWithoutInput();
    }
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

std::string SlotText(int slot) {
    // An empty string for an index out of range, a missing slot or a slot without a text node.
    if (slot < 0 || slot >= kMaxPlayers || !g_slots[slot] || !g_slots[slot]->GetNormalText()) return std::string();
    return p_engine::Utf16ToUtf8(g_slots[slot]->GetNormalText()->GetText());
}

}  // namespace _A9_PLAYERSELECT

namespace {
// No Open entry: the window is opened through Open(bool), which needs to know whether play opened
// it.
const WindowRegistration kRegistration(9, {_A9_PLAYERSELECT::Control, _A9_PLAYERSELECT::Update,
                                           _A9_PLAYERSELECT::Render, nullptr, _A9_PLAYERSELECT::Close});
}  // namespace

}  // namespace game
