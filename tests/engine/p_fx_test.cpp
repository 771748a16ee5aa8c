/*
 * Checks the Fx effect player. A descriptor in the Lua FX table drives animated channels (angle,
 * scales, colour, velocity, pause), an optional motion module that carries the position from a
 * start point to an end point, stop flags, a lifetime and restarts. kDescriptors defines the test
 * effects and is run before each fixture test. Each test starts an Fx by id, steps it with Update
 * in seconds and reads the getters. The last two tests run the headless engine: one checks that
 * Update(-1) takes the frame delta, and one runs each loaded effect to its end.
 */
#include "engine/p_fx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_motion_modules.h"
#include "platform/graphics.h"
#include "support/engine/headless_engine.h"

using namespace p_engine;

namespace {

constexpr float kPi = 3.14159265f;

// t_spin's angle data {0, 0, 0, 1000, 90, 90} reaches 90 degrees after 1 s, so curve times count
// thousandths of a second, as lifetime does. t_notable and t_badkeys hold values that are not
// tables.
const char* const kDescriptors = R"(
FX = FX or {}
FX.t_plain = {}
FX.t_life0 = { stopflags = 1, lifetime = 0, restarts = 3 }
FX.t_endless = { stopflags = 1, lifetime = 100, restarts = -1, angle = { type = 1, data = { 0, 0, 360 } } }
FX.t_pos = { pos = { 100, 200, 300, 400 } }
FX.t_move = { stopflags = 2, motion = { type = 1 }, velocity = { type = 1, data = { 0, 50, 50 } },
              angle = { type = 2, start_value = 0, data = { 0, 90, 90 } } }
FX.t_spin = { angle = { type = 1, data = { 0, 0, 0, 1000, 90, 90 } } }
FX.t_hscale = { hscale = { type = 1, data = { 0, 2, 2 } } }
FX.t_vscale = { vscale = { type = 1, data = { 0, 3, 3 } } }
FX.t_both = { hscale = { type = 1, data = { 0, 2, 2 } }, vscale = { type = 1, data = { 0, 3, 3 } } }
FX.t_color = { color_a = { type = 1, data = { 0, 127.9, 127.9 } }, color_r = { type = 1, data = { 0, 300, 300 } },
               color_g = { type = 1, data = { 0, -5, -5 } } }
FX.t_heading = { stopflags = 2, motion = { type = 2, data = { type = 1, data = { 0, 90, 90 } } } }
FX.t_pause = { stopflags = 1, lifetime = 1000, pause = { type = 1, data = { 0, 0.5, 0.5 } } }
FX.t_extra = { additional_modules = { { name = "glow", func = { type = 1, data = { 0, 1, 1 } } }, 5,
               { name = "glow", func = { type = 1, data = { 0, 2, 2 } } }, { name = "nofunc", func = 3 },
               { name = "spark", func = { type = 1, data = { 0, 7, 7 } } } } }
FX.t_progress = { motion = { type = 1 }, velocity = { type = 1, data = { 0, 100, 100 } },
                  color_a = { type = 1, param = 1, data = { 0, 0, 0, 100, 200, 200 } } }
FX.t_period = { angle = { type = 1, period = 1000, data = { 0, 0, 0, 1000, 100, 100 } } }
FX.t_notable = 5
FX.t_alpha_big = { color_a = { type = 1, data = { 0, 1e12, 1e12 } } }
FX.t_alpha_low = { color_a = { type = 1, data = { 0, -1e12, -1e12 } } }
FX.t_alpha_over = { color_a = { type = 1, data = { 0, 300, 300 } } }
FX.t_ease = { motion = { type = 3, data = {} }, velocity = { type = 1, data = { 0, 50, 50, 1000, 1e-6, 1e-6, 2000, 0, 0 } } }
FX.t_badkeys = { angle = 5, motion = 7, pause = "x", stopflags = 1, lifetime = 1000 }
FX.t_badmotion = { stopflags = 2, motion = { type = 99 } }
)";

struct FxTest : ::testing::Test {
    testsupport::EngineFixture env;

    void SetUp() override { ASSERT_EQ(0, Lua::GetEngineLuaState()->DoString(kDescriptors, "fx test")); }

    int NotFoundLines(const std::string& id) {
        return env.CountLines("| Error     | fx descriptor [" + id + "] not found. | at p_fx:");
    }
};

}  // namespace

TEST_F(FxTest, NeverLoadedIsStoppedAndNeutral) {
    Fx fx;
    EXPECT_TRUE(fx.IsStopped());
    EXPECT_TRUE(fx.IsFinished());
    EXPECT_EQ("", fx.GetId());
    EXPECT_EQ(nullptr, fx.GetMotionModule());
    EXPECT_FLOAT_EQ(0, fx.GetEndX());  // 0, not the missing-coordinate marker
    // Update on a never-loaded Fx does nothing, so its time stays 0.
    fx.Update(0.5f);
    EXPECT_FLOAT_EQ(0, fx.GetTime());
    EXPECT_EQ(hgeVector(0, 0), fx.GetPosition());
    EXPECT_FLOAT_EQ(0, fx.GetAngle());
    EXPECT_FLOAT_EQ(1, fx.GetHScale());
    EXPECT_FLOAT_EQ(1, fx.GetVScale());
    EXPECT_EQ(255, fx.GetAlpha());
    Color c = fx.GetColor();
    EXPECT_FLOAT_EQ(1, c.r);
    EXPECT_FLOAT_EQ(1, c.a);
    EXPECT_TRUE(env.Lines().empty());
}

TEST_F(FxTest, MissingDescriptorIsLoggedAndFinished) {
    // t_notable is a number, not a table, and is handled like a missing id: finished at once,
    // placed at the given start, and logged once however often it is updated.
    for (const char* id : {"t_missing", "t_notable"}) {
        Fx fx(id, 1, 2);
        EXPECT_TRUE(fx.IsFinished()) << id;
        EXPECT_EQ(hgeVector(1, 2), fx.GetPosition());
        fx.Update(1);
        EXPECT_EQ(1, NotFoundLines(id)) << "logged once, at the start";
    }
}

TEST_F(FxTest, RestartWithMissingIdEndsAnEndlessFx) {
    Fx fx("t_endless", 0, 0);
    fx.Update(0.05f);
    ASSERT_FALSE(fx.IsFinished());
    fx.Start("t_missing", 0, 0);
    EXPECT_TRUE(fx.IsFinished()) << "a waiting node or pool slot would wait forever";
    EXPECT_EQ(0, fx.GetRestartsLeft());
    for (int i = 0; i < 5; ++i) fx.Update(0.2f);
    EXPECT_EQ(1, NotFoundLines("t_missing"));
}

TEST_F(FxTest, WithoutStopFlagsOnlyStopEndsIt) {
    Fx fx("t_plain", 0, 0);
    // Without stop flags, neither time nor arrival ends the effect, even after 10000 s.
    for (int i = 0; i < 10; ++i) fx.Update(1000);
    EXPECT_FALSE(fx.IsFinished());
    fx.Stop();
    EXPECT_TRUE(fx.IsFinished());
    fx.Update(1);
    EXPECT_FLOAT_EQ(10000, fx.GetTime()) << "a finished FX keeps its last values";

    Fx endless("t_endless", 0, 0);
    endless.Stop();
    endless.Update(1);
    EXPECT_TRUE(endless.IsFinished()) << "Stop cancels the restarts";
}

TEST_F(FxTest, ZeroLifetimeRestartsOncePerUpdate) {
    // Lifetime 0 with stop flag 1 is finished as soon as it starts. Each Update spends one
    // restart, taking 3 to 2, 1 and 0, and then it stays at 0.
    Fx fx("t_life0", 0, 0);
    EXPECT_TRUE(fx.IsFinished());
    for (int left : {2, 1, 0, 0}) {
        fx.Update(0.1f);
        EXPECT_EQ(left, fx.GetRestartsLeft());
        EXPECT_TRUE(fx.IsFinished());
    }
}

TEST_F(FxTest, EndlessRestartsDrawAnew) {
    // The fixed seed makes the angle draws repeatable. Lifetime 100 is 0.1 s, so each step ends a
    // run and restarts it with a new draw; restarts left stays -1 and time returns to 0.
    SeedRandom(5);
    Fx fx("t_endless", 0, 0);
    float angles[4];
    for (float& a : angles) {
        a = fx.GetAngle();
        fx.Update(0.1f);  // exactly the lifetime: finishes and reloads
        EXPECT_FALSE(fx.IsFinished());
        EXPECT_EQ(-1, fx.GetRestartsLeft());
        EXPECT_FLOAT_EQ(0, fx.GetTime());
    }
    EXPECT_FALSE(angles[0] == angles[1] && angles[1] == angles[2] && angles[2] == angles[3]);
}

TEST_F(FxTest, MissingCoordinatesComeFromPos) {
    struct Case {
        const char* id;
        float in[4], out[4];
    };
    // -1000 marks a missing coordinate. t_pos fills only those, from its pos list in order, while
    // t_plain has no pos and keeps the marker.
    const Case cases[] = {
        {"t_pos", {-1000, 5, -1000, 7}, {100, 5, 300, 7}},
        {"t_pos", {-1000, -1000, -1000, -1000}, {100, 200, 300, 400}},
        {"t_plain", {-1000, 5, 6, -1000}, {-1000, 5, 6, -1000}},
    };
    for (const Case& c : cases) {
        Fx fx;
        fx.Start(c.id, c.in[0], c.in[1], c.in[2], c.in[3]);
        EXPECT_FLOAT_EQ(c.out[0], fx.GetStartX()) << c.id;
        EXPECT_FLOAT_EQ(c.out[1], fx.GetStartY()) << c.id;
        EXPECT_FLOAT_EQ(c.out[2], fx.GetEndX()) << c.id;
        EXPECT_FLOAT_EQ(c.out[3], fx.GetEndY()) << c.id;
    }
}

TEST_F(FxTest, VerticalScaleFallsBackToHorizontal) {
    struct Case {
        const char* id;
        float h, v;
    };
    // vscale copies hscale when only hscale is given, and a scale set by neither key is 1.
    for (Case c : {Case{"t_hscale", 2, 2}, Case{"t_both", 2, 3}, Case{"t_vscale", 1, 3}, Case{"t_plain", 1, 1}}) {
        Fx fx(c.id, 0, 0);
        EXPECT_FLOAT_EQ(c.h, fx.GetHScale()) << c.id;
        EXPECT_FLOAT_EQ(c.v, fx.GetVScale()) << c.id;
    }
}

// The alpha as an integer is the byte the colour holds, whatever the curve.
TEST_F(FxTest, AlphaOutOfRangeIsHeldToAByte) {
    const std::pair<const char*, int> cases[] = {
        {"t_alpha_big", 255}, {"t_alpha_low", 0}, {"t_alpha_over", 255}, {"t_color", 127}, {"t_plain", 255}};
    for (const auto& [id, alpha] : cases) EXPECT_EQ(alpha, Fx(id, 0, 0).GetAlpha()) << id;
}

TEST_F(FxTest, ColourChannelsTruncateToBytes) {
    Fx fx("t_color", 0, 0);
    EXPECT_EQ(127, fx.GetAlpha());
    Color c;
    fx.GetColor(c);
    // 127/255 is the truncated alpha byte; red 300 clamps to 255 and green -5 clamps to 0.
    EXPECT_FLOAT_EQ(127.0f / 255.0f, c.a);
    EXPECT_FLOAT_EQ(1, c.r) << "clamped, not spilled into alpha";
    EXPECT_FLOAT_EQ(0, c.g);
    EXPECT_FLOAT_EQ(1, c.b) << "absent channel";
}

TEST_F(FxTest, MotionVelocityAndStopOnArrival) {
    // Velocity 50 from (0, 0) to (100, 0), with stop flag 2 ending the effect on arrival. After 1
    // s x = 50, and the rate-type angle has summed 90 degrees, π/2 rad. Arrival comes at 2 s, and
    // later updates leave time at 2.
    Fx fx("t_move", 0, 0, 100, 0);
    EXPECT_FLOAT_EQ(50, fx.GetVelocity());
    fx.Update(1);
    EXPECT_FLOAT_EQ(50, fx.GetX());
    EXPECT_NEAR(kPi / 2, fx.GetAngle(), 1e-5f);  // a rate curve of 90 degrees a second
    EXPECT_FLOAT_EQ(0, fx.GetMotionAngle());
    EXPECT_FALSE(fx.IsFinished());
    fx.Update(1);
    EXPECT_TRUE(fx.IsFinished());
    fx.Update(1);
    EXPECT_FLOAT_EQ(2, fx.GetTime());
    EXPECT_FLOAT_EQ(100, fx.GetX());

    // A heading module never runs, so stop flag 2 ends it at once.
    EXPECT_TRUE(Fx("t_heading", 0, 0).IsFinished());
    // An unknown kind: no module, stands at its start, flag 2 has no effect.
    Fx bad("t_badmotion", 3, 4, 50, 50);
    bad.Update(1);
    EXPECT_EQ(nullptr, bad.GetMotionModule());
    EXPECT_EQ(hgeVector(3, 4), bad.GetPosition());
    EXPECT_FALSE(bad.IsFinished());
}

TEST_F(FxTest, EasingToAStopOnAPathEnds) {
    // The last frames ask for steps far below the float resolution of t.
    Fx fx("t_ease", 0, 0, 100, 0);
    // 150 frames of 1/60 s make 2.5 s. Speed falls from 50 to nearly 0 over the first second, so
    // the distance is near 50 * 1 / 2 = 25. The end at 100 is never reached, so the module still
    // runs.
    for (int frame = 0; frame < 150; ++frame) fx.Update(1.0f / 60);
    // About the integral of the speed, each frame over by at most a tenth of its step.
    EXPECT_GE(fx.GetX(), 25);
    EXPECT_LE(fx.GetX(), 27.5f);
    EXPECT_TRUE(fx.GetMotionModule()->IsRunning());
}

TEST_F(FxTest, KeysThatAreNotTablesCountAsAbsent) {
    // angle = 5, motion = 7 and pause = "x" are not tables, so no channel, module or pause is made
    // and time runs in full.
    Fx fx("t_badkeys", 0, 0);
    fx.Update(0.5f);
    EXPECT_FLOAT_EQ(0.5f, fx.GetTime()) << "no pause function";
    EXPECT_FLOAT_EQ(0, fx.GetAngle());
    EXPECT_EQ(nullptr, fx.GetMotionModule());
}

TEST_F(FxTest, ChannelArguments) {
    Fx progress("t_progress", 0, 0, 100, 0);
    // color_a has param = 1. After 0.5 s at 100 units a second the effect is half way along its
    // line, and the curve from 0 up to 200 gives 100 there.
    progress.Update(0.5f);
    EXPECT_EQ(100, progress.GetAlpha());  // half way along the line

    Fx period("t_period", 0, 0);
    // period = 1000 wraps the curve each second, so 1.5 s reads it at 0.5 s, which is 50 of its
    // 100 degrees.
    period.Update(1.5f);
    EXPECT_NEAR(50 * kPi / 180, period.GetAngle(), 1e-4f);

    Fx paused("t_pause", 0, 0);
    // A constant pause of 0.5 lets only 0.5 s of the 1 s step count.
    paused.Update(1);
    EXPECT_FLOAT_EQ(0.5f, paused.GetTime());
}

TEST_F(FxTest, SetPauseFreezesAndReleases) {
    Fx fx("t_move", 0, 0, 100, 0);
    fx.Update(0.5f);
    // SetPause(100000, 0) holds the clock through three 1 s updates. After SetPause(1, 0) the next
    // 0.5 s step runs in full, from x 25 to 50.
    fx.SetPause(100000, 0);
    for (int i = 0; i < 3; ++i) fx.Update(1);
    EXPECT_FLOAT_EQ(25, fx.GetX());
    EXPECT_FLOAT_EQ(0.5f, fx.GetTime());
    fx.SetPause(1, 0);
    fx.Update(0.5f);
    EXPECT_FLOAT_EQ(50, fx.GetX());
    EXPECT_FLOAT_EQ(1, fx.GetTime());
}

TEST_F(FxTest, SetCoordsModes) {
    Fx fx("t_move", 0, 0, 100, 0);
    fx.Update(1);
    fx.SetCoords(0, 100, 100, 100, 0);  // the module is not told
    // Mode 0 moves neither the current position nor the clock, so the module keeps its old path
    // and ends at (100, 0).
    EXPECT_EQ(hgeVector(50, 0), fx.GetPosition());
    fx.Update(1);
    EXPECT_EQ(hgeVector(100, 0), fx.GetPosition());

    // Mode 2 resets time to 0 and restarts on the new path from (0, 100) to (100, 100), reaching
    // its middle after 1 s.
    fx.SetCoords(0, 100, 100, 100, 2);
    EXPECT_FLOAT_EQ(0, fx.GetTime());
    fx.Update(1);
    EXPECT_EQ(hgeVector(50, 100), fx.GetPosition());

    Fx still("t_spin", 0, 0);
    // Without a motion module, mode 0 puts the position at the new start.
    still.SetCoords(7, 8, 0, 0, 0);
    EXPECT_EQ(hgeVector(7, 8), still.GetPosition());
}

TEST_F(FxTest, LoadWithoutMotionKeepsTheModule) {
    Fx fx("t_move", 0, 0, 100, 0);
    fx.Update(1);
    const CFXMotionModule* module = fx.GetMotionModule();
    // t_spin has no motion key, so the old module object stays, but it also has no velocity
    // channel, so nothing moves.
    fx.Start("t_spin", 10, 10, 110, 10);
    EXPECT_EQ(module, fx.GetMotionModule());
    EXPECT_EQ(hgeVector(10, 10), fx.GetPosition()) << "restarted from the new start";
    fx.Update(1);
    EXPECT_EQ(hgeVector(10, 10), fx.GetPosition()) << "the velocity channel went with the old descriptor";
}

TEST_F(FxTest, CopyIsDeep) {
    Fx fx("t_move", 0, 0, 100, 0);
    fx.Update(0.5f);
    // The copy and the assigned Fx hold their own modules. Moving the source to x 50 leaves both
    // at 25, and the same 0.5 s step brings the copy level with the source.
    Fx copy(fx);
    Fx assigned;
    assigned = fx;
    EXPECT_NE(fx.GetMotionModule(), copy.GetMotionModule());
    EXPECT_NE(fx.GetMotionModule(), assigned.GetMotionModule());
    fx.Update(0.5f);
    EXPECT_FLOAT_EQ(25, copy.GetX());
    EXPECT_FLOAT_EQ(25, assigned.GetX());
    copy.Update(0.5f);
    EXPECT_FLOAT_EQ(fx.GetX(), copy.GetX());
    EXPECT_FLOAT_EQ(fx.GetAngle(), copy.GetAngle());
    EXPECT_EQ("t_move", assigned.GetId());
}

TEST_F(FxTest, AdditionalModulesKeepTheFirstOfAName) {
    // Of the five entries, 5 is not a table, nofunc has no function table and the second glow
    // repeats a name. That leaves glow = 1 and spark = 7, and a copy keeps the same two.
    Fx fx("t_extra", 0, 0);
    Fx copy = fx;
    for (const Fx* f : {&fx, &copy}) {
        const auto& extra = f->GetAdditionalModules();
        ASSERT_EQ(2u, extra.size());
        EXPECT_FLOAT_EQ(1, extra.at("glow").function(0));
        EXPECT_FLOAT_EQ(7, extra.at("spark").function(0));
    }
}

namespace {

// Runs the engine headless with quarter-second frames; `frame` runs in each.
struct HeadlessFrames {
    testsupport::HeadlessEngine env;

    // Runs beforeLoop once between a successful Start and the main loop, then shuts the engine
    // down. false means Start failed.
    bool Run(long frames, std::function<void()> frame, std::function<void()> beforeLoop) {
        env.Prepare(testsupport::Frames(frames, 0.25f));
        SetAppName("Tollamir 2 fx test");
        auto onFrame = [frame] {
            frame();
            return false;
        };
        if (!env.Start(onFrame)) return false;
        beforeLoop();
        RunMainLoop();
        env.Shutdown();
        return true;
    }
};

}  // namespace

TEST(FxFrames, UpdateWithoutTimeTakesTheFrameDelta) {
    HeadlessFrames run;
    Fx fx;
    // Four frames of 0.25 s make 1 s, at which t_spin's curve reaches 90 degrees.
    ASSERT_TRUE(run.Run(4, [&] { fx.Update(-1); }, [&] {
        ASSERT_EQ(0, Lua::GetEngineLuaState()->DoString(kDescriptors, "fx test"));
        fx.Start("t_spin", 0, 0);
    }));
    EXPECT_FLOAT_EQ(1.0f, fx.GetTime());
    EXPECT_NEAR(90 * kPi / 180, fx.GetAngle(), 1e-5f);
}

TEST(FxContent, EveryEffectEndsAndLoadsCleanly) {
    HeadlessFrames run;
    std::vector<std::string> ids;
    // One frame is enough to run the engine's Lua data; the keys of its FX table are the effects
    // to check.
    ASSERT_TRUE(run.Run(1, [] {}, [&] { ids = Lua::GetEngineLuaState()->GetGlobal("FX").GetKeys(); }));
    ASSERT_FALSE(ids.empty()) << "data/engine/fx.lua was not run";
    for (const std::string& id : ids) {
        // An effect with endless restarts loops by its own say; it must
        // really end each run and start over, not stand still after one.
        const FxEnding ending = RunFxToItsEnd(id);
        // GetRestarts below 0 marks endless restarts.
        if (Fx(id, 0, 0).GetRestarts() < 0)
            EXPECT_EQ(FxEnding::kStartsOver, ending) << id << " has endless restarts but does not start over within 2 minutes";
        else
            EXPECT_EQ(FxEnding::kFinishes, ending) << id << " still runs after 2 minutes";
    }
    for (const std::string& e : run.env.Errors()) {
        // A first start has no settings file yet; anything else is a fault.
        if (e.find("config.lua") == std::string::npos) ADD_FAILURE() << e;
    }

    // Spot checks on the loaded effects: fx_fade_in goes from alpha 0 to 255 within 1 s,
    // fx_fade_out reaches 0, and fx_move arrives after 60 steps of 1/30 s, 2 s in all.
    Fx in("fx_fade_in", 0, 0);
    EXPECT_EQ(0, in.GetAlpha());
    in.Update(1);
    EXPECT_EQ(255, in.GetAlpha());
    Fx out("fx_fade_out", 0, 0);
    out.Update(1);
    EXPECT_EQ(0, out.GetAlpha());
    Fx move("fx_move", 0, 0, 300, 200);
    for (int i = 0; i < 60; ++i) move.Update(1.0f / 30);
    EXPECT_EQ(hgeVector(300, 200), move.GetPosition());
}
