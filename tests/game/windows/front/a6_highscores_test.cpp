#include "game/windows/front/a6_highscores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/p_lua.h"
#include "game/shell/lua_text.h"
#include "support/engine/hostile_files.h"
#include "support/temp_dir.h"
#include "tests/game/windows/front/front_fixture.h"

using namespace game;
namespace H = game::_A6_HIGHSCORES;

namespace {

// A table from "name score" pairs, the rest empty rows of score 0.
H::Table Rows(std::initializer_list<std::pair<const char*, int>> rows) {
    H::Table t;
    H::SetDefaults(t, "-");
    int i = 0;
    for (const auto& r : rows) t[i++] = {r.first, r.second};
    return t;
}

std::string Names(const H::Table& t) {
    std::string s;
    for (const auto& r : t) s += r.name + ":" + std::to_string(r.score) + " ";
    return s;
}

}  // namespace

TEST(A6HighScores, AddResultKeepsTheBestRowOfEachNameAndPutsTiesBelow) {
    const struct Case {
        const char* what;
        H::Table before;
        const char* name;
        int score;
        int row;
        H::Table after;
    } cases[] = {
        {"lower than the player's own row: unchanged", Rows({{"Ann", 5000}, {"Bob", 100}}), "Ann", 4000, -1,
         Rows({{"Ann", 5000}, {"Bob", 100}})},
        {"equal to the own row: moved below the other equal scores", Rows({{"Ann", 5000}, {"Bob", 5000}, {"Cid", 1}}),
         "Ann", 5000, 1, Rows({{"Bob", 5000}, {"Ann", 5000}, {"Cid", 1}})},
        {"better than the own row: one row for the name", Rows({{"Bob", 900}, {"Ann", 300}}), "Ann", 1000, 0,
         Rows({{"Ann", 1000}, {"Bob", 900}})},
        {"not above the tenth row: not entered",
         Rows({{"a", 9}, {"b", 9}, {"c", 9}, {"d", 9}, {"e", 9}, {"f", 9}, {"g", 9}, {"h", 9}, {"i", 9}, {"j", 9}}),
         "Ann", 9, -1,
         Rows({{"a", 9}, {"b", 9}, {"c", 9}, {"d", 9}, {"e", 9}, {"f", 9}, {"g", 9}, {"h", 9}, {"i", 9}, {"j", 9}})},
        {"first result over ten defaults: the last default drops out", Rows({}), "Ann", 1, 0,
         Rows({{"Ann", 1}, {"-", 0}, {"-", 0}, {"-", 0}, {"-", 0}, {"-", 0}, {"-", 0}, {"-", 0}, {"-", 0}, {"-", 0}})},
        {"a tie with other players goes below them", Rows({{"Bob", 50}, {"Cid", 50}, {"Dan", 10}}), "Ann", 50, 2,
         Rows({{"Bob", 50}, {"Cid", 50}, {"Ann", 50}, {"Dan", 10}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        H::Table t = c.before;
        EXPECT_EQ(c.row, H::AddResult(t, c.name, c.score));
        EXPECT_EQ(Names(c.after), Names(t));
    }
}

class A6HighScoresFile : public FrontWindows {};

TEST_F(A6HighScoresFile, NamesWithQuotesBackslashesAndLineBreaksComeBackUnchanged) {
    const H::Table t = Rows({{"a \"quoted\" name", 30}, {"back\\slash", 20}, {"two\nlines]]--", 10}});
    H::Rows() = t;
    ASSERT_TRUE(H::Save());
    const std::string text = testsupport::ReadFile(H::Path());
    EXPECT_EQ(10, std::count(text.begin(), text.end(), '\n')) << "one line per row";
    H::Rows() = H::Table();
    H::Load();
    EXPECT_EQ(Names(t), Names(H::Rows()));
    EXPECT_TRUE(env.NewErrors().empty());
}

// Rows the file lacks or holds in another shape keep the default row.
TEST_F(A6HighScoresFile, MissingOrMisshapenRowsKeepTheirDefaults) {
    testsupport::WriteFile(H::Path(), "res_0_0 = { \"Ann\", 70 };\nres_0_1 = 5;\nres_0_2 = { 12, \"x\" };\n");
    H::Load();
    const std::string def = EngineText("a6_high", "a6_default_name");
    ASSERT_FALSE(def.empty());
    EXPECT_EQ("Ann:70 " + def + ":0 12:0 ", Names(H::Rows()).substr(0, ("Ann:70 " + def + ":0 12:0 ").size()));
    EXPECT_EQ(def, H::Rows()[9].name);
    EXPECT_TRUE(env.NewErrors().empty());
}

// The hostile files the player files are tried with: each is set aside with
// one Error line, nothing of it runs and the defaults are shown; the next
// save writes a clean file.
TEST_F(A6HighScoresFile, HostileFilesAreSetAsideAndDefaultsShown) {
    testsupport::TempDir scratch;
    const std::string marker = scratch.File("marker");
    for (const testsupport::Hostile& h : testsupport::HostileFiles(marker)) {
        SCOPED_TRACE(h.name);
        testsupport::WriteFile(H::Path(), h.text);
        env.MarkErrors();
        H::Load();
        const auto errors = env.NewErrors();
        ASSERT_EQ(1u, errors.size());
        EXPECT_NE(std::string::npos, errors[0].find("high_scores.lua.bad-1")) << errors[0];
        EXPECT_EQ(h.text, testsupport::ReadFile(H::Path() + ".bad-1"));
        EXPECT_EQ(0, H::Rows()[0].score);
        EXPECT_FALSE(std::filesystem::exists(marker));
        ASSERT_TRUE(H::Save());
        H::Load();
        EXPECT_TRUE(env.NewErrors().size() == 1u) << "the rewritten file reads cleanly";
        std::filesystem::remove(H::Path() + ".bad-1");
    }
}

// The end of a game: the active player's score goes in with the mark, and
// a score that does not get in leaves the file as it was.
TEST_F(A6HighScoresFile, RecordGameResultMarksTheNewRowAndSavesOnlyOnChange) {
    AddLivePlayer("Ann");
    Profile().score = 4000;
    H::RecordGameResult();
    EXPECT_EQ(0, H::MarkedRow());
    EXPECT_EQ("Ann", H::Rows()[0].name);
    const std::string saved = testsupport::ReadFile(H::Path());
    EXPECT_NE(std::string::npos, saved.find("res_0_0 = { \"Ann\", 4000 };"));

    Profile().score = 3000;
    std::filesystem::remove(H::Path());
    H::Rows() = Rows({{"Ann", 4000}});
    ASSERT_TRUE(H::Save());
    const std::string before = testsupport::ReadFile(H::Path());
    H::RecordGameResult();
    EXPECT_EQ(-1, H::MarkedRow());
    EXPECT_EQ(before, testsupport::ReadFile(H::Path()));
}

// A table written by hand or damaged: scores outside the profile's range are
// held to it, rows come out best first, long names are cut (never inside a
// UTF-8 character), and one Warning tells what was mended.
TEST_F(A6HighScoresFile, DamagedTablesAreHeldSortedAndCutWithOneWarning) {
    const std::string longName(500 * 1024, 'n');
    // 198 plain bytes and then a two-byte character across the 199th byte.
    const std::string splitName = std::string(198, 'u') + "\xc3\xa9" + "tail";
    const struct Case {
        const char* what;
        std::string file;
        std::string rows;  // the first three rows after the read
        const char* warning;
    } cases[] = {
        {"a clean file", "res_0_0 = { \"A\", 9 };\nres_0_1 = { \"B\", 3 };\nres_0_2 = { \"C\", 1 };\n", "A:9 B:3 C:1 ",
         nullptr},
        {"negative and huge scores", "res_0_0 = { \"A\", 4e12 };\nres_0_1 = { \"B\", 5 };\nres_0_2 = { \"C\", -7 };\n",
         "A:1000000000 B:5 C:0 ", "scores held"},
        {"unsorted rows, ties keep their order",
         "res_0_0 = { \"A\", 1 };\nres_0_1 = { \"B\", 50 };\nres_0_2 = { \"C\", 50 };\n", "B:50 C:50 A:1 ",
         "rows sorted"},
        {"a 500 KB name", "res_0_0 = { \"" + longName + "\", 2 };\n", std::string(199, 'n') + ":2 ", "names cut"},
        {"a name cut inside a character", "res_0_0 = { \"" + splitName + "\", 2 };\n", std::string(198, 'u') + ":2 ",
         "names cut"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::WriteFile(H::Path(), c.file);
        const int before = env.CountLines("| Warning   |");
        const int namedBefore = c.warning ? env.CountLines(c.warning) : 0;
        H::Load();
        std::string firstThree;
        for (int i = 0; i < 3; ++i) {
            const H::_A6_RESULT& r = H::Rows()[i];
            if (r.name == EngineText("a6_high", "a6_default_name")) break;
            firstThree += r.name + ":" + std::to_string(r.score) + " ";
        }
        EXPECT_EQ(c.rows, firstThree);
        EXPECT_EQ(c.warning ? 1 : 0, env.CountLines("| Warning   |") - before);
        if (c.warning) {
            EXPECT_EQ(1, env.CountLines(c.warning) - namedBefore);
        }
        for (const H::_A6_RESULT& r : H::Rows()) EXPECT_LE(r.name.size(), H::kMaxName);
    }
}
