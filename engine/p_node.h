// The scene node: the base of everything the engine draws. A node holds its
// transform three times (as described, current, and on screen), a layer,
// visibility and life flags, an optional FX that drives it, a parent and an
// ordered list of children. Nodes are shared: parents own their children.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/p_fx.h"
#include "engine/p_lua.h"
#include "engine/p_vector.h"

namespace p_engine {

// Position, depth, angle (radians), two scales and colour (0..1), in this
// order in memory.
struct NodeData {
    float x = 0, y = 0, z = 0;
    float angle = 0;
    float hscale = 1, vscale = 1;
    float r = 1, g = 1, b = 1, a = 1;
};

// Reads {x, y, z, angle, hscale, vscale, color = {a, r, g, b}} of a node
// descriptor. Missing numbers read as 0; a missing colour throws Lua::Error.
void ReadNodeData(const Lua::StackValue& t, NodeData& out);

class Node;
using NodePtr = std::shared_ptr<Node>;

class Node {
public:
    Node() = default;
    // Copies every field: the FX, the parent pointer, the children and the
    // scene flags are shared with the original. Duplicate makes real copies.
    Node(const Node& other);
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // A copy of the most derived class.
    virtual NodePtr Clone() const;
    // Reads the class's own descriptor keys.
    virtual void Load(const Lua::StackValue& descriptor);
    virtual void Die();
    // Per-frame work of the class.
    virtual void OnUpdate();
    // Draws the node alone at its world transform.
    virtual void OnRender();

    // Reads the keys every node has, then Load, then creates the children.
    void LoadDescriptor(const Lua::StackValue& descriptor);

    // restartFx: an FX starts anew at the point; otherwise only its start moves.
    void SetPosition(float x, float y, bool restartFx);
    hgeVector GetPosition() const { return hgeVector(local_.x, local_.y); }
    void SetAngle(float radians) { local_.angle = radians; }
    float GetAngle() const { return local_.angle; }
    void SetZ(float z);
    float GetZ() const { return local_.z; }
    void SetColor(float r, float g, float b, float a);
    void GetColor(float* r, float* g, float* b, float* a) const;
    void SetLocalData(const NodeData& data) { local_ = data; }
    const NodeData& GetLocalData() const { return local_; }
    const NodeData& GetBaseData() const { return base_; }
    // As of the last UpdateTransform.
    const NodeData& GetWorldData() const { return world_; }

    void SetLayer(int layer, bool recursive);
    int GetLayer() const { return layer_; }
    void SetVisible(bool visible) { visible_ = visible; }
    bool IsVisible() const { return visible_; }
    bool IsVisibleInWorld() const { return visibleInWorld_; }
    void SetPixelSnap(bool snap) { pixelSnap_ = snap; }
    bool IsPixelSnap() const { return pixelSnap_; }
    bool IsAlive() const { return alive_; }
    bool IsDeadOrRemoved() const { return removed_ || !alive_; }
    bool IsInScene() const { return inScene_; }
    void SetDieWithFxStop(bool die) { dieWithFxStop_ = die; }
    bool GetDieWithFxStop() const { return dieWithFxStop_; }

    const std::string& GetName() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }

    bool HasParent() const { return parent_ != nullptr; }
    Node* GetParent() const { return parent_; }
    void SetParent(Node* parent) { parent_ = parent; }
    // Empty handle when the index is out of range.
    NodePtr GetChild(int index) const;
    int GetChildCount() const { return static_cast<int>(children_.size()); }
    const std::vector<NodePtr>& GetChildren() const { return children_; }
    // Appends the child (not taken from a former parent). A child that is
    // this node or one of its ancestors is refused with an Error line.
    void AddChild(const NodePtr& child, bool addToScene);
    void RemoveChild(const NodePtr& child, bool removeFromScene);
    void RemoveAllChildren(bool removeFromScene);

    const FxPtr& GetFx() const { return fx_; }
    void StartFx(const std::string& fxId);

    // Die on this node and every descendant; the children stay attached.
    void Kill();
    void Update(bool recursive);
    void UpdateTransform(bool recursive);
    void Render(bool recursive);
    // A copy with its own FX; deep: with copies of the children as well.
    NodePtr Duplicate(bool deep) const;

private:
    friend class SceneManager;

    // What the scene reads of every node each frame comes first, together.
    NodeData local_;
    NodeData world_;
    int layer_ = 0;
    bool visibleInWorld_ = true;
    bool visible_ = true;
    bool pixelSnap_ = false;
    bool alive_ = true;
    bool inScene_ = false;
    bool removed_ = false;
    bool dieWithFxStop_ = false;
    Node* parent_ = nullptr;
    FxPtr fx_;
    std::vector<NodePtr> children_;
    NodeData base_;
    std::string name_;
};

// Updates, transforms and draws a node that is not in the scene, the way its
// owner does each frame.
void UpdateAndRenderNode(const NodePtr& node);

NodePtr CreatePlainNode();

}  // namespace p_engine
