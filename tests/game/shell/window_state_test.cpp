/*
 * Tests the window table, which keeps a control, an update and a render flag for each window id.
 * Opening or closing an id sets or clears all three flags of that id and no other, and ids outside
 * the table are refused with an error line. Modal dialogs save the modal byte and give it back
 * when they close. The file also checks IsNodeFxFinished. Each table test starts and ends with an
 * empty table through the fixture's SetUp and TearDown.
 */
#include "game/shell/window_state.h"

#include <gtest/gtest.h>

#include "engine/p_lua.h"
#include "engine/p_node.h"
#include "support/engine/engine_fixture.h"

using namespace game;

namespace {

// Clearing the table both before and after each test keeps a window opened by one test from
// showing up as open in the next.
struct WindowStateTest : ::testing::Test {
    void SetUp() override { ClearWindowTable(); }
    void TearDown() override { ClearWindowTable(); }

    // The flags are read in two ways, as the struct and as the three single-flag queries, and both
    // must agree with `on`.
    static bool AllFlags(int id, bool on) {
        WindowFlags f = GetWindowFlags(id);
        return f.control == on && f.update == on && f.render == on && WindowHasControl(id) == on &&
               WindowHasUpdate(id) == on && WindowHasRender(id) == on;
    }
};

TEST_F(WindowStateTest, OpenAndCloseSetAllThreeFlagsOfOneIdOnly) {
    // The ids 0 and 49 are the table's two ends, since 50 is refused below, so the neighbour
    // checks reach both edges.
    for (int id : {0, 1, 22, 47, 49}) {
        SCOPED_TRACE(id);
        OpenWindow(id);
        EXPECT_TRUE(AllFlags(id, true));
        EXPECT_TRUE(IsWindowOpen(id));
        EXPECT_FALSE(IsWindowClosed(id));
        // Each neighbour is checked to prove that only this id changed; the guards skip a
        // neighbour that would fall outside the table.
        if (id > 0) {
            EXPECT_TRUE(IsWindowClosed(id - 1));
        }
        if (id < kWindowTableSize - 1) {
            EXPECT_TRUE(IsWindowClosed(id + 1));
        }

        OpenWindow(id);  // a second open changes nothing
        EXPECT_TRUE(AllFlags(id, true));

        CloseWindow(id);
        EXPECT_TRUE(AllFlags(id, false));
        EXPECT_TRUE(IsWindowClosed(id));
        CloseWindow(id);  // nor does a second close
        EXPECT_TRUE(IsWindowClosed(id));
    }
}

TEST_F(WindowStateTest, ManyWindowsStayOpenTogetherUntilCleared) {
    for (int id = 1; id <= 47; ++id) OpenWindow(id);
    CloseWindow(13);
    // Of the 47 windows, only 13 is closed; all the others stay open together.
    for (int id = 1; id <= 47; ++id) EXPECT_EQ(id != 13, IsWindowOpen(id)) << id;
    ClearWindowTable();
    for (int id = 0; id < kWindowTableSize; ++id) EXPECT_TRUE(AllFlags(id, false)) << id;
}

TEST_F(WindowStateTest, IdOutsideTheTableIsRefusedAndLogged) {
    // The fixture collects error lines so the test can count them with Errors and CountLines.
    testsupport::EngineFixture env;
    OpenWindow(0);
    OpenWindow(49);
    // The values -1 and 50 lie just past the table's two ends, and 1000 lies far past the end.
    for (int id : {-1, 50, 1000}) {
        OpenWindow(id);
        EXPECT_FALSE(IsWindowOpen(id)) << id;
        EXPECT_TRUE(IsWindowClosed(id)) << id;
        EXPECT_TRUE(AllFlags(id, false)) << id;
    }
    CloseWindow(-1);
    CloseWindow(50);
    // The neighbours of the table's ends were not touched.
    EXPECT_TRUE(AllFlags(0, true));
    EXPECT_TRUE(AllFlags(49, true));
    // There are five lines, from the three refused opens and the two refused closes, so the
    // queries on bad ids write none.
    EXPECT_EQ(5u, env.Errors().size());
    EXPECT_EQ(1, env.CountLines("OpenWindow: window id [1000] out of range"));
    EXPECT_EQ(1, env.CountLines("CloseWindow: window id [50] out of range"));
}

// A dialog over another dialog gives the modal byte back as it found it, so
// the lower dialog still knows it lies over a window when it closes.
TEST_F(WindowStateTest, NestedDialogsRestoreTheModalByte) {
    // The modal byte starts from a known false, because OpenModalWindow records whatever value it
    // finds.
    ModalByte() = false;
    bool lower = true, upper = false;
    // The value the byte held (false) goes into `lower`, and the byte then becomes true.
    OpenModalWindow(4, &lower);
    EXPECT_FALSE(lower);
    EXPECT_TRUE(ModalByte());
    // `upper` records true, because the lower dialog already set the byte.
    OpenModalWindow(14, &upper);
    EXPECT_TRUE(upper);
    EXPECT_TRUE(IsWindowOpen(4) && IsWindowOpen(14));
    // The upper dialog writes back true, so the byte still shows a window under the lower dialog.
    // Closing the lower one writes back false.
    CloseModalWindow(14, upper);
    EXPECT_TRUE(ModalByte());
    EXPECT_TRUE(IsWindowClosed(14));
    CloseModalWindow(4, lower);
    EXPECT_FALSE(ModalByte());
    EXPECT_TRUE(IsWindowClosed(4));
}

TEST(NodeFxFinishedTest, OnlyANodeWhoseFxHasFinished) {
    // This defines a Lua FX entry, with a lifetime of 100, that a node can start by name.
    ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString(
                     "FX = FX or {}\n"
                     "FX.window_state_test = { stopflags = 1, lifetime = 100 }\n",
                     "fx"));
    // A null node gives false.
    EXPECT_FALSE(IsNodeFxFinished(nullptr));

    p_engine::NodePtr plain = p_engine::CreatePlainNode();
    EXPECT_FALSE(IsNodeFxFinished(plain)) << "no FX: false, however finished the node is otherwise";
    // A node with no FX stays false even after it is killed.
    plain->Kill();
    EXPECT_FALSE(IsNodeFxFinished(plain));

    p_engine::NodePtr withFx = p_engine::CreatePlainNode();
    withFx->StartFx("window_state_test");
    ASSERT_TRUE(withFx->GetFx());
    EXPECT_FALSE(IsNodeFxFinished(withFx));
    // An update of 0.05 does not end the FX; a second update bringing the total to 0.11 does.
    withFx->GetFx()->Update(0.05f);
    EXPECT_FALSE(IsNodeFxFinished(withFx));
    withFx->GetFx()->Update(0.06f);
    EXPECT_TRUE(IsNodeFxFinished(withFx));
}

}  // namespace
