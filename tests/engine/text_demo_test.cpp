// Texts in the generated fonts drawn headless and compared with a stored
// picture: wrapped and aligned paragraphs, Latin-1 and Cyrillic letters, a
// title with its outline, a text module (see support/engine/golden.h to
// store a new picture).
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_fnt.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_scene_manager.h"
#include "engine/p_sprite.h"
#include "engine/p_text_node.h"
#include "platform/graphics.h"
#include "support/engine/golden.h"
#include "support/engine/headless_engine.h"

using namespace p_engine;

namespace {

constexpr long kFrames = 30;

// Guides (the white texel of the engine's built-in texture, scaled into
// bars) mark each paragraph's origin and wrap width, so a misplaced line
// shows against them.
const char* const kDemoNodes = R"(
    IMAGES.td_bar = {tex = "default_texture", x = 1, y = 1, w = 1, h = 1, hot_spot = {0, 0}, blend_mode = 2}
    local function node(id, t, keys, x, y, color, sx, sy)
        keys.type = t
        keys.id = id
        keys.node_data = {x = x, y = y, hscale = sx or 1, vscale = sy or 1,
                          color = {255, color[1], color[2], color[3]}}
        NODES[id] = keys
    end
    local function guide(id, x, y, w, h) node(id, 1, {image = "td_bar"}, x, y, {120, 140, 190}, w, h) end
    local pangram = "The quick brown fox jumps over the lazy dog. " ..
        "Съешь же ещё этих мягких французских булок, да выпей чаю. " ..
        "Größe, façade, naïve — Ærøskøbing «№ 5» 100 €."

    node("td_title", 4, {font = "font_title", h_al = 1, text = "Tollamir 2 — Шрифты"}, 512, 16, {255, 214, 110})
    node("td_wave", 4, {font = "font_large", h_al = 1, text = "Letters on a wave",
                        algorithm = {name = "wave", amplitude = 6, frequency = 4, velocity = 0.3}},
         512, 84, {150, 230, 255})

    guide("td_g_left", 40, 150, 280, 1)
    guide("td_g_left_o", 40, 140, 1, 12)
    node("td_left", 4, {font = "font_small", max_width = 280, text = pangram}, 40, 160, {255, 255, 255})
    guide("td_g_mid", 372, 150, 280, 1)
    guide("td_g_mid_o", 512, 140, 1, 12)
    node("td_mid", 4, {font = "font_small", h_al = 1, max_width = 280, text = pangram}, 512, 160, {255, 255, 255})
    guide("td_g_right", 704, 150, 280, 1)
    guide("td_g_right_o", 984, 140, 1, 12)
    node("td_right", 4, {font = "font_small", h_al = 2, max_width = 280, text = pangram}, 984, 160, {255, 255, 255})

    guide("td_g_narrow", 40, 330, 120, 1)
    node("td_narrow", 4, {font = "font_large", max_width = 120,
                          text = "Antidisestablishmentarianism is a long word"}, 40, 340, {255, 180, 120})

    guide("td_g_centre_h", 462, 450, 100, 1)
    guide("td_g_centre_v", 512, 400, 1, 100)
    node("td_centre", 4, {font = "font_large", h_al = 1, v_al = 1, text = "Centred\nabout its\norigin"},
         512, 450, {180, 255, 160})

    guide("td_g_bottom_h", 884, 700, 100, 1)
    guide("td_g_bottom_v", 984, 600, 1, 100)
    node("td_bottom", 4, {font = "font_small", h_al = 2, v_al = 2, vivid_letters = true,
                          text = "Bottom right corner,\nthe last line ends here\n"}, 984, 700, {255, 140, 200})
)";

const char* const kDemoIds[] = {
    "td_title", "td_wave", "td_g_left", "td_g_left_o", "td_left", "td_g_mid", "td_g_mid_o", "td_mid",
    "td_g_right", "td_g_right_o", "td_right", "td_g_narrow", "td_narrow", "td_g_centre_h", "td_g_centre_v",
    "td_centre", "td_g_bottom_h", "td_g_bottom_v", "td_bottom",
};

}  // namespace

TEST(TextDemo, MatchesTheStoredPicture) {
    testsupport::HeadlessEngine env;
    const testsupport::GoldenPicture picture("engine", "text_demo");

    env.Prepare(testsupport::Frames(kFrames, 1.0f / 60));
    testsupport::UseGameScreen();
    long frame = 0;
    std::vector<NodePtr> nodes;
    auto onFrame = [&] {
        if (frame == 0) {
            for (const char* id : kDemoIds) {
                nodes.push_back(GetNode(id));
                AddToScene(nodes.back(), true, true);
            }
        }
        UpdateScene();
        if (++frame == kFrames) TakeScreenshot(picture.Shot());
        return false;
    };
    auto onRender = [] {
        RenderScene(0);
        return false;
    };
    ASSERT_TRUE(env.Start(onFrame, onRender));
    ASSERT_EQ(0, Lua::GetEngineLuaState()->DoString(kDemoNodes, "text demo"));
    ClearScene();
    RunMainLoop();

    EXPECT_EQ(std::vector<std::string>(), env.NewErrors()) << "the fonts load without errors";
    ASSERT_EQ(std::size(kDemoIds), nodes.size());
    // The paragraphs wrap to their width and the three columns agree.
    auto left = std::dynamic_pointer_cast<TextNode>(nodes[4]);
    auto mid = std::dynamic_pointer_cast<TextNode>(nodes[7]);
    ASSERT_TRUE(left && mid);
    EXPECT_LE(left->GetWidth(), 280.0f + 10.0f) << "at most a trailing blank past the wrap width";
    EXPECT_GE(left->GetHeight(), 4.0f * left->GetFont()->GetLineHeight());
    EXPECT_EQ(left->GetText(), mid->GetText());

    // Text is sparse: one word drawn on the wrong line moves a few hundred
    // pixels, which these bounds do not allow.
    picture.ExpectMatches(testsupport::kPictureTolerance);
    nodes.clear();
    env.Shutdown();
    ClearScene();
}

// A glyph drawn between pixels or scaled samples the texels around its cell:
// a cell whose glyph reaches its right or bottom edge marks its neighbour (an
// underscore's foot showed above the "o" below it). Every cell of every font
// ends in an empty column and an empty row.
TEST(TextDemo, GlyphCellsEndInEmptyTexels) {
    testsupport::HeadlessEngine env;
    env.Prepare(testsupport::Frames(1));
    ASSERT_TRUE(env.Start());
    platform::Graphics* gfx = GetGraphics();
    for (const char* id : {"font_small", "font_large", "font_title"}) {
        SCOPED_TRACE(id);
        FontPtr font = GetFont(id, true);
        ASSERT_TRUE(font);
        const Sprite& sheet = font->GetSprite();
        const platform::TextureHandle tex = sheet.GetTexture();
        const int texW = gfx->TextureWidth(tex), texH = gfx->TextureHeight(tex);
        const int cellW = static_cast<int>(sheet.GetWidth()), cellH = static_cast<int>(sheet.GetHeight());
        ASSERT_GT(cellW, 0);
        ASSERT_GT(cellH, 0);
        const uint32_t* pixels = gfx->TextureLock(tex);
        ASSERT_NE(nullptr, pixels);
        int marked = 0;
        for (int top = 0; top + cellH <= texH; top += cellH)
            for (int left = 0; left + cellW <= texW; left += cellW) {
                for (int y = top; y < top + cellH; ++y) marked += (pixels[y * texW + left + cellW - 1] >> 24) != 0;
                for (int x = left; x < left + cellW; ++x) marked += (pixels[(top + cellH - 1) * texW + x] >> 24) != 0;
            }
        gfx->TextureUnlock(tex);
        EXPECT_EQ(0, marked) << "texels on the cells' last column or row";
    }
    env.Shutdown();
}
