/*
 * Tests the player list kept in profile_list.lua. They cover the exact text Save writes and names
 * with quotes, backslashes, line breaks and long-bracket marks that Load reads back unchanged.
 * They also cover how Load treats bad head values, missing or wrongly typed elements, shared or
 * out-of-range file numbers and files without their arrays, which it answers with Warnings, Errors
 * and copies kept aside as ".bad-1". Further cases check name cutting, DeleteSlot, AddPlayer and
 * RenameActive, and LoadPlayers carrying a profile's volumes into the options. The fixture sets
 * storage, the log observer, a small game config and fresh global list and options before each
 * case.
 */
#include "game/shell/player_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "game/shell/game_config.h"
#include "game/shell/options.h"
#include "game/shell/profile.h"
#include "support/temp_dir.h"

using game::_PROFILE_LIST;

namespace {

// Filled by Collect while it is the engine's log observer. SetUp clears only g_errors, so each
// case that counts Warnings clears g_warnings itself.
std::vector<std::string> g_errors, g_warnings;
// Levels from LOG_ERROR up count as errors; only exactly LOG_WARNING counts as a warning, and
// lower levels are dropped.
void Collect(int level, const std::string& line) {
    if (level >= p_engine::LOG_ERROR) g_errors.push_back(line);
    if (level == p_engine::LOG_WARNING) g_warnings.push_back(line);
}

// New profiles take their start values from this config: init_gold = 150 is the gold the
// new-player cases expect.
const char* const kConfig = R"(
m_common = { init_gold = 150, init_lives = 3, init_skips = 2, num_houses = 2, init_houses = { true, false } }
g_interface = { chapter_0 = { build_open = { 0, 1, 2 } } }
a44_gamehelp = { open_pages = { "mode_normal" } }
)";

class PlayerList : public ::testing::Test {
protected:
    // The storage folder is set before anything reads or writes, so every player file of a case
    // lands in its own temporary folder.
    void SetUp() override {
        g_errors.clear();
        p_engine::SetLogObserver(Collect);
        p_engine::Settings().storageDir = dir.path();
        game::GameConfigState().Reset();
        // DoString returns 0 when the config text runs; the ASSERT stops the case before it runs
        // against a half-read config.
        ASSERT_EQ(0, game::GameConfigState().DoString(kConfig, "test config"));
        // The list and options are program-wide, so one case's players would otherwise be seen by
        // the next.
        game::ProfileList().Reset();
        game::Options().SetDefaults();
    }
    // Collect writes into this file's vectors, so it is unhooked before other tests log.
    void TearDown() override { p_engine::SetLogObserver(nullptr); }

    // Loads into a fresh local list, not ProfileList(), so only the file decides what it holds.
    _PROFILE_LIST LoadText(const std::string& text) {
        testsupport::WriteFile(dir.File("profile_list.lua"), text);
        _PROFILE_LIST list;
        list.Load();
        return list;
    }

    // Only the first names.size() positions become live; slot and the head values keep a new
    // list's defaults, which is why slot[k] reads k in the cases below.
    static _PROFILE_LIST WithPlayers(const std::vector<std::string>& names) {
        _PROFILE_LIST list;
        for (size_t k = 0; k < names.size(); ++k) {
            list.is_live[k] = true;
            list.name[k] = names[k];
        }
        return list;
    }

    testsupport::TempDir dir;
};

}  // namespace

// Slots 1 and 3 are swapped so the saved slot array shows them as set: { 0,3,2,1,4,5 }. Names
// escape the quote, backslash and line break, but keep multi-byte letters and "]]" as they are. No
// line break follows the last line.
TEST_F(PlayerList, WrittenInExactForm) {
    _PROFILE_LIST list = WithPlayers({"Anna", "Bo \"B\" \\", "\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd\n]]"});
    list.next_uin = 4;
    list.active_num = 1;
    list.slot[1] = 3;
    list.slot[3] = 1;
    ASSERT_TRUE(list.Save());
    EXPECT_EQ(
        "next_uin = 4;\n"
        "active_num = 1;\n"
        "is_live = { 1,1,1,0,0,0 };\n"
        "name = { \"Anna\",\"Bo \\\"B\\\" \\\\\",\"\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd\\n]]\",\"\",\"\",\"\" };\n"
        "slot = { 0,3,2,1,4,5 };",
        testsupport::ReadFile(dir.File("profile_list.lua")));
}

// Each name holds something a naive Lua literal would break on: a quote, a trailing backslash, raw
// control bytes, or "]]" ending a long string.
TEST_F(PlayerList, HostileNamesReadBackUnchanged) {
    const std::vector<std::string> names = {"say \"hi\"", "back\\slash\\", "two\nlines\r\tx",
                                            "]]; os.execute('x') --[[", "\xd0\x9e\xd0\xbb\xd1\x8f \"\\\"",
                                            std::string("bell\x07") + "1"};
    _PROFILE_LIST list = WithPlayers(names);
    list.active_num = 5;
    list.next_uin = 77;
    ASSERT_TRUE(list.Save());
    _PROFILE_LIST read;
    read.Load();
    for (size_t k = 0; k < names.size(); ++k) {
        EXPECT_EQ(names[k], read.name[k]);
        EXPECT_TRUE(read.is_live[k]);
        EXPECT_EQ(static_cast<int>(k), read.slot[k]);
    }
    EXPECT_EQ(5, read.active_num);
    EXPECT_EQ(77, read.next_uin);
    EXPECT_TRUE(g_errors.empty());
}

// A head value not taken keeps its reset value and is named in one Warning
// with the value used; -1, the list's own "no player active", is no fault.
TEST_F(PlayerList, OutOfRangeHeadValuesKeepResetValues) {
    // The same arrays follow every head, so name[1] == "B" shows that reading went on past a
    // refused head value.
    const std::string arrays = "is_live = { 1,1,0,0,0,0 }; name = { 'A','B','','','','' }; slot = { 0,1,2,3,4,5 };";
    // Ranges are 0..9999 for next_uin and 0..5 for active_num. A refused value falls back to 1 or
    // -1, while a fraction is cut toward zero: 2.5 gives 2 and 1.5 gives 1. next_uin's Warning
    // comes first although the file names active_num first.
    const struct {
        const char* head;
        int active, uin;
        std::vector<std::string> warnings;
    } cases[] = {
        {"active_num = 6; next_uin = 10000;", -1, 1,
         {"next_uin = 10000 is not a number from 0 to 9999; 1 used",
          "active_num = 6 is not a number from 0 to 5; -1 used"}},
        {"active_num = -2; next_uin = -1;", -1, 1,
         {"next_uin = -1 is not a number from 0 to 9999; 1 used",
          "active_num = -2 is not a number from 0 to 5; -1 used"}},
        {"active_num = 1e300; next_uin = '7';", -1, 1,
         {"next_uin = \"7\" is not a number from 0 to 9999; 1 used",
          "active_num = 1e+300 is not a number from 0 to 5; -1 used"}},
        {"active_num = 1.5; next_uin = 2.5;", 1, 2,
         {"next_uin = 2.5 is not a whole number; 2 used", "active_num = 1.5 is not a whole number; 1 used"}},
        {"active_num = -1; next_uin = 5;", -1, 5, {}},
        {"active_num = 1; next_uin = 9999;", 1, 9999, {}},
        {"active_num = 0; next_uin = 0;", 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        g_warnings.clear();
        const _PROFILE_LIST list = LoadText(std::string(c.head) + arrays);
        EXPECT_EQ(c.active, list.active_num);
        EXPECT_EQ(c.uin, list.next_uin);
        EXPECT_EQ("B", list.name[1]);  // the rest of the file is read
        // The count is checked before the texts, so a missing or extra Warning fails the case.
        ASSERT_EQ(c.warnings.size(), g_warnings.size());
        for (size_t i = 0; i < c.warnings.size(); ++i) {
            // Each Warning begins with the file's path in brackets; matching by find allows text
            // before it.
            EXPECT_NE(std::string::npos, g_warnings[i].find("[" + dir.File("profile_list.lua") + "] " + c.warnings[i]))
                << g_warnings[i];
        }
    }
    EXPECT_TRUE(g_errors.empty());
}

TEST_F(PlayerList, MissingElementsReadAsEmpty) {
    // true and 1 both mark a player live, and the number 7 as a name reads as the text "7".
    // Positions past each array's end read as free, "" and 0.
    const _PROFILE_LIST list = LoadText("is_live = { true, 1 }; name = { 'A', 7 }; slot = { 2 };");
    EXPECT_TRUE(list.is_live[0]);
    EXPECT_TRUE(list.is_live[1]);
    EXPECT_FALSE(list.is_live[2]);
    EXPECT_EQ("7", list.name[1]);
    EXPECT_EQ("", list.name[2]);
    EXPECT_EQ(2, list.slot[0]);
    EXPECT_EQ(0, list.slot[1]);  // read as 0: a live player without a file number of its own
    EXPECT_TRUE(g_errors.empty());
}

// Elements read by the list's rules but not as they stand in the file (a
// truth value of another type, a name that is no text, a file number with
// a fraction) are each named in one Warning with the value used.
TEST_F(PlayerList, ElementsNotUsedAsReadAreNamed) {
    // true, false, 1 and 0 all pass without a Warning, so exactly two remain. Warnings count
    // positions from 1 as Lua does: name[2] is position 1 here.
    const _PROFILE_LIST list = LoadText(
        "is_live = { 1,1,true,0,false }; name = { 'A',{},'C','','' }; slot = { 0,2.5,1,3,4 };");
    EXPECT_EQ("", list.name[1]);
    EXPECT_EQ(2, list.slot[1]);
    const std::string path = "[" + dir.File("profile_list.lua") + "] ";
    ASSERT_EQ(2u, g_warnings.size()) << testing::PrintToString(g_warnings);
    EXPECT_NE(std::string::npos, g_warnings[0].find(path + "name[2] = a table is not a string; \"\" used"))
        << g_warnings[0];
    EXPECT_NE(std::string::npos, g_warnings[1].find(path + "slot[2] = 2.5 is not a whole number; 2 used"))
        << g_warnings[1];
    EXPECT_TRUE(g_errors.empty()) << testing::PrintToString(g_errors);
}

// A position whose is_live is neither a truth value nor a number reads as
// free, so its player leaves the list: the player is named in a Warning and
// their profile kept aside, never written over by the next new player (a
// file a live player holds stays where it is).
TEST_F(PlayerList, PlayerTheListDropsIsNamedAndTheirFileKept) {
    // In every case B at position 1 has file number 1 but is not read as live.
    const struct {
        const char* name;
        const char* isLive;
        const char* slots;
        const char* shown;  // is_live[2] as the Warning shows it
        bool kept;          // profile_1.lua kept aside
    } cases[] = {
        {"a string", "{ 1,\"1\",0,0,0,0 }", "{ 0,1,2,3,4,5 }", "\"1\"", true},
        {"a table", "{ 1,{},0,0,0,0 }", "{ 0,1,2,3,4,5 }", "a table", true},
        {"no element", "{ 1 }", "{ 0,1,2,3,4,5 }", "nil", true},
        {"the file a live player's", "{ 1,\"1\",0,0,0,0 }", "{ 1,1,2,3,4,5 }", "\"1\"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is emptied each time so a ".bad-1" from the last case is not mistaken for
        // this one's.
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove(e.path());
        game::_PROFILE b;
        b.score = 4242;
        // B's profile carries a distinct score so the kept or moved copy can be matched byte for
        // byte.
        const std::string bText = b.ToText(2, game::Options());
        testsupport::WriteFile(dir.File("profile_1.lua"), bText);
        testsupport::WriteFile(dir.File("profile_list.lua"), std::string("next_uin = 3; active_num = 0; is_live = ") +
                                                                  c.isLive + "; name = { 'A','B' }; slot = " +
                                                                  c.slots + ";");
        g_warnings.clear();
        g_errors.clear();
        game::LoadPlayers();
        _PROFILE_LIST& list = game::ProfileList();
        EXPECT_FALSE(list.is_live[1]);
        ASSERT_EQ(1u, g_warnings.size()) << testing::PrintToString(g_warnings);
        EXPECT_NE(std::string::npos, g_warnings[0].find("[" + dir.File("profile_list.lua") + "] is_live[2] = " +
                                                        c.shown + " is not true, false or a number; false used: "
                                                        "player [B] is dropped from the list"))
            << g_warnings[0];
        // With slots { 1,1,... }, live player A at position 0 owns file 1, so B's file stays in
        // place and no Error is logged.
        if (!c.kept) {
            EXPECT_EQ(bText, testsupport::ReadFile(dir.File("profile_1.lua")));
            EXPECT_TRUE(g_errors.empty()) << testing::PrintToString(g_errors);
            continue;
        }
        // Otherwise the file goes aside as ".bad-1", and exactly one Error names that new path.
        EXPECT_EQ(bText, testsupport::ReadFile(dir.File("profile_1.lua.bad-1")));
        ASSERT_EQ(1u, g_errors.size()) << testing::PrintToString(g_errors);
        EXPECT_NE(std::string::npos, g_errors[0].find(dir.File("profile_1.lua.bad-1"))) << g_errors[0];
        // The new player C takes free position 1 and file number 1 again, yet the copy kept aside
        // is left as it was.
        ASSERT_TRUE(list.AddPlayer("C"));
        EXPECT_EQ(1, list.slot[1]);
        EXPECT_EQ(bText, testsupport::ReadFile(dir.File("profile_1.lua.bad-1")));
    }
}

TEST_F(PlayerList, TwoPlayersNeverShareAProfileFile) {
    // Live positions 1 to 3 hold a file number that is taken, negative or past 5. The loop checks
    // that the four live players end with distinct numbers within 0..5, not which ones positions 1
    // to 3 get.
    const _PROFILE_LIST list = LoadText(
        "active_num = 3; is_live = { 1,1,1,1,0,0 }; name = { 'A','B','C','D','','' }; slot = { 2,2,-1,9,77,-5 };");
    std::vector<bool> used(6, false);
    for (int k = 0; k < 4; ++k) {
        ASSERT_GE(list.slot[k], 0);
        ASSERT_LT(list.slot[k], 6);
        EXPECT_FALSE(used[list.slot[k]]) << "position " << k;
        used[list.slot[k]] = true;
    }
    EXPECT_EQ(2, list.slot[0]);  // the first holder keeps its file
    EXPECT_EQ(4, list.slot[4]);  // free positions with bad numbers get their own position
    EXPECT_EQ(5, list.slot[5]);
    EXPECT_EQ(3u, g_errors.size());
    // Position 3 still holds a player, so the head value stands although its file number was
    // replaced.
    EXPECT_EQ(3, list.active_num);
}

TEST_F(PlayerList, ActivePositionMustHoldAPlayer) {
    // Position 4 is free, so active_num falls back to -1 and there is no profile path to save to.
    const _PROFILE_LIST list =
        LoadText("active_num = 4; is_live = { 1,0,0,0,0,0 }; name = { 'A','','','','','' }; slot = { 0,1,2,3,4,4 };");
    EXPECT_EQ(-1, list.active_num);
    EXPECT_EQ("", list.ActiveProfilePath());
}

TEST_F(PlayerList, FileWithoutItsArraysIsKeptAside) {
    // The four texts are a file without arrays, is_live and name each given as a single value, and
    // text that is no valid Lua.
    const std::string texts[] = {
        "next_uin = 5; active_num = 0;",
        "next_uin = 5; active_num = 0; is_live = 1; name = { 'A' }; slot = { 0 };",
        "next_uin = 5; active_num = 0; is_live = { 1 }; name = 'A'; slot = { 0 };",
        "next_uin = 5 active_num = 0 is_live = { 1 name = { 'A' }",
    };
    for (const std::string& text : texts) {
        g_errors.clear();
        const _PROFILE_LIST list = LoadText(text);
        EXPECT_EQ(1, list.next_uin) << text;
        EXPECT_EQ(-1, list.active_num) << text;
        EXPECT_EQ("", list.name[0]) << text;
        // The refused text is kept aside unchanged, while the list keeps its reset values.
        EXPECT_EQ(text, testsupport::ReadFile(dir.File("profile_list.lua.bad-1"))) << text;
        EXPECT_FALSE(g_errors.empty()) << text;
        // Removed so the next text's copy is again expected under ".bad-1".
        std::filesystem::remove(dir.File("profile_list.lua.bad-1"));
    }
}

TEST_F(PlayerList, LongNameCutAtCharacterBoundary) {
    // 198 + 4 = 202 bytes; the 199-byte limit falls inside the first two-byte letter (bytes 199
    // and 200), so the whole letter is dropped.
    std::string longName(198, 'a');
    longName += "\xd0\x96\xd0\x96";  // two-byte letters straddling byte 199
    const std::string cut = game::ClampName(longName);
    EXPECT_EQ(std::string(198, 'a'), cut);
    // Load cuts names by the same rule as ClampName.
    const _PROFILE_LIST list = LoadText("is_live = { 1 }; name = { '" + longName + "' }; slot = { 0 };");
    EXPECT_EQ(cut, list.name[0]);
    EXPECT_EQ(std::string(199, 'b'), game::ClampName(std::string(250, 'b')));
    // No character is longer than four bytes: bytes that start none are cut
    // where the limit falls.
    EXPECT_EQ(std::string(199, '\x80'), game::ClampName(std::string(250, '\x80')));
    // The 'a' lies more than four bytes before the limit, so no character start is found near it
    // and the cut is made at exactly 199 bytes.
    EXPECT_EQ("a" + std::string(198, '\xbf'), game::ClampName("a" + std::string(250, '\xbf')));
}

TEST(PlayerListDelete, MovesLaterPlayersDown) {
    const struct {
        int deleted, activeBefore, activeAfter;
    } cases[] = {{2, 2, 0}, {2, 4, 3}, {2, 1, 1}, {0, 0, 0}};
    for (const auto& c : cases) {
        _PROFILE_LIST list;
        const char* names[] = {"A", "B", "C", "D", "E"};
        for (int k = 0; k < 5; ++k) {
            list.is_live[k] = true;
            list.name[k] = names[k];
        }
        list.active_num = c.activeBefore;
        list.DeleteSlot(c.deleted);
        EXPECT_EQ(c.activeAfter, list.active_num) << c.deleted << " " << c.activeBefore;
        if (c.deleted == 2) {
            const char* left[] = {"A", "B", "D", "E"};
            // File numbers move down with their players. File 2 is held by no position afterwards,
            // and both free positions at the end read 5.
            const int slots[] = {0, 1, 3, 4};
            for (int k = 0; k < 4; ++k) {
                EXPECT_TRUE(list.is_live[k]);
                EXPECT_EQ(left[k], list.name[k]);
                EXPECT_EQ(slots[k], list.slot[k]);
            }
            EXPECT_FALSE(list.is_live[4]);
            EXPECT_FALSE(list.is_live[5]);
            EXPECT_EQ(5, list.slot[4]);
            EXPECT_EQ(5, list.slot[5]);
        }
    }
}

TEST(PlayerListDelete, LastPositionAndOnlyPlayer) {
    _PROFILE_LIST full;
    for (int k = 0; k < 6; ++k) {
        full.is_live[k] = true;
        full.name[k] = std::string(1, static_cast<char>('A' + k));
    }
    // Deleting the last position while it is active makes position 0 active; deleting the only
    // player leaves none active (-1).
    full.active_num = 5;
    full.DeleteSlot(5);
    EXPECT_FALSE(full.is_live[5]);
    EXPECT_EQ("", full.name[5]);
    EXPECT_EQ(0, full.active_num);

    _PROFILE_LIST one;
    one.is_live[0] = true;
    one.name[0] = "A";
    one.active_num = 0;
    one.DeleteSlot(0);
    EXPECT_EQ(-1, one.active_num);
    EXPECT_FALSE(one.is_live[0]);
}

TEST_F(PlayerList, NewPlayerGetsFreeFileAndOwnProfile) {
    _PROFILE_LIST& list = game::ProfileList();
    list = WithPlayers({"A", "B", "C"});
    // Files 0, 1 and 3 are taken, so 2 is the lowest free file number.
    list.slot[2] = 3;
    list.next_uin = 9999;
    game::Profile().score = 12345;  // the previous player's values must not leak in
    ASSERT_TRUE(list.AddPlayer("Dora"));
    EXPECT_EQ(3, list.active_num);
    EXPECT_EQ("Dora", list.name[3]);
    EXPECT_EQ(2, list.slot[3]);
    // The new player takes uin 9999, and next_uin wraps to 0 at the top of its 0..9999 range.
    EXPECT_EQ(0, list.next_uin);
    EXPECT_EQ(9999, game::Profile().uin);
    EXPECT_EQ(150, game::Profile().gold);
    EXPECT_EQ(0, game::Profile().score);
    // AddPlayer writes the new profile at once, with uin as the file's first line.
    const std::string file = testsupport::ReadFile(dir.File("profile_2.lua"));
    EXPECT_EQ(0u, file.find("uin = 9999;\n"));
}

TEST_F(PlayerList, NewPlayerRefused) {
    _PROFILE_LIST& list = game::ProfileList();
    list = WithPlayers({"Anna"});
    list.active_num = 0;
    // Empty, blank-only and already used names are refused.
    for (const char* name : {"", "   ", "Anna"}) EXPECT_FALSE(list.AddPlayer(name)) << "[" << name << "]";
    EXPECT_TRUE(list.AddPlayer("anna"));  // case-sensitive
    EXPECT_FALSE(list.RenameActive("Anna"));
    EXPECT_TRUE(list.RenameActive("anna"));  // its own name is not "another" name
    // Six live players fill the list, so a seventh is refused and no profile_6.lua is written.
    list = WithPlayers({"1", "2", "3", "4", "5", "6"});
    EXPECT_FALSE(list.AddPlayer("7"));
    EXPECT_FALSE(std::filesystem::exists(dir.File("profile_6.lua")));
}

TEST_F(PlayerList, ProfileVolumesReplaceOptionsAtStart) {
    // options.lua holds sound 20; the active player's profile_4.lua holds 80, and after
    // LoadPlayers the profile's values win.
    testsupport::WriteFile(dir.File("options.lua"),
                           "mouse_sen = 6;\nsound_volume = 20;\nmusic_volume = 30;\ngame_mode = 0;\n"
                           "is_cursor_system = true;\n");
    testsupport::WriteFile(dir.File("profile_list.lua"),
                           "next_uin = 3;\nactive_num = 0;\nis_live = { 1,0,0,0,0,0 };\n"
                           "name = { \"A\",\"\",\"\",\"\",\"\",\"\" };\nslot = { 4,0,1,2,3,5 };");
    game::_PROFILE stored;
    stored.uin = 2;
    stored.gold = 999;
    game::_OPTIONS carried;
    carried.sound_volume = 80;
    carried.music_volume = 150;  // held to 0..100 like every number of a profile
    carried.is_cursor_system = false;
    testsupport::WriteFile(dir.File("profile_4.lua"), stored.ToText(2, carried));

    game::Options().SetDefaults();
    game::Options().Load();
    EXPECT_EQ(20, game::Options().sound_volume);
    game::LoadPlayers();
    EXPECT_EQ(80, game::Options().sound_volume);
    EXPECT_EQ(100, game::Options().music_volume);
    EXPECT_FALSE(game::Options().is_cursor_system);
    EXPECT_EQ(2, game::Profile().uin);
    EXPECT_EQ(999, game::Profile().gold);
    EXPECT_TRUE(g_errors.empty());
}

TEST_F(PlayerList, StartWithoutFilesGivesNewGameValues) {
    game::Profile().gold = 5;
    game::LoadPlayers();
    // With no files, the list has no active player and next_uin is 1. The profile gets uin 1 and
    // the config's gold of 150 in place of the 5 set before.
    EXPECT_EQ(-1, game::ProfileList().active_num);
    EXPECT_EQ(1, game::ProfileList().next_uin);
    EXPECT_EQ(1, game::Profile().uin);
    EXPECT_EQ(150, game::Profile().gold);
    EXPECT_FALSE(game::Profile().Save());  // no active player: nothing written
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    EXPECT_TRUE(g_errors.empty());
}

// A damaged (or lost) list never lets a new player be written over the
// profile of a player it no longer names: that file is kept aside first.
TEST_F(PlayerList, DamagedListThenNewPlayerKeepsTheEarlierProfile) {
    // A list cut off mid-text, then no list at all; in both, profile_0.lua is left with no player
    // naming it.
    for (const char* listText : {"next_uin = 2; active_num = 0; is_live = { 1,0,0,0,0,0 }; name = { \"A\"", ""}) {
        SCOPED_TRACE(listText);
        testsupport::WriteFile(dir.File("profile_list.lua"), listText);
        // For the second case the file is removed, so the list is missing rather than empty.
        if (std::string(listText).empty()) std::filesystem::remove(dir.File("profile_list.lua"));
        game::_PROFILE earlier;
        earlier.score = 4242;
        const std::string earlierText = earlier.ToText(12, game::Options());
        testsupport::WriteFile(dir.File("profile_0.lua"), earlierText);

        g_errors.clear();
        game::LoadPlayers();
        EXPECT_EQ(-1, game::ProfileList().active_num);
        ASSERT_TRUE(game::ProfileList().AddPlayer("B"));
        EXPECT_EQ(0, game::ProfileList().slot[0]);  // the free file number is written...
        EXPECT_EQ(earlierText, testsupport::ReadFile(dir.File("profile_0.lua.bad-1")));  // ...after the old one went aside
        EXPECT_FALSE(g_errors.empty());
        // The kept copies are removed so the second case again expects ".bad-1".
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string().find(".bad-") != std::string::npos) std::filesystem::remove(e.path());
    }
}

// A player whose file is missing or refused gets next_uin for good: a
// player added later never shares it (player select tells players apart
// by it).
TEST_F(PlayerList, PlayerWithoutAReadableFileKeepsAUinOfItsOwn) {
    const struct {
        const char* name;
        const char* file;  // profile_0.lua; null for none
    } cases[] = {{"missing", nullptr}, {"refused", "uin = {"}, {"without uin", "gold = 20;\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        _PROFILE_LIST& list = game::ProfileList();
        list = WithPlayers({"A"});
        list.active_num = 0;
        list.next_uin = 5;
        std::filesystem::remove(dir.File("profile_0.lua"));
        if (c.file) testsupport::WriteFile(dir.File("profile_0.lua"), c.file);
        // Each failed or uin-less load takes next_uin (5) as the player's uin. AddPlayer then gets
        // 6 and leaves next_uin at 7, so 5 is never given out twice.
        game::Profile().Load();
        EXPECT_EQ(5, game::Profile().uin);
        ASSERT_TRUE(list.AddPlayer("B"));
        EXPECT_EQ(6, game::Profile().uin);
        EXPECT_EQ(7, list.next_uin);
        // Everything is removed so the next case starts with no profile_0.lua.
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove(e.path());
    }
}
