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

TEST(MFirework, ASpawnTimerOverItsSlots) {
    struct Case {
        const char* what;
        bool held;
        int low, high, next, elapsed, frameMs;
        bool used[4];
        int slot, elapsedAfter, nextAfter;
    };
    const Case cases[] = {
        {"waiting", false, 300, 301, 300, 100, 20, {false, false, false, false}, -1, 120, 300},
        {"exactly the wait is not past it", false, 300, 301, 300, 280, 20, {false, false, false, false}, -1, 300, 300},
        {"past the wait: the lowest free slot", false, 300, 301, 300, 290, 20, {true, true, false, false}, 2, 0, 300},
        {"no free slot: skipped, the timer restarts", false, 300, 301, 300, 290, 20, {true, true, true, true}, -1, 0,
         300},
        {"held (the volley runs): stands still", true, 300, 301, 300, 290, 20, {false, false, false, false}, -1, 290, 300},
        // A range whose high is at most one above its low gives its low.
        {"range of one", false, 500, 501, 0, 10, 20, {false, false, false, false}, 0, 0, 500},
        {"empty range", false, 500, 500, 0, 10, 20, {false, false, false, false}, 0, 0, 500},
        {"high below low", false, 500, 40, 0, 10, 20, {false, false, false, false}, 0, 0, 500},
    };
    for (const Case& c : cases) {
        SpawnTimer t;
        t.low = c.low;
        t.high = c.high;
        t.next = c.next;
        t.elapsed = c.elapsed;
        EXPECT_EQ(c.slot, SpawnSlot(t, c.frameMs, c.used, 4, c.held)) << c.what;
        EXPECT_EQ(c.elapsedAfter, t.elapsed) << c.what;
        EXPECT_EQ(c.nextAfter, t.next) << c.what;
    }
    SpawnTimer t;
    for (int i = 0; i < 20; ++i) {
        StartSpawnTimer(t, 200, 400);
        EXPECT_GE(t.next, 200);
        EXPECT_LT(t.next, 400);
        EXPECT_EQ(0, t.elapsed);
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

namespace {

// The festival's celebration over the open city, with rockets, kites and
// ribbons due at every frame unless the test's tunables say otherwise.
class CityCelebrationTest : public CastleVolleyTest {
protected:
    static constexpr const char* kEveryFrame =
        "g_interface.city_celeb.firework_time = { 0, 1 } "
        "g_interface.city_celeb.kite_time = { 0, 1 } g_interface.city_celeb.ribbon_time = { 0, 1 } ";
    void TearDown() override {
        _M_MAP::CityCeleb().Stop();
        CastleVolleyTest::TearDown();
    }
    static _M_CITY_CELEB& C() { return _M_MAP::CityCeleb(); }
    static int Used(const bool* used, int n) { return static_cast<int>(std::count(used, used + n, true)); }
};

}  // namespace

// Ten rockets at most fly at once; a rocket's slot is free again in the
// frame its burst has left the pool, while its cloud (added right after the
// burst) still drifts; kites and ribbons fill their ten slots too.
TEST_F(CityCelebrationTest, ARocketsSlotIsFreedByItsBurstNotItsCloud) {
    OpenCity(400, kEveryFrame);
    _M_MAP::StartCelebration();
    ASSERT_TRUE(C().active);
    int burstOf[_M_CITY_CELEB::kCityRockets];
    bool watched[_M_CITY_CELEB::kCityRockets] = {};
    int mostRockets = 0, mostKites = 0, mostRibbons = 0, freedWithCloud = 0;
    Play([&](long) {
        mostRockets = std::max(mostRockets, Used(C().firework_used, _M_CITY_CELEB::kRocketSlots));
        mostKites = std::max(mostKites, Used(C().kite_used, _M_CITY_CELEB::kKites));
        mostRibbons = std::max(mostRibbons, Used(C().ribbon_used, _M_CITY_CELEB::kKites));
        for (int i = 0; i < _M_CITY_CELEB::kCityRockets; ++i) {
            if (watched[i] && !(C().firework_used[i] && C().burst_pool_id[i] == burstOf[i])) {
                // The slot moved on: freed (perhaps taken again the same frame).
                EXPECT_TRUE(_M_MAP::Pool1000().IsGone(burstOf[i])) << "slot " << i << " freed before its burst went";
                if (!_M_MAP::Pool1000().IsGone(burstOf[i] + 1)) ++freedWithCloud;
                watched[i] = false;
            }
            if (C().firework_used[i] && C().firework_state[i] == kRocketBursting) {
                burstOf[i] = C().burst_pool_id[i];
                watched[i] = true;
            }
        }
    });
    EXPECT_EQ(_M_CITY_CELEB::kCityRockets, mostRockets);
    for (int i = _M_CITY_CELEB::kCityRockets; i < _M_CITY_CELEB::kRocketSlots; ++i)
        EXPECT_FALSE(C().firework_used[i]) << "the city launches from its first ten slots only";
    EXPECT_GT(freedWithCloud, 0) << "no slot was seen freed while its cloud still drifted";
    EXPECT_EQ(_M_CITY_CELEB::kKites, mostKites);
    EXPECT_EQ(_M_CITY_CELEB::kKites, mostRibbons);
    EXPECT_TRUE(env.NewErrors().empty());
}

// While the castle's volley runs the city starts no rocket and its rocket
// timer stands still; kites and ribbons keep coming. The rockets start again
// once the volley is over; stopping the celebration freezes it.
TEST_F(CityCelebrationTest, NoCityRocketDuringTheVolleyWhileKitesGoOn) {
    OpenCity(900, std::string(kEveryFrame) + "g_interface.city_celeb.firework_time = { 400, 401 }");
    _M_MAP::StartCastleFireworks();
    _M_MAP::StartCelebration();
    long volleyEnded = -1, rocketAfter = -1, stoppedAt = -1;
    int kitesDuringVolley = 0;
    Play([&](long frame) {
        if (_M_MAP::CastleCeleb().active) {
            EXPECT_EQ(0, Used(C().firework_used, _M_CITY_CELEB::kRocketSlots)) << "frame " << frame;
            EXPECT_EQ(0, C().firework_timer.elapsed) << "frame " << frame;
            kitesDuringVolley = std::max(kitesDuringVolley, Used(C().kite_used, _M_CITY_CELEB::kKites));
            return;
        }
        if (volleyEnded < 0) volleyEnded = frame;
        if (rocketAfter < 0 && Used(C().firework_used, _M_CITY_CELEB::kRocketSlots) > 0) {
            rocketAfter = frame;
            _M_MAP::StopCelebration();
            stoppedAt = frame;
        }
        if (stoppedAt >= 0 && frame > stoppedAt) {
            EXPECT_EQ(0, C().firework_timer.elapsed);
            EXPECT_FALSE(C().active);
        }
    });
    ASSERT_GT(volleyEnded, 0) << "the volley never ended";
    EXPECT_GT(kitesDuringVolley, 0);
    ASSERT_GT(rocketAfter, volleyEnded);
    // The first wait after the volley: 400 ms of 20 ms frames.
    EXPECT_GE(rocketAfter - volleyEnded, 20);
    EXPECT_TRUE(env.NewErrors().empty());
}

// Without its table the celebration says so once and does not start.
TEST_F(CityCelebrationTest, WithoutItsTableNothingStarts) {
    OpenCity(10, "g_interface.city_celeb = nil");
    _M_MAP::StartCelebration();
    EXPECT_FALSE(C().active);
    EXPECT_EQ(1u, env.NewErrors().size());
}
