/*
 * A scene node that draws an animated main image together with linked nodes that follow it. Each
 * linked node takes its position from its own offset list, indexed by the main animation's current
 * frame. Load builds the parts from a Lua description and Clone deep-copies them. Both then parent
 * the main node to this node and each linked node to the main node; the destructor undoes that.
 * OnUpdate advances every part before placing the linked nodes, and OnRender draws the main node
 * first, then the linked nodes in list order.
 */
#include "game/shell/linked_node.h"

#include "engine/p_data_readers.h"
#include "engine/p_log.h"
#include "engine/p_node_factory.h"
#include "engine/p_node_pool.h"

namespace game {
namespace {

// A node that is not an animated image is swapped for a fresh pooled one, so main_ always has the
// animated type after Load or Clone.
std::shared_ptr<p_engine::AnimatedImageNode> AsAnimated(const p_engine::NodePtr& node) {
    auto animated = std::dynamic_pointer_cast<p_engine::AnimatedImageNode>(node);
    return animated ? animated : p_engine::MakePooled<p_engine::AnimatedImageNode>();
}

}  // namespace

_G_LINKED_NODE::_G_LINKED_NODE() = default;

_G_LINKED_NODE::~_G_LINKED_NODE() {
    // Someone else may still hold the parts: they must not point at us.
    if (main_ && main_->GetParent() == this) main_->SetParent(nullptr);
    for (const Linked& l : linked_)
        if (l.node && l.node->GetParent() == main_.get()) l.node->SetParent(nullptr);
}

void _G_LINKED_NODE::SetParents() {
    main_->SetParent(this);
    for (const Linked& l : linked_) l.node->SetParent(main_.get());
}

p_engine::NodePtr _G_LINKED_NODE::Clone() const {
    auto copy = p_engine::MakePooled<_G_LINKED_NODE>();
    if (main_) copy->main_ = AsAnimated(main_->Duplicate(true));
    copy->linked_.reserve(linked_.size());
    for (const Linked& l : linked_) copy->linked_.push_back({l.node->Duplicate(true), l.offsets});
    // SetParents dereferences main_, so a copy without a main node leaves its linked nodes
    // unparented.
    if (copy->main_) copy->SetParents();
    return copy;
}

void _G_LINKED_NODE::Load(const p_engine::Lua::StackValue& d) {
    main_ = AsAnimated(
        p_engine::GetTypedNode(d.GetField("bomb_node").ToString(), p_engine::kNodeAnimatedImage));
    p_engine::Lua::StackValue frameData = d.GetField("framedata");
    const int n = frameData.Length();
    linked_.assign(static_cast<size_t>(n), Linked());
    for (int i = 1; i <= n; ++i) {
        p_engine::Lua::StackValue entry = frameData.GetIndex(i);
        Linked& l = linked_[static_cast<size_t>(i - 1)];
        const std::string id = entry.GetField("node").ToString();
        // A frame that names the node still being loaded gets a plain node in its place, so the
        // entry still exists.
        if (p_engine::IsNodeLoading(id)) {
            P_LOG(p_engine::LOG_ERROR, "linked_node", boost::format("node [%1%] lists itself as a frame") % id);
            l.node = p_engine::CreatePlainNode();
        } else {
            l.node = p_engine::GetNode(id);
        }
        p_engine::Lua::StackValue displacement = entry.GetField("displacement");
        const int m = displacement.Length();
        l.offsets.resize(static_cast<size_t>(m));
        // The offsets keep their order, so list entry j - 1 is the position used at main frame j -
        // 1.
        for (int j = 1; j <= m; ++j) p_engine::ReadPoint(displacement.GetIndex(j), l.offsets[static_cast<size_t>(j - 1)]);
    }
    SetParents();
}

void _G_LINKED_NODE::OnUpdate() {
    if (!main_) return;
    main_->Update(true);
    // The frame is read after the main node's update, so the linked nodes follow this tick's
    // frame.
    const int frame = main_->GetCounter().GetFrame();
    for (const Linked& l : linked_) l.node->Update(true);
    for (const Linked& l : linked_) {
        hgeVector at;
        if (!l.offsets.empty()) {
            // Counters may run through negative frames: wrap into the list.
            const int m = static_cast<int>(l.offsets.size());
            // For example, with 3 offsets and frame -1: (-1 % 3 + 3) % 3 = 2, the last offset. A
            // linked node with no offsets keeps the vector's default value.
            at = l.offsets[static_cast<size_t>((frame % m + m) % m)];
        }
        l.node->SetPosition(at.x, at.y, true);
    }
}

void _G_LINKED_NODE::OnRender() {
    if (!main_) return;
    // Each part's transform is refreshed right before it renders. The main node goes first because
    // the linked nodes are its children.
    main_->UpdateTransform(true);
    main_->Render(true);
    for (const Linked& l : linked_) {
        l.node->UpdateTransform(true);
        l.node->Render(true);
    }
}

p_engine::NodePtr CreateLinkedNode() { return p_engine::MakePooled<_G_LINKED_NODE>(); }

// Registers the pool-backed factory under kNodeLinked and returns the registration's result.
bool RegisterLinkedNodeType() { return p_engine::RegisterNodeType(kNodeLinked, CreateLinkedNode); }

}  // namespace game
