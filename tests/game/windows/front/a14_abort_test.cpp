/*
 * Checks the window that asks whether to leave a paused level. The fixture opens window 1, holds a
 * level-start snapshot of 100 points while the profile has 700, then opens the pause menu and this
 * window over it. Yes must put the 100 back and start transition 17. A transition already running
 * must refuse it with the counters untouched. No must hand input back to a pause menu that stays
 * open over a halted level. Closing at once must release the level.
 */
#include "game/windows/front/a14_abort.h"

#include <gtest/gtest.h>

#include "game/level/level_counters.h"
#include "game/windows/front/a4_pause.h"
#include "tests/game/windows/front/front_fixture.h"

using namespace game;

namespace {

class A14Abort : public FrontWindows {
protected:
    // Drops the held snapshot so the next test starts without one; this is done before the base
    // tear-down runs.
    void TearDown() override {
        LevelStartSnapshotHeld() = false;
        FrontWindows::TearDown();
    }
    // The pause menu over a level whose snapshot holds 100 points.
    void OverAPausedLevel() {
        OpenWindow(1);
        LevelStartSnapshot().score = 100;
        LevelStartSnapshotHeld() = true;
        // 700 differs from the snapshot's 100, so a restore shows as a change of score and a
        // refusal as none.
        Profile().score = 700;
        _A4_PAUSE::Open();
        _A14_ABORT::Open();
    }
};

TEST_F(A14Abort, YesLeavesTheLevelWithItsStartCounters) {
    OverAPausedLevel();
    EXPECT_TRUE(_A4_PAUSE::Frame().popup);
    EXPECT_TRUE(_A14_ABORT::Frame().Params().alwaysShadow) << "dims the pause menu a second time";
    _A14_ABORT::OnYes();
    EXPECT_EQ(17, _TRANSITION::GetCode());
    EXPECT_EQ(100, Profile().score) << "restored before the level closes";
    EXPECT_TRUE(IsWindowOpen(14)) << "the transition's action closes it";
}

// A refused transition leaves the level running: its counters stay.
TEST_F(A14Abort, YesRefusedByARunningTransitionKeepsTheCounters) {
    OverAPausedLevel();
    // With transition 60 already running, OnYes cannot start 17, so the code stays 60 and the
    // snapshot is neither applied nor released.
    _TRANSITION::Start(60);
    _A14_ABORT::OnYes();
    EXPECT_EQ(60, _TRANSITION::GetCode());
    EXPECT_EQ(700, Profile().score);
    EXPECT_TRUE(LevelStartSnapshotHeld());
}

TEST_F(A14Abort, NoReturnsToThePauseMenu) {
    OverAPausedLevel();
    Settle(_A14_ABORT::Frame());
    _A14_ABORT::Update();
    // Escape reaches the pause menu's Control first, which must ignore it while covered; the abort
    // window's Control then takes it as No.
    Tap(platform::kKeyEscape);
    _A4_PAUSE::Control();
    EXPECT_FALSE(_A4_PAUSE::Frame().closing) << "the pause menu is covered";
    _A14_ABORT::Control();
    Settle(_A14_ABORT::Frame());
    _A14_ABORT::Update();
    EXPECT_TRUE(IsWindowClosed(14));
    EXPECT_FALSE(_A4_PAUSE::Frame().popup);
    EXPECT_TRUE(ModalByte()) << "the pause menu is still open";
    EXPECT_TRUE(_LEVEL_SESSION::levelPopup) << "the level stays halted";
    EXPECT_EQ(700, Profile().score);
}

// The transition's immediate closing clears the level's pop-up flag itself,
// before the pause menu closes.
TEST_F(A14Abort, ClosingAtOnceReleasesTheLevel) {
    OverAPausedLevel();
    _A14_ABORT::Close();
    EXPECT_FALSE(_LEVEL_SESSION::levelPopup) << "released by the abort window";
    EXPECT_FALSE(_A4_PAUSE::Frame().popup);
    _A4_PAUSE::Close();
    EXPECT_TRUE(IsWindowClosed(14));
    EXPECT_TRUE(IsWindowClosed(4));
    EXPECT_FALSE(_LEVEL_SESSION::levelPopup);
    EXPECT_FALSE(ModalByte());
}

}  // namespace
