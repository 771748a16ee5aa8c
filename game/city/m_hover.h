// The hover highlight of a map element (a building, the castle, the
// museum): a cover node that lights up while the mouse is on the element's
// shape of intersect group "map" and fades out when it leaves, and for the
// castle and the museum a sparkle that follows the mouse. One element at
// most takes the mouse in a control step (the city's hover_taken flag).
#pragma once

#include <memory>
#include <string>

#include "engine/p_node.h"

namespace p_engine {
class ParticleSystemNode;
}

namespace game {

struct _M_HOVER {
    bool hovered = false;
    bool unhovering = false;
    p_engine::NodePtr cover;
    // Empty for the buildings.
    std::shared_ptr<p_engine::ParticleSystemNode> sparkle;

    // The sparkle "m_mousecover_in", stopped until hovered.
    void MakeSparkle();
    // Hovered by the mouse on the shape when no element took it first;
    // true when this element has the mouse in this step.
    bool Control(const std::string& shape);
    // The fade-out ends with the cover's effect.
    void Update();
    // The cover on the top row while lit or fading, the sparkle at the mouse.
    void Render();
    // Idle at once (a city reset).
    void Clear();
};

}  // namespace game
