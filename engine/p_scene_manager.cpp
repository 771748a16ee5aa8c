#include "engine/p_scene_manager.h"

#include <algorithm>

namespace p_engine {

SceneManager& SceneManager::Get() {
    static SceneManager scene;
    return scene;
}

void SceneManager::Add(const NodePtr& node, bool recursive, bool add) {
    if (!node) return;
    if (add && !node->inScene_) {
        // A node removed in this frame is still listed: keep its one entry.
        if (!node->removed_) list_.push_back(node);
        node->inScene_ = true;
        node->removed_ = false;
    }
    if (recursive)
        for (size_t i = 0; i < node->children_.size(); ++i) Add(node->children_[i], true, true);
    needsSort_ = true;
}

void SceneManager::Remove(const NodePtr& node, bool recursive, bool remove) {
    if (!node) return;
    if (remove && node->inScene_) {
        node->inScene_ = false;
        node->removed_ = true;
    }
    if (recursive)
        for (size_t i = 0; i < node->children_.size(); ++i) Remove(node->children_[i], true, true);
}

void SceneManager::Clear() {
    for (const NodePtr& node : list_) {
        node->inScene_ = false;
        node->removed_ = false;
    }
    list_.clear();
    ++generation_;
}

void SceneManager::Update() {
    auto gone = std::stable_partition(list_.begin(), list_.end(),
                                      [](const NodePtr& n) { return !n->IsDeadOrRemoved(); });
    for (auto it = gone; it != list_.end(); ++it) {
        (*it)->inScene_ = false;
        (*it)->removed_ = false;
    }
    list_.erase(gone, list_.end());

    // A node's update may add nodes (they wait for the next frame) or clear
    // the scene (the walk stops); each node is held while it runs.
    const unsigned generation = generation_;
    const size_t count = list_.size();
    for (size_t i = 0; i < count && generation_ == generation; ++i) {
        NodePtr node = list_[i];
        node->Update(false);
    }
    // Nodes added by the walk are drawn this frame: transform them as well.
    for (size_t i = 0; i < list_.size() && generation_ == generation; ++i) {
        if (!list_[i]->HasParent()) list_[i]->UpdateTransform(true);
    }

    if (needsSort_) {
        std::stable_sort(list_.begin(), list_.end(), [](const NodePtr& a, const NodePtr& b) {
            if (a->layer_ != b->layer_) return a->layer_ < b->layer_;
            return a->world_.z < b->world_.z;
        });
        needsSort_ = false;
    }
}

void SceneManager::Render(int layer) {
    for (size_t i = 0; i < list_.size(); ++i) {
        Node* node = list_[i].get();
        if (node->layer_ == layer) node->Render(false);
    }
}

void AddToScene(const NodePtr& node, bool recursive, bool add) { SceneManager::Get().Add(node, recursive, add); }

void RemoveFromScene(const NodePtr& node, bool recursive, bool remove) {
    SceneManager::Get().Remove(node, recursive, remove);
}

void ClearScene() { SceneManager::Get().Clear(); }

void UpdateScene() { SceneManager::Get().Update(); }

void RenderScene(int layer) { SceneManager::Get().Render(layer); }

void MarkSceneUnsorted() { SceneManager::Get().MarkUnsorted(); }

}  // namespace p_engine
