// Window 10: the exit confirmation of the main menu. Its question, with the
// picture that follows the mouse over yes and no, is also window 22's.
#pragma once

#include <functional>

#include "game/windows/front/window_frame.h"

namespace game {

// The exit question: frame, the three pictures and the hover callbacks.
class ExitQuestion {
public:
    explicit ExitQuestion(int windowId) : frame(windowId) {}

    // Builds the window (texture group 10, "a10_win", "a10_exit") with the
    // normal picture showing and binds yes and no.
    void Build(const FrameParams& params, std::function<void()> onYes, std::function<void()> onNo);
    // Which picture shows: 0 normal, 1 yes, 2 no.
    void ShowPicture(int which);
    int ShownPicture() const { return shown_; }
    // The control pass: Escape answers no; otherwise the buttons.
    void Control();

    WindowFrame frame;

private:
    p_engine::NodePtr pictures_[3];
    int shown_ = 0;
};

// The frame of both exit questions.
FrameParams ExitFrame(int windowId);

namespace _A10_EXIT {

bool Control();
bool Update();
bool Render();

bool Open();
// The animated closing (no and Escape).
void Close();
void OnYes();
void OnNo();

ExitQuestion& State();

}  // namespace _A10_EXIT
}  // namespace game
