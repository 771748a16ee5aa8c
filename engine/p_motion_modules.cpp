/*
 * Moves an FX from a start point toward an end point in one of four ways: a straight line, a
 * heading steered by a curve of degrees over time, or a Catmull-Rom curve walked by distance.
 * CFXPathMotion and CFXRandomMotion differ only in how Start builds the control points it hands to
 * SetPoints. The shared spline code then walks segment_ and t_ in Update and reads them back in
 * PositionAt and GetProgress. A module is built by its static Create from a Lua data table, and
 * the singleton factory maps the table's "type" number to that creator. Start must run before
 * Update, and a clone keeps the settings drawn at Create.
 */
#include "engine/p_motion_modules.h"

#include <cmath>

#include "engine/p_anim_param.h"
#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "engine/p_random_stream.h"
#include "engine/p_vector.h"

namespace p_engine {

namespace {

// Degrees to radians, pi / 180.
constexpr float kDegToRad = 0.017453292f;

// Uniform Catmull-Rom between p1 and p2: t = 0 gives p1 and t = 1 gives p2, while p0 and p3 only
// shape the tangents.
float CatmullRom(float p0, float p1, float p2, float p3, float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    return 0.5f * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                   (3 * p1 - p0 - 3 * p2 + p3) * t3);
}

float Distance(float ax, float ay, float bx, float by) {
    float dx = bx - ax, dy = by - ay;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// ---- linear

std::unique_ptr<CFXMotionModule> CFXLinearMotion::Create(const Lua::StackValue&) {
    return std::make_unique<CFXLinearMotion>();
}

std::unique_ptr<CFXMotionModule> CFXLinearMotion::Clone() const {
    return std::make_unique<CFXLinearMotion>(*this);
}

void CFXLinearMotion::Start(float x, float y, float ex, float ey) {
    x_ = x;
    y_ = y;
    ex_ = ex;
    ey_ = ey;
    float dx = ex - x, dy = ey - y;
    distance_ = std::sqrt(dx * dx + dy * dy);
    // With start equal to end, the direction stays zero and IsRunning is false at once, since 0 <
    // 0 fails.
    if (distance_ == 0) {
        ux_ = uy_ = 0;
        angle_ = 0;
    } else {
        ux_ = dx / distance_;
        uy_ = dy / distance_;
        angle_ = std::atan2(dy, dx);
    }
    travelled_ = 0;
}

void CFXLinearMotion::Update(float dt, float velocity) {
    travelled_ += dt * velocity;
    // The clamp makes GetX land exactly on the end and progress stop at 1. With distance 10,
    // velocity 100 and dt 0.2, 20 is held to 10.
    if (travelled_ > distance_) travelled_ = distance_;
}

bool CFXLinearMotion::IsRunning() const { return travelled_ < distance_; }
float CFXLinearMotion::GetX() const { return x_ + travelled_ * ux_; }
float CFXLinearMotion::GetY() const { return y_ + travelled_ * uy_; }
float CFXLinearMotion::GetAngle() const { return angle_; }
float CFXLinearMotion::GetProgress() const { return distance_ == 0 ? 0.0f : travelled_ / distance_; }

// ---- heading

std::unique_ptr<CFXMotionModule> CFXHeadingMotion::Create(const Lua::StackValue& data) {
    if (!data.IsTable()) return nullptr;
    FxChannel heading = ParseFxParameter(data);
    // A table without a set channel still gives a module, and a null heading moves it along angle
    // 0, toward +x.
    if (!heading.IsSet()) return std::make_unique<CFXHeadingMotion>(nullptr);
    return std::make_unique<CFXHeadingMotion>(heading.function);
}

std::unique_ptr<CFXMotionModule> CFXHeadingMotion::Clone() const {
    return std::make_unique<CFXHeadingMotion>(*this);
}

void CFXHeadingMotion::Start(float x, float y, float, float) {
    x_ = x;
    y_ = y;
    clock_ = 0;
}

float CFXHeadingMotion::Heading() const { return heading_ ? heading_(clock_) * kDegToRad : 0.0f; }

void CFXHeadingMotion::Update(float dt, float velocity) {
    // The clock advances before the curve is sampled, so each step uses the heading at the end of
    // its interval.
    clock_ += dt;
    float a = Heading();
    x_ += std::cos(a) * dt * velocity;
    y_ += std::sin(a) * dt * velocity;
}

float CFXHeadingMotion::GetAngle() const { return Heading(); }

// ---- spline follower

void CFXSplineMotion::SetPoints(const std::vector<Point>& points) {
    points_ = points;
    lengths_.clear();
    segment_ = 0;
    t_ = 0;
    total_ = 0;
    // lengths_ holds cumulative chord lengths, not curve lengths. Points (0,0), (3,4), (3,10) give
    // 5 and 11, with total_ 11.
    for (size_t i = 1; i < points_.size(); ++i) {
        total_ += Distance(points_[i - 1].first, points_[i - 1].second, points_[i].first, points_[i].second);
        lengths_.push_back(total_);
    }
    // Without a segment there is nothing to walk.
    finished_ = lengths_.empty();
}

float CFXSplineMotion::SegmentLength(size_t i) const {
    return i == 0 ? lengths_[0] : lengths_[i] - lengths_[i - 1];
}

CFXSplineMotion::Point CFXSplineMotion::PositionAt(float t) const {
    // A finished walk rests on the last point; with no points at all it rests on the origin.
    if (finished_) return points_.empty() ? Point(0, 0) : points_.back();
    size_t i = segment_;
    size_t last = points_.size() - 1;
    // At the ends the neighbour points are repeated, so the first segment uses p1 as p0 and the
    // last uses the last point as p3.
    const Point& p0 = points_[i == 0 ? 0 : i - 1];
    const Point& p1 = points_[i];
    const Point& p2 = points_[i + 1];
    const Point& p3 = points_[i + 2 <= last ? i + 2 : last];
    return Point(CatmullRom(p0.first, p1.first, p2.first, p3.first, t),
                 CatmullRom(p0.second, p1.second, p2.second, p3.second, t));
}

float CFXSplineMotion::GetX() const { return PositionAt(t_).first; }
float CFXSplineMotion::GetY() const { return PositionAt(t_).second; }

namespace {
// Ten steps make about one distance s; far more means the curve barely moves.
constexpr int kMaxStepsPerUpdate = 10000;
}  // namespace

void CFXSplineMotion::Update(float dt, float velocity) {
    if (finished_) return;
    Point start = PositionAt(t_);
    float s = dt * velocity;
    if (s <= 0) return;
    // This t step covers about a tenth of s along the chord. With s = 5 and a 50-long segment, the
    // step is 0.01.
    float step = s / (SegmentLength(segment_) * 10);
    // An FX easing to a stop asks for steps below the float resolution of t;
    // once t stops moving the point has gone as far as it can this frame.
    for (int n = 0; n < kMaxStepsPerUpdate; ++n) {
        float next = t_ + step;
        if (next == t_) return;
        t_ = next;
        // Crossing t = 1 moves to the next segment at t = 0, dropping the overshoot, and the step
        // is rescaled to that segment's length.
        if (t_ > 1) {
            ++segment_;
            t_ = 0;
            if (segment_ >= lengths_.size()) {
                finished_ = true;
                return;
            }
            step = s / (SegmentLength(segment_) * 10);
        }
        Point p = PositionAt(t_);
        // The distance is measured straight from where this frame began, not along the curve.
        if (Distance(start.first, start.second, p.first, p.second) >= s) return;
    }
}

float CFXSplineMotion::GetAngle() const {
    Point a = PositionAt(t_);
    // The direction is the chord to a point 0.01 further in t on the same segment's formula.
    Point b = PositionAt(t_ + 0.01f);
    return std::atan2(b.second - a.second, b.first - a.first);
}

float CFXSplineMotion::GetProgress() const {
    if (finished_) return 1;
    // Control points that all coincide have no length to measure against.
    if (total_ <= 0) return 0;
    // Progress is counted in chord lengths. With lengths 5 and 11, segment 1 at t 0.5 gives (5 +
    // 3) / 11.
    float before = segment_ == 0 ? 0.0f : lengths_[segment_ - 1];
    return (before + (lengths_[segment_] - before) * t_) / total_;
}

void CFXSplineMotion::Rewind() {
    segment_ = 0;
    t_ = 0;
    // The control points stay, so a rewound walk retraces the same curve.
    finished_ = lengths_.empty();
}

// ---- path

std::unique_ptr<CFXMotionModule> CFXPathMotion::Create(const Lua::StackValue& data) {
    if (!data.IsTable()) return nullptr;
    std::vector<Point> offsets;
    Lua::StackValue path = data.GetField("start_path");
    if (path.IsTable()) {
        // start_path is a flat x1, y1, x2, y2 list; halving floors, so a trailing odd number is
        // dropped.
        int n = path.Length() / 2;
        for (int k = 0; k < n; ++k) {
            offsets.emplace_back(static_cast<float>(path.GetIndex(2 * k + 1).ToNumber()),
                                 static_cast<float>(path.GetIndex(2 * k + 2).ToNumber()));
        }
    }
    return std::make_unique<CFXPathMotion>(std::move(offsets));
}

std::unique_ptr<CFXMotionModule> CFXPathMotion::Clone() const { return std::make_unique<CFXPathMotion>(*this); }

void CFXPathMotion::Start(float x, float y, float ex, float ey) {
    std::vector<Point> points;
    points.reserve(offsets_.size() + 2);
    points.emplace_back(x, y);
    for (const Point& o : offsets_) points.emplace_back(x + o.first, y + o.second);
    // This holds only when there are offsets, because the start alone is one point.
    if (points.size() >= 2) {
        Point last = points.back();
        Point prev = points[points.size() - 2];
        float step = Distance(prev.first, prev.second, last.first, last.second);
        if (step < 10) step = 10;
        hgeVector u(ex - last.first, ey - last.second);
        u *= InvSqrt(u.Dot(u));
        float length = Distance(last.first, last.second, ex, ey);
        // The extension starts three steps past the last path point.
        for (int k = 3; k * step < length; ++k) {
            points.emplace_back(last.first + u.x * k * step, last.second + u.y * k * step);
        }
    }
    points.emplace_back(ex, ey);
    SetPoints(points);
}

// ---- random bend

std::unique_ptr<CFXMotionModule> CFXRandomMotion::Create(const Lua::StackValue& data) {
    if (!data.IsTable()) return nullptr;
    auto m = std::make_unique<CFXRandomMotion>();
    m->rmin_ = static_cast<float>(data.GetField("rmin").ToNumber());
    m->rmax_ = static_cast<float>(data.GetField("rmax").ToNumber());
    m->angleDir_ = static_cast<float>(data.GetField("angle_dir").ToNumber());
    m->angleSpread_ = static_cast<float>(data.GetField("angle_spread").ToNumber());
    m->r_ = EffectRandomFloat(m->rmin_, m->rmax_);
    // The bend is drawn once here, in degrees within angleDir ± angleSpread / 2, and kept by every
    // Start and clone.
    m->bend_ = EffectRandomFloat(m->angleDir_ - m->angleSpread_ / 2, m->angleDir_ + m->angleSpread_ / 2) * kDegToRad;
    return m;
}

std::unique_ptr<CFXMotionModule> CFXRandomMotion::Clone() const {
    return std::make_unique<CFXRandomMotion>(*this);
}

void CFXRandomMotion::Start(float x, float y, float ex, float ey) {
    float d = Distance(x, y, ex, ey);
    // The angle points from the end back through the start, so a bend of 0 puts the bend point
    // behind the start. With start (0,0), end (10,0) and r_ 0.5, it lands at (-5,0).
    float a = std::atan2(y - ey, x - ex) + bend_;
    Point bend(x + std::cos(a) * r_ * d, y + std::sin(a) * r_ * d);
    SetPoints({Point(x, y), bend, Point(ex, ey)});
}

// ---- registry

MotionModuleFactory::MotionModuleFactory() {
    // Register can replace these kinds or add others.
    creators_[1] = &CFXLinearMotion::Create;
    creators_[2] = &CFXHeadingMotion::Create;
    creators_[3] = &CFXPathMotion::Create;
    creators_[4] = &CFXRandomMotion::Create;
}

MotionModuleFactory& MotionModuleFactory::Instance() {
    // A function-local static is built once, on first use.
    static MotionModuleFactory factory;
    return factory;
}

void MotionModuleFactory::Register(int kind, Creator creator) { creators_[kind] = std::move(creator); }

std::unique_ptr<CFXMotionModule> MotionModuleFactory::CreateMotionModule(const Lua::StackValue& motion) const {
    // An unknown kind or an empty creator gives null; a known creator receives only the "data"
    // subtable.
    auto it = creators_.find(motion.GetField("type").ToInt());
    if (it == creators_.end() || !it->second) return nullptr;
    return it->second(motion.GetField("data"));
}

}  // namespace p_engine
