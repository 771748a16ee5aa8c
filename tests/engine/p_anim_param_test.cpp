#include "engine/p_anim_param.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "engine/p_random_stream.h"

using namespace p_engine;

namespace {

// Parses the Lua table constructor `table` as a parameter table.
FxChannel Parse(const std::string& table) {
    Lua::State lua;
    EXPECT_EQ(0, lua.DoString("t = " + table, "param"));
    return ParseFxParameter(lua.GetGlobal("t"));
}

struct CurveCase {
    const char* table;
    std::vector<std::pair<float, float>> expect;  // argument, value
};

}  // namespace

TEST(AnimParam, CurvesFollowTheirKeyPoints) {
    const CurveCase cases[] = {
        // Value curve over time: held before the first key and after the last.
        {"{type = 1, param = 0, data = {0, 0, 0, 1000, 255, 255}}",
         {{-1.0f, 0}, {0, 0}, {0.5f, 127.5f}, {1, 255}, {5, 255}}},
        // Over progress in percent.
        {"{type = 1, param = 1, data = {0, 1, 1, 100, 2, 2}}", {{0, 1}, {0.5f, 1.5f}, {1, 2}}},
        // Out of data order; equal keys make a step that continues from the later one.
        {"{type = 1, data = {1000, 9, 9, 0, 0, 0, 500, 1, 1, 500, 2, 2}}",
         {{0.25f, 0.5f}, {0.5f, 2}, {0.75f, 5.5f}, {1, 9}}},
        // Four numbers: one point, a constant.
        {"{type = 1, data = {100, 7, 7, 300}}", {{0, 7}, {1, 7}}},
        {"{type = 1}", {{0, 0}, {3, 0}}},
        // Rate curves: the value is the start value plus the integral of the rate.
        {"{type = 2, start_value = 0, data = {0, 90, 90, 1000, 90, 90}}",
         {{-1, 0}, {0, 0}, {0.5f, 45}, {1, 90}, {3, 270}}},
        {"{type = 2, start_value = 10, data = {0, 0, 0, 1000, 100, 100}}",
         {{0.5f, 22.5f}, {1, 60}, {2, 160}}},
        {"{type = 2, start_value = 5}", {{0, 5}, {10, 5}}},
    };
    for (const CurveCase& c : cases) {
        FxChannel ch = Parse(c.table);
        ASSERT_TRUE(ch.IsSet()) << c.table;
        for (auto [x, y] : c.expect) EXPECT_NEAR(y, ch.function(x), 1e-3f) << c.table << " at " << x;
    }
}

TEST(AnimParam, ParamUnitsAndPeriod) {
    FxChannel t = Parse("{type = 1, param = 0, period = 2000, data = {0, 0, 0, 1000, 255, 255}}");
    EXPECT_EQ(0, t.param);
    EXPECT_FLOAT_EQ(2.0f, t.period);
    FxChannel p = Parse("{type = 1, param = 1, period = 50, data = {0, 0, 0}}");
    EXPECT_EQ(1, p.param);
    EXPECT_FLOAT_EQ(0.5f, p.period);
}

TEST(AnimParam, UnknownTypeGivesNoFunction) {
    EXPECT_FALSE(Parse("{type = 3, data = {0, 1, 1}}").IsSet());
    EXPECT_FALSE(Parse("{data = {0, 1, 1}}").IsSet());
}

TEST(AnimParam, PointsDrawInOrderFromTheEffectsStream) {
    SeedRandom(7);
    float first = EffectRandomFloat(0, 10);
    float second = EffectRandomFloat(20, 30);
    SeedRandom(7);
    FxChannel ch = Parse("{type = 1, data = {0, 0, 10, 1000, 20, 30}}");
    EXPECT_FLOAT_EQ(first, ch.function(0));
    EXPECT_FLOAT_EQ(second, ch.function(1));
}

TEST(AnimParam, RepeatMarkerTakesThePreviousValue) {
    SeedRandom(3);
    FxChannel flat = Parse("{type = 1, data = {0, 10, 20, 500, -10000, -10000}}");
    float v = flat.function(0);
    EXPECT_GE(v, 10);
    EXPECT_LE(v, 20);
    EXPECT_FLOAT_EQ(v, flat.function(0.25f));
    EXPECT_FLOAT_EQ(v, flat.function(0.5f));
    // On the first point the marker is a plain value.
    EXPECT_FLOAT_EQ(-10000, Parse("{type = 1, data = {0, -10000, -10000}}").function(0));
}

TEST(AnimParam, CopiesSortOnTheirOwn) {
    PieceLinearFuntion<float, float> f({{1.0f, 10.0f}, {0.0f, 0.0f}});
    PieceLinearFuntion<float, float> copy = f;
    EXPECT_FLOAT_EQ(5.0f, f(0.5f));
    EXPECT_FLOAT_EQ(1.0f, copy.Points()[0].first) << "untouched by the original's sort";
    EXPECT_FLOAT_EQ(5.0f, copy(0.5f));
}

// A channel's period wrap must give std::fmod's very bits: the FX values,
// and the pictures drawn from them, may not move by an ulp.
TEST(AnimParam, PeriodWrapIsFmodBitForBit) {
    auto same = [](float arg, float period) {
        const float want = std::fmod(arg, period), got = WrapToPeriod(arg, period);
        if (std::isnan(want)) return std::isnan(got);
        uint32_t a, b;
        std::memcpy(&a, &want, 4);
        std::memcpy(&b, &got, 4);
        return a == b;
    };
    const float below3 = std::nextafter(3.0f, 0.0f), above3 = std::nextafter(3.0f, 4.0f);
    const std::pair<float, float> edges[] = {
        {0, 1.5f}, {1.5f, 1.5f}, {3, 1.5f}, {below3, 1.5f}, {above3, 1.5f}, {below3, 0.1f}, {2.9999f, 0.1f},
        {0.3f, 0.1f}, {1e-30f, 1.0f}, {5e-25f, 1e-30f}, {1e-40f, 1e-44f}, {1048575.9f, 1.0f},
        // Past the cheap range, negative, not finite, no period: the library's own answer.
        {1e7f, 1.5f}, {3e38f, 1e-38f}, {-1.25f, 1.0f}, {1.25f, -1.0f}, {INFINITY, 2.0f}, {NAN, 2.0f},
        {2.0f, INFINITY}, {2.0f, 0.0f}, {2.0f, NAN},
    };
    for (auto [arg, period] : edges) EXPECT_TRUE(same(arg, period)) << arg << " mod " << period;

    // A clock of frames against the curves' periods, as a long-running FX reads it.
    for (float period : {1.5f, 2.0f, 0.75f, 0.1f, 0.001f, 3.3f, 60.0f}) {
        float clock = 0;
        for (int frame = 0; frame < 40000; ++frame, clock += 1.0f / 60)
            ASSERT_TRUE(same(clock, period)) << clock << " mod " << period << " at frame " << frame;
    }
    // Any mantissas, quotients up to past the cheap range.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(1.0f, 2.0f);
    std::uniform_int_distribution<int> exponent(-140, 100), ratio(0, 24);
    for (int i = 0; i < 200000; ++i) {
        const float period = std::ldexp(unit(random), exponent(random));
        const float arg = std::min(period * std::ldexp(unit(random), ratio(random)), 3e38f);
        ASSERT_TRUE(same(arg, period)) << arg << " mod " << period;
    }
}
