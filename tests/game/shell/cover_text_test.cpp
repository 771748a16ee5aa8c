/*
 * Drives _COVERTEXT, the hover captions, through a headless engine and checks when a caption
 * shows, which text node lays it out, which sounds play and how it leaves. Run plays a scripted
 * mouse path at 20 ms a frame. In frame 0, Content loads the nodes, sounds and effects into the
 * engine state, the shapes into IntersectsState and the caption groups into CoverTextsState. Each
 * frame then runs setup, the set's Update, step and Render, while g_plays counts sound plays per
 * file. The second fixture checks only the entry list, with no window running.
 */
#include "game/shell/cover_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_sound.h"
#include "engine/p_text_node.h"
#include "game/shell/intersects.h"
#include "platform/graphics.h"
#include "support/engine/headless_engine.h"
#include "support/engine/sample_notes.h"

using namespace game;
using testsupport::MousePath;

namespace {

// Plays counted by file.
std::map<std::string, int> g_plays;

// The two text nodes differ only in h_al, one for each screen half. cap_forever has no lifetime
// and stopflags 0, so a disappear effect built on it never ends by itself; the "stuck" group uses
// it.
const char* const kEngineContent = R"(
    local function d() return { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } end
    NODES.cap_root = { type = 0, id = "cap_root", node_data = d() }
    NODES.cap_left = { type = 4, id = "cap_left", font = "font_small", h_al = 0, node_data = d() }
    NODES.cap_right = { type = 4, id = "cap_right", font = "font_small", h_al = 2, node_data = d() }
    SOUNDS.cap_app = { "cap_app.wav", 0, false, 100 }
    SOUNDS.cap_dis = { "cap_dis.wav", 0, false, 100 }
    FX.cap_in = { stopflags = 1, lifetime = 50 }
    FX.cap_out = { stopflags = 1, lifetime = 50 }
    FX.cap_forever = { stopflags = 0 }
)";

// "box" at 100..150, "wide" across the middle of the screen, "over"
// overlapping "box".
const char* const kShapes = R"(
    local function box(x, y, w, h) return { nr = 1, rect = { { x, y, w, h } } } end
    caption_shapes = { box = box(100, 100, 50, 50), over = box(120, 120, 50, 50), wide = box(400, 300, 300, 100) }
)";

// Both groups are alike except for the disappear effect. Entries without ttime take the group wait
// of 50 ms; quick and wide wait 0 and exact waits 40. notext has an empty text and noshape no
// intersect, so Add refuses both.
const char* const kTexts = R"(
    local function group(fx_out)
      return { default_node = "cap_root", default_intersect_group = "caption_shapes", default_time_wait = 50,
               default_node_left = "cap_left", default_node_right = "cap_right",
               default_fx_appear = "cap_in", default_fx_disappear = fx_out,
               sound_app_name = "cap_app", sound_dis_name = "cap_dis",
               box = { intersect = "box", text = "Box" },
               quick = { intersect = "box", text = "Quick", ttime = 0 },
               exact = { intersect = "box", text = "Exact", ttime = 40 },
               over = { intersect = "over", text = "Over" },
               wide = { intersect = "wide", text = "Wide", ttime = 0 },
               notext = { intersect = "box", text = "" },
               noshape = { text = "Nowhere" } }
    end
    covertext = { t = group("cap_out"), stuck = group("cap_forever") }
)";

// Keeps the low byte of each UTF-16 unit, which is enough for the ASCII captions compared here.
std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

// The engine headless at 20-ms frames with the mouse scripted per frame.
class CoverTexts : public ::testing::Test {
protected:
    // `step` runs in the frame callback after the set's Update, then Render
    // in the render callback.
    void Run(const std::vector<hgeVector>& path, const std::function<void(long)>& setup,
             const std::function<void(long)>& step) {
        // A test may call Run several times, so the counts start over each time.
        g_plays.clear();
        p_engine::UseAudioDevice(testsupport::CountPlays(&g_plays));
        env.Prepare(testsupport::FollowMouse(path, 0.02f));
        testsupport::UseGameScreen();
        p_engine::Settings().soundVolume = 50;
        long frame = 0;
        auto onFrame = [&] {
            // The tables must be in place before setup calls Load and Add in the same frame.
            if (frame == 0) Content();
            setup(frame);
            set.Update();
            step(frame);
            return false;
        };
        auto onRender = [&] {
            set.Render();
            // Counted up only after drawing, so setup, step and Render of one frame all see the
            // same number.
            ++frame;
            return false;
        };
        ASSERT_TRUE(env.Run(onFrame, onRender));
    }
    // Each state is reset before its tables go in, so no shape or group from an earlier Run
    // lingers.
    static void Content() {
        EXPECT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString(kEngineContent, "engine content"));
        IntersectsState().Reset();
        EXPECT_EQ(0, IntersectsState().DoString(kShapes, "shapes"));
        CoverTextsState().Reset();
        EXPECT_EQ(0, CoverTextsState().DoString(kTexts, "texts"));
    }
    // Empty while no text node is attached, so a missing caption compares unequal to any text.
    std::string Caption() const { return set.text_node ? Narrow(set.text_node->GetText()) : std::string(); }

    testsupport::HeadlessEngine env;
    _COVERTEXT set;
};

TEST_F(CoverTexts, CaptionShowsInTheFrameAfterTheWaitIsExceeded) {
    // Frame 0 off the shape, frames 1.. on it; a wait of 50 ms.
    std::vector<int> timer;
    std::vector<bool> shown;
    Run(
        MousePath({{1, 10, 10}, {7, 120, 110}}),
        [&](long f) {
            if (f == 0) {
                set.Load("t");
                set.Add("box");
            }
        },
        [&](long) {
            timer.push_back(set.hover_timer);
            shown.push_back(set.shown);
        });
    // Frame 0 is off the shape. Frame 1 is the first frame on it and starts the timer at 0. Each
    // frame adds 20 ms, so frame 4 reaches 60, the first sum over the wait of 50, and the caption
    // shows in frame 5. After that the timer stays at 60.
    EXPECT_EQ((std::vector<int>{0, 0, 20, 40, 60, 60, 60, 60}), timer);
    EXPECT_EQ((std::vector<bool>{false, false, false, false, false, true, true, true}), shown);
    EXPECT_EQ("Box", Caption());
    EXPECT_EQ(1, g_plays["cap_app.wav"]);
    EXPECT_TRUE(set.attached);

    // A wait of 0 shows in the third frame on the shape.
    shown.clear();
    Run(
        MousePath({{1, 10, 10}, {4, 120, 110}}),
        [&](long f) {
            if (f == 0) {
                set.Load("t");
                set.Add("quick");
            }
        },
        [&](long) { shown.push_back(set.shown); });
    // quick waits 0: the timer is 0 in frame 1 and 20 in frame 2, already over the wait, so the
    // caption shows in frame 3.
    EXPECT_EQ((std::vector<bool>{false, false, false, true, true}), shown);

    // A sum equal to the wait is not enough.
    shown.clear();
    Run(
        MousePath({{1, 10, 10}, {5, 120, 110}}),
        [&](long f) {
            if (f == 0) {
                set.Load("t");
                set.Add("exact");
            }
        },
        [&](long) { shown.push_back(set.shown); });
    // exact waits 40: frame 3 reaches exactly 40, which does not count; frame 4 reaches 60, and
    // frame 5 shows it.
    EXPECT_EQ((std::vector<bool>{false, false, false, false, false, true}), shown);
}

TEST_F(CoverTexts, EarlierEntriesWinWhereShapesOverlap) {
    // At 130,130 the mouse lies inside both box (100..150) and over (120..170); over was added
    // first, so its text wins.
    Run(
        MousePath({{6, 130, 130}}),
        [&](long f) {
            if (f == 0) {
                set.Load("t");
                set.Add("over");
                set.Add("box");
            }
        },
        [&](long) {});
    EXPECT_EQ("Over", Caption());
}

TEST_F(CoverTexts, LayoutFollowsTheScreenHalf) {
    std::vector<std::string> nodes;
    // wide covers x 400..700 and y 300..400, so each point lies on it and the wait of 0 passes
    // within four frames. 511.9 is laid out like 511; only 512 and beyond go to the right-hand
    // node.
    for (float x : {511.0f, 512.0f, 511.9f}) {
        Run(
            MousePath({{4, x, 350}}),
            [&](long f) {
                if (f == 0) {
                    set.Load("t");
                    set.Add("wide");
                }
            },
            [&](long) {});
        nodes.push_back(set.text_node ? set.text_node->GetName() : "none");
    }
    EXPECT_EQ((std::vector<std::string>{"cap_left", "cap_right", "cap_left"}), nodes);
}

TEST_F(CoverTexts, LeavingPlaysTheSoundOnlyForAShownCaption) {
    std::vector<bool> visible;
    // Frames 0-5 are on the box, 6-11 off, 12-13 on again and 14-17 off. The caption shows in
    // frame 4 (timer 0, 20, 40, 60 over frames 0-3). The short second visit only reaches 20, so it
    // neither shows nor, on leaving, plays a sound.
    Run(
        MousePath({{6, 120, 110}, {6, 10, 10}, {2, 120, 110}, {4, 10, 10}}),
        [&](long f) {
            if (f == 0) {
                set.Load("t");
                set.Add("box");
            }
        },
        [&](long) { visible.push_back(set.visible); });
    // Shown in frame 4, leaving from frame 6: the 50-ms effect has run three
    // draws when frame 9 notices it.
    EXPECT_TRUE(visible[4]);
    EXPECT_TRUE(visible[8]);
    EXPECT_FALSE(visible[9]);
    EXPECT_EQ(1, g_plays["cap_dis.wav"]) << "two frames of waiting show nothing and play nothing";
    EXPECT_EQ(1, g_plays["cap_app.wav"]);
}

TEST_F(CoverTexts, DisappearEffectThatNeverEndsStillLeaves) {
    std::vector<bool> visible;
    // The mouse is on the box for frames 0-5 and off from frame 6 to frame 115, longer than the
    // leave limit counted in 20-ms frames.
    Run(
        MousePath({{6, 120, 110}, {110, 10, 10}}),
        [&](long f) {
            if (f == 0) {
                set.Load("stuck");
                set.Add("box");
            }
        },
        [&](long) { visible.push_back(set.visible); });
    EXPECT_TRUE(visible[60]) << "drawn while its effect runs";
    const long gone = std::find(visible.begin() + 6, visible.end(), false) - visible.begin();
    // With 20-ms frames, the limit in ms divided by 20 is how many frames after frame 6 the
    // caption stays.
    EXPECT_EQ(6 + kCoverTextLeaveLimitMs / 20, gone) << "dropped once the limit has passed";
}

TEST_F(CoverTexts, RemoveAndResetDropTheCaptionAtOnce) {
    // quick waits 0 and the mouse is on the box from frame 0, so the caption shows by frame 2.
    // After the Reset in frame 5 it waits again and shows before frame 9. Neither Reset nor Remove
    // plays the disappear sound, while each showing plays the appear sound once.
    Run(
        MousePath({{10, 120, 110}}),
        [&](long f) {
            if (f == 0) {
                set.Load("t");
                set.Add("quick");
            }
            if (f == 5) {
                EXPECT_TRUE(set.visible);
                set.Reset();
                EXPECT_FALSE(set.visible);
                EXPECT_EQ(-1, set.previous);
            }
            if (f == 9) {
                EXPECT_TRUE(set.visible) << "shown again after its wait";
                set.Remove("quick");
                EXPECT_FALSE(set.visible);
                EXPECT_EQ(0, set.count);
            }
        },
        [&](long) {});
    EXPECT_EQ(0, g_plays["cap_dis.wav"]);
    EXPECT_EQ(2, g_plays["cap_app.wav"]);
}

// Entries need no window: the engine state only has to know the root node.
class CoverTextEntries : public ::testing::Test {
protected:
    // NODES is replaced as a whole, leaving only cap_root. Each test then starts with group t
    // loaded and no entries.
    void SetUp() override {
        ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString(
                         "NODES = { cap_root = { type = 0, id = 'cap_root', node_data = { color = { 0, 0, 0, 0 } } } }",
                         "nodes"));
        CoverTextsState().Reset();
        ASSERT_EQ(0, CoverTextsState().DoString(kTexts, "texts"));
        set.Load("t");
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (int i = 0; i < set.count; ++i) out.push_back(set.entries[i].name);
        return out;
    }
    _COVERTEXT set;
};

TEST_F(CoverTextEntries, AddTakesOnlyEntriesWithAShapeAndAText) {
    // An empty name, an empty text and a missing intersect each leave the list unchanged.
    set.Add("");
    set.Add("notext");
    set.Add("noshape");
    EXPECT_EQ(0, set.count);
    set.Add("box");
    set.Add("quick");
    set.Add("box");  // no check for a name already present
    EXPECT_EQ((std::vector<std::string>{"box", "quick", "box"}), Names());
    EXPECT_EQ(50, set.entries[0].wait) << "the group's wait";
    EXPECT_EQ(0, set.entries[1].wait) << "the entry's own ttime, even 0";
    EXPECT_EQ("box", set.entries[0].intersect);
    EXPECT_EQ("Quick", set.entries[1].text);

    while (set.count < _COVERTEXT::kMaxEntries) set.Add("over");
    set.Add("wide");
    EXPECT_EQ(_COVERTEXT::kMaxEntries, set.count) << "a 101st entry changes nothing";
    EXPECT_EQ("over", set.entries[_COVERTEXT::kMaxEntries - 1].name);
}

TEST_F(CoverTextEntries, RemoveShiftsTheLaterEntriesDown) {
    set.Add("box");
    set.Add("over");
    set.Add("wide");
    set.Remove("absent");
    EXPECT_EQ(3, set.count);
    set.Remove("box");
    EXPECT_EQ((std::vector<std::string>{"over", "wide"}), Names());
    // Loading again, even the same group, empties the list.
    set.Load("t");
    EXPECT_EQ(0, set.count) << "a new load clears the entries";
}

TEST_F(CoverTextEntries, MissingTablesAreLogged) {
    std::vector<std::string> errors;
    // The observer lambda captures nothing, so it reaches the test's vector through this static
    // pointer.
    static std::vector<std::string>* sink;
    sink = &errors;
    p_engine::SetLogObserver([](int level, const std::string& line) {
        if (level >= p_engine::LOG_ERROR) sink->push_back(line);
    });
    set.Add("absent");
    EXPECT_EQ(0, set.count);
    _COVERTEXT other;
    // A failed Load leaves other with no group. Its Add afterwards takes nothing and logs no line
    // of its own, so only two lines come out.
    other.Load("absent");
    other.Add("box");
    EXPECT_EQ(0, other.count);
    // Cleared before the ASSERT below, so a failure there cannot leave the observer writing into
    // this test's vector.
    p_engine::SetLogObserver(nullptr);
    ASSERT_EQ(2u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("cover text [t].[absent] can't be added"));
    EXPECT_NE(std::string::npos, errors[1].find("cover text [absent] can't be loaded"));
}

}  // namespace
