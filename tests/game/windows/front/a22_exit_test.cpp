/*
 * Checks the exit window 22. It quits at once over windows 13, 23 or 10 and asks over no window or
 * windows 1 and 2. No closes it and gives back the modal byte. Quitting while a level snapshot is
 * held restores the snapshot's score and gold and releases it.
 */
#include "game/windows/front/a22_exit.h"

#include <gtest/gtest.h>

#include "engine/p_core.h"
#include "game/level/level_counters.h"
#include "tests/game/windows/front/front_fixture.h"

using namespace game;

namespace {

class A22Exit : public FrontWindows {
protected:
    // The quit flag is a shared setting, so it is cleared before and after each test; a leftover
    // true would make every case read as quitting.
    void SetUp() override {
        FrontWindows::SetUp();
        p_engine::Settings().quit = false;
    }
    void TearDown() override {
        p_engine::Settings().quit = false;
        LevelStartSnapshotHeld() = false;
        FrontWindows::TearDown();
    }
};

TEST_F(A22Exit, AsksUnlessAScreenWithoutConfirmationIsOpen) {
    struct Case {
        int open;  // 0: none
        bool quits;
    } cases[] = {{0, false}, {1, false}, {2, false}, {13, true}, {23, true}, {10, true}};
    for (const Case& c : cases) {
        ClearWindowTable();
        p_engine::Settings().quit = false;
        if (c.open) OpenWindow(c.open);
        _A22_EXIT::Open();
        EXPECT_EQ(c.quits, p_engine::Settings().quit) << c.open;
        EXPECT_EQ(!c.quits, IsWindowOpen(22)) << c.open;
    }
}

TEST_F(A22Exit, NoClosesAndGivesBackTheModalByte) {
    OpenWindow(1);
    _A22_EXIT::Open();
    EXPECT_TRUE(ModalByte());
    Settle(_A22_EXIT::State().frame);
    _A22_EXIT::Update();
    _A22_EXIT::OnNo();
    Settle(_A22_EXIT::State().frame);
    _A22_EXIT::Update();
    EXPECT_FALSE(ModalByte());
    EXPECT_TRUE(IsWindowClosed(22));
    EXPECT_TRUE(IsWindowOpen(1));
    EXPECT_FALSE(p_engine::Settings().quit);
}

// Yes during a level must not keep the half-played level's score and gold.
TEST_F(A22Exit, QuittingDuringALevelGivesBackTheLevelStartCounters) {
    LevelStartSnapshot().score = 100;
    LevelStartSnapshot().gold = 40;
    LevelStartSnapshotHeld() = true;
    // 900 and 75 against the snapshot's 100 and 40 make both restored counters visible.
    Profile().score = 900;
    Profile().gold = 75;
    OpenWindow(1);
    _A22_EXIT::Open();
    QuitApplication();
    EXPECT_TRUE(p_engine::Settings().quit);
    EXPECT_EQ(100, Profile().score);
    EXPECT_EQ(40, Profile().gold);
    EXPECT_FALSE(LevelStartSnapshotHeld());
}

}  // namespace
