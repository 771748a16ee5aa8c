#include "game/shell/linked_node.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "support/engine/engine_fixture.h"

using namespace p_engine;
using game::_G_LINKED_NODE;

namespace {

// A main animation of six frames (0..5) and one of four negative frames
// (-4..-1), parts without pictures, and linked nodes over them.
const char* const kDescriptors = R"(
local plain = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
COUNTER = {
    six = { 0, 0, 0, 5, 0, -10000, 0, 1, false, 100 },
    negative = { 0, 0, -4, -1, -4, -10000, 0, 1, false, 100 },
}
NODES = {
    main6 = { type = 2, id = "main6", counter = "six", node_data = plain },
    main_negative = { type = 2, id = "main_negative", counter = "negative", node_data = plain },
    still = { type = 1, id = "still", node_data = plain },
    part = { type = 0, id = "part", node_data = plain },
    part2 = { type = 0, id = "part2", node_data = plain },
    bomb = {
        type = 100, id = "bomb", bomb_node = "main6", node_data = plain,
        framedata = {
            { node = "part", displacement = { { 10, 0 }, { 20, 0 }, { 30, 0 } } },
            { node = "part2", displacement = {} },
        },
    },
    bomb_negative = {
        type = 100, id = "bomb_negative", bomb_node = "main_negative", node_data = plain,
        framedata = { { node = "part", displacement = { { 1, 0 }, { 2, 0 }, { 3, 0 } } } },
    },
    no_main = {
        type = 100, id = "no_main", bomb_node = "nowhere", node_data = plain,
        framedata = { { node = "part", displacement = { { 7, 8 }, { 9, 9 } } } },
    },
    wrong_main = { type = 100, id = "wrong_main", bomb_node = "still", node_data = plain },
    bare = { type = 100, id = "bare", bomb_node = "main6", node_data = plain },
    self_frame = { type = 100, id = "self_frame", bomb_node = "main6", node_data = plain,
                   framedata = { { node = "self_frame", displacement = { { 4, 5 } } } } },
    bad_entry = { type = 100, id = "bad_entry", bomb_node = "main6", node_data = plain, framedata = { "part" } },
    bad_point = {
        type = 100, id = "bad_point", bomb_node = "main6", node_data = plain,
        framedata = { { node = "part", displacement = { 5 } } },
    },
}
)";

class LinkedNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, Lua::GetEngineLuaState()->DoString(kDescriptors, "linked node test"));
        game::RegisterLinkedNodeType();
    }
    std::shared_ptr<_G_LINKED_NODE> Load(const std::string& id) {
        return std::dynamic_pointer_cast<_G_LINKED_NODE>(GetNode(id));
    }
    // Runs the main node's animation on to its next frame, then the
    // linked node's update.
    static int NextFrame(_G_LINKED_NODE& node) {
        Counter& counter = node.GetMainNode()->GetCounter();
        const int was = counter.GetFrame();
        for (int ms = 0; ms < 1000 && counter.GetFrame() == was; ++ms) counter.Advance(1);
        node.Update(true);
        return counter.GetFrame();
    }

    testsupport::EngineFixture env;
};

}  // namespace

TEST_F(LinkedNodeTest, RegisteredAsType100) {
    game::RegisterLinkedNodeType();
    EXPECT_TRUE(std::dynamic_pointer_cast<_G_LINKED_NODE>(CreateNodeOfType(game::kNodeLinked)));
    auto bomb = Load("bomb");
    ASSERT_TRUE(bomb);
    ASSERT_TRUE(bomb->GetMainNode());
    EXPECT_EQ(bomb.get(), bomb->GetMainNode()->GetParent());
    EXPECT_EQ(0, bomb->GetChildCount()) << "the parts are not children";
    ASSERT_EQ(2u, bomb->GetLinked().size());
    EXPECT_EQ("part", bomb->GetLinked()[0].node->GetName());
    EXPECT_EQ(bomb->GetMainNode().get(), bomb->GetLinked()[0].node->GetParent());
    EXPECT_TRUE(env.Errors().empty());
}

// Offsets by animation frame, repeating when the animation has more frames
// than a list has points; an empty list keeps the node at the main node's
// origin.
TEST_F(LinkedNodeTest, OffsetsFollowTheAnimationFrames) {
    auto bomb = Load("bomb");
    bomb->Update(true);
    std::map<int, float> seen;
    seen[0] = bomb->GetLinked()[0].node->GetPosition().x;
    for (int step = 0; step < 12; ++step) {
        const int frame = NextFrame(*bomb);
        seen[frame] = bomb->GetLinked()[0].node->GetPosition().x;
        EXPECT_EQ(hgeVector(), bomb->GetLinked()[1].node->GetPosition()) << "no offsets";
    }
    const std::map<int, float> want = {{0, 10}, {1, 20}, {2, 30}, {3, 10}, {4, 20}, {5, 30}};
    EXPECT_EQ(want, seen);
}

// A counter may run through negative frames: the offset list is entered
// from its end, never indexed below its start.
TEST_F(LinkedNodeTest, NegativeFramesWrapIntoTheOffsets) {
    auto bomb = Load("bomb_negative");
    bomb->Update(true);
    std::map<int, float> seen;
    seen[bomb->GetMainNode()->GetCounter().GetFrame()] = bomb->GetLinked()[0].node->GetPosition().x;
    for (int step = 0; step < 8; ++step) {
        const int frame = NextFrame(*bomb);
        seen[frame] = bomb->GetLinked()[0].node->GetPosition().x;
    }
    const std::map<int, float> want = {{-4, 3}, {-3, 1}, {-2, 2}, {-1, 3}};
    EXPECT_EQ(want, seen);
}

// The main node takes the linked node's transform and the parts the main
// node's: offsets turn and scale with the whole.
TEST_F(LinkedNodeTest, PartsTurnAndScaleWithTheNode) {
    auto bomb = Load("bomb");
    bomb->Update(true);  // frame 0: the part at (10, 0)
    NodeData d = bomb->GetLocalData();
    d.x = 100;
    d.y = 100;
    d.angle = 3.14159265f / 2;
    d.hscale = d.vscale = 2;
    d.a = 0.5f;
    bomb->SetLocalData(d);
    bomb->UpdateTransform(false);
    bomb->OnRender();
    const NodeData& part = bomb->GetLinked()[0].node->GetWorldData();
    EXPECT_NEAR(100, part.x, 1e-3);
    EXPECT_NEAR(120, part.y, 1e-3);
    EXPECT_NEAR(2, part.hscale, 1e-6);
    EXPECT_NEAR(0.5f, part.a, 1e-6);
    EXPECT_NEAR(100, bomb->GetMainNode()->GetWorldData().x, 1e-3);
}

TEST_F(LinkedNodeTest, DuplicateIsADeepCopyOnANewBase) {
    auto bomb = Load("bomb");
    bomb->SetPosition(300, 200, true);
    bomb->SetLayer(4, false);
    NextFrame(*bomb);
    auto copy = std::dynamic_pointer_cast<_G_LINKED_NODE>(bomb->Duplicate(true));
    ASSERT_TRUE(copy);
    EXPECT_EQ(hgeVector(), copy->GetPosition()) << "the place of a new node";
    EXPECT_EQ(0, copy->GetLayer());
    ASSERT_TRUE(copy->GetMainNode());
    EXPECT_NE(bomb->GetMainNode(), copy->GetMainNode());
    EXPECT_EQ(copy.get(), copy->GetMainNode()->GetParent());
    ASSERT_EQ(2u, copy->GetLinked().size());
    EXPECT_NE(bomb->GetLinked()[0].node, copy->GetLinked()[0].node);
    EXPECT_EQ(copy->GetMainNode().get(), copy->GetLinked()[0].node->GetParent());
    EXPECT_EQ(bomb->GetLinked()[0].offsets, copy->GetLinked()[0].offsets);

    // It animates and places its parts like the original, on its own.
    const int frame = NextFrame(*copy);
    EXPECT_EQ(10.0f * static_cast<float>(frame % 3 + 1), copy->GetLinked()[0].node->GetPosition().x);
    EXPECT_EQ(20.0f, bomb->GetLinked()[0].node->GetPosition().x) << "the original stays on frame 1";

    // Parts that outlive the node do not point at it.
    auto main = copy->GetMainNode();
    copy.reset();
    EXPECT_EQ(nullptr, main->GetParent());
}

TEST_F(LinkedNodeTest, MissingOrWrongPartsAndBadData) {
    struct Case {
        const char* id;
        const char* error;  // named in the Error line, or null for none
        size_t linked;
        hgeVector first;
    };
    const Case cases[] = {
        {"no_main", "nowhere", 1, {7, 8}},  // an unloaded main node on frame 0
        {"wrong_main", "still", 0, {}},
        {"bare", nullptr, 0, {}},            // no framedata: the main node alone
        {"self_frame", "node [self_frame] lists itself as a frame", 1, {4, 5}},  // a plain node in its place
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const size_t before = env.Errors().size();
        auto node = Load(c.id);
        ASSERT_TRUE(node);
        ASSERT_TRUE(node->GetMainNode());
        ASSERT_EQ(before + (c.error ? 1 : 0), env.Errors().size());
        if (c.error) {
            EXPECT_NE(std::string::npos, env.Errors().back().find(c.error)) << env.Errors().back();
        }
        ASSERT_EQ(c.linked, node->GetLinked().size());
        node->Update(true);
        node->UpdateTransform(false);
        node->OnRender();
        if (c.linked) {
            EXPECT_EQ(c.first, node->GetLinked()[0].node->GetPosition());
        }
    }
    EXPECT_THROW(Load("bad_entry"), Lua::Error) << "a framedata element that is not a table";
    EXPECT_THROW(Load("bad_point"), Lua::Error) << "a displacement element that is not a table";
}
