/*
 * Asks for a player name over player select, either adding a profile slot or renaming the active
 * one, by the mode given to Open. Open presets the edit with the default name or the current name,
 * and OnKey clears the default on the first real key. Close applies the name to the profile list,
 * refreshes player select and starts the animated closing. Update then finishes the frame and
 * gives input back to player select; after a successful add it also runs player select's OK.
 */
#include "game/windows/front/a16_playeradd.h"

#include "engine/p_gui_edit.h"
#include "engine/p_sound.h"
#include "game/shell/player_list.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/front/a9_playerselect.h"

namespace game {
namespace _A16_PLAYERADD {
namespace {
constexpr int kWindowId = window_id::kPlayerAdd;
// Character code of Enter; OnKey leaves the preset text alone when Enter comes first.
constexpr char16_t kEnter = 13;

WindowFrame g_frame(kWindowId);
int g_mode = kAdd;
// Set by the first key other than Enter; after that no key clears the edit again.
bool g_firstKeySeen = false;
// True only when AddPlayer accepted the name; Update then confirms player select.
bool g_added = false;
p_engine::Gui::EditPtr g_edit;

std::string DefaultName() { return EngineText("a16_player_add", "player_default"); }
}  // namespace

WindowFrame& Frame() { return g_frame; }

bool Open(int mode) {
    OpenWindow(kWindowId);
    g_firstKeySeen = false;
    g_added = false;
    g_mode = mode;
    const _PROFILE_LIST& list = ProfileList();
    std::string preset;
    if (mode == kAdd) {
        // With no free slot the window is closed at once without being built and player select
        // gets input back; Open still returns true.
        if (list.FreePosition() < 0) {
            CloseWindow(kWindowId);
            _A9_PLAYERSELECT::Frame().popup = false;
            return true;
        }
        preset = DefaultName();
    } else {
        // Rename starts from the active player's current name.
        preset = list.name[list.active_num];
    }
    FrameParams params = mode == kAdd ? SmallFrame(kWindowId, "a16_add_win", "a16_player_add")
                                      : SmallFrame(kWindowId, "a16_rename_win", "a16_player_rename");
    params.alwaysShadow = true;
    g_frame.Build(params);
    BindClick(g_frame.gui, "a16_ok", OnOk);
    BindClick(g_frame.gui, "a16_cancel", OnCancel);
    g_edit = GetMenuChild<p_engine::Gui::Edit>(g_frame.gui, "a16_name");
    if (g_edit) {
        g_edit->SetOnEnter([](p_engine::Gui::Edit*, const std::string&) { OnEnter(); });
        g_edit->SetOnKey([](p_engine::Gui::Edit*, const std::string& text, char16_t key) { return OnKey(text, key); });
    }
    g_frame.AttachGui();
    g_frame.Show();
    _A9_PLAYERSELECT::Frame().popup = true;
    if (g_edit) g_edit->SetText(preset);
    return true;
}

bool OnKey(const std::string& text, char16_t key) {
    // Example: typing a letter into the untouched default name replaces it; Enter as the first key
    // leaves the default and submits it through OnEnter.
    if (key != kEnter && !g_firstKeySeen) {
        g_firstKeySeen = true;
        if (g_edit && text == DefaultName()) g_edit->SetText(std::string());
    }
    return true;
}

void Close(bool cancel) {
    g_frame.StartClosing();
    // The name is read and clamped before anything is applied; with no edit it is the empty
    // string.
    const std::string name = g_edit ? ClampName(g_edit->GetText()) : std::string();
    _PROFILE_LIST& list = ProfileList();
    if (!cancel) {
        // The list refuses an empty name, spaces only and another player's
        // name (letter case counts).
        if (g_mode == kAdd)
            g_added = list.AddPlayer(name);
        else
            list.RenameActive(name);
    }
    // Player select refreshes its slots even on cancel.
    _A9_PLAYERSELECT::RefreshSlots();
}

void OnOk() { Close(false); }
void OnCancel() { Close(true); }

void OnEnter() {
    // Enter plays a sound the OK button does not, then applies the name as OK does.
    p_engine::PlaySound("menu_up", -1000);
    Close(false);
}

bool Control() {
    // The frame's cancel input counts as Cancel, so no name is applied.
    g_frame.Control(OnCancel);
    return true;
}

bool Update() {
    if (g_frame.UpdateEnded()) {
        g_frame.Finish();
        _A9_PLAYERSELECT::Frame().popup = false;
        // The new player is confirmed only after the animation, and after player select's popup
        // flag is cleared.
        if (g_added) _A9_PLAYERSELECT::OnOk();
    }
    return true;
}

bool Render() {
    g_frame.Render();
    return true;
}

std::string EditText() { return g_edit ? g_edit->GetText() : std::string(); }

}  // namespace _A16_PLAYERADD

namespace {
// Neither an opener nor a closer is registered: Open needs the mode, and the closing ends in
// Update.
const WindowRegistration kRegistration(16, {_A16_PLAYERADD::Control, _A16_PLAYERADD::Update, _A16_PLAYERADD::Render,
                                            nullptr, nullptr});
}  // namespace

}  // namespace game
