#include "engine/p_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/p_core.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/headless_engine.h"

using namespace p_engine;
using platform::HeadlessGraphics;

namespace {

// Scripted input on a headless layer, sampled the way the frame wrapper does.
struct InputTest : ::testing::Test {
    HeadlessGraphics gfx;

    void SetUp() override { ResetInput(); }
    void Frame() { UpdateInput(gfx); }
};

struct KeyFlags {
    bool down, pressed, released;
};

void ExpectKey(int key, KeyFlags f, int frame) {
    EXPECT_EQ(f.down, IsKeyDown(key)) << "key " << key << " frame " << frame;
    EXPECT_EQ(f.pressed, WasKeyPressed(key)) << "key " << key << " frame " << frame;
    EXPECT_EQ(f.released, WasKeyReleased(key)) << "key " << key << " frame " << frame;
}

}  // namespace

TEST_F(InputTest, EdgesFallInOneFrameOnly) {
    // Held for three frames, then let go.
    const std::vector<bool> held = {true, true, true, false, false};
    const KeyFlags expect[] = {
        {true, true, false}, {true, false, false}, {true, false, false}, {false, false, true},
        {false, false, false},
    };
    for (int key : {int(platform::kKeyLButton), int('A'), int(platform::kKeyF12), int(platform::kKeyEscape)}) {
        ResetInput();
        for (size_t f = 0; f < held.size(); ++f) {
            gfx.SetKey(key, held[f]);
            Frame();
            ExpectKey(key, expect[f], static_cast<int>(f));
        }
    }
}

// A tap (a touchpad click, a quick key press) that goes down and up between
// two frames is seen down for one frame and up the next.
TEST_F(InputTest, TapBetweenFramesIsSeenForOneFrame) {
    for (int key : {int('Q'), int(platform::kKeyLButton)}) {
        ResetInput();
        gfx.SetKey(key, true);
        gfx.SetKey(key, false);
        Frame();
        ExpectKey(key, {true, true, false}, 0);
        Frame();
        ExpectKey(key, {false, false, true}, 1);
        Frame();
        ExpectKey(key, {false, false, false}, 2);
    }
    // Down, up and down again: held on.
    ResetInput();
    gfx.SetKey('Q', true);
    gfx.SetKey('Q', false);
    gfx.SetKey('Q', true);
    Frame();
    Frame();
    ExpectKey('Q', {true, false, false}, 1);
    // Let go of a key held from an earlier frame: up at once.
    gfx.SetKey('Q', false);
    Frame();
    ExpectKey('Q', {false, false, true}, 2);
}

TEST_F(InputTest, UntrackedAndOutOfRangeCodesReadFalse) {
    gfx.SetKey(200, true);  // a code outside the layer's key list
    Frame();
    ExpectKey(200, {false, false, false}, 0);
    for (int key : {-1, 255, 1000}) ExpectKey(key, {false, false, false}, 0);
}

TEST_F(InputTest, TypedCharactersLastOneFrame) {
    Frame();
    EXPECT_EQ(u"", GetTypedChars());
    gfx.TypeChar(u'x');
    gfx.TypeChar(u'\u00e9');
    gfx.MoveMouse(5, 5);
    gfx.SetKey('B', false);  // a key-up adds nothing
    Frame();
    EXPECT_EQ(u"x\u00e9", GetTypedChars());
    Frame();
    EXPECT_EQ(u"", GetTypedChars()) << "one frame only";

    gfx.TypeChar(u'y');
    gfx.SetKey(platform::kKeyF1, true);  // a key-down without a character
    Frame();
    EXPECT_EQ(u"y", GetTypedChars());
}

// A quick typist on a slow frame: every character of the frame, in order,
// whatever falls between them.
TEST_F(InputTest, EveryCharacterOfTheFrameInOrder) {
    gfx.TypeChar(u'N');
    gfx.SetKey(platform::kKeyShift, true);  // a key-down without a character
    gfx.TypeChar(u'e');
    gfx.SetKey(platform::kKeyShift, false);
    gfx.MoveMouse(5, 5);
    gfx.TypeChar(u'\u0436');
    gfx.SetKey(platform::kKeyBackspace, true);  // Backspace types its control character
    gfx.TypeChar(u'w');
    Frame();
    EXPECT_EQ(u"Ne\u0436\bw", GetTypedChars());
    gfx.SetKey(platform::kKeyBackspace, false);
    Frame();
    EXPECT_EQ(u"", GetTypedChars());
    gfx.TypeChar(u'z');
    Frame();
    ResetInput();
    EXPECT_EQ(u"", GetTypedChars()) << "forgotten by a reset";
}

TEST_F(InputTest, BindingAnswersForAnyOfItsKeys) {
    KeyBinding none;
    KeyBinding click;
    click.AddKey(platform::kKeyLButton);
    click.AddKey(platform::kKeyEscape);

    gfx.SetKey(platform::kKeyEscape, true);
    Frame();
    EXPECT_TRUE(click.IsPressed());
    EXPECT_TRUE(click.IsDown());
    EXPECT_FALSE(click.IsReleased());

    gfx.SetKey(platform::kKeyLButton, true);
    gfx.SetKey(platform::kKeyEscape, false);
    Frame();
    EXPECT_TRUE(click.IsReleased());
    EXPECT_TRUE(click.IsPressed());

    gfx.SetKey(platform::kKeyLButton, false);
    Frame();
    EXPECT_TRUE(click.IsReleased());
    EXPECT_FALSE(click.IsDown());
    Frame();
    EXPECT_FALSE(click.IsReleased());

    gfx.SetKey('Z', true);
    Frame();
    EXPECT_FALSE(none.IsDown() || none.IsPressed() || none.IsReleased());
    KeyBinding copy = click;
    copy.AddKey('Z');
    EXPECT_TRUE(copy.IsPressed());
    EXPECT_FALSE(click.IsPressed()) << "a copy has its own keys";
}

// The whole path: the frame wrapper samples the headless layer before the
// game's frame callback, which sees one state for the whole frame.
TEST(InputFrames, FrameCallbackSeesTheSampledState) {
    testsupport::HeadlessEngine env;
    ResetInput();
    platform::HeadlessOptions opt;
    opt.maxFrames = 4;
    opt.beforeFrame = [](long frame) {
        HeadlessGraphics* g = platform::CurrentHeadless();
        if (frame == 1) {
            g->MoveMouse(320, 240);
            g->SetKey(platform::kKeyLButton, true);
            g->TypeChar(u'k');
        }
        if (frame == 2) g->SetKey(platform::kKeyLButton, false);
    };
    env.Prepare(opt);
    SetAppName("Tollamir 2 input test");
    KeyBinding click;
    click.AddKey(platform::kKeyLButton);
    struct Seen {
        bool pressed, released;
        std::u16string chars;
        hgeVector mouse;
    };
    std::vector<Seen> seen;
    ASSERT_TRUE(env.Run([&] {
        seen.push_back({WasKeyPressed(platform::kKeyLButton), click.IsReleased(), GetTypedChars(), GetMousePos()});
        return false;
    }));

    ASSERT_EQ(4u, seen.size());
    EXPECT_FALSE(seen[0].pressed);
    EXPECT_TRUE(seen[1].pressed);
    EXPECT_EQ(u"k", seen[1].chars);
    EXPECT_EQ(hgeVector(320, 240), seen[1].mouse);
    EXPECT_TRUE(seen[2].released);
    EXPECT_EQ(u"", seen[2].chars);
    EXPECT_FALSE(seen[3].released);
}
