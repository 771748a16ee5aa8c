/*
 * Tests the wall's rules as plain functions fed values directly, without opening any window. The
 * rules cover which slot gets focus first, the exit transition code and music for each entry mode,
 * the gates that block input, the picture and look for each slot state, help panels and medal
 * tips. The last rule is the medal sequence, stepped one frame at a time. The two medal tests
 * share a helper that drives a sequence up to its pause step, so each test only times what
 * follows.
 */
#include "game/wall/w_wall_rules.h"

#include <gtest/gtest.h>

using namespace game;
using namespace game::_W_RULES;

TEST(WWallRules, FirstSlotPrefersThePlayerThenTheLowestPlayable) {
    struct Case {
        int states[kSlots];
        int slot;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {{3, 3, 3, 0, 0, 0, 0, 0}, 0},
        {{3, 0, 2, 1, 0, 0, 0, 0}, 2},
        {{3, 1, 2, 0, 0, 0, 0, 2}, 7},
        {{0, 0, 0, 0, 0, 0, 1, 1}, 7},
        {{0, 0, 0, 0, 0, 1, 0, 3}, 5},
        {{9, -1, 0, 0, 0, 0, 0, 0}, 0},
    };
    // Traced from the table: {3,1,2,0,0,0,0,2} expects 7, a later state-2 slot over an earlier
    // one, while {3,0,2,1,...} expects 2, a state-2 slot over a state-1 slot; rows with no slot in
    // state 1 or 2, including the one holding 9 and -1, expect 0.
    for (const Case& c : cases) EXPECT_EQ(c.slot, FirstSlot(c.states));
}

TEST(WWallRules, ExitAndMusicByEntryMode) {
    struct Case {
        int mode;
        bool ending;
        int code;
        const char* music;
    } cases[] = {
        {0, false, 41, "music_menu"}, {0, true, 41, "music_menu"}, {1, false, 42, "music_hall"},
        {2, false, 45, ""},           {2, true, 28, ""},
    };
    // Mode 0 gives 41 whether or not the game is ending, mode 1 gives 42, and only mode 2 splits
    // into 45 or 28 on the ending flag; mode 2 also plays no music on close.
    for (const Case& c : cases) {
        EXPECT_EQ(c.code, ExitTransition(c.mode, c.ending)) << c.mode << " " << c.ending;
        EXPECT_EQ(c.music, CloseMusic(c.mode)) << c.mode;
    }
}

TEST(WWallRules, InputGates) {
    // A default Gates must take input, so each check below copies it and changes one field,
    // showing that field alone blocks.
    Gates open;
    EXPECT_TRUE(TakesInput(open));
    Gates g = open;
    g.popup = true;
    EXPECT_FALSE(TakesInput(g)) << "window 42 over the wall";
    g = open;
    g.transition = true;
    EXPECT_FALSE(TakesInput(g));
    g = open;
    g.trophyPending = true;
    EXPECT_FALSE(TakesInput(g)) << "a wall trophy waits for the hall";
    g = open;
    g.inputEnabled = false;
    EXPECT_FALSE(TakesInput(g)) << "the medal opening runs";

    // Either a queued tip or an open tip window is enough to block the main objects.
    EXPECT_TRUE(MainObjectsTakeInput(false, false));
    EXPECT_FALSE(MainObjectsTakeInput(true, false)) << "a wall tip is queued";
    EXPECT_FALSE(MainObjectsTakeInput(false, true)) << "the tip window is open";
}

TEST(WWallRules, PictureAndSlotLookByState) {
    struct Case {
        int state;
        bool pending;
        Picture picture;
        bool open, anim;
    } cases[] = {
        {0, false, Picture::kClosedBack, false, false},   {1, false, Picture::kJigsaw, true, true},
        {2, false, Picture::kHiddenObject, true, true},   {3, false, Picture::kOpened, true, false},
        {2, true, Picture::kClosedBack, false, false},    {7, false, Picture::kUnchanged, true, true},
    };
    // The pending flag overrides the state: state 2 with pending shows the closed back, neither
    // open nor animated, like state 0. State 7 falls outside the known pictures, gives kUnchanged
    // and still counts as open and animated.
    for (const Case& c : cases) {
        EXPECT_EQ(c.picture, PictureFor(c.state, c.pending)) << c.state;
        const SlotLook look = LookOf(c.state, c.pending);
        EXPECT_EQ(c.open, look.open) << c.state << " " << c.pending;
        EXPECT_EQ(c.anim, look.anim) << c.state << " " << c.pending;
    }
    EXPECT_TRUE(AnimVisible(1));
    EXPECT_FALSE(AnimVisible(3)) << "a won game's mark goes";
    // Only the shown slots are checked: a won slot (3) has no help panel, slot 2 maps to panel 2,
    // slots 0, 1 and 7 give tips 92, 94 and 100, and slot 8 gives -1.
    EXPECT_EQ(-1, HelpPanelFor(3));
    EXPECT_EQ(2, HelpPanelFor(2));
    EXPECT_EQ(92, MedalTip(0));
    EXPECT_EQ(94, MedalTip(1));
    EXPECT_EQ(100, MedalTip(7));
    EXPECT_EQ(-1, MedalTip(8));
}

namespace {
// Runs frames of frameMs until the sequence asks for the action; the
// elapsed frame time of the pause step when it does.
MedalSequence PausingSequence() {
    MedalSequence seq;
    seq.running = true;
    // The first step returns the second effect's action and moves to step 1; the same call with
    // the second argument false then returns nothing.
    EXPECT_EQ(std::vector<MedalAction>{MedalAction::kSecondFx}, StepMedal(seq, true, false, 20));
    EXPECT_EQ(1, seq.step);
    EXPECT_TRUE(StepMedal(seq, false, false, 20).empty()) << "the second effect still runs";
    // Passing 0 ms here keeps the time already counted toward the pause at zero, so the 1800 ms in
    // the next test are counted entirely by its own frames.
    EXPECT_EQ(std::vector<MedalAction>{MedalAction::kPause}, StepMedal(seq, true, false, 0));
    EXPECT_EQ(2, seq.step);
    return seq;
}
}  // namespace

TEST(WWallRules, MedalPauseEndsOnlyPast1800Ms) {
    MedalSequence seq = PausingSequence();
    // 1000 plus 800 ms makes exactly 1800 ms and reveals nothing; one more millisecond makes 1801
    // and gives kReveal with step 3.
    EXPECT_TRUE(StepMedal(seq, true, true, 1000).empty());
    EXPECT_TRUE(StepMedal(seq, true, true, 800).empty()) << "exactly 1800 ms is not yet over";
    EXPECT_EQ(std::vector<MedalAction>{MedalAction::kReveal}, StepMedal(seq, true, true, 1));
    EXPECT_EQ(3, seq.step);
    EXPECT_TRUE(StepMedal(seq, true, false, 20).empty()) << "waits for the closed back's effect";
    // After kFinish the sequence stops running, so any further step returns nothing, even with
    // both flags true.
    EXPECT_EQ(std::vector<MedalAction>{MedalAction::kFinish}, StepMedal(seq, true, true, 20));
    EXPECT_FALSE(seq.running);
    EXPECT_TRUE(StepMedal(seq, true, true, 20).empty());
}

TEST(WWallRules, MedalPauseTakesTheFrameItStartsIn) {
    MedalSequence seq;
    seq.running = true;
    // This call moves the sequence to step 1; one 1801 ms frame then returns both kPause and
    // kReveal, so a single call can pass two steps and the pause counts the frame it starts in.
    StepMedal(seq, true, false, 20);
    // One long frame ends the turn and the whole pause.
    EXPECT_EQ((std::vector<MedalAction>{MedalAction::kPause, MedalAction::kReveal}), StepMedal(seq, true, false, 1801));
}
