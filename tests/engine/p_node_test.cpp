/*
 * Tests the scene-graph Node. UpdateTransform composes a parent's world data into its children,
 * and the tree keeps its child lists, parent pointers and cycle checks. Kill defers removal to the
 * parent's next Update, UpdateAndRenderNode orders updates before draws, an FX drives local data,
 * and Duplicate copies. GetNode reads the descriptor keys. Tests that use Lua first reset the
 * global NODES and FX tables, EngineFixture gathers logged errors, and HeadlessEngine runs frames
 * of a set length.
 */
#include "engine/p_node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_scene_manager.h"
#include "platform/graphics.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/headless_engine.h"

using namespace p_engine;

namespace {

constexpr float kPi = 3.14159265f;

// Records its updates and draws in a shared journal.
class Probe : public Node {
public:
    Probe(std::vector<std::string>* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    NodePtr Clone() const override { return std::make_shared<Probe>(*this); }
    void OnUpdate() override { journal_->push_back("u:" + tag_); }
    void OnRender() override { journal_->push_back("r:" + tag_); }

private:
    std::vector<std::string>* journal_;
    std::string tag_;
};

// Only x and y are set. The other fields keep their defaults, which the no-parent case relies on
// to leave a child's position unchanged.
NodeData At(float x, float y) {
    NodeData d;
    d.x = x;
    d.y = y;
    return d;
}

// An ASSERT here returns only from the helper, so the calling test carries on after a Lua error.
void RunLua(const std::string& code) { ASSERT_EQ(0, Lua::GetEngineLuaState()->DoString(code, "test")); }

// Fresh descriptor tables for one test.
void ResetTables() { RunLua("NODES = {} FX = {}"); }

}  // namespace

TEST(NodeTransform, ChildLandsUnderParentTransform) {
    struct Case {
        const char* what;
        NodeData parent;
        float childX, childY;
        float worldX, worldY;
    };
    NodeData turned = At(100, 100);
    turned.angle = kPi / 2;
    turned.hscale = 2;
    NodeData stretched = At(100, 100);
    stretched.hscale = 2;
    stretched.vscale = 3;
    NodeData flipped = At(100, 100);
    flipped.angle = kPi;
    // Each child is scaled, then turned, then offset. Quarter turn: (10, 0) scales to (20, 0),
    // turns to (0, 20) and lands at (100, 120). Stretched: (10, 10) becomes (20, 30), then (120,
    // 130). Half turn: (10, 5) becomes (-10, -5), then (90, 95).
    const Case cases[] = {
        {"quarter turn, scaled along x before turning", turned, 10, 0, 100, 120},
        {"scales per axis", stretched, 10, 10, 120, 130},
        {"half turn", flipped, 10, 5, 90, 95},
        {"no parent transform", NodeData(), 10, 5, 10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NodePtr parent = CreatePlainNode();
        NodePtr child = CreatePlainNode();
        parent->SetLocalData(c.parent);
        child->SetLocalData(At(c.childX, c.childY));
        parent->AddChild(child, false);
        // Passing true recurses, so each child's world data is rebuilt from its parent's freshly
        // computed world data.
        parent->UpdateTransform(true);
        EXPECT_NEAR(c.worldX, child->GetWorldData().x, 1e-3f);
        EXPECT_NEAR(c.worldY, child->GetWorldData().y, 1e-3f);
    }
}

// Angles add (0.5 + 0.25) and scales multiply per axis (2 * 3, 4 * 0.5). Colour channels multiply,
// with unset channels defaulting to 1, so b = 1 and a = 0.5 * 0.5.
TEST(NodeTransform, AnglesAddScalesAndColoursMultiply) {
    NodePtr parent = CreatePlainNode();
    NodePtr child = CreatePlainNode();
    NodePtr grandchild = CreatePlainNode();
    parent->AddChild(child, false);
    child->AddChild(grandchild, false);
    NodeData p;
    p.angle = 0.5f;
    p.hscale = 2;
    p.vscale = 4;
    p.r = 0.5f;
    p.a = 0.5f;
    parent->SetLocalData(p);
    NodeData c;
    c.angle = 0.25f;
    c.hscale = 3;
    c.vscale = 0.5f;
    c.g = 0.5f;
    c.a = 0.5f;
    child->SetLocalData(c);
    grandchild->SetLocalData(At(1, 0));
    parent->UpdateTransform(true);

    const NodeData& w = child->GetWorldData();
    EXPECT_FLOAT_EQ(0.75f, w.angle);
    EXPECT_FLOAT_EQ(6.0f, w.hscale);
    EXPECT_FLOAT_EQ(2.0f, w.vscale);
    EXPECT_FLOAT_EQ(0.5f, w.r);
    EXPECT_FLOAT_EQ(0.5f, w.g);
    EXPECT_FLOAT_EQ(1.0f, w.b);
    EXPECT_FLOAT_EQ(0.25f, w.a);
    // The grandchild composes through both: one unit along x, scaled by 6, turned by 0.75.
    EXPECT_NEAR(6 * std::cos(0.75f), grandchild->GetWorldData().x, 1e-4f);
    EXPECT_NEAR(6 * std::sin(0.75f), grandchild->GetWorldData().y, 1e-4f);
    EXPECT_FLOAT_EQ(0.25f, grandchild->GetWorldData().a);
}

TEST(NodeTransform, HiddenParentHidesDescendantsFromNextUpdate) {
    NodePtr parent = CreatePlainNode();
    NodePtr child = CreatePlainNode();
    NodePtr grandchild = CreatePlainNode();
    parent->AddChild(child, false);
    child->AddChild(grandchild, false);
    parent->UpdateTransform(true);
    parent->SetVisible(false);
    EXPECT_TRUE(grandchild->IsVisibleInWorld()) << "world data change only on a transform update";
    // World visibility is recomputed down the chain only by UpdateTransform. The children's own
    // flags stay true throughout.
    parent->UpdateTransform(true);
    EXPECT_FALSE(child->IsVisibleInWorld());
    EXPECT_FALSE(grandchild->IsVisibleInWorld());
    EXPECT_TRUE(child->IsVisible());
    EXPECT_TRUE(grandchild->IsVisible());
    parent->SetVisible(true);
    parent->UpdateTransform(true);
    EXPECT_TRUE(grandchild->IsVisibleInWorld());
}

// World z adds the parent's z, 5 + 1 = 6, only while both nodes share a layer. After the child
// moves to layer 3, its world z is its own 1.
TEST(NodeTransform, DepthInheritedOnlyWithinALayer) {
    NodePtr parent = CreatePlainNode();
    NodePtr child = CreatePlainNode();
    parent->AddChild(child, false);
    parent->SetZ(5);
    child->SetZ(1);
    parent->UpdateTransform(true);
    EXPECT_FLOAT_EQ(6.0f, child->GetWorldData().z);
    child->SetLayer(3, false);
    parent->UpdateTransform(true);
    EXPECT_FLOAT_EQ(1.0f, child->GetWorldData().z);
}

TEST(NodeChildren, ListOperations) {
    NodePtr parent = CreatePlainNode();
    NodePtr a = CreatePlainNode(), b = CreatePlainNode(), c = CreatePlainNode();
    for (const NodePtr& n : {a, b, c}) parent->AddChild(n, false);
    // Indices that are negative or past the end return nullptr.
    EXPECT_EQ(nullptr, parent->GetChild(-1));
    EXPECT_EQ(nullptr, parent->GetChild(3));
    EXPECT_EQ(c, parent->GetChild(2));

    parent->RemoveChild(b, false);
    ASSERT_EQ(2, parent->GetChildCount());
    EXPECT_EQ(a, parent->GetChild(0));
    EXPECT_EQ(c, parent->GetChild(1));
    EXPECT_FALSE(b->HasParent());

    // Passing true also sets the layer of each child.
    parent->SetLayer(7, true);
    EXPECT_EQ(7, a->GetLayer());
    EXPECT_EQ(7, c->GetLayer());

    // A child added elsewhere too belongs to its latest parent.
    NodePtr other = CreatePlainNode();
    other->AddChild(c, false);
    // Clearing the children resets only the parent pointers that still name this node, so c keeps
    // other as its parent.
    parent->RemoveAllChildren(false);
    EXPECT_EQ(0, parent->GetChildCount());
    EXPECT_FALSE(a->HasParent());
    EXPECT_EQ(other.get(), c->GetParent());
    other->RemoveChild(c, false);
    EXPECT_FALSE(c->HasParent());
}

TEST(NodeChildren, DestroyedParentLeavesNoPointerBehind) {
    NodePtr child = CreatePlainNode();
    {
        NodePtr parent = CreatePlainNode();
        parent->AddChild(child, false);
        ASSERT_TRUE(child->HasParent());
    }
    // The child's parent link does not keep the parent alive. Once the last owner drops the
    // parent, HasParent reports false.
    EXPECT_FALSE(child->HasParent());
    child->UpdateTransform(true);  // would read the freed parent
}

TEST(NodeChildren, NodeThatWouldContainItselfIsRefused) {
    testsupport::EngineFixture env;
    NodePtr root = CreatePlainNode();
    NodePtr child = CreatePlainNode();
    NodePtr grandchild = CreatePlainNode();
    root->AddChild(child, false);
    child->AddChild(grandchild, false);

    // Listed under a second parent, the grandchild's parent pointer names
    // only the last one; the root is still above it through the child.
    NodePtr other = CreatePlainNode();
    other->AddChild(grandchild, false);

    // root is above grandchild through child, so this is refused. child adding itself is refused
    // too, and each refusal logs one error.
    grandchild->AddChild(root, false);
    child->AddChild(child, false);
    EXPECT_EQ(2u, env.Errors().size());
    EXPECT_EQ(0, grandchild->GetChildCount());
    EXPECT_EQ(1, child->GetChildCount());
    // Every walk over the tree still ends.
    root->Update(true);
    root->UpdateTransform(true);
    // Kill still reaches grandchild through child's list, even though the grandchild's parent
    // pointer names other.
    root->Kill();
    EXPECT_FALSE(grandchild->IsAlive());
}

TEST(NodeKill, KillsDescendantsThatStayUntilTheParentUpdates) {
    std::vector<std::string> journal;
    NodePtr root = std::make_shared<Probe>(&journal, "root");
    NodePtr a = std::make_shared<Probe>(&journal, "a");
    NodePtr b = std::make_shared<Probe>(&journal, "b");
    NodePtr c = std::make_shared<Probe>(&journal, "c");
    NodePtr bChild = std::make_shared<Probe>(&journal, "b1");
    root->AddChild(a, false);
    root->AddChild(b, false);
    root->AddChild(c, false);
    b->AddChild(bChild, false);

    // Kill marks b and its whole subtree dead at once, but leaves them listed.
    b->Kill();
    EXPECT_FALSE(b->IsAlive());
    EXPECT_FALSE(bChild->IsAlive());
    EXPECT_TRUE(root->IsAlive());
    EXPECT_TRUE(b->IsDeadOrRemoved());
    EXPECT_EQ(3, root->GetChildCount()) << "killed children stay until the parent's update";
    EXPECT_EQ(1, b->GetChildCount());

    // The parent's update drops dead children before updating the rest, so neither b nor b1 logs
    // an update.
    root->Update(true);
    ASSERT_EQ(2, root->GetChildCount());
    EXPECT_EQ(a, root->GetChild(0));
    EXPECT_EQ(c, root->GetChild(1));
    EXPECT_FALSE(b->HasParent());
    EXPECT_EQ((std::vector<std::string>{"u:root", "u:a", "u:c"}), journal);
}

TEST(NodeRender, OwnerDrawsVisibleTreeInListOrder) {
    std::vector<std::string> journal;
    NodePtr root = std::make_shared<Probe>(&journal, "root");
    NodePtr a = std::make_shared<Probe>(&journal, "a");
    NodePtr a1 = std::make_shared<Probe>(&journal, "a1");
    NodePtr b = std::make_shared<Probe>(&journal, "b");
    root->AddChild(a, false);
    a->AddChild(a1, false);
    root->AddChild(b, false);

    // The whole tree is updated depth first before anything is drawn, and draws follow the same
    // child-list order.
    UpdateAndRenderNode(root);
    EXPECT_EQ((std::vector<std::string>{"u:root", "u:a", "u:a1", "u:b", "r:root", "r:a", "r:a1", "r:b"}), journal);

    journal.clear();
    a->SetVisible(false);
    // A hidden node is still updated, but neither it nor its subtree is drawn.
    UpdateAndRenderNode(root);
    EXPECT_EQ((std::vector<std::string>{"u:root", "u:a", "u:a1", "u:b", "r:root", "r:b"}), journal);

    journal.clear();
    root->SetVisible(false);
    UpdateAndRenderNode(root);
    EXPECT_EQ((std::vector<std::string>{"u:root", "u:a", "u:a1", "u:b"}), journal) << "updated, not drawn";
}

TEST(NodeFx, DrivesTheLocalTransformButNotDepth) {
    ResetTables();
    // Each curve here holds one value. 90 degrees is read as pi/2 radians. Colour curves use 0 to
    // 255, and 127.9 comes out as 127/255, so the value is truncated. No vscale or r curve is
    // given.
    RunLua(R"(FX.t_pose = {
        angle = {type = 1, data = {0, 90, 90}},
        hscale = {type = 1, data = {0, 2, 2}},
        color_a = {type = 1, data = {0, 127.9, 127.9}},
        color_g = {type = 1, data = {0, 0, 0}},
    })");
    NodePtr node = CreatePlainNode();
    node->SetPosition(30, 40, false);
    node->SetZ(7);
    node->StartFx("t_pose");
    // The update writes the FX values into local data. Position and z stay the node's own.
    node->Update(false);
    const NodeData& l = node->GetLocalData();
    EXPECT_FLOAT_EQ(30, l.x);
    EXPECT_FLOAT_EQ(40, l.y);
    EXPECT_FLOAT_EQ(7, l.z);
    EXPECT_NEAR(kPi / 2, l.angle, 1e-5f);
    EXPECT_FLOAT_EQ(2, l.hscale);
    EXPECT_FLOAT_EQ(2, l.vscale) << "no vscale curve: the hscale curve";
    EXPECT_FLOAT_EQ(127.0f / 255.0f, l.a);
    EXPECT_FLOAT_EQ(0, l.g);
    // r has no curve and keeps its default of 1.
    EXPECT_FLOAT_EQ(1, l.r);

    // Moving the node moves the FX's start, which the next update takes over.
    node->SetPosition(50, 60, false);
    node->SetAngle(0);
    node->Update(false);
    EXPECT_FLOAT_EQ(50, node->GetLocalData().x);
    EXPECT_FLOAT_EQ(60, node->GetLocalData().y);
    EXPECT_NEAR(kPi / 2, node->GetLocalData().angle, 1e-5f) << "the FX holds the angle";
}

TEST(NodeFx, SetPositionRestartsOrOnlyMovesTheFx) {
    ResetTables();
    RunLua("FX.t_clock = {}");
    NodePtr node = CreatePlainNode();
    node->StartFx("t_clock");
    // This advances the FX clock directly, without a node update.
    node->GetFx()->Update(0.5f);
    node->SetPosition(5, 6, false);
    EXPECT_FLOAT_EQ(0.5f, node->GetFx()->GetTime()) << "only the start point moves";
    EXPECT_FLOAT_EQ(5, node->GetFx()->GetStartX());
    node->SetPosition(7, 8, true);
    EXPECT_FLOAT_EQ(0, node->GetFx()->GetTime()) << "started anew";
    EXPECT_FLOAT_EQ(8, node->GetFx()->GetStartY());
}

TEST(NodeDuplicate, CopiesHaveTheirOwnFxAndChildren) {
    ResetTables();
    // The angle curve runs from 0 at key 0 to 90 at key 1000. The copy's 0.5 update lands halfway,
    // at 45 degrees.
    RunLua("FX.t_turn = {angle = {type = 1, data = {0, 0, 0, 1000, 90, 90}}}");
    NodePtr root = CreatePlainNode();
    NodePtr child = CreatePlainNode();
    NodePtr grandchild = CreatePlainNode();
    root->AddChild(child, false);
    child->AddChild(grandchild, false);
    root->StartFx("t_turn");

    // A copy made with false has no children.
    NodePtr shallow = root->Duplicate(false);
    EXPECT_EQ(0, shallow->GetChildCount());
    EXPECT_EQ(1, root->GetChildCount()) << "the original keeps its children";

    NodePtr copy = root->Duplicate(true);
    // A deep copy gets its own FX instance, so advancing the copy leaves the original's time and
    // angle at 0.
    ASSERT_NE(root->GetFx(), copy->GetFx());
    copy->GetFx()->Update(0.5f);
    EXPECT_FLOAT_EQ(0, root->GetFx()->GetTime());
    EXPECT_NEAR(45 * kPi / 180, copy->GetFx()->GetAngle(), 1e-4f);
    EXPECT_FLOAT_EQ(0, root->GetFx()->GetAngle());

    ASSERT_EQ(1, copy->GetChildCount());
    NodePtr childCopy = copy->GetChild(0);
    EXPECT_NE(child, childCopy);
    // Each copied child is re-parented to the copy, at every depth.
    EXPECT_EQ(copy.get(), childCopy->GetParent());
    ASSERT_EQ(1, childCopy->GetChildCount());
    EXPECT_NE(grandchild, childCopy->GetChild(0));
    EXPECT_EQ(child.get(), grandchild->GetParent()) << "the original tree is untouched";
}

TEST(NodeDuplicate, CopyOfAListedChildCanJoinTheScene) {
    ClearScene();
    NodePtr parent = CreatePlainNode();
    NodePtr child = CreatePlainNode();
    parent->AddChild(child, false);
    AddToScene(parent, true, true);

    // The copy of a listed child has no parent and no scene flag, so it can join the scene as a
    // root after the original tree and the scene are gone.
    NodePtr copy = child->Duplicate(true);
    EXPECT_FALSE(copy->HasParent()) << "no parent lists the copy";
    EXPECT_FALSE(copy->IsInScene());
    parent.reset();
    ClearScene();
    child.reset();

    AddToScene(copy, true, true);
    ASSERT_EQ(1u, SceneManager::Get().Nodes().size());
    copy->SetPosition(3, 4, false);
    UpdateScene();
    EXPECT_FLOAT_EQ(3, copy->GetWorldData().x) << "transformed as a root";
    ClearScene();
}

TEST(NodeDescriptor, ReadsTheKeysEveryNodeHas) {
    testsupport::EngineFixture env;
    ResetTables();
    RunLua(R"(
        FX.t_walk = {}
        NODES.t_full = {type = 0, id = "t_full",
            node_data = {x = 1, y = 2, z = 3, angle = 0.5, hscale = 2, vscale = 3,
                         color = {255, 128, 0, 64}, layer = 4},
            fx = "t_walk", fx_end_coords = {300, 400}, die_with_fx_stop = true,
            children = {"t_leaf", "t_other_leaf"}}
        NODES.t_leaf = {id = "t_leaf", node_data = {x = 10, hscale = 1, vscale = 1, color = {255, 255, 255, 255}}}
        NODES.t_other_leaf = {id = "t_other_leaf", node_data = {x = 20, hscale = 1, vscale = 1,
                                                                color = {255, 255, 255, 255}}}
        NODES.t_bare = {id = "t_bare", node_data = {color = {255, 255, 255, 255}}}
    )");
    // Colours are read as 0 to 255 and divided by 255. The color entry {255, 128, 0, 64} lands as
    // a = 1, r = 128/255, g = 0 and b = 64/255, so the first entry is alpha.
    NodePtr node = GetNode("t_full");
    EXPECT_EQ("t_full", node->GetName());
    const NodeData& base = node->GetBaseData();
    EXPECT_FLOAT_EQ(1, base.x);
    EXPECT_FLOAT_EQ(2, base.y);
    EXPECT_FLOAT_EQ(3, base.z);
    EXPECT_FLOAT_EQ(0.5f, base.angle);
    EXPECT_FLOAT_EQ(2, base.hscale);
    EXPECT_FLOAT_EQ(3, base.vscale);
    EXPECT_FLOAT_EQ(128.0f / 255.0f, base.r);
    EXPECT_FLOAT_EQ(0, base.g);
    EXPECT_FLOAT_EQ(64.0f / 255.0f, base.b);
    EXPECT_FLOAT_EQ(1, base.a);
    EXPECT_FLOAT_EQ(1, node->GetLocalData().x);
    EXPECT_EQ(4, node->GetLayer());
    ASSERT_NE(nullptr, node->GetFx());
    EXPECT_EQ("t_walk", node->GetFx()->GetId());
    // The FX starts at the node's base position and ends at fx_end_coords.
    EXPECT_FLOAT_EQ(1, node->GetFx()->GetStartX());
    EXPECT_FLOAT_EQ(300, node->GetFx()->GetEndX());
    EXPECT_FLOAT_EQ(400, node->GetFx()->GetEndY());
    EXPECT_TRUE(node->GetDieWithFxStop());
    ASSERT_EQ(2, node->GetChildCount());
    EXPECT_EQ("t_leaf", node->GetChild(0)->GetName());
    EXPECT_EQ("t_other_leaf", node->GetChild(1)->GetName());
    EXPECT_EQ(node.get(), node->GetChild(1)->GetParent());

    // Scales are not defaulted: a descriptor must give them.
    NodePtr bare = GetNode("t_bare");
    EXPECT_FLOAT_EQ(0, bare->GetBaseData().hscale);
    EXPECT_EQ(nullptr, bare->GetFx());
    EXPECT_FALSE(bare->GetDieWithFxStop());
    EXPECT_TRUE(env.Errors().empty());
}

// A missing node_data or color throws Lua::Error out of GetNode instead of logging. The id is
// still taken off the loading list on the way out.
TEST(NodeDescriptor, NodeDataAndColourAreRequired) {
    ResetTables();
    RunLua(R"(
        NODES.t_no_data = {id = "t_no_data"}
        NODES.t_no_color = {id = "t_no_color", node_data = {hscale = 1, vscale = 1}}
    )");
    EXPECT_THROW(GetNode("t_no_data"), Lua::Error);
    EXPECT_THROW(GetNode("t_no_color"), Lua::Error);
    EXPECT_FALSE(IsNodeLoading("t_no_data")) << "a failed load leaves the loading list";
}

// A node that lists itself, directly or through a child, logs one error naming the id being
// loaded. That entry is skipped, and the rest of the list still loads.
TEST(NodeDescriptor, NodeListingItselfAsChildIsRefused) {
    struct Case {
        const char* what;
        const char* id;
        std::vector<std::string> tree;  // names depth first
    };
    const Case cases[] = {
        {"directly", "t_self", {"t_self", "t_leaf"}},
        {"through its child", "t_ping", {"t_ping", "t_pong"}},
    };
    ResetTables();
    RunLua(R"(
        local white = {255, 255, 255, 255}
        NODES.t_self = {id = "t_self", node_data = {color = white}, children = {"t_self", "t_leaf"}}
        NODES.t_ping = {id = "t_ping", node_data = {color = white}, children = {"t_pong"}}
        NODES.t_pong = {id = "t_pong", node_data = {color = white}, children = {"t_ping"}}
        NODES.t_leaf = {id = "t_leaf", node_data = {color = white}}
    )");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fixture per case means each case counts only its own errors.
        testsupport::EngineFixture env;
        NodePtr node = GetNode(c.id);
        ASSERT_EQ(1u, env.Errors().size());
        EXPECT_NE(std::string::npos,
                  env.Errors()[0].find(std::string("node [") + c.id + "] lists itself as a child"));
        std::vector<std::string> tree;
        std::function<void(const NodePtr&)> walk = [&](const NodePtr& n) {
            tree.push_back(n->GetName());
            for (const NodePtr& child : n->GetChildren()) walk(child);
        };
        walk(node);
        EXPECT_EQ(c.tree, tree);
        EXPECT_FALSE(IsNodeLoading(c.id));
    }
}

TEST(NodeFx, NodeDiesInTheFrameItsFxFinishes) {
    testsupport::HeadlessEngine env;
    env.Prepare(testsupport::Frames(5, 0.05f));
    std::vector<bool> alive;
    NodePtr node;
    ASSERT_TRUE(env.Run([&] {
        if (!node) {
            // With die_with_fx_stop set, the node is expected to die in the same update in which
            // its FX runs out, and to stay dead afterwards.
            RunLua(R"(
                FX.t_brief = {stopflags = 1, lifetime = 120}
                NODES.t_brief = {id = "t_brief", fx = "t_brief", die_with_fx_stop = true,
                                 node_data = {hscale = 1, vscale = 1, color = {255, 255, 255, 255}}}
            )");
            node = GetNode("t_brief");
        }
        node->Update(true);
        alive.push_back(node->IsAlive());
        return false;
    }));
    // 0.05 s a frame: the 120 ms lifetime runs out in the third update.
    EXPECT_EQ((std::vector<bool>{true, true, false, false, false}), alive);
}
