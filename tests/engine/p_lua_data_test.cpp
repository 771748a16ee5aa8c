/*
 * Tests the reader for Lua-syntax data files. ParseData turns text into a DataFile that holds
 * either the ordered global name and value pairs or an error, and PushData writes accepted globals
 * into a State opened with Sandbox::DataOnly. ReadDataFile adds checks on the file itself to that
 * path. MoveFileAside, CopyFileAside and WriteAllowed decide where a refused file goes and whether
 * its path may be written again. A fuzz corpus is replayed at the end.
 */
#include "engine/p_lua_data.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/p_lua.h"
#include "support/temp_dir.h"

using namespace p_engine::Lua;

namespace {

// Every file the data reader has been fed by the fuzzer and kept.
const std::string kCorpus = std::string(TOLLAMIR_TEST_DATA) + "/engine/player_file";

// Bridges a filesystem path to the string-based test helper.
std::string ReadAll(const std::filesystem::path& p) { return testsupport::ReadFile(p.string()); }

}  // namespace

// What our writers produce, with the comments and spacing Lua allows.
TEST(DataReader, AcceptsTheFormsOurWritersProduce) {
    // Each line tries one form: semicolon separators, a quoted string with escapes and raw UTF-8
    // bytes, a long comment, exponent and hex numbers, a minus set apart from .5, and a table that
    // mixes bracketed keys, nested tables and a positional value.
    const std::string text =
        "-- a comment\n"
        "CONFIG = {\nscreen_width = 1024;\nscreen_heigth = 768;\nfullscreen = 1;\n};\n"
        "next_uin = 12;\nactive_num = -1;\n"
        "is_live = { 1,0,0,0,0,0 };\n"
        "name = { \"Ann \\\"Q\\\" \\\\ ]] \xd0\x81\xd0\xb6\\nx\\t\\r\\0012\",'b',\"\" };\n"
        "--[==[ a long\ncomment ]==] is_tip = { true,false , true }\n"
        "ratio = 2.5e1 hex = 0x10 neg = - .5 x = { [3] = 'c', [\"k\"] = { deep = { } }; 7 }";
    const DataFile f = ParseData(text);
    ASSERT_TRUE(f.Ok()) << f.error;
    State s(Sandbox::DataOnly);
    PushData(s, f);
    EXPECT_EQ(1024, s.GetGlobal("CONFIG").GetField("screen_width").ToInt());
    EXPECT_EQ(-1, s.GetGlobal("active_num").ToInt());
    // The Lua escape written as \0012 in the data reads at most three decimal digits, giving byte
    // 1 and then the character 2.
    EXPECT_EQ(std::string("Ann \"Q\" \\ ]] \xd0\x81\xd0\xb6\nx\t\r\001") + "2",
              s.GetGlobal("name").GetIndex(1).ToString());
    EXPECT_EQ("b", s.GetGlobal("name").GetIndex(2).ToString());
    EXPECT_EQ(3, s.GetGlobal("is_tip").Length());
    EXPECT_FALSE(s.GetGlobal("is_tip").GetIndex(2).ToBool());
    // 2.5e1 is 25 and 0x10 is 16; the minus before .5 may stand apart from it, so neg reads -0.5.
    EXPECT_EQ(25, s.GetGlobal("ratio").ToInt());
    EXPECT_EQ(16, s.GetGlobal("hex").ToInt());
    EXPECT_EQ(-0.5, s.GetGlobal("neg").ToNumber());
    EXPECT_EQ("c", s.GetGlobal("x").GetIndex(3).ToString());
    // The positional 7 takes index 1 even though it comes after the bracketed keys, and [3] keeps
    // its own slot.
    EXPECT_EQ(7, s.GetGlobal("x").GetIndex(1).ToInt());
    EXPECT_TRUE(s.GetGlobal("x").GetField("k").GetField("deep").IsTable());
    // No library at all in the state: nothing a later read could call.
    for (const char* name : {"print", "pcall", "setmetatable", "string", "os", "_G"})
        EXPECT_TRUE(s.GetGlobal(name).IsNil()) << name;
}

// Anything else is refused before any of it is used, with the line it is on.
TEST(DataReader, RefusesCodeAndDamage) {
    const struct {
        std::string text;
        const char* why;
    } cases[] = {
        {"while true do pcall(function() while true do end end) end", "line 1:"},
        {"x = ('a'):rep(200000):find(('a?'):rep(200000))", "line 1:"},
        {"setmetatable(_G, {__index = function() error('x') end})", "line 1:"},
        {"os.execute('touch /tmp/x')", "line 1:"},
        {"a = 1\nb = a", "line 2: 'a' is not a value"},
        {"a = 1 + 2", "after a value"},
        {"a = -'x'", "minus only goes before a number"},
        {"a = - -1", "minus only goes before a number"},
        {"a = 1 .. 2", "unexpected '.' after a value"},
        {"a = 0x1p4", "malformed number"},
        {"a = 1e", "malformed number"},
        {"a = \"open", "unfinished string"},
        {"a = \"x\ny\"", "control byte 10"},
        {std::string("a = \"x\0y\"", 9), "control byte 0"},
        {std::string("a = 1\0", 6), "unexpected byte 0"},
        {"a = \"\\q\"", "unknown escape"},
        {"a = \"\\300\"", "escape too large"},
        {"a = \"\xff\"", "not UTF-8"},
        {"\x1bLua\x51", "found byte 27"},
        {"a = [[long]]", "unexpected '['"},
        {"a = nil", "'nil' is not a value"},
        {"a = { f = function() end }", "'function' is not a value"},
        {"a = { [{}] = 1 }", "a table cannot be a key"},
        {"a.b = 1", "only plain names"},
        {"a, b = 1, 2", "only one name"},
        {"local a = 1", "'local' is not a value name"},
        {"a = 1;;", "expected a name"},
        {"a = { 1 2 }", "unexpected '2' after a value"},
        {"a = { 1 = 2 }", "unexpected '=' after a value"},
        {"a = {", "expected a value"},
        {"--[[ never closed", "unfinished long comment"},
        {std::string(17, '{'), "expected a name"},
        {"a = " + std::string(17, '{') + std::string(17, '}'), "nested too deep"},
        {"a = " + std::string(10000, '{') + std::string(10000, '}'), "nested too deep"},
        {"a = \"" + std::string(kMaxDataFileBytes, 'x') + "\"", "larger than"},
    };
    // The first 80 bytes are enough to tell the cases apart in a failure message, even for the
    // huge ones.
    for (const auto& c : cases) {
        const DataFile f = ParseData(c.text);
        EXPECT_FALSE(f.Ok()) << c.text.substr(0, 80);
        EXPECT_NE(std::string::npos, f.error.find(c.why)) << c.text.substr(0, 80) << " -> " << f.error;
        // Globals are empty on every failure, so a file is never half accepted.
        EXPECT_TRUE(f.globals.empty());
    }
    // A byte-order mark is dropped at the start of the file only.
    const DataFile marked = ParseData("\xEF\xBB\xBF" "a = 1\nb = \"\xEF\xBB\xBF\"");
    ASSERT_TRUE(marked.Ok()) << marked.error;
    ASSERT_EQ(2u, marked.globals.size());
    EXPECT_EQ("a", marked.globals[0].first);
    EXPECT_FALSE(ParseData("a = 1\n\xEF\xBB\xBF" "b = 2").Ok());
    EXPECT_FALSE(ParseData("\xEF\xBB\xBF\xEF\xBB\xBF" "a = 1").Ok());
    // Sixteen levels are allowed.
    EXPECT_TRUE(ParseData("a = " + std::string(16, '{') + std::string(16, '}')).Ok());
}

// ReadDataFile reports kMissing, kRead or kRefused and leaves the reason for a refusal in error.
TEST(DataReader, FilesAreReadWithoutFollowingLinksAndWithinTheBound) {
    testsupport::TempDir dir;
    State s(Sandbox::DataOnly);
    std::string error;
    EXPECT_EQ(DataRead::kMissing, ReadDataFile(s, dir.File("none.lua"), &error));

    testsupport::WriteFile(dir.File("good.lua"), "a = 5");
    EXPECT_EQ(DataRead::kRead, ReadDataFile(s, dir.File("good.lua"), &error));
    EXPECT_EQ(5, s.GetGlobal("a").ToInt());

    // A link to a good file is still refused, because the path itself must be a regular file.
    std::filesystem::create_symlink(dir.File("good.lua"), dir.File("link.lua"));
    EXPECT_EQ(DataRead::kRefused, ReadDataFile(s, dir.File("link.lua"), &error));
    std::filesystem::create_directory(dir.File("folder.lua"));
    EXPECT_EQ(DataRead::kRefused, ReadDataFile(s, dir.File("folder.lua"), &error));
    EXPECT_EQ("not a regular file", error);
    // A pipe in a file's place is refused at once rather than waited on.
    ASSERT_EQ(0, mkfifo(dir.File("pipe.lua").c_str(), 0600));
    EXPECT_EQ(DataRead::kRefused, ReadDataFile(s, dir.File("pipe.lua"), &error));
    // 20 MiB of string content, refused with a size error.
    testsupport::WriteFile(dir.File("big.lua"), "a = \"" + std::string(20u << 20, 'x') + "\"");
    EXPECT_EQ(DataRead::kRefused, ReadDataFile(s, dir.File("big.lua"), &error));
    EXPECT_NE(std::string::npos, error.find("larger than")) << error;
}

// Each move takes the first free .bad-N name, so two moves of one path give .bad-1 and then
// .bad-2, and the later copy gets .bad-3.
TEST(DataReader, RefusedFilesAreKeptAsideNeverOverwritten) {
    testsupport::TempDir dir;
    const std::string path = dir.File("options.lua");
    for (int n = 1; n <= 2; ++n) {
        testsupport::WriteFile(path, "round " + std::to_string(n));
        EXPECT_EQ(path + ".bad-" + std::to_string(n), MoveFileAside(path, "test", "test"));
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    EXPECT_EQ("round 1", testsupport::ReadFile(path + ".bad-1"));
    testsupport::WriteFile(path, "round 3");
    // CopyFileAside leaves the original in place, and writing to that path is still allowed.
    EXPECT_EQ(path + ".bad-3", CopyFileAside(path, "test", "test"));
    EXPECT_EQ("round 3", testsupport::ReadFile(path));
    EXPECT_TRUE(WriteAllowed(path));
    // A file that cannot be moved is held: nothing may write over it.
    const std::string stuck = dir.File("gone/options.lua");
    // The parent directory does not exist, so the move fails with an empty name and the path is
    // then barred from writing.
    EXPECT_EQ("", MoveFileAside(stuck, "test", "test"));
    EXPECT_FALSE(WriteAllowed(stuck));
}

// The fuzzer's corpus and every input it ever found a fault with: each is
// accepted or refused, and an accepted one loads into a state.
TEST(DataReader, FuzzCorpusAndKeptCases) {
    // Only regular files count, and files ending in .dict are skipped as they are not inputs.
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kCorpus)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".dict") continue;
        ++files;
        const DataFile f = ParseData(ReadAll(entry.path()));
        // Whether a file is accepted must agree with whether its error text is empty.
        EXPECT_EQ(f.Ok(), f.error.empty()) << entry.path();
        if (f.Ok()) {
            State s(Sandbox::DataOnly);
            PushData(s, f);
        }
    }
    // Fails when the corpus yields no input, so the loop cannot pass without checking anything.
    EXPECT_GT(files, 0u);
}
