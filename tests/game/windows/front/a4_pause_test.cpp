#include "game/windows/front/a4_pause.h"

#include <gtest/gtest.h>

#include "game/level/g_int_hero.h"
#include "game/level/g_level.h"
#include "game/level/level_counters.h"
#include "game/shell/cover_node.h"
#include "tests/game/windows/front/front_fixture.h"

using namespace game;

namespace {

class A4Pause : public FrontWindows {
protected:
    void TearDown() override {
        LevelStartSnapshotHeld() = false;
        FrontWindows::TearDown();
    }
};

// Restart goes back to the level's start counters only when its transition
// starts; one already running refuses it and the level goes on as it is.
TEST_F(A4Pause, RestartRestoresTheCountersOnlyWhenItsTransitionStarts) {
    const struct {
        const char* name;
        int running;  // transition running before the click; 0 none
        int code, score;
    } cases[] = {{"started", 0, 56, 100}, {"refused", 60, 60, 700}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        OpenWindow(1);
        LevelStartSnapshot().score = 100;
        LevelStartSnapshotHeld() = true;
        Profile().score = 700;
        _A4_PAUSE::Open();
        if (c.running) _TRANSITION::Start(c.running);
        _A4_PAUSE::OnRestart();
        EXPECT_EQ(c.code, _TRANSITION::GetCode());
        EXPECT_EQ(c.score, Profile().score);
        EXPECT_EQ(c.running != 0, LevelStartSnapshotHeld());
    }
}

// A hover description the level screen showed when the menu opened is
// gone, and does not come back from the last visit when the menu closes.
TEST_F(A4Pause, OpenClosesTheHoverDescriptionsOfTheLevelAndTheHeroPanel) {
    LoadCovernodesFile();
    _COVERNODE_MANAGER& level = _G_LEVEL::Level().covers;
    _COVERNODE_MANAGER& heroes = _G_INT_HERO::Covers();
    level.LoadGroup("g_interface_normal");
    level.Add("ambient_demo", "evening_star");  // the level mode's list is empty: one of our own
    heroes.LoadGroup("g_heroes");
    for (_COVERNODE_MANAGER* covers : {&level, &heroes}) {
        ASSERT_TRUE(covers->used[0]);
        // Showing, as a hover left it when the menu button was clicked.
        covers->nodes[0].open = covers->nodes[0].visible = true;
    }
    OpenWindow(1);
    _A4_PAUSE::Open();
    for (_COVERNODE_MANAGER* covers : {&level, &heroes}) {
        for (int i = 0; i < _COVERNODE_MANAGER::kSlots; ++i) {
            if (!covers->used[i]) continue;
            EXPECT_FALSE(covers->nodes[i].open) << "slot " << i;
            EXPECT_FALSE(covers->nodes[i].visible) << "slot " << i;
        }
    }
    _A4_PAUSE::Close();
}

}  // namespace
