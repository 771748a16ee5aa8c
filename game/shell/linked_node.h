// The game's own node class: an animated main node (`bomb_node`) with any
// number of linked nodes that follow its animation, each placed at its own
// offset for every frame the main node shows, so attached parts move with
// the drawn frames.
#pragma once

#include <memory>
#include <vector>

#include "engine/p_image_node.h"
#include "engine/p_node.h"
#include "engine/p_vector.h"

namespace game {

// Node type of the class in NODES.
constexpr int kNodeLinked = 100;

class _G_LINKED_NODE : public p_engine::Node {
public:
    struct Linked {
        p_engine::NodePtr node;
        // One per animation frame, in the main node's local coordinates;
        // they repeat when the animation has more frames.
        std::vector<hgeVector> offsets;
    };

    _G_LINKED_NODE();
    ~_G_LINKED_NODE() override;

    // A new base node (name, place, layer, flags and FX of a new node) with
    // deep copies of the main node and the linked nodes.
    p_engine::NodePtr Clone() const override;
    // Keys `bomb_node` (an animated image node's id) and `framedata`
    // ({ node = id, displacement = { {x, y}, ... } } per linked node).
    void Load(const p_engine::Lua::StackValue& descriptor) override;
    // Advances the main node and the linked nodes, then places each linked
    // node at its offset for the main node's frame.
    void OnUpdate() override;
    // The main node at this node's transform, then the linked nodes over it
    // at the main node's.
    void OnRender() override;

    const std::shared_ptr<p_engine::AnimatedImageNode>& GetMainNode() const { return main_; }
    const std::vector<Linked>& GetLinked() const { return linked_; }

private:
    void SetParents();

    std::shared_ptr<p_engine::AnimatedImageNode> main_;
    std::vector<Linked> linked_;
};

// The creator registered for kNodeLinked.
p_engine::NodePtr CreateLinkedNode();
// Registers the class with the node factory; the entry point calls it once
// the engine has started. False when the type was already registered.
bool RegisterLinkedNodeType();

}  // namespace game
