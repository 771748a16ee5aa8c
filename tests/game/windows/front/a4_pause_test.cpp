#include "game/windows/front/a4_pause.h"

#include <gtest/gtest.h>

#include "game/level/level_counters.h"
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

}  // namespace
