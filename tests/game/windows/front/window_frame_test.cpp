#include "game/windows/front/window_frame.h"

#include <gtest/gtest.h>

#include "engine/p_node_factory.h"
#include "game/windows/front/a10_exit.h"
#include "game/windows/front/a2_mainmenu.h"
#include "tests/game/windows/front/front_fixture.h"

using namespace game;

namespace {

class WindowFrameTest : public FrontWindows {};

// Escape and the buttons reach a dialog only once it has appeared, and not
// while it closes; the end of the closing gives everything back.
TEST_F(WindowFrameTest, InputWaitsForTheAppearEffectAndTheCloseForTheDisappear) {
    ExitQuestion& exit = _A10_EXIT::State();
    _A10_EXIT::Open();
    EXPECT_TRUE(IsWindowOpen(10));
    EXPECT_TRUE(ModalByte());
    EXPECT_TRUE(_A2_MAINMENU::PopupFlag());
    EXPECT_EQ(0, exit.ShownPicture()) << "a fresh window shows the calm picture";

    // Escape while appearing: ignored.
    Tap(platform::kKeyEscape);
    _A10_EXIT::Control();
    EXPECT_FALSE(exit.frame.closing);
    _A10_EXIT::Update();
    EXPECT_TRUE(exit.frame.appearing) << "the appear effect has not ended yet";

    Settle(exit.frame);
    _A10_EXIT::Update();
    EXPECT_FALSE(exit.frame.appearing);

    Tap(platform::kKeyEscape);
    _A10_EXIT::Control();
    EXPECT_TRUE(exit.frame.closing) << "Escape answers no";
    EXPECT_TRUE(_A2_MAINMENU::PopupFlag()) << "the menu waits for the disappear effect";

    // A second Escape while closing changes nothing.
    Tap(platform::kKeyEscape);
    _A10_EXIT::Control();
    _A10_EXIT::Update();
    EXPECT_TRUE(IsWindowOpen(10));

    Settle(exit.frame);
    _A10_EXIT::Update();
    EXPECT_TRUE(IsWindowClosed(10));
    EXPECT_FALSE(ModalByte());
    EXPECT_FALSE(_A2_MAINMENU::PopupFlag());
}

TEST_F(WindowFrameTest, CoveredDialogTakesNoInput) {
    ExitQuestion& exit = _A10_EXIT::State();
    _A10_EXIT::Open();
    Settle(exit.frame);
    _A10_EXIT::Update();
    exit.frame.popup = true;
    Tap(platform::kKeyEscape);
    _A10_EXIT::Control();
    EXPECT_FALSE(exit.frame.closing);
    exit.frame.popup = false;
    _A10_EXIT::Control();
    EXPECT_TRUE(exit.frame.closing) << "the release is still this frame's";
}

// Three dialogs over each other: only the lowest dims the screen, and
// closing them from the top gives the modal byte back as the first found it.
TEST_F(WindowFrameTest, StackOfDialogsDrawsOneShadowAndRestoresTheModalByte) {
    WindowFrame frames[3] = {WindowFrame(15), WindowFrame(11), WindowFrame(20)};
    for (WindowFrame& f : frames) {
        f.Build(NormalFrame(f.Params().windowId, "a20_win", "a20_dif"));
        f.AttachGui();
        f.Show();
    }
    EXPECT_FALSE(frames[0].savedModal) << "the lowest dialog draws the shadow";
    EXPECT_TRUE(frames[1].savedModal);
    EXPECT_TRUE(frames[2].savedModal);
    for (int i = 2; i >= 0; --i) {
        frames[i].StartClosing();
        Settle(frames[i]);
        ASSERT_TRUE(frames[i].UpdateEnded());
        frames[i].Finish();
        EXPECT_TRUE(IsWindowClosed(frames[i].Params().windowId));
        EXPECT_EQ(i > 0, ModalByte()) << i;
    }
}

// A window node whose descriptor names no effect must not leave the dialog
// waiting for ever.
TEST_F(WindowFrameTest, WindowWithoutAppearEffectCountsAsAppeared) {
    WindowFrame frame(20);
    frame.Build(NormalFrame(20, "empty", "a20_dif"));
    frame.Show();
    ASSERT_FALSE(frame.window->GetFx());
    EXPECT_FALSE(frame.UpdateEnded());
    EXPECT_FALSE(frame.appearing);
    EXPECT_TRUE(frame.AcceptsInput());
}

TEST_F(WindowFrameTest, OpeningAgainStartsFromTheCalmPicture) {
    ExitQuestion& exit = _A10_EXIT::State();
    _A10_EXIT::Open();
    exit.ShowPicture(2);
    const p_engine::NodePtr first = exit.frame.window;
    exit.frame.Finish();
    _A10_EXIT::Open();
    EXPECT_NE(first, exit.frame.window) << "fresh nodes at every opening";
    EXPECT_EQ(0, exit.ShownPicture());
}

}  // namespace
