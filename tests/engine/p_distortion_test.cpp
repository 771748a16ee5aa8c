/*
 * Checks the mesh distortion modules (wave, rect, twist, flag) and the letter modules (wave, zoom,
 * move), each built from a Lua table by name. A test writes a table literal through Table and
 * passes it to CreateDistortionModule or CreateTextModule. It then calls Update on a grid from
 * Grid or on a Letters target and compares vertices, colours or per-letter NodeData with values
 * worked out by hand. The fixture registers the modules first, because both factories resolve only
 * registered names. Serialize and Clone are checked for round trips and for clocks that run apart.
 */
#include "engine/p_distortion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/p_animation_node.h"
#include "engine/p_lua.h"

using namespace p_engine;

namespace {

// Float pi; the tests pass multiples of it as times so that sines land on crests, zeros and
// troughs.
constexpr float kPi = 3.14159265f;

// Runs the literal as an assignment to the global t_algorithm and returns that global. Every call
// reuses the same global, and a Lua error shows as a nonzero DoString result and a failed
// expectation.
Lua::StackValue Table(const std::string& source) {
    Lua::State* lua = Lua::GetEngineLuaState();
    EXPECT_EQ(0, lua->DoString("t_algorithm = " + source, "test"));
    return lua->GetGlobal("t_algorithm");
}

class DistortionTest : public ::testing::Test {
protected:
    // Registers the modules before each test, because both factories look a table's name up only
    // among registered modules.
    DistortionTest() { RegisterDistortionModules(); }

    static std::shared_ptr<AnimationNode> Grid(int rows, int columns, float w, float h) {
        auto node = std::make_shared<AnimationNode>();
        node->SetGrid(rows, columns);
        node->SetTextureRect(0, 0, w, h);
        return node;
    }
    // Indexes the row-major vertex array as j * GetColumns() + i, so i runs along a row and j
    // picks the row.
    static const platform::Vertex& At(const AnimationNode& n, int i, int j) {
        return n.GetVertices()[static_cast<size_t>(j * n.GetColumns() + i)];
    }
};

// Letters as a text node keeps them.
class Letters : public TextModuleTarget {
public:
    // Seeds z and angle with 99 so a test can see that an update wrote whole NodeData records and
    // not only the fields it animates.
    explicit Letters(int n) : data(static_cast<size_t>(n)) {
        for (NodeData& d : data) d.z = d.angle = 99;  // replaced by every update
    }
    int GetGlyphCount() const override { return static_cast<int>(data.size()); }
    // at() throws on an index past GetGlyphCount, so a module that writes beyond the letters it
    // was told of fails the test.
    void SetGlyphData(int index, const NodeData& d) override { data.at(static_cast<size_t>(index)) = d; }
    std::vector<NodeData> data;
};

}  // namespace

// The same name gives a different class from each factory. A name known only to the other family
// gives nullptr, and so does a table with no name.
TEST_F(DistortionTest, RegistriesAreSeparateByFamily) {
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<CFXWaveDistortion>(CreateDistortionModule(Table("{name = 'wave'}"))));
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<CFXWaveText>(CreateTextModule(Table("{name = 'wave'}"))));
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<CFXRectDistortion>(CreateDistortionModule(Table("{name = 'rect'}"))));
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<CFXTwistDistortion>(CreateDistortionModule(Table("{name = 'twist'}"))));
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<CFXFlagDistortion>(CreateDistortionModule(Table("{name = 'flag'}"))));
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<CFXZoomText>(CreateTextModule(Table("{name = 'zoom'}"))));
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<CFXMoveText>(CreateTextModule(Table("{name = 'move'}"))));
    EXPECT_EQ(nullptr, CreateDistortionModule(Table("{name = 'zoom'}")));
    EXPECT_EQ(nullptr, CreateTextModule(Table("{name = 'flag'}")));
    EXPECT_EQ(nullptr, CreateDistortionModule(Table("{}")));
}

TEST_F(DistortionTest, SerializedModulesLoadBackTheSame) {
    struct Case {
        bool text;
        const char* table;
        const char* serialized;
    };
    // Keys left out come back with their defaults, such as border = 0 for rect and flag and dx = 0
    // for move. Loading that text again must serialize to the same string.
    const Case cases[] = {
        {false, "{name = 'wave', amplitude = 12.5, frequency = 3, velocity = 80, darkness = 0.2, border = 2}",
         "{ name = \"wave\", amplitude = 12.5, frequency = 3, velocity = 80, darkness = 0.2, border = 2 }"},
        {false, "{name = 'rect', amplitude = 0.4, frequency = 7}",
         "{ name = \"rect\", amplitude = 0.4, frequency = 7, border = 0 }"},
        {false, "{name = 'twist', amplitude = 2, frequency = 5, twist = 0.003, border = 1}",
         "{ name = \"twist\", amplitude = 2, frequency = 5, twist = 0.003, border = 1 }"},
        {false, "{name = 'flag', amplitude = 10, frequency = 5, velocity = 200, darkness = 0.1, angle = 45}",
         "{ name = \"flag\", amplitude = 10, frequency = 5, velocity = 200, darkness = 0.1, border = 0, angle = 45 }"},
        {true, "{name = 'wave', amplitude = 10, frequency = 5, velocity = 200}",
         "{ name = \"wave\", amplitude = 10, frequency = 5, velocity = 200 }"},
        {true, "{name = 'zoom', scale = 3, velocity = 1, delay = 0.5}",
         "{ name = \"zoom\", scale = 3, velocity = 1, delay = 0.5 }"},
        {true, "{name = 'move', dy = -300, mode = 1, delay = 0.2, velocity = 200}",
         "{ name = \"move\", dx = 0, dy = -300, mode = 1, delay = 0.2, velocity = 200 }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        std::string text = c.text ? CreateTextModule(Table(c.table))->Serialize()
                                  : CreateDistortionModule(Table(c.table))->Serialize();
        EXPECT_EQ(c.serialized, text);
        std::string again = c.text ? CreateTextModule(Table(text))->Serialize()
                                   : CreateDistortionModule(Table(text))->Serialize();
        EXPECT_EQ(text, again);
    }
    // The flag takes its angle in degrees and holds it in radians, while Serialize writes degrees
    // back, as the case with 45 in and 45 out shows.
    auto flag = std::dynamic_pointer_cast<CFXFlagDistortion>(CreateDistortionModule(Table("{name = 'flag', angle = 90}")));
    EXPECT_NEAR(kPi / 2, flag->angle, 1e-6f) << "held in radians";
}

TEST_F(DistortionTest, BorderOfHalfTheGridTouchesNothing) {
    // One table carries every key the mesh modules read here. With border 3 on a 6 by 6 grid the
    // border covers the whole mesh, so no vertex may change, and the odd time 0.37 rules out a
    // zero phase as the cause.
    for (const char* name : {"wave", "rect", "twist", "flag"}) {
        SCOPED_TRACE(name);
        auto node = Grid(6, 6, 50, 50);
        auto module = CreateDistortionModule(
            Table(std::string("{name = '") + name + "', amplitude = 5, frequency = 3, velocity = 50, "
                                                    "darkness = 0.5, twist = 0.1, border = 3}"));
        std::vector<platform::Vertex> before = node->GetVertices();
        module->Update(node.get(), 0.37f);
        for (size_t k = 0; k < before.size(); ++k) {
            EXPECT_EQ(before[k].x, node->GetVertices()[k].x);
            EXPECT_EQ(before[k].y, node->GetVertices()[k].y);
            EXPECT_EQ(before[k].col, node->GetVertices()[k].col);
        }
    }
}

TEST_F(DistortionTest, WaveLeavesTheCentreOfAnEvenMeshInPlaceButShadesIt) {
    auto node = Grid(4, 4, 40, 40);
    const std::vector<platform::Vertex> rest = node->GetVertices();
    auto module = CreateDistortionModule(
        Table("{name = 'wave', amplitude = 10, frequency = 1, velocity = 100, darkness = 0.5, border = 0}"));
    // t = pi/2: the centre (2, 2) is on a crest (sine 1), darkest.
    module->Update(node.get(), kPi / 2);
    const platform::Vertex& centre = At(*node, 2, 2);
    EXPECT_FLOAT_EQ(rest[10].x, centre.x);
    EXPECT_FLOAT_EQ(rest[10].y, centre.y);
    // At full crest, darkness 0.5 drops each of the lower three bytes from 0xFF to 0x7F (255
    // halved and truncated), while the top byte stays 0xFF.
    EXPECT_EQ(0xFF7F7F7Fu, centre.col);
    // (1, 2) lies 10 units left of the centre and moves along that ray.
    const float s = 10 * std::sin(kPi / 2 - 10.0f / 100);
    EXPECT_NEAR(rest[9].x - s, At(*node, 1, 2).x, 1e-3f);
    EXPECT_NEAR(rest[9].y, At(*node, 1, 2).y, 1e-3f);
    // Half a period later the centre is in a trough: unshaded.
    module->Update(node.get(), kPi);
    EXPECT_EQ(0xFFFFFFFFu, At(*node, 2, 2).col);
}

TEST_F(DistortionTest, WaveOnAnOddMeshMovesEveryInnerVertex) {
    auto node = Grid(3, 3, 40, 40);
    const std::vector<platform::Vertex> rest = node->GetVertices();
    CreateDistortionModule(Table("{name = 'wave', amplitude = 10, frequency = 1, velocity = 100, border = 0}"))
        ->Update(node.get(), 1.0f);
    // Border 0 fixes no row, so every vertex, corners included, must have moved more than 0.1
    // units at t = 1.
    for (size_t k = 0; k < rest.size(); ++k) {
        EXPECT_GT(std::hypot(rest[k].x - node->GetVertices()[k].x, rest[k].y - node->GetVertices()[k].y), 0.1f)
            << "vertex " << k;
    }
}

TEST_F(DistortionTest, RectWithoutAmplitudeKeepsThePicture) {
    auto node = Grid(5, 4, 30, 40);
    std::vector<platform::Vertex> rest = node->GetVertices();
    // Amplitude 0 leaves nothing to swing, whatever the frequency or time.
    CreateDistortionModule(Table("{name = 'rect', amplitude = 0, frequency = 7}"))->Update(node.get(), 0.8f);
    for (size_t k = 0; k < rest.size(); ++k) {
        EXPECT_NEAR(rest[k].x, node->GetVertices()[k].x, 1e-4f);
        EXPECT_NEAR(rest[k].y, node->GetVertices()[k].y, 1e-4f);
    }
}

TEST_F(DistortionTest, RectSwingsEdgeMiddlesAndKeepsCorners) {
    auto node = Grid(3, 3, 40, 40);
    // cos(0) = 1: the middles of the edges pull in by the whole amplitude.
    CreateDistortionModule(Table("{name = 'rect', amplitude = 0.5, frequency = 7}"))->Update(node.get(), 0);
    // The edge middle (0, 1) rests at (0, 20), 20 units left of the centre (20, 20). Amplitude 0.5
    // pulls it in by half of that, to x = 10, and leaves y alone.
    EXPECT_NEAR(10, At(*node, 0, 1).x, 1e-4f);
    EXPECT_NEAR(20, At(*node, 0, 1).y, 1e-4f);
    EXPECT_NEAR(0, At(*node, 0, 0).x, 1e-4f);
    EXPECT_NEAR(40, At(*node, 2, 2).y, 1e-4f);
}

TEST_F(DistortionTest, FlagWavesAlongItsDirection) {
    auto node = Grid(3, 3, 30, 30);
    auto module = CreateDistortionModule(
        Table("{name = 'flag', amplitude = 8, frequency = 1, velocity = 10, darkness = 0, angle = 0}"));
    module->Update(node.get(), 0);
    // Vertex (2, 1): p = (20, 10); along angle 0, q = 20; s = 8 sin(2).
    const float s = 8 * std::sin(2.0f);
    // 8 sin(2) is about 7.27, so the vertex is expected near (33.64, 22.27): half the swing along
    // x and the whole swing along y.
    EXPECT_NEAR(30 + s / 2, At(*node, 2, 1).x, 1e-3f);
    EXPECT_NEAR(15 + s, At(*node, 2, 1).y, 1e-3f);
    EXPECT_EQ(0xFFFFFFFFu, At(*node, 2, 1).col) << "no darkness: no shade";
}

TEST_F(DistortionTest, TwistTurnsAboutTheCentre) {
    auto node = Grid(3, 3, 30, 30);
    auto module = CreateDistortionModule(Table("{name = 'twist', amplitude = 1, frequency = 1, twist = 0.1}"));
    module->Update(node.get(), kPi / 2);
    // Vertex (2, 1): (x, y) = (5, -5) from the centre, turned by |(x, y)| * 0.1.
    const float a = std::sqrt(50.0f) * 0.1f;
    EXPECT_NEAR(15 + std::cos(a) * 5 + std::sin(a) * 5, At(*node, 2, 1).x, 1e-3f);
    EXPECT_NEAR(15 + std::sin(a) * 5 - std::cos(a) * 5, At(*node, 2, 1).y, 1e-3f);
}

TEST_F(DistortionTest, MeshModulesWithOnlyANameStayFinite) {
    for (const char* name : {"wave", "rect", "twist", "flag"}) {
        SCOPED_TRACE(name);
        auto node = Grid(4, 4, 30, 30);
        // With only a name, every parameter takes its default, and those defaults must still give
        // finite coordinates.
        CreateDistortionModule(Table(std::string("{name = '") + name + "'}"))->Update(node.get(), 0.5f);
        for (const platform::Vertex& v : node->GetVertices()) {
            EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
        }
    }
}

TEST_F(DistortionTest, MoveBringsLettersInOneAfterAnother) {
    auto module = CreateTextModule(Table("{name = 'move', dx = 0, dy = -300, mode = 0, delay = 0.2, velocity = 200}"));
    Letters letters(2);
    struct Step {
        float dt;
        float y0, y1;
    };
    // Letter 0 rises from -300 at 200 units a second and arrives at 1.5 s. Letter 1 starts 0.2 s
    // later: by 0.75 s it has covered 0.55 * 200 = 110 (y = -190), and by 1.5 s it has covered 260
    // (y = -40). An arrived letter holds at 0.
    const Step steps[] = {
        {0, -300, -300},
        {0.75f, -150, -190},
        {0.75f, 0, -40},   // 1.5 s: letter 0 has arrived
        {0.2f, 0, 0},      // letter 1 arrives 0.2 s later
        {5, 0, 0},
    };
    for (const Step& s : steps) {
        // Update takes a step, not an absolute time, so GetTime is the running sum of the steps.
        module->Update(&letters, s.dt);
        SCOPED_TRACE(module->GetTime());
        EXPECT_NEAR(s.y0, letters.data[0].y, 1e-3f);
        EXPECT_NEAR(s.y1, letters.data[1].y, 1e-3f);
        EXPECT_FLOAT_EQ(0, letters.data[1].x);
    }
    // Any other mode leaves toward the offset.
    auto away = CreateTextModule(Table("{name = 'move', dx = 30, dy = 40, mode = 1, delay = 0, velocity = 10}"));
    // In mode 1, 10 units a second for 2.5 s covers 25 of the 50-unit offset (30, 40), that is
    // half of it: (15, 20).
    away->Update(&letters, 2.5f);
    EXPECT_NEAR(15, letters.data[0].x, 1e-4f);
    EXPECT_NEAR(20, letters.data[0].y, 1e-4f);
}

TEST_F(DistortionTest, ZoomSwellsEachLetterOnceForPiSeconds) {
    auto module = CreateTextModule(Table("{name = 'zoom', scale = 3, velocity = 1, delay = 0.5}"));
    Letters letters(2);
    // At π/2, letter 0 peaks at 1 + (3 - 1) = 3. Letter 1 runs half a second behind, at 1 + 2
    // sin(π/2 - 0.5), about 2.76.
    module->Update(&letters, kPi / 2);
    EXPECT_NEAR(3, letters.data[0].hscale, 1e-4f);
    EXPECT_NEAR(1 + 2 * std::sin(kPi / 2 - 0.5f), letters.data[1].vscale, 1e-4f);
    // The total is now π + 0.01: letter 0 is done and back at 1, while letter 1 is at π - 0.49 and
    // still swollen.
    module->Update(&letters, kPi / 2 + 0.01f);  // past pi
    EXPECT_FLOAT_EQ(1, letters.data[0].hscale);
    EXPECT_GT(letters.data[1].hscale, 1.0f) << "the second starts half a second later";
}

TEST_F(DistortionTest, TextModulesReplaceTheWholeLetterData) {
    auto module = CreateTextModule(Table("{name = 'wave', amplitude = 10, frequency = 1, velocity = 0.5}"));
    Letters letters(3);
    module->Update(&letters, kPi / 2);
    // Letter 2 is expected at 10 sin(π/2 + 1), about 5.40, and the 99s that Letters seeded must
    // come back as 0.
    EXPECT_NEAR(10 * std::sin(kPi / 2 + 1), letters.data[2].y, 1e-4f);
    for (const NodeData& d : letters.data) {
        EXPECT_FLOAT_EQ(0, d.x);
        EXPECT_FLOAT_EQ(0, d.z);
        EXPECT_FLOAT_EQ(0, d.angle);
        EXPECT_FLOAT_EQ(1, d.hscale);
        EXPECT_FLOAT_EQ(1, d.a);
    }
}

TEST_F(DistortionTest, TextModulesWithOnlyANameLeaveLettersAlone) {
    for (const char* name : {"wave", "zoom", "move"}) {
        SCOPED_TRACE(name);
        auto module = CreateTextModule(Table(std::string("{name = '") + name + "'}"));
        Letters letters(3);
        module->Update(&letters, 1.3f);
        for (const NodeData& d : letters.data) {
            EXPECT_FLOAT_EQ(0, d.x);
            EXPECT_FLOAT_EQ(0, d.y);
            EXPECT_FLOAT_EQ(1, d.hscale);
            EXPECT_FLOAT_EQ(1, d.vscale);
        }
    }
}

TEST_F(DistortionTest, CloneKeepsTheClockAndRunsApart) {
    auto text = CreateTextModule(Table("{name = 'zoom', scale = 2, velocity = 1}"));
    Letters letters(1);
    text->Update(&letters, 0.4f);
    // Clone copies the elapsed 0.4 s and the scale. Stepping the copy must leave the original's
    // clock at 0.4.
    auto copy = text->Clone();
    copy->Update(&letters, 0.1f);
    EXPECT_FLOAT_EQ(0.4f, text->GetTime());
    EXPECT_FLOAT_EQ(0.5f, copy->GetTime());
    EXPECT_FLOAT_EQ(2, std::dynamic_pointer_cast<CFXZoomText>(copy)->scale);
}
