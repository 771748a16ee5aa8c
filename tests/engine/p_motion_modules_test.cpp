/*
 * Tests the motion modules that CreateMotionModule builds from a Lua `motion` table, in linear,
 * heading, path and random kinds. Each test starts a module with a start and an end point, then
 * advances it with Update(time, speed). It reads back position, angle, progress and whether the
 * module is still running. Path and random kinds are splines, and their control points are read
 * through GetPoints. Every Make runs a fresh assignment to the global m, so each module comes from
 * the table just written.
 */
#include "engine/p_motion_modules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/p_core.h"
#include "engine/p_lua.h"

using namespace p_engine;

namespace {

// Angles are compared in radians against this float value of pi.
constexpr float kPi = 3.14159265f;

// Builds a module from the Lua constructor of a `motion` table.
struct MotionTest : ::testing::Test {
    // Each test gets its own Lua state, and Make overwrites its global m on every call.
    Lua::State lua;

    // A non-zero DoString result fails the test, and the factory then reads global m whatever it
    // holds.
    std::unique_ptr<CFXMotionModule> Make(const std::string& motion) {
        EXPECT_EQ(0, lua.DoString("m = " + motion, "motion"));
        return CreateMotionModule(lua.GetGlobal("m"));
    }

    // A dynamic_cast on a reference throws std::bad_cast when the module is not a CFXSplineMotion,
    // so calling this also asserts the kind.
    static const CFXSplineMotion& Spline(const std::unique_ptr<CFXMotionModule>& m) {
        return dynamic_cast<const CFXSplineMotion&>(*m);
    }
};

}  // namespace

// Types 1 to 4 map to linear, heading, path and random modules. An unknown type or a missing type
// yields nullptr, and only type 1 may leave out data.
TEST_F(MotionTest, FactoryKnowsFourKinds) {
    EXPECT_NE(nullptr, dynamic_cast<CFXLinearMotion*>(Make("{type = 1}").get()));
    EXPECT_NE(nullptr, dynamic_cast<CFXHeadingMotion*>(Make("{type = 2, data = {type = 1}}").get()));
    EXPECT_NE(nullptr, dynamic_cast<CFXPathMotion*>(Make("{type = 3, data = {}}").get()));
    EXPECT_NE(nullptr, dynamic_cast<CFXRandomMotion*>(Make("{type = 4, data = {}}").get()));
    EXPECT_EQ(nullptr, Make("{type = 5, data = {}}"));
    EXPECT_EQ(nullptr, Make("{data = {}}"));
    // Kinds 2 to 4 need a data table.
    for (int kind = 2; kind <= 4; ++kind) EXPECT_EQ(nullptr, Make("{type = " + std::to_string(kind) + "}"));
}

TEST_F(MotionTest, LinearAlongTheLine) {
    auto m = Make("{type = 1}");
    m->Start(0, 0, 100, 0);
    // The distance is time times speed: 1 * 50 on a 100-long line gives x = 50 and progress 0.5.
    m->Update(1, 50);
    EXPECT_FLOAT_EQ(50, m->GetX());
    EXPECT_FLOAT_EQ(0.5f, m->GetProgress());
    EXPECT_TRUE(m->IsRunning());
    // Another 2 * 50 would reach 150, so the motion clamps at the end point, reports progress 1
    // and stops.
    m->Update(2, 50);
    EXPECT_FLOAT_EQ(100, m->GetX());
    EXPECT_FLOAT_EQ(1, m->GetProgress());
    EXPECT_FALSE(m->IsRunning());
    EXPECT_FLOAT_EQ(0, m->GetAngle());

    // Straight along +y, so the angle is atan2(30, 0) = pi/2.
    m->Start(10, 10, 10, 40);
    EXPECT_FLOAT_EQ(kPi / 2, m->GetAngle());
    m->Update(1, -20);  // backwards past the start, still running
    EXPECT_FLOAT_EQ(-10, m->GetY());
    EXPECT_TRUE(m->IsRunning());

    // On a zero-length line the first update stops the module at its start, and progress stays 0
    // rather than being computed from a zero length.
    m->Start(5, 6, 5, 6);
    m->Update(1, 50);
    EXPECT_FALSE(m->IsRunning());
    EXPECT_FLOAT_EQ(0, m->GetProgress());
    EXPECT_FLOAT_EQ(5, m->GetX());
    EXPECT_FLOAT_EQ(6, m->GetY());
}

TEST_F(MotionTest, HeadingSteersByItsCurve) {
    auto m = Make("{type = 2, data = {type = 1, data = {0, 90, 90}}}");
    m->Start(10, 20, 500, 500);
    // 2 * 30 = 60 along heading 90 degrees from (10, 20) gives (10, 80). The end point (500, 500)
    // plays no part, and the module is expected stopped with progress 0.
    m->Update(2, 30);
    EXPECT_NEAR(10, m->GetX(), 1e-3f);
    EXPECT_NEAR(80, m->GetY(), 1e-3f);
    EXPECT_NEAR(kPi / 2, m->GetAngle(), 1e-6f);
    EXPECT_FALSE(m->IsRunning());
    EXPECT_FLOAT_EQ(0, m->GetProgress());

    // A curve type without a function reads as heading 0.
    auto flat = Make("{type = 2, data = {type = 7}}");
    flat->Start(0, 0, 0, 0);
    // Heading 0 points along +x, so 1 * 10 gives x = 10.
    flat->Update(1, 10);
    EXPECT_FLOAT_EQ(10, flat->GetX());
    EXPECT_FLOAT_EQ(0, flat->GetY());
}

TEST_F(MotionTest, PathControlPoints) {
    using P = CFXSplineMotion::Point;
    struct Case {
        const char* data;
        std::vector<P> points;
    };
    // start_path holds x, y offset pairs from the start, and a lone trailing number adds no point.
    // With offsets reaching 20 and a step of 10, the extension runs 50, 60, up to the end at 100.
    const Case cases[] = {
        {"{}", {P(0, 0), P(100, 0)}},
        // One offset at the start itself: the extension step is 10, first at three steps.
        {"{start_path = {0, 0}}", {P(0, 0), P(0, 0), P(30, 0), P(40, 0), P(50, 0), P(60, 0), P(70, 0),
                                   P(80, 0), P(90, 0), P(100, 0)}},
        {"{start_path = {10, 0, 20, 0, 7}}", {P(0, 0), P(10, 0), P(20, 0), P(50, 0), P(60, 0), P(70, 0),
                                              P(80, 0), P(90, 0), P(100, 0)}},
    };
    for (const Case& c : cases) {
        auto m = Make(std::string("{type = 3, data = ") + c.data + "}");
        m->Start(0, 0, 100, 0);
        const auto& got = Spline(m).GetPoints();
        ASSERT_EQ(c.points.size(), got.size()) << c.data;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(c.points[i].first, got[i].first, 0.3f) << c.data << " point " << i;
            EXPECT_NEAR(c.points[i].second, got[i].second, 0.3f) << c.data << " point " << i;
        }
    }
}

TEST_F(MotionTest, SplineWalksByDistanceAndFinishesAtTheEnd) {
    auto m = Make("{type = 3, data = {}}");
    m->Start(0, 0, 100, 0);
    EXPECT_TRUE(m->IsRunning());
    EXPECT_FLOAT_EQ(0, m->GetX());
    m->Update(1, 30);
    // About the distance asked for, over by at most one step of a tenth of it.
    EXPECT_GE(m->GetX(), 30);
    EXPECT_LE(m->GetX(), 33.1f);
    // Progress is only expected to track the fraction of distance walked to within 0.05.
    EXPECT_NEAR(m->GetX() / 100, m->GetProgress(), 0.05f);
    EXPECT_NEAR(0, m->GetAngle(), 1e-3f);
    m->Update(0, 30);
    m->Update(-1, 30);
    EXPECT_GE(m->GetX(), 30) << "no step for a zero or negative distance";

    // 10 * 30 is far past the remaining length, so the walk clamps to the end with x = 100 and
    // progress 1.
    m->Update(10, 30);
    EXPECT_FALSE(m->IsRunning());
    EXPECT_FLOAT_EQ(100, m->GetX());
    EXPECT_FLOAT_EQ(1, m->GetProgress());

    Spline(m);  // still a spline after finishing
    // Rewind restarts the walk from the first point without a new Start.
    dynamic_cast<CFXSplineMotion&>(*m).Rewind();
    EXPECT_TRUE(m->IsRunning());
    EXPECT_FLOAT_EQ(0, m->GetX());
}

TEST_F(MotionTest, SplineStepBelowTheResolutionOfT) {
    auto m = Make("{type = 3, data = {}}");
    m->Start(0, 0, 100, 0);
    m->Update(1, 50);
    float x = m->GetX();
    m->Update(1e-3f, 1e-3f);  // a step of 1e-9 against t near 0.5
    // A step that small added to t near 0.5 leaves the float unchanged, so x stays put. The module
    // must not stop or stall, and the next update of 10 still moves it at least 10.
    EXPECT_FLOAT_EQ(x, m->GetX());
    EXPECT_TRUE(m->IsRunning());
    m->Update(1, 10);
    EXPECT_GE(m->GetX(), x + 10);
}

TEST_F(MotionTest, SplineWithoutLength) {
    // A bend drawn from a start that equals the end: every point coincides.
    auto m = Make("{type = 4, data = {rmin = 0.5, rmax = 0.5, angle_dir = 90}}");
    m->Start(40, 60, 40, 60);
    EXPECT_FLOAT_EQ(0, m->GetProgress());
    // Unlike the zero-length linear case, which reports progress 0, a spline with no length
    // finishes on its first update with progress 1 and stays at its start.
    m->Update(0.1f, 100);
    EXPECT_FALSE(m->IsRunning());
    EXPECT_FLOAT_EQ(1, m->GetProgress());
    EXPECT_FLOAT_EQ(40, m->GetX());
    EXPECT_FLOAT_EQ(60, m->GetY());
}

TEST_F(MotionTest, SplinePassesThroughItsControlPoints) {
    // Offsets (0, 50) then (100, 50) from (0, 0); the walk must pass near both.
    auto m = Make("{type = 3, data = {start_path = {0, 50, 100, 50}}}");
    // The offsets put the control points at (0, 50) and (100, 50). Each update walks 0.01 * 100 =
    // 1 unit, and the loop is capped at 1000 updates.
    m->Start(0, 0, 100, 200);
    float best1 = 1e9f, best2 = 1e9f;
    for (int i = 0; i < 1000 && m->IsRunning(); ++i) {
        m->Update(0.01f, 100);
        best1 = std::min(best1, std::hypot(m->GetX() - 0, m->GetY() - 50));
        best2 = std::min(best2, std::hypot(m->GetX() - 100, m->GetY() - 50));
    }
    EXPECT_FALSE(m->IsRunning());
    EXPECT_LT(best1, 1.5f);
    EXPECT_LT(best2, 1.5f);
}

TEST_F(MotionTest, RandomBendPoint) {
    struct Case {
        const char* data;
        float bx, by;
    };
    // With a 100-long line along +x, the bend lies ratio * length from the start, in the direction
    // of angle_dir + 180 degrees. angle_dir 180 gives (50, 0), 0 gives (-50, 0), and 90 with ratio
    // 0.25 gives (0, -25).
    const Case cases[] = {
        {"{rmin = 0.5, rmax = 0.5, angle_dir = 180, angle_spread = 0}", 50, 0},
        {"{rmin = 0.5, rmax = 0.5, angle_dir = 0, angle_spread = 0}", -50, 0},
        {"{rmin = 0.25, rmax = 0.25, angle_dir = 90, angle_spread = 0}", 0, -25},
    };
    for (const Case& c : cases) {
        auto m = Make(std::string("{type = 4, data = ") + c.data + "}");
        m->Start(0, 0, 100, 0);
        const auto& p = Spline(m).GetPoints();
        ASSERT_EQ(3u, p.size());
        EXPECT_NEAR(c.bx, p[1].first, 1e-3f) << c.data;
        EXPECT_NEAR(c.by, p[1].second, 1e-3f) << c.data;
    }
    // Drawn once per creation; a restart keeps the draw.
    SeedRandom(11);
    auto m = Make("{type = 4, data = {rmin = 0.1, rmax = 0.9, angle_dir = 180, angle_spread = 90}}");
    auto& r = dynamic_cast<CFXRandomMotion&>(*m);
    EXPECT_GE(r.GetBendRatio(), 0.1f);
    EXPECT_LE(r.GetBendRatio(), 0.9f);
    EXPECT_GE(r.GetBend(), 135 * kPi / 180 - 1e-4f);
    EXPECT_LE(r.GetBend(), 225 * kPi / 180 + 1e-4f);
    m->Start(0, 0, 100, 0);
    auto first = Spline(m).GetPoints()[1];
    m->Start(0, 0, 100, 0);
    EXPECT_EQ(first, Spline(m).GetPoints()[1]);
}

TEST_F(MotionTest, CloneIsIndependent) {
    const char* kinds[] = {"{type = 1}", "{type = 2, data = {type = 1, data = {0, 45, 45}}}",
                           "{type = 3, data = {start_path = {20, 20}}}",
                           "{type = 4, data = {rmin = 0.3, rmax = 0.3, angle_dir = 120}}"};
    for (const char* kind : kinds) {
        auto m = Make(kind);
        m->Start(0, 0, 200, 0);
        m->Update(0.5f, 100);
        // Clone copies the state in mid-run. After only m is updated, c stays put. After c gets
        // the same update, both agree, so a clone also carries the random draw.
        auto c = m->Clone();
        EXPECT_FLOAT_EQ(m->GetX(), c->GetX()) << kind;
        EXPECT_FLOAT_EQ(m->GetY(), c->GetY()) << kind;
        float x = c->GetX();
        m->Update(0.5f, 100);
        EXPECT_FLOAT_EQ(x, c->GetX()) << kind;
        c->Update(0.5f, 100);
        EXPECT_FLOAT_EQ(m->GetX(), c->GetX()) << kind;
    }
}
