/*
 * Tests the engine's texture registry on a headless engine. Descriptors come from the Lua TEXTURES
 * table and are loaded by id or by group into the graphics layer. A missing or broken descriptor
 * falls back to the built-in default texture. Each check compares three views that must agree: the
 * FindTexture entries, the layer's texture count and sizes, and the lines in the engine log. The
 * two built-ins, null_texture and default_texture, outlive every kind of free.
 */
#include "engine/p_texture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "platform/graphics.h"
#include "support/engine/headless_engine.h"
#include "support/temp_dir.h"

using namespace p_engine;

namespace {

// The engine started headless on the built content.
class TextureEngineTest : public testsupport::HeadlessEngineTest {
protected:
    void SetUp() override {
        HeadlessEngineTest::SetUp();
        // The graphics pointer is read after the engine starts, and a test that restarts the
        // engine calls this SetUp again to refresh it.
        gfx = GetGraphics();
    }

    // Counts the log lines that contain the text, so a bare fragment such as an error prefix
    // matches every message that carries it.
    int Count(const std::string& part) const { return env.CountLines(part); }

    platform::Graphics* gfx = nullptr;
};

// Pictures of one colour written as BMP files, and a TEXTURES table over them.
class TextureTest : public TextureEngineTest {
protected:
    void SetUp() override {
        TextureEngineTest::SetUp();
        // The colours are 0xAARRGGBB with full alpha, and the sizes differ so that each texture's
        // width and byte count tell it apart.
        WritePicture("red.bmp", 8, 4, 0xFFFF0000);
        WritePicture("green.bmp", 4, 4, 0xFF00FF00);
        WritePicture("blue.bmp", 2, 6, 0xFF0000FF);
        const std::string d = dir.path() + "/";
        // The descriptors cover each case the tests need: two in group 1, one in group 2, one
        // without an id, one whose file is absent, and one entry that is not a table. plain reuses
        // red.bmp but still loads as a texture of its own.
        ASSERT_EQ(0, Lua::GetEngineLuaState()->DoString(
                         "TEXTURES = {\n"
                         "  red = { file = '" + d + "red.bmp', id = 1 },\n"
                         "  green = { file = '" + d + "green.bmp', id = 1 },\n"
                         "  blue = { file = '" + d + "blue.bmp', id = 2 },\n"
                         "  plain = { file = '" + d + "red.bmp' },\n"
                         "  broken = { file = '" + d + "missing.bmp', id = 2 },\n"
                         "  not_a_table = 5,\n"
                         "}",
                         "textures"));
    }

    void WritePicture(const std::string& name, int w, int h, uint32_t argb) {
        // The width is widened to size_t before the multiply so w * h is not computed in int, and
        // the pitch equals the width, so rows have no padding.
        std::vector<uint32_t> px(static_cast<size_t>(w) * h, argb);
        testsupport::WriteFile(dir.File(name), EncodeBmp24(px.data(), w, h, w));
    }

    // A failed load leaves no entry, so this stays false for ids that fell back to the default.
    bool Loaded(const std::string& id) const { return FindTexture(id) != nullptr; }

    testsupport::TempDir dir;
};

TEST_F(TextureTest, BuiltInsExistAndSurviveEveryFree) {
    const size_t linesBefore = env.Lines().size();
    // Even with load set, the empty built-in gives handle 0 and logs nothing.
    EXPECT_EQ(0u, GetTextureHandle("null_texture", true));
    EXPECT_EQ(linesBefore, env.Lines().size()) << "no texture is not an error";

    const TextureHandle def = GetDefaultTexture();
    ASSERT_NE(0u, def);
    EXPECT_EQ(def, GetTextureHandle("default_texture", false));
    ASSERT_EQ(2, gfx->TextureWidth(def));
    ASSERT_EQ(2, gfx->TextureHeight(def));
    const uint32_t* px = gfx->TextureLock(def, true);
    ASSERT_NE(nullptr, px);
    EXPECT_EQ((std::vector<uint32_t>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}),
              std::vector<uint32_t>(px, px + 4));
    gfx->TextureUnlock(def);

    LoadTexture("red");
    FreeTexture("null_texture");
    FreeTexture("default_texture");
    FreeTextureGroup(kBuiltinTextureGroup);
    FreeAllTextures();
    // Only the two built-ins remain: freeing them by name, by their group or all at once leaves
    // them registered.
    EXPECT_EQ(2, LoadedTextureCount());
    EXPECT_FALSE(Loaded("red"));
    EXPECT_EQ(kBuiltinTextureGroup, FindTexture("null_texture")->group);
    EXPECT_EQ(def, FindTexture("default_texture")->handle);
    EXPECT_EQ(2, gfx->TextureWidth(def)) << "the default texture was freed";

    LogTextureStatistics();
    // The total counts 4 bytes a texel, so the 2 x 2 default gives 16 and the null texture adds
    // nothing.
    EXPECT_EQ(1, Count("| Debug     | Textures loaded: 2. Total size: 16. | at p_texture:"));
    EXPECT_EQ(1, Count("| Debug     | Texture names: default_texture, . | at p_texture:"));
}

TEST_F(TextureTest, LoadingTwiceGivesTheSameHandleAndLoadsOnce) {
    const int before = gfx->TextureCount();
    const TextureHandle red = LoadTexture("red");
    ASSERT_NE(0u, red);
    // A second load returns the stored handle, and the layer count below shows that no new texture
    // was made.
    EXPECT_EQ(red, LoadTexture("red"));
    EXPECT_EQ(red, GetTextureHandle("red", true));
    EXPECT_EQ(before + 1, gfx->TextureCount());
    EXPECT_EQ(8, gfx->TextureWidth(red));
    // The group is taken from the descriptor's id field.
    EXPECT_EQ(1, FindTexture("red")->group);
}

TEST_F(TextureTest, MissingOrUnloadableTexturesFallBackToTheDefault) {
    const TextureHandle def = GetDefaultTexture();
    struct Case {
        const char* id;
        std::string error;
    };
    const Case cases[] = {
        {"nope", "| Error     | no such texture descriptor [nope]"},
        {"not_a_table", "| Error     | no such texture descriptor [not_a_table]"},
        {"broken", "| Error     | can't load texture [" + dir.File("missing.bmp") + "]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The load itself returns 0, but a lookup with load set hands back the default, so drawing
        // code gets a usable handle.
        EXPECT_EQ(0u, LoadTexture(c.id));
        EXPECT_EQ(def, GetTextureHandle(c.id, true));
        // Told once: every picture of a broken atlas asks for its texture.
        EXPECT_FALSE(Loaded(c.id));
        EXPECT_EQ(def, GetTextureHandle(c.id, true));
        // Checked after three attempts on the same id: one load and two lookups.
        EXPECT_EQ(1, Count(c.error));
    }
    // Failures add no registry entry, so only the built-ins are counted.
    EXPECT_EQ(2, LoadedTextureCount());
}

TEST_F(TextureTest, HandleOfATextureNotLoadedWithoutLoading) {
    const TextureHandle def = GetDefaultTexture();
    // With load false, an unloaded id stays unloaded: the default is returned and a warning is
    // logged.
    EXPECT_EQ(def, GetTextureHandle("red", false));
    EXPECT_EQ(1, Count("| Warning   | texture [red] not loaded. Can't return handle"));
    EXPECT_FALSE(Loaded("red"));

    const TextureHandle red = LoadTexture("red");
    EXPECT_EQ(red, GetTextureHandle("red", false));
    FreeTexture("red");
    EXPECT_EQ(def, GetTextureHandle("red", false));
    // Freeing makes the id unloaded again, and each such lookup warns anew.
    EXPECT_EQ(2, Count("| Warning   | texture [red] not loaded. Can't return handle"));
}

TEST_F(TextureTest, GroupsLoadAndFreeTogether) {
    const int before = gfx->TextureCount();
    LoadTextureGroup(1);
    EXPECT_TRUE(Loaded("red"));
    EXPECT_TRUE(Loaded("green"));
    EXPECT_FALSE(Loaded("blue"));
    EXPECT_FALSE(Loaded("plain"));
    EXPECT_EQ(before + 2, gfx->TextureCount());

    LoadTextureGroup(0);  // a descriptor without `id` is in group 0
    EXPECT_TRUE(Loaded("plain"));
    EXPECT_EQ(0, FindTexture("plain")->group);
    LoadTextureGroup(2);  // "broken" fails and is logged, "blue" loads
    EXPECT_TRUE(Loaded("blue"));
    // The broken descriptor logs its error but does not stop blue, in the same group, from
    // loading.
    EXPECT_EQ(1, Count("can't load texture ["));

    const TextureHandle red = FindTexture("red")->handle;
    LogTextureStatistics();
    // red 8x4 twice (red, plain), green 4x4, blue 2x6, default 2x2: 4 bytes a texel.
    EXPECT_EQ(1, Count("Textures loaded: 6. Total size: " + std::to_string((32 + 32 + 16 + 12 + 4) * 4)));

    FreeTextureGroup(1);
    EXPECT_FALSE(Loaded("red"));
    EXPECT_FALSE(Loaded("green"));
    EXPECT_TRUE(Loaded("plain"));
    EXPECT_TRUE(Loaded("blue"));
    // The handle taken before the free now reads width 0 from the layer.
    EXPECT_EQ(0, gfx->TextureWidth(red)) << "the layer still holds the freed texture";
    // plain and blue, added after the group 1 count, are the two layer textures left.
    EXPECT_EQ(before + 2, gfx->TextureCount());

    FreeTexture("green");
    EXPECT_EQ(1, Count("| Warning   | can't free texture [green]. texture wasn't loaded."));

    FreeAllTextures();
    EXPECT_EQ(before, gfx->TextureCount());
    EXPECT_EQ(2, LoadedTextureCount());
}

// One line of memory by group after a frame that loaded or freed a group,
// none after frames that did neither.
TEST_F(TextureTest, MemoryByGroupIsLoggedWhenGroupsChange) {
    WritePicture("big.bmp", 512, 256, 0xFF808080);
    ASSERT_EQ(0, Lua::GetEngineLuaState()->DoString("TEXTURES.big = { file = '" + dir.File("big.bmp") + "', id = 7 }",
                                                    "big"));
    const std::string line = "texture memory by group:";
    // Flushes any change left pending from setup, so the baseline counts only earlier lines.
    LogTextureGroupsOnChange();
    const int before = Count(line);
    // 512 x 256 texels at 4 bytes each is 524288 bytes, shown as 0.50 MB. Group 1's 48 texels (192
    // bytes) round to 0.00 MB. The figure in brackets is the group's texture count, and freeing
    // group 5, which holds nothing, is not a change.
    const struct {
        const char* what;
        std::function<void()> change;
        int lines;
        std::vector<std::string> parts;
    } steps[] = {
        {"group 7 loaded", [] { LoadTextureGroup(7); }, 1, {" 7 0.50 MB (1),", "total 0.50 MB"}},
        {"a frame without change", [] {}, 0, {}},
        {"group 1 loaded", [] { LoadTextureGroup(1); }, 1, {" 1 0.00 MB (2), 7 0.50 MB (1),"}},
        {"an empty group freed", [] { FreeTextureGroup(5); }, 0, {}},
        {"group 7 freed", [] { FreeTextureGroup(7); }, 1, {" 1 0.00 MB (2), total 0.00 MB"}},
    };
    int lines = before;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        LogTextureGroupsOnChange();
        lines += step.lines;
        EXPECT_EQ(lines, Count(line));
        for (const std::string& part : step.parts) EXPECT_NE(std::string::npos, TextureGroupSummary().find(part)) << part;
    }
}

// The layer reports a released picture whose file went bad; the log must
// show it as an Error, which the scenario runner fails on.
TEST_F(TextureTest, APictureLostWithItsFileIsAnError) {
    // The engine sets this callback on the layer at start, and it must be set before it is called.
    ASSERT_TRUE(gfx->States().textureFileLost);
    gfx->States().textureFileLost(dir.File("red.png"));
    EXPECT_EQ(1, Count("| Error     | texture [" + dir.File("red.png") + "] could not be read again"));
}

TEST_F(TextureTest, ANewEngineStartForgetsTheOldLayersTextures) {
    ASSERT_NE(0u, LoadTexture("red"));
    env.Shutdown();
    // Restarting through the fixture's SetUp also points gfx at the new layer.
    TextureEngineTest::SetUp();
    // Only the rebuilt built-ins are registered; red, loaded in the previous start, is gone.
    EXPECT_EQ(2, LoadedTextureCount());
    EXPECT_FALSE(Loaded("red"));
    EXPECT_EQ(2, gfx->TextureWidth(GetDefaultTexture()));
}

// Every texture the content names is drawn by the art tool and loads.
TEST_F(TextureEngineTest, EveryContentTextureLoads) {
    // This fixture skips TextureTest's setup, so TEXTURES here is the built content's own table.
    Lua::StackValue textures = Lua::GetEngineLuaState()->GetGlobal("TEXTURES");
    ASSERT_TRUE(textures.IsTable());
    const std::vector<std::string> ids = textures.GetKeys();
    EXPECT_FALSE(ids.empty());
    for (const std::string& id : ids) {
        EXPECT_NE(0u, LoadTexture(id)) << id;
        EXPECT_NE(GetDefaultTexture(), GetTextureHandle(id, false)) << id;
    }
    // No log line names p_texture at all: neither load errors nor not-loaded warnings.
    EXPECT_EQ(0, Count("p_texture"));
}

}  // namespace
