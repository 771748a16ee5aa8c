/*
 * Tests the node pools _NODE_POOL_1000 and _NODE_POOL_100, which create nodes from descriptors or
 * copies and hand out ids from a counter. The larger pool puts its nodes in the scene on its
 * layer, with depth equal to the id. Its Update frees slots whose node died or whose FX ended, and
 * it can free slots by id. The smaller pool keeps its nodes out of the scene and drops dead ones
 * in Render. SetUp defines the NODES and FX descriptors in the engine Lua state and clears the
 * scene, and TearDown clears it again so nodes left in the scene do not reach later tests.
 */
#include "game/shell/node_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_scene_manager.h"

using namespace game;
using p_engine::NodePtr;

namespace {

std::vector<std::string> g_errors;
void Collect(int level, const std::string& line) {
    if (level >= p_engine::LOG_ERROR) g_errors.push_back(line);
}

// Plain nodes and effects in the engine state; FX clocks are advanced by the
// tests themselves.
class NodePool : public ::testing::Test {
protected:
    void SetUp() override {
        g_errors.clear();
        p_engine::SetLogObserver(Collect);
        // dot is one plain node on layer 3 at (1, 2), and pair holds a dot as its only child. The
        // FX second has stopflags 1 and lifetime 1000; forever has stopflags 0 and no lifetime.
        ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString(R"(
            local function data(layer)
              return { x = 1, y = 2, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 },
                       layer = layer }
            end
            NODES = {
              dot = { type = 0, id = "dot", node_data = data(3) },
              pair = { type = 0, id = "pair", node_data = data(3), children = { "dot" } },
            }
            FX = {
              second = { stopflags = 1, lifetime = 1000 },
              forever = { stopflags = 0 },
            }
        )", "pool content"));
        p_engine::ClearScene();
    }
    void TearDown() override {
        p_engine::ClearScene();
        p_engine::SetLogObserver(nullptr);
    }

    // True only when the node is in the scene manager's list and also reports itself in the scene.
    // A node dropped from either counts as not listed.
    static bool Listed(const NodePtr& node) {
        for (const NodePtr& n : p_engine::SceneManager::Get().Nodes())
            if (n == node) return node->IsInScene();
        return false;
    }
};

// NextPoolId adds one, wraps to 0 once the counter reaches 999999998, and also gives 0 for a
// negative counter. So 999999998 is the largest id, and 0 is handed out after it.
TEST_F(NodePool, IdsStartAtOneAndWrapBelowTheLimit) {
    struct Case {
        int counter, next;
    } cases[] = {{0, 1}, {41, 42}, {999999997, 999999998}, {999999998, 0}, {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(c.next, NextPoolId(c.counter)) << c.counter;

    _NODE_POOL_1000 pool;
    EXPECT_EQ(1, pool.AddSimple("dot", ""));
    pool.counter = 999999997;
    EXPECT_EQ(999999998, pool.AddSimple("dot", ""));
    // After the wrap the ids run 999999998, 0, 1. Slot 2 then holds id 0, and slot 3 holds a
    // second id 1 beside the one in slot 0.
    EXPECT_EQ(0, pool.AddSimple("dot", ""));
    EXPECT_EQ(1, pool.AddSimple("dot", ""));
    EXPECT_EQ(2, pool.Find(0)) << "0 is a valid id after the wrap";
    // Depth follows the id, so the node with id 0 sits at z 0.
    EXPECT_EQ(0, pool.node[2]->GetZ());

    // Both RemoveAll and Reset restart the counter, so the next add is given 1 again.
    pool.RemoveAll();
    EXPECT_EQ(1, pool.AddSimple("dot", "")) << "after RemoveAll";
    pool.Reset(10);
    EXPECT_EQ(1, pool.AddSimple("dot", "")) << "after Reset";

    // The small pool wraps the same way, and Clear also restarts its counter.
    _NODE_POOL_100 small;
    small.counter = 999999998;
    EXPECT_EQ(0, small.Add("dot"));
    small.Clear();
    EXPECT_EQ(1, small.Add("dot"));
}

TEST_F(NodePool, FullPoolRefusesTheNextAddUntilASlotIsFreed) {
    _NODE_POOL_1000 pool;
    // Ids 1 to 1000 fill slots 0 to 999 in order.
    for (int i = 1; i <= 1000; ++i) ASSERT_EQ(i, pool.AddSimple("dot", ""));
    const size_t listed = p_engine::SceneManager::Get().Nodes().size();
    EXPECT_EQ(-1, pool.AddSimple("dot", ""));
    EXPECT_EQ(-1, pool.AddCopySimple(pool.node[0], ""));
    EXPECT_EQ(listed, p_engine::SceneManager::Get().Nodes().size()) << "a refused add makes no node";

    // Removing id 500 frees slot 499. The next add puts the counter's id, 1001, into that slot.
    pool.Remove(500);
    EXPECT_TRUE(pool.IsGone(500));
    EXPECT_EQ(1001, pool.AddSimple("dot", "")) << "the next id, not a reused one";
    EXPECT_EQ(499, pool.Find(1001)) << "in the freed slot";
    pool.RemoveAll();
}

TEST_F(NodePool, NodesTakeTheLayerAndTheDepthOfTheirId) {
    _NODE_POOL_1000 pool;
    // Reset(7) sets the layer for later adds and restarts the ids, so dot gets id 1 and pair gets
    // id 2.
    pool.Reset(7);
    pool.AddSimple("dot", "");
    const int id = pool.AddSimple("pair", "");
    const NodePtr& node = pool.node[pool.Find(id)];
    EXPECT_EQ(7, node->GetLayer());
    EXPECT_EQ(7, node->GetChild(0)->GetLayer()) << "recursively";
    // Depth is the id, so pair's id 2 gives z 2.
    EXPECT_EQ(2.0f, node->GetZ());
    EXPECT_TRUE(Listed(node));
    EXPECT_TRUE(Listed(node->GetChild(0)));

    pool.Remove(id);
    EXPECT_FALSE(Listed(node));
    EXPECT_FALSE(Listed(node->GetChild(0))) << "children leave the scene too";
    // Removing an id that is already freed, or one never handed out, changes nothing; dot's id 1
    // stays in slot 0.
    pool.Remove(id);  // gone already: nothing happens
    pool.Remove(12345);
    EXPECT_EQ(0, pool.Find(1));
}

// A node added with an empty FX id leaves the pool only when Update sees it dead. The pool does
// not take it out of the scene.
TEST_F(NodePool, NodesWithoutAnFxLeaveOnlyWhenTheyDie) {
    _NODE_POOL_1000 pool;
    const int placed = pool.AddAt("dot", "", 40, 50);
    // With these arguments the start coordinates are not applied, so the node stays at the
    // descriptor's x of 1.
    const int plain = pool.Add("dot", "", false, true, 40, 50, 60, 70);
    const NodePtr first = pool.node[pool.Find(placed)];
    EXPECT_EQ(40, first->GetPosition().x);
    EXPECT_EQ(50, first->GetPosition().y);
    EXPECT_EQ(1, pool.node[pool.Find(plain)]->GetPosition().x) << "no start: the descriptor's place";

    // Three frames with the node alive free nothing.
    for (int frame = 0; frame < 3; ++frame) pool.Update();
    EXPECT_FALSE(pool.IsGone(placed));
    first->Die();
    pool.Update();
    EXPECT_TRUE(pool.IsGone(placed));
    EXPECT_FALSE(pool.IsGone(plain));
    EXPECT_TRUE(Listed(first)) << "the dead node is left to the scene";
    pool.RemoveAll();
}

TEST_F(NodePool, NodesWithAnFxLeaveWhenItEnds) {
    _NODE_POOL_1000 pool;
    // AddFromTo passes start (10, 20) and end (30, 40) to the FX. AddAt gives only a start and
    // leaves the end at (0, 0), and AddSimple starts the FX at the node's own place, x = 1.
    const int fromTo = pool.AddFromTo("pair", "second", 10, 20, 30, 40);
    const int at = pool.AddAt("dot", "second", 10, 20);
    const int simple = pool.AddSimple("dot", "second");
    const NodePtr node = pool.node[pool.Find(fromTo)];
    const p_engine::Fx& fx = *node->GetFx();
    EXPECT_EQ(10, fx.GetStartX());
    EXPECT_EQ(40, fx.GetEndY());
    EXPECT_EQ(0, pool.node[pool.Find(at)]->GetFx()->GetEndX()) << "no end: (0, 0)";
    EXPECT_EQ(1, pool.node[pool.Find(simple)]->GetFx()->GetStartX()) << "no start: at the node";

    pool.Update();
    EXPECT_FALSE(pool.IsGone(fromTo));
    // One FX step of 1.0 ends the lifetime of second. The slot is freed only at the next pool
    // Update, which also kills the node and its child.
    node->GetFx()->Update(1.0f);
    EXPECT_FALSE(pool.IsGone(fromTo)) << "freed by the per-frame step, not before";
    pool.Update();
    EXPECT_TRUE(pool.IsGone(fromTo));
    EXPECT_FALSE(node->IsAlive());
    EXPECT_FALSE(node->GetChild(0)->IsAlive()) << "killed with its children";
    EXPECT_FALSE(pool.IsGone(at));

    // An unknown FX id logs one error and counts as finished, so the next Update frees the slot.
    const int unknown = pool.AddSimple("dot", "no_such_fx");
    EXPECT_EQ(1u, g_errors.size()) << "the FX module reports the id";
    pool.Update();
    EXPECT_TRUE(pool.IsGone(unknown)) << "an unknown FX reads as finished";

    // forever never ends, so even a dead node keeps its slot: a node with an FX is freed by its FX
    // alone.
    const int endless = pool.AddSimple("dot", "forever");
    pool.node[pool.Find(endless)]->Die();
    pool.Update();
    EXPECT_FALSE(pool.IsGone(endless)) << "an FX node leaves by its FX, not by dying";
    pool.RemoveAll();
}

// Reset drops every id, so IsGone is true, yet the node stays in the scene and the layer becomes
// 4.
TEST_F(NodePool, ResetForgetsTheIdsButLeavesTheNodesInTheScene) {
    _NODE_POOL_1000 pool;
    const int id = pool.AddSimple("dot", "");
    const NodePtr node = pool.node[0];
    pool.Reset(4);
    EXPECT_TRUE(pool.IsGone(id));
    EXPECT_TRUE(Listed(node));
    EXPECT_EQ(4, pool.layer);
}

// A copy duplicates the node and its child, and adding the copy does not put the original in the
// scene.
TEST_F(NodePool, CopiesAreDeepDuplicates) {
    NodePtr original = p_engine::GetNode("pair");
    _NODE_POOL_1000 pool;
    const int id = pool.AddCopyFromTo(original, "second", 5, 6, 7, 8);
    const NodePtr& copy = pool.node[pool.Find(id)];
    ASSERT_NE(original, copy);
    ASSERT_EQ(1, copy->GetChildCount());
    EXPECT_NE(original->GetChild(0), copy->GetChild(0));
    EXPECT_FALSE(original->IsInScene());
    pool.RemoveAll();

    // The small pool's first copy takes id 1 in slot 0.
    _NODE_POOL_100 small;
    const int smallId = small.AddCopy(original);
    EXPECT_NE(original, small.node[0]);
    EXPECT_EQ(1, smallId);
}

TEST_F(NodePool, SmallPoolDrawsItsNodesAndDropsTheDead) {
    _NODE_POOL_100 pool;
    // AddAt on the small pool takes x and y without an FX, so node 100 lands at 3 × 100 = 300.
    for (int i = 1; i <= 100; ++i) ASSERT_EQ(i, pool.AddAt("dot", 3.0f * i, 4));
    EXPECT_EQ(300, pool.node[99]->GetPosition().x);
    EXPECT_FALSE(pool.node[0]->IsInScene()) << "the small pool keeps its nodes out of the scene";
    EXPECT_EQ(3, pool.node[0]->GetLayer()) << "and leaves their layer as described";

    const NodePtr last = pool.node[99];
    // A full pool of 100 refuses the 101st add with -1 and moves no existing node.
    EXPECT_EQ(-1, pool.AddAt("dot", 999, 999));
    EXPECT_EQ(300, last->GetPosition().x) << "a refused add places nothing";

    pool.node[10]->Die();
    // Render marks the dead node's slot inactive. The next Add reuses slot 10 with the counter's
    // id 101.
    pool.Render();
    EXPECT_FALSE(pool.active[10]);
    EXPECT_TRUE(pool.active[11]);
    EXPECT_EQ(101, pool.Add("dot"));
    EXPECT_TRUE(pool.active[10]);
    pool.Clear();
    // Clear leaves every slot inactive.
    for (bool a : pool.active) EXPECT_FALSE(a);
}

}  // namespace
