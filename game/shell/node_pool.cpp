/*
 * Two fixed-size pools of short-lived nodes, keyed by ids from NextPoolId. _NODE_POOL_1000 puts
 * each node into the engine scene on its layer, with a depth equal to its id; when an FX is given,
 * the slot is marked to be freed once the FX ends, and Update frees such slots and draws the
 * layer. _NODE_POOL_100 keeps its nodes out of the scene, and its Render updates and draws them
 * itself. In both pools a slot counts only while active is set, and ids are matched only against
 * active slots.
 */
#include "game/shell/node_pool.h"

#include "engine/p_node_factory.h"
#include "engine/p_scene_manager.h"

namespace game {

using p_engine::NodePtr;

// Example: counter 999999997 gives 999999998, and 999999998 (kPoolIdWrap - 1) gives 0, after which
// 1 follows.
int NextPoolId(int counter) { return counter >= kPoolIdWrap - 1 ? 0 : counter + 1; }

// ---- _NODE_POOL_1000

void _NODE_POOL_1000::Reset(int newLayer) {
    // Only the flags, counter and layer change: node handles, ids and scene membership stay as
    // they were.
    for (bool& a : active) a = false;
    counter = 0;
    layer = newLayer;
}

int _NODE_POOL_1000::FreeSlot() const {
    for (int i = 0; i < kSize; ++i)
        if (!active[i]) return i;
    return -1;
}

int _NODE_POOL_1000::Add(const std::string& nodeId, const std::string& fxId, bool hasStart, bool hasEnd, float x,
                         float y, float x2, float y2) {
    const int slot = FreeSlot();
    if (slot < 0) return -1;
    return Place(p_engine::GetNode(nodeId), slot, fxId, hasStart, hasEnd, x, y, x2, y2);
}

int _NODE_POOL_1000::AddCopy(const NodePtr& source, const std::string& fxId, bool hasStart, bool hasEnd, float x,
                             float y, float x2, float y2) {
    const int slot = FreeSlot();
    if (slot < 0) return -1;
    // A null source still fills the slot, with a plain node.
    NodePtr copy = source ? source->Duplicate(true) : p_engine::CreatePlainNode();
    return Place(copy, slot, fxId, hasStart, hasEnd, x, y, x2, y2);
}

int _NODE_POOL_1000::Place(const NodePtr& made, int slot, const std::string& fxId, bool hasStart, bool hasEnd,
                           float x, float y, float x2, float y2) {
    node[slot] = made;
    active[slot] = true;
    // Depth follows the id, so after the counter wraps or restarts, a new node gets a lower depth
    // than older ones.
    counter = NextPoolId(counter);
    id[slot] = counter;
    made->SetLayer(layer, true);
    made->SetZ(static_cast<float>(counter));
    // Without an FX the slot stays until the node dies or Remove is called; with one, Update frees
    // it when the FX ends.
    if (fxId.empty()) {
        auto_remove[slot] = false;
        if (hasStart) made->SetPosition(x, y, true);
    } else {
        auto_remove[slot] = true;
        made->StartFx(fxId);
        if (hasStart) {
            if (hasEnd)
                made->GetFx()->SetCoords(x, y, x2, y2, 1);
            else
                made->GetFx()->SetCoords(x, y, 0, 0, 1);
        }
    }
    p_engine::AddToScene(made, true, true);
    return counter;
}

int _NODE_POOL_1000::AddFromTo(const std::string& nodeId, const std::string& fxId, float x, float y, float x2,
                               float y2) {
    return Add(nodeId, fxId, true, true, x, y, x2, y2);
}

int _NODE_POOL_1000::AddAt(const std::string& nodeId, const std::string& fxId, float x, float y) {
    return Add(nodeId, fxId, true, false, x, y, 0, 0);
}

int _NODE_POOL_1000::AddSimple(const std::string& nodeId, const std::string& fxId) {
    return Add(nodeId, fxId, false, false, 0, 0, 0, 0);
}

int _NODE_POOL_1000::AddCopyFromTo(const NodePtr& source, const std::string& fxId, float x, float y, float x2,
                                   float y2) {
    return AddCopy(source, fxId, true, true, x, y, x2, y2);
}

int _NODE_POOL_1000::AddCopySimple(const NodePtr& source, const std::string& fxId) {
    return AddCopy(source, fxId, false, false, 0, 0, 0, 0);
}

int _NODE_POOL_1000::Find(int poolId) const {
    for (int i = 0; i < kSize; ++i)
        if (active[i] && id[i] == poolId) return i;
    return -1;
}

void _NODE_POOL_1000::Remove(int poolId) {
    const int slot = Find(poolId);
    if (slot < 0) return;
    // The node is not killed, and its handle stays in node[slot] until the slot is reused.
    p_engine::RemoveFromScene(node[slot], true, true);
    active[slot] = false;
}

void _NODE_POOL_1000::RemoveAll() {
    for (int i = 0; i < kSize; ++i) {
        if (!active[i]) continue;
        p_engine::RemoveFromScene(node[i], true, true);
        active[i] = false;
    }
    // Ids restart at 1, so an id kept from before RemoveAll can match a node added after it.
    counter = 0;
}

void _NODE_POOL_1000::Update() {
    for (int i = 0; i < kSize; ++i) {
        if (!active[i]) continue;
        if (auto_remove[i]) {
            const p_engine::FxPtr& fx = node[i]->GetFx();
            // An auto-removed node that has no FX counts as finished.
            if (!fx || fx->IsFinished()) {
                node[i]->Kill();
                active[i] = false;
            }
        } else if (!node[i]->IsAlive()) {
            active[i] = false;
        }
    }
    p_engine::RenderScene(layer);
}

// ---- _NODE_POOL_100

int _NODE_POOL_100::Take(const NodePtr& made) {
    for (int i = 0; i < kSize; ++i) {
        if (active[i]) continue;
        node[i] = made;
        active[i] = true;
        counter = NextPoolId(counter);
        id[i] = counter;
        return i;
    }
    return -1;
}

int _NODE_POOL_100::FreeSlot() const {
    for (int i = 0; i < kSize; ++i)
        if (!active[i]) return i;
    return -1;
}

int _NODE_POOL_100::Add(const std::string& nodeId) {
    // Checked before Take, so that Take's -1 is never used as an index.
    if (FreeSlot() < 0) return -1;
    return id[Take(p_engine::GetNode(nodeId))];
}

int _NODE_POOL_100::AddAt(const std::string& nodeId, float x, float y) {
    if (FreeSlot() < 0) return -1;
    const int slot = Take(p_engine::GetNode(nodeId));
    node[slot]->SetPosition(x, y, true);
    return id[slot];
}

int _NODE_POOL_100::AddCopy(const NodePtr& source) {
    if (FreeSlot() < 0) return -1;
    return id[Take(source ? source->Duplicate(true) : p_engine::CreatePlainNode())];
}

void _NODE_POOL_100::Render() {
    for (int i = 0; i < kSize; ++i) {
        if (!active[i]) continue;
        // A node that dies in this frame is still drawn in it.
        p_engine::UpdateAndRenderNode(node[i]);
        if (!node[i]->IsAlive()) active[i] = false;
    }
}

void _NODE_POOL_100::Clear() {
    // No node handle is released and no node is killed; counter 0 makes the ids start again at 1.
    for (bool& a : active) a = false;
    counter = 0;
}

}  // namespace game
