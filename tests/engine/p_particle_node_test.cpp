/*
 * Tests particle behaviour on ParticleSystem directly (emission rate, lifetime, direction, moving
 * emitters, shape offsets, gravity) and then ParticleSystemNode on the headless engine (drawing,
 * loading from the Lua NODES table, pause before fire, dying, emitter data, carrying particles).
 * Systems are built from ParticleSettings plus raw shape bytes through SetFileData, the same path
 * a loaded file takes. The node fixture writes a particle file to a temporary folder, describes a
 * node on it in Lua and loads it through GetNode. Start then runs the frame and render callbacks,
 * calling beforeUpdate with the frame index before the node's update. Random picks are seeded, so
 * counts are repeatable.
 */
#include "engine/p_particle_node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/headless_engine.h"
#include "support/temp_dir.h"

using namespace p_engine;

namespace {

constexpr float kPi = 3.14159265358979f;
// One frame at sixty frames a second. Every Update in these tests steps by this amount.
constexpr float kFrame = 1.0f / 60;

// Endless, long-lived, motionless particles of full size and colour.
ParticleSettings Steady(int emission) {
    ParticleSettings s;
    s.emission = emission;
    // Lifetime -1 gives an emitter that never stops, which LifetimeStopAndFire checks as kEndless.
    // A particle life of 100 seconds outlasts every test run, so no particle dies unless a test
    // shortens it.
    s.lifetime = -1;
    s.lifeMin = s.lifeMax = 100;
    s.sizeStart = s.sizeEnd = 1;
    for (int c = 0; c < 4; ++c) s.colorStart[c] = s.colorEnd[c] = 1;
    return s;
}

// Passes the settings and shape bytes through SetFileData as a loaded file would, so shape parsing
// happens inside the system.
std::unique_ptr<ParticleSystem> System(const ParticleSettings& s, const std::vector<uint8_t>& shape = {}) {
    auto system = std::make_unique<ParticleSystem>();
    ParticleFileData data;
    data.settings = s;
    data.shapeData = shape;
    system->SetFileData(data);
    return system;
}

// Packs each float as four little-endian bytes, as the file stores them. For example, Floats({1,
// 2, 3}) is 12 bytes.
std::vector<uint8_t> Floats(std::initializer_list<float> values) {
    std::vector<uint8_t> out;
    for (float v : values) {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
    return out;
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& b) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Uses the sign of a cross product for each edge. The point is inside when all three signs agree,
// for either winding, and eps admits points lying on an edge.
bool Inside(const hgeVector& p, const hgeVector& a, const hgeVector& b, const hgeVector& c) {
    auto side = [](const hgeVector& o, const hgeVector& u, const hgeVector& v) {
        return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
    };
    const float d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
    const float eps = 1e-3f;
    return (d1 >= -eps && d2 >= -eps && d3 >= -eps) || (d1 <= eps && d2 <= eps && d3 <= eps);
}

}  // namespace

// The remainder carries each frame's fraction of a particle to the next, so
// the rate holds at 60 frames a second; 500 live particles are the most.
TEST(ParticleEmission, CountsPerFrameAtSixtyFramesASecond) {
    struct Case {
        int emission;
        int frames;
        int minPerFrame, maxPerFrame;
        int minTotal, maxTotal;
    };
    // At 60 frames a second, 120 a second is exactly 2 a frame. 50 a second gives 0 or 1 a frame
    // and 500 over ten seconds, with 499 allowed for the carried fraction. 3000 a second gives 50
    // a frame, so the 500 cap is reached after ten frames and later frames add nothing.
    const Case cases[] = {
        {50, 600, 0, 1, 499, 500},   // 0 or 1 a frame, 50 a second on average
        {30, 60, 0, 1, 29, 30},
        {120, 60, 2, 2, 120, 120},
        {0, 60, 0, 0, 0, 0},
        {3000, 20, 0, 50, 500, 500},  // 50 a frame until the 500 are reached
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.emission);
        auto system = System(Steady(c.emission));
        system->FireAt(0, 0);
        int before = 0;
        for (int f = 0; f < c.frames; ++f) {
            system->Update(kFrame);
            // No particle dies within these runs, so the change in count is exactly the number
            // emitted this frame.
            const int made = system->GetCount() - before;
            EXPECT_GE(made, c.minPerFrame) << "frame " << f;
            EXPECT_LE(made, c.maxPerFrame) << "frame " << f;
            before = system->GetCount();
        }
        EXPECT_GE(system->GetCount(), c.minTotal);
        EXPECT_LE(system->GetCount(), c.maxTotal);
    }
}

TEST(ParticleEmission, LifetimeStopAndFire) {
    ParticleSettings s = Steady(60);
    s.lifetime = 0.5f;
    auto system = System(s);
    // Before FireAt the age is kStopped, and an update emits nothing.
    EXPECT_EQ(ParticleSystem::kStopped, system->GetAge()) << "stopped until fired";
    system->Update(kFrame);
    EXPECT_EQ(0, system->GetCount());

    system->FireAt(0, 0);
    for (int f = 0; f < 40; ++f) system->Update(kFrame);
    EXPECT_EQ(ParticleSystem::kStopped, system->GetAge()) << "a finite lifetime ends emission";
    const int made = system->GetCount();
    // Half a second at 60 a second gives about 30 particles before the emitter stops.
    EXPECT_NEAR(30, made, 1);
    for (int f = 0; f < 40; ++f) system->Update(kFrame);
    EXPECT_EQ(made, system->GetCount()) << "the particles live on after the emitter stopped";

    system->FireAt(0, 0);
    system->Update(kFrame);
    // At 60 a second one particle is added per frame on top of the survivors, so firing does not
    // clear them.
    EXPECT_EQ(made + 1, system->GetCount()) << "firing again keeps the live particles";
    // Stop(true) removes the live particles as well. Stop(false), used elsewhere, leaves them to
    // live out their lives.
    system->Stop(true);
    EXPECT_EQ(0, system->GetCount());

    auto endless = System(Steady(60));
    endless->FireAt(0, 0);
    for (int f = 0; f < 600; ++f) endless->Update(kFrame);
    EXPECT_EQ(ParticleSystem::kEndless, endless->GetAge());
}

TEST(ParticleEmission, ParticlesDieAtTheEndOfTheirLife) {
    ParticleSettings s = Steady(120);
    s.lifeMin = s.lifeMax = 0.25f;
    auto system = System(s);
    system->FireAt(0, 0);
    for (int f = 0; f < 120; ++f) {
        system->Update(kFrame);
        // No live particle may be at or past its 0.25 s life after an update, so a dying particle
        // is removed in the same step it reaches its life.
        for (int i = 0; i < system->GetCount(); ++i) EXPECT_LT(system->GetParticle(i).age, 0.25f);
    }
    // At 120 a second with a quarter-second life, the count settles at about 30.
    EXPECT_NEAR(30, system->GetCount(), 2) << "a quarter second of 120 a second";
}

// Direction 0 points up the screen and grows clockwise; relative takes it
// against the emitter's movement; the emitter's angle turns it.
TEST(ParticleEmission, Direction) {
    struct Case {
        const char* what;
        float direction;
        bool relative;
        float emitterAngle;
        hgeVector move;  // from (0, 0) to here before the update
        hgeVector velocity;
    };
    // Screen y grows downward, so up is -y and a clockwise quarter turn from up points to +x. With
    // relative on, the base direction is opposite to the movement: moving right gives left, and a
    // quarter turn clockwise from left gives up.
    const Case cases[] = {
        {"0 is up", 0, false, 0, {0, 0}, {0, -100}},
        {"a quarter turn is right", kPi / 2, false, 0, {0, 0}, {100, 0}},
        {"a half turn is down", kPi, false, 0, {0, 0}, {0, 100}},
        {"the emitter's angle turns it", 0, false, kPi / 2, {0, 0}, {100, 0}},
        {"relative, moving right: to the left", 0, true, 0, {10, 0}, {-100, 0}},
        {"relative, moving down: up", 0, true, 0, {0, 10}, {0, -100}},
        {"relative, a quarter turn while moving right: up", kPi / 2, true, 0, {10, 0}, {0, -100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSettings s = Steady(60);
        s.direction = c.direction;
        s.relative = c.relative;
        // A fixed speed of 100 makes the expected velocity 100 times the unit direction.
        s.speedMin = s.speedMax = 100;
        auto system = System(s);
        NodeData emitter;
        emitter.angle = c.emitterAngle;
        system->SetEmitterData(emitter);
        system->FireAt(0, 0);
        // Moves the emitter without carrying live particles, so the update sees the movement from
        // (0, 0).
        system->MoveTo(c.move.x, c.move.y, false);
        system->Update(kFrame);
        ASSERT_EQ(1, system->GetCount());
        EXPECT_NEAR(c.velocity.x, system->GetParticle(0).velocity.x, 1e-3);
        EXPECT_NEAR(c.velocity.y, system->GetParticle(0).velocity.y, 1e-3);
    }
}

TEST(ParticleEmission, MovingEmitterSpreadsNewParticlesOrCarriesTheLiveOnes) {
    auto system = System(Steady(600));
    system->FireAt(0, 0);
    system->MoveTo(100, 0, false);
    system->Update(kFrame);
    // 600 a second is 10 particles in one frame.
    ASSERT_EQ(10, system->GetCount());
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 10; ++i) {
        lo = std::min(lo, system->GetParticle(i).position.x);
        hi = std::max(hi, system->GetParticle(i).position.x);
        EXPECT_EQ(0.0f, system->GetParticle(i).position.y);
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 100.0f);
    // New particles are spread over the path from 0 to 100 rather than all placed at the end
    // point.
    EXPECT_GT(hi - lo, 30.0f) << "new particles lie along the way, not in one spot";

    const hgeVector first = system->GetParticle(0).position;
    // A carried move shifts every live particle by the emitter's change, (50, 20) here. It also
    // sets the previous location to the new one, so the next emission has no path to spread along.
    system->MoveTo(150, 20, true);
    EXPECT_EQ(first + hgeVector(50, 20), system->GetParticle(0).position);
    EXPECT_EQ(hgeVector(150, 20), system->GetPreviousLocation()) << "no way to spread along after a carried move";
    system->MoveTo(300, 300, false);
    EXPECT_EQ(first + hgeVector(50, 20), system->GetParticle(0).position) << "without carrying they stay put";

    // A stopped emitter has nothing to spread, so a move sets the previous location straight to
    // the target.
    system->Stop(false);
    system->MoveTo(10, 10, false);
    EXPECT_EQ(hgeVector(10, 10), system->GetPreviousLocation()) << "a stopped emitter jumps";
}

TEST(ParticleShapes, OffsetsStayOnTheirShape) {
    struct Case {
        const char* what;
        int shape;
        float w, h;
        std::vector<uint8_t> data;
        std::function<bool(const hgeVector&)> on;
    };
    // shapeW and shapeH act as half sizes, so width 10 allows |x| up to 10. Shape data too short
    // for one record gives the origin, as do a one-point polyline and an unknown shape number. The
    // closed polyline includes the segment from (10, 10) back to (0, 0), which is the diagonal x =
    // y. Of five floats for points, only two full pairs count.
    const Case cases[] = {
        {"rectangle area", kShapeRect, 10, 5, {},
         [](const hgeVector& o) { return std::fabs(o.x) <= 10 && std::fabs(o.y) <= 5; }},
        {"ellipse area", kShapeEllipse, 10, 5, {},
         [](const hgeVector& o) { return o.x * o.x / 100 + o.y * o.y / 25 <= 1.0001f; }},
        {"ellipse of no width", kShapeEllipse, 0, 5, {},
         [](const hgeVector& o) { return o.x == 0 && o.y == 0; }},
        {"rectangle outline", kShapeRectOutline, 10, 5, {},
         [](const hgeVector& o) { return std::fabs(o.x) == 10 || std::fabs(o.y) == 5; }},
        {"ellipse outline", kShapeEllipseOutline, 10, 5, {},
         [](const hgeVector& o) { return std::fabs(o.x * o.x / 100 + o.y * o.y / 25 - 1) < 1e-3f; }},
        {"triangles without data", kShapeTriangles, 0, 0, {},
         [](const hgeVector& o) { return o == hgeVector(); }},
        {"triangles with less than one record", kShapeTriangles, 0, 0, Floats({1, 2, 3}),
         [](const hgeVector& o) { return o == hgeVector(); }},
        {"polyline of one point", kShapePolyline, 0, 0, Floats({7, 7}),
         [](const hgeVector& o) { return o == hgeVector(); }},
        {"polyline, closed", kShapePolyline, 0, 0, Floats({0, 0, 10, 0, 10, 10}),
         [](const hgeVector& o) {
             const bool bottom = o.y == 0 && o.x >= 0 && o.x <= 10;
             const bool right = std::fabs(o.x - 10) < 1e-4f && o.y >= 0 && o.y <= 10;
             const bool diagonal = std::fabs(o.x - o.y) < 1e-4f;
             return bottom || right || diagonal;
         }},
        {"points, none", kShapePoints, 0, 0, {}, [](const hgeVector& o) { return o == hgeVector(); }},
        {"points", kShapePoints, 0, 0, Floats({3, 4, -5, 6, 7.5f}),  // the half record is not a point
         [](const hgeVector& o) { return o == hgeVector(3, 4) || o == hgeVector(-5, 6); }},
        {"unknown shape", 99, 10, 10, {}, [](const hgeVector& o) { return o == hgeVector(); }},
    };
    // One seed for all cases keeps the 200 samples per case repeatable.
    SeedRandom(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSettings s;
        s.shape = c.shape;
        s.shapeW = c.w;
        s.shapeH = c.h;
        auto system = System(s, c.data);
        for (int i = 0; i < 200; ++i) {
            const hgeVector o = system->ShapeOffset();
            ASSERT_TRUE(c.on(o)) << o.x << ", " << o.y;
        }
    }
}

// Weights after the first record that add up to less than the first one's
// would send the scan past the data; it ends at the last triangle.
TEST(ParticleShapes, TriangleScanEndsAtTheLastRecord) {
    const hgeVector a0(0, 0), b0(10, 0), c0(0, 10);
    const hgeVector a1(20, 20), b1(30, 20), c1(20, 30);
    ParticleSettings s;
    s.shape = kShapeTriangles;
    // Two seven-float records: weight 100 with triangle (0,0),(10,0),(0,10), then weight 1 with
    // triangle (20,20),(30,20),(20,30).
    auto system = System(s, Floats({100, 0, 0, 10, 0, 0, 10, 1, 20, 20, 30, 20, 20, 30}));
    SeedRandom(3);
    int first = 0, last = 0;
    for (int i = 0; i < 1000; ++i) {
        const hgeVector o = system->ShapeOffset();
        if (Inside(o, a0, b0, c0)) ++first;
        else if (Inside(o, a1, b1, c1)) ++last;
        else ADD_FAILURE() << "outside both triangles: " << o.x << ", " << o.y;
    }
    // Out of 1000 picks the first triangle must get fewer than 40 and the last more than 960. No
    // pick may land outside both triangles.
    EXPECT_LT(first, 40) << "the second record's weight 1 of 100 picks the first triangle";
    EXPECT_GT(last, 960);

    // A single record is picked every time, whatever its weight.
    auto single = System(s, Floats({5, 0, 0, 10, 0, 0, 10}));
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(Inside(single->ShapeOffset(), a0, b0, c0));
}

TEST(ParticleShapes, EmitterScaleAndAngleApplyToTheOffset) {
    ParticleSettings s = Steady(60);
    s.shape = kShapePoints;
    // The only point is (10, 0). Scaled by hscale 2 it becomes (20, 0), and turned a clockwise
    // quarter turn with y down it becomes (0, 20). Added to the fire point (100, 100), that gives
    // (100, 120).
    auto system = System(s, Floats({10, 0}));
    NodeData emitter;
    emitter.hscale = 2;
    emitter.vscale = 3;
    emitter.angle = kPi / 2;
    system->SetEmitterData(emitter);
    system->FireAt(100, 100);
    system->Update(kFrame);
    ASSERT_EQ(1, system->GetCount());
    EXPECT_NEAR(100, system->GetParticle(0).position.x, 1e-4);
    EXPECT_NEAR(120, system->GetParticle(0).position.y, 1e-4);
}

// A particle at (10, 0) or (50, 0) of an emitter at the origin, after one
// step: its velocity from gravity alone.
TEST(ParticleMotion, GravityModes) {
    struct Case {
        const char* what;
        int mode;
        float gravity;
        float at;
        hgeVector velocity;  // times the frame time
    };
    // The inverse-square cases use the particle's distance clamped to at least 30: at x = 10 the
    // pull is -10 * 10000 / 30³, about -3.7, and at x = 50 it is -50 * 10000 / 50³ = -4. The
    // constant case pulls 5 toward the origin. The directional case uses gravityAngle π/2 and
    // points along +y. Mode 7 adds nothing.
    const Case cases[] = {
        {"directional, pointing down", kGravityDirectional, 100, 10, {0, 100}},
        {"attractor closer than 30 pulls as from 30", kGravityInverseSquare, 1, 10, {-10 * 10000.0f / 27000, 0}},
        {"attractor farther off", kGravityInverseSquare, 1, 50, {-50 * 10000.0f / 125000, 0}},
        {"constant attractor", kGravityConstant, 5, 10, {-5, 0}},
        {"no gravity", 7, 100, 10, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSettings s = Steady(60);
        s.shape = kShapePoints;
        s.gravityMode = c.mode;
        s.gravityMin = s.gravityMax = c.gravity;
        s.gravityAngle = kPi / 2;
        auto system = System(s, Floats({c.at, 0}));
        system->FireAt(0, 0);
        // The first update only creates the particle. The second applies one frame of gravity, so
        // its velocity is the acceleration times kFrame.
        system->Update(kFrame);  // born at rest
        system->Update(kFrame);
        EXPECT_NEAR(c.velocity.x * kFrame, system->GetParticle(0).velocity.x, 1e-4);
        EXPECT_NEAR(c.velocity.y * kFrame, system->GetParticle(0).velocity.y, 1e-4);
    }
}

// ---- drawing and the node, on the headless engine ----

class ParticleNodeTest : public ::testing::Test {
protected:
    // Prepares the headless engine to run the given number of frames of kFrame each. onFrame calls
    // beforeUpdate with the frame index before the node's update. onRender updates the node's
    // transform and then renders it. The seed is set after Start, so random draws from here on are
    // fixed.
    void Start(long frames) {
        env.Prepare(testsupport::Frames(frames, kFrame));
        auto onFrame = [this] {
            if (beforeUpdate) beforeUpdate(frame);
            if (node) node->Update(true);
            ++frame;
            return false;
        };
        auto onRender = [this] {
            if (node) {
                node->UpdateTransform(true);
                node->Render(true);
            }
            return false;
        };
        ASSERT_TRUE(env.Start(onFrame, onRender));
        SeedRandom(5);
    }
    void TearDown() override { env.Shutdown(); }
    // A particle file in the temporary folder and a NODES entry "ps" on it.
    void Describe(const ParticleSettings& s, const std::string& keys) {
        // The file has no shape data. The NODES entry uses type 3, its own id "ps", a white node
        // colour and the file path, and the caller's keys are appended to it.
        WriteBytes(dir.File("test.psi"), EncodeParticleFile(s, {}));
        RunLua("NODES = { ps = { type = 3, id = 'ps', node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },"
            " ps_file = '" + dir.File("test.psi") + "', " + keys + " } }");
    }
    void RunLua(const std::string& code) { ASSERT_EQ(0, Lua::GetEngineLuaState()->DoString(code, "particle test")); }
    // Returns null if the node is missing or is not a particle system node.
    std::shared_ptr<ParticleSystemNode> Load(const std::string& id) {
        return std::dynamic_pointer_cast<ParticleSystemNode>(GetNode(id));
    }

    testsupport::HeadlessEngine env;
    testsupport::TempDir dir;
    // The node the main loop updates and renders. While it is null, the loop only counts frames.
    NodePtr node;
    long frame = 0;
    std::function<void(long)> beforeUpdate;
};

TEST_F(ParticleNodeTest, DrawsEachParticleInItsColourAndRestoresTheSprite) {
    Start(1);
    struct Case {
        const char* what;
        float r, g, b;
        float emitterR;
        uint32_t pixel;
    };
    // Expected pixels are ARGB. 0.5 and 0.25 of 255 come out as 0x7F and 0x3F. An emitter red of
    // 0.5 halves the particle's red to 0x7F. Channel values of 1.5 and -0.5 end up as 0xFF and
    // 0x00 without spilling into green or blue.
    const Case cases[] = {
        {"particle colour", 1, 0.5f, 0.25f, 1, 0xFFFF7F3F},
        {"times the emitter's", 1, 0.5f, 0.25f, 0.5f, 0xFF7F7F3F},
        {"out of range stays in its channel", 1.5f, -0.5f, 1, 1, 0xFFFF00FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSettings s = Steady(60);
        s.colorStart[0] = s.colorEnd[0] = c.r;
        s.colorStart[1] = s.colorEnd[1] = c.g;
        s.colorStart[2] = s.colorEnd[2] = c.b;
        auto system = System(s);
        auto sprite = std::make_shared<Sprite>(0, 0, 0, 8, 8);
        // Placing the hot spot at the centre puts the 8-pixel particle over (100, 100). A pixel 10
        // to the right must stay black.
        sprite->SetHotSpot(4, 4);
        // Texture coordinates inside 0..1: the software renderer drops an
        // untextured quad whose coordinates run past them.
        sprite->SetTextureRect(0, 0, 1, 1, false);
        // This colour must come back after Render tints the sprite for each particle.
        sprite->SetColor(0x12345678);
        system->SetSprite(sprite);
        NodeData emitter;
        emitter.r = c.emitterR;
        system->SetEmitterData(emitter);
        system->FireAt(100, 100);
        system->Update(kFrame);
        ASSERT_EQ(1, system->GetCount());
        GetGraphics()->BeginScene();
        system->Render();
        GetGraphics()->EndScene();
        EXPECT_EQ(c.pixel, platform::CurrentHeadless()->PixelAt(100, 100));
        EXPECT_EQ(0xFF000000u, platform::CurrentHeadless()->PixelAt(110, 100)) << "eight pixels wide at size 1";
        EXPECT_EQ(0x12345678u, sprite->GetColor(3)) << "the sprite's own colour comes back";
    }
}

TEST_F(ParticleNodeTest, LoadTakesTheFileAndTheKeys) {
    Start(1);
    ParticleSettings s = Steady(60);
    s.blendMode = 1;
    // The file sets blend mode 1, and the keys add an image, a pause and carrying.
    Describe(s, "image = 'spark', pause_before_fire = 0.25, move_particles = true");
    auto ps = Load("ps");
    ASSERT_TRUE(ps);
    EXPECT_EQ(60, ps->GetSystem().GetSettings().emission);
    EXPECT_EQ(0.25f, ps->GetPause());
    EXPECT_EQ(1, ps->GetSystem().GetSprite()->GetBlendMode()) << "the file's blend mode";
    // The "spark" image gives a sprite 32 pixels wide.
    EXPECT_EQ(32.0f, ps->GetSystem().GetSprite()->GetWidth()) << "the image's sprite";

    auto copy = std::dynamic_pointer_cast<ParticleSystemNode>(ps->Duplicate(false));
    ASSERT_TRUE(copy);
    EXPECT_EQ(ps->GetSystem().GetSprite(), copy->GetSystem().GetSprite()) << "a copy shares the sprite";
    EXPECT_EQ(0.25f, copy->GetPause());

    // Refused or missing files leave nothing to emit, blend mode 0.
    const size_t errors = env.Errors().size();
    // 40 bytes is shorter than a record, so the file is refused. The other node names a file that
    // does not exist. Each logs one error, for two in all.
    WriteBytes(dir.File("short.psi"), std::vector<uint8_t>(40, 1));
    RunLua("NODES.bad = { type = 3, id = 'bad', node_data = { color = { 255, 255, 255, 255 } }, ps_file = '" +
        dir.File("short.psi") + "' }\n"
        "NODES.gone = { type = 3, id = 'gone', node_data = { color = { 255, 255, 255, 255 } }, ps_file = 'nowhere.psi' }");
    for (const char* id : {"bad", "gone"}) {
        auto n = Load(id);
        ASSERT_TRUE(n);
        EXPECT_EQ(0, n->GetSystem().GetSettings().emission) << id;
        EXPECT_EQ(0, n->GetSystem().GetSprite()->GetBlendMode()) << id;
        // Without a usable file or image, the node falls back to a one-pixel sprite and nothing to
        // emit.
        EXPECT_EQ(1.0f, n->GetSystem().GetSprite()->GetWidth()) << "no image: one pixel";
    }
    EXPECT_EQ(errors + 2, env.Errors().size());
}

// Nothing is emitted while the pause runs; the system fires at the first
// drawing after it, where the node is.
TEST_F(ParticleNodeTest, PauseBeforeFire) {
    Start(40);
    Describe(Steady(60), "pause_before_fire = 0.5");
    auto ps = Load("ps");
    ps->SetPosition(200, 150, true);
    node = ps;
    std::vector<int> counts;
    // Counts are recorded before each node update, so an entry shows what earlier frames produced.
    beforeUpdate = [&](long) { counts.push_back(ps->GetSystem().GetCount()); };
    RunMainLoop();
    ASSERT_EQ(40u, counts.size());
    int firstFrame = -1;
    for (size_t f = 0; f < counts.size(); ++f)
        if (counts[f] > 0 && firstFrame < 0) firstFrame = static_cast<int>(f);
    // A half-second pause lasts thirty frames, so the first particles appear between frames 31 and
    // 33.
    EXPECT_GE(firstFrame, 31) << "half a second is thirty frames";
    EXPECT_LE(firstFrame, 33);
    // After firing, the pause reads -1, so it does not fire again by itself.
    EXPECT_EQ(-1.0f, ps->GetPause());
    EXPECT_EQ(hgeVector(200, 150), ps->GetSystem().GetLocation());
    EXPECT_NEAR(200, ps->GetSystem().GetParticle(0).position.x, 1e-3);
}

// A pause that is negative when loaded never fires by itself; Fire starts
// the system and leaves the pause as it was.
TEST_F(ParticleNodeTest, NegativePauseWaitsForFire) {
    Start(1);
    Describe(Steady(60), "pause_before_fire = -1");
    auto ps = Load("ps");
    // Ten updates and renders by hand: with a negative pause the system stays stopped.
    for (int i = 0; i < 10; ++i) {
        ps->Update(true);
        ps->UpdateTransform(true);
        ps->OnRender();
    }
    EXPECT_EQ(ParticleSystem::kStopped, ps->GetSystem().GetAge());
    ps->SetPosition(30, 40, true);
    ps->Fire();
    EXPECT_EQ(ParticleSystem::kEndless, ps->GetSystem().GetAge());
    EXPECT_EQ(hgeVector(30, 40), ps->GetSystem().GetLocation()) << "at the node's world position";
    EXPECT_EQ(-1.0f, ps->GetPause());
}

// die_with_ps_stop: the node dies in the first update after its fired
// system has stopped and lost its last particle.
TEST_F(ParticleNodeTest, DiesWhenStoppedAndEmpty) {
    Start(60);
    ParticleSettings s = Steady(60);
    s.lifeMin = s.lifeMax = 0.2f;
    Describe(s, "die_with_ps_stop = true");
    auto ps = Load("ps");
    node = ps;
    long diedAt = -1;
    beforeUpdate = [&](long f) {
        // Stop(false) at frame 10 ends emission but keeps the live particles, which need 0.2 s, or
        // 12 frames, to die.
        if (f == 10) ps->Stop(false);
        if (diedAt < 0 && !ps->IsAlive()) diedAt = f;
    };
    RunMainLoop();
    // The node dies in the update after its last particle goes, so it dies between frames 22 and
    // 24.
    EXPECT_GE(diedAt, 10 + 12) << "alive while its last particles live (0.2 s)";
    EXPECT_LE(diedAt, 10 + 14);
    EXPECT_EQ(0, ps->GetSystem().GetCount());
}

TEST_F(ParticleNodeTest, DieWaitsForTheParticlesWhenAsked) {
    Start(1);
    ParticleSettings s = Steady(600);
    s.lifeMin = s.lifeMax = 0.1f;
    Describe(s, "live_until_all_particles_die = true");
    auto waits = Load("ps");
    waits->Fire();
    waits->GetSystem().Update(kFrame);
    ASSERT_GT(waits->GetSystem().GetCount(), 0);
    // With live_until_all_particles_die, Kill stops emission but keeps the node alive while
    // particles remain.
    waits->Kill();
    EXPECT_TRUE(waits->IsAlive()) << "lives on with its particles";
    EXPECT_EQ(ParticleSystem::kStopped, waits->GetSystem().GetAge()) << "but emits no more";

    // The NODES entry is changed in Lua and reloaded, so the second node gets the key set to false
    // and dies at once on Kill.
    RunLua("NODES.ps.live_until_all_particles_die = false");
    auto goes = Load("ps");
    goes->Fire();
    goes->GetSystem().Update(kFrame);
    goes->Kill();
    EXPECT_FALSE(goes->IsAlive());
}

// With emiter_affected_ndata the emitter takes the node's world data each
// update (its colour tints, its scale and angle turn the particles);
// without it the emitter keeps its own.
TEST_F(ParticleNodeTest, EmitterTakesTheNodesWorldDataWhenAsked) {
    Start(1);
    for (bool affected : {true, false}) {
        SCOPED_TRACE(affected);
        Describe(Steady(60), std::string("emiter_affected_ndata = ") + (affected ? "true" : "false"));
        auto ps = Load("ps");
        auto parent = CreatePlainNode();
        parent->SetColor(1, 0.5f, 0.25f, 1);
        parent->SetAngle(0.5f);
        parent->AddChild(ps, false);
        // The transform is updated before Update, so the node's world colour and angle exist when
        // Update copies them into the emitter.
        parent->UpdateTransform(true);
        parent->Update(true);
        const NodeData& e = ps->GetSystem().GetEmitterData();
        EXPECT_FLOAT_EQ(affected ? 0.5f : 1.0f, e.g);
        EXPECT_FLOAT_EQ(affected ? 0.25f : 1.0f, e.b);
        // Unaffected, the emitter keeps its own colour 1 and angle 0.
        EXPECT_FLOAT_EQ(affected ? 0.5f : 0.0f, e.angle);
    }
}

// Killed while it waits to fire: it never fires (an endless system would
// emit for ever) and, having no particles, dies at the next update.
TEST_F(ParticleNodeTest, KilledDuringItsPauseNeverFires) {
    Start(40);
    Describe(Steady(60), "pause_before_fire = 0.2, live_until_all_particles_die = true");
    auto ps = Load("ps");
    node = ps;
    long diedAt = -1;
    int most = 0;
    beforeUpdate = [&](long f) {
        // The Kill comes at frame 2, well inside the 0.2 s (12-frame) pause.
        if (f == 2) ps->Kill();
        most = std::max(most, ps->GetSystem().GetCount());
        if (diedAt < 0 && !ps->IsAlive()) diedAt = f;
    };
    RunMainLoop();
    EXPECT_EQ(0, most);
    EXPECT_EQ(ParticleSystem::kStopped, ps->GetSystem().GetAge());
    // Having no particles, the node dies within two updates of the Kill.
    EXPECT_GE(diedAt, 2);
    EXPECT_LE(diedAt, 4);
}

TEST_F(ParticleNodeTest, MoveParticlesFollowsTheNode) {
    Start(30);
    ParticleSettings s = Steady(60);
    Describe(s, "move_particles = true");
    auto carried = Load("ps");
    RunLua("NODES.ps.move_particles = false");
    auto left = Load("ps");
    auto parent = CreatePlainNode();
    parent->AddChild(carried, false);
    parent->AddChild(left, false);
    node = parent;
    // The parent moves 5 pixels right each frame, taking both child nodes with it.
    beforeUpdate = [&](long f) { parent->SetPosition(static_cast<float>(f) * 5, 0, true); };
    RunMainLoop();
    // The first particle was born at x = 0 on the carried node; it moved
    // with it. On the other node it stayed where it was born.
    ASSERT_GT(carried->GetSystem().GetCount(), 20);
    // With carrying, the oldest particle stays within 6 pixels of the emitter. Without it, the
    // particle stays near x = 0, where it was born.
    EXPECT_NEAR(carried->GetSystem().GetLocation().x, carried->GetSystem().GetParticle(0).position.x, 6);
    EXPECT_LT(left->GetSystem().GetParticle(0).position.x, 10);
}
