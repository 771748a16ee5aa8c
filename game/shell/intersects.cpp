/*
 * Tests points against named hit shapes kept as Lua tables in the intersects state. A shape is
 * found as a global group table's field and holds counted arrays of rectangles, circles and
 * polygons plus an origin (sx, sy). WalkShape reads these in order and moves them by an anchor,
 * and visitors either stop at the first part that holds the point or, for bounds, gather every
 * part. Faults in the data are logged once per shape and message, and reading goes on with the
 * next kind of part. Also holds integer distance, float truncation and random points drawn from
 * the effects stream.
 */
#include "game/shell/intersects.h"

#include <lua.hpp>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>

#include "engine/p_input.h"
#include "engine/p_log.h"
#include "game/shell/game_time.h"
#include "game/shell/table_check.h"

namespace game {

using p_engine::Lua::StackValue;

namespace {

constexpr const char* kSource = "intersects";
constexpr int kCircleLimit = 2000;
constexpr int kDistanceLimit = 1999;

// Shapes whose faults were logged: the tests run every frame, a fault is
// reported once. Bounded so that a stream of bad shapes cannot grow it.
std::set<std::string>& Reported() {
    // Keys are group, name and message joined by newlines, so the same fault for two shapes is
    // logged for each.
    static std::set<std::string> reported;
    return reported;
}

void ReportOnce(const std::string& group, const std::string& name, const std::string& what) {
    std::set<std::string>& reported = Reported();
    // After 1000 entries the set is emptied, so earlier faults may be logged again.
    if (reported.size() >= 1000) reported.clear();
    if (!reported.insert(group + '\n' + name + '\n' + what).second) return;
    P_LOG(p_engine::LOG_ERROR, kSource, boost::format("intersect [%1%].[%2%]: %3%") % group % name % what);
}

// The globals table as a value, so that reading a group goes through the
// wrapper's protected field read (a global table may carry metamethods).
StackValue Globals(lua_State* L) {
    // A stack that cannot grow throws; WalkShapeOf catches this and logs it as an unreadable
    // shape.
    if (!lua_checkstack(L, 1)) throw p_engine::Lua::Error("lua stack cannot grow for the globals table");
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    return StackValue(L, lua_gettop(L));
}

// Coordinates moved by an anchor may leave the int range: 64 bits inside.
bool InRect(int64_t px, int64_t py, int64_t x, int64_t y, int64_t w, int64_t h) {
    // Both edges count as inside: x = 10, w = 5 holds px from 10 to 15.
    return x <= px && px <= x + w && y <= py && py <= y + h;
}

bool InCircle(int64_t px, int64_t py, int64_t cx, int64_t cy, int64_t r) {
    const int64_t dx = px > cx ? px - cx : cx - px;
    const int64_t dy = py > cy ? py - cy : cy - py;
    // Any axis gap or radius of 2000 or more, or a negative radius, is outside, which keeps the
    // squares small.
    if (dx >= kCircleLimit || dy >= kCircleLimit || r < 0 || r >= kCircleLimit) return false;
    // Strict: with r = 5 the point (3, 4) from the centre gives 25 > 25, false, so the rim is
    // outside.
    return r * r > dx * dx + dy * dy;
}

int Coord(const StackValue& t, int i) { return t.GetIndex(i).ToInt(); }

// The elements 1..count of the array `key`; stops, with one Error line, at
// the first one that is not a table.
template <class Test>
bool AnyElement(const StackValue& shape, const char* key, int count, const std::string& group,
                const std::string& name, Test test) {
    // A count of zero or less returns without reading the array, so an absent array raises no
    // fault then.
    if (count <= 0) return false;
    StackValue list = shape.GetField(key);
    for (int i = 1; i <= count; ++i) {
        // A missing array stops only this kind of part; WalkShape still goes on to the next kind.
        if (!list.IsTable()) {
            ReportOnce(group, name, (boost::format("%1% is missing (count %2%)") % key % count).str());
            return false;
        }
        StackValue element = list.GetIndex(i);
        if (!element.IsTable()) {
            ReportOnce(group, name,
                       (boost::format("%1% %2% of %3% is missing; the count is larger than the array") % key % i %
                        count)
                           .str());
            return false;
        }
        if (test(element, i)) return true;
    }
    return false;
}

// Walks the shape's rectangles, circles and polygons in the order a point
// test reads them, each moved by the anchor, until a visitor returns true.
struct ShapeVisitor {
    std::function<bool(int64_t x, int64_t y, int64_t w, int64_t h)> rect;
    std::function<bool(int64_t cx, int64_t cy, int64_t r)> circle;
    std::function<bool(const hgeVector* vertices, int n)> polygon;
};

bool WalkShape(const StackValue& shape, const std::string& group, const std::string& name, int posX, int posY,
               const ShapeVisitor& visit) {
    // The counts nr, nc and np say how many array entries are read. An absent field reads as 0.
    const int nr = shape.GetField("nr").ToInt();
    const int nc = shape.GetField("nc").ToInt();
    const int np = shape.GetField("np").ToInt();
    const int sx = shape.GetField("sx").ToInt();
    const int sy = shape.GetField("sy").ToInt();
    int64_t dx = 0, dy = 0;
    // Both anchor values must be given to move the shape: sx = 100 and posX = 250 give dx = 150,
    // so a rect at x 10 is tested at 160.
    if (posX != kNoAnchor && posY != kNoAnchor) {
        dx = int64_t{posX} - sx;
        dy = int64_t{posY} - sy;
    }

    if (AnyElement(shape, "rect", nr, group, name, [&](const StackValue& r, int) {
            // Only positions are moved; width, height and radius stay as stored.
            return visit.rect(Coord(r, 1) + dx, Coord(r, 2) + dy, Coord(r, 3), Coord(r, 4));
        }))
        return true;
    if (AnyElement(shape, "circ", nc, group, name, [&](const StackValue& c, int) {
            return visit.circle(Coord(c, 1) + dx, Coord(c, 2) + dy, Coord(c, 3));
        }))
        return true;
    return AnyElement(shape, "polygon", np, group, name, [&](const StackValue& p, int i) {
        // A polygon entry holds its vertex count at index 1, then x, y pairs from index 2.
        const int n = Coord(p, 1);
        if (n > kMaxPolygonVertices) {
            ReportOnce(group, name,
                       (boost::format("polygon %1% has %2% vertices, at most %3% are allowed") % i % n %
                        kMaxPolygonVertices)
                           .str());
            // An oversized polygon is skipped after the log line, and the walk goes on to the next
            // polygon.
            return false;
        }
        if (n < 1) return false;
        hgeVector vertices[kMaxPolygonVertices];
        for (int k = 0; k < n; ++k) {
            vertices[k].x = static_cast<float>(Coord(p, 2 + 2 * k) + dx);
            vertices[k].y = static_cast<float>(Coord(p, 3 + 2 * k) + dy);
        }
        return visit.polygon(vertices, n);
    });
}

// Reads the group's shape and walks it; false for an unknown group or shape
// and, logged, for one that cannot be read.
bool WalkShapeOf(p_engine::Lua::State& state, const std::string& group, const std::string& name, int posX,
                 int posY, const ShapeVisitor& visit) {
    try {
        // An unknown group or shape returns false without a log line.
        StackValue groupTable = Globals(state.Raw()).GetField(group);
        if (!groupTable.IsTable()) return false;
        StackValue shape = groupTable.GetField(name);
        if (!shape.IsTable()) return false;
        return WalkShape(shape, group, name, posX, posY, visit);
    } catch (const p_engine::Lua::Error& e) {
        ReportOnce(group, name, std::string("can't be read: ") + e.what());
        return false;
    }
}

}  // namespace

std::string SharedConfigFile(const std::string& file) {
    // The directory value is joined to the file name as is, with no separator added.
    return p_engine::Lua::GetEngineLuaState()->GetGlobal("shared_config_dir").ToString() + file;
}

p_engine::Lua::State& IntersectsState() {
    // Constructed on first use and kept for the whole run.
    static p_engine::Lua::State state;
    return state;
}

void LoadIntersectsFile() {
    // Emptied so that faults in a reloaded file are reported again.
    Reported().clear();
    // The damaged-value check runs only when DoFile returns 0.
    if (IntersectsState().DoFile(SharedConfigFile("intersects.lua")) == 0) ReportDamagedIntersects(IntersectsState());
}

bool PointInIntersectOf(p_engine::Lua::State& state, const std::string& group, const std::string& name, int x,
                        int y, int posX, int posY) {
    ShapeVisitor test;
    test.rect = [&](int64_t rx, int64_t ry, int64_t w, int64_t h) { return InRect(x, y, rx, ry, w, h); };
    test.circle = [&](int64_t cx, int64_t cy, int64_t r) { return InCircle(x, y, cx, cy, r); };
    test.polygon = [&](const hgeVector* vertices, int n) {
        return PointInPolygon(static_cast<float>(x), static_cast<float>(y), vertices, n);
    };
    return WalkShapeOf(state, group, name, posX, posY, test);
}

bool IntersectBoundsOf(p_engine::Lua::State& state, const std::string& group, const std::string& name, int posX,
                       int posY, IntersectBox* box) {
    bool any = false;
    auto add = [&](int64_t left, int64_t top, int64_t right, int64_t bottom) {
        // The first contributing part sets the box, and later parts only widen it.
        if (!any) *box = {left, top, right, bottom};
        box->left = std::min(box->left, left);
        box->top = std::min(box->top, top);
        box->right = std::max(box->right, right);
        box->bottom = std::max(box->bottom, bottom);
        any = true;
    };
    ShapeVisitor bound;
    bound.rect = [&](int64_t x, int64_t y, int64_t w, int64_t h) {
        // Every visitor returns false so the whole shape is walked. A rect at (0,0) of 10x10 and a
        // circle at (20,5) with radius 3 give the box 0, 0, 23, 10.
        if (w >= 0 && h >= 0) add(x, y, x + w, y + h);
        return false;
    };
    bound.circle = [&](int64_t cx, int64_t cy, int64_t r) {
        // The same radius range as the point test, except that a zero radius adds nothing.
        if (r > 0 && r < kCircleLimit) add(cx - r, cy - r, cx + r, cy + r);
        return false;
    };
    bound.polygon = [&](const hgeVector* vertices, int n) {
        float left = vertices[0].x, top = vertices[0].y, right = left, bottom = top;
        for (int k = 1; k < n; ++k) {
            left = std::min(left, vertices[k].x);
            top = std::min(top, vertices[k].y);
            right = std::max(right, vertices[k].x);
            bottom = std::max(bottom, vertices[k].y);
        }
        // Rounded outwards so the integer box covers every float vertex.
        add(static_cast<int64_t>(std::floor(left)), static_cast<int64_t>(std::floor(top)),
            static_cast<int64_t>(std::ceil(right)), static_cast<int64_t>(std::ceil(bottom)));
        return false;
    };
    WalkShapeOf(state, group, name, posX, posY, bound);
    // False when no part added anything; the box is then left as the caller passed it.
    return any;
}

bool PointInIntersect(const std::string& group, const std::string& name, int x, int y, int posX, int posY) {
    return PointInIntersectOf(IntersectsState(), group, name, x, y, posX, posY);
}

bool MouseInIntersect(const std::string& group, const std::string& name, int posX, int posY) {
    const hgeVector mouse = p_engine::GetMousePos();
    // Mouse coordinates are truncated toward zero before the test.
    return PointInIntersect(group, name, TruncToInt(mouse.x), TruncToInt(mouse.y), posX, posY);
}

bool MouseInIntersectF(const std::string& group, const std::string& name, float posX, float posY) {
    return MouseInIntersect(group, name, TruncToInt(posX), TruncToInt(posY));
}

bool PointInRect(int px, int py, int x, int y, int w, int h) { return InRect(px, py, x, y, w, h); }

bool PointInCircle(int px, int py, int cx, int cy, int r) { return InCircle(px, py, cx, cy, r); }

bool PointInPolygon(float x, float y, const hgeVector* vertices, int n) {
    if (n < 1) return false;
    const hgeVector point(x, y);
    bool parity = false;
    // Crossing-number test: each edge runs from the previous vertex, with vertex 0 closing from
    // the last, and an odd count of crossings means inside. Touching edges are not counted.
    for (int i = 0; i < n; ++i) {
        const hgeVector& org = vertices[i == 0 ? n - 1 : i - 1];
        if (EdgeCrossing(point, org, vertices[i]) == kEdgeCrossing) parity = !parity;
    }
    return parity;
}

int EdgeCrossing(const hgeVector& point, const hgeVector& org, const hgeVector& dest) {
    switch (ClassifyPoint(org, dest, point)) {
        case kPointLeft:
            // The half-open y range counts a vertex shared by two edges once. A point left of the
            // edge crosses only an edge going up in y, and a point to the right only one going
            // down.
            return org.y < point.y && point.y <= dest.y ? kEdgeCrossing : kEdgeInessential;
        case kPointRight:
            return dest.y < point.y && point.y <= org.y ? kEdgeCrossing : kEdgeInessential;
        case kPointBeyond:
        case kPointBehind:
            return kEdgeInessential;
        default:
            // The remaining cases (origin, destination, between) put the point on the edge.
            return kEdgeTouching;
    }
}

int ClassifyPoint(const hgeVector& a, const hgeVector& b, const hgeVector& c) {
    const hgeVector d1 = b - a;
    const hgeVector d2 = c - a;
    // The sign of the cross product of (b - a) and (c - a): for a = (0,0), b = (2,0) and c =
    // (1,1), s = 2, so c is left.
    const float s = d1.x * d2.y - d1.y * d2.x;
    if (s > 0) return kPointLeft;
    if (s < 0) return kPointRight;
    // For collinear points, a component sign that differs from the edge's puts c before a. With a
    // = (0,0) and b = (2,0), c = (3,0) instead falls through to beyond, since 3 > 2.
    if (d1.x * d2.x < 0 || d1.y * d2.y < 0) return kPointBehind;
    if (d2.Length() > d1.Length()) return kPointBeyond;
    if (c == a) return kPointOrigin;
    if (c == b) return kPointDestination;
    return kPointBetween;
}

int IntDistance(int x1, int y1, int x2, int y2) {
    auto axis = [](int a, int b) {
        const int64_t d = a > b ? int64_t{a} - b : int64_t{b} - a;
        // Each axis gap is capped at 1999 before squaring.
        return d >= kDistanceLimit + 1 ? int64_t{kDistanceLimit} : d;
    };
    const int64_t dx = axis(x1, x2), dy = axis(y1, y2);
    const int64_t d = dx * dx + dy * dy;
    int64_t i = static_cast<int64_t>(std::sqrt(static_cast<double>(d)));
    while (i * i > d) --i;
    while ((i + 1) * (i + 1) <= d) ++i;
    // A distance of 1999 or more returns 0.
    return i < kDistanceLimit ? static_cast<int>(i) : 0;
}

int IntDistanceF(float x1, float y1, float x2, float y2) {
    return IntDistance(TruncToInt(x1), TruncToInt(y1), TruncToInt(x2), TruncToInt(y2));
}

int TruncToInt(float v) {
    // Not-a-number gives 0, values past the int range are held at its ends, and the rest truncate
    // toward zero, so -2.7 gives -2.
    if (!(v == v)) return 0;
    if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

hgeVector RandomPointBetween(float x1, float y1, float x2, float y2) {
    // Each axis is drawn from x1 to x2 - 1 on the effects stream. When the range is empty the
    // lower value is returned without a draw.
    const int x = EffectRandomInt(TruncToInt(x1), TruncToInt(x2));
    const int y = EffectRandomInt(TruncToInt(y1), TruncToInt(y2));
    return hgeVector(static_cast<float>(x), static_cast<float>(y));
}

hgeVector RandomPointInCircle(int cx, int cy, int radius) {
    // The radius is drawn first and the whole degree (0 to 359) second. This order of the two
    // draws sets which values the effects stream yields.
    const int r = EffectRandomInt(0, radius);
    const int deg = EffectRandomInt(0, 360);
    const float a = static_cast<float>(deg) * 3.14159265f * (1.0f / 180.0f);
    // Offsets are truncated toward zero and added in 64 bits, so a centre near the int limit does
    // not wrap.
    const int64_t x = int64_t{cx} + TruncToInt(std::cos(a) * static_cast<float>(r));
    const int64_t y = int64_t{cy} + TruncToInt(std::sin(a) * static_cast<float>(r));
    return hgeVector(static_cast<float>(x), static_cast<float>(y));
}

}  // namespace game
