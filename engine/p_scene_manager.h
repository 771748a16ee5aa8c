// The scene: nodes that the engine itself updates and draws each frame,
// kept in draw order (layer, then world depth; stable for equal keys).
#pragma once

#include <vector>

#include "engine/p_node.h"

namespace p_engine {

class SceneManager {
public:
    // The process-wide scene, created on first use.
    static SceneManager& Get();

    void Add(const NodePtr& node, bool recursive, bool add);
    void Remove(const NodePtr& node, bool recursive, bool remove);
    void Clear();
    void Update();
    void Render(int layer);
    void MarkUnsorted() { needsSort_ = true; }
    // A listed node died: the next update sweeps the list.
    void MarkDeparture() { sweep_ = true; }

    // Every listed node in list order, removed ones included until the next update.
    const std::vector<NodePtr>& Nodes() const { return list_; }

private:
    SceneManager() = default;

    std::vector<NodePtr> list_;
    // False only while the list is in draw order.
    bool needsSort_ = false;
    // False only while no listed node can be dead or removed: a quiet frame
    // reads no node to find the ones that left.
    bool sweep_ = false;
    // The update walk runs; what Clear drops meanwhile waits in released_.
    bool walking_ = false;
    std::vector<NodePtr> released_;
    // Bumped by Clear, so an update walk notices a scene emptied under it.
    unsigned generation_ = 0;
};

void AddToScene(const NodePtr& node, bool recursive, bool add);
void RemoveFromScene(const NodePtr& node, bool recursive, bool remove);
void ClearScene();
void UpdateScene();
void RenderScene(int layer);
void MarkSceneUnsorted();

}  // namespace p_engine
