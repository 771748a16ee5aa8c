#include "game/shell/window_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/entry.h"

using namespace game;

namespace {

// A window file that forgets its registration, or copies another's id,
// leaves a window that never shows or shows the wrong one.
TEST(WindowRegistryTest, EveryWindowOfThePassesRegisteredItselfOnce) {
    EXPECT_EQ(std::vector<std::string>{}, WindowTableFaults(WindowIds()));
}

TEST(WindowRegistryTest, FaultsNameTheIdsWithoutAWindow) {
    EXPECT_EQ((std::vector<std::string>{"window 19 not registered", "window 50 is outside the table",
                                        "window -1 is outside the table"}),
              WindowTableFaults({19, 2, 50, -1}));
}

TEST(WindowRegistryTest, ResetPutsBackWhatTheWindowRegistered) {
    WindowOps& ops = WindowOpsOf(4);
    ASSERT_TRUE(ops.control && ops.open && ops.close);
    ops = WindowOps{};
    ResetWindowOps();
    EXPECT_TRUE(WindowOpsOf(4).control && WindowOpsOf(4).open && WindowOpsOf(4).close);
    EXPECT_FALSE(WindowOpsOf(50).control) << "an id outside the table has an empty entry";
}

}  // namespace
