/*
 * Tests Counter, which loads a positional descriptor table from the Lua global COUNTER and steps
 * through frames as Advance is given milliseconds. SetUp reseeds the generator so drawn frame
 * times repeat from run to run, and it replaces COUNTER with an empty table so no descriptor
 * carries over from an earlier test. Every log line goes to g_lines through Collect, so Count can
 * check what a Load or a step reported. Define must run before Load, because Load reads the table
 * at that moment. StepOnce and Frames move exactly one frame per step whatever times were drawn,
 * which lets the sequence checks ignore timing.
 */
#include "engine/p_counter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_random_stream.h"

using p_engine::Counter;

namespace {

// Every line reported while the observer is set, cleared in SetUp so each test counts only its
// own.
std::vector<std::string> g_lines;
// The level argument is dropped; checks match on the text, where the level shows as a field such
// as "| Error     |".
void Collect(int, const std::string& line) { g_lines.push_back(line); }

class CounterTest : public ::testing::Test {
protected:
    // The log observer is set before anything loads, so messages from the seeding and the COUNTER
    // reset are caught as well.
    void SetUp() override {
        g_lines.clear();
        p_engine::SetLogObserver(Collect);
        p_engine::SeedRandom(7);
        // The reset matters because Define assigns into COUNTER and would fail if the table did
        // not exist.
        ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString("COUNTER = {}", "counters"));
    }
    void TearDown() override { p_engine::SetLogObserver(nullptr); }

    // The descriptor text is Lua source assigned to COUNTER.<id>, and the id is also the chunk
    // name. A syntax error therefore fails the assertion rather than the later Load.
    static void Define(const std::string& id, const std::string& table) {
        ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString("COUNTER." + id + " = " + table, id));
    }
    // Each line adds at most one, however many times the part appears in it.
    static int Count(const std::string& part) {
        int n = 0;
        for (const std::string& l : g_lines) n += l.find(part) != std::string::npos;
        return n;
    }
};

// Advances just past the current frame's time, so exactly one step runs
// whatever times were drawn.
void StepOnce(Counter& c) { c.Advance(static_cast<int>(c.GetFrameTime() - c.GetElapsed()) + 1); }

// The result holds steps + 1 frames, the start frame first, which is the same layout as
// SequenceCase::frames.
std::vector<int> Frames(Counter& c, int steps) {
    std::vector<int> out{c.GetFrame()};
    for (int i = 0; i < steps; ++i) {
        StepOnce(c);
        out.push_back(c.GetFrame());
    }
    return out;
}

// One case of FrameSequences: a descriptor and the exact frames it must pass through.
struct SequenceCase {
    const char* name;
    const char* descriptor;
    std::vector<int> frames;  // the start frame, then one per step
    // What IsEnded must report after the last listed step.
    bool ended;
};

// Each case redefines COUNTER.seq before a fresh Counter loads it. "wrap" runs 0..3 and back to 0,
// "ping-pong" turns at 3 and at 0, and "two steps a frame" goes 0, 2, 0, 2 within 0..3.
TEST_F(CounterTest, FrameSequences) {
    const SequenceCase cases[] = {
        {"wrap", "{0, 0, 0, 3, 0, -10000, 0, 1, false, 100}", {0, 1, 2, 3, 0, 1, 2, 3, 0}, false},
        {"wrap backward", "{0, 1, 0, 3, 3, -10000, 0, 1, false, 100}", {3, 2, 1, 0, 3, 2}, false},
        {"ping-pong", "{1, 0, 0, 3, 0, -10000, 0, 1, false, 100}", {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2}, false},
        {"ping-pong from the top", "{1, 1, 2, 4, 4, -10000, 0, 1, false, 100}", {4, 3, 2, 3, 4, 3}, false},
        {"runs on past the bound", "{2, 0, 0, 2, 0, -10000, 0, 1, false, 100}", {0, 1, 2, 3, 4}, false},
        {"two steps a frame", "{0, 0, 0, 3, 0, -10000, 0, 2, false, 100}", {0, 2, 0, 2}, false},
        {"no steps", "{0, 0, 0, 3, 0, -10000, 0, 0, false, 100}", {0, 0, 0}, false},
        {"subcycle repeats twice",
         "{0, 0, 0, 5, 0, -10000, 0, 1, false, 100, "
         "subcycles = {{frame1 = 1, frame2 = 2, repeat_min = 2, repeat_max = 2}}}",
         {0, 1, 2, 1, 2, 1, 2, 3, 4, 5, 0, 1, 2, 1},
         false},
        // {3, 0} becomes {0, 3}, then {1, 3} inside the counter's 1..5.
        {"subcycle bounds swapped and clipped to the counter",
         "{0, 0, 1, 5, 1, -10000, 0, 1, false, 100, "
         "subcycles = {{frame1 = 3, frame2 = 0, repeat_min = 1, repeat_max = 1}}}",
         {1, 2, 3, 1, 2, 3, 4, 5, 1}, false},
        {"subcycle of no repeats is skipped",
         "{0, 0, 0, 3, 0, -10000, 0, 1, false, 100, "
         "subcycles = {{frame1 = 1, frame2 = 2, repeat_min = 0, repeat_max = 0}}}",
         {0, 1, 2, 3, 0}, false},
        {"subcycle backward",
         "{0, 1, 0, 4, 4, -10000, 0, 1, false, 100, "
         "subcycles = {{frame1 = 2, frame2 = 3, repeat_min = 1, repeat_max = 1}}}",
         {4, 3, 2, 3, 2, 1, 0, 4}, false},
        {"stop frame ends at once", "{0, 0, 0, 5, 0, 2, 1, 1, false, 100}", {0, 1, 2, 2, 2}, true},
        {"stop frame counted twice", "{0, 0, 0, 2, 0, 0, 2, 1, false, 100}", {0, 1, 2, 0, 1, 2, 0, 0, 0}, true},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Define("seq", c.descriptor);
        Counter counter;
        counter.Load("seq");
        // "wrap" lists 9 frames and so takes 8 steps.
        const int steps = static_cast<int>(c.frames.size()) - 1;
        EXPECT_EQ(c.frames, Frames(counter, steps));
        EXPECT_EQ(c.ended, counter.IsEnded());
    }
}

// A counter takes a hundred draws of the effects' stream for its frame times
// and reads each when its frame comes: the times and the draws after them are
// what a hundred EffectRandomBetween calls would give.
TEST_F(CounterTest, FrameTimesAreTheGeneratorsDrawsInFrameOrder) {
    // A ranged descriptor over frames 0..5, in which frame 3 has a range of its own.
    Define("ranged", "{0, 0, 0, 5, 0, -10000, 0, 1, true, 10, 40, 3, 100, 400}");
    p_engine::SeedRandom(99);
    std::vector<int> want;
    // This replays the draws Load is expected to make, one per frame slot up to kMaxFrames: frame
    // 3 from 100..401, the rest from 10..41. Only frames 0..5 are kept, since the counter never
    // leaves them.
    for (int i = 0; i < Counter::kMaxFrames; ++i) {
        const int t = i == 3 ? p_engine::EffectRandomBetween(100, 401) : p_engine::EffectRandomBetween(10, 41);
        if (i <= 5) want.push_back(t);
    }
    // The draw that comes right after those hundred. The counter must leave the stream at exactly
    // this point.
    const int nextWanted = p_engine::EffectRandomBetween(0, 1000000);

    // Reseeding gives the counter the same stream that built want.
    p_engine::SeedRandom(99);
    Counter counter;
    counter.Load("ranged");
    // This is checked before any step, so all hundred draws happen in Load.
    EXPECT_EQ(nextWanted, p_engine::EffectRandomBetween(0, 1000000)) << "the stream moves on by a hundred draws";
    std::vector<int> got;
    for (int frame = 0; frame <= 5; ++frame) {
        ASSERT_EQ(frame, counter.GetFrame());
        got.push_back(static_cast<int>(counter.GetFrameTime()));
        StepOnce(counter);
    }
    EXPECT_EQ(want, got);
}

TEST_F(CounterTest, OneLongUpdateStepsThroughSeveralFrames) {
    Define("c", "{0, 0, 0, 3, 0, -10000, 0, 1, false, 100}");
    Counter counter;
    counter.Load("c");
    // A default time of 100 is drawn as 100 or 101, the maximum plus one.
    const float t = counter.GetFrameTime();
    EXPECT_TRUE(t == 100.0f || t == 101.0f) << t;
    // With frames of 100 or 101 ms, 450 ms passes four frames, which uses 400 to 404 ms. That
    // leaves 46 to 50 ms elapsed and wraps the frame from 3 to 0.
    counter.Advance(450);
    EXPECT_EQ(0, counter.GetFrame());  // 0 -> 1 -> 2 -> 3 -> 0
    EXPECT_EQ(3, counter.GetPreviousFrame());
    EXPECT_GE(counter.GetElapsed(), 46.0f);
    EXPECT_LE(counter.GetElapsed(), 50.0f);
    // Elapsed becomes 86 to 90 ms, still below a frame time of at least 100.
    counter.Advance(40);  // no frame's time is exceeded yet
    EXPECT_EQ(0, counter.GetFrame());
}

TEST_F(CounterTest, PerFrameTimesAndBackwardPercentage) {
    // Frame 3 lasts 250..251 ms, the others 10..11; halved while moving backward.
    Define("back", "{0, 1, 0, 5, 5, -10000, 0, 1, false, 10, 3, 250, 1000, 50}");
    Define("fwd", "{0, 0, 0, 5, 0, -10000, 0, 1, false, 10, 3, 250, 1000, 50}");
    Counter back;
    back.Load("back");
    // The backward counter starts at frame 5, on the default time halved.
    EXPECT_EQ(5.0f, back.GetFrameTime());
    // Two backward steps go from 5 to 3.
    StepOnce(back);
    StepOnce(back);
    ASSERT_EQ(3, back.GetFrame());
    // 125 is frame 3's 250 at fifty percent.
    EXPECT_EQ(125.0f, back.GetFrameTime());

    Counter fwd;
    fwd.Load("fwd");
    // Three forward steps go from 0 to 3, where the full 250..251 range applies.
    for (int i = 0; i < 3; ++i) StepOnce(fwd);
    ASSERT_EQ(3, fwd.GetFrame());
    EXPECT_GE(fwd.GetFrameTime(), 250.0f);
    EXPECT_LE(fwd.GetFrameTime(), 251.0f);
}

// Only frames 0 and 1 exist, so the 400 steps read the drawn times many times over. Reaching both
// below 25 and above 36 shows the whole 20..41 spread is in use.
TEST_F(CounterTest, TimeRangesDrawWithinMinimumAndMaximumPlusOne) {
    Define("r", "{0, 0, 0, 1, 0, -10000, 0, 1, true, 20, 40}");
    Counter counter;
    counter.Load("r");
    bool low = false, high = false;
    for (int i = 0; i < 400; ++i) {
        const float t = counter.GetFrameTime();
        ASSERT_GE(t, 20.0f);
        ASSERT_LE(t, 41.0f);
        low |= t < 25.0f;
        high |= t > 36.0f;
        StepOnce(counter);
    }
    EXPECT_TRUE(low && high) << "times are redrawn as the bounds are passed";
}

TEST_F(CounterTest, FrameNumbersOutsideTheTimeTableAreSkipped) {
    // Only frames 0..99 have times; the entries for 150 and -3 must neither
    // write outside the tables nor put the list out of step.
    Define("c", "{0, 0, 0, 3, 0, -10000, 0, 1, false, 10, 150, 999, -3, 999, 2, 300, 1000, 100}");
    Counter counter;
    counter.Load("c");
    // One report for 150 and one for -3.
    EXPECT_EQ(2, Count("no frame time for frame"));
    StepOnce(counter);
    StepOnce(counter);
    // Frame 2 got the 300 entry that follows the two skipped pairs, so those pairs were consumed
    // in step.
    ASSERT_EQ(2, counter.GetFrame());
    EXPECT_GE(counter.GetFrameTime(), 300.0f);
    // Frame 3 has no entry and falls back to the default 10..11.
    StepOnce(counter);
    EXPECT_GE(counter.GetFrameTime(), 10.0f);
    EXPECT_LE(counter.GetFrameTime(), 11.0f);
}

// Steps are walked one by one: a count out of 0 to 1000 is held there.
TEST_F(CounterTest, StepsAreBoundAtLoad) {
    // frameAfterOne is the frame after a single step from 0 on a 0..3 counter. errors is how many
    // step reports Load logged.
    struct Case {
        const char* steps;
        int frameAfterOne;
        int errors;
    } cases[] = {{"2", 2, 0}, {"1000", 0, 0}, {"2147483647", 0, 1}, {"-5", 0, 1}};
    for (const Case& c : cases) {
        // Cleared for each case so Count sees only this load's report.
        g_lines.clear();
        Define("c", std::string("{0, 0, 0, 3, 0, -10000, 0, ") + c.steps + ", false, 10}");
        Counter counter;
        counter.Load("c");
        StepOnce(counter);
        EXPECT_EQ(c.frameAfterOne, counter.GetFrame()) << c.steps;
        EXPECT_EQ(c.errors, Count("counter [c]: steps")) << c.steps;
    }
}

TEST_F(CounterTest, FramesOfNoTimeStillEndTheUpdate) {
    // Zero default time, and a backward percentage of 0: without a floor on
    // the frame time one update would step forever.
    Define("zero", "{0, 0, 0, 3, 0, -10000, 0, 1, false, 0}");
    Define("zero_back", "{1, 1, 0, 3, 3, -10000, 0, 1, false, 100, 1000, 0}");
    for (const char* id : {"zero", "zero_back"}) {
        SCOPED_TRACE(id);
        Counter counter;
        counter.Load(id);
        // The test needs Advance to return at all; the checks after it show the frame stayed in
        // range and the time was raised to at least 1.
        counter.Advance(50);
        EXPECT_GE(counter.GetFrame(), 0);
        EXPECT_LE(counter.GetFrame(), 3);
        EXPECT_GE(counter.GetFrameTime(), 1.0f);
    }
}

// 150 subcycles that repeat zero times. After the cut to 100 they are all skipped, so the frames
// wrap as if there were none.
TEST_F(CounterTest, TooManySubcyclesAreCutToTheLimit) {
    std::string list;
    for (int i = 0; i < 150; ++i) list += "{frame1 = 1, frame2 = 2, repeat_min = 0, repeat_max = 0}, ";
    Define("many", "{0, 0, 0, 3, 0, -10000, 0, 1, false, 100, subcycles = {" + list + "}}");
    Counter counter;
    counter.Load("many");
    EXPECT_EQ(1, Count("150 subcycles, only the first 100 are used"));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 0}), Frames(counter, 4));
}

TEST_F(CounterTest, MissingDescriptorLogsAndKeepsTheState) {
    // A counter that was never loaded starts at frame 0 with no frame time.
    Counter never;
    EXPECT_EQ(0, never.GetFrame());
    never.Load("absent");
    EXPECT_EQ(1, Count("| Error     | counter descriptor [absent] not found"));
    // Without a descriptor, Advance moves nothing.
    never.Advance(1000);
    EXPECT_EQ(0, never.GetFrame());
    EXPECT_EQ(0.0f, never.GetFrameTime());
    EXPECT_FALSE(never.IsSetUp());

    // This descriptor starts at frame 1, so one step reaches 2.
    Define("c", "{0, 0, 0, 3, 1, -10000, 0, 1, false, 100}");
    Counter loaded;
    loaded.Load("c");
    StepOnce(loaded);
    // A failed Load leaves the loaded state alone, and stepping carries on from 2 to 3.
    loaded.Load("absent");
    EXPECT_EQ(2, loaded.GetFrame());
    StepOnce(loaded);
    EXPECT_EQ(3, loaded.GetFrame());

    // After Reset the counter sits at 0 and, as with one never loaded, Advance no longer moves it.
    loaded.Reset();
    EXPECT_EQ(0, loaded.GetFrame());
    loaded.Advance(1000);
    EXPECT_EQ(0, loaded.GetFrame());
}

// Loads the game's own counter definitions. Each counter must set up and step 30 times with no
// error or warning logged.
TEST_F(CounterTest, ContentCountersLoad) {
    ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoFile(std::string(TOLLAMIR_TEST_CONTENT) +
                                                             "/data/engine/counters.lua"));
    for (const char* id : {"demo_spinner", "digits_count", "demo_chips_swing", "demo_spinner_once"}) {
        SCOPED_TRACE(id);
        Counter counter;
        counter.Load(id);
        EXPECT_TRUE(counter.IsSetUp());
        for (int i = 0; i < 30; ++i) StepOnce(counter);
    }
    EXPECT_EQ(0, Count("| Error"));
    EXPECT_EQ(0, Count("| Warning"));
}

}  // namespace
