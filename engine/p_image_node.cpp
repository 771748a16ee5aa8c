/*
 * Draws sprite nodes at their world transform. Animated nodes also step a counter each update and
 * show its frame, optionally blending the counter's previous frame into the current one.
 * ComputeCrossFade depends only on the counter's timing, so OnRender only chooses which frames to
 * draw and with which alpha. OnUpdate must run before OnRender for the drawn frame to match the
 * counter.
 */
#include "engine/p_image_node.h"

#include "engine/p_core.h"
#include "engine/p_data_readers.h"
#include "engine/p_node_pool.h"

namespace p_engine {

ImageNode::ImageNode() : sprite_(0, 0, 0, 1, 1) {}

ImageNode::ImageNode(const Sprite& sprite) : sprite_(sprite) {}

// The clone is a full copy, including the sprite's current frame and colour.
NodePtr ImageNode::Clone() const { return MakePooled<ImageNode>(*this); }

void ImageNode::Load(const Lua::StackValue& descriptor) {
    sprite_ = *p_engine::GetSprite(descriptor.GetField("image").ToString());
}

void ImageNode::DrawPosition(float* x, float* y) const {
    const NodeData& w = GetWorldData();
    *x = IsPixelSnap() ? RoundHalfUp(w.x) : w.x;
    *y = IsPixelSnap() ? RoundHalfUp(w.y) : w.y;
}

void ImageNode::DrawSprite(float x, float y, float alpha) {
    const NodeData& w = GetWorldData();
    sprite_.SetColor(ColorToARGB(w.r, w.g, w.b, alpha), -1);
    sprite_.RenderEx(x, y, w.angle, w.hscale, w.vscale);
}

void ImageNode::OnRender() {
    float x, y;
    DrawPosition(&x, &y);
    DrawSprite(x, y, GetWorldData().a);
}

// Example: frameTime 100, window 0.5, elapsed 10 gives t = 10 / 50 = 0.2, so the previous frame
// keeps the full alpha and the current one gets 0.4 × alpha. At elapsed 40, t = 0.8, so the
// current frame is full and the previous one falls to 0.4 × alpha. From elapsed 50 on, the fade is
// inactive.
CrossFade ComputeCrossFade(float frameTime, float elapsed, float window, float alpha) {
    CrossFade f;
    if (window <= 0 || frameTime <= 0 || elapsed / frameTime >= window) {
        f.currentAlpha = alpha;
        return f;
    }
    const float t = elapsed / (frameTime * window);
    f.active = true;
    f.previousAlpha = t >= 0.5f ? 2.0f * (1.0f - t) * alpha : alpha;
    f.currentAlpha = t < 0.5f ? 2.0f * t * alpha : alpha;
    return f;
}

NodePtr AnimatedImageNode::Clone() const { return MakePooled<AnimatedImageNode>(*this); }

void AnimatedImageNode::Load(const Lua::StackValue& descriptor) {
    ImageNode::Load(descriptor);
    counter_.Load(descriptor.GetField("counter").ToString());
    dieWithAnimStop_ = descriptor.GetField("die_with_anim_stop").ToBool();
    alphaWindow_ = static_cast<float>(descriptor.GetField("alfa_window").ToNumber());
}

// The frame is taken from the counter after it updates. With dieWithAnimStop_, the node kills
// itself on the update in which the counter reports its end.
void AnimatedImageNode::OnUpdate() {
    counter_.Update();
    sprite_.SetFrame(counter_.GetFrame());
    if (dieWithAnimStop_ && counter_.IsEnded()) Kill();
}

void AnimatedImageNode::OnRender() {
    float x, y;
    DrawPosition(&x, &y);
    // Without a fade window the frame's time is not needed: the frame is
    // drawn alone, as ComputeCrossFade would say.
    const CrossFade fade = alphaWindow_ <= 0 ? CrossFade{false, 0, GetWorldData().a}
                                             : ComputeCrossFade(counter_.GetFrameTime(), counter_.GetElapsed(),
                                                                alphaWindow_, GetWorldData().a);
    // The previous frame is drawn under the current one. The sprite is then set back to the
    // counter's frame, so the final draw and later calls see the current frame.
    if (fade.active) {
        sprite_.SetFrame(counter_.GetPreviousFrame());
        DrawSprite(x, y, fade.previousAlpha);
        sprite_.SetFrame(counter_.GetFrame());
    }
    DrawSprite(x, y, fade.currentAlpha);
}

NodePtr CreateImageNode() { return MakePooled<ImageNode>(); }

NodePtr CreateAnimatedImageNode() { return MakePooled<AnimatedImageNode>(); }

}  // namespace p_engine
