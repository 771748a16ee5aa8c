/*
 * Drives the main menu through the FrontWindows fixture and checks what each step leads to. A live
 * player and profile flags are set, then handlers such as OnPlay, OnContinue, OnNew, OnYes and
 * OnDifficulty are called directly. The test then reads which window numbers are open, the
 * transition code started, and the popup and modal flags. Window 9 is player select, 15 continue,
 * 11 the question and 20 difficulty. The last test fakes mouse movement and key input frame by
 * frame.
 */
#include "game/windows/front/a2_mainmenu.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/p_gui_button.h"
#include "game/shell/options.h"
#include "game/windows/front/a11_message.h"
#include "game/windows/front/a15_continue.h"
#include "game/windows/front/a20_difficulty.h"
#include "game/windows/front/a9_playerselect.h"
#include "tests/game/windows/front/front_fixture.h"

using namespace game;

namespace {

class A2MainMenu : public FrontWindows {};

// What play leads to, by the player's state.
TEST_F(A2MainMenu, PlayFlow) {
    // Each case expects exactly one of these five outcomes.
    enum Goes { kComic, kPlayerSelect, kDifficulty, kContinue, kNewLap };
    const struct {
        bool ending, player, play, won;
        Goes goes;
    } cases[] = {
        {true, true, true, false, kComic},       {true, true, false, false, kComic},
        {false, false, false, false, kPlayerSelect}, {false, true, false, false, kDifficulty},
        {false, true, false, true, kDifficulty}, {false, true, true, false, kContinue},
        {false, true, true, true, kNewLap},
    };
    // Reset per case keeps one case's windows and transition from leaking into the next.
    for (const auto& c : cases) {
        Reset();
        if (c.player) AddLivePlayer("Ann");
        _A2_MAINMENU::Open(-1);
        // The mode is set after Open to 3, so the comic case can be seen keeping it while every
        // other case sets it to 0.
        Options().game_mode = 3;
        Profile().is_game_ending = c.ending;
        Profile().is_play = c.play;
        Profile().is_game_win = c.won;
        _A2_MAINMENU::OnPlay();
        // The label is the row index by pointer difference, so the fourth row reports "3".
        const std::string label = std::to_string(&c - cases);
        // A set ending flag leads to code 29 whatever the player, play and won flags are.
        EXPECT_EQ(c.goes == kComic, _TRANSITION::IsRunning() && _TRANSITION::GetCode() == 29) << label;
        EXPECT_EQ(c.goes == kComic ? 3 : 0, Options().game_mode) << label << ": the comic leaves the mode";
        EXPECT_EQ(c.goes == kPlayerSelect, IsWindowOpen(9)) << label;
        EXPECT_EQ(c.goes == kDifficulty, IsWindowOpen(20)) << label;
        EXPECT_EQ(c.goes == kContinue || c.goes == kNewLap, IsWindowOpen(15)) << label;
        // The window node tells a won game ("a15_win_newlap") from a plain continue.
        if (IsWindowOpen(15)) {
            EXPECT_EQ(c.goes == kNewLap ? "a15_win_newlap" : "a15_win", _A15_CONTINUE::Frame().Params().windowNode);
        }
        EXPECT_EQ(c.goes != kComic, _A2_MAINMENU::PopupFlag()) << label;
    }
}

// Continue goes straight into the level only at the very start of a game.
TEST_F(A2MainMenu, ContinueGoesToTheLevelOrTheMap) {
    const struct {
        int chapter, level;
        int transition;
    } cases[] = {{0, 0, 19}, {0, 1, 18}, {1, 0, 18}};
    for (const auto& c : cases) {
        Reset();
        AddLivePlayer("Ann");
        Profile().is_play = true;
        Profile().chapter = c.chapter;
        Profile().level_common = c.level;
        _A2_MAINMENU::Open(-1);
        _A2_MAINMENU::OnPlay();
        _A15_CONTINUE::OnContinue();
        EXPECT_EQ(c.transition, _TRANSITION::GetCode()) << c.chapter << " " << c.level;
        // The transition's action closes the window at once.
        _LEVEL_SESSION::levelPopup = true;
        _A15_CONTINUE::Close();
        EXPECT_FALSE(_LEVEL_SESSION::levelPopup) << "the level starts unhalted";
        EXPECT_FALSE(_A2_MAINMENU::PopupFlag());
    }
}

// A new game over a saved one: continue, the question, its yes, a
// difficulty; the windows go in turn and the modal byte ends as found.
TEST_F(A2MainMenu, NewGameOverASavedOne) {
    AddLivePlayer("Ann");
    Profile().is_play = true;
    // A nonzero score lets the test see the new game reset it.
    Profile().score = 500;
    _A2_MAINMENU::Open(-1);
    _A2_MAINMENU::OnPlay();
    ASSERT_TRUE(IsWindowOpen(15));
    _A15_CONTINUE::OnNew();
    ASSERT_TRUE(IsWindowOpen(11));
    // Each window opened on top marks the one beneath as covered by a popup.
    EXPECT_TRUE(_A15_CONTINUE::Frame().popup);
    _A11_MESSAGE::OnYes();
    ASSERT_TRUE(IsWindowOpen(20));
    EXPECT_TRUE(_A11_MESSAGE::Frame().popup);
    EXPECT_TRUE(_A20_DIFFICULTY::Frame().savedModal) << "no second shadow";

    _A20_DIFFICULTY::OnDifficulty(3);
    // Difficulty button 3 is stored as dif 2.
    EXPECT_EQ(2, Profile().dif);
    EXPECT_EQ(0, Profile().score) << "the new game starts at the click";
    EXPECT_FALSE(_TRANSITION::IsRunning()) << "the level waits for the window to go";
    // After Settle and one Update, window 20 has closed together with 11 and 15. Only then does
    // the code read 13.
    Settle(_A20_DIFFICULTY::Frame());
    _A20_DIFFICULTY::Update();
    EXPECT_TRUE(IsWindowClosed(20));
    EXPECT_TRUE(IsWindowClosed(11));
    EXPECT_TRUE(IsWindowClosed(15));
    EXPECT_FALSE(ModalByte());
    EXPECT_EQ(13, _TRANSITION::GetCode());
}

TEST_F(A2MainMenu, NoAnswerReturnsToTheContinueWindow) {
    AddLivePlayer("Ann");
    Profile().is_play = true;
    _A2_MAINMENU::Open(-1);
    _A2_MAINMENU::OnPlay();
    _A15_CONTINUE::OnNew();
    Settle(_A11_MESSAGE::Frame());
    _A11_MESSAGE::Update();
    // Escape is tapped once. The continue window's Control runs first and must leave it alone; the
    // question's Control then answers no.
    Tap(platform::kKeyEscape);
    _A15_CONTINUE::Control();
    EXPECT_FALSE(_A15_CONTINUE::Frame().closing) << "Escape is the question's";
    _A11_MESSAGE::Control();
    Settle(_A11_MESSAGE::Frame());
    _A11_MESSAGE::Update();
    EXPECT_TRUE(IsWindowClosed(11));
    EXPECT_FALSE(_A11_MESSAGE::Answer());
    EXPECT_TRUE(IsWindowOpen(15));
    // Once the question has closed, window 15 is no longer marked as covered.
    EXPECT_FALSE(_A15_CONTINUE::Frame().popup);
    EXPECT_TRUE(ModalByte()) << "the continue window is still open";
}

TEST_F(A2MainMenu, FirstStartWithoutAPlayerAsksForOne) {
    // With no player added, opening the menu goes straight to player select.
    _A2_MAINMENU::Open(13);
    EXPECT_TRUE(IsWindowOpen(9));
    EXPECT_TRUE(IsWindowOpen(16)) << "player select opens the add window at once";
    EXPECT_TRUE(_A2_MAINMENU::PopupFlag());
    EXPECT_TRUE(_A2_MAINMENU::PlayHighlightShown());
    EXPECT_EQ("Click here to create a player.", _A2_MAINMENU::PlayerLine());
}

TEST_F(A2MainMenu, PlayerLineNamesTheActivePlayer) {
    // A non-ASCII name is shown unchanged inside the line.
    AddLivePlayer("Борис");
    Profile().is_play = true;
    _A2_MAINMENU::Open(-1);
    EXPECT_EQ("Player: Борис (click to change)", _A2_MAINMENU::PlayerLine());
    EXPECT_FALSE(_A2_MAINMENU::PlayHighlightShown()) << "a started game has no highlight";
}

// While the menu is uncovered a transition its button starts would be
// dropped: no button lights or takes the press then, and the first press
// after the uncovering is taken where the button stands.
TEST_F(A2MainMenu, NoButtonLightsOrTakesAPressWhileTheMenuUncovers) {
    AddLivePlayer("Ann");
    Profile().is_play = true;
    _A2_MAINMENU::Open(-1);
    const p_engine::NodePtr& main = _A2_MAINMENU::Panel(0);
    ASSERT_TRUE(main);
    // Each of the five panels that has an effect is advanced by one Update of 60, so the panels
    // reach their places before the button is looked up.
    for (int i = 0; i < 5; ++i)
        if (_A2_MAINMENU::Panel(i) && _A2_MAINMENU::Panel(i)->GetFx()) _A2_MAINMENU::Panel(i)->GetFx()->Update(60.0f);
    std::shared_ptr<p_engine::Gui::Button> treasures;
    // The treasures button is found among panel 0's children by its node name.
    for (const p_engine::NodePtr& child : main->GetChildren())
        if (auto b = std::dynamic_pointer_cast<p_engine::Gui::Button>(child); b && b->Node::GetName() == "a2_treasures")
            treasures = b;
    ASSERT_TRUE(treasures);
    auto frame = [] {
        _A2_MAINMENU::Control();
        _A2_MAINMENU::Update();
        _A2_MAINMENU::Render();
    };
    // Each call sets key 1, polls input and runs one menu frame, so a press and a release are one
    // frame each.
    auto press = [&](bool down) {
        gfx->SetKey(1, down);
        p_engine::UpdateInput();
        frame();
    };

    // Transition 0 starts already past its starting half, so the menu is uncovering.
    _TRANSITION::Start(0);  // uncovers at once
    ASSERT_TRUE(_TRANSITION::IsRunning() && !_TRANSITION::IsStarting());
    frame();  // the panels take their places
    const p_engine::NodeData& at = treasures->GetWorldData();
    // The mouse is placed on the button's world position. One fake frame and two menu frames give
    // the hover time to take effect.
    gfx->MoveMouse(at.x, at.y);
    NextFrame();
    frame();
    frame();
    EXPECT_FALSE(treasures->IsCovered()) << "not lit while a click would be lost";
    press(true);
    EXPECT_FALSE(treasures->IsHeld()) << "the press is not taken";
    press(false);
    // The code stays 0: the release after an ignored press starts nothing.
    EXPECT_EQ(0, _TRANSITION::GetCode());

    // Reset ends the transition, so the next press is taken in the same frame.
    _TRANSITION::Reset();
    press(true);
    EXPECT_TRUE(treasures->IsCovered()) << "lit in the first frame it takes input";
    EXPECT_TRUE(treasures->IsHeld());
    press(false);
    EXPECT_TRUE(_TRANSITION::IsRunning());
    EXPECT_EQ(9, _TRANSITION::GetCode()) << "the first press after the uncovering opens the treasures";
}

}  // namespace
