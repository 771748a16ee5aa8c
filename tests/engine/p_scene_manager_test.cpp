/*
 * Tests the scene manager's node list through a Probe node that logs "u:tag" for each update and
 * "r:tag" for each draw into a journal. Nodes join with AddToScene, UpdateScene re-sorts the list
 * and sweeps out dead or removed nodes, and RenderScene draws one layer at a time from that list.
 * The cases pin down draw order by layer, depth and adding order, when removals and kills take
 * effect, and what happens when an update changes the scene mid-walk. The scene is reached through
 * SceneManager::Get(), so the fixture clears it before and after each test.
 */
#include "engine/p_scene_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace p_engine;

namespace {

// Records its updates and draws (with its world position) in a journal.
class Probe : public Node {
public:
    Probe(std::vector<std::string>* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    // Copies the whole probe, so the clone writes to the same journal under the same tag and keeps
    // the hook.
    NodePtr Clone() const override { return std::make_shared<Probe>(*this); }
    void OnUpdate() override {
        journal_->push_back("u:" + tag_);
        if (onUpdate) onUpdate();
    }
    void OnRender() override { journal_->push_back("r:" + tag_); }

    // Optional hook run after the update entry is logged, so a test can change the scene from
    // inside the walk while the journal still shows the node was updated.
    std::function<void()> onUpdate;

private:
    // Not owned: it points at the fixture's journal, and the fixture clears the scene in its
    // destructor body, before that member is destroyed.
    std::vector<std::string>* journal_;
    std::string tag_;
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() { ClearScene(); }
    ~SceneTest() override { ClearScene(); }

    std::shared_ptr<Probe> Make(const std::string& tag, int layer = 0, float z = 0) {
        auto n = std::make_shared<Probe>(&journal, tag);
        n->SetLayer(layer, false);
        n->SetZ(z);
        return n;
    }

    // Draws every layer in the list and returns what was drawn.
    std::vector<std::string> Drawn(std::initializer_list<int> layers) {
        // Cleared first so the result holds only this call's draws, not entries from earlier
        // updates or renders.
        journal.clear();
        for (int layer : layers) RenderScene(layer);
        return journal;
    }

    std::vector<std::string> journal;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(SceneTest, DrawOrderIsLayerThenDepthThenAdding) {
    // Layer 0 holds b and e, both at depth 5, kept in adding order; layer 1 holds d at -2 ahead of
    // a and c at 0, which also keep adding order.
    auto a = Make("a", 1, 0), b = Make("b", 0, 5), c = Make("c", 1, 0);
    auto d = Make("d", 1, -2), e = Make("e", 0, 5);
    for (const NodePtr& n : {NodePtr(a), NodePtr(b), NodePtr(c), NodePtr(d), NodePtr(e)}) AddToScene(n, false, true);
    UpdateScene();
    EXPECT_EQ((Names{"r:b", "r:e", "r:d", "r:a", "r:c"}), Drawn({0, 1}));
    EXPECT_EQ((Names{"r:d", "r:a", "r:c"}), Drawn({1}));

    // A depth change re-sorts at the next update; equal keys keep their order.
    a->SetZ(-5);
    EXPECT_EQ((Names{"r:d", "r:a", "r:c"}), Drawn({1})) << "sorted on update only";
    UpdateScene();
    // a at -5 now comes before d at -2; c stays last.
    EXPECT_EQ((Names{"r:a", "r:d", "r:c"}), Drawn({1}));
    b->SetLayer(1, false);
    UpdateScene();
    // b moves to layer 1 with depth 5, the deepest there, so it is drawn after c, and layer 0
    // keeps only e.
    EXPECT_EQ((Names{"r:e", "r:a", "r:d", "r:c", "r:b"}), Drawn({0, 1}));
}

TEST_F(SceneTest, WorldDepthFromAMovingParentResorts) {
    auto parent = Make("p", 0, 0), child = Make("c", 0, 1), other = Make("o", 0, 3);
    parent->AddChild(child, false);
    // The child is drawn alongside the parent below, so adding the parent here lists its child
    // too.
    AddToScene(parent, true, true);
    AddToScene(other, false, true);
    UpdateScene();
    EXPECT_EQ((Names{"r:p", "r:c", "r:o"}), Drawn({0}));
    parent->SetZ(4);  // the child's world depth becomes 5
    UpdateScene();
    // Checked after two updates, so the test holds whether the re-sort sees the new world depth in
    // the same update or only in the next.
    UpdateScene();
    // World depths are now o 3, p 4, c 5.
    EXPECT_EQ((Names{"r:o", "r:p", "r:c"}), Drawn({0}));
}

TEST_F(SceneTest, RemovedNodeIsDrawnUntilTheNextUpdate) {
    auto a = Make("a"), b = Make("b");
    AddToScene(a, false, true);
    AddToScene(b, false, true);
    UpdateScene();
    // IsInScene turns false at once, but the entry stays in the list until the next update sweeps
    // it.
    RemoveFromScene(a, false, true);
    EXPECT_FALSE(a->IsInScene());
    EXPECT_EQ((Names{"r:a", "r:b"}), Drawn({0}));
    UpdateScene();
    EXPECT_EQ((Names{"r:b"}), Drawn({0}));
    EXPECT_FALSE(a->IsDeadOrRemoved()) << "flags cleared when dropped";
    // Only b is still listed.
    EXPECT_EQ(1u, SceneManager::Get().Nodes().size());
}

// Each layer is drawn from its run of the sorted list; a node removed this
// frame is still listed, and drawn on the layer it moves to.
TEST_F(SceneTest, RemovedNodeMovedToAnotherLayerIsDrawnThere) {
    auto a = Make("a", 0), b = Make("b", 1), c = Make("c", 2);
    for (const NodePtr& n : {NodePtr(a), NodePtr(b), NodePtr(c)}) AddToScene(n, false, true);
    UpdateScene();
    ASSERT_EQ((Names{"r:b"}), Drawn({1}));
    // c leaves the list only at the next update, so moving it to layer 0 now puts it in layer 0's
    // run, where it is drawn after a.
    RemoveFromScene(c, false, true);
    c->SetLayer(0, false);
    EXPECT_EQ((Names{"r:a", "r:c", "r:b"}), Drawn({0, 1, 2}));
}

TEST_F(SceneTest, RemovedAndAddedAgainKeepsOneEntry) {
    auto a = Make("a");
    AddToScene(a, false, true);
    UpdateScene();
    // Removed and added again before any update: the next update must neither drop it nor list it
    // twice.
    RemoveFromScene(a, false, true);
    AddToScene(a, false, true);
    UpdateScene();
    ASSERT_EQ(1u, SceneManager::Get().Nodes().size());
    EXPECT_TRUE(a->IsInScene());
    EXPECT_EQ((Names{"r:a"}), Drawn({0}));
}

TEST_F(SceneTest, KilledNodesLeaveAtTheNextUpdate) {
    auto parent = Make("p"), child = Make("c"), other = Make("o");
    parent->AddChild(child, false);
    AddToScene(parent, true, true);
    AddToScene(other, false, true);
    UpdateScene();
    // Killing the parent also takes its listed child out at the next update.
    parent->Kill();
    UpdateScene();
    EXPECT_EQ((Names{"r:o"}), Drawn({0}));
    EXPECT_FALSE(child->IsInScene());
}

// The list is swept only after a node left it: each way of leaving, before
// the update or during its walk (after the sweep), must still take the node
// out at the next update, and the others keep their order.
TEST_F(SceneTest, EveryWayOfLeavingIsSweptAtTheNextUpdate) {
    struct Case {
        const char* how;
        bool listed;      // in the scene from the start
        bool duringWalk;  // leaves from another node's update
        std::function<void(const NodePtr&)> leave;
    };
    const auto kill = [](const NodePtr& n) { n->Kill(); };
    const auto remove = [](const NodePtr& n) { RemoveFromScene(n, false, true); };
    const auto addDead = [](const NodePtr& n) {
        n->Kill();
        AddToScene(n, false, true);
    };
    const Case cases[] = {
        {"killed", true, false, kill},
        {"killed in the walk", true, true, kill},
        {"removed in the walk", true, true, remove},
        {"added dead", false, false, addDead},
        {"added dead in the walk", false, true, addDead},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty scene, with gone listed between a and b only when the
        // case says so.
        ClearScene();
        auto a = Make("a"), b = Make("b"), gone = Make("gone");
        AddToScene(a, false, true);
        if (c.listed) AddToScene(gone, false, true);
        AddToScene(b, false, true);
        UpdateScene();
        // The quiet frame leaves no sweep pending from the setup adds, so only the departure
        // itself can trigger the sweep.
        UpdateScene();  // a quiet frame in between
        // b runs after a in the walk, so gone leaves mid-walk. The lambda holds references to c
        // and gone, which stay valid because the hook is cleared before the iteration ends.
        if (c.duringWalk)
            b->onUpdate = [&] { c.leave(gone); };
        else
            c.leave(gone);
        UpdateScene();
        b->onUpdate = nullptr;
        // The update whose sweep must take gone out; a and b keep their adding order.
        UpdateScene();
        EXPECT_EQ((Names{"r:a", "r:b"}), Drawn({0})) << c.how;
        EXPECT_EQ(2u, SceneManager::Get().Nodes().size()) << c.how;
        EXPECT_FALSE(gone->IsInScene()) << c.how;
    }
}

TEST_F(SceneTest, ListedChildrenUpdateOnceAndDrawOnTheirOwnLayer) {
    auto parent = Make("p", 0), child = Make("c", 2);
    parent->AddChild(child, false);
    parent->SetPosition(100, 50, false);
    child->SetPosition(10, 0, false);
    AddToScene(parent, true, true);
    journal.clear();
    // One update with the journal cleared, to count how often each node is updated.
    UpdateScene();
    EXPECT_EQ((Names{"u:p", "u:c"}), journal) << "each listed node once, children not through their parents";
    EXPECT_EQ((Names{"r:p"}), Drawn({0}));
    EXPECT_EQ((Names{"r:c"}), Drawn({2}));
    // World position is the parent's (100, 50) plus the child's local (10, 0).
    EXPECT_FLOAT_EQ(110, child->GetWorldData().x);
    EXPECT_FLOAT_EQ(50, child->GetWorldData().y);
}

TEST_F(SceneTest, ChildAddedUnderAListedParentJoinsTheScene) {
    auto parent = Make("p"), child = Make("c"), loose = Make("l");
    AddToScene(parent, false, true);
    // Added with true, the child joins the scene because its parent is listed; loose, added with
    // false, does not.
    parent->AddChild(child, true);
    parent->AddChild(loose, false);
    EXPECT_TRUE(child->IsInScene());
    EXPECT_FALSE(loose->IsInScene());
    // Removing with true takes the child out of the scene and detaches it from the parent.
    parent->RemoveChild(child, true);
    EXPECT_FALSE(child->IsInScene());
    EXPECT_FALSE(child->HasParent());
}

TEST_F(SceneTest, UpdateThatChangesTheSceneIsSafe) {
    auto a = Make("a"), b = Make("b"), late = Make("late");
    AddToScene(a, false, true);
    AddToScene(b, false, true);
    // a adds late during the walk, so late is updated only from the next frame.
    a->onUpdate = [&] { AddToScene(late, false, true); };
    journal.clear();
    UpdateScene();
    EXPECT_EQ((Names{"u:a", "u:b"}), journal) << "a node added during the walk waits a frame";
    a->onUpdate = nullptr;
    journal.clear();
    UpdateScene();
    EXPECT_EQ((Names{"u:a", "u:b", "u:late"}), journal);

    // Clearing from inside an update ends the walk; the running node stays alive.
    std::weak_ptr<Probe> watch = b;
    b->onUpdate = [&] { ClearScene(); };
    // Dropping the test's reference leaves only the scene holding b. The walk must keep b alive
    // while its own hook clears the scene, and the expired watch then shows nothing else held it.
    b.reset();
    journal.clear();
    UpdateScene();
    // The walk stops after b's clear, so late, listed after b, is not updated.
    EXPECT_EQ((Names{"u:a", "u:b"}), journal);
    EXPECT_TRUE(SceneManager::Get().Nodes().empty());
    EXPECT_TRUE(watch.expired());
}

TEST_F(SceneTest, NodeAddedDuringTheUpdateIsDrawnWhereItStands) {
    auto a = Make("a"), late = Make("late");
    late->SetPosition(300, 200, false);
    late->SetColor(1, 0, 0, 0.5f);
    AddToScene(a, false, true);
    // late is added during a's update, so it is never updated this frame.
    a->onUpdate = [&] { AddToScene(late, false, true); };
    UpdateScene();
    // Drawn in the same frame, with world data already taken from its own position and colour: x
    // 300, y 200, green 0, alpha 0.5.
    ASSERT_EQ((Names{"r:a", "r:late"}), Drawn({0}));
    EXPECT_EQ(hgeVector(300, 200), hgeVector(late->GetWorldData().x, late->GetWorldData().y));
    EXPECT_EQ(0, late->GetWorldData().g);
    EXPECT_EQ(0.5f, late->GetWorldData().a);
}

TEST_F(SceneTest, ClearForgetsEveryNode) {
    auto a = Make("a"), b = Make("b");
    AddToScene(a, false, true);
    AddToScene(b, false, true);
    // b still has its removal pending when the scene is cleared.
    RemoveFromScene(b, false, true);
    ClearScene();
    EXPECT_FALSE(a->IsInScene());
    // Clearing also resets b's removed flag, so adding it again gives a single entry.
    EXPECT_FALSE(b->IsDeadOrRemoved());
    EXPECT_TRUE(Drawn({0}).empty());
    AddToScene(b, false, true);
    EXPECT_EQ(1u, SceneManager::Get().Nodes().size());
}
