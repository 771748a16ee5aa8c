/*
 * Tests the gameplay log: the start-of-game line built from a std::tm, and the lines appended to
 * gameplay.log in the storage folder while GameConfig().is_gamelog is set. The fixture points
 * storage at a temporary folder and turns logging on before each test and off after it. Log reads
 * the file back. One case checks that a log which is a hard link is kept aside under a new name
 * and a fresh log is started.
 */
#include "game/shell/gameplay_log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "game/shell/game_config.h"
#include "support/temp_dir.h"

namespace {

// Fills only the std::tm fields the line uses. Year and month are taken as calendar values and
// shifted to std::tm's base of 1900 and its zero-based months.
std::tm Moment(int year, int month, int day, int weekday, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_wday = weekday;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

class GameplayLog : public ::testing::Test {
protected:
    void SetUp() override {
        p_engine::Settings().storageDir = dir.path();
        game::GameConfig().is_gamelog = true;
    }
    void TearDown() override { game::GameConfig().is_gamelog = false; }
    std::string Log() const { return testsupport::ReadFile(dir.File("gameplay.log")); }
    testsupport::TempDir dir;
};

}  // namespace

TEST(GameStartLine, DateAndTimeForms) {
    const struct {
        std::tm when;
        const char* line;
    } cases[] = {
        {Moment(2009, 12, 25, 5, 9, 5, 3), "\n\n\nSTART GAME ( 2009 December 25 Friday 09:05:03 )\n\n"},
        {Moment(2024, 1, 5, 0, 23, 59, 10), "\n\n\nSTART GAME ( 2024 January 5 Sunday 23:59:10 )\n\n"},
        {Moment(2000, 7, 1, 6, 0, 0, 0), "\n\n\nSTART GAME ( 2000 July 1 Saturday 00:00:00 )\n\n"},
    };
    // The weekday name comes from tm_wday as given, not from the date: 5 January 2024 with weekday
    // 0 prints Sunday. The day is unpadded, and hours, minutes and seconds are padded to two
    // digits.
    for (const auto& c : cases) EXPECT_EQ(c.line, game::GameStartLine(c.when));
}

TEST_F(GameplayLog, OffWritesNothingAtAll) {
    game::GameConfig().is_gamelog = false;
    game::LogGameStart();
    game::GameLog("*** restart ***");
    EXPECT_FALSE(std::filesystem::exists(dir.File("gameplay.log")));
}

TEST_F(GameplayLog, EachCallAppendsTextAndOneLineBreak) {
    game::GameLog("*** main menu ***");
    // An empty text still adds its line break, which gives the blank line in the expected log.
    game::GameLog("");
    game::GameLog("\n##### ABORT GAME #####\n");
    EXPECT_EQ("*** main menu ***\n\n\n##### ABORT GAME #####\n\n", Log());
}

TEST_F(GameplayLog, RunsFollowOneAnother) {
    game::GameLog("first run");
    game::LogGameStart();  // the second run starts
    const std::string log = Log();
    // The break after "first run" plus the start line's three leading breaks make four in a row.
    // The start line's two closing breaks plus the one each append adds make the trailing three.
    ASSERT_EQ(0u, log.find("first run\n\n\n\nSTART GAME ( "));
    EXPECT_EQ(" )\n\n\n", log.substr(log.size() - 5));
}

// A log that is a hard link to a file elsewhere: that file gets nothing, the
// link is kept aside with one Error line and the run's lines start a new log.
TEST_F(GameplayLog, HardLinkedLogIsKeptAsideAndANewOneStarted) {
    // Static, so the capture-free observer lambda can reach it.
    static std::vector<std::string> errors;
    errors.clear();
    p_engine::SetLogObserver([](int level, const std::string& line) {
        if (level >= p_engine::LOG_ERROR) errors.push_back(line);
    });
    testsupport::TempDir outside;
    const std::string victim = outside.File("victim");
    testsupport::WriteFile(victim, "victim");
    // Makes gameplay.log a second link to a file outside the storage folder, so that file has 2
    // links.
    ASSERT_EQ(0, link(victim.c_str(), dir.File("gameplay.log").c_str()));
    game::LogGameStart();
    game::GameLog("*** main menu ***");
    p_engine::SetLogObserver(nullptr);

    EXPECT_EQ("victim", testsupport::ReadFile(victim));
    EXPECT_EQ("victim", testsupport::ReadFile(dir.File("gameplay.log.bad-1")));
    EXPECT_NE(std::string::npos, Log().find("START GAME"));
    EXPECT_NE(std::string::npos, Log().find("*** main menu ***\n"));
    ASSERT_EQ(1u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("was a file with 2 links; kept as [" + dir.File("gameplay.log.bad-1") + "]"))
        << errors[0];
}
