// The city's dwelling houses: each comes up on the map once the men total
// reaches its need, and then stands in depth order with a window light and
// two chimney smokes that switch on and off at random intervals, and a hover
// text. Houses take no clicks; inhabitants walk home to them.
#pragma once

#include <memory>

#include "engine/p_node.h"
#include "game/city/m_man_rules.h"
#include "game/shell/cover_text.h"

namespace p_engine {
class ParticleSystemNode;
}

namespace game {

class _M_HOUSES {
public:
    _COVERTEXT hover_texts;
    bool shown[kMaxHouses] = {};
    float center[kMaxHouses][2] = {};
    int house_count = 0;
    p_engine::NodePtr house[kMaxHouses];
    p_engine::NodePtr light[kMaxHouses];
    std::shared_ptr<p_engine::ParticleSystemNode> smoke1[kMaxHouses], smoke2[kMaxHouses];
    int need_men[kMaxHouses] = {};
    bool light_on[kMaxHouses] = {};
    int light_phase[kMaxHouses] = {};
    int light_elapsed[kMaxHouses] = {};
    int dark_range[2] = {0, 0};
    int lit_range[2] = {0, 0};
    bool smoke_on[kMaxHouses] = {};
    int smoke_phase[kMaxHouses] = {};
    int smoke_elapsed[kMaxHouses] = {};
    int no_smoke_range[2] = {0, 0};
    int smoke_range[2] = {0, 0};
    // Hidden by a standing port: no later ShowReached brings it back while
    // the port stands (the next start of the level chain decides again).
    bool port_hidden[kMaxHouses] = {};

    // From m_common and the profile; over 20 houses are cut with an Error line.
    void Init();
    // Brings up every house the men total reaches; the inhabitants choose
    // their work again when one came up.
    void ShowReached();
    // keep false: forgets the shown houses first (the profile keeps them).
    void Refresh(bool keep);
    void HideHouse(int index);
    void UpdateCoverTexts();
    void Update();
    void Render();
    void Control();
};

_M_HOUSES& CityHouses();

}  // namespace game
