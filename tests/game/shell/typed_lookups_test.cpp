/*
 * Checks the game's typed lookups, which fetch engine nodes and GUI elements by descriptor id and
 * verify their type. The suite loads a small set of Lua descriptors once, and each case reads the
 * errors logged since its last mark through NewErrors. A failed node lookup still returns a new,
 * unloaded node of the class asked for and logs one line, whereas a failed GUI lookup returns null
 * and logs. A menu child searched for by name returns null silently when missing, but logs when
 * the name exists with another class.
 */
#include "game/shell/typed_lookups.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_gui_text.h"
#include "engine/p_image_node.h"
#include "engine/p_lua.h"
#include "engine/p_text_node.h"
#include "platform/graphics.h"
#include "support/engine/headless_engine.h"

using namespace p_engine;

namespace {

// The descriptors are shared by all cases. Their type numbers are the ones the error lines below
// quote.
class TypedLookups : public testsupport::EngineSuite {
protected:
    static void SetUpTestSuite() {
        // Two text elements share the name "twin", and `t_menu` lists them in that order; the
        // child lookup relies on this.
        StartSuite(R"(
            IMAGES.t_px = { tex = "null_texture", x = 0, y = 0, w = 3, h = 2, hot_spot = { 0, 0 } }
            NODES.t_pic = { type = 1, id = "t_pic", image = "t_px", node_data = at(5, 6) }
            NODES.t_caption = { type = 4, id = "t_caption", font = "font_small", text = "hello", node_data = at(0, 0) }
            GUI.t_text_a = { type = 7, id = "t_text_a", name = "twin", text_node = "t_caption", node_data = at(0, 0) }
            GUI.t_text_b = { type = 7, id = "t_text_b", name = "twin", text_node = "t_caption", node_data = at(0, 0) }
            GUI.t_menu = { type = 6, id = "t_menu", node_data = at(0, 0), "t_text_a", "t_text_b" }
        )", "typed lookups test");
    }
};

}  // namespace

TEST_F(TypedLookups, NodesAreNewAndOfTheClassAskedFor) {
    auto a = game::GetImageNode("t_pic");
    auto b = game::GetImageNode("t_pic");
    ASSERT_TRUE(a && b);
    // The pointers differ, so each call builds its own node rather than handing back a cached one.
    EXPECT_NE(a, b) << "a new node on every call";
    // The width 3 comes from the image's `w`, and the x position 5 from `at(5, 6)`.
    EXPECT_FLOAT_EQ(3, a->GetSprite().GetWidth());
    EXPECT_FLOAT_EQ(5, a->GetPosition().x);
    EXPECT_EQ(u"hello", game::GetTextNode("t_caption")->GetText());
    EXPECT_TRUE(NewErrors().empty());

    // A missing or differently typed descriptor: one Error line from the
    // node factory and an unloaded node of the class.
    struct Case {
        std::function<NodePtr()> call;
        std::string line;
    };
    const Case cases[] = {
        {[] { return game::GetTextNode("t_none"); }, "node [t_none] not found"},
        {[] { return game::GetAnimatedImageNode("t_pic"); }, "node [t_pic] has type 1, required type 2"},
        {[] { return game::GetImageNode("t_caption"); }, "node [t_caption] has type 4, required type 1"},
    };
    for (const Case& c : cases) {
        // Marking the log lets NewErrors return only the lines this call produced.
        Engine().MarkErrors();
        NodePtr node = c.call();
        ASSERT_TRUE(node) << c.line;
        EXPECT_TRUE(node->GetName().empty()) << "unloaded";
        std::vector<std::string> errors = NewErrors();
        ASSERT_EQ(1u, errors.size()) << c.line;
        EXPECT_NE(std::string::npos, errors[0].find(c.line)) << errors[0];
    }
    // Even a missing id yields a node of the requested class.
    EXPECT_TRUE(std::dynamic_pointer_cast<TextNode>(game::GetTextNode("t_none")));
}

TEST_F(TypedLookups, GuiElementsOfTheRequiredType) {
    EXPECT_TRUE(game::GetMenu("t_menu"));
    EXPECT_TRUE(NewErrors().empty());

    // Errors appear in call order, one per failed lookup.
    EXPECT_FALSE(game::GetMenu("t_text_a"));
    EXPECT_FALSE(game::GetButton("t_menu"));
    EXPECT_FALSE(game::GetButton("t_none"));
    std::vector<std::string> errors = NewErrors();
    ASSERT_EQ(3u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("gui element [t_text_a] has type 7, required type 6"));
    EXPECT_NE(std::string::npos, errors[1].find("gui element [t_menu] has type 6, required type 1"));
    EXPECT_NE(std::string::npos, errors[2].find("gui element [t_none] not found"));
}

TEST_F(TypedLookups, MenuChildByNameIsChecked) {
    Gui::MenuPtr menu = game::GetMenu("t_menu");
    ASSERT_TRUE(menu);
    auto twin = game::GetMenuChild<Gui::Text>(menu, "twin");
    ASSERT_TRUE(twin);
    // The later of the two namesakes is found first.
    EXPECT_EQ("t_text_b", twin->Node::GetName()) << "the later of two namesakes";
    EXPECT_FALSE(game::GetMenuChild<Gui::Text>(menu, "nobody"));
    // A null menu gives null without logging.
    EXPECT_FALSE(game::GetMenuChild<Gui::Text>(Gui::MenuPtr(), "twin"));
    EXPECT_TRUE(NewErrors().empty()) << "a missing child is the caller's to judge";

    // The caller named the wrong class: logged, and nothing rather than a bad cast.
    EXPECT_FALSE(game::GetMenuChild<Gui::Button>(menu, "twin"));
    std::vector<std::string> errors = NewErrors();
    ASSERT_EQ(1u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("gui element [twin] in menu [t_menu] is not a p_engine::Gui::Button"))
        << errors[0];
}
