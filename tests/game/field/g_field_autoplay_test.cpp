// The auto-player's frame runs as the main loop does: nodes the field puts
// into the scene through its pools (swap flights, the fireball) advance
// and end, so the powers waiting on them can end too.
#include "game/field/g_field_autoplay.h"

#include <gtest/gtest.h>

#include <string>

#include "board_fixture.h"
#include "engine/p_fx.h"
#include "game/field/g_gamefield.h"
#include "game/field/g_hero_powers.h"
#include "game/shell/level_session.h"

using namespace game;
namespace F = _G_GAMEFIELD;

namespace {

// Quiet frames until the pool lets the node go; the frames taken, or -1.
int FramesUntilGone(const _NODE_POOL_1000& pool, int id, int maxFrames) {
    for (int n = 0; n < maxFrames; ++n) {
        if (pool.IsGone(id)) return n;
        fieldplay::QuietFrame();
    }
    return -1;
}

TEST(AutoPlayFrame, PoolFlightsLandAndEnd) {
    fieldtest::AutoPlayEngine env;
    ASSERT_TRUE(env.started);
    ASSERT_TRUE(fieldplay::LoadContentTables());
    ASSERT_TRUE(fieldplay::StartShippedLevel("level_0_basic_01", 7));
    F::FieldState& f = F::State();

    // A swap flight as zeus throws it: its own rate, held by a long pause.
    const int swap = f.effect_pool_2.AddFromTo("element_0_1", "zeus_padenie", 200, 200, 400, 300);
    ASSERT_GE(swap, 0);
    const int slot = f.effect_pool_2.Find(swap);
    ASSERT_TRUE(f.effect_pool_2.node[slot] && f.effect_pool_2.node[slot]->GetFx());
    f.effect_pool_2.node[slot]->GetFx()->SetPause(100000, 2);
    // The fireball from above the field down to a cell.
    const int fireball = F::InterfacePool().AddFromTo("g_hero_prometheus_fire_fireball_1",
                                                      "g_hero_prometheus_fire_fireball", 500, -50, 400, 300);
    ASSERT_GE(fireball, 0);

    // Both last well under five seconds of frames.
    const int maxFrames = 5000 / fieldplay::kFrameMs;
    EXPECT_GT(FramesUntilGone(f.effect_pool_2, swap, maxFrames), 1) << "the swap flight never lands";
    EXPECT_GT(FramesUntilGone(F::InterfacePool(), fireball, maxFrames), 1) << "the fireball never lands";
}

// The level's delayed calls run in the frame, on the frame's time.
TEST(AutoPlayFrame, LevelDelayedCallsRun) {
    fieldtest::AutoPlayEngine env;
    ASSERT_TRUE(env.started);
    ASSERT_TRUE(fieldplay::LoadContentTables());
    ASSERT_TRUE(fieldplay::StartShippedLevel("level_0_basic_01", 7));
    int ran = 0;
    _LEVEL_SESSION::DelayedCalls().Add([&ran] { ++ran; }, 3 * fieldplay::kFrameMs - 1);
    fieldplay::QuietFrame();
    fieldplay::QuietFrame();
    EXPECT_EQ(0, ran);
    fieldplay::QuietFrame();
    EXPECT_EQ(1, ran);
    _LEVEL_SESSION::DelayedCalls().Clear();
}

}  // namespace
