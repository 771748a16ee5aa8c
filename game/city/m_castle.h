// The castle on the map: its main node and the small nodes of the part
// chosen at each upgrade step, a hover highlight with a sparkle, a hover
// text, and a click that leads to the castle screen.
#pragma once

#include <vector>

#include "engine/p_node.h"
#include "game/city/m_build.h"
#include "game/city/m_hover.h"
#include "game/shell/game_config.h"

namespace game {

class _M_CASTLE {
public:
    static constexpr int kMaxSteps = kMaxCastleUpgrades;
    static constexpr size_t kMaxPartNodes = 10;

    bool active = false;
    _M_HOVER hover;
    // The nodes of the part built at each upgrade step.
    std::vector<CityNode> parts[kMaxSteps];

    void Init();
    // The parts from the profile again; celebrate: a part was just built.
    void Start(bool celebrate);
    void Update();
    void Render();
    void Control();
    // Upgrade steps the castle has (m_castle.max_upgrades, at most 50).
    int Steps() const { return steps_; }

private:
    void LoadParts();
    void SetCoverText();

    p_engine::NodePtr main_;
    int steps_ = 0;
};

_M_CASTLE& CityCastle();

}  // namespace game
