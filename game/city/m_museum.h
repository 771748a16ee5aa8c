// The museum: a fixed building of the city that lights up under the mouse
// and leads to the treasures hall.
#pragma once

#include "engine/p_node.h"
#include "game/city/m_hover.h"

namespace game {

class _M_MUSEUM {
public:
    // The row of the draw list its two low lights go to.
    static constexpr int kLightRow = 413;

    bool active = false;
    _M_HOVER hover;

    void Init();
    // Its hover text again (the city has just reloaded them).
    void Start();
    void Update();
    void Render();
    void Control();

private:
    p_engine::NodePtr main_, light_[3];
};

_M_MUSEUM& CityMuseum();

}  // namespace game
