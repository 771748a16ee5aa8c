// Lightning node: an electric bolt between two fixed screen points, a chain
// of textured quads along a randomly bent path whose joints quiver sideways
// every frame, fading in and out from its start to its end.
#pragma once

#include <vector>

#include "engine/p_data_readers.h"
#include "engine/p_node.h"
#include "engine/p_sprite.h"
#include "engine/p_vector.h"

namespace p_engine {

class LightningNode : public Node {
public:
    enum State { kAppearing = 0, kStanding = 1, kDisappearing = 2, kGone = 3 };

    // Corners 0 and 1: the start edge (0 right of the way, 1 left); corners
    // 2 and 3: the end edge (2 left, 3 right). One colour per corner.
    struct Segment {
        hgeVector corner[4];
        Color color[4];
    };

    LightningNode();

    NodePtr Clone() const override;
    // Keys `start_x`, `start_y`, `end_x`, `end_y`, `stay_time`,
    // `segment_length`, `segment_width`, `delta_angle`, `shape_amplitude`,
    // `shape_freq`, `shape_phase`, `alfa1`, `alfa2`, `amplitude`,
    // `frequency`, `velocity`, `amplitude2`, `frequency2`, `velocity2`, `image`.
    void Load(const Lua::StackValue& descriptor) override;
    void OnUpdate() override;
    // In screen coordinates: the node's own transform does not apply.
    void OnRender() override;

    int GetState() const { return state_; }
    float GetTime() const { return time_; }
    const std::vector<Segment>& GetSegments() const { return segments_; }
    const std::vector<hgeVector>& GetOffsets() const { return offsets_; }
    const SpritePtr& GetSprite() const { return sprite_; }

private:
    void BuildBolt();
    // Alphas of each segment's edges: start edge s, end edge e, from the
    // time since the fade began; fadeOut counts down from 1 instead of up.
    void Fade(float t, bool fadeOut);

    float segmentLength_ = 0;
    float segmentWidth_ = 0;
    float shapeAmplitude_ = 0;  // radians
    float shapeFreq_ = 0;
    float shapePhase_ = 0;
    float deltaAngle_ = 0;      // radians
    float fadeSpeed_ = 0;       // per second
    float fadeDelay_ = 0;       // seconds a segment
    float amplitude_ = 0, frequency_ = 0, velocity_ = 0;
    float amplitude2_ = 0, frequency2_ = 0, velocity2_ = 0;
    float startX_ = 0, startY_ = 0, endX_ = 0, endY_ = 0;
    int state_ = kAppearing;
    float time_ = 0;
    float fadeOutTime_ = 0;
    float stayTime_ = 0;
    std::vector<Segment> segments_;
    std::vector<hgeVector> offsets_;
    SpritePtr sprite_;
};

NodePtr CreateLightningNode();

}  // namespace p_engine
