// Node pools: short-lived scene nodes (a flying coin, a score text, a burst
// of sparks) kept under small integer ids, so that a screen can ask whether
// an effect has ended, remove it early, or clear everything when it closes.
// Both pools are fixed arrays embedded by value in their owners.
#pragma once

#include <string>

#include "engine/p_node.h"

namespace game {

// Ids run 1, 2, ..., kPoolIdWrap - 1, then 0, 1, ...: the counter wraps when
// it reaches kPoolIdWrap, which is never handed out.
constexpr int kPoolIdWrap = 999999999;
// The next id after `counter`.
int NextPoolId(int counter);

// Up to 1000 nodes in the engine's scene on a layer of the pool's own; a node
// added with an FX leaves the pool (and dies) when the FX ends.
struct _NODE_POOL_1000 {
    static constexpr int kSize = 1000;

    bool active[kSize] = {};
    int id[kSize] = {};
    // The last id handed out; 0 when nothing was added since the last reset.
    int counter = 0;
    // Render layer of every node added.
    int layer = 10;
    bool auto_remove[kSize] = {};
    p_engine::NodePtr node[kSize];

    // Frees every slot and sets the layer; the nodes stay in the scene, so
    // owners call RemoveAll first when nodes may be left.
    void Reset(int newLayer);
    // A new node of a NODES id, on the pool's layer at the depth of its id,
    // with the FX (when given) started and run from (x, y) to (x2, y2) or to
    // (0, 0) without hasEnd. The id, or -1 when all slots are in use.
    int Add(const std::string& nodeId, const std::string& fxId, bool hasStart, bool hasEnd, float x, float y,
            float x2, float y2);
    // The same for a deep duplicate of a node.
    int AddCopy(const p_engine::NodePtr& source, const std::string& fxId, bool hasStart, bool hasEnd, float x,
                float y, float x2, float y2);
    int AddFromTo(const std::string& nodeId, const std::string& fxId, float x, float y, float x2, float y2);
    int AddAt(const std::string& nodeId, const std::string& fxId, float x, float y);
    int AddSimple(const std::string& nodeId, const std::string& fxId);
    int AddCopyFromTo(const p_engine::NodePtr& source, const std::string& fxId, float x, float y, float x2,
                      float y2);
    int AddCopySimple(const p_engine::NodePtr& source, const std::string& fxId);

    // The lowest active slot holding the id, or -1.
    int Find(int poolId) const;
    bool IsGone(int poolId) const { return Find(poolId) < 0; }
    // Takes the node and its children out of the scene and frees the slot.
    void Remove(int poolId);
    // Every active slot removed as by Remove; the counter starts again.
    void RemoveAll();
    // Per frame from the owner's render step: frees the slots whose FX ended
    // (killing their nodes) or whose node died, then draws the pool's layer.
    void Update();

private:
    int Place(const p_engine::NodePtr& made, int slot, const std::string& fxId, bool hasStart, bool hasEnd,
              float x, float y, float x2, float y2);
    int FreeSlot() const;
};

// Up to 100 nodes outside the scene, drawn by their owner through the pool;
// a node leaves the pool when it is no longer alive.
struct _NODE_POOL_100 {
    static constexpr int kSize = 100;

    bool active[kSize] = {};
    int id[kSize] = {};
    int counter = 0;
    p_engine::NodePtr node[kSize];

    // The node as its descriptor gives it (no layer, depth or FX); the id or -1.
    int Add(const std::string& nodeId);
    // Add, then the node placed at (x, y) with its FX restarted there.
    int AddAt(const std::string& nodeId, float x, float y);
    int AddCopy(const p_engine::NodePtr& source);
    // Updates and draws every active node, then frees the slots of the dead.
    void Render();
    // Frees every slot; the node handles stay until the slots are reused.
    void Clear();

private:
    int FreeSlot() const;
    // Puts the node into the lowest free slot (there must be one); its index.
    int Take(const p_engine::NodePtr& made);
};

}  // namespace game
