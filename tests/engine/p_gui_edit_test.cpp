/*
 * Tests the text edit. A suite-wide Lua setup copies the small font into t_font, maps extra
 * control codes into it, and defines t_edit(id, maxWidth), which declares type-5 edits and stays
 * callable from tests later. Typed input goes through the headless platform's TypeChar, then
 * UpdateInput, then each edit's Control, either one character per frame or several in one frame.
 * The tests cover which characters IsEditCharacter accepts, how typing, Backspace and Enter change
 * the text, the OnKey filter, the OnEnter callback, max_width trimming, sharing input between
 * edits, and where the cursor goes.
 */
#include "engine/p_gui_edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_fnt.h"
#include "engine/p_gui_factory.h"
#include "engine/p_input.h"
#include "engine/p_lua.h"
#include "engine/p_text_node.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/headless_engine.h"

using namespace p_engine;
using Gui::Edit;

namespace {

class GuiEdit : public testsupport::EngineSuite {
protected:
    static void SetUpTestSuite() {
        // t_font is the game's small font that can also draw control
        // characters, so only the edit itself keeps them out.
        StartSuite(R"(
            local font = {}
            for k, v in pairs(FONTS.font_small) do font[k] = v end
            font.char_map = {}
            for k, v in pairs(FONTS.font_small.char_map) do font.char_map[k] = v end
            for _, code in ipairs({ 1, 9, 10, 11, 12, 27, 127, 133, 159, 8232 }) do font.char_map[code] = 1 end
            FONTS.t_font = font
            NODES.t_plain = { type = 0, id = "t_plain", node_data = at(0, 0) }
            NODES.t_edit_text = { type = 4, id = "t_edit_text", font = "t_font", h_al = 1, v_al = 1,
                                  text = "ignored", node_data = at(0, 0) }
            function t_edit(id, maxWidth)
                GUI[id] = { type = 5, id = id, width = 200, height = 30, node_data = at(300, 300),
                            max_width = maxWidth, background = { "t_plain", at(0, 0) }, cursor = "t_plain",
                            text = { "t_edit_text", at(10, 5) } }
            end
            t_edit("t_edit", nil)
            t_edit("t_edit_2", nil)
        )", "gui edit test");
    }
    // Resetting input first keeps characters typed in the previous test out of this one.
    void SetUp() override {
        ResetInput();
        EngineSuite::SetUp();
    }

    // Looks the edit up by id with the edit type. The tests check the pointer before use and set
    // the starting text themselves with SetText.
    static Gui::EditPtr Make(const std::string& id) { return GetGuiElementAs<Edit>(id, Gui::kTypeEdit); }

    // One frame in which the character is typed, then the edits' steps.
    static void Type(char16_t c, std::initializer_list<Edit*> edits) {
        platform::CurrentHeadless()->TypeChar(c);
        UpdateInput();
        for (Edit* e : edits) e->Control();
    }
    static void Type(const std::u16string& chars, Edit& e) {
        for (char16_t c : chars) Type(c, {&e});
    }
    // One frame in which all the characters are typed, then the edit's step.
    static void TypeInOneFrame(const std::u16string& chars, Edit& e) {
        // Several TypeChar calls before one UpdateInput queue all of those characters into a
        // single frame.
        for (char16_t c : chars) platform::CurrentHeadless()->TypeChar(c);
        UpdateInput();
        e.Control();
    }
};

}  // namespace

// IsEditCharacter needs no engine. The accepted list includes a no-break space and letters and
// symbols beyond ASCII; the refused list includes NUL, C0 and C1 control codes, DEL and both quote
// marks.
TEST(GuiEditCharacter, ClassesOfTypedCharacters) {
    const char16_t accepted[] = {u'a', u'Z', u'0', u'9', u'!', u'-', u'_', u',', u'.', u'\\', u' ', 0x00A0,
                                 0x00E9, 0x00DF, 0x0416, 0x0451, 0x00AB, 0x2014, 0x2116, 0x4E2D};
    const char16_t refused[] = {0, 1, 8, 9, 10, 13, 27, 31, 0x7F, 0x85, 0x9F, u'\'', u'"', 0x2028, 0xD800, 0xE000};
    for (char16_t c : accepted) EXPECT_TRUE(Gui::IsEditCharacter(c)) << std::hex << int(c);
    for (char16_t c : refused) EXPECT_FALSE(Gui::IsEditCharacter(c)) << std::hex << int(c);
}

TEST_F(GuiEdit, TypedCharactersThatJoinTheText) {
    struct Case {
        const char* what;
        std::string before;
        std::u16string typed;
        std::string after;
    };
    // Each character is a frame of its own. Backspace removes one UTF-16 unit, so deleting from Ёж
    // leaves Ё. Enter with no callback leaves the text as it is.
    const Case cases[] = {
        {"letters, digits, punctuation", "", u"Ab1,.!-", "Ab1,.!-"},
        {"Cyrillic", "", u"Ёжик", "Ёжик"},
        {"apostrophe and double quote never", "", u"a'\"b", "ab"},
        {"control characters never, though the font draws them",
         "", u"a\tb\nc\x01\x0B\x0C\x1B\x7F\x85\x9F\u2028", "abc"},
        {"no symbol in the font", "x", u"\u4E2D", "x"},
        {"space, an empty cell of the game's fonts", "x", u" y", "x y"},
        {"backspace removes one unit", "abc", u"\b", "ab"},
        {"backspace on nothing", "", u"\b\b", ""},
        {"backspace, then more", "Ёж", u"\bи", "Ёи"},
        {"enter keeps the text", "name", u"\r", "name"},
    };
    for (const Case& c : cases) {
        Gui::EditPtr e = Make("t_edit");
        ASSERT_TRUE(e);
        // Text goes in and comes out as UTF-8, while typing works on UTF-16 units.
        e->SetText(c.before);
        Type(c.typed, *e);
        EXPECT_EQ(c.after, e->GetText()) << c.what;
    }
    EXPECT_EQ(0u, NewErrors().size());
}

TEST_F(GuiEdit, EnterAndKeyFilter) {
    Gui::EditPtr e = Make("t_edit");
    std::vector<std::string> entered;
    e->SetOnEnter([&](Edit* self, const std::string& text) {
        EXPECT_EQ(e.get(), self);
        entered.push_back(text);
    });
    // Enter on empty text still calls OnEnter, with an empty string.
    Type(u"\r", *e);
    Type(u"Ян\r", *e);
    EXPECT_EQ((std::vector<std::string>{"", "Ян"}), entered);

    // The filter sees every character, Backspace and Enter included, whole
    // (a letter whose low byte is a control's is that letter), with the text
    // before it.
    std::vector<int> seen;
    std::vector<std::string> texts;
    e->SetOnKey([&](Edit*, const std::string& text, char16_t c) {
        seen.push_back(c);
        texts.push_back(text);
        // Returning false vetoes a character. Because q, Backspace and Enter are refused, the text
        // seen stays Ян for the first three characters, and the final Enter never reaches OnEnter.
        return c != 'q' && c != '\b' && c != '\r';
    });
    Type(u"q\bЖ\u040d\r", *e);
    EXPECT_EQ((std::vector<int>{'q', 8, 0x416, 0x40D, 13}), seen);
    EXPECT_EQ((std::vector<std::string>{"Ян", "Ян", "Ян", "ЯнЖ", "ЯнЖЍ"}), texts);
    EXPECT_EQ("ЯнЖЍ", e->GetText()) << "q, Backspace and Enter were vetoed";
    EXPECT_EQ(2u, entered.size());
}

TEST_F(GuiEdit, MaxWidthTrimsTheLastUnit) {
    const FontPtr font = GetFont("t_font", true);
    const int a = font->GetAdvance(u'a');
    ASSERT_GT(a, 0);
    // The Lua helper builds a second edit whose max_width is exactly three advances of a; DoString
    // returns 0 when the chunk ran.
    ASSERT_EQ(0, Lua::GetEngineLuaState()->DoString("t_edit('t_edit_narrow', " + std::to_string(3 * a) + ")",
                                                     "narrow edit"));
    Gui::EditPtr e = Make("t_edit_narrow");
    Type(u"aaa", *e);
    EXPECT_EQ("aaa", e->GetText()) << "exactly max_width fits";
    Type(u"a", *e);
    EXPECT_EQ("aaa", e->GetText()) << "appended and taken back in one step";

    // Worked through: SetText puts five a's in, wider than the limit. An undrawable character
    // changes nothing. A refused but drawable apostrophe still trims the last unit, leaving four,
    // and Backspace then leaves three.
    e->SetText("aaaaa");
    EXPECT_EQ("aaaaa", e->GetText()) << "SetText has no limit";
    Type(u"\u4E2D", *e);
    EXPECT_EQ("aaaaa", e->GetText()) << "a character the font cannot draw trims nothing";
    Type(u"'", *e);
    EXPECT_EQ("aaaa", e->GetText()) << "a drawable refused character still trims";
    Type(u"\b", *e);
    EXPECT_EQ("aaa", e->GetText());
    EXPECT_EQ(0u, NewErrors().size());
}

TEST_F(GuiEdit, EditsShareTheTypedCharacterAndPlaceTheirCursor) {
    // No keyboard focus: every edit whose step runs takes the character.
    Gui::EditPtr first = Make("t_edit"), second = Make("t_edit_2");
    // The first edit goes x, then empty, then y. The second edit misses the Backspace frame, so it
    // ends with bxy.
    second->SetText("b");
    Type(u'x', {first.get(), second.get()});
    Type(u'\b', {first.get()});
    Type(u'y', {first.get(), second.get()});
    EXPECT_EQ("y", first->GetText());
    EXPECT_EQ("bxy", second->GetText());

    // The cursor sits at the right end of the centred text.
    const auto& text = second->GetTextNode();
    ASSERT_TRUE(text);
    EXPECT_GT(text->GetWidth(), 0);
    // The text node sits at (10, 5) and is centred, so its right end is 10 plus half its width;
    // the cursor takes that x and the node's y.
    EXPECT_FLOAT_EQ(10 + text->GetWidth() * 0.5f, second->GetCursor()->GetPosition().x);
    EXPECT_FLOAT_EQ(5, second->GetCursor()->GetPosition().y);
    EXPECT_EQ(u"bxy", text->GetText());
    EXPECT_EQ(0u, NewErrors().size());
}

// A quick typist on a slow frame: the characters that fall into one frame
// all reach the text, in order, each through the same steps.
TEST_F(GuiEdit, CharactersOfOneFrameArriveInOrder) {
    struct Case {
        const char* what;
        std::string before;
        std::u16string typed;
        std::string after;
    };
    // Every character of a case arrives in one frame. Backspace still acts in sequence, so ab,
    // Backspace, c gives ac.
    const Case cases[] = {
        {"letters", "", u"Newbie", "Newbie"},
        {"Cyrillic after a text", "Ё", u"жик", "Ёжик"},
        {"backspace among them", "", u"ab\bc", "ac"},
        {"refused ones skipped, the rest kept", "", u"a'b\x01" u"c\u4E2Dd", "abcd"},
        {"enter without a callback keeps going", "", u"a\rb", "ab"},
    };
    for (const Case& c : cases) {
        Gui::EditPtr e = Make("t_edit");
        ASSERT_TRUE(e);
        e->SetText(c.before);
        TypeInOneFrame(c.typed, *e);
        EXPECT_EQ(c.after, e->GetText()) << c.what;
        // The shown node receives the same text, converted to UTF-16.
        EXPECT_EQ(Utf8ToUtf16(c.after), e->GetTextNode()->GetText()) << c.what << ": shown";
    }

    // The filter sees each character with the text before it.
    Gui::EditPtr e = Make("t_edit");
    std::vector<int> seen;
    std::vector<std::string> texts;
    e->SetOnKey([&](Edit*, const std::string& text, char16_t c) {
        seen.push_back(c);
        texts.push_back(text);
        return c != 'q';
    });
    TypeInOneFrame(u"pqr", *e);
    EXPECT_EQ((std::vector<int>{'p', 'q', 'r'}), seen);
    // Within one frame the filter still sees the text as it stands before each character. After
    // the vetoed q, the text seen is still p.
    EXPECT_EQ((std::vector<std::string>{"", "p", "p"}), texts);
    EXPECT_EQ("pr", e->GetText());

    // Enter hands the text on once; what follows it in the frame is no part of it.
    e->SetOnKey(nullptr);
    e->SetText("");
    std::vector<std::string> entered;
    e->SetOnEnter([&](Edit*, const std::string& text) { entered.push_back(text); });
    // With OnEnter set, the first Enter ends the frame's input: the second Enter and the x never
    // reach the text. Without a callback, the frame goes on past Enter, as in the earlier case.
    TypeInOneFrame(u"Bob\r\rx", *e);
    EXPECT_EQ((std::vector<std::string>{"Bob"}), entered);
    EXPECT_EQ("Bob", e->GetText());
    EXPECT_EQ(0u, NewErrors().size());
}
