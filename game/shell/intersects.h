// Intersect groups: the hit areas of the game as data. "intersects.lua"
// defines one global table per group, mapping shape names to rectangles,
// circles and polygons around a reference point; a test asks whether a
// point (usually the mouse) lies in a named shape, optionally after moving
// the shape so that its reference point lies at an anchor. Also the
// geometry those tests use, a bounded integer distance and the random
// points of the ambient effects.
#pragma once

#include <cstdint>
#include <string>

#include "engine/p_lua.h"
#include "engine/p_vector.h"

namespace game {

// An anchor coordinate that leaves the shape where the file puts it.
constexpr int kNoAnchor = -10000;
// Vertices a polygon may have; a longer one is refused (logged, never tested).
constexpr int kMaxPolygonVertices = 100;

// The path of a file of the shared config folder: the engine state's
// `shared_config_dir` followed by the file name.
std::string SharedConfigFile(const std::string& file);

// The state "intersects.lua" runs in, created on first use.
p_engine::Lua::State& IntersectsState();
// Runs shared_config_dir .. "intersects.lua" into the intersects state; once
// at start, before the cover texts and cover nodes are loaded. Forgets which
// faulty shapes were already reported.
void LoadIntersectsFile();

// True when (x, y) lies in one of the shape's rectangles, circles or
// polygons, the shape moved to (posX, posY) unless one of them is kNoAnchor.
// An unknown group or shape answers false silently. A count beyond its
// array, a polygon of more than kMaxPolygonVertices or an unreadable shape
// is logged at Error once per shape and tests only what could be read.
bool PointInIntersect(const std::string& group, const std::string& name, int x, int y, int posX, int posY);
// The same over any state holding intersect groups (tests, the fuzzer).
bool PointInIntersectOf(p_engine::Lua::State& state, const std::string& group, const std::string& name, int x,
                        int y, int posX, int posY);
// A box, edges included.
struct IntersectBox {
    int64_t left = 0, top = 0, right = 0, bottom = 0;
};
// The box around every point PointInIntersectOf finds in the shape placed
// at (posX, posY); false when none can lie in it (unknown or unreadable
// shape, nothing but empty parts). Lets a search over the screen test only
// the points that can hit.
bool IntersectBoundsOf(p_engine::Lua::State& state, const std::string& group, const std::string& name, int posX,
                       int posY, IntersectBox* box);
// PointInIntersect at the mouse position, truncated toward zero.
bool MouseInIntersect(const std::string& group, const std::string& name, int posX, int posY);
// The same with a float anchor, truncated toward zero.
bool MouseInIntersectF(const std::string& group, const std::string& name, float posX, float posY);

// x <= px <= x + w and y <= py <= y + h: all four edges inside.
bool PointInRect(int px, int py, int x, int y, int w, int h);
// Strictly inside; nothing farther than 1999 pixels on an axis, and no
// radius of 2000 or more, ever contains a point.
bool PointInCircle(int px, int py, int cx, int cy, int r);
// Crossing parity over the n vertices; a point on an edge is decided by the
// other edges. Fewer than one vertex contains nothing.
bool PointInPolygon(float x, float y, const hgeVector* vertices, int n);

enum EdgeCrossingResult { kEdgeTouching = 0, kEdgeCrossing = 1, kEdgeInessential = 2 };
int EdgeCrossing(const hgeVector& point, const hgeVector& org, const hgeVector& dest);

enum PointClass {
    kPointLeft = 0,
    kPointRight = 1,
    kPointBeyond = 2,
    kPointBehind = 3,
    kPointBetween = 4,
    kPointOrigin = 5,
    kPointDestination = 6,
};
// Where c lies relative to the directed edge a -> b.
int ClassifyPoint(const hgeVector& a, const hgeVector& b, const hgeVector& c);

// Integer part of the distance; each axis difference counts as 1999 at most,
// and a distance of 1999 or more answers 0.
int IntDistance(int x1, int y1, int x2, int y2);
int IntDistanceF(float x1, float y1, float x2, float y2);

// Truncated toward zero; NaN gives 0 and values past the int range the
// nearest int.
int TruncToInt(float v);

// Where an effect appears: drawn from the effects' stream.
// (EffectRandomInt(x1, x2), EffectRandomInt(y1, y2)) of the truncated corners, x first.
hgeVector RandomPointBetween(float x1, float y1, float x2, float y2);
// Uniform in radius and in whole degrees (not over the disc's area).
hgeVector RandomPointInCircle(int cx, int cy, int radius);

}  // namespace game
