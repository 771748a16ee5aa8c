// The city's scenery: the background (water, river flow, surf, ground,
// coasts, wells; the mountain and the bridge sorted by depth) and the trees
// with lights whose brightness follows one shared light effect.
#pragma once

#include "engine/p_fx.h"
#include "engine/p_node.h"
#include "game/shell/surf_set.h"

namespace game {

class _M_BACK {
public:
    static constexpr int kSurfs = 8;

    void Init();
    // Water, river and coasts at once; the mountain and bridge into the draw list.
    void Render();

private:
    p_engine::NodePtr ground_, mountain_, bridge_, farwater_;
    p_engine::NodePtr water_[4];
    p_engine::NodePtr flow_[4];
    p_engine::NodePtr coast_[4];
    p_engine::NodePtr well_[6];
    _SURFS surfs_[kSurfs];
};

class _M_TREES {
public:
    static constexpr int kMaxTrees = 100;
    // Trees 21 to 24 stand where the castle's first upgrade builds.
    static constexpr int kFirstCleared = 20;
    static constexpr int kLastCleared = 23;

    void Init();
    void Update();
    void Render();
    int Count() const { return count_; }
    // Trees drawn under a castle upgrade count (tests).
    static bool Stands(int tree, int castleUpgrade);

private:
    int count_ = 0;
    p_engine::NodePtr tree_[kMaxTrees];
    p_engine::NodePtr light_[kMaxTrees];
    p_engine::Fx lightFx_;
};

_M_BACK& CityBack();
_M_TREES& CityTrees();

}  // namespace game
