/*
 * Shows a fixed farewell message in a scrolling framed window over the view window, with a single
 * OK button. Open builds the frame, puts the message into its text node, sets the view's pop-up
 * flag and switches the city map's input off. OK or Escape starts the animated closing, and Update
 * calls OnClosed once it has run out. Close does the same restoring at once, without the
 * animation.
 */
#include "game/windows/city/a47_end.h"

#include "engine/p_gui_button.h"
#include "engine/p_text_node.h"
#include "game/city/m_map.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/front/a31_view.h"
#include "game/windows/front/window_frame.h"

namespace game {
namespace _A47_END {

namespace {
constexpr int kWindowId = window_id::kEnd;

// The window's own words: they belong to no text table.
const char* const kMessage =
    "You found the quiet corners\n"
    "of Tollamir.\n"
    "Thank you for building\n"
    "this city with us.\n"
    "May its people always have\n"
    "bread and song.";

WindowFrame g_frame(kWindowId);
p_engine::Gui::ButtonPtr g_ok;

// Undoes exactly what Open set. It is reached from Update when the closing animation ends, or from
// Close.
void OnClosed() {
    _A31_VIEW::popupFlag = false;
    g_frame.Finish();
    _M_MAP::EnableInput();
}
}  // namespace

void Open() {
    FrameParams params = NormalFrame(kWindowId, "a47_win_normal", "");
    params.disappearFx = "win_dis_startlevel";
    params.logo = "a47_win_logo";
    params.scroll = true;
    g_frame.Build(params);
    // Without the text node the window opens with no message. The node is attached only when Build
    // produced a window.
    if (auto text = GetTextNode("nt_a47_text_1")) {
        text->SetText(kMessage);
        if (g_frame.window) g_frame.window->AddChild(text, false);
    }
    g_ok = g_frame.AddButton("a47_ok", OnOk);
    g_frame.Show();
    _A31_VIEW::popupFlag = true;
    _M_MAP::DisableInput();
}

void Disappear() { g_frame.StartClosing(); }
void OnOk() { Disappear(); }

void Close() {
    // Only an open window restores anything, so closing a window that is not open leaves the
    // view's flag and the map's input untouched.
    if (IsWindowOpen(kWindowId)) OnClosed();
}

bool Control() {
    // Escape and OK both lead to Disappear. g_ok is the only button given to the control pass.
    g_frame.Control(Disappear, {g_ok});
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

std::string Message() { return kMessage; }

}  // namespace _A47_END

namespace {
// Registered as window 47 with both an opener and an immediate Close.
const WindowRegistration kRegistration(47, {_A47_END::Control, _A47_END::Update, _A47_END::Render, _A47_END::Open,
                                            _A47_END::Close});
}  // namespace

}  // namespace game
