/*
 * Tests the menu element, which builds its elements from the ids in the array part of its
 * descriptor and hands each frame's step to them in order. Ids that fail to build are left out
 * after their error is logged, and an entry that would make a menu contain itself is refused.
 * SetUp records how many log lines exist, and NewLines counts only lines past that mark containing
 * a given text, so each test sees only its own messages. Step runs one frame: it moves the
 * headless mouse, updates input, runs Control, then refreshes transforms.
 */
#include "engine/p_gui_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_gui_factory.h"
#include "engine/p_gui_text.h"
#include "engine/p_input.h"
#include "engine/p_lua.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/headless_engine.h"

using namespace p_engine;

namespace {

class GuiMenu : public testsupport::EngineSuite {
protected:
    static void SetUpTestSuite() {
        // t_menu has one node child plus five listed ids: t_missing has no entry and t_bad_type
        // uses unregistered type 99. t_first and t_second share the name "twin" and the same 50 by
        // 50 box at 100,100, while t_other sits at 300,100. t_self lists itself, and t_ping and
        // t_pong list each other.
        StartSuite(R"(
            NODES.t_label = { type = 4, id = "t_label", font = "font_small", node_data = at(0, 0) }
            NODES.t_deco = { type = 0, id = "t_deco", node_data = at(0, 0) }
            local function text(id, name, x)
                GUI[id] = { type = 7, id = id, name = name, text_node = "t_label", text = id,
                            width = 50, height = 50, node_data = at(x, 100) }
            end
            text("t_first", "twin", 100)
            text("t_second", "twin", 100)
            text("t_other", "other", 300)
            GUI.t_menu = { type = 6, id = "t_menu", node_data = at(0, 0), children = { "t_deco" },
                           "t_first", "t_missing", "t_second", "t_bad_type", "t_other" }
            GUI.t_bad_type = { type = 99, id = "t_bad_type", node_data = at(0, 0) }
            GUI.t_empty_menu = { type = 6, id = "t_empty_menu", width = 100, height = 100, node_data = at(0, 0) }
            GUI.t_outer = { type = 6, id = "t_outer", node_data = at(0, 0), "t_empty_menu", "t_other" }
            GUI.t_self = { type = 6, id = "t_self", node_data = at(0, 0), "t_other", "t_self" }
            GUI.t_ping = { type = 6, id = "t_ping", node_data = at(0, 0), "t_pong" }
            GUI.t_pong = { type = 6, id = "t_pong", node_data = at(0, 0), "t_other", "t_ping" }
        )", "gui menu test");
    }
    void SetUp() override {
        ResetInput();
        // The current log length becomes the mark, so earlier tests' lines are not counted.
        mark_ = Engine().Lines().size();
    }

    static void Step(Gui::Element& e, float x, float y) {
        platform::CurrentHeadless()->MoveMouse(x, y);
        UpdateInput();
        e.Control();
        e.UpdateTransform(true);
    }

    int NewLines(const std::string& part) const {
        int n = 0;
        const std::vector<std::string>& lines = Engine().Lines();
        // Adding the comparison's bool counts one for each line at or after the mark that contains
        // the text.
        for (size_t i = mark_; i < lines.size(); ++i) n += lines[i].find(part) != std::string::npos;
        return n;
    }

    size_t mark_ = 0;
};

}  // namespace

TEST_F(GuiMenu, BuildsItsElementsInOrderLeavingOutBadIds) {
    auto menu = std::dynamic_pointer_cast<Gui::Menu>(CreateGuiElement("t_menu"));
    ASSERT_TRUE(menu);
    std::vector<std::string> ids;
    for (const Gui::ElementPtr& e : menu->GetElements()) ids.push_back(e->Node::GetName());
    // Listed order is kept and the two ids that fail to build are skipped without leaving gaps.
    EXPECT_EQ((std::vector<std::string>{"t_first", "t_second", "t_other"}), ids);
    EXPECT_EQ(1, NewLines("gui element [t_missing] not found"));
    EXPECT_EQ(1, NewLines("gui element with id 99 not registered in factory"));

    // The node's own children first, then the elements.
    ASSERT_EQ(4, menu->GetChildCount());
    // The descriptor's children entry comes first among the node's children.
    EXPECT_EQ("t_deco", menu->GetChild(0)->GetName());
    // Element i is child i + 1, right after the single node child.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(menu->GetElements()[static_cast<size_t>(i)], menu->GetChild(i + 1));

    EXPECT_EQ(menu->GetElements()[1], menu->FindElement("twin")) << "the later of two namesakes";
    EXPECT_EQ(menu->GetElements()[2], menu->FindElement("other"));
    EXPECT_FALSE(menu->FindElement("nobody"));
    // Searching by an empty name must not match anything here.
    EXPECT_FALSE(menu->FindElement("")) << "every element here has a name";

    auto bare = std::dynamic_pointer_cast<Gui::Menu>(CreateGuiElement("t_empty_menu"));
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->GetElements().empty());
    // A menu with neither children nor listed ids has no elements and no child nodes.
    EXPECT_EQ(0, bare->GetChildCount());
}

// A menu that lists itself, or two that list each other, would be built
// without end: the entry that closes the circle is refused by name.
TEST_F(GuiMenu, MenuListingItselfIsRefused) {
    auto self = std::dynamic_pointer_cast<Gui::Menu>(CreateGuiElement("t_self"));
    ASSERT_TRUE(self);
    // Of t_other and t_self, only t_other is built; the self entry is refused and logged once.
    ASSERT_EQ(1u, self->GetElements().size());
    EXPECT_EQ("t_other", self->GetElements()[0]->Node::GetName());
    EXPECT_EQ(1, NewLines("menu [t_self] lists itself"));

    auto ping = std::dynamic_pointer_cast<Gui::Menu>(CreateGuiElement("t_ping"));
    ASSERT_TRUE(ping);
    ASSERT_EQ(1u, ping->GetElements().size());
    auto pong = std::dynamic_pointer_cast<Gui::Menu>(ping->GetElements()[0]);
    ASSERT_TRUE(pong);
    // t_pong built inside t_ping keeps only t_other, because its t_ping entry would close the
    // circle. That refusal is logged under t_ping's name.
    ASSERT_EQ(1u, pong->GetElements().size());
    EXPECT_EQ(1, NewLines("menu [t_ping] lists itself"));
    // Built on its own afterwards, the inner menu is whole again.
    auto alone = std::dynamic_pointer_cast<Gui::Menu>(CreateGuiElement("t_pong"));
    ASSERT_TRUE(alone);
    // Built first, t_pong keeps both t_other and t_ping; now the circle is closed by t_ping's own
    // t_pong entry.
    EXPECT_EQ(2u, alone->GetElements().size());
}

TEST_F(GuiMenu, PassesTheStepToEachElementInOrder) {
    auto menu = std::dynamic_pointer_cast<Gui::Menu>(CreateGuiElement("t_menu"));
    ASSERT_TRUE(menu);
    // Transforms are brought up before the first step so each element's rectangle is in world
    // position.
    menu->UpdateTransform(true);
    // The first element's callback changes what the second one sees in the
    // same frame.
    std::vector<std::string> seen;
    bool closed = false;
    menu->GetElements()[0]->SetOnCover([&](Gui::Element* e) {
        seen.push_back(e->Node::GetName());
        closed = true;
    });
    menu->GetElements()[1]->SetOnCover([&](Gui::Element* e) {
        seen.push_back(e->Node::GetName() + (closed ? " after close" : ""));
    });
    // The first step puts the mouse away from every element. At 100,100 the mouse then lies on
    // both twins but not on t_other at 300,100.
    Step(*menu, 0, 0);
    Step(*menu, 100, 100);
    EXPECT_FALSE(menu->IsCovered()) << "a menu of size 0 is never hovered itself";
    // The second callback already sees closed set by the first, so both ran in this frame in
    // listed order.
    EXPECT_EQ((std::vector<std::string>{"t_first", "t_second after close"}), seen);
    EXPECT_TRUE(menu->GetElements()[0]->IsCovered());
    EXPECT_FALSE(menu->GetElements()[2]->IsCovered());

    // Menus nest: the inner menu's own rectangle works like any element's.
    auto outer = std::dynamic_pointer_cast<Gui::Menu>(CreateGuiElement("t_outer"));
    ASSERT_TRUE(outer);
    outer->UpdateTransform(true);
    Step(*outer, 0, 0);
    Step(*outer, 300, 100);
    // At 300,100 only t_other is covered; the empty menu is 100 by 100 at the origin.
    EXPECT_TRUE(outer->GetElements()[1]->IsCovered());
    EXPECT_FALSE(outer->GetElements()[0]->IsCovered());
    Step(*outer, 10, 10);
    // At 10,10 the mouse is inside the inner menu's own 100 by 100 rectangle, so it counts as
    // covered.
    EXPECT_TRUE(outer->GetElements()[0]->IsCovered());
}
