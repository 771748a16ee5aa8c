/*
 * ExitQuestion builds a yes/no window holding three stacked pictures, exactly one of them visible.
 * Hovering over yes or no shows its picture, and leaving the button brings back the normal one.
 * Window 10 holds one static ExitQuestion. Opening sets the main menu's pop-up flag; yes starts
 * transition 7, while no and Escape start the animated closing. When that closing ends, Update
 * finishes the frame, clears the flag and shows the menu panels.
 */
#include "game/windows/front/a10_exit.h"

#include "engine/p_gui_button.h"
#include "engine/p_node_factory.h"
#include "game/shell/transition.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/windows/front/a2_mainmenu.h"

namespace game {

namespace {
// The index order matches ShowPicture: 0 normal, 1 yes, 2 no.
const char* const kPictures[3] = {"a10_zeus_normal", "a10_zeus_yes", "a10_zeus_no"};
constexpr int kTextureGroup = 10;
}  // namespace

FrameParams ExitFrame(int windowId) {
    FrameParams p = NormalFrame(windowId, "a10_win", "a10_exit");
    p.textureGroup = kTextureGroup;
    return p;
}

void ExitQuestion::Build(const FrameParams& params, std::function<void()> onYes, std::function<void()> onNo) {
    frame.Build(params);
    for (int i = 0; i < 3; ++i) {
        // Each picture becomes a child of the frame's window, so it is drawn with the window.
        pictures_[i] = p_engine::GetNode(kPictures[i]);
        frame.window->AddChild(pictures_[i], false);
    }
    ShowPicture(0);
    BindClick(frame.gui, "a10_yes", std::move(onYes));
    BindClick(frame.gui, "a10_no", std::move(onNo));
    // Paired by position with names: yes shows picture 1, no shows picture 2.
    const int coverPicture[2] = {1, 2};
    const char* const names[2] = {"a10_yes", "a10_no"};
    for (int i = 0; i < 2; ++i) {
        auto button = GetMenuChild<p_engine::Gui::Button>(frame.gui, names[i]);
        if (!button) continue;
        const int picture = coverPicture[i];
        // The hover callbacks capture this, so the ExitQuestion has to outlive its buttons; here
        // it is a static object.
        button->SetOnCover([this, picture](p_engine::Gui::Element*) { ShowPicture(picture); });
        button->SetOnUncover([this](p_engine::Gui::Element*) { ShowPicture(0); });
    }
    frame.AttachGui();
}

void ExitQuestion::ShowPicture(int which) {
    // Remembered so that ShownPicture can report it.
    shown_ = which;
    for (int i = 0; i < 3; ++i)
        if (pictures_[i]) pictures_[i]->SetVisible(i == which);
}

void ExitQuestion::Control() {
    // Escape starts the same animated closing that no does.
    frame.Control([this] { frame.StartClosing(); });
}

namespace _A10_EXIT {
namespace {
constexpr int kWindowId = window_id::kExit;
ExitQuestion g_exit(kWindowId);
}  // namespace

ExitQuestion& State() { return g_exit; }

bool Open() {
    g_exit.Build(ExitFrame(kWindowId), OnYes, OnNo);
    g_exit.frame.Show();
    _A2_MAINMENU::PopupFlag() = true;
    return true;
}

void Close() { g_exit.frame.StartClosing(); }

void OnYes() { _TRANSITION::Start(7); }

void OnNo() { Close(); }

bool Control() {
    g_exit.Control();
    return true;
}

bool Update() {
    if (g_exit.frame.UpdateEnded()) {
        g_exit.frame.Finish();
        // Clears the flag Open set, and only after the closing animation has ended.
        _A2_MAINMENU::PopupFlag() = false;
        _A2_MAINMENU::ShowPanels();
    }
    return true;
}

bool Render() {
    g_exit.frame.Render();
    return true;
}

}  // namespace _A10_EXIT

namespace {
const WindowRegistration kRegistration(10, {_A10_EXIT::Control, _A10_EXIT::Update, _A10_EXIT::Render,
                                            _A10_EXIT::Open, _A10_EXIT::Close});
}  // namespace

}  // namespace game
