// A scrolling strip: one picture that scrolls endlessly inside its own
// rectangle (fog over a landscape, water along a coast). The picture's
// texture rectangle is cut at a moving offset and the two pieces are drawn
// swapped, so the picture wraps without a seam and without moving its frame.
// Level backgrounds load strips from their "effect_wave_" tables.
#pragma once

#include <memory>
#include <string>

#include "engine/p_image_node.h"
#include "engine/p_lua.h"

namespace game {

// Milliseconds of one scroll step.
constexpr int kScrollStepMs = 10;

struct _G_BACK_SCROLLER {
    enum Direction { kLeft = 1, kRight = 2, kUp = 3, kDown = 4 };

    bool active = false;
    // Milliseconds not yet used for steps.
    int accumulator = 0;
    std::shared_ptr<p_engine::ImageNode> node;
    int dir = 0;
    // Top-left corner of the strip on the screen.
    float x = 0, y = 0;
    // Pixels per step.
    float vel = 0;
    // Along the scroll axis: 0 <= offset < size moving right or down,
    // 0 < offset <= size moving left or up, once a step has run.
    float offset = 0;
    // The sprite's size and texture corner when the strip was set up.
    float height = 0, width = 0;
    float tx = 0, ty = 0;

    // Keys `node` (an image node id), `start_pos` {x, y}, `vel`, `dir`. A
    // missing `start_pos` throws the Lua wrapper's error.
    void Load(const p_engine::Lua::StackValue& table);
    void Init(const std::string& nodeId, float px, float py, float velocity, int direction);
    // Once a frame from the owner's render step: steps, then draws the pieces.
    void Render();
    // Advances the offset by this frame's time.
    void Step();
    // The same for a given frame time.
    void Step(int frameMs);
    // The state of a newly built strip: inactive, no node.
    void Reset();
};

}  // namespace game
