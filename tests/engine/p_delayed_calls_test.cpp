/*
 * Tests DelayedCalls, a list of callbacks with delays given in milliseconds, run by Update with
 * elapsed time in seconds. Entries that fall due in the same update run in the order they were
 * added, not in order of delay. Zero-delay entries added during an update run in that same walk,
 * but one added after a Clear inside a callback waits for the next update. If a callback throws,
 * the exception reaches the caller; the entries that already ran are removed and the rest keep
 * waiting.
 */
#include "engine/p_delayed_calls.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace p_engine;

namespace {

struct DelayedCallsTest : ::testing::Test {
    DelayedCalls calls;
    std::string ran;

    DelayedCalls::Callback Mark(char c) {
        return [this, c] { ran += c; };
    }
};

}  // namespace

// Each update is 125 ms. 'b' at 100 ms runs in the first, and 'a' at 500 ms runs in the fourth.
TEST_F(DelayedCallsTest, RunsInTheUpdateTheDelayRunsOut) {
    calls.Add(Mark('a'), 500);
    calls.Add(Mark('b'), 100);
    const char* after[] = {"b", "b", "b", "ba", "ba"};
    for (const char* expect : after) {
        calls.Update(0.125f);
        EXPECT_EQ(expect, ran);
    }
    EXPECT_EQ(0u, calls.Size());
}

TEST_F(DelayedCallsTest, DueTogetherRunInTheOrderAdded) {
    calls.Add(Mark('a'), 200);
    calls.Add(Mark('b'), 100);
    calls.Add(Mark('c'), 150);
    // All three fall due within 300 ms, so they run in the order added, not by delay.
    calls.Update(0.3f);
    EXPECT_EQ("abc", ran);
}

TEST_F(DelayedCallsTest, ZeroDelay) {
    calls.Add(Mark('a'), 0);
    EXPECT_EQ("", ran);
    calls.Update(0);
    EXPECT_EQ("a", ran);

    // Added during an update: reached by the same walk.
    calls.Add([this] { calls.Add(Mark('c'), 0); calls.Add(Mark('d'), 500); ran += 'b'; }, 0);
    // 'd' runs after the second 0.25 s update, so the update it was added in already counts toward
    // its 500 ms.
    calls.Update(0.25f);
    EXPECT_EQ("abc", ran);
    calls.Update(0.25f);
    EXPECT_EQ("abcd", ran);
}

TEST_F(DelayedCallsTest, ClearDropsWaitingEntries) {
    calls.Add(Mark('a'), 100);
    // Only 50 of the 100 ms pass before the Clear.
    calls.Update(0.05f);
    calls.Clear();
    calls.Update(1);
    EXPECT_EQ("", ran);
}

TEST_F(DelayedCallsTest, CallbackThatClearsItsOwnList) {
    calls.Add(Mark('a'), 0);
    // 'z' goes with the Clear. 'n', added after it, waits for the next update even though its
    // delay is zero.
    calls.Add([this] { calls.Clear(); calls.Add(Mark('n'), 0); }, 0);
    calls.Add(Mark('z'), 0);
    calls.Update(0.1f);
    EXPECT_EQ("a", ran);  // 'z' went with the clear
    ASSERT_EQ(1u, calls.Size());
    calls.Update(0);
    EXPECT_EQ("an", ran);
    EXPECT_EQ(0u, calls.Size());
}

TEST_F(DelayedCallsTest, CallbackThatGrowsTheListWhileRunning) {
    // Enough appends to move the entries while a callback is running.
    calls.Add([this] {
        // The 1000 ms delays fall due in the following Update(1).
        for (int i = 0; i < 100; ++i) calls.Add(Mark('x'), 1000);
        ran += 'a';
    }, 0);
    calls.Update(0.1f);
    EXPECT_EQ("a", ran);
    EXPECT_EQ(100u, calls.Size());
    calls.Update(1);
    EXPECT_EQ(std::string("a") + std::string(100, 'x'), ran);
    calls.Update(1);
    EXPECT_EQ(101u, ran.size()) << "an entry never runs twice";
}

TEST_F(DelayedCallsTest, CallbackThatThrowsLeavesTheRestWaiting) {
    calls.Add(Mark('a'), 0);
    calls.Add([] { throw std::runtime_error("bad callback"); }, 0);
    calls.Add(Mark('b'), 0);
    calls.Add(Mark('c'), 1000);
    // The exception reaches the caller once 'a' has run. 'a' and the throwing entry have left the
    // list, and 'b' and 'c' are still waiting.
    EXPECT_THROW(calls.Update(0.1f), std::runtime_error);
    EXPECT_EQ("a", ran);
    EXPECT_EQ(2u, calls.Size()) << "the entries that ran left the list";
    EXPECT_NO_THROW(calls.Update(0.1f));
    EXPECT_EQ("ab", ran);
    calls.Update(1);
    EXPECT_EQ("abc", ran);
    EXPECT_EQ(0u, calls.Size());
}
