/*
 * Checks the Flash movie node in a build without a Flash control. The node is loaded from a NODES
 * descriptor through the node factory and reads its width, height and file. It draws nothing over
 * the picture beneath it and stays in kNoMovie when asked to play. Cloning it, alone or as a
 * child, throws FlashNodeCopyError and logs one error each time.
 */
#include "engine/p_flash_node.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_sprite.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/headless_engine.h"

using namespace p_engine;

namespace {

// Redefines NODES with one node of type 6 whose extra keys are spliced in, then fetches it. The
// dynamic_pointer_cast gives nullptr if the factory made another type.
std::shared_ptr<FlashNode> Load(const std::string& keys) {
    EXPECT_EQ(0, Lua::GetEngineLuaState()->DoString(
                     "NODES = { movie = { type = 6, id = 'movie', node_data = { hscale = 1, vscale = 1, "
                     "color = { 255, 255, 255, 255 } }, " + keys + " } }",
                     "flash test"));
    return std::dynamic_pointer_cast<FlashNode>(GetNode("movie"));
}

}  // namespace

// Without a Flash control the node reads its descriptor and plays nothing:
// where the movie would be, the picture under it shows unchanged.
TEST(FlashNode, ReadsItsDescriptorAndPlaysNothing) {
    testsupport::HeadlessEngine env;
    env.Prepare();
    ASSERT_TRUE(env.Start());
    struct Case {
        const char* what;
        const char* keys;
        int width, height;
        const char* file;
    };
    // The height comes from the key heigth, so the third case, which writes height, yields 0.
    const Case cases[] = {
        {"a movie", "width = 320, heigth = 240, file = 'movies/intro.swf'", 320, 240, "movies/intro.swf"},
        {"no file", "width = 64, heigth = 32", 64, 32, ""},
        {"`height` is not the key", "width = 64, height = 32, file = ''", 64, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto movie = Load(c.keys);
        ASSERT_TRUE(movie);
        EXPECT_EQ(c.width, movie->GetWidth());
        EXPECT_EQ(c.height, movie->GetHeight());
        EXPECT_EQ(c.file, movie->GetFile());
        movie->SetPosition(100, 100, false);
        Sprite under(0, 0, 0, 400, 300);
        under.SetColor(0xFF2040C0);
        for (int frame = 0; frame < 3; ++frame) {
            GetGraphics()->BeginScene();
            under.Render(0, 0);
            movie->Update(true);
            movie->UpdateTransform(true);
            movie->Render(true);
            GetGraphics()->EndScene();
        }
        // These pixels lie where the movie sits at (100, 100), so they must still show the colour
        // of the sprite beneath.
        for (int x : {101, 200, 300}) EXPECT_EQ(0xFF2040C0u, platform::CurrentHeadless()->PixelAt(x, 150)) << x;
        movie->PlayMovie(c.file);
        EXPECT_EQ(FlashNode::kNoMovie, movie->GetState()) << "nothing plays without a control";
    }
    EXPECT_TRUE(env.NewErrors().empty()) << env.NewErrors().front();
}

TEST(FlashNode, CannotBeCopied) {
    testsupport::EngineFixture env;
    auto movie = Load("width = 10, heigth = 10, file = 'a.swf'");
    ASSERT_TRUE(movie);
    EXPECT_THROW(movie->Clone(), FlashNodeCopyError);
    ASSERT_EQ(1u, env.Errors().size());
    EXPECT_NE(std::string::npos, env.Errors()[0].find("flash node cannot be copied"));
    EXPECT_NE(std::string::npos, env.Errors()[0].find("p_flash_node"));

    auto parent = CreatePlainNode();
    parent->AddChild(movie, false);
    EXPECT_THROW(parent->Duplicate(true), FlashNodeCopyError) << "nor copied with its parent";
    EXPECT_EQ(2u, env.Errors().size());
}
