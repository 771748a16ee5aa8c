// Texts in the generated fonts drawn headless and compared with a stored
// picture: wrapped and aligned paragraphs, Latin-1 and Cyrillic letters, a
// title with its outline, a text module. Set TOLLAMIR_UPDATE_GOLDEN=1 to
// store the new frame instead (after looking at it: it is written beside the
// build's content as text_demo_last.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_scene_manager.h"
#include "engine/p_text_node.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/engine_fixture.h"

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

// ARGB texels of a picture file, read through the graphics layer.
std::vector<uint32_t> ReadPicture(const std::string& file, int* w, int* h) {
    platform::Graphics* gfx = GetGraphics();
    platform::TextureHandle tex = gfx->TextureLoad(file);
    if (!tex) return {};
    *w = gfx->TextureWidth(tex, true);
    *h = gfx->TextureHeight(tex, true);
    const int pitch = gfx->TextureWidth(tex, false);
    std::vector<uint32_t> out;
    if (const uint32_t* px = gfx->TextureLock(tex, true)) {
        for (int y = 0; y < *h; ++y) out.insert(out.end(), px + y * pitch, px + y * pitch + *w);
        gfx->TextureUnlock(tex);
    }
    gfx->TextureFree(tex);
    return out;
}

int Diff(uint32_t a, uint32_t b) {
    int worst = 0;
    for (int shift : {0, 8, 16}) worst = std::max(worst, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
    return worst;
}

}  // namespace

TEST(TextDemo, MatchesTheStoredPicture) {
    testsupport::EngineFixture env;
    const std::string shot =
        (std::filesystem::path(TOLLAMIR_TEST_CONTENT).parent_path() / "text_demo_last.png").string();
    const std::string golden = std::string(TOLLAMIR_TEST_DATA) + "/engine/text_demo.png";
    std::filesystem::remove(shot);

    platform::HeadlessOptions opt;
    opt.frameSeconds = 1.0f / 60;
    opt.maxFrames = kFrames;
    platform::UseHeadless(opt);
    Settings() = EngineSettings();
    SetAppName("Tollamir 2");
    Settings().screenWidth = 1024;
    Settings().screenHeight = 768;
    long frame = 0;
    std::vector<NodePtr> nodes;
    SetFrameCallback([&] {
        if (frame == 0) {
            for (const char* id : kDemoIds) {
                nodes.push_back(GetNode(id));
                AddToScene(nodes.back(), true, true);
            }
        }
        UpdateScene();
        if (++frame == kFrames) TakeScreenshot(shot);
        return false;
    });
    SetRenderCallback([] {
        RenderScene(0);
        return false;
    });
    ASSERT_TRUE(EngineInit(nullptr));
    const size_t startErrors = env.Errors().size();  // a first start misses its config.lua
    ASSERT_EQ(0, Lua::GetEngineLuaState()->DoString(kDemoNodes, "text demo"));
    ClearScene();
    RunMainLoop();

    EXPECT_EQ(startErrors, env.Errors().size()) << "the fonts load without errors";
    ASSERT_EQ(std::size(kDemoIds), nodes.size());
    // The paragraphs wrap to their width and the three columns agree.
    auto left = std::dynamic_pointer_cast<TextNode>(nodes[4]);
    auto mid = std::dynamic_pointer_cast<TextNode>(nodes[7]);
    ASSERT_TRUE(left && mid);
    EXPECT_LE(left->GetWidth(), 280.0f + 10.0f) << "at most a trailing blank past the wrap width";
    EXPECT_GE(left->GetHeight(), 4.0f * left->GetFont()->GetLineHeight());
    EXPECT_EQ(left->GetText(), mid->GetText());

    int w = 0, h = 0, gw = 0, gh = 0;
    std::vector<uint32_t> frameNow = ReadPicture(shot, &w, &h);
    if (std::getenv("TOLLAMIR_UPDATE_GOLDEN"))
        std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
    std::vector<uint32_t> stored = ReadPicture(golden, &gw, &gh);
    nodes.clear();
    EngineShutdown();
    ClearScene();

    ASSERT_EQ(1024 * 768, static_cast<int>(frameNow.size())) << "no screenshot at " << shot;
    ASSERT_EQ(frameNow.size(), stored.size()) << "no stored picture at " << golden;
    long differing = 0, total = 0;
    for (size_t i = 0; i < stored.size(); ++i) {
        const int d = Diff(frameNow[i], stored[i]);
        total += d;
        if (d > 40) ++differing;
    }
    // Text is sparse: one word drawn on the wrong line moves a few hundred
    // pixels, which these bounds do not allow.
    EXPECT_LT(differing, 150) << "pixels off by more than 40; see " << shot;
    EXPECT_LT(static_cast<double>(total) / static_cast<double>(stored.size()), 0.2) << "see " << shot;
}
