/*
 * Tests the point-in-shape queries that read shapes from Lua tables. Each named shape in a group
 * table holds counted arrays of rectangles (nr/rect), circles (nc/circ) and polygons (np/polygon),
 * and PointInIntersectOf reports whether a point falls in any of them. The fixture loads each
 * test's shapes into its own Lua state and sends error-level log lines into g_errors, so tests can
 * check that faulty tables are reported through the log rather than thrown. Optional anchors move
 * a shape's parts, and IntersectBoundsOf gives a box that must hold every hit. The Geometry tests
 * cover the helpers underneath: edge classification, ray crossing, bounded integer distance and
 * random points.
 */
#include "game/shell/intersects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_random_stream.h"
#include "support/temp_dir.h"

using namespace game;

namespace {

// Error-level log lines of the running test. A free function fills it so that it can be handed to
// SetLogObserver, and SetUp clears it so each test counts only its own errors.
std::vector<std::string> g_errors;
void Collect(int level, const std::string& line) {
    if (level >= p_engine::LOG_ERROR) g_errors.push_back(line);
}

// A state holding the shapes of one test.
class Intersects : public ::testing::Test {
protected:
    void SetUp() override {
        g_errors.clear();
        p_engine::SetLogObserver(Collect);
    }
    // Detaching the observer keeps later tests, including the Geometry ones that do not use this
    // fixture, from appending to g_errors.
    void TearDown() override { p_engine::SetLogObserver(nullptr); }

    void Shapes(const std::string& lua) { ASSERT_EQ(0, state.DoString(lua, "shapes")) << lua; }
    // Queries group g, where every test keeps its shapes. With kNoAnchor on both axes each shape
    // stays where its table puts it.
    bool In(const std::string& name, int x, int y, int posX = kNoAnchor, int posY = kNoAnchor) {
        return PointInIntersectOf(state, "g", name, x, y, posX, posY);
    }

    p_engine::Lua::State state;
};

struct PointCase {
    int x, y;
    bool inside;
};

// Rectangles are {x, y, width, height} and circles are {x, y, r}. A polygon's first entry is its
// vertex count, followed by x, y pairs. sx and sy set the reference point that an anchor moves.
// Only the first count entries of an array are read, and fractional numbers truncate toward zero.
const char* const kGeometry = R"(
g = {
  rect = { nr = 1, rect = { { 0, 0, 10, 10 } } },
  circle = { nc = 1, circ = { { 0, 0, 5 } } },
  widest = { nc = 1, circ = { { 0, 0, 1999 } } },
  huge = { nc = 1, circ = { { 0, 0, 2000 } } },
  square = { np = 1, polygon = { { 4, 0, 0, 10, 0, 10, 10, 0, 10 } } },
  square_back = { np = 1, polygon = { { 4, 0, 10, 10, 10, 10, 0, 0, 0 } } },
  one = { np = 1, polygon = { { 1, 5, 5 } } },
  two = { np = 1, polygon = { { 2, 0, 0, 10, 0 } } },
  anchored = { sx = 100, sy = 50, nr = 1, rect = { { 100, 50, 20, 20 } },
               nc = 1, circ = { { 200, 50, 5 } }, np = 1, polygon = { { 3, 100, 100, 110, 100, 100, 110 } } },
  first_only = { nr = 1, rect = { { 0, 0, 1, 1 }, { 50, 50, 10, 10 } } },
  truncated = { nr = 1.9, rect = { { 0.9, -0.9, 10.7, 10.2 } } },
}
)";

TEST_F(Intersects, RectangleEdgesAreInside) {
    Shapes(kGeometry);
    // Both edges are inclusive: a rectangle at 0 of width 10 holds x from 0 to 10, so 10 is inside
    // and 11 is not.
    const PointCase cases[] = {{10, 10, true}, {0, 0, true},    {0, 10, true},  {10, 0, true}, {5, 5, true},
                               {11, 5, false}, {-1, 5, false}, {5, 11, false}, {5, -1, false}};
    for (const PointCase& c : cases) {
        EXPECT_EQ(c.inside, In("rect", c.x, c.y)) << c.x << "," << c.y;
        EXPECT_EQ(c.inside, PointInRect(c.x, c.y, 0, 0, 10, 10)) << c.x << "," << c.y;
    }
    // Coordinates truncate toward zero: the rectangle is {0, 0, 10, 10}.
    EXPECT_TRUE(In("truncated", 0, 10));
    // 10.7 truncates to 10, so the right edge stays at 10 and x 11 misses.
    EXPECT_FALSE(In("truncated", 11, 0));
    EXPECT_FALSE(In("first_only", 55, 55)) << "only the first nr rectangles count";
}

TEST_F(Intersects, CircleIsStrictAndBounded) {
    Shapes(kGeometry);
    // Points exactly on the circle count as outside: (3, 4) and (5, 0) both lie at distance 5.
    const PointCase cases[] = {{3, 4, false}, {3, 3, true}, {0, 0, true}, {-3, -3, true}, {5, 0, false}};
    for (const PointCase& c : cases) EXPECT_EQ(c.inside, In("circle", c.x, c.y)) << c.x << "," << c.y;
    EXPECT_FALSE(In("huge", 0, 0)) << "a radius of 2000 contains nothing";
    // 1998 along an axis is the furthest hit of the widest circle that holds anything at all.
    EXPECT_TRUE(In("widest", 1998, 0));
    EXPECT_FALSE(In("widest", 1999, 0)) << "on the circle";
    // A point at distance 2000 is outside a circle of radius 1999, and a negative radius holds
    // nothing, not even the centre.
    EXPECT_FALSE(PointInCircle(0, 2000, 0, 0, 1999));
    EXPECT_FALSE(PointInCircle(0, 0, 0, 0, -1));
    // The x distance here is 2^32 - 1, which no int can hold; the test expects a plain false.
    EXPECT_FALSE(PointInCircle(2147483647, 0, -2147483647 - 1, 0, 10)) << "distances past the int range";
}

TEST_F(Intersects, SquarePolygonInEitherOrder) {
    Shapes(kGeometry);
    // Points on the left edge (x 0) and the top edge (y 10) count as inside, while points on the
    // right edge (x 10) and the bottom edge (y 0) do not. Of the corners only (0, 10) is inside.
    // The same answers must hold whichever way the vertices run.
    const PointCase cases[] = {{5, 5, true},   {0, 5, true},   {5, 10, true},   {0, 10, true},
                               {10, 5, false}, {5, 0, false},  {0, 0, false},   {10, 0, false},
                               {10, 10, false}, {15, 5, false}, {-1, 5, false}, {5, 11, false}};
    for (const char* shape : {"square", "square_back"})
        for (const PointCase& c : cases) EXPECT_EQ(c.inside, In(shape, c.x, c.y)) << shape << " " << c.x << "," << c.y;
}

TEST_F(Intersects, PolygonsOfOneOrTwoVerticesContainNothing) {
    Shapes(kGeometry);
    // A single vertex or a segment encloses no area, so even the points on it miss.
    EXPECT_FALSE(In("one", 5, 5));
    for (const PointCase& c : {PointCase{0, 0, false}, {10, 0, false}, {5, 0, false}})
        EXPECT_FALSE(In("two", c.x, c.y)) << c.x << "," << c.y;
    const hgeVector v[1] = {hgeVector(0, 0)};
    // A vertex count of zero answers false.
    EXPECT_FALSE(PointInPolygon(0, 0, v, 0));
}

TEST_F(Intersects, AnchorMovesTheReferencePoint) {
    Shapes(kGeometry);
    struct Case {
        int posX, posY, x, y;
        bool inside;
    } cases[] = {
        {300, 200, 310, 210, true},          {300, 200, 110, 60, false},
        {300, 200, 400, 200, true},          // the circle moved, radius kept
        {300, 200, 302, 252, true},          // the polygon moved
        {300, 200, 102, 102, false},
        {kNoAnchor, 200, 110, 60, true},     {kNoAnchor, 200, 310, 210, false},
        {300, kNoAnchor, 110, 60, true},     {kNoAnchor, kNoAnchor, 102, 102, true},
    };
    // Parts move by the anchor minus (sx, sy), here (200, 150): the rectangle at (100, 50) goes to
    // (300, 200) and the circle to (400, 200). They move only when both anchor coordinates are
    // given; with either one at kNoAnchor, (110, 60) stays inside the unmoved rectangle.
    for (const Case& c : cases)
        EXPECT_EQ(c.inside, In("anchored", c.x, c.y, c.posX, c.posY))
            << "anchor " << c.posX << "," << c.posY << " point " << c.x << "," << c.y;
    // An anchor far outside the int range of the moved coordinates.
    EXPECT_FALSE(In("anchored", 0, 0, 2147483647, -2147483647 - 1));
}

// The box a screen search scans: exact for each kind of part, moved with
// the anchor, and no point just outside it ever hits.
TEST_F(Intersects, BoundsHoldEveryHit) {
    Shapes(kGeometry);
    // A box is the union of a shape's parts. For anchored, the rectangle gives left 100, the
    // circle at (200, 50) with radius 5 gives top 45 and right 205, and the polygon gives bottom
    // 110; an anchor of (300, 200) shifts all four by (200, 150). The circle's box includes its
    // rim, which itself never hits.
    struct Case {
        const char* name;
        int posX, posY;
        bool any;
        IntersectBox box;
    } cases[] = {
        {"rect", kNoAnchor, kNoAnchor, true, {0, 0, 10, 10}},
        {"circle", kNoAnchor, kNoAnchor, true, {-5, -5, 5, 5}},
        {"square_back", kNoAnchor, kNoAnchor, true, {0, 0, 10, 10}},
        {"two", kNoAnchor, kNoAnchor, true, {0, 0, 10, 0}},
        {"first_only", kNoAnchor, kNoAnchor, true, {0, 0, 1, 1}},
        {"truncated", kNoAnchor, kNoAnchor, true, {0, 0, 10, 10}},
        {"anchored", kNoAnchor, kNoAnchor, true, {100, 45, 205, 110}},
        {"anchored", 300, 200, true, {300, 195, 405, 260}},
        {"huge", kNoAnchor, kNoAnchor, false, {}},
        {"missing", kNoAnchor, kNoAnchor, false, {}},
    };
    for (const Case& c : cases) {
        IntersectBox box;
        // A shape that can hold nothing, like huge, or that does not exist gives false, and its
        // box is not compared.
        ASSERT_EQ(c.any, IntersectBoundsOf(state, "g", c.name, c.posX, c.posY, &box)) << c.name;
        if (!c.any) continue;
        EXPECT_EQ(c.box.left, box.left) << c.name << " at " << c.posX;
        EXPECT_EQ(c.box.top, box.top) << c.name << " at " << c.posX;
        EXPECT_EQ(c.box.right, box.right) << c.name << " at " << c.posX;
        EXPECT_EQ(c.box.bottom, box.bottom) << c.name << " at " << c.posX;
        // Scans every cell within two of the box and asserts that each cell outside it misses.
        for (int64_t y = box.top - 2; y <= box.bottom + 2; ++y)
            for (int64_t x = box.left - 2; x <= box.right + 2; ++x) {
                const bool inside = x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
                if (inside) continue;
                ASSERT_FALSE(In(c.name, static_cast<int>(x), static_cast<int>(y), c.posX, c.posY))
                    << c.name << " hits " << x << "," << y << " outside its box";
            }
    }
    // Computing bounds for a missing shape or an empty circle logs nothing.
    EXPECT_TRUE(g_errors.empty());
}

TEST_F(Intersects, UnknownNamesAnswerFalseSilently) {
    // notgroup is a number and g.notshape a string, so neither can be read as a table.
    Shapes(kGeometry + std::string("notgroup = 5\ng.notshape = 'x'\n"));
    EXPECT_FALSE(PointInIntersectOf(state, "missing", "rect", 5, 5, kNoAnchor, kNoAnchor));
    EXPECT_FALSE(PointInIntersectOf(state, "notgroup", "rect", 5, 5, kNoAnchor, kNoAnchor));
    EXPECT_FALSE(In("missing", 5, 5));
    EXPECT_FALSE(In("notshape", 5, 5));
    // Unknown or non-table names are not errors: nothing is logged.
    EXPECT_TRUE(g_errors.empty());
}

TEST_F(Intersects, LongPolygonIsRefusedOnceWithAnError) {
    // Regular polygons around (0, 0) of radius 50.
    Shapes(R"(
        local function ring(n)
          local p = { n }
          for k = 0, n - 1 do
            p[#p + 1] = math.floor(50 * math.cos(2 * math.pi * k / n))
            p[#p + 1] = math.floor(50 * math.sin(2 * math.pi * k / n))
          end
          return p
        end
        g = {
          hundred = { np = 1, polygon = { ring(100) } },
          long = { np = 2, polygon = { ring(101), ring(4) }, nr = 1, rect = { { 200, 200, 5, 5 } } },
          claims = { np = 1, polygon = { { 100000000, 0, 0, 10, 0, 10, 10 } } },
        }
    )");
    // 100 vertices are accepted, and the ring's floored points still enclose the centre.
    EXPECT_TRUE(In("hundred", 0, 0));
    EXPECT_TRUE(g_errors.empty());

    EXPECT_FALSE(In("long", 30, 30)) << "the long polygon is never tested";
    EXPECT_TRUE(In("long", 0, 0)) << "the polygon after it still is";
    EXPECT_TRUE(In("long", 202, 202)) << "and so are the rectangles";
    // Three queries of long produced one line, so the refusal is remembered per shape.
    ASSERT_EQ(1u, g_errors.size()) << "once per shape, not once per test";
    EXPECT_NE(std::string::npos, g_errors[0].find("intersect [g].[long]: polygon 1 has 101 vertices"));

    // A declared count of 100000000 is refused on the count alone and logs the second error.
    EXPECT_FALSE(In("claims", 5, 1));
    EXPECT_EQ(2u, g_errors.size());
}

TEST_F(Intersects, CountsBeyondTheirArraysAreRefusedWithAnError) {
    // nr 3 over a one-element array, nc 2 with no circ at all, and a polygon entry that is a
    // number rather than a table.
    Shapes(R"(
        g = {
          more = { nr = 3, rect = { { 0, 0, 10, 10 } }, nc = 1, circ = { { 100, 100, 5 } } },
          none = { nc = 2 },
          notable = { np = 1, polygon = { 7 } },
        }
    )");
    EXPECT_TRUE(In("more", 5, 5)) << "what the array holds is tested";
    EXPECT_TRUE(In("more", 100, 100)) << "a short rectangle array does not hide the circles";
    EXPECT_FALSE(In("more", 50, 50));
    EXPECT_FALSE(In("none", 0, 0));
    EXPECT_FALSE(In("notable", 0, 0));
    // One error per faulty shape, in the order the shapes were queried: more, none, notable.
    ASSERT_EQ(3u, g_errors.size());
    EXPECT_NE(std::string::npos, g_errors[0].find("intersect [g].[more]: rect 2 of 3 is missing"));
    EXPECT_NE(std::string::npos, g_errors[1].find("intersect [g].[none]: circ is missing"));
    EXPECT_NE(std::string::npos, g_errors[2].find("intersect [g].[notable]: polygon 1 of 1 is missing"));
}

TEST_F(Intersects, FailingReadsAreLoggedNotThrown) {
    // Both metatables raise from __index: reading any key of g fails, and reading the global trap
    // fails before a group is ever found.
    Shapes(R"(
        g = setmetatable({}, { __index = function() error("no such shape") end })
        setmetatable(_G, { __index = function(_, k) if k == "trap" then error("trapped") end end })
    )");
    EXPECT_FALSE(In("any", 0, 0));
    EXPECT_FALSE(PointInIntersectOf(state, "trap", "any", 0, 0, kNoAnchor, kNoAnchor));
    // Each raised Lua error becomes one logged line carrying its message, and the calls return
    // false.
    ASSERT_EQ(2u, g_errors.size());
    EXPECT_NE(std::string::npos, g_errors[0].find("no such shape"));
    EXPECT_NE(std::string::npos, g_errors[1].find("trapped"));
}

TEST_F(Intersects, LoadsTheFileOfTheSharedConfigFolder) {
    testsupport::TempDir dir;
    // With the groups the screens read, so the file is sound.
    testsupport::WriteFile(dir.File("intersects.lua"),
                           "loaded = { box = { nr = 1, rect = { { 0, 0, 4, 4 } } } }\n"
                           "a2_mainmenu, g_int, map, a3_map, a31_view, a21_wall, a25_treasures = {}, {}, {}, {}, {}, {}, {}");
    // The engine's global state, not the fixture's, holds shared_config_dir and the groups that
    // PointInIntersect reads.
    p_engine::Lua::State* engine = p_engine::Lua::GetEngineLuaState();
    ASSERT_EQ(0, engine->DoString("shared_config_dir = '" + dir.path() + "/'", "dir"));
    // SharedConfigFile joins the folder, given here with its trailing slash, to the file name.
    EXPECT_EQ(dir.path() + "/covernode.lua", SharedConfigFile("covernode.lua"));
    LoadIntersectsFile();
    // (4, 4) is the far corner of the rectangle of width 4 and is inside; (5, 4) lies past it.
    EXPECT_TRUE(PointInIntersect("loaded", "box", 4, 4, kNoAnchor, kNoAnchor));
    EXPECT_FALSE(PointInIntersect("loaded", "box", 5, 4, kNoAnchor, kNoAnchor));
    EXPECT_TRUE(g_errors.empty());

    // A folder without intersects.lua makes LoadIntersectsFile log one error rather than fail.
    ASSERT_EQ(0, engine->DoString("shared_config_dir = '" + dir.path() + "/none/'", "dir"));
    LoadIntersectsFile();
    ASSERT_EQ(1u, g_errors.size());
    EXPECT_NE(std::string::npos, g_errors[0].find("can't do lua file ["));
}

// The fuzzer's seeds and any input it found: each runs in a sandboxed state
// and every table of every global table is tested as a shape, as the fuzzer
// does. Faulty shapes are logged, never fatal.
TEST_F(Intersects, FuzzInputsAreReadSafely) {
    // inside counts every hit, so the run proves that some shapes are hit at all.
    int files = 0, tested = 0, inside = 0;
    const std::string folder = std::string(TOLLAMIR_TEST_DATA) + "/game/intersects";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".lua") continue;
        ++files;
        // Each file runs in its own PlayerData sandbox, so one input's globals never reach the
        // next. Its DoString result is ignored because fault seeds may fail partway.
        p_engine::Lua::State sandbox(p_engine::Lua::Sandbox::PlayerData);
        sandbox.DoString(testsupport::ReadFile(entry.path().string()), entry.path().filename().string());
        for (const std::string& group : sandbox.GetGlobal("_G").GetKeys()) {
            // The standard library tables are tables too, but they are not shape groups.
            if (group == "_G" || group == "string" || group == "table" || group == "math") continue;
            p_engine::Lua::StackValue g = sandbox.GetGlobal(group);
            if (!g.IsTable()) continue;
            for (const std::string& name : g.GetKeys()) {
                IntersectBox box;
                const bool bounded = IntersectBoundsOf(sandbox, group, name, kNoAnchor, kNoAnchor, &box);
                // Every hit at 0, 5 or 105 on the diagonal must lie in the shape's box, and a hit
                // also requires that a box exists.
                for (int p : {0, 5, 105}) {
                    if (!PointInIntersectOf(sandbox, group, name, p, p, kNoAnchor, kNoAnchor)) continue;
                    ++inside;
                    EXPECT_TRUE(bounded && box.left <= p && p <= box.right && box.top <= p && p <= box.bottom)
                        << group << "." << name << " holds " << p << "," << p << " outside its box";
                }
                // The extreme point and anchor only need to return without failing; a hit from
                // them adds to inside like any other.
                inside += PointInIntersectOf(sandbox, group, name, 2147483647, 5, -2147483647 - 1, 300);
                ++tested;
            }
        }
    }
    // At least two inputs and eight shapes, some hit and some reported, show the folder held both
    // sound and faulty seeds.
    EXPECT_GE(files, 2);
    EXPECT_GE(tested, 8);
    EXPECT_GT(inside, 0);
    EXPECT_FALSE(g_errors.empty()) << "the fault seeds are reported";
}

TEST(Geometry, ClassifiesPointsAgainstAnEdge) {
    // For the edge (0, 0) to (10, 0), a point below is on the right and a point above is on the
    // left. Points on the edge's line are classed by where they fall along it: before, at either
    // end, between, or past.
    const hgeVector a(0, 0), b(10, 0);
    struct Case {
        hgeVector c;
        int expected;
    } cases[] = {
        {{5, -1}, kPointRight},  {{5, 1}, kPointLeft},       {{15, 0}, kPointBeyond},
        {{-5, 0}, kPointBehind}, {{5, 0}, kPointBetween},    {{0, 0}, kPointOrigin},
        {{10, 0}, kPointDestination},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, ClassifyPoint(a, b, c.c)) << c.c.x << "," << c.c.y;
    // On a vertical edge, a point before the start is also behind.
    EXPECT_EQ(kPointBehind, ClassifyPoint(hgeVector(0, 0), hgeVector(0, 10), hgeVector(0, -1)));
}

TEST(Geometry, EdgeCrossingCountsHalfOpenSpans) {
    // An upward edge on the right of the point crosses its ray; the lower end
    // is excluded, the upper one included.
    const hgeVector up0(10, 0), up1(10, 10);
    EXPECT_EQ(kEdgeCrossing, EdgeCrossing(hgeVector(5, 5), up0, up1));
    EXPECT_EQ(kEdgeCrossing, EdgeCrossing(hgeVector(5, 10), up0, up1));
    EXPECT_EQ(kEdgeInessential, EdgeCrossing(hgeVector(5, 0), up0, up1));
    EXPECT_EQ(kEdgeCrossing, EdgeCrossing(hgeVector(5, 5), up1, up0)) << "downward edge, point on its right";
    // A point on the edge touches it; a point on its line but past the span is inessential.
    EXPECT_EQ(kEdgeTouching, EdgeCrossing(hgeVector(10, 5), up0, up1));
    EXPECT_EQ(kEdgeInessential, EdgeCrossing(hgeVector(10, 15), up0, up1));
}

TEST(Geometry, IntDistanceIsBounded) {
    struct Case {
        int x1, y1, x2, y2, expected;
    } cases[] = {
        {0, 0, 3, 4, 5},          {0, 0, 1998, 0, 1998},  {0, 0, 1999, 0, 0},   {0, 0, 5000, 0, 0},
        {0, 0, 1, 1, 1},          {7, 7, 7, 7, 0},        {-3, 0, 0, 4, 5},     {0, 0, 1413, 1413, 1998},
        {0, 0, 1414, 1414, 0},    {-2147483647 - 1, 0, 2147483647, 0, 0},
    };
    // IntDistance truncates: (1, 1) is about 1.41, giving 1, and (1413, 1413) is about 1998.3,
    // giving 1998. A distance of 1999 or more, such as (1414, 1414) at about 1999.7, gives 0, and
    // so does one past the int range.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, IntDistance(c.x1, c.y1, c.x2, c.y2)) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    // The float form truncates each coordinate toward zero first, (0.9, -0.9) to (0, 0) and (3.9,
    // 4.9) to (3, 4), so it gives 5 where the exact distance is about 6.5. NaN and huge inputs
    // give 0.
    EXPECT_EQ(5, IntDistanceF(0.9f, -0.9f, 3.9f, 4.9f));
    EXPECT_EQ(0, IntDistanceF(NAN, 0, 1e30f, 0));
}

TEST(Geometry, RandomPoints) {
    // A fixed seed keeps the 200 rounds repeatable.
    p_engine::SeedRandom(7);
    for (int i = 0; i < 200; ++i) {
        for (int radius : {0, 1}) {
            // Radii 0 and 1 both return the centre itself.
            hgeVector p = RandomPointInCircle(30, -40, radius);
            ASSERT_EQ(30, p.x);
            ASSERT_EQ(-40, p.y);
        }
        hgeVector q = RandomPointInCircle(0, 0, 10);
        ASSERT_LE(q.x * q.x + q.y * q.y, 100.0f);
        // 10.9 truncates to 10 and the upper bounds are exclusive, so x lies in 10..12 and the y
        // range from 5 to 6 can only give 5.
        hgeVector r = RandomPointBetween(10.9f, 5, 13, 6);
        ASSERT_GE(r.x, 10);
        ASSERT_LE(r.x, 12);
        ASSERT_EQ(5, r.y) << "an empty range draws nothing";
    }
    // x is drawn before y.
    p_engine::SeedRandom(3);
    // With the same seed, drawing with EffectRandomBetween on bounds one below the exclusive tops
    // must reproduce RandomPointBetween's x and then its y.
    const int x = p_engine::EffectRandomBetween(0, 99);
    const int y = p_engine::EffectRandomBetween(200, 299);
    p_engine::SeedRandom(3);
    hgeVector p = RandomPointBetween(0, 200, 100, 300);
    EXPECT_EQ(x, p.x);
    EXPECT_EQ(y, p.y);
}

}  // namespace
