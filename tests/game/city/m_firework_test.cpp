#include "game/city/m_firework.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/city/m_build.h"
#include "game/city/m_map.h"
#include "game/shell/game_time.h"
#include "game/windows/level/flow_window_fixture.h"

using namespace game;

namespace {

struct Frame {
    RocketState state;
    int waited, pause, frameMs;
    bool effectEnded, burstMade, burstGone;
    RocketState after;
    bool rises, bursts;
};

}  // namespace

TEST(MFirework, OneFrameOfAVolleyRocket) {
    const Frame frames[] = {
        // Waiting: the pause counts; the rocket rises once it is passed.
        {kRocketWaiting, 0, 100, 40, false, false, false, kRocketWaiting, false, false},
        {kRocketWaiting, 80, 100, 20, false, false, false, kRocketWaiting, false, false},
        {kRocketWaiting, 90, 100, 20, true, false, false, kRocketRising, true, false},
        // Rising: nothing until its effect ends (a missing effect has ended).
        {kRocketRising, 0, 0, 20, false, false, false, kRocketRising, false, false},
        {kRocketRising, 0, 0, 20, true, true, false, kRocketBursting, false, true},
        // A burst that could not be made is gone at once.
        {kRocketRising, 0, 0, 20, true, true, true, kRocketDone, false, true},
        // Bursting: done when the burst has left the pool, whatever the cloud does.
        {kRocketBursting, 0, 0, 20, true, false, false, kRocketBursting, false, false},
        {kRocketBursting, 0, 0, 20, true, false, true, kRocketDone, false, false},
        {kRocketDone, 0, 0, 20, true, false, true, kRocketDone, false, false},
    };
    for (const Frame& f : frames) {
        RocketState state = f.state;
        int waited = f.waited;
        bool made = false;
        const RocketFrame r = StepVolleyRocket(
            state, waited, f.pause, f.frameMs, f.effectEnded, [&] { made = true; }, [&] { return f.burstGone; });
        SCOPED_TRACE(testing::Message() << "state " << f.state << " waited " << f.waited);
        EXPECT_EQ(f.after, state);
        EXPECT_EQ(f.rises, r.rises);
        EXPECT_EQ(f.bursts, r.bursts);
        EXPECT_EQ(f.burstMade, made);
        if (f.state == kRocketWaiting) {
            EXPECT_EQ(f.waited + f.frameMs, waited);
        }
    }
}

TEST(MFirework, RangesAndVariants) {
    // A range whose high is at most one above its low gives the low.
    EXPECT_EQ(300, RandomInt(300, 301));
    EXPECT_EQ(300, RandomInt(300, 300));
    EXPECT_EQ(300, RandomInt(300, 12));
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(1, DrawVariant(0));
        EXPECT_EQ(1, DrawVariant(1));
        const int v = DrawVariant(3);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 3);
    }
}

namespace {

// The city open with our content; the castle's volley started as the castle
// starts it after an upgrade.
class CastleVolleyTest : public flowtest::FlowWindowTest {
protected:
    void OpenCity(long frames, const std::string& config = "") {
        Begin(frames, config);
        _M_MAP::Init();
        _M_MAP::Start();
        _M_MAP::Open();
        env.MarkErrors();
    }
    void TearDown() override {
        for (int i = 0; i < kBuildSlots; ++i) BuildSlot(i) = _M_BUILD();
        _M_MAP::CastleCeleb().active = false;
        FlowWindowTest::TearDown();
    }
};

}  // namespace

TEST_F(CastleVolleyTest, ThirtyRocketsRiseBurstAndTheVolleyEndsByItself) {
    OpenCity(600);
    _M_MAP::StartCastleFireworks();
    _M_CASTLE_CELEB& v = _M_MAP::CastleCeleb();
    ASSERT_TRUE(v.active);
    long endedAt = -1;
    int mostRising = 0;
    Play([&](long frame) {
        int rising = 0;
        for (int i = 0; i < v.slot_count; ++i) rising += v.firework_state[i] == kRocketRising;
        mostRising = std::max(mostRising, rising);
        if (endedAt < 0 && !v.active) endedAt = frame;
    });
    ASSERT_GT(endedAt, 0) << "the volley never ended";
    for (int i = 0; i < _M_CASTLE_CELEB::kRockets; ++i) EXPECT_EQ(kRocketDone, v.firework_state[i]) << i;
    EXPECT_GT(mostRising, 1);
    EXPECT_TRUE(env.NewErrors().empty());
}

// A rocket whose effect is missing bursts at once instead of holding the
// volley for good.
TEST_F(CastleVolleyTest, ARocketWithoutAnEffectCountsAsDone) {
    OpenCity(600, "g_interface.castle_celeb.firework_num_fx = 40  g_interface.castle_celeb.firework_pause = { 0, 1 }");
    _M_MAP::StartCastleFireworks();
    long endedAt = -1;
    Play([&](long frame) {
        if (endedAt < 0 && !_M_MAP::CastleCeleb().active) endedAt = frame;
    });
    EXPECT_GT(endedAt, 0);
    EXPECT_FALSE(env.NewErrors().empty()) << "the missing effects are named";
}
