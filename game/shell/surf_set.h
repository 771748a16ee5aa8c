// A surf set: short-lived decoration nodes spawned at random (waves rolling
// onto a beach, falling leaves, bubbles). Each surf is a node of one of
// several ids, moved by one of several FXs from a random point of a start
// area to one of an end area, and gone when its FX ends. How many live at
// once, and how eagerly new ones appear, is drawn at random and drawn again
// at random intervals. A set may follow a moving "parent" FX, so that its
// surfs are born around a moving point. Level backgrounds load sets from
// their "effect_surf_" tables.
#pragma once

#include <string>

#include "engine/p_fx.h"
#include "engine/p_lua.h"
#include "engine/p_node.h"

namespace game {

struct _SURFS {
    static constexpr int kSlots = 200;
    // Node and FX ids: at most kMaxIds - 1 of each are built.
    static constexpr int kMaxIds = 20;
    enum Mode { kRectangles = 0, kCircles = 1 };

    bool active = false;
    // Milliseconds since the target and the chance were last drawn.
    int target_timer = 0, chance_timer = 0;
    int num_nodes = 0, num_fx = 0;
    int min_surfs = 0, max_surfs = 0, min_surfs_time = 0, max_surfs_time = 0;
    // Live surfs the set aims at, and milliseconds until it is drawn again.
    int target = 0;
    int target_period = 0;
    int live = 0;
    int min_surfs_ver = 0, max_surfs_ver = 0, min_surfs_ver_time = 0, max_surfs_ver_time = 0;
    // A surf wave starts with a chance of 1 in `chance` per tick.
    int chance = 0;
    int chance_period = 0;
    int num_every_time = 0;
    // Id k + 1 at index k.
    std::string node_ids[kMaxIds];
    std::string fx_ids[kMaxIds];
    int mode = kRectangles;
    float start_rect[4] = {0, 0, 0, 0}, end_rect[4] = {0, 0, 0, 0};
    int start_circle[3] = {0, 0, 0}, end_circle[3] = {0, 0, 0};
    bool used[kSlots] = {};
    p_engine::NodePtr node[kSlots];
    bool has_parent = false;
    std::string parent_name;
    int parent_num = 0;
    // The parent FX; the surfs start around its position.
    p_engine::Fx own_fx;
    // Spawning stops once the summed frame time passes common_time (> 0).
    int common_time = 0;
    int common_elapsed = 0;

    // Reads the set's table (see the level backgrounds' "effect_surf_"
    // tables) and activates the set. A table with neither `intersect_rect`
    // nor `intersect_col` throws the Lua wrapper's error.
    void Load(const p_engine::Lua::StackValue& table);
    // Ids, numbers and the first random draws; leaves the set inactive and
    // without parent.
    void Init(const std::string& nodeBase, int nodes, const std::string& fxBase, int fxs, int minSurfs, int maxSurfs,
              int minSurfsTime, int maxSurfsTime, int minSurfsVer, int maxSurfsVer, int minSurfsVerTime,
              int maxSurfsVerTime, int everyTime, int commonTime);
    // Rectangle mode with these areas {x1, y1, x2, y2}; activates the set.
    void SetRects(const float start[4], const float end[4]);
    void SetParent(const std::string& name, int num);
    // The per-frame step with this frame's time.
    void Update();
    // The same for a given frame time.
    void Update(int frameMs);
    // Once a frame from the owner's render step: Update, then every surf.
    void Render();

private:
    // frameSeconds -1 advances the parent FX by the engine's frame delta.
    void Step(int frameMs, float frameSeconds);
    hgeVector RandomPoint(bool start) const;
    void DrawTarget();
    void DrawChance();
};

}  // namespace game
