/*
 * Tests the Lua text helpers the game uses to write and read player files. LuaQuote turns a byte
 * string into a double-quoted Lua literal. LuaToInt, LuaToBool and LuaToText read values back with
 * fixed rules for clamping and type mismatches. RunPlayerFile loads a player file into a sandboxed
 * State and sets aside files that cannot run, and WritePlayerFile replaces a file whole. Logged
 * errors are captured through a log observer so tests can check whether a call complained, and the
 * PlayerFiles fixture gives each test a fresh temporary storage folder and a cleared error list.
 */
#include "game/shell/lua_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "support/temp_dir.h"

using p_engine::Lua::Sandbox;
using p_engine::Lua::State;

namespace {

std::vector<std::string> g_errors;
// Keeps only lines at error level or above, so an empty g_errors means no error was logged,
// whatever warnings there were.
void Collect(int level, const std::string& line) {
    if (level >= p_engine::LOG_ERROR) g_errors.push_back(line);
}

class PlayerFiles : public ::testing::Test {
protected:
    void SetUp() override {
        g_errors.clear();
        p_engine::SetLogObserver(Collect);
        // Each test gets its own temporary storage folder, which is removed with the fixture.
        p_engine::Settings().storageDir = dir.path();
    }
    // Detaches the observer so errors logged after the fixture ends do not pile into g_errors.
    void TearDown() override { p_engine::SetLogObserver(nullptr); }
    testsupport::TempDir dir;
};

}  // namespace

// Each pair is the raw text and the exact literal LuaQuote must return, quotes included.
// Backslash, quote, newline, carriage return and tab get their short escapes. The bytes 0x01 and
// 0x7f get decimal escapes, while ]] and multibyte UTF-8 are copied as they are.
TEST(LuaQuote, WrittenForms) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\games\\", "\"C:\\\\games\\\\\""},
        {"a\nb\rc\td", "\"a\\nb\\rc\\td\""},
        {std::string("\x01") + "9", "\"\\0019\""},  // three digits: the 9 stays a character
        {"\x7f", "\"\\127\""},
        {"]]", "\"]]\""},
        {"\xd0\x9a\xd0\xb8\xd1\x80", "\"\xd0\x9a\xd0\xb8\xd1\x80\""},  // UTF-8 passes unchanged
    };
    for (const auto& c : cases) EXPECT_EQ(c.out, game::LuaQuote(c.in)) << c.in;
}

// Reads each quoted text back through a DataOnly State, so any byte where the escapes and Lua's
// parser disagree makes v differ from the input or makes the chunk fail.
TEST(LuaQuote, EveryByteReadsBackUnchanged) {
    // These texts hold quotes, backslashes, long-bracket and comment markers and an attempt to end
    // the string and call os.exit, each of which would break out of a badly quoted literal.
    std::vector<std::string> texts = {"", "\"", "\\", "\\\"", "x\n]]--[[\n", "end\"; os.exit(1) --",
                                      "Иван \"Грозный\" \\ ]]", "tab\tcr\rlf\n"};
    std::string all;
    // Adds one string holding every byte from 1 to 255 in order, so each byte's escape is checked
    // next to its neighbours.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    texts.push_back(all);
    for (const std::string& text : texts) {
        State s(Sandbox::DataOnly);
        // The assignment to w on the next line proves that the literal closed where it should. A
        // quote left open, or an escape that swallowed the newline, would leave w unset or make
        // the chunk fail.
        ASSERT_EQ(0, s.DoString("v = " + game::LuaQuote(text) + "\nw = 1", "quoted")) << text;
        EXPECT_EQ(text, game::LuaToText(s.GetGlobal("v")));
        EXPECT_EQ(1, game::LuaToInt(s.GetGlobal("w")));  // nothing after the string was swallowed
    }
}

// Each global is read through all three converters; each row gives the expected int, bool and text
// for that one value.
TEST(LuaValues, Conversions) {
    State s(Sandbox::PlayerData);
    // Lua accepts several statements on one line without separators, and 0/0 yields NaN. The name
    // 'missing' is never assigned, so it reads as nil.
    ASSERT_EQ(0, s.DoString("big = 1e12 small = -1e12 neg = -7.9 pos = 7.9 nan = 0/0 numtext = '5' "
                            "yes = true no = false one = 1 zero = 0 t = {} n = 12",
                            "values"));
    // Worked rows: 1e12 is out of int range and clamps to INT_MAX, -1e12 clamps to INT_MIN, and
    // -7.9 truncates toward zero to -7. Numbers print in full (1000000000000, not 1e+12). The
    // string '5' is not taken as a number, so it gives int 0 and bool false. Only true and nonzero
    // numbers, NaN included, read as true, and booleans, tables and nil have empty text.
    const struct {
        const char* name;
        int asInt;
        bool asBool;
        const char* asText;
    } cases[] = {
        {"big", std::numeric_limits<int>::max(), true, "1000000000000"},
        {"small", std::numeric_limits<int>::min(), true, "-1000000000000"},
        {"neg", -7, true, "-7.9"},
        {"pos", 7, true, "7.9"},
        {"nan", 0, true, nullptr},
        {"numtext", 0, false, "5"},
        {"yes", 0, true, ""},
        {"no", 0, false, ""},
        {"one", 1, true, "1"},
        {"zero", 0, false, "0"},
        {"t", 0, false, ""},
        {"missing", 0, false, ""},
        {"n", 12, true, "12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.asInt, game::LuaToInt(s.GetGlobal(c.name))) << c.name;
        EXPECT_EQ(c.asBool, game::LuaToBool(s.GetGlobal(c.name))) << c.name;
        // A null text skips the text check, so the printed form of NaN is left unchecked.
        if (c.asText) {
            EXPECT_EQ(c.asText, game::LuaToText(s.GetGlobal(c.name))) << c.name;
        }
    }
}

// A file that does not exist yields Missing and logs nothing, unlike a file that exists but cannot
// be run.
TEST_F(PlayerFiles, MissingFileIsNoError) {
    State s(Sandbox::DataOnly);
    EXPECT_EQ(game::PlayerFileRead::Missing, game::RunPlayerFile(s, dir.File("options.lua")));
    EXPECT_TRUE(g_errors.empty());
}

// Two rounds write a broken file to the same path. The first set-aside copy, .bad-1, must survive
// the second round, which goes to .bad-2.
TEST_F(PlayerFiles, UnreadableFilesAreMovedAsideWithoutOverwriting) {
    const std::string path = dir.File("profile_3.lua");
    for (int round = 1; round <= 2; ++round) {
        const std::string text = "score = " + std::to_string(round) + " this is not lua";
        testsupport::WriteFile(path, text);
        g_errors.clear();
        State s(Sandbox::DataOnly);
        EXPECT_EQ(game::PlayerFileRead::Unreadable, game::RunPlayerFile(s, path));
        const std::string aside = path + ".bad-" + std::to_string(round);
        // The file is moved, not copied: nothing is left under the original path.
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(text, testsupport::ReadFile(aside));  // the first one is not replaced by the second
        // The last error line must name both the original path and the place the file went.
        ASSERT_FALSE(g_errors.empty());
        EXPECT_NE(std::string::npos, g_errors.back().find(path));
        EXPECT_NE(std::string::npos, g_errors.back().find(aside));
    }
}

// Each script first tries a system call, file access or code loading that DataOnly must refuse,
// then sets score. The refusal must make the run Unreadable before score is set and before marker
// is created.
TEST_F(PlayerFiles, SandboxRefusesSystemAccess) {
    const std::string marker = dir.File("marker");
    const std::string scripts[] = {
        "os.execute('touch " + marker + "') score = 1",
        "io.open('" + marker + "', 'w'):close() score = 1",
        "dofile('" + marker + "') score = 1",
        "loadstring('x = 1')() score = 1",
        "require('os') score = 1",
    };
    for (const std::string& script : scripts) {
        const std::string path = dir.File("profile_0.lua");
        testsupport::WriteFile(path, script);
        State s(Sandbox::DataOnly);
        EXPECT_EQ(game::PlayerFileRead::Unreadable, game::RunPlayerFile(s, path)) << script;
        EXPECT_FALSE(std::filesystem::exists(marker)) << script;
        // score reads 0 because a global that was never assigned converts to 0, as in the
        // Conversions test.
        EXPECT_EQ(0, game::LuaToInt(s.GetGlobal("score"))) << script;
        // Removes the set-aside copy so the next script starts with no earlier .bad file beside
        // the path.
        std::filesystem::remove(path + ".bad-1");
    }
}

// The old content is longer than the new, so any leftover tail would show in the comparison. The
// .new check confirms that no temporary file is left beside the target.
TEST_F(PlayerFiles, WriteReplacesWholeFileAndLeavesNoTemporary) {
    const std::string path = dir.File("options.lua");
    testsupport::WriteFile(path, "old text that is longer than the new one");
    EXPECT_TRUE(game::WritePlayerFile(path, "n = 1\n"));
    EXPECT_EQ("n = 1\n", testsupport::ReadFile(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

TEST_F(PlayerFiles, WriteThatCannotOpenReportsFailure) {
    const std::string path = dir.File("gone/options.lua");  // folder missing: cannot be opened
    // A failed write must both return false and log an error.
    EXPECT_FALSE(game::WritePlayerFile(path, "n = 1\n"));
    EXPECT_FALSE(g_errors.empty());
}
