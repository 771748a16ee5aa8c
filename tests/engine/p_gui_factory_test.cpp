/*
 * Checks that the GUI element factory builds the right class from the Lua descriptor tables the
 * suite script defines, and that it refuses bad requests. Descriptors t_type_1 to t_type_7 carry
 * one type number each and are built through CreateGuiElement and the typed GetGuiElement. Other
 * entries are meant to fail: an unknown id, a string in place of a table, an unregistered type and
 * no type at all. Each failure is expected to log exactly one error line and return an empty
 * pointer. A final test follows how a text element takes its caption node and its size.
 */
#include "engine/p_gui_factory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/p_core.h"
#include "engine/p_gui_button.h"
#include "engine/p_gui_edit.h"
#include "engine/p_gui_menu.h"
#include "engine/p_gui_text.h"
#include "engine/p_gui_widgets.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_text_node.h"
#include "platform/graphics.h"
#include "support/engine/headless_engine.h"

using namespace p_engine;

namespace {

// The suite script runs once for the whole suite, so every test reads the same GUI and NODES
// tables.
class GuiFactoryTest : public testsupport::EngineSuite {
protected:
    static void SetUpTestSuite() {
        // t_caption is a node with a font and its own text, and the text elements point at it.
        // t_untyped has no type field and t_not_a_table is a plain string, so both reach the
        // factory in ways it must refuse.
        StartSuite(R"(
            NODES.t_caption = { type = 4, id = "t_caption", font = "font_small", text = "own text",
                                node_data = at(0, 0) }
            NODES.t_plain = { type = 0, id = "t_plain", node_data = at(0, 0) }
            for t = 1, 7 do GUI["t_type_" .. t] = { type = t, id = "t_type_" .. t, node_data = at(0, 0) } end
            GUI.t_untyped = { id = "t_untyped", node_data = at(0, 0) }
            GUI.t_type_9 = { type = 9, id = "t_type_9", node_data = at(0, 0) }
            GUI.t_not_a_table = "t_type_1"
            GUI.t_text_own = { type = 7, id = "t_text_own", text_node = "t_caption", width = 300, height = 10,
                               node_data = at(0, 0) }
            GUI.t_text_empty = { type = 7, id = "t_text_empty", text_node = "t_caption", text = "",
                                 node_data = at(0, 0) }
            GUI.t_text_set = { type = 7, id = "t_text_set", text_node = "t_caption", text = "new text",
                               node_data = at(0, 0) }
            GUI.t_odd = { type = 50, id = "t_odd", node_data = at(0, 0) }
            NODES.t_odd_node = { type = 60, id = "t_odd_node", node_data = at(0, 0) }
        )", "gui factory test");
    }
};

}  // namespace

TEST_F(GuiFactoryTest, BuildsTheClassOfEachType) {
    struct Case {
        int type;
        std::function<bool(Gui::Element*)> isClass;
    };
    // Each case pairs a type number with a check that the built element has the expected class.
    const Case cases[] = {
        {1, [](Gui::Element* e) { return dynamic_cast<Gui::Button*>(e) != nullptr; }},
        {2, [](Gui::Element* e) { return dynamic_cast<Gui::List*>(e) != nullptr; }},
        {3, [](Gui::Element* e) { return dynamic_cast<Gui::Slider*>(e) != nullptr; }},
        {4, [](Gui::Element* e) { return dynamic_cast<Gui::CheckBox*>(e) != nullptr; }},
        {5, [](Gui::Element* e) { return dynamic_cast<Gui::Edit*>(e) != nullptr; }},
        {6, [](Gui::Element* e) { return dynamic_cast<Gui::Menu*>(e) != nullptr; }},
        {7, [](Gui::Element* e) { return dynamic_cast<Gui::Text*>(e) != nullptr; }},
    };
    for (const Case& c : cases) {
        const std::string id = "t_type_" + std::to_string(c.type);
        Gui::ElementPtr made = CreateGuiElement(id);
        ASSERT_TRUE(made) << id;
        EXPECT_TRUE(c.isClass(made.get())) << id;
        // Asking for the element with the type it really has must also succeed.
        EXPECT_TRUE(GetGuiElement(id, c.type)) << id;
        // A copy of an element is a plain node.
        NodePtr copy = made->Clone();
        EXPECT_EQ(nullptr, dynamic_cast<Gui::Element*>(copy.get())) << id;
    }
}

TEST_F(GuiFactoryTest, FailuresAreLoggedAndGiveNothing) {
    struct Case {
        const char* what;
        std::function<Gui::ElementPtr()> call;
        std::string line;
    };
    // The "no type" case logs id 0, so a descriptor without a type field is read as type 0. A
    // string entry gets the same not-found message as an id that has no entry at all.
    const Case cases[] = {
        {"missing id", [] { return CreateGuiElement("t_none"); }, "| Error     | gui element [t_none] not found"},
        {"not a table", [] { return CreateGuiElement("t_not_a_table"); },
         "| Error     | gui element [t_not_a_table] not found"},
        {"missing id, typed", [] { return GetGuiElement("t_none", 1); }, "| Error     | gui element [t_none] not found"},
        {"unregistered type", [] { return CreateGuiElement("t_type_9"); },
         "| Critical  | gui element with id 9 not registered in factory"},
        {"no type", [] { return CreateGuiElement("t_untyped"); },
         "| Critical  | gui element with id 0 not registered in factory"},
        {"button asked for as a menu", [] { return GetGuiElement("t_type_1", 6); },
         "| Error     | gui element [t_type_1] has type 1, required type 6"},
    };
    for (const Case& c : cases) {
        // Marking before each call lets NewErrors return only the lines this case logged, so the
        // count of one holds per case.
        Engine().MarkErrors();
        EXPECT_FALSE(c.call()) << c.what;
        std::vector<std::string> errors = NewErrors();
        ASSERT_EQ(1u, errors.size()) << c.what;
        // The message must be followed by ". | at p_gui_factory:", so the line has to be logged
        // from the factory source and not only contain the words.
        EXPECT_NE(std::string::npos, errors[0].find(c.line + ". | at p_gui_factory:")) << errors[0];
    }
}

TEST_F(GuiFactoryTest, CheckedCastsNeverHandOutAnotherClass) {
    // Registries that map a type to a class the caller did not ask for.
    GetGuiFactory().Register(50, Gui::ElementCreator<Gui::Menu>);
    RegisterNodeType(60, CreatePlainNode);

    // Type 50 builds a Menu, so asking for a Button gets nothing and logs one error, while asking
    // for a Menu succeeds.
    EXPECT_FALSE(GetGuiElementAs<Gui::Button>("t_odd", 50));
    EXPECT_TRUE(GetGuiElementAs<Gui::Menu>("t_odd", 50));
    EXPECT_FALSE(GetNodeAs<TextNode>("t_odd_node", 60));
    EXPECT_TRUE(GetNodeAs<Node>("t_odd_node", 60));
    std::vector<std::string> errors = NewErrors();
    // Only the two refused casts log anything; the two casts that succeed add no lines.
    ASSERT_EQ(2u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("gui element [t_odd] is not a p_engine::Gui::Button"));
    EXPECT_NE(std::string::npos, errors[1].find("node [t_odd_node] of type 60 is not a p_engine::TextNode"));

    // Register returns false for a type that already has a creator and keeps the old one, so
    // t_type_1 still builds a Button below.
    EXPECT_FALSE(GetGuiFactory().Register(1, Gui::ElementCreator<Gui::Menu>)) << "a registered type stays";
    EXPECT_TRUE(std::dynamic_pointer_cast<Gui::Button>(CreateGuiElement("t_type_1")));
}

TEST_F(GuiFactoryTest, TextElementShowsItsTextNode) {
    struct Case {
        const char* id;
        const char* shown;
    };
    // An empty text string counts as no text, so the caption node keeps "own text".
    const Case cases[] = {
        {"t_text_own", "own text"},  // no `text`: the node's own
        {"t_text_empty", "own text"},
        {"t_text_set", "new text"},
    };
    for (const Case& c : cases) {
        auto text = std::dynamic_pointer_cast<Gui::Text>(CreateGuiElement(c.id));
        ASSERT_TRUE(text && text->GetTextNode()) << c.id;
        EXPECT_EQ(Utf8ToUtf16(c.shown), text->GetTextNode()->GetText()) << c.id;
        // The text node is also the element's first child.
        EXPECT_EQ(text->GetTextNode(), text->GetChild(0)) << c.id;
    }
    // The hit size is the descriptor's, not the text's.
    auto own = std::dynamic_pointer_cast<Gui::Text>(CreateGuiElement("t_text_own"));
    EXPECT_FLOAT_EQ(300, own->GetWidth());
    // The descriptor gives width 300 and height 10, and the element keeps them even though its
    // text node is taller.
    EXPECT_GT(own->GetTextNode()->GetHeight(), own->GetHeight());
    EXPECT_TRUE(NewErrors().empty());
}
