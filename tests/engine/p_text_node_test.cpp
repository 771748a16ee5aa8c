/*
 * Checks how a text node lays text out with a bitmap font: wrapping at a maximum width, measuring
 * lines, aligning each line and the whole block, and building one glyph node per drawn symbol.
 * Each glyph holds an image node whose sprite frame is the symbol's index, positioned at its hot
 * spot. The fixture runs Lua content defining a small font on a five-frame cell strip and several
 * text-node descriptors, so every result can be checked against simple numbers. A text module
 * receives the node as a TextModuleTarget on Update and may set each glyph's data; Duplicate gives
 * a copy its own glyphs and a cloned module.
 */
#include "engine/p_text_node.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/p_image_node.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_texture.h"
#include "support/engine/engine_fixture.h"

using namespace p_engine;

namespace {

// A font with simple numbers: "a" advances 10 (w 10, k 0), "b" advances 10
// but reaches 2 pixels to the left (w 12, k 2), "-" advances 6, and every
// other character (the space, "x" mapped to symbol 0) advances w[0] = 4.
// Lines are 20 high with 5 between them; the cells are 21 high.
const char* const kContent = R"(
    IMAGES = {
        t_cells = {tex = "null_texture", x = 0, y = 0, w = 16, h = 21, frames = 5, hot_spot = {0, 0}},
    }
    FONTS = {
        t_text = {num_symbols = 5, fw = 16, fh = 20, dh = 5, image = "t_cells",
                  w = {4, 10, 12, 6, 0}, k = {0, 0, 2, 0, 0},
                  char_map = {[97] = 1, [98] = 2, [45] = 3, [120] = 0}},
        t_tall = {num_symbols = 1, fw = 1, fh = 4096, dh = 4096, image = "t_cells", w = {4}, k = {0}},
    }
    local white = {255, 255, 255, 255}
    local function text(id, keys)
        keys.type = 4
        keys.id = id
        keys.node_data = {hscale = 1, vscale = 1, color = white, layer = 3}
        NODES[id] = keys
    end
    NODES = {}
    text("t_full", {font = "t_text", h_al = 2, v_al = 1, max_width = 50, vivid_letters = true,
                    text = "aaaa aaaa", algorithm = {name = "zoom", scale = 2}})
    text("t_empty", {font = "t_text"})
    text("t_unknown_module", {font = "t_text", text = "a", algorithm = {name = "nope"}})
    text("t_module_not_table", {font = "t_text", text = "a", algorithm = "wave"})
    text("t_no_font", {font = "t_absent", text = "ab"})
)";

// Each test gets a fresh engine fixture and loads the content before any node is made.
class TextNodeTest : public ::testing::Test {
protected:
    // Textures and distortion modules are set up before the content runs, and the content must
    // load without a Lua error.
    TextNodeTest() {
        InitTextures();
        RegisterDistortionModules();
        EXPECT_EQ(0, Lua::GetEngineLuaState()->DoString(kContent, "test"));
    }

    // Sets the font, wrap width and alignment before the text, so that the layout done for the
    // text uses them.
    static std::shared_ptr<TextNode> Make(const std::string& text, float maxWidth = 0, int hAl = 0, int vAl = 0) {
        auto node = std::make_shared<TextNode>();
        node->SetFont(LoadFont("t_text"));
        node->SetMaxWidth(maxWidth);
        node->SetAlign(hAl, vAl);
        node->SetText(text);
        return node;
    }
    // The image node a glyph holds as its first child.
    static std::shared_ptr<ImageNode> Image(const TextNode& node, int i) {
        return std::dynamic_pointer_cast<ImageNode>(node.GetGlyphs()[static_cast<size_t>(i)]->GetChild(0));
    }
    // Where the glyph's cell has its top-left corner, relative to the node.
    static std::pair<float, float> Corner(const TextNode& node, int i) {
        // A glyph is positioned at its image's hot spot, so subtracting the hot spot gives the
        // cell's top-left corner.
        const NodePtr& glyph = node.GetGlyphs()[static_cast<size_t>(i)];
        float hx, hy;
        Image(node, i)->GetSprite().GetHotSpot(&hx, &hy);
        return {glyph->GetPosition().x - hx, glyph->GetPosition().y - hy};
    }
    // Writes each line feed as backslash-n so failure messages show the breaks on one line; each
    // unit is narrowed to a single char.
    static std::string Shown(const std::u16string& s) {
        std::string out;
        for (char16_t c : s) out += c == u'\n' ? std::string("\\n") : std::string(1, static_cast<char>(c));
        return out;
    }

    testsupport::EngineFixture env;
};

// Sets the data of every letter it is given and notes the calls.
class RecordingModule : public CFXTextModule {
public:
    std::string Serialize() const override { return "{}"; }
    void Load(const Lua::StackValue&) override {}
    // Puts glyph i at x = 100 * i with a horizontal scale of 2 and remembers the node it was
    // given.
    void Update(TextModuleTarget* node, float dt) override {
        target = node;
        time_ += dt;
        for (int i = 0; i < node->GetGlyphCount(); ++i) {
            NodeData d;
            d.x = 100.0f * static_cast<float>(i);
            d.hscale = 2;
            node->SetGlyphData(i, d);
        }
    }
    // Clone copies the module, recorded target included.
    TextModulePtr Clone() const override { return std::make_shared<RecordingModule>(*this); }
    TextModuleTarget* target = nullptr;
};

}  // namespace

TEST_F(TextNodeTest, WrapsBetweenWordsKeepingTrailingAndDroppingLeadingSpace) {
    struct Case {
        std::string text;
        float maxWidth;
        std::u16string laidOut;
        float width, height;
        const char* why;
    };
    // Widths add the advances: a is 10 and the space 4, so aa aa is 44; two lines are 20 + 5 + 20
    // = 45 high. aaaaa aaaaa needs 104, over 100, so it breaks after the space and the first line
    // is 54 wide with it. At 80, aa aa aa (68) fits but would leave aa alone, so two words go down
    // and the first line is 48.
    const Case cases[] = {
        {"aa aa", 100, u"aa aa", 44, 20, "fits"},
        {"aaaaa aaaaa", 100, u"aaaaa \naaaaa", 54, 45, "the space ends the first line and counts in its width"},
        {"aaaaa aaaa", 94, u"aaaaa aaaa", 94, 20, "exactly the wrap width still fits"},
        {"aaaaa aaaa", 93, u"aaaaa \naaaa", 54, 45, "one pixel less does not"},
        {"aaaa aaaa aaaa", 50, u"aaaa \naaaa \naaaa", 44, 70, "every line breaks where the next word overflows"},
        {"aa aa aa aa", 80, u"aa aa \naa aa", 48, 45, "no word alone on the last line: one comes along"},
        {"aa aa aa aa\naa", 80, u"aa aa \naa aa\naa", 48, 70, "the same at a paragraph's end"},
        {"aaaaa aaaaa", 100, u"aaaaa \naaaaa", 54, 45, "a line of one word keeps it"},
        {"aa aaaaaa aaaaaaa", 120, u"aa aaaaaa \naaaaaaa", 88, 45, "the two would not fit: the word stays alone"},
        {"aa  ", 100, u"aa  ", 28, 20, "trailing white space stays and counts"},
        {"  aa aa", 100, u"aa aa", 44, 20, "leading white space of the first line is dropped"},
        {"aa\n  aa", 100, u"aa\naa", 20, 45, "leading white space after a line feed is dropped"},
        {"aaaaa\u00a0aaaaa", 100, u"aaaaa\u00a0\naaaaa", 54, 45, "a no-break space separates words too"},
        {"aaaa\u2009aaaa\u3000aaaa", 50, u"aaaa\u2009\naaaa\u3000\naaaa", 44, 70, "thin and ideographic spaces"},
        {"\u3000\u2028aa", 100, u"aa", 20, 20, "leading non-ASCII white space is dropped"},
        {"aaaaaaaaaaaa", 50, u"\naaaaaaaaaaaa", 120, 45, "a word wider than the line, alone, gets an empty line first"},
        {"aaaaaaaaaaaa aa", 50, u"aaaaaaaaaaaa \naa", 124, 45, "a too wide first word followed by a blank starts"},
        {"aaaaaaaaaaaa\naa", 50, u"\naaaaaaaaaaaa\naa", 120, 70, "a too wide word followed by a line feed"},
        {"aa\n", 100, u"aa\n", 20, 45, "a trailing line feed counts its empty line"},
        {"aa\n", 0, u"aa\n", 20, 45, "without wrapping too"},
        {"aaaa aaaa", 0, u"aaaa aaaa", 84, 20, "no wrap width, no wrapping"},
        {"", 50, u"", 0, 20, "an empty text is one line high"},
    };
    // Each case checks the laid-out text, its length in UTF-16 units including inserted line
    // feeds, and the width and height.
    for (const Case& c : cases) {
        auto node = Make(c.text, c.maxWidth);
        EXPECT_EQ(Shown(c.laidOut), Shown(node->GetText())) << c.why;
        EXPECT_EQ(static_cast<int>(c.laidOut.size()), node->GetLength()) << c.why;
        EXPECT_FLOAT_EQ(c.width, node->GetWidth()) << c.why;
        EXPECT_FLOAT_EQ(c.height, node->GetHeight()) << c.why;
    }
}

// Line height and spacing at their bound over more lines than an int's
// worth of pixels: the height is still the sum.
TEST_F(TextNodeTest, HeightOfAVeryLongText) {
    struct Case {
        int lineFeeds;
        double height;
    } cases[] = {
        {0, 4096},
        {1, 3 * 4096},
        {300000, 300001.0 * 4096 + 300000.0 * 4096},
    };
    // t_tall has lines and gaps of 4096, so n line feeds give n + 1 lines and n gaps; at 300000
    // the sum is about 2.46 billion, beyond an int.
    for (const Case& c : cases) {
        TextNode node;
        node.SetFont(LoadFont("t_tall"));
        // A text of only line feeds has no glyphs, so the height comes from line arithmetic alone.
        node.SetText(std::string(static_cast<size_t>(c.lineFeeds), '\n'));
        EXPECT_FLOAT_EQ(static_cast<float>(c.height), node.GetHeight()) << c.lineFeeds;
    }
}

TEST_F(TextNodeTest, MeasuresOneLine) {
    auto node = Make("");
    const std::u16string text = u"  ab  \nab";
    // From 0 without leading blanks: ab is 20 plus two trailing spaces of 4, 28; counting the
    // leading two adds 8 for 36. Starting on the line feed at 6 measures an empty line, and a
    // start past the end gives 0.
    EXPECT_FLOAT_EQ(28, node->MeasureLine(text, 0, false)) << "trailing space counts, leading does not";
    EXPECT_FLOAT_EQ(36, node->MeasureLine(text, 0, true));
    EXPECT_FLOAT_EQ(20, node->MeasureLine(text, 7, true)) << "the next line";
    EXPECT_FLOAT_EQ(0, node->MeasureLine(text, 6, true)) << "stops at the line feed";
    EXPECT_FLOAT_EQ(0, node->MeasureLine(text, 50, true)) << "past the end";
}

TEST_F(TextNodeTest, AlignsEachLineByItsOwnWidthAndTheBlockByItsHeight) {
    // Line 0 "ab" is 20 wide, line 1 "baa" 30; the block is 45 high.
    struct Case {
        int hAl, vAl;
        std::vector<float> lefts;
        float top0, top1;
    };
    const Case cases[] = {
        {0, 0, {0, 8, -2, 10, 20}, 0, 25},
        {1, 1, {-10, -2, -17, -5, 5}, -22.5f, 2.5f},
        {2, 2, {-20, -12, -32, -20, -10}, -45, -20},
        {3, 3, {0, 0, 0, 0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        auto node = Make("ab\nbaa", 0, c.hAl, c.vAl);
        // ab\nbaa has five drawn characters; the line feed makes no glyph.
        ASSERT_EQ(5, node->GetGlyphCount());
        for (int i = 0; i < 5; ++i) {
            EXPECT_FLOAT_EQ(c.lefts[static_cast<size_t>(i)], Corner(*node, i).first)
                << "h_al " << c.hAl << ", glyph " << i;
            EXPECT_FLOAT_EQ(i < 2 ? c.top0 : c.top1, Corner(*node, i).second) << "v_al " << c.vAl << ", glyph " << i;
        }
    }
    // aa with its trailing space is 24 wide, so centring moves it left by 12.
    auto centred = Make("aa ", 0, 1, 0);
    EXPECT_FLOAT_EQ(-12, Corner(*centred, 0).first) << "centred by the width of the trailing blank too";
}

TEST_F(TextNodeTest, GlyphNodesHoldTheImageOfTheirSymbol) {
    // Advances 10 + 4 + 4 + 10 make 28, but only a and b get glyphs; b's corner is its pen 18
    // minus k 2.
    auto node = Make("a xb");
    ASSERT_EQ(2, node->GetGlyphCount()) << "the space and the symbol-0 character draw nothing";
    EXPECT_FLOAT_EQ(28, node->GetWidth());
    EXPECT_FLOAT_EQ(0, node->GetGlyphs()[0]->GetZ());
    EXPECT_FLOAT_EQ(0.001f, node->GetGlyphs()[1]->GetZ()) << "characters without a symbol take no z step";
    EXPECT_FLOAT_EQ(16, Corner(*node, 1).first);
    for (int i = 0; i < 2; ++i) {
        const NodePtr& glyph = node->GetGlyphs()[static_cast<size_t>(i)];
        EXPECT_EQ(node.get(), glyph->GetParent());
        EXPECT_EQ(1, glyph->GetChildCount());
        EXPECT_FALSE(Image(*node, i)->IsPixelSnap());
    }
    EXPECT_EQ(0, node->GetChildCount()) << "glyphs are not the node's children";
    // The sprite frame is the symbol index from char_map: a is 1, b is 2.
    EXPECT_EQ(1, Image(*node, 0)->GetSprite().GetFrame());
    EXPECT_EQ(2, Image(*node, 1)->GetSprite().GetFrame());
    float hx, hy;
    Image(*node, 1)->GetSprite().GetHotSpot(&hx, &hy);
    EXPECT_FLOAT_EQ(12, hx) << "hot spot at the symbol's width";
    EXPECT_FLOAT_EQ(10, hy) << "and half the cell height, rounded down";

    // SetText drops the previous glyphs and lays out again.
    node->SetText("ab");
    EXPECT_EQ(2, node->GetGlyphCount()) << "a new text replaces the glyphs";
    EXPECT_EQ(1, Image(*node, 0)->GetSprite().GetFrame());
}

TEST_F(TextNodeTest, GlyphsDrawAtTheNodesPlace) {
    auto node = Make("ab");
    // With the node at 50, 60, b's cell starts at 50 + 10 - 2 = 58, on the node's top line.
    node->SetPosition(50, 60, false);
    node->UpdateTransform(false);
    node->OnRender();
    const platform::Vertex& b = Image(*node, 1)->GetSprite().GetQuad().v[0];
    EXPECT_FLOAT_EQ(58, b.x) << "the cell's left edge, k left of the pen";
    EXPECT_FLOAT_EQ(60, b.y);
}

TEST_F(TextNodeTest, LoadsFromItsDescriptor) {
    // max_width 50 breaks aaaa aaaa (84 wide) after the space; vivid_letters makes glyph images
    // pixel-snapped, unlike those built by Make, and the zoom scale comes from the algorithm
    // table.
    auto node = std::dynamic_pointer_cast<TextNode>(GetNode("t_full"));
    ASSERT_TRUE(node);
    EXPECT_EQ(LoadFont("t_text"), node->GetFont());
    EXPECT_EQ(2, node->GetHAlign());
    EXPECT_EQ(1, node->GetVAlign());
    EXPECT_FLOAT_EQ(50, node->GetMaxWidth());
    EXPECT_EQ("aaaa \\naaaa", Shown(node->GetText())) << "laid out with the keys read before the text";
    ASSERT_EQ(8, node->GetGlyphCount());
    EXPECT_TRUE(Image(*node, 0)->IsPixelSnap());
    EXPECT_EQ(3, node->GetGlyphs()[0]->GetLayer()) << "glyphs take the node's layer";
    auto zoom = std::dynamic_pointer_cast<CFXZoomText>(node->GetTextModule());
    ASSERT_TRUE(zoom);
    EXPECT_FLOAT_EQ(2, zoom->scale);

    // Without text there are no glyphs, zero width and the one-line height 20; an unknown module
    // name or an algorithm that is not a table leaves no module and logs no error.
    auto empty = std::dynamic_pointer_cast<TextNode>(GetNode("t_empty"));
    EXPECT_EQ(0, empty->GetGlyphCount());
    EXPECT_FLOAT_EQ(0, empty->GetWidth());
    EXPECT_FLOAT_EQ(20, empty->GetHeight());
    EXPECT_FALSE(empty->GetTextModule());
    EXPECT_FALSE(std::dynamic_pointer_cast<TextNode>(GetNode("t_unknown_module"))->GetTextModule());
    EXPECT_FALSE(std::dynamic_pointer_cast<TextNode>(GetNode("t_module_not_table"))->GetTextModule());
    EXPECT_TRUE(env.Errors().empty());

    // An unknown font logs one line and the text lays out to nothing.
    auto noFont = std::dynamic_pointer_cast<TextNode>(GetNode("t_no_font"));
    EXPECT_EQ(1, env.CountLines("font descriptor [t_absent] not found"));
    EXPECT_EQ(0, noFont->GetGlyphCount());
    EXPECT_FLOAT_EQ(0, noFont->GetWidth());
}

TEST_F(TextNodeTest, WithoutAFontTheTextIsKeptAsItIs) {
    // With no font the text is left unwrapped and the height is 0, not one line.
    TextNode node;
    node.SetMaxWidth(10);
    node.SetText("aaaa aaaa");
    EXPECT_EQ("aaaa aaaa", Shown(node.GetText()));
    EXPECT_EQ(0, node.GetGlyphCount());
    EXPECT_FLOAT_EQ(0, node.GetHeight());
}

TEST_F(TextNodeTest, TheModulePlacesTheLetters) {
    // Update(true) hands the node to its module; the data set there lands on each glyph's image
    // node.
    auto node = Make("ab");
    auto module = std::make_shared<RecordingModule>();
    node->SetTextModule(module);
    node->Update(true);
    EXPECT_EQ(node.get(), module->target);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(100.0f * static_cast<float>(i), Image(*node, i)->GetLocalData().x);
        EXPECT_FLOAT_EQ(2, Image(*node, i)->GetLocalData().hscale);
    }
    // Index -1 and index 2, one past the last glyph, must change nothing.
    NodeData d;
    d.x = -1;
    node->SetGlyphData(-1, d);
    node->SetGlyphData(2, d);
    EXPECT_FLOAT_EQ(100, Image(*node, 1)->GetLocalData().x) << "indexes outside the glyphs are ignored";
}

TEST_F(TextNodeTest, ACopyOwnsItsGlyphsAndModule) {
    // Keeps a glyph alive past its node, to check that the parent link is cleared when the node
    // goes.
    auto node = std::dynamic_pointer_cast<TextNode>(GetNode("t_full"));
    NodePtr held = node->GetGlyphs()[0];
    // The copy must have new glyph and image nodes parented to itself, and a distinct module that
    // serializes the same.
    auto copy = std::dynamic_pointer_cast<TextNode>(node->Duplicate(true));
    ASSERT_TRUE(copy);
    EXPECT_EQ(node->GetText(), copy->GetText());
    EXPECT_EQ(node->GetFont(), copy->GetFont());
    EXPECT_FLOAT_EQ(node->GetWidth(), copy->GetWidth());
    EXPECT_FLOAT_EQ(node->GetHeight(), copy->GetHeight());
    EXPECT_TRUE(copy->GetVividLetters());
    ASSERT_EQ(node->GetGlyphCount(), copy->GetGlyphCount());
    for (int i = 0; i < copy->GetGlyphCount(); ++i) {
        const NodePtr& mine = copy->GetGlyphs()[static_cast<size_t>(i)];
        EXPECT_NE(node->GetGlyphs()[static_cast<size_t>(i)], mine);
        EXPECT_NE(node->GetGlyphs()[static_cast<size_t>(i)]->GetChild(0), mine->GetChild(0));
        EXPECT_EQ(copy.get(), mine->GetParent());
    }
    ASSERT_TRUE(copy->GetTextModule());
    EXPECT_NE(node->GetTextModule(), copy->GetTextModule());
    EXPECT_EQ(node->GetTextModule()->Serialize(), copy->GetTextModule()->Serialize());

    node.reset();
    EXPECT_EQ(nullptr, held->GetParent()) << "a glyph outliving its node does not point at it";
    EXPECT_EQ(copy.get(), copy->GetGlyphs()[0]->GetParent());
    // The copy must still update, transform and render once the original is gone.
    copy->Update(true);
    copy->UpdateTransform(false);
    copy->OnRender();
}

TEST_F(TextNodeTest, IsTheNodeTypeFour) {
    // The factory builds a TextNode for kNodeText, and registering the type a second time returns
    // false.
    EXPECT_EQ(typeid(TextNode), typeid(*CreateNodeOfType(kNodeText)));
    EXPECT_FALSE(RegisterTextNodeType()) << "registered once";
}
