/*
 * Checks how an AnimationNode loads from the IMAGES and NODES Lua tables into a row-major grid of
 * vertices, how out-of-range grid sizes are held and logged, and how single vertices are displaced
 * or tinted. It also checks how the grid's four corners become one drawn quad under the world
 * transform, and that a clone gets a distortion module of its own. The helpers build an untextured
 * grid and run the position, transform and render steps in that order.
 */
#include "engine/p_animation_node.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_texture.h"
#include "support/engine/engine_fixture.h"

using namespace p_engine;

namespace {

// ASSERT_EQ inside a helper returns only from the helper, so a test goes on after a chunk that
// fails to run.
void RunLua(const std::string& code) { ASSERT_EQ(0, Lua::GetEngineLuaState()->DoString(code, "test")); }

// A grid over an untextured w x h picture.
std::shared_ptr<AnimationNode> Grid(int rows, int columns, float w, float h) {
    auto node = std::make_shared<AnimationNode>();
    node->SetGrid(rows, columns);
    node->SetTextureRect(0, 0, w, h);
    return node;
}

// Vertices are stored row by row, so column i of row j sits at j * columns + i; in a 3 x 4 grid,
// (3, 1) is index 7.
const platform::Vertex& VertexAt(const AnimationNode& n, int i, int j) {
    return n.GetVertices()[static_cast<size_t>(j * n.GetColumns() + i)];
}

// UpdateTransform runs before OnRender so the quad is built from the position just set.
void Draw(AnimationNode& node, float x, float y) {
    node.SetPosition(x, y, false);
    node.UpdateTransform(false);
    node.OnRender();
}

}  // namespace

TEST(AnimationNodeLoad, CutsTheImageIntoAGrid) {
    testsupport::EngineFixture env;
    InitTextures();
    // The distortion modules are registered before the tables run, so the algorithm named "flag"
    // can be turned into a CFXFlagDistortion.
    RegisterDistortionModules();
    RunLua(R"(
        IMAGES = {t_flagpic = {tex = "null_texture", hot_spot = {0, 0}, x = 8, y = 4, w = 30, h = 20,
                               blend_mode = 1}}
        NODES = {t_flag = {type = 5, id = "t_flag", image = "t_flagpic", rows = 3, columns = 4,
                           algorithm = {name = "flag", amplitude = 4},
                           node_data = {hscale = 1, vscale = 1, color = {255, 255, 255, 255}}}}
    )");
    auto node = std::dynamic_pointer_cast<AnimationNode>(GetNode("t_flag"));
    ASSERT_NE(nullptr, node);
    EXPECT_EQ(3, node->GetRows());
    EXPECT_EQ(4, node->GetColumns());
    ASSERT_EQ(12u, node->GetVertices().size());
    float x, y, w, h;
    node->GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ((std::vector<float>{8, 4, 30, 20}), (std::vector<float>{x, y, w, h}));
    // With 4 columns over a width of 30 the columns are 10 apart, so column 3 is at x = 30; with 3
    // rows over a height of 20 the rows are 10 apart, so row 1 is at y = 10.
    const platform::Vertex& v = VertexAt(*node, 3, 1);
    EXPECT_FLOAT_EQ(30, v.x);
    EXPECT_FLOAT_EQ(10, v.y);
    // No texture: the coordinates are measured in the rectangle's own size.
    EXPECT_FLOAT_EQ((8 + 30) / 30.0f, v.tx);
    EXPECT_FLOAT_EQ((4 + 10) / 20.0f, v.ty);
    EXPECT_EQ(1, node->GetQuad().blend);
    auto module = std::dynamic_pointer_cast<CFXFlagDistortion>(node->GetModule());
    ASSERT_NE(nullptr, module);
    EXPECT_FLOAT_EQ(4, module->amplitude);
    EXPECT_TRUE(env.Errors().empty());
}

// Rows and columns from data are held to 0 .. 256 with an Error line: a
// grid of any size would be allocated (and copied every frame) whole.
TEST(AnimationNodeLoad, GridSizeIsBound) {
    testsupport::EngineFixture env;
    InitTextures();
    struct Case {
        const char* rowsAndColumns;
        int rows, columns;
        size_t errors;
    } cases[] = {
        {"rows = 256, columns = 2", 256, 2, 0},
        {"rows = 2147483647, columns = 2147483647", 256, 256, 1},
        {"rows = -4, columns = 3", 0, 3, 1},
    };
    for (const Case& c : cases) {
        const size_t before = env.Errors().size();
        RunLua(std::string("IMAGES = {t_pic = {tex = 'null_texture', hot_spot = {0, 0}, x = 0, y = 0, w = 8, h = 8}}\n"
                           "NODES = {t_grid = {type = 5, id = 't_grid', image = 't_pic', ") +
               c.rowsAndColumns + ", node_data = {hscale = 1, vscale = 1, color = {255, 255, 255, 255}}}}");
        auto node = std::dynamic_pointer_cast<AnimationNode>(GetNode("t_grid"));
        ASSERT_NE(nullptr, node);
        EXPECT_EQ(c.rows, node->GetRows()) << c.rowsAndColumns;
        EXPECT_EQ(c.columns, node->GetColumns()) << c.rowsAndColumns;
        // The product is taken in size_t so that a large int result cannot overflow.
        EXPECT_EQ(static_cast<size_t>(c.rows) * c.columns, node->GetVertices().size());
        EXPECT_EQ(before + c.errors, env.Errors().size()) << c.rowsAndColumns;
        // Each grid, including the empty one, must get through a transform and a render.
        node->UpdateTransform(false);
        node->OnRender();
    }
}

TEST(AnimationNodeGrid, DisplacementReferences) {
    auto node = Grid(3, 3, 40, 20);
    struct Case {
        int reference;
        float dx, dy;
        float x, y;
    };
    // Reference 1 measures from the grid's centre, 0 from the vertex's rest place and 2 from the
    // top-left corner; on a 40 x 20 picture the middle vertex rests at (20, 10), so (3, 4) from
    // its rest place gives (23, 14).
    const Case cases[] = {
        {1, 0, 0, 20, 10},   // the grid's centre
        {1, 5, -5, 25, 5},
        {0, 0, 0, 20, 10},   // its rest place (the middle vertex rests at the centre)
        {0, 3, 4, 23, 14},
        {2, 3, 4, 3, 4},     // from the top-left corner
    };
    for (const Case& c : cases) {
        node->SetDisplacement(1, 1, c.dx, c.dy, c.reference);
        EXPECT_FLOAT_EQ(c.x, VertexAt(*node, 1, 1).x);
        EXPECT_FLOAT_EQ(c.y, VertexAt(*node, 1, 1).y);
    }
    // Corner (2, 0) rests at (40, 0), so one unit right puts it at 41.
    node->SetDisplacement(2, 0, 1, 1, 0);
    EXPECT_FLOAT_EQ(41, VertexAt(*node, 2, 0).x) << "rest place of a corner";
    // Outside the grid: ignored.
    std::vector<platform::Vertex> before = node->GetVertices();
    node->SetDisplacement(3, 0, 1, 1, 0);
    node->SetDisplacement(0, 3, 1, 1, 0);
    node->SetDisplacement(-1, 0, 1, 1, 0);
    node->SetVertexColor(0, -1, 0, 0, 0, 0);
    for (size_t k = 0; k < before.size(); ++k) {
        EXPECT_EQ(before[k].x, node->GetVertices()[k].x);
        EXPECT_EQ(before[k].col, node->GetVertices()[k].col);
    }
}

TEST(AnimationNodeDraw, TwoByTwoGridIsOneUndistortedQuad) {
    auto node = Grid(2, 2, 30, 20);
    Draw(*node, 50, 60);
    const platform::Quad& q = node->GetQuad();
    // The quad's vertices run top-left, top-right, bottom-right, bottom-left, so the 30 x 20
    // picture placed at (50, 60) ends at (80, 80).
    EXPECT_FLOAT_EQ(50, q.v[0].x);
    EXPECT_FLOAT_EQ(60, q.v[0].y);
    EXPECT_FLOAT_EQ(80, q.v[1].x);
    EXPECT_FLOAT_EQ(80, q.v[2].x);
    EXPECT_FLOAT_EQ(80, q.v[2].y);
    EXPECT_FLOAT_EQ(50, q.v[3].x);
    EXPECT_FLOAT_EQ(80, q.v[3].y);
    EXPECT_FLOAT_EQ(1, q.v[2].tx);
    EXPECT_FLOAT_EQ(1, q.v[2].ty);
}

TEST(AnimationNodeDraw, GridBelowTwoByTwoDrawsNothing) {
    for (auto size : {std::make_pair(1, 3), std::make_pair(3, 1), std::make_pair(0, 0)}) {
        // With fewer than two rows or columns there are no four corners, so the quad keeps its
        // zero start.
        auto node = Grid(size.first, size.second, 30, 20);
        Draw(*node, 50, 60);
        EXPECT_FLOAT_EQ(0, node->GetQuad().v[0].x) << size.first << " x " << size.second;
    }
}

TEST(AnimationNodeDraw, CornersTakeTheWorldTransformAndTint) {
    auto node = Grid(2, 2, 30, 20);
    node->SetVertexColor(1, 1, 1, 0, 1, 1);
    NodeData d;
    d.x = 100;
    d.y = 100;
    d.angle = 3.14159265f / 2;
    d.hscale = 2;
    d.vscale = 3;
    // The node's blue of 0.5 is 127.5 of 255, which shows as 0x7F in the lowest byte of both
    // corners checked.
    d.b = 0.5f;
    node->SetLocalData(d);
    node->UpdateTransform(false);
    node->OnRender();
    const platform::Quad& q = node->GetQuad();
    // Corner (30, 20) scaled to (60, 60), turned a quarter to (-60, 60).
    EXPECT_NEAR(40, q.v[2].x, 1e-3f);
    EXPECT_NEAR(160, q.v[2].y, 1e-3f);
    EXPECT_EQ(0xFFFF007Fu, q.v[2].col);  // green of the vertex, blue of the node
    EXPECT_EQ(0xFFFFFF7Fu, q.v[0].col);
}

TEST(AnimationNodeClone, CopiesAnimateApart) {
    RegisterDistortionModules();
    auto node = Grid(4, 4, 30, 30);
    node->SetModule(std::make_shared<CFXWaveDistortion>());
    // This advances the module's clock to 0.3, which the clone must carry over.
    node->GetModule()->Update(node.get(), 0.3f);
    auto copy = std::dynamic_pointer_cast<AnimationNode>(node->Clone());
    ASSERT_NE(nullptr, copy);
    // The two modules must be different objects; if they were one, updating the copy would also
    // move the original's clock and vertices.
    ASSERT_NE(node->GetModule(), copy->GetModule());
    EXPECT_FLOAT_EQ(0.3f, copy->GetModule()->GetTime()) << "the copy keeps the clock";
    copy->GetModule()->Update(copy.get(), 0.1f);
    EXPECT_FLOAT_EQ(0.3f, node->GetModule()->GetTime());
    EXPECT_NE(VertexAt(*node, 1, 1).x, VertexAt(*copy, 1, 1).x);
}
