/*
 * Runs a surf set. Load reads a background table and passes it through Init, then through SetRects
 * or the circle fields, then through SetParent. Init builds the numbered node and FX ids and makes
 * the first random draws of the target count and the chance. Each frame, Render calls Update,
 * whose Step advances the parent FX, frees slots whose surf has ended, spawns new surfs into free
 * slots at random, and redraws the target and chance when their periods pass. Render then draws
 * every used slot.
 */
#include "game/shell/surf_set.h"

#include <algorithm>

#include "engine/p_core.h"
#include "engine/p_node_factory.h"
#include "game/shell/game_time.h"
#include "game/shell/intersects.h"

namespace game {

using p_engine::Lua::StackValue;
using p_engine::kFxNoCoord;

void _SURFS::Load(const StackValue& table) {
    const std::string nodeBase = table.GetField("node").ToString();
    const int nodes = table.GetField("num_nodes").ToInt();
    const std::string fxBase = table.GetField("fx").ToString();
    const int fxs = table.GetField("num_fx").ToInt();
    const int minSurfs = table.GetField("min_surfs").ToInt();
    const int maxSurfs = table.GetField("max_surfs").ToInt();
    const int minSurfsTime = table.GetField("min_surfs_time").ToInt();
    const int maxSurfsTime = table.GetField("max_surfs_time").ToInt();
    const int minSurfsVer = table.GetField("min_surfs_ver").ToInt();
    const int maxSurfsVer = table.GetField("max_surfs_ver").ToInt();
    const int minSurfsVerTime = table.GetField("min_surfs_ver_time").ToInt();
    const int maxSurfsVerTime = table.GetField("max_surfs_ver_time").ToInt();
    const int everyTime = table.GetField("num_every_time").ToInt();
    const int commonTime = table.GetField("common_time").ToInt();

    StackValue rects = table.GetField("intersect_rect");
    // Both area shapes are read into locals first, because Init resets the set and must run before
    // the areas are stored.
    float start[4] = {0, 0, 0, 0}, end[4] = {0, 0, 0, 0};
    int startCircle[3] = {0, 0, 0}, endCircle[3] = {0, 0, 0};
    // Rectangle mode is chosen when intersect_rect is a table; otherwise intersect_col is read. In
    // both, start and endd hold four numbers for a rectangle or three for a circle.
    const bool rectMode = rects.IsTable();
    if (rectMode) {
        StackValue s = rects.GetField("start"), e = rects.GetField("endd");
        for (int i = 0; i < 4; ++i) {
            start[i] = static_cast<float>(s.GetIndex(i + 1).ToNumber());
            end[i] = static_cast<float>(e.GetIndex(i + 1).ToNumber());
        }
    } else {
        StackValue circles = table.GetField("intersect_col");
        StackValue s = circles.GetField("start"), e = circles.GetField("endd");
        for (int i = 0; i < 3; ++i) {
            startCircle[i] = s.GetIndex(i + 1).ToInt();
            endCircle[i] = e.GetIndex(i + 1).ToInt();
        }
    }
    const bool isParent = table.GetField("is_parent").ToBool();
    std::string parentName;
    int parentNum = 0;
    if (isParent) {
        parentName = table.GetField("parent_name").ToString();
        parentNum = table.GetField("parent_num").ToInt();
    }

    Init(nodeBase, nodes, fxBase, fxs, minSurfs, maxSurfs, minSurfsTime, maxSurfsTime, minSurfsVer, maxSurfsVer,
         minSurfsVerTime, maxSurfsVerTime, everyTime, commonTime);
    if (rectMode) {
        SetRects(start, end);
    } else {
        // The circle branch stores its areas and activates the set itself, as SetRects does for
        // rectangles.
        std::copy(startCircle, startCircle + 3, start_circle);
        std::copy(endCircle, endCircle + 3, end_circle);
        mode = kCircles;
        active = true;
    }
    // SetParent must come after Init, which clears has_parent.
    if (isParent) SetParent(parentName, parentNum);
}

void _SURFS::Init(const std::string& nodeBase, int nodes, const std::string& fxBase, int fxs, int minSurfs,
                  int maxSurfs, int minSurfsTime, int maxSurfsTime, int minSurfsVer, int maxSurfsVer,
                  int minSurfsVerTime, int maxSurfsVerTime, int everyTime, int commonTime) {
    // One id slot is held back. With nodes 25, only 19 ids are built, base_1 to base_19, and every
    // later array entry is emptied.
    num_nodes = std::min(nodes, kMaxIds - 1);
    num_fx = std::min(fxs, kMaxIds - 1);
    for (int i = 0; i < kMaxIds; ++i) {
        // Ids are numbered from 1: a nodeBase of "wave" gives "wave_1", "wave_2" and so on.
        node_ids[i] = i < num_nodes ? nodeBase + "_" + std::to_string(i + 1) : std::string();
        fx_ids[i] = i < num_fx ? fxBase + "_" + std::to_string(i + 1) : std::string();
    }
    for (bool& u : used) u = false;
    min_surfs = minSurfs;
    max_surfs = maxSurfs;
    min_surfs_time = minSurfsTime;
    max_surfs_time = maxSurfsTime;
    min_surfs_ver = minSurfsVer;
    max_surfs_ver = maxSurfsVer;
    min_surfs_ver_time = minSurfsVerTime;
    max_surfs_ver_time = maxSurfsVerTime;
    num_every_time = everyTime;
    // The draws read the min and max fields just set, so they must follow them.
    DrawTarget();
    DrawChance();
    common_time = commonTime;
    common_elapsed = 0;
    target_timer = 0;
    chance_timer = 0;
    // own_fx is started even without a parent, so that Step can read its position for every spawn;
    // only a parent set later gets it updated.
    own_fx.Start("nofx", kFxNoCoord, kFxNoCoord, kFxNoCoord, kFxNoCoord);
    active = false;
    has_parent = false;
}

void _SURFS::DrawTarget() {
    target = EffectRandomInt(min_surfs, max_surfs);
    target_period = EffectRandomInt(min_surfs_time, max_surfs_time);
}

void _SURFS::DrawChance() {
    chance = EffectRandomInt(min_surfs_ver, max_surfs_ver);
    chance_period = EffectRandomInt(min_surfs_ver_time, max_surfs_ver_time);
}

void _SURFS::SetRects(const float start[4], const float end[4]) {
    std::copy(start, start + 4, start_rect);
    std::copy(end, end + 4, end_rect);
    mode = kRectangles;
    active = true;
}

void _SURFS::SetParent(const std::string& name, int num) {
    has_parent = true;
    parent_name = name;
    parent_num = num;
}

hgeVector _SURFS::RandomPoint(bool start) const {
    if (mode == kCircles) {
        const int* c = start ? start_circle : end_circle;
        return RandomPointInCircle(c[0], c[1], c[2]);
    }
    const float* r = start ? start_rect : end_rect;
    return RandomPointBetween(r[0], r[1], r[2], r[3]);
}

void _SURFS::Update() { Step(p_engine::GetFrameDeltaMs(), -1.0f); }

// The given time drives both the millisecond timers and, in seconds, the parent FX: 16 ms gives
// 0.016.
void _SURFS::Update(int frameMs) { Step(frameMs, static_cast<float>(frameMs) * 0.001f); }

void _SURFS::Step(int frameMs, float frameSeconds) {
    if (!active) return;

    if (has_parent) {
        own_fx.Update(frameSeconds);
        // When the parent FX ends, a new one named parent_name, an underscore and a random number
        // is started, so the moving point keeps going.
        if (own_fx.IsFinished())
            own_fx.Start(parent_name + "_" + std::to_string(EffectRandomInt(0, parent_num) + 1), kFxNoCoord, kFxNoCoord,
                         kFxNoCoord, kFxNoCoord);
    }

    // live is recounted every frame. A used slot is freed when its node has no FX, its FX has
    // finished, or the node is no longer alive.
    live = 0;
    for (int i = 0; i < kSlots; ++i) {
        if (!used[i]) continue;
        const p_engine::FxPtr& fx = node[i]->GetFx();
        if (fx && !fx->IsFinished() && node[i]->IsAlive())
            ++live;
        else
            used[i] = false;
    }

    // With common_time > 0, elapsed time stops growing once past the limit, and every later frame
    // returns here. That ends spawning and also the target and chance redraws: with common_time
    // 5000, new surfs appear only during about the first five seconds. Slots already used are
    // still recounted above.
    if (common_time > 0) {
        if (common_elapsed <= common_time) common_elapsed += frameMs;
        if (common_elapsed > common_time) return;
    }

    // A wave spawns only below target and only when the chance comes up. It tries up to
    // num_every_time free slots and stops as soon as live reaches target.
    if (live < target && RandomChance(chance, 0)) {
        for (int k = 0; k < num_every_time; ++k) {
            int slot = 0;
            while (slot < kSlots && used[slot]) ++slot;
            // With all kSlots slots in use, the remaining tries of this wave do nothing.
            if (slot == kSlots) continue;
            node[slot] = p_engine::GetNode(node_ids[EffectRandomInt(0, num_nodes)]);
            node[slot]->StartFx(fx_ids[EffectRandomInt(0, num_fx)]);
            // Both points are offset by the parent FX's position, so the start and end areas move
            // with the parent.
            const hgeVector parent = own_fx.GetPosition();
            const hgeVector from = RandomPoint(true) + parent;
            const hgeVector to = RandomPoint(false) + parent;
            node[slot]->GetFx()->StartFromTo(from.x, from.y, to.x, to.y);
            used[slot] = true;
            if (++live >= target) break;
        }
    }

    // The two periods run independently. With target_period 1200 and 16 ms frames, the target is
    // redrawn on the frame where its timer first exceeds 1200, and the timer restarts from 0,
    // dropping the excess.
    target_timer += frameMs;
    if (target_timer > target_period) {
        DrawTarget();
        target_timer = 0;
    }
    chance_timer += frameMs;
    if (chance_timer > chance_period) {
        DrawChance();
        chance_timer = 0;
    }
}

void _SURFS::Render() {
    if (!active) return;
    Update();
    // Drawing follows Update, so slots freed this frame are not drawn.
    for (int i = 0; i < kSlots; ++i)
        if (used[i]) p_engine::UpdateAndRenderNode(node[i]);
}

}  // namespace game
