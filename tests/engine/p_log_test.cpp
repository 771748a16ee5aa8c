/*
 * Checks that FormatLogLine builds one line from elapsed milliseconds, a level, a source name with
 * its line, and a message.
 */
#include "engine/p_log.h"

#include <gtest/gtest.h>

using p_engine::FormatLogLine;

TEST(LogLine, StampLevelAndSource) {
    // Worked stamp: 3725042 ms is 1 h 2 min 5 s 42 ms, giving 01:02:05:0042; hours may run past
    // two digits, a final period is added, and printf-style signs stay as plain text.
    struct Case {
        long long ms;
        int level;
        const char* message;
        const char* expected;
    } cases[] = {
        {3725042, 3, "node [x] not found", "01:02:05:0042 | Error     | node [x] not found. | at p_lua:12"},
        {360000000, 0, "long run", "100:00:00:0000 | Debug     | long run. | at p_lua:12"},
        {59999, 2, "careful", "00:00:59:0999 | Warning   | careful. | at p_lua:12"},
        {0, 4, "100% %d %s %1%", "00:00:00:0000 | Critical  | 100% %d %s %1%. | at p_lua:12"},
        {1000, 1, "", "00:00:01:0000 | Notice    | . | at p_lua:12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.expected, FormatLogLine(c.ms, c.level, "p_lua", 12, c.message));
    }
}
