/*
 * Asks whether to delete the active player, over player select. Yes deletes the active slot from
 * the profile list, starts the animated closing and refreshes player select's slots; no and the
 * frame's cancel only close. Update finishes the frame once the animation ends and then gives
 * input back to player select.
 */
#include "game/windows/front/a17_playerdelete.h"

#include "game/shell/player_list.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/windows/front/a9_playerselect.h"

namespace game {
namespace _A17_PLAYERDELETE {
namespace {
constexpr int kWindowId = window_id::kPlayerDelete;
WindowFrame g_frame(kWindowId);
}  // namespace

WindowFrame& Frame() { return g_frame; }

bool Open() {
    FrameParams params = SmallFrame(kWindowId, "a17_win", "a17_player_delete");
    params.alwaysShadow = true;
    g_frame.Build(params);
    BindClick(g_frame.gui, "a17_yes", OnYes);
    BindClick(g_frame.gui, "a17_no", OnNo);
    g_frame.AttachGui();
    g_frame.Show();
    _A9_PLAYERSELECT::Frame().popup = true;
    return true;
}

void Close() { g_frame.StartClosing(); }

void OnYes() {
    // The slot goes before the refresh, so player select shows the list without it.
    ProfileList().DeleteSlot(ProfileList().active_num);
    Close();
    _A9_PLAYERSELECT::RefreshSlots();
}

void OnNo() { Close(); }

bool Control() {
    g_frame.Control(Close);
    return true;
}

bool Update() {
    // popup stays set until the animation ends, so player select takes no input while this window
    // fades out.
    if (g_frame.UpdateEnded()) {
        g_frame.Finish();
        _A9_PLAYERSELECT::Frame().popup = false;
    }
    return true;
}

bool Render() {
    g_frame.Render();
    return true;
}

}  // namespace _A17_PLAYERDELETE

namespace {
const WindowRegistration kRegistration(17, {_A17_PLAYERDELETE::Control, _A17_PLAYERDELETE::Update,
                                            _A17_PLAYERDELETE::Render, _A17_PLAYERDELETE::Open,
                                            _A17_PLAYERDELETE::Close});
}  // namespace

}  // namespace game
