/*
 * Drives _COVERNODE hover pop-ups and _COVERNODE_MANAGER through the headless engine, with the
 * mouse moved along a scripted path at 20 ms a frame. On the first frame, the fixture's Run loads
 * three Lua texts into three states. Engine nodes, sounds and effects go to the engine state,
 * hover shapes go to IntersectsState, and cover groups, windows and manager lists go to
 * CoverNodesState. Run then marks the error log. Tests create their nodes inside the step callback
 * after that loading and record open, visible and pending flags or window placement each frame.
 * Sound plays are counted per file in g_plays.
 */
#include "game/shell/cover_node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "game/shell/intersects.h"
#include "platform/graphics.h"
#include "support/engine/headless_engine.h"
#include "support/engine/sample_notes.h"

using namespace game;
using testsupport::MousePath;

namespace {

// Plays counted by file.
std::map<std::string, int> g_plays;

// Every node is a plain type 0 node. The appear and disappear effects stop after a 90 ms lifetime
// under stop flag 1, while pop_forever's stop flags 0 leave it running, which the never-ending
// close test relies on.
const char* const kEngineContent = R"(
    local function d() return { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } end
    for _, id in ipairs({ "noimage", "win_lu", "win_ru", "win_rd", "win_ld", "content", "badge" }) do
      NODES[id] = { type = 0, id = id, node_data = d() }
    end
    SOUNDS.pop_app = { "pop_app.wav", 0, false, 100 }
    SOUNDS.pop_dis = { "pop_dis.wav", 0, false, 100 }
    FX.pop_app = { stopflags = 1, lifetime = 90 }
    FX.pop_dis = { stopflags = 1, lifetime = 90 }
    FX.pop_forever = { stopflags = 0 }
)";

// Shapes of the group "hover": a box, the whole screen, and six boxes for a
// manager where 1 overlaps 3 (area A at x 300..320) and 3 overlaps 5 (area B
// at x 380..400).
const char* const kShapes = R"(
    local function box(x, y, w, h) return { nr = 1, rect = { { x, y, w, h } } } end
    hover = {
      box = box(100, 100, 50, 50),
      screen = box(0, 0, 1024, 768),
      small = box(0, 0, 10, 10),
      s0 = box(0, 600, 10, 10), s1 = box(250, 300, 70, 50), s2 = box(0, 620, 10, 10),
      s3 = box(300, 300, 100, 50), s4 = box(0, 640, 10, 10), s5 = box(380, 300, 100, 50),
    }
)";

// Group t shares a 500 ms hover time, window w and the hover shapes, and its entries vary ttime,
// shape, disappear effect or window; nowin names an undefined window. Group m waits 100 ms. Window
// w gives each quarter's corner node an offset within the root. Manager list six holds m's six
// nodes in slot order, and many holds 60 pairs.
const char* const kCovers = R"(
    covernodes = {
      t = {
        default_ttime = 500, default_win = "w", default_intersect_group = "hover",
        default_fx_app = "pop_app", default_fx_dis = "pop_dis",
        sound_app_name = "pop_app", sound_dis_name = "pop_dis",
        slow = { node = "content", intersect = "box" },
        quick = { node = "content", intersect = "screen", ttime = 0 },
        tap = { node = "content", intersect = "box", ttime = 0 },
        stuck = { node = "content", intersect = "box", ttime = 0, fx_dis = "pop_forever" },
        anchored = { node = "content", intersect = "small", ttime = 0 },
        nowin = { node = "content", intersect = "box", win = "missing" },
      },
      m = { default_ttime = 100, default_win = "w", default_intersect_group = "hover",
            default_fx_app = "pop_app", default_fx_dis = "pop_dis", sound_app_name = "pop_app",
            sound_dis_name = "pop_dis" },
    }
    for i = 0, 5 do covernodes.m["n" .. i] = { node = "content", intersect = "s" .. i } end
    windows = {
      w = { node = { left_up = "win_lu", right_up = "win_ru", right_down = "win_rd", left_down = "win_ld" },
            hotspot = { left_up = { 10, 11 }, right_up = { -110, 12 }, right_down = { -110, -60 },
                        left_down = { 10, -61 } } },
    }
    managers = { six = { { "m", "n0" }, { "m", "n1" }, { "m", "n2" }, { "m", "n3" }, { "m", "n4" }, { "m", "n5" } },
                 many = {} }
    for i = 1, 60 do managers.many[i] = { "m", "n1" } end
)";

// The engine headless at 20-ms frames with the mouse scripted per frame;
// `step` runs in the frame callback, `draw` in the render callback.
class CoverNodes : public ::testing::Test {
protected:
    void Run(const std::vector<hgeVector>& path, const std::function<void(long)>& step,
             const std::function<void(long)>& draw = nullptr) {
        // Counts are cleared on each Run, so a test with two Runs checks each one on its own.
        g_plays.clear();
        p_engine::UseAudioDevice(testsupport::CountPlays(&g_plays));
        env.Prepare(testsupport::FollowMouse(path, 0.02f));
        testsupport::UseGameScreen();
        p_engine::Settings().soundVolume = 50;
        long frame = 0;
        auto onFrame = [&] {
            if (frame == 0) {
                // The first frame confirms the 20 ms step that every timing expectation below
                // assumes.
                EXPECT_EQ(20, p_engine::GetFrameDeltaMs());
                EXPECT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString(kEngineContent, "engine content"));
                // Each state is reset before loading, so only these tables are present for the
                // run.
                IntersectsState().Reset();
                EXPECT_EQ(0, IntersectsState().DoString(kShapes, "shapes"));
                CoverNodesState().Reset();
                EXPECT_EQ(0, CoverNodesState().DoString(kCovers, "covers"));
                // Marking after loading means NewErrors reports only errors raised by the step
                // callbacks.
                env.MarkErrors();
            }
            step(frame);
            return false;
        };
        auto onRender = [&] {
            if (draw) draw(frame);
            // The index advances in the render callback, so the step and draw of one frame see the
            // same index and step(0) runs first.
            ++frame;
            return false;
        };
        ASSERT_TRUE(env.Run(onFrame, onRender));
    }

    testsupport::HeadlessEngine env;
};

TEST_F(CoverNodes, OpensOnlyAfterTheHoverTimeHasPassed) {
    // 500 ms at 20 ms a frame: 500 after the 25th update is not enough.
    _COVERNODE node;
    std::vector<bool> open;
    Run(MousePath({{30, 120, 120}, {5, 600, 600}}), [&](long f) {
        if (f == 0) node.Load("t", "slow");
        node.Update();
        open.push_back(node.open);
    });
    // Index 24 is the 25th update, at 500 ms. Index 25, at 520 ms, is the first open frame.
    EXPECT_FALSE(open[24]);
    EXPECT_TRUE(open[25]);
    EXPECT_EQ(1, g_plays["pop_app.wav"]);
    EXPECT_EQ(1, g_plays["pop_dis.wav"]) << "leaving plays the disappear sound once";

    // Leaving after 25 frames cancels the pending open, so nothing is shown and no sound plays.
    _COVERNODE early;
    Run(MousePath({{25, 120, 120}, {10, 600, 600}}), [&](long f) {
        if (f == 0) early.Load("t", "slow");
        early.Update();
        EXPECT_FALSE(early.open) << "frame " << f;
        EXPECT_FALSE(early.visible) << "frame " << f;
    });
    EXPECT_TRUE(g_plays.empty()) << "leaving while pending plays nothing";
}

// The screen splits at 512 by 384. An x of 512 or more is right and a y of 384 or more is down, so
// 511.9, 383.9 is still left-up. The quarter picks the corner node, and that corner's hotspot
// becomes the window's position.
TEST_F(CoverNodes, WindowLayoutFollowsTheScreenQuarter) {
    struct Case {
        float x, y;
        const char* window;
        float hx, hy;
    } cases[] = {{100, 100, "win_lu", 10, 11},
                 {512, 100, "win_ru", -110, 12},
                 {512, 384, "win_rd", -110, -60},
                 {511, 384, "win_ld", 10, -61},
                 {511.9f, 383.9f, "win_lu", 10, 11}};
    std::vector<hgeVector> path;
    for (const Case& c : cases) path.emplace_back(c.x, c.y);
    _COVERNODE node;
    std::vector<std::string> windows;
    std::vector<hgeVector> spots;
    Run(path, [&](long f) {
        if (f == 0) node.Load("t", "quick");
        // Reset before each Update makes the node open afresh at the new pointer and choose that
        // frame's quarter.
        node.Reset();
        node.Update();
        ASSERT_TRUE(node.open) << "a ttime of 0 opens in the first frame on the shape";
        windows.push_back(node.window->GetName());
        spots.push_back(node.window->GetPosition());
        // Reopening replaces the holder's single child with the new window, which carries the
        // content first and the extra node second.
        EXPECT_EQ(node.window.get(), node.holder->GetChild(0).get());
        EXPECT_EQ(1, node.holder->GetChildCount()) << "the old window left the holder";
        EXPECT_EQ(node.content.get(), node.window->GetChild(0).get());
        EXPECT_EQ(node.extra.get(), node.window->GetChild(1).get());
    });
    ASSERT_EQ(5u, windows.size());
    for (size_t i = 0; i < windows.size(); ++i) {
        EXPECT_EQ(cases[i].window, windows[i]) << cases[i].x << "," << cases[i].y;
        EXPECT_EQ(cases[i].hx, spots[i].x);
        EXPECT_EQ(cases[i].hy, spots[i].y);
    }
}

// tap opens at once at (120, 130). The pointer leaves in frame 5, and the root stays at that point
// instead of following the pointer.
TEST_F(CoverNodes, ClosingWindowStaysWhereThePointerLeftItUntilItsEffectEnds) {
    _COVERNODE node;
    std::vector<bool> visible;
    std::vector<hgeVector> rootAt;
    Run(MousePath({{5, 120, 130}, {10, 600, 600}}),
        [&](long f) {
            if (f == 0) node.Load("t", "tap");
            node.Update();
            visible.push_back(node.visible);
        },
        [&](long) {
            node.Render();
            rootAt.push_back(node.root->GetPosition());
        });
    // Open in frames 0..4, closing from frame 5: four draws of 20 ms leave
    // the 90-ms effect running, the fifth ends it.
    for (int f = 0; f <= 9; ++f) EXPECT_TRUE(visible[static_cast<size_t>(f)]) << "frame " << f;
    EXPECT_FALSE(visible[10]);
    for (int f = 5; f <= 9; ++f) {
        EXPECT_EQ(120, rootAt[static_cast<size_t>(f)].x) << "frame " << f;
        EXPECT_EQ(130, rootAt[static_cast<size_t>(f)].y) << "frame " << f;
    }
    EXPECT_EQ(1, g_plays["pop_dis.wav"]);
}

// stuck closes with pop_forever, which never reports finished, so the close is forced once
// kCoverCloseLimitMs passes. With the pointer back on the box at the end, the node opens again and
// plays the appear sound a second time.
TEST_F(CoverNodes, DisappearEffectThatNeverEndsStillCloses) {
    // Open in frame 0, left in frame 2; the effect never reports finished.
    _COVERNODE node;
    std::vector<bool> visible;
    Run(MousePath({{2, 120, 120}, {110, 600, 600}, {3, 120, 120}}),
        [&](long f) {
            if (f == 0) node.Load("t", "stuck");
            node.Update();
            visible.push_back(node.visible);
        },
        [&](long) { node.Render(); });
    EXPECT_TRUE(visible[2]);
    EXPECT_TRUE(visible[60]) << "drawn while its effect runs";
    const int closed = static_cast<int>(std::find(visible.begin() + 2, visible.end(), false) - visible.begin());
    // Counting from frame 2, where the pointer left, this is the first frame in which the node is
    // hidden.
    EXPECT_EQ(2 + kCoverCloseLimitMs / 20 - 1, closed) << "dropped once the limit has passed";
    EXPECT_TRUE(visible.back()) << "and opens again afterwards";
    EXPECT_EQ(2, g_plays["pop_app.wav"]);
}

// Shapes s1 (x 250..320), s3 (300..400) and s5 (380..480) share y 300..350. Where they overlap,
// the lower slot wins.
TEST_F(CoverNodes, ManagerGivesEarlierSlotsPrecedence) {
    // Node 3 opens on its own (frames 0..9), the pointer then rests where 3
    // overlaps 5 (frames 10..19), then where 1 overlaps 3 (from frame 20).
    _COVERNODE_MANAGER manager;
    struct State {
        bool open1, pending1, open3, pending5;
    };
    std::vector<State> states;
    // Point 350, 320 hits only s3. Point 390, 320 hits s3 and s5. Point 310, 320 hits s1 and s3.
    Run(MousePath({{10, 350, 320}, {10, 390, 320}, {10, 310, 320}}), [&](long f) {
        if (f == 0) manager.LoadGroup("six");
        manager.Update();
        states.push_back({manager.nodes[1].open, manager.nodes[1].pending, manager.nodes[3].open,
                          manager.nodes[5].pending});
    });
    EXPECT_FALSE(states[4].open3);
    EXPECT_TRUE(states[5].open3) << "100 ms passed after six updates";
    for (int f = 10; f < 20; ++f) {
        EXPECT_TRUE(states[static_cast<size_t>(f)].open3) << "frame " << f;
        EXPECT_FALSE(states[static_cast<size_t>(f)].pending5) << "node 5 is not updated while 3 is open";
    }
    // Slot 1 is checked before slot 3. When both shapes hold the pointer, node 1 starts pending
    // and node 3 is closed, and node 1 opens six updates later, at index 25.
    EXPECT_FALSE(states[20].open3) << "node 1 closes node 3 in the frame it finds the pointer";
    EXPECT_TRUE(states[20].pending1);
    EXPECT_FALSE(states[24].open1);
    EXPECT_TRUE(states[25].open1);
    // IndexOf must match both group and name, and it returns -1 when either differs.
    EXPECT_EQ(0, manager.IndexOf("m", "n0"));
    EXPECT_EQ(3, manager.IndexOf("m", "n3"));
    EXPECT_EQ(-1, manager.IndexOf("m", "n9"));
    EXPECT_EQ(-1, manager.IndexOf("t", "n1"));
    EXPECT_TRUE(env.NewErrors().empty());
}

// SetNodeIntersectPos moves the 10 by 10 shape to about (300, 200). Point 305, 205 lands inside
// it. Neither 5, 5, where the shape was defined, nor 311, 205 lands inside. Update's return value
// reports the hit.
TEST_F(CoverNodes, AnchoredShapeIsTestedWhereTheAnchorPutsIt) {
    _COVERNODE_MANAGER manager;
    std::vector<bool> hits;
    Run(MousePath({{1, 305, 205}, {1, 5, 5}, {1, 311, 205}}), [&](long f) {
        if (f == 0) {
            manager.Add("t", "anchored");
            manager.SetNodeIntersectPos("t", "anchored", 300.7f, 200.2f);
            manager.SetNodeIntersectPos("t", "other", 0, 0);  // not in the manager: nothing
        }
        // Reset before each Update, so every result reflects only that frame's pointer.
        manager.nodes[0].Reset();
        hits.push_back(manager.nodes[0].Update());
    });
    EXPECT_EQ((std::vector<bool>{true, false, false}), hits);
}

// Disabling at frame 2 hides the window in that same frame, with no closing effect or sound.
// Enabling at frame 4 shows it again, since ttime is 0. Reset at frame 6 clears open and visible
// at once, and the following Update reopens the node.
TEST_F(CoverNodes, DisablingAndResettingDropTheWindowAtOnce) {
    _COVERNODE_MANAGER manager;
    std::vector<bool> visible;
    Run(MousePath({{8, 120, 120}}), [&](long f) {
        if (f == 0) {
            manager.Add("t", "quick");
            manager.Add("t", "quick");  // no check for a pair already present
        }
        if (f == 2) manager.SetEnabled(false);
        if (f == 4) manager.SetEnabled(true);
        if (f == 6) {
            manager.Reset();
            EXPECT_FALSE(manager.nodes[0].visible);
            EXPECT_FALSE(manager.nodes[0].open);
        }
        manager.Update();
        visible.push_back(manager.nodes[0].visible);
    });
    EXPECT_EQ((std::vector<bool>{true, true, false, false, true, true, true, true}), visible);
    // Both Adds took a slot.
    EXPECT_TRUE(manager.used[1]);
    EXPECT_EQ(0, g_plays["pop_dis.wav"]) << "no disappear sound";
}

// SetContent keeps a copy of the badge as extra, and that copy becomes the second child of the
// window in each quarter.
TEST_F(CoverNodes, ContentGoesWithEveryWindow) {
    _COVERNODE node;
    p_engine::NodePtr badge;
    Run(MousePath({{1, 100, 100}, {1, 600, 600}, {1, 900, 100}}), [&](long f) {
        if (f == 0) {
            node.Load("t", "quick");
            badge = p_engine::GetNode("badge");
            node.SetContent(badge);
        }
        node.Reset();
        node.Update();
        ASSERT_EQ(2, node.window->GetChildCount());
        EXPECT_EQ(node.extra, node.window->GetChild(1));
        EXPECT_NE(badge, node.extra) << "a copy, not the node itself";
        EXPECT_EQ("badge", node.extra->GetName());
    });
}

// Each failed lookup logs one error and leaves the node or manager without the entry. A node whose
// window is missing stays disabled: Update returns false and SetOpen has no effect.
TEST_F(CoverNodes, MissingConfigurationIsLoggedAndLeavesTheNodeDisabled) {
    _COVERNODE_MANAGER manager;
    Run(MousePath({{2, 120, 120}}), [&](long f) {
        if (f != 0) return;
        _COVERNODE node;
        node.Load("t", "nowin");
        EXPECT_FALSE(node.enabled);
        EXPECT_FALSE(node.Update());
        node.SetOpen(true);
        EXPECT_FALSE(node.open);
        node.Load("t", "absent");
        node.Load("absent", "slow");
        manager.LoadGroup("absent");
        EXPECT_EQ(-1, manager.IndexOf("t", "slow"));
        // The many list has 60 pairs, but loading stops after 50 slots, and a later Add is
        // dropped.
        manager.LoadGroup("many");
        int used = 0;
        for (bool u : manager.used) used += u;
        EXPECT_EQ(50, used) << "a list of 60 pairs loads its first 50";
        manager.Add("t", "slow");
        EXPECT_EQ(-1, manager.IndexOf("t", "slow")) << "a full manager ignores Add";
    });
    const std::vector<std::string> errors = env.NewErrors();
    // The four errors come in call order. Neither the overflowing load nor the dropped Add logs
    // anything.
    ASSERT_EQ(4u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("cover node [t].[nowin] can't be loaded"));
    EXPECT_NE(std::string::npos, errors[1].find("cover node [t].[absent] can't be loaded"));
    EXPECT_NE(std::string::npos, errors[2].find("cover node [absent].[slow] can't be loaded"));
    EXPECT_NE(std::string::npos, errors[3].find("cover node manager [absent] can't be loaded"));
}

}  // namespace
