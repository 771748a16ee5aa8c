/*
 * Drives lightning nodes built from Lua node tables through a headless engine and checks their
 * geometry, their fade timing and what they draw. Bolt runs a NODES.bolt definition in the
 * engine's Lua state and fetches the node by id, so each test calls Start before it. Start
 * installs frame and render callbacks that update, transform and render whatever node is set, then
 * passes each frame's number to afterUpdate. RunMainLoop then plays the prepared frames with a
 * fixed step, which keeps the times in the checks exact.
 */
#include "engine/p_lightning_node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

using namespace p_engine;

namespace {

constexpr float kPi = 3.14159265358979f;

// Midpoint of two points; the path test takes a joint as the middle of a segment's end edge.
hgeVector Mid(const hgeVector& a, const hgeVector& b) { return (a + b) * 0.5f; }

// A tolerance of 1e-3 absorbs float rounding in corner and vertex positions.
void ExpectPoint(const hgeVector& want, float x, float y, const char* what) {
    EXPECT_NEAR(want.x, x, 1e-3) << what;
    EXPECT_NEAR(want.y, y, 1e-3) << what;
}

// The engine started headless with a fixed frame time; the node under test
// is updated and drawn each frame.
class LightningTest : public ::testing::Test {
protected:
    // Must run before Bolt or setting node: it prepares the fixed-step frames and starts the
    // engine, and only then seeds the random source with 9, so bolts built later come out the same
    // on each run.
    void Start(long frames, float frameSeconds = 1.0f / 60) {
        env.Prepare(testsupport::Frames(frames, frameSeconds));
        auto onFrame = [this] {
            if (node) node->Update(true);
            // Frame numbers start at 1 because the counter is bumped before the call, so states[f]
            // in the tests holds the state after f updates.
            if (afterUpdate) afterUpdate(++frame);
            return false;
        };
        auto onRender = [this] {
            if (node) {
                node->UpdateTransform(true);
                node->Render(true);
            }
            return false;
        };
        // An ASSERT in a helper returns only from Start; gtest still records the failure for the
        // test.
        ASSERT_TRUE(env.Start(onFrame, onRender));
        SeedRandom(9);
    }
    void TearDown() override { env.Shutdown(); }
    // NODES.bolt with the given keys.
    std::shared_ptr<LightningNode> Bolt(const std::string& keys) {
        // Redefines the global NODES on each call, so a test can build several bolts in turn; the
        // keys text is pasted in after node_data, and start or end coordinates it leaves out come
        // out as 0, which the geometry checks rely on.
        EXPECT_EQ(0, Lua::GetEngineLuaState()->DoString(
                         "NODES = { bolt = { type = 7, id = 'bolt', node_data = { hscale = 1, vscale = 1, "
                         "color = { 255, 255, 255, 255 } }, " + keys + " } }",
                         "lightning test"));
        // Yields null when the node is not a LightningNode, which the first test guards with
        // ASSERT_TRUE.
        return std::dynamic_pointer_cast<LightningNode>(GetNode("bolt"));
    }

    testsupport::HeadlessEngine env;
    NodePtr node;
    long frame = 0;
    // Called after each frame's update with the 1-based frame number; tests use it to sample state
    // mid-run.
    std::function<void(long)> afterUpdate;
};

}  // namespace

// Straight bolts (no jitter, no shaping): segments of the given length
// until less than 1.75 of one is left, then a triangle to the end point.
TEST_F(LightningTest, BuildsSegmentsThenATriangleToTheEnd) {
    Start(1);
    struct Case {
        const char* what;
        const char* keys;
        size_t records;
    };
    // Worked counts for the 1.75 rule: 100 is below 1.75 * 60 = 105, leaving just the triangle;
    // for 300 in steps of 20, 20 is left after 14 segments, which is below 35, so 14 + 1 = 15; a
    // length of 0 never shrinks the distance, so building stops at 1001 segments plus the
    // triangle.
    const Case cases[] = {
        {"100 apart, segments of 60: one triangle", "end_x = 100, segment_length = 60, segment_width = 5", 1},
        {"300 apart, segments of 20: 14 and the triangle", "end_x = 300, segment_length = 20, segment_width = 5",
         15},
        {"segments of no length stop at 1001", "end_x = 50, segment_length = 0, segment_width = 5", 1002},
        {"ends in one point: nothing", "end_x = 0, segment_length = 20, segment_width = 5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bolt = Bolt(c.keys);
        ASSERT_TRUE(bolt);
        const auto& segs = bolt->GetSegments();
        ASSERT_EQ(c.records, segs.size());
        EXPECT_EQ(c.records, bolt->GetOffsets().size());
        if (segs.empty()) continue;
        // segment_width 5 is a half-width: the corners sit 5 either side of the axis, so the edge
        // checked below is 10 long.
        ExpectPoint({0, 5}, segs[0].corner[0].x, segs[0].corner[0].y, "start edge, right of the way");
        ExpectPoint({0, -5}, segs[0].corner[1].x, segs[0].corner[1].y, "start edge, left");
        const float endX = segs.back().corner[2].x;
        EXPECT_EQ(segs.back().corner[2], segs.back().corner[3]) << "the closing triangle";
        // The expected end x is picked by record count: 1 means the 100 case, 15 the 300 case, and
        // 1002 the 50 case.
        EXPECT_NEAR(c.records == 1 ? 100 : (c.records == 15 ? 300 : 50), endX, 1e-3);
        // Stops before the last record, the triangle, whose end edge has shrunk to a point and so
        // has no width.
        for (size_t k = 0; k + 1 < segs.size(); ++k) {
            EXPECT_EQ(segs[k].corner[2], segs[k + 1].corner[1]) << "segment " << k << " joins the next";
            EXPECT_EQ(segs[k].corner[3], segs[k + 1].corner[0]) << "segment " << k << " joins the next";
            EXPECT_NEAR(10, (segs[k].corner[2] - segs[k].corner[3]).Length(), 1e-3) << "the edge keeps its width";
        }
        // With no alfa keys, every corner is opaque white straight after building, before any
        // update.
        for (const auto& seg : segs)
            for (const Color& col : seg.color) EXPECT_EQ(0xFFFFFFFFu, col.ColorToARGB());
    }
}

// However much the path is bent, seen from the end point it stays within
// about 30 degrees of the straight line to the start.
TEST_F(LightningTest, PathStaysNearTheLineSeenFromTheEnd) {
    Start(1);
    const hgeVector s(100, 300), e(900, 350);
    // Each seed gives a different bent and shaped path; the bound must hold for all four.
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SeedRandom(seed);
        auto bolt = Bolt("start_x = 100, start_y = 300, end_x = 900, end_y = 350, segment_length = 20, "
                         "segment_width = 4, delta_angle = 70, shape_amplitude = 40, shape_freq = 3");
        const auto& segs = bolt->GetSegments();
        ASSERT_GT(segs.size(), 20u);
        hgeVector towardStart = s - e;
        towardStart.Normalize();
        for (size_t k = 0; k + 1 < segs.size(); ++k) {
            hgeVector joint = Mid(segs[k].corner[2], segs[k].corner[3]) - e;
            joint.Normalize();
            const float angle = std::acos(std::clamp(joint.Dot(towardStart), -1.0f, 1.0f));
            // The limit is 30 degrees (π/6) plus π/32, with 0.01 rad of slack for rounding.
            EXPECT_LE(angle, kPi / 6 + kPi / 32 + 1e-2f) << "seed " << seed << ", joint " << k;
        }
    }
}

// alfa1 2, alfa2 0.1 and five records: in 1 s the last one is fully seen;
// it stands until stay_time, then fades out from its start in another 1 s.
TEST_F(LightningTest, FadesInStandsAndFadesOut) {
    // Thirty frames of 0.1 s. Worked timing: alfa1 2 raises alpha by 2 per second, and alfa2 0.1
    // delays each edge 0.1 s after the one before, so at 0.3 s the first start edge is 0.6 and its
    // end edge 0.4; the fifth record's end edge starts at 0.5 s and is full at 1.0 s, frame 10.
    Start(30, 0.1f);
    auto bolt = Bolt("end_x = 100, segment_length = 20, segment_width = 3, alfa1 = 2, alfa2 = 0.1, stay_time = 1.55");
    // 100 apart in steps of 20: 40 is left after three segments, which is not below 35, so there
    // are four segments and the triangle.
    ASSERT_EQ(5u, bolt->GetSegments().size());
    node = bolt;
    std::vector<int> states(31, -1);
    afterUpdate = [&](long f) {
        states[static_cast<size_t>(f)] = bolt->GetState();
        if (f == 3) {
            const auto& seg = bolt->GetSegments()[0];
            EXPECT_NEAR(0.6f, seg.color[0].a, 1e-4) << "start edge of the first at 0.3 s";
            EXPECT_NEAR(0.6f, seg.color[1].a, 1e-4);
            EXPECT_NEAR(0.4f, seg.color[2].a, 1e-4) << "its end edge a delay later";
            EXPECT_NEAR(0.4f, seg.color[3].a, 1e-4);
            EXPECT_EQ(0.0f, bolt->GetSegments()[4].color[0].a) << "the last has not begun";
        }
        // Standing ends at frame 16 (1.6 s, the first frame past 1.55), so frame 18 is 0.2 s into
        // the fade: 1 - 2 * 0.2 = 0.6 at the start edge and 0.8 at the end edge, one delay later.
        if (f == 18) {
            const auto& seg = bolt->GetSegments()[0];
            EXPECT_NEAR(0.6f, seg.color[0].a, 1e-4) << "fading out from the start, 0.2 s in";
            EXPECT_NEAR(0.8f, seg.color[2].a, 1e-4);
        }
    };
    RunMainLoop();
    EXPECT_EQ(LightningNode::kAppearing, states[9]);
    EXPECT_EQ(LightningNode::kStanding, states[10]);
    EXPECT_EQ(LightningNode::kStanding, states[15]);
    EXPECT_EQ(LightningNode::kDisappearing, states[16]);
    EXPECT_EQ(LightningNode::kDisappearing, states[25]);
    // The fade takes the same 1.0 s as the rise, so the bolt is gone at 1.6 + 1.0 = 2.6 s, frame
    // 26; frames 27 to 30 leave the clock there.
    EXPECT_EQ(LightningNode::kGone, states[26]);
    EXPECT_NEAR(2.6f, bolt->GetTime(), 1e-3) << "a gone bolt's clock stops";
    EXPECT_TRUE(bolt->IsAlive()) << "gone is not dead";
}

TEST_F(LightningTest, ShortStayFadesOutAsSoonAsComplete) {
    // stay_time 0.5 has already passed when the last edge is full at 1.0 s, so the fade starts on
    // the very next frame.
    Start(12, 0.1f);
    auto bolt = Bolt("end_x = 100, segment_length = 20, alfa1 = 2, alfa2 = 0.1, stay_time = 0.5");
    node = bolt;
    std::vector<int> states(13, -1);
    afterUpdate = [&](long f) { states[static_cast<size_t>(f)] = bolt->GetState(); };
    RunMainLoop();
    EXPECT_EQ(LightningNode::kAppearing, states[9]);
    EXPECT_EQ(LightningNode::kDisappearing, states[10]);
}

TEST_F(LightningTest, BoltOfOnePointDrawsNothingAndPassesItsStates) {
    Start(3);
    // Start equals end, so no records are built; the amplitude, frequency and image keys show that
    // jitter and a texture add no drawing either.
    auto bolt = Bolt("start_x = 40, start_y = 40, end_x = 40, end_y = 40, segment_length = 10, segment_width = 4, "
                     "amplitude = 5, frequency = 3, image = 'spark'");
    ASSERT_TRUE(bolt->GetSegments().empty());
    node = bolt;
    int calls = -1;
    afterUpdate = [&](long f) {
        // Frame 1 is skipped; from frame 2 on, calls takes the count from the last frame drawn,
        // which must stay 0.
        if (f > 1) calls = GetGraphics()->DrawCallsLastFrame();
    };
    RunMainLoop();
    EXPECT_EQ(0, calls);
    EXPECT_EQ(LightningNode::kGone, bolt->GetState()) << "stay_time 0: nothing to show, nothing to wait for";
}

TEST_F(LightningTest, JointsQuiverSidewaysButTheEndStays) {
    // A single frame of 0.25 s, so the node's clock reads 0.25 at the check.
    Start(1, 0.25f);
    // A bolt straight down: sideways is along x.
    auto bolt = Bolt("end_y = 200, segment_length = 20, amplitude = 3, frequency = 2, velocity = 0.5, "
                     "amplitude2 = 2, frequency2 = 0, shape_phase = 0");
    node = bolt;
    RunMainLoop();  // one update of 0.25 s
    const auto& offsets = bolt->GetOffsets();
    ASSERT_GT(offsets.size(), 3u);
    for (size_t k = 0; k + 1 < offsets.size(); ++k) {
        // Expected sideways push of joint k: 3 * cos((t - 0.5k) * 2) plus amplitude2 2, which is
        // constant with frequency2 0; at joint 0 that is 3 * cos(0.5) + 2 ≈ 4.633, applied toward
        // negative x.
        const float value = 3 * std::cos((0.25f - 0.5f * static_cast<float>(k)) * 2) + 2;
        EXPECT_NEAR(-value, offsets[k].x, 1e-4) << "joint " << k;
        EXPECT_NEAR(0, offsets[k].y, 1e-4) << "joint " << k;
    }
    EXPECT_EQ(hgeVector(), offsets.back()) << "the end point never moves";
}

// Each segment's start follows the previous joint, its end its own; vertex
// colours take the record's corner colours in order.
TEST_F(LightningTest, DrawsEachSegmentThroughItsJoints) {
    Start(1, 0.1f);
    // 40 apart in steps of 20 gives one segment and the closing triangle; amplitude 4 makes the
    // joint offset p nonzero, as asserted below.
    auto bolt = Bolt("end_y = 40, segment_length = 20, segment_width = 2, amplitude = 4, frequency = 0, "
                     "alfa1 = 4, alfa2 = 0.05");
    ASSERT_EQ(2u, bolt->GetSegments().size());
    node = bolt;
    RunMainLoop();
    bolt->SetPosition(300, 300, true);  // the node's own place does not move the bolt
    bolt->UpdateTransform(false);
    // Drawing once more outside the main loop leaves the sprite's quad holding the last record
    // drawn, record 1, the triangle.
    GetGraphics()->BeginScene();
    bolt->OnRender();
    GetGraphics()->EndScene();
    const auto& seg = bolt->GetSegments()[1];
    const hgeVector p = bolt->GetOffsets()[0];
    ASSERT_NE(hgeVector(), p);
    const platform::Quad& q = bolt->GetSprite()->GetQuad();
    // Only the start edge takes the previous joint's offset p; the triangle ends at the bolt's end
    // point, whose offset stays zero.
    ExpectPoint(seg.corner[1] + p, q.v[0].x, q.v[0].y, "vertex 0: start edge, left, at the previous joint");
    ExpectPoint(seg.corner[2], q.v[1].x, q.v[1].y, "vertex 1: end, left");
    ExpectPoint(seg.corner[3], q.v[2].x, q.v[2].y, "vertex 2: end, right");
    ExpectPoint(seg.corner[0] + p, q.v[3].x, q.v[3].y, "vertex 3: start edge, right");
    for (int v = 0; v < 4; ++v) EXPECT_EQ(seg.color[v].ColorToARGB(), q.v[v].col) << "vertex " << v;
    // After one update of 0.1 s at alfa1 4, the triangle is still fading in, so its start and end
    // edges carry different alphas.
    EXPECT_NE(q.v[0].col, q.v[2].col) << "the edges fade apart";
}

TEST_F(LightningTest, LoadAndCopy) {
    Start(1);
    auto numberImage = Bolt("end_x = 100, segment_length = 20, image = 5");
    EXPECT_EQ(0u, numberImage->GetSprite()->GetTexture()) << "an image that is not a string is not looked up";
    EXPECT_EQ(1.0f, numberImage->GetSprite()->GetWidth());

    auto bolt = Bolt("end_x = 400, segment_length = 20, delta_angle = 30, image = 'spark'");
    // A string image is looked up, and the sprite's width becomes 32 rather than the 1 of the
    // numeric-image case.
    EXPECT_EQ(32.0f, bolt->GetSprite()->GetWidth());
    // The copy must match corner for corner even though delta_angle 30 bends the path.
    auto copy = std::dynamic_pointer_cast<LightningNode>(bolt->Duplicate(false));
    ASSERT_TRUE(copy);
    EXPECT_EQ(bolt->GetSprite(), copy->GetSprite()) << "the copy shares the sprite";
    ASSERT_EQ(bolt->GetSegments().size(), copy->GetSegments().size());
    for (size_t k = 0; k < bolt->GetSegments().size(); ++k)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(bolt->GetSegments()[k].corner[c], copy->GetSegments()[k].corner[c]) << "the same shape";
}
