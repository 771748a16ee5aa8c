#include "engine/p_node.h"

#include <algorithm>

#include "engine/p_data_readers.h"
#include "engine/p_log.h"
#include "engine/p_node_factory.h"
#include "engine/p_node_pool.h"
#include "engine/p_scene_manager.h"

namespace p_engine {

void ReadNodeData(const Lua::StackValue& t, NodeData& out) {
    out.x = static_cast<float>(t.GetField("x").ToNumber());
    out.y = static_cast<float>(t.GetField("y").ToNumber());
    out.z = static_cast<float>(t.GetField("z").ToNumber());
    out.angle = static_cast<float>(t.GetField("angle").ToNumber());
    out.hscale = static_cast<float>(t.GetField("hscale").ToNumber());
    out.vscale = static_cast<float>(t.GetField("vscale").ToNumber());
    Color c;
    ReadColor(t.GetField("color"), c);
    out.r = c.r;
    out.g = c.g;
    out.b = c.b;
    out.a = c.a;
}

Node::Node(const Node& other) = default;

Node::~Node() {
    // A child may have moved on to another parent; only ours forget us.
    for (const NodePtr& child : children_)
        if (child && child->parent_ == this) child->parent_ = nullptr;
}

NodePtr Node::Clone() const { return MakePooled<Node>(*this); }

void Node::Load(const Lua::StackValue&) {}

void Node::Die() {
    alive_ = false;
    // A listed node is in scene or removed; a copy that kept the flags
    // only costs one sweep.
    if (inScene_ || removed_) SceneManager::Get().MarkDeparture();
}

void Node::OnUpdate() {}

void Node::OnRender() {}

void Node::LoadDescriptor(const Lua::StackValue& descriptor) {
    name_ = descriptor.GetField("id").ToString();
    Lua::StackValue data = descriptor.GetField("node_data");
    ReadNodeData(data, base_);
    layer_ = data.GetField("layer").ToInt();
    local_ = base_;

    std::string fxId = descriptor.GetField("fx").ToString();
    if (!fxId.empty()) {
        StartFx(fxId);
        Lua::StackValue end = descriptor.GetField("fx_end_coords");
        if (end.IsTable()) {
            hgeVector e;
            ReadPoint(end, e);
            fx_->StartFromTo(local_.x, local_.y, e.x, e.y);
        }
    }
    dieWithFxStop_ = descriptor.GetField("die_with_fx_stop").ToBool();

    Load(descriptor);

    Lua::StackValue children = descriptor.GetField("children");
    if (!children.IsTable()) return;
    int count = children.Length();
    for (int i = 1; i <= count; ++i) {
        std::string id = children.GetIndex(i).ToString();
        // A descriptor reached again while it loads would nest without end.
        if (IsNodeLoading(id)) {
            P_LOG(LOG_ERROR, "p_node", boost::format("node [%1%] lists itself as a child") % id);
            continue;
        }
        AddChild(GetNode(id), true);
    }
}

void Node::SetPosition(float x, float y, bool restartFx) {
    local_.x = x;
    local_.y = y;
    if (!fx_) return;
    if (restartFx)
        fx_->StartAt(x, y);
    else
        fx_->SetCoords(x, y, kFxNoCoord, kFxNoCoord, 0);
}

void Node::SetZ(float z) {
    if (inScene_ && z != local_.z) MarkSceneUnsorted();
    local_.z = z;
}

void Node::SetColor(float r, float g, float b, float a) {
    local_.r = r;
    local_.g = g;
    local_.b = b;
    local_.a = a;
}

void Node::GetColor(float* r, float* g, float* b, float* a) const {
    *r = local_.r;
    *g = local_.g;
    *b = local_.b;
    *a = local_.a;
}

void Node::SetLayer(int layer, bool recursive) {
    // A node removed in this frame is still listed and drawn.
    if ((inScene_ || removed_) && layer != layer_) MarkSceneUnsorted();
    layer_ = layer;
    if (recursive)
        for (const NodePtr& child : children_) child->SetLayer(layer, true);
}

NodePtr Node::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return NodePtr();
    return children_[static_cast<size_t>(index)];
}

void Node::AddChild(const NodePtr& child, bool addToScene) {
    if (!child) return;
    // Updating, drawing or killing a node that contains itself never ends. A
    // node may be listed under several parents, so the parent pointers do not
    // name every ancestor: look for this node below the child instead.
    std::vector<const Node*> open{child.get()};
    while (!open.empty()) {
        const Node* n = open.back();
        open.pop_back();
        if (n == this) {
            P_LOG(LOG_ERROR, "p_node",
                  boost::format("node [%1%] can't be a child of itself or of its descendant [%2%]") %
                      child->name_ % name_);
            return;
        }
        for (const NodePtr& c : n->children_) open.push_back(c.get());
    }
    children_.push_back(child);
    child->parent_ = this;
    if (addToScene && inScene_) AddToScene(child, true, true);
}

void Node::RemoveChild(const NodePtr& child, bool removeFromScene) {
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    // A child that has moved on to another parent keeps that one.
    if (child->parent_ == this) child->parent_ = nullptr;
    if (removeFromScene) RemoveFromScene(child, true, true);
}

void Node::RemoveAllChildren(bool removeFromScene) {
    for (const NodePtr& child : children_) {
        if (child->parent_ == this) child->parent_ = nullptr;
        if (removeFromScene) RemoveFromScene(child, true, true);
    }
    children_.clear();
}

void Node::StartFx(const std::string& fxId) { fx_ = MakePooled<Fx>(fxId, local_.x, local_.y); }

void Node::Kill() {
    Die();
    for (const NodePtr& child : children_) child->Kill();
}

void Node::Update(bool recursive) {
    OnUpdate();

    auto dead = std::stable_partition(children_.begin(), children_.end(),
                                      [](const NodePtr& c) { return c->IsAlive(); });
    for (auto it = dead; it != children_.end(); ++it)
        if ((*it)->parent_ == this) (*it)->parent_ = nullptr;
    children_.erase(dead, children_.end());

    if (fx_) {
        fx_->Update(-1.0f);
        hgeVector pos = fx_->GetPosition();
        local_.x = pos.x;
        local_.y = pos.y;
        local_.angle = fx_->GetAngle();
        local_.hscale = fx_->GetHScale();
        // Without a curve of its own the vertical scale is the horizontal one.
        local_.vscale = fx_->GetChannel(Fx::kVScale).IsSet() ? fx_->GetVScale() : local_.hscale;
        Color c = fx_->GetColor();
        local_.r = c.r;
        local_.g = c.g;
        local_.b = c.b;
        local_.a = c.a;
        if (dieWithFxStop_ && fx_->IsFinished()) Kill();
    }

    if (!recursive) return;
    // By index, holding each child: an update may change this list.
    for (size_t i = 0; i < children_.size(); ++i) {
        NodePtr child = children_[i];
        child->Update(true);
    }
}

void Node::UpdateTransform(bool recursive) {
    NodeData p;
    if (parent_) {
        p = parent_->world_;
        if (parent_->layer_ != layer_) p.z = 0;
    }
    hgeVector v(local_.x * p.hscale, local_.y * p.vscale);
    v.Rotate(p.angle);
    world_.x = p.x + v.x;
    world_.y = p.y + v.y;
    world_.angle = p.angle + local_.angle;
    world_.hscale = p.hscale * local_.hscale;
    world_.vscale = p.vscale * local_.vscale;
    world_.r = p.r * local_.r;
    world_.g = p.g * local_.g;
    world_.b = p.b * local_.b;
    world_.a = p.a * local_.a;
    float z = p.z + local_.z;
    if (z != world_.z && inScene_) MarkSceneUnsorted();
    world_.z = z;
    visibleInWorld_ = visible_ && (!parent_ || parent_->visibleInWorld_);

    if (!recursive) return;
    for (const NodePtr& child : children_) child->UpdateTransform(true);
}

void Node::Render(bool recursive) {
    if (visibleInWorld_) OnRender();
    if (!recursive) return;
    for (const NodePtr& child : children_) child->Render(true);
}

NodePtr Node::Duplicate(bool deep) const {
    NodePtr c = Clone();
    if (c->fx_) c->fx_ = MakePooled<Fx>(*c->fx_);
    c->children_.clear();
    // The copy is in no parent's list and not listed in the scene: sharing
    // the original's parent pointer and scene flags would leave it dangling
    // and keep AddToScene from ever listing it.
    c->parent_ = nullptr;
    c->inScene_ = false;
    c->removed_ = false;
    if (deep)
        for (const NodePtr& child : children_) c->AddChild(child->Duplicate(true), true);
    return c;
}

void UpdateAndRenderNode(const NodePtr& node) {
    if (!node) return;
    node->Update(true);
    node->UpdateTransform(true);
    if (!node->IsVisibleInWorld()) return;
    node->OnRender();
    for (const NodePtr& child : node->GetChildren()) child->Render(true);
}

NodePtr CreatePlainNode() { return MakePooled<Node>(); }

}  // namespace p_engine
