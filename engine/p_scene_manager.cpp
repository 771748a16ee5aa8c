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
        // It may come dead.
        sweep_ = true;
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
        sweep_ = true;
    }
    if (recursive)
        for (size_t i = 0; i < node->children_.size(); ++i) Remove(node->children_[i], true, true);
}

void SceneManager::Clear() {
    for (const NodePtr& node : list_) {
        node->inScene_ = false;
        node->removed_ = false;
    }
    // A node that clears the scene from its update is still running: the
    // walk releases the list when it ends.
    if (walking_)
        released_.insert(released_.end(), std::make_move_iterator(list_.begin()), std::make_move_iterator(list_.end()));
    list_.clear();
    ++generation_;
}

void SceneManager::Update() {
    // The nodes gone since the last update leave the list, the others keep
    // their order. They are moved to the end and released there.
    if (sweep_) {
        sweep_ = false;
        size_t kept = 0;
        for (size_t i = 0; i < list_.size(); ++i) {
            Node* node = list_[i].get();
            if (node->IsDeadOrRemoved()) {
                node->inScene_ = false;
                node->removed_ = false;
                continue;
            }
            if (kept != i) list_[kept].swap(list_[i]);
            ++kept;
        }
        list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(kept), list_.end());
    }

    // A node's update may add nodes (they wait for the next frame) or clear
    // the scene (the walk stops, and the cleared list lives until it has).
    const unsigned generation = generation_;
    const size_t count = list_.size();
    walking_ = true;
    for (size_t i = 0; i < count && generation_ == generation; ++i) list_[i]->Update(false);
    walking_ = false;
    released_.clear();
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
    // A sorted list holds each layer in one run: only that run is walked.
    size_t begin = 0, end = list_.size();
    if (!needsSort_) {
        const auto below = [layer](const NodePtr& n) { return n->layer_ < layer; };
        const auto upTo = [layer](const NodePtr& n) { return n->layer_ <= layer; };
        begin = static_cast<size_t>(std::partition_point(list_.begin(), list_.end(), below) - list_.begin());
        end = static_cast<size_t>(std::partition_point(list_.begin() + static_cast<std::ptrdiff_t>(begin),
                                                       list_.end(), upTo) -
                                  list_.begin());
    }
    // Node::Render(false), without the call.
    const size_t listed = list_.size();
    for (size_t i = begin; i < end && i < list_.size(); ++i) {
        Node* node = list_[i].get();
        if (node->layer_ == layer && node->visibleInWorld_) node->OnRender();
    }
    // Nodes added while drawing are drawn on their layer too.
    for (size_t i = std::max(end, listed); i < list_.size(); ++i) {
        Node* node = list_[i].get();
        if (node->layer_ == layer && node->visibleInWorld_) node->OnRender();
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
