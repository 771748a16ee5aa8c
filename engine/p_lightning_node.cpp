/*
 * Builds a lightning bolt once per Load, as a chain of quads from a start point to an end point.
 * Each update moves the bolt's joints sideways with two travelling cosine waves. The update also
 * steps a state machine that fades the segments in from start to end, holds them, then fades them
 * out the same way. Segment corners are fixed at build time, offsets_ holds the per-joint
 * displacement, and OnRender adds the two together.
 */
#include "engine/p_lightning_node.h"

#include <algorithm>
#include <cmath>

#include "engine/p_core.h"
#include "engine/p_node_pool.h"
#include "engine/p_random_stream.h"

namespace p_engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kMaxStray = 0.5235988f;  // π/6: how far the path may bend off the line, seen from the end
constexpr int kMaxSegments = 1000;
// The image key replaces the default sprite only when it holds a string.
const int kLuaString = 4;

float Number(const Lua::StackValue& d, const char* key) {
    return static_cast<float>(d.GetField(key).ToNumber());
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

// Clones copy this pointer, so a node and its clones draw through the same sprite.
LightningNode::LightningNode() : sprite_(std::make_shared<Sprite>(0, 1.0f, 1.0f, 1.0f, 1.0f)) {}

NodePtr LightningNode::Clone() const { return MakePooled<LightningNode>(*this); }

void LightningNode::Load(const Lua::StackValue& d) {
    startX_ = Number(d, "start_x");
    startY_ = Number(d, "start_y");
    endX_ = Number(d, "end_x");
    endY_ = Number(d, "end_y");
    stayTime_ = Number(d, "stay_time");
    segmentLength_ = Number(d, "segment_length");
    segmentWidth_ = Number(d, "segment_width");
    deltaAngle_ = Number(d, "delta_angle");
    shapeAmplitude_ = Number(d, "shape_amplitude");
    shapeFreq_ = Number(d, "shape_freq");
    shapePhase_ = Number(d, "shape_phase");
    fadeSpeed_ = Number(d, "alfa1");
    fadeDelay_ = Number(d, "alfa2");
    amplitude_ = Number(d, "amplitude");
    frequency_ = Number(d, "frequency");
    velocity_ = Number(d, "velocity");
    amplitude2_ = Number(d, "amplitude2");
    frequency2_ = Number(d, "frequency2");
    velocity2_ = Number(d, "velocity2");
    Lua::StackValue image = d.GetField("image");
    if (image.Type() == kLuaString) sprite_ = p_engine::GetSprite(image.ToString());

    // Only these two angles are given in degrees; they are turned into radians before BuildBolt
    // uses them.
    deltaAngle_ = deltaAngle_ * kPi / 180.0f;
    shapeAmplitude_ = shapeAmplitude_ * kPi / 180.0f;
    state_ = kAppearing;
    time_ = 0;
    fadeOutTime_ = 0;
    BuildBolt();
}

// Walks from the start toward the end one segment length at a time and appends a quad per step.
// The loop stops once less than 1.75 segment lengths remain, or after kMaxSegments + 1 steps.
// Example: with a length of 100 and a segment length of 20, the loop ends when fewer than 35 units
// remain, and the closing segment covers the rest.
void LightningNode::BuildBolt() {
    segments_.clear();
    offsets_.clear();
    const hgeVector s(startX_, startY_);
    const hgeVector e(endX_, endY_);
    const hgeVector d = e - s;
    const float len = d.Length();
    // Ends in one point have no direction to build along (the edge would
    // divide by zero): such a bolt has no segments and draws nothing.
    if (!(len > 0.0f)) return;
    const float base = d.Angle();

    // The perpendicular of d, scaled to length segmentWidth_, so each quad is twice segmentWidth_
    // wide.
    const hgeVector p = hgeVector(-d.y, d.x) * (segmentWidth_ / len);
    hgeVector right = s + p;
    hgeVector left = s - p;
    hgeVector c = s;
    const float towardStart = std::atan2(s.x - e.x, s.y - e.y);
    const Color white(1, 1, 1, 1);
    for (int i = 0; (e - c).Length() >= 1.75f * segmentLength_ && i <= kMaxSegments; ++i) {
        const float a = base + shapeAmplitude_ * std::cos(shapeFreq_ / len * static_cast<float>(i) * segmentLength_) +
                        EffectRandomFloat(-deltaAngle_, deltaAngle_);
        hgeVector n = c + hgeVector(std::cos(a), std::sin(a)) * segmentLength_;

        // The new joint is seen from the end point. If its direction strays more than kMaxStray
        // from the direction toward the start, it is turned by the excess plus a jitter r of at
        // most π/32.
        hgeVector w = n - e;
        const float delta = std::atan2(w.x, w.y) - towardStart;
        const float r = EffectRandomFloat(-kPi / 32, kPi / 32);
        if (delta > kMaxStray)
            w.Rotate(delta - kMaxStray + r);
        else if (delta < -kMaxStray)
            w.Rotate(delta + kMaxStray + r);
        n = e + w;

        const hgeVector step = n - c;
        segments_.push_back({{right, left, left + step, right + step}, {white, white, white, white}});
        left += step;
        right += step;
        c = n;
    }
    // The closing segment's end edge collapses onto e, so the last quad narrows to a point at the
    // end.
    segments_.push_back({{right, left, e, e}, {white, white, white, white}});
    offsets_.assign(segments_.size(), hgeVector());
}

void LightningNode::Fade(float t, bool fadeOut) {
    for (size_t k = 0; k < segments_.size(); ++k) {
        // Segment k's start edge lags by k × fadeDelay_ and its end edge by k + 1. Example: with
        // delay 0.1, speed 5 and t 0.2, segment 0 runs from alpha 1 to 0.5, and segment 1 from 0.5
        // to 0. The fade thus sweeps from the start toward the end.
        const float start = (t - static_cast<float>(k) * fadeDelay_) * fadeSpeed_;
        const float end = (t - static_cast<float>(k + 1) * fadeDelay_) * fadeSpeed_;
        const float sa = Clamp01(fadeOut ? 1.0f - start : start);
        const float ea = Clamp01(fadeOut ? 1.0f - end : end);
        Segment& seg = segments_[k];
        seg.color[0] = seg.color[1] = Color(1, 1, 1, sa);
        seg.color[2] = seg.color[3] = Color(1, 1, 1, ea);
    }
}

void LightningNode::OnUpdate() {
    if (state_ == kGone) return;
    const float dt = GetFrameDelta();
    time_ += dt;
    fadeOutTime_ += dt;

    // Each joint's offset is perpendicular to the start-to-end line. velocity_ and velocity2_
    // delay each wave by that many seconds per joint, so the waves travel along the bolt.
    const float base = hgeVector(endX_ - startX_, endY_ - startY_).Angle();
    // The last offset stays (0, 0): the end point never moves.
    for (size_t k = 0; k + 1 < offsets_.size(); ++k) {
        const float kf = static_cast<float>(k);
        const float value = amplitude_ * std::cos((time_ - kf * velocity_) * frequency_) +
                            amplitude2_ * std::cos((time_ - kf * velocity2_) * frequency2_ + shapePhase_);
        offsets_[k] = hgeVector(0, value).Rotate(base);
    }

    // A bolt without segments has nothing to fade: each state passes at once.
    if (state_ == kAppearing) {
        Fade(time_, false);
        // The appearing state ends once the last segment's end edge is opaque, that is, when time_
        // ≥ segment count × fadeDelay_ + 1 / fadeSpeed_.
        if (segments_.empty() || segments_.back().color[3].a >= 1.0f) state_ = kStanding;
    }
    // time_ counts from Load, so the time spent appearing is part of stayTime_.
    if (state_ == kStanding && time_ > stayTime_) {
        state_ = kDisappearing;
        fadeOutTime_ = 0;
    }
    if (state_ == kDisappearing) {
        Fade(fadeOutTime_, true);
        // At kGone the update stops, but the segments remain and are still drawn with their final
        // alphas.
        if (segments_.empty() || segments_.back().color[3].a <= 0.0f) state_ = kGone;
    }
}

void LightningNode::OnRender() {
    for (size_t k = 0; k < segments_.size(); ++k) {
        const Segment& seg = segments_[k];
        // The start edge moves with the previous joint's offset and the end edge with its own, so
        // neighbouring quads stay joined. The first start edge gets no offset, so it stays on the
        // start point.
        const hgeVector p = k == 0 ? hgeVector() : offsets_[k - 1];
        const hgeVector q = offsets_[k];
        for (int v = 0; v < 4; ++v) sprite_->SetColor(seg.color[v].ColorToARGB(), v);
        const hgeVector v0 = seg.corner[1] + p;
        const hgeVector v1 = seg.corner[2] + q;
        const hgeVector v2 = seg.corner[3] + q;
        const hgeVector v3 = seg.corner[0] + p;
        sprite_->Render4V(v0.x, v0.y, v1.x, v1.y, v2.x, v2.y, v3.x, v3.y);
    }
}

NodePtr CreateLightningNode() { return MakePooled<LightningNode>(); }

}  // namespace p_engine
