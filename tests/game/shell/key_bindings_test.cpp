/*
 * Tests the game's key bindings against a headless input backend. Each Frame feeds the keys set on
 * HeadlessGraphics into the engine through UpdateInput, and a binding reports IsReleased on the
 * frame its key goes up. SetUp resets input, runs InitKeyBindings and turns cheats off; TearDown
 * turns them off again. A debug chord is Shift, a letter or digit key and an arrow, and it fires
 * only with cheats on, on the frame the arrow is released.
 */
#include "game/shell/key_bindings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/p_input.h"
#include "game/shell/game_config.h"
#include "platform/headless/headless_graphics.h"

using namespace game;
using p_engine::KeyBinding;

namespace {

// Key codes the headless backend uses for Shift and the left and right arrows.
constexpr int kShift = 16, kLeft = 37, kRight = 39;

struct NamedBinding {
    const char* name;
    const KeyBinding* binding;
};

struct NamedChord {
    const char* name;
    const DebugChord* chord;
    int key;
    int arrow;
};

// Built once as a static table of every debug chord, with the key and arrow that make each one.
const std::vector<NamedChord>& Chords() {
    static const std::vector<NamedChord> chords = {
        {"A right", &_KEY_DEBUG_A_RIGHT, 'A', kRight}, {"A left", &_KEY_DEBUG_A_LEFT, 'A', kLeft},
        {"T right", &_KEY_DEBUG_T_RIGHT, 'T', kRight}, {"T left", &_KEY_DEBUG_T_LEFT, 'T', kLeft},
        {"G right", &_KEY_DEBUG_G_RIGHT, 'G', kRight}, {"G left", &_KEY_DEBUG_G_LEFT, 'G', kLeft},
        {"S right", &_KEY_DEBUG_S_RIGHT, 'S', kRight}, {"S left", &_KEY_DEBUG_S_LEFT, 'S', kLeft},
        {"1 right", &_KEY_DEBUG_1_RIGHT, '1', kRight}, {"2 right", &_KEY_DEBUG_2_RIGHT, '2', kRight},
        {"3 right", &_KEY_DEBUG_3_RIGHT, '3', kRight}, {"4 right", &_KEY_DEBUG_4_RIGHT, '4', kRight},
        {"H right", &_KEY_DEBUG_H_RIGHT, 'H', kRight}, {"R right", &_KEY_DEBUG_R_RIGHT, 'R', kRight},
    };
    return chords;
}

// Every binding object, those of the chords included.
std::vector<NamedBinding> AllBindings() {
    std::vector<NamedBinding> all = {
        {"mouse left", &_KEY_MOUSE_LEFT}, {"mouse right", &_KEY_MOUSE_RIGHT}, {"skip", &_KEY_SKIP},
        {"screenshot", &_KEY_SCREENSHOT}, {"window mode", &_KEY_WINDOW_MODE}, {"escape", &_KEY_ESCAPE},
    };
    // Each chord adds its three parts under the chord's name, so a stray release of any part shows
    // up.
    for (const NamedChord& c : Chords()) {
        all.push_back({c.name, &c.chord->shift});
        all.push_back({c.name, &c.chord->key});
        all.push_back({c.name, &c.chord->arrow});
    }
    return all;
}

struct KeyBindingsTest : ::testing::Test {
    platform::HeadlessGraphics gfx;

    void SetUp() override {
        p_engine::ResetInput();
        InitKeyBindings();
        GameConfig().is_cheats = false;
    }
    void TearDown() override { GameConfig().is_cheats = false; }

    // One input frame: UpdateInput reads the keys set on gfx, so a key change is seen only after
    // the next Frame.
    void Frame() { p_engine::UpdateInput(gfx); }
    // Down in one frame, up in the next.
    void Tap(int key) {
        gfx.SetKey(key, true);
        Frame();
        gfx.SetKey(key, false);
        Frame();
    }
};

TEST_F(KeyBindingsTest, SkipTakesBothButtonsEscapeEnterAndSpace) {
    // 1 and 2 are the mouse buttons, as the next test pairs them, followed by escape, enter and
    // space. Skip stays quiet while the key is down and reports the release on exactly one frame.
    for (int key : {1, 2, 27, 13, 32}) {
        SCOPED_TRACE(key);
        gfx.SetKey(key, true);
        Frame();
        EXPECT_FALSE(_KEY_SKIP.IsReleased());
        gfx.SetKey(key, false);
        Frame();
        EXPECT_TRUE(_KEY_SKIP.IsReleased());
        Frame();
        EXPECT_FALSE(_KEY_SKIP.IsReleased()) << "one frame only";
    }
}

TEST_F(KeyBindingsTest, EachKeyReachesOnlyItsOwnBindings) {
    struct Case {
        int key;
        std::vector<const KeyBinding*> bindings;
    };
    const Case cases[] = {
        {32, {&_KEY_SKIP}},
        {13, {&_KEY_SKIP}},
        {27, {&_KEY_SKIP, &_KEY_ESCAPE}},
        {1, {&_KEY_SKIP, &_KEY_MOUSE_LEFT}},
        {2, {&_KEY_SKIP, &_KEY_MOUSE_RIGHT}},
        {113, {&_KEY_SCREENSHOT}},
        {120, {&_KEY_WINDOW_MODE}},
    };
    for (const Case& c : cases) {
        gfx.SetKey(c.key, true);
        Frame();
        gfx.SetKey(c.key, false);
        Frame();
        // A binding is expected to be released only if it is listed for the key; every other
        // binding, chord parts included, must stay quiet.
        for (const NamedBinding& b : AllBindings()) {
            bool expected = false;
            for (const KeyBinding* own : c.bindings) expected |= own == b.binding;
            EXPECT_EQ(expected, b.binding->IsReleased()) << "key " << c.key << ", binding " << b.name;
        }
    }
}

TEST_F(KeyBindingsTest, ASecondInitDoesNotAddTheKeysTwice) {
    // SetUp has already run InitKeyBindings once; after a second run skip still holds five keys
    // and a chord arrow holds one.
    InitKeyBindings();
    EXPECT_EQ(5u, _KEY_SKIP.Keys().size());
    EXPECT_EQ(1u, _KEY_DEBUG_R_RIGHT.arrow.Keys().size());
}

TEST_F(KeyBindingsTest, ChordFiresOnlyWithCheatsOnTheFrameItsArrowGoesUp) {
    for (const NamedChord& c : Chords()) {
        SCOPED_TRACE(c.name);
        for (bool cheats : {false, true}) {
            GameConfig().is_cheats = cheats;
            // Resetting between the two passes stops the previous pass's held keys from carrying
            // over.
            p_engine::ResetInput();
            gfx.SetKey(kShift, true);
            gfx.SetKey(c.key, true);
            gfx.SetKey(c.arrow, true);
            Frame();
            EXPECT_FALSE(c.chord->Fired()) << "arrow still down";
            gfx.SetKey(c.arrow, false);
            Frame();
            EXPECT_EQ(cheats, c.chord->Fired());
            // Fired marks a single edge: with the arrow already up, holding Shift and the key
            // fires nothing more.
            Frame();
            EXPECT_FALSE(c.chord->Fired()) << "Shift and the key still held, but the arrow went up once";
            gfx.SetKey(kShift, false);
            gfx.SetKey(c.key, false);
            Frame();
        }
    }
}

TEST_F(KeyBindingsTest, ChordNeedsShiftAndItsOwnKeyAndArrow) {
    GameConfig().is_cheats = true;
    // Shift + T + Left is another chord than Shift + T + Right.
    gfx.SetKey(kShift, true);
    gfx.SetKey('T', true);
    Tap(kLeft);
    EXPECT_FALSE(_KEY_DEBUG_T_RIGHT.Fired());
    EXPECT_TRUE(_KEY_DEBUG_T_LEFT.Fired());
    EXPECT_FALSE(_KEY_DEBUG_G_LEFT.Fired());

    // Without Shift nothing fires.
    gfx.SetKey(kShift, false);
    // This frame lets input see Shift go up before the arrow tap.
    Frame();
    Tap(kRight);
    EXPECT_FALSE(_KEY_DEBUG_T_RIGHT.Fired());
    gfx.SetKey('T', false);
    Frame();

    // Shift with the arrow alone fires nothing either.
    gfx.SetKey(kShift, true);
    Tap(kRight);
    for (const NamedChord& c : Chords()) EXPECT_FALSE(c.chord->Fired()) << c.name;
}

}  // namespace
