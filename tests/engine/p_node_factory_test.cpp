/*
 * Tests the node factory. GetNode builds a node from its descriptor in the Lua NODES table by the
 * descriptor's type number, RegisterNodeType maps a type number to a creator, and GetTypedNode
 * checks the type before building. The fixture loads textures and fills the global Lua tables
 * before each test, and an EngineFixture gathers the logged error lines the tests inspect.
 */
#include "engine/p_node_factory.h"

#include <gtest/gtest.h>

#include "engine/p_animation_node.h"
#include "engine/p_image_node.h"
#include "engine/p_lua.h"
#include "engine/p_texture.h"
#include "support/engine/engine_fixture.h"

using namespace p_engine;

namespace {

// Carries the number given by the creator that built it, so a test can tell which registration
// CreateNodeOfType used.
class Marked : public Node {
public:
    explicit Marked(int mark) : mark(mark) {}
    NodePtr Clone() const override { return std::make_shared<Marked>(*this); }
    int mark;
};

class FactoryTest : public ::testing::Test {
protected:
    FactoryTest() {
        // t_odd uses type 9, which no registration covers, and lists two children by id.
        InitTextures();
        Run(R"(
            local white = {255, 255, 255, 255}
            FX = {t_fx = {}}
            IMAGES = {}
            COUNTER = {}
            NODES = {
                t_plain = {type = 0, id = "t_plain", node_data = {x = 1, hscale = 1, vscale = 1, color = white}},
                t_image = {type = 1, id = "t_image", image = "t_none",
                           node_data = {hscale = 1, vscale = 1, color = white}},
                t_mesh = {type = 5, id = "t_mesh", node_data = {hscale = 1, vscale = 1, color = white}},
                t_untyped = {id = "t_untyped", node_data = {hscale = 1, vscale = 1, color = white}},
                t_odd = {type = 9, id = "t_odd", fx = "t_fx",
                         node_data = {x = 7, y = 8, hscale = 1, vscale = 1, color = white},
                         children = {"t_plain", "t_image"}},
            }
        )");
    }
    static void Run(const std::string& code) {
        // An ASSERT inside a helper returns only from the helper, not from the test.
        ASSERT_EQ(0, Lua::GetEngineLuaState()->DoString(code, "test"));
    }
    // As a member, env is built before the constructor body runs, so it already collects errors
    // while the tables load.
    testsupport::EngineFixture env;
};

}  // namespace

// Type 0 or a missing type gives a plain Node, type 1 an ImageNode and type 5 an AnimationNode.
// The animated-image kind is checked directly through CreateNodeOfType.
TEST_F(FactoryTest, CreatesTheRegisteredClassOfTheDescriptorType) {
    EXPECT_EQ(typeid(Node), typeid(*GetNode("t_plain")));
    EXPECT_EQ(typeid(Node), typeid(*GetNode("t_untyped"))) << "no type reads as 0";
    EXPECT_EQ(typeid(ImageNode), typeid(*GetNode("t_image")));
    EXPECT_EQ(typeid(AnimationNode), typeid(*GetNode("t_mesh")));
    EXPECT_EQ(typeid(AnimatedImageNode), typeid(*CreateNodeOfType(kNodeAnimatedImage)));
    EXPECT_EQ("t_image", GetNode("t_image")->GetName());
    EXPECT_TRUE(env.Errors().empty());
}

TEST_F(FactoryTest, SecondRegistrationOfATypeIsRefused) {
    // The first creator for a number wins. Registering 100 again, or the built-in kNodeImage,
    // returns false and keeps the old creator.
    EXPECT_TRUE(RegisterNodeType(100, [] { return std::make_shared<Marked>(1); }));
    EXPECT_FALSE(RegisterNodeType(100, [] { return std::make_shared<Marked>(2); }));
    auto node = std::dynamic_pointer_cast<Marked>(CreateNodeOfType(100));
    ASSERT_NE(nullptr, node);
    EXPECT_EQ(1, node->mark);
    EXPECT_FALSE(RegisterNodeType(kNodeImage, [] { return std::make_shared<Marked>(3); }));
    EXPECT_EQ(typeid(ImageNode), typeid(*CreateNodeOfType(kNodeImage)));
}

TEST_F(FactoryTest, MissingIdGivesAnEmptyPlainNode) {
    // An unknown id still returns a non-null plain node with an empty name, and logs one Error
    // line.
    NodePtr node = GetNode("t_missing");
    ASSERT_NE(nullptr, node);
    EXPECT_EQ(typeid(Node), typeid(*node));
    EXPECT_EQ("", node->GetName());
    ASSERT_EQ(1u, env.Errors().size());
    EXPECT_NE(std::string::npos, env.Errors()[0].find("| Error     | node [t_missing] not found."));
}

TEST_F(FactoryTest, UnregisteredTypeGivesAPlainNodeWithTheBaseKeys) {
    // Type 9 logs a Critical line and falls back to a plain Node. That node still reads the base
    // keys: position, fx by id, and children in list order.
    NodePtr node = GetNode("t_odd");
    EXPECT_EQ(typeid(Node), typeid(*node));
    EXPECT_EQ("t_odd", node->GetName());
    EXPECT_FLOAT_EQ(7, node->GetLocalData().x);
    EXPECT_FLOAT_EQ(8, node->GetLocalData().y);
    ASSERT_NE(nullptr, node->GetFx());
    EXPECT_EQ("t_fx", node->GetFx()->GetId());
    ASSERT_EQ(2, node->GetChildCount());
    EXPECT_EQ("t_plain", node->GetChild(0)->GetName());
    EXPECT_EQ(typeid(ImageNode), typeid(*node->GetChild(1)));
    ASSERT_EQ(1u, env.Errors().size());
    EXPECT_NE(std::string::npos, env.Errors()[0].find("| Critical  | node with id 9 not registered in factory."));
}

TEST_F(FactoryTest, TypedLookup) {
    struct Case {
        const char* id;
        int required;
        bool loaded;
        const char* error;  // nullptr: none
    };
    const Case cases[] = {
        {"t_image", kNodeImage, true, nullptr},
        {"t_image", kNodeAnimatedImage, false, "node [t_image] has type 1, required type 2."},
        {"t_missing", kNodeImage, false, "node [t_missing] not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " as " + std::to_string(c.required));
        // A fresh fixture per case means each case sees only its own errors.
        testsupport::EngineFixture log;
        NodePtr node = GetTypedNode(c.id, c.required);
        // On a type mismatch or a missing id, the result is still a node of the required class,
        // but it is not loaded from the descriptor and so has an empty name.
        EXPECT_EQ(typeid(*CreateNodeOfType(c.required)), typeid(*node));
        EXPECT_EQ(c.loaded ? c.id : "", node->GetName());
        if (c.error) {
            ASSERT_EQ(1u, log.Errors().size());
            EXPECT_NE(std::string::npos, log.Errors()[0].find(c.error));
        } else {
            EXPECT_TRUE(log.Errors().empty());
        }
    }
}
