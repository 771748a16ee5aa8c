/*
 * Tests the player-select window over the main menu. The window works on the shared player list
 * and on the profile record in memory, which is loaded from the active player's file. Choosing a
 * row makes that player active at once; Cancel goes back to the player active at the opening
 * unless that player was deleted, and OK keeps the choice. The add, rename, delete and OK buttons
 * act only when there is a player or a free position for them. A row under the mouse is lit only
 * while it takes input.
 */
#include "game/windows/front/a9_playerselect.h"

#include <gtest/gtest.h>

#include "engine/p_gui_button.h"

#include "game/windows/front/a17_playerdelete.h"
#include "game/windows/front/a2_mainmenu.h"
#include "tests/game/windows/front/front_fixture.h"

using namespace game;

namespace {

class A9PlayerSelect : public FrontWindows {
protected:
    // Ann, Bob and Cleo with their files written, Bob active, the select
    // window open and settled.
    void ThreePlayers() {
        for (const char* name : {"Ann", "Bob", "Cleo"}) {
            AddLivePlayer(name);
            // Each player's uin is 10 plus their position, so a later Load shows whose file was
            // read. For example, Bob at position 1 is 11.
            Profile().uin = 10 + ProfileList().active_num;
            ASSERT_TRUE(Profile().Save());
        }
        ProfileList().active_num = 1;
        // Loading with Bob active makes the record in memory Bob's, with uin 11.
        Profile().Load();
        // The main menu is opened beneath so that its popup flag can be checked when the window
        // closes.
        _A2_MAINMENU::Open(-1);
        _A9_PLAYERSELECT::Open(false);
        Settle(_A9_PLAYERSELECT::Frame());
        _A9_PLAYERSELECT::Update();
    }
    // Runs the closing effect to its end so that Update closes the window.
    void Finish() {
        Settle(_A9_PLAYERSELECT::Frame());
        _A9_PLAYERSELECT::Update();
    }
};

TEST_F(A9PlayerSelect, CancelBringsBackThePlayerOfTheOpening) {
    ThreePlayers();
    _A9_PLAYERSELECT::OnSlot(2);
    EXPECT_EQ(2, ProfileList().active_num) << "a slot is chosen at once";
    Tap(platform::kKeyEscape);
    _A9_PLAYERSELECT::Control();
    EXPECT_EQ(1, ProfileList().active_num);
    // Cancel loaded Bob's file again, which is why the uin is back to 11.
    EXPECT_EQ(11, Profile().uin);
    Finish();
    EXPECT_TRUE(IsWindowClosed(9));
    EXPECT_FALSE(_A2_MAINMENU::PopupFlag());
}

TEST_F(A9PlayerSelect, OkLoadsTheChosenPlayer) {
    ThreePlayers();
    _A9_PLAYERSELECT::OnSlot(0);
    _A9_PLAYERSELECT::OnOk();
    EXPECT_EQ(10, Profile().uin);
    Finish();
    EXPECT_EQ("Player: Ann (click to change)", _A2_MAINMENU::PlayerLine());
}

// The player of the opening deleted: Cancel keeps the list's choice.
TEST_F(A9PlayerSelect, CancelAfterDeletingTheActivePlayer) {
    ThreePlayers();
    _A17_PLAYERDELETE::Open();
    // Deleting the active Bob moves the choice to the first live player, Ann at position 0.
    _A17_PLAYERDELETE::OnYes();
    Settle(_A17_PLAYERDELETE::Frame());
    _A17_PLAYERDELETE::Update();
    EXPECT_EQ(0, ProfileList().active_num) << "the first live player";
    _A9_PLAYERSELECT::OnCancel();
    EXPECT_EQ(0, ProfileList().active_num);
    // Ann's uin of 10 shows that her file is now the record in memory.
    EXPECT_EQ(10, Profile().uin);
}

TEST_F(A9PlayerSelect, ButtonsThatNeedAPlayerOrAFreeSlot) {
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) AddLivePlayer(name);
    _A9_PLAYERSELECT::Open(false);
    _A9_PLAYERSELECT::OnAdd();
    EXPECT_TRUE(IsWindowClosed(16)) << "six players: no room";
    // With no active player, rename and delete have nothing to act on.
    ProfileList().active_num = -1;
    _A9_PLAYERSELECT::OnRename();
    _A9_PLAYERSELECT::OnDelete();
    EXPECT_TRUE(IsWindowClosed(16));
    EXPECT_TRUE(IsWindowClosed(17));
    // OK without a player would go to the add window, but with no free position the window stays
    // open.
    _A9_PLAYERSELECT::OnOk();
    EXPECT_TRUE(IsWindowClosed(16)) << "no free slot, so no add window either";
    EXPECT_FALSE(_A9_PLAYERSELECT::Frame().closing) << "the window cannot be left without a player";
}

// A row that takes no input, the chosen player's or an empty one, goes
// out: the row of a player chosen and then deleted is not left lit.
TEST_F(A9PlayerSelect, ARowThatTakesNoInputIsNotLeftLit) {
    ThreePlayers();
    p_engine::Gui::ButtonPtr cleo;
    // Cleo is at position 2, and her row's button is named a9_slot_3.
    for (const p_engine::NodePtr& child : _A9_PLAYERSELECT::Frame().window->GetChildren())
        if (auto b = std::dynamic_pointer_cast<p_engine::Gui::Button>(child); b && b->Node::GetName() == "a9_slot_3")
            cleo = b;
    ASSERT_TRUE(cleo);
    // One frame of the window, with its three passes in the order the game runs them.
    auto frame = [] {
        _A9_PLAYERSELECT::Control();
        _A9_PLAYERSELECT::Update();
        _A9_PLAYERSELECT::Render();
    };
    frame();
    const p_engine::NodeData& at = cleo->GetWorldData();
    gfx->MoveMouse(at.x, at.y);
    // Takes the mouse move as the next frame's input so the row can be lit.
    NextFrame();
    frame();
    frame();
    ASSERT_TRUE(cleo->IsCovered()) << "lit under the mouse";
    // Key 1 pressed in one frame and released in the next makes the click.
    gfx->SetKey(1, true);
    p_engine::UpdateInput();
    frame();
    gfx->SetKey(1, false);
    p_engine::UpdateInput();
    frame();
    ASSERT_EQ(2, ProfileList().active_num) << "the click chose Cleo";
    frame();
    EXPECT_FALSE(cleo->IsCovered()) << "the chosen row takes no input";

    _A17_PLAYERDELETE::Open();
    _A17_PLAYERDELETE::OnYes();
    Settle(_A17_PLAYERDELETE::Frame());
    _A17_PLAYERDELETE::Update();
    NextFrame();
    frame();
    frame();
    // Cleo's row is empty after the delete, but the mouse stays over it.
    EXPECT_EQ("", _A9_PLAYERSELECT::SlotText(2));
    EXPECT_FALSE(cleo->IsCovered()) << "the emptied row under the mouse stays out";
}

}  // namespace
