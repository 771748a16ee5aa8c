// Picture nodes: an image node draws one sprite at its world transform; an
// animated image node shows the frame of its counter, optionally
// cross-fading from one frame into the next.
#pragma once

#include "engine/p_counter.h"
#include "engine/p_node.h"
#include "engine/p_sprite.h"

namespace p_engine {

class ImageNode : public Node {
public:
    ImageNode();
    explicit ImageNode(const Sprite& sprite);

    NodePtr Clone() const override;
    // Key `image`: an IMAGES id.
    void Load(const Lua::StackValue& descriptor) override;
    void OnRender() override;

    // Owners change the picture through it (texture rectangle, hot spot).
    Sprite& GetSprite() { return sprite_; }
    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(const Sprite& sprite) { sprite_ = sprite; }

protected:
    // Position of the sprite: the world position, rounded under pixel snap.
    void DrawPosition(float* x, float* y) const;
    void DrawSprite(float x, float y, float alpha);

    Sprite sprite_;
};

// Alphas of the two draws of a cross-fading frame change.
struct CrossFade {
    bool active = false;        // false: only the current frame is drawn
    float previousAlpha = 0;    // the frame before, drawn first
    float currentAlpha = 0;     // the frame now, drawn over it
};
// frameTime and elapsed in ms, window as a fraction of the frame time,
// alpha the node's world alpha.
CrossFade ComputeCrossFade(float frameTime, float elapsed, float window, float alpha);

class AnimatedImageNode : public ImageNode {
public:
    AnimatedImageNode() = default;

    NodePtr Clone() const override;
    // Keys `image`, `counter`, `die_with_anim_stop`, `alfa_window`.
    void Load(const Lua::StackValue& descriptor) override;
    void OnUpdate() override;
    void OnRender() override;

    Counter& GetCounter() { return counter_; }
    const Counter& GetCounter() const { return counter_; }
    void SetDieWithAnimStop(bool die) { dieWithAnimStop_ = die; }
    void SetAlphaWindow(float window) { alphaWindow_ = window; }
    float GetAlphaWindow() const { return alphaWindow_; }

private:
    Counter counter_;
    bool dieWithAnimStop_ = false;
    float alphaWindow_ = 0;
};

NodePtr CreateImageNode();
NodePtr CreateAnimatedImageNode();

}  // namespace p_engine
