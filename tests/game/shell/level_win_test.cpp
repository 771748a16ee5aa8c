/*
 * Tests the booking of a won level: the rounding helpers DemandIncrease and MinSecText,
 * AdvanceAfterWin moving a profile through basic, reserve and extra levels and on to the next
 * chapter, AddWinToCity adding men and demand to the city, and CountLevelWin doing all of it over
 * the game's globals. The first tests build a _PROFILE, LevelWinRules and WonLevel by hand and
 * call one function each. The CountLevelWin fixture instead loads its own Lua config, adds an
 * active player saved under a temporary folder and fills the session, timer and city globals
 * before each call. Error lines reach g_errors through the observer an ErrorLog installs for its
 * lifetime.
 */
#include "game/shell/level_win.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "game/city/m_build.h"
#include "game/city/m_map.h"
#include "game/level/g_int_timer.h"
#include "game/level/g_level_stat.h"
#include "game/shell/game_config.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/level_session.h"
#include "game/shell/options.h"
#include "game/shell/player_list.h"
#include "support/temp_dir.h"

using namespace game;

namespace {

// Gets each logged line at LOG_ERROR or above; shared by all tests, so ErrorLog clears it on
// construction.
std::vector<std::string> g_errors;
void CollectErrors(int level, const std::string& line) {
    if (level >= p_engine::LOG_ERROR) g_errors.push_back(line);
}

// Removing the observer on destruction keeps lines logged after a test out of g_errors.
struct ErrorLog {
    ErrorLog() {
        g_errors.clear();
        p_engine::SetLogObserver(CollectErrors);
    }
    ~ErrorLog() { p_engine::SetLogObserver(nullptr); }
};

TEST(DemandIncrease, RoundsHalfUpAtLeastOne) {
    struct Case {
        double factor;
        int men;
        int expected;
    };
    const std::vector<Case> cases = {
        {0.5, 5, 3},   // 2.5
        {0.45, 5, 2},  // 2.25
        {0.5, 0, 0},   // no men, no demand
        {0.1, 1, 1},   // 0.1, raised to 1
        {0.0, 4, 1},   // still at least 1
        {0.3, 5, 2},   // 1.5 as a double
        {1.0, 12, 12},
    };
    // Half up: 2.5 gives 3 and 2.25 gives 2; with any men the result is raised to at least 1, with
    // none it is 0.
    for (const Case& c : cases) EXPECT_EQ(c.expected, DemandIncrease(c.factor, c.men)) << c.factor << " x " << c.men;
}

// Milliseconds to minutes and whole seconds: 307000 ms is 307 s, 05:07; 723500 drops its half
// second, 12:03; 999 ms truncates to 00:00; minutes are not capped, so 6000000 ms is 100:00.
TEST(MinSecText, TwoDigitsEach) {
    EXPECT_EQ("00:00", MinSecText(999));
    EXPECT_EQ("05:07", MinSecText(307000));
    EXPECT_EQ("12:03", MinSecText(723500));
    EXPECT_EQ("100:00", MinSecText(6000000));
}

// The progress fields the booking moves.
struct Progress {
    int chapter = 0;
    int levelType = 0;
    int levelCommon = 0;
    int maxLevel = 0;
    int levelBasic = 0;
    int levelReserve = 0;
    int levelExtra = 0;
    // To reads med[i] for every i below kMedalParts, so this vector needs at least that many
    // entries.
    std::vector<int> med = {0, 0, 0, 0, 0};

    void To(_PROFILE& p) const {
        p.chapter = chapter;
        p.level_type = levelType;
        p.level_common = levelCommon;
        p.max_level = maxLevel;
        p.level_basic = levelBasic;
        p.level_reserve = levelReserve;
        p.level_extra = levelExtra;
        for (int i = 0; i < kMedalParts; ++i) p.chapter_med[i] = med[i];
    }
    // Copies the same fields back, med in full from chapter_med, for comparison with the expected
    // Progress.
    static Progress Of(const _PROFILE& p) {
        Progress r{p.chapter,     p.level_type,    p.level_common, p.max_level,
                   p.level_basic, p.level_reserve, p.level_extra,  {}};
        r.med.assign(p.chapter_med, p.chapter_med + kMedalParts);
        return r;
    }
    bool operator==(const Progress& o) const {
        return chapter == o.chapter && levelType == o.levelType && levelCommon == o.levelCommon &&
               maxLevel == o.maxLevel && levelBasic == o.levelBasic && levelReserve == o.levelReserve &&
               levelExtra == o.levelExtra && med == o.med;
    }
};

// Lets gtest print a Progress when EXPECT_EQ fails.
std::ostream& operator<<(std::ostream& os, const Progress& p) {
    os << "{chapter " << p.chapter << ", type " << p.levelType << ", common " << p.levelCommon << ", max " << p.maxLevel
       << ", basic " << p.levelBasic << ", reserve " << p.levelReserve << ", extra " << p.levelExtra << ", med";
    for (int m : p.med) os << " " << m;
    return os << "}";
}

// before and after frame the call; mode, medParts and heroState set up the level and rules;
// menWon, heroGameDue, heroIndex and gameEnding are the expected results.
struct AdvanceCase {
    const char* name;
    Progress before;
    std::string mode;
    int medParts;
    int heroState;  // heroinfo_state of the profile's chapter
    Progress after;
    int menWon;  // the level had 1 man from prizes; levels_man gives 4
    bool heroGameDue;
    int heroIndex;
    bool gameEnding;
};

TEST(AdvanceAfterWin, MovesToTheNextLevelOrChapter) {
    // Chapters of 6 basic and 3 reserve levels. Progress: chapter, type,
    // common, max, basic, reserve, extra, medals.
    // clang-format off
    const std::vector<AdvanceCase> cases = {
        {"basic level",
         {1, 0, 4, 4, 2, 0, 0}, "normal", 2, 0, {1, 0, 5, 5, 3, 0, 0}, 5, false, 0, false},
        {"replayed level keeps max_level",
         {1, 0, 4, 9, 2, 0, 0}, "normal", 2, 0, {1, 0, 5, 9, 3, 0, 0}, 5, false, 0, false},
        {"last basic level opens the reserve",
         {1, 0, 7, 7, 5, 2, 4}, "normal", 2, 0, {1, 1, 8, 8, 0, 0, 4}, 5, false, 0, false},
        {"last reserve level opens the extras",
         {1, 1, 9, 9, 0, 2, 4}, "normal", 2, 0, {1, 2, 10, 10, 0, 0, 0}, 1, false, 0, false},
        {"bonus level in the reserve gives no level men",
         {1, 1, 9, 9, 0, 1, 0}, "bonus", 2, 0, {1, 1, 10, 10, 0, 2, 0}, 1, false, 0, false},
        {"extra levels go on",
         {1, 2, 12, 12, 0, 0, 7}, "puzzle", 2, 0, {1, 2, 13, 13, 0, 0, 8}, 1, false, 0, false},
        {"medal level moves no counter",
         {1, 2, 12, 12, 0, 0, 7, {1, 0, 0, 0, 0}}, "med", 2, 0,
         {1, 2, 13, 13, 0, 0, 7, {2, 0, 0, 0, 0}}, 5, false, 0, false},
        {"only the first due medal is done",
         {1, 2, 12, 12, 0, 0, 7, {2, 1, 1, 0, 0}}, "med", 3, 0,
         {1, 2, 13, 13, 0, 0, 7, {2, 2, 1, 0, 0}}, 5, false, 0, false},
        {"medal level that ends the chapter",
         {2, 2, 15, 15, 0, 0, 3, {2, 1, 0, 0, 0}}, "med", 2, 0, {3, 0, 0, 0, 0, 0, 0}, 5, true, 2, false},
        {"chapter ends with its hero already open",
         {2, 2, 15, 15, 0, 0, 3, {2, 1, 0, 0, 0}}, "med", 2, 2, {3, 0, 0, 0, 0, 0, 0}, 5, false, 2, false},
        {"chapter without medal parts ends at once",
         {4, 0, 0, 0, 0, 0, 0}, "normal", 0, 0, {5, 0, 0, 0, 0, 0, 0}, 5, true, 4, false},
        {"more medal parts configured than the profile keeps",
         {4, 2, 9, 9, 0, 0, 1, {2, 2, 2, 2, 1}}, "med", 7, 0, {5, 0, 0, 0, 0, 0, 0}, 5, true, 4, false},
        {"chapter 7 ends the game",
         {7, 2, 20, 20, 0, 0, 5, {2, 2, 2, 2, 1}}, "med", 5, 0, {7, 0, 0, 0, 0, 0, 0}, 5, true, 7, true},
    };
    // clang-format on
    for (const AdvanceCase& c : cases) {
        _PROFILE p;
        c.before.To(p);
        p.heroinfo_state[c.before.chapter] = c.heroState;
        // The member after the medal entries: a read past them would find 0.
        p.castle_upgrade = 0;
        // Fixed for every case: 6 basic and 3 reserve levels per chapter and 4 level men; only the
        // medal part count varies.
        LevelWinRules rules;
        rules.chapter.med_parts = c.medParts;
        rules.chapter.basic_levels = 6;
        rules.chapter.reserve_levels = 3;
        rules.levelMen = 4;
        WonLevel level;
        level.levelMode = c.mode;
        level.menWon = 1;
        level.heroGameDue = true;  // left from an earlier level
        // Cases that end no chapter expect heroGameDue false and heroIndex 0, so the call
        // overwrites both stale values.
        level.heroIndex = 6;

        // E.g. "last basic level opens the reserve": basic 5 is the last of 6, so type goes 0 to
        // 1, common 7 to 8, basic and reserve restart at 0, extra keeps 4, and the 4 level men
        // raise menWon from 1 to 5.
        AdvanceAfterWin(p, level, rules);
        EXPECT_EQ(c.after, Progress::Of(p)) << c.name;
        EXPECT_EQ(c.menWon, level.menWon) << c.name;
        EXPECT_EQ(c.heroGameDue, level.heroGameDue) << c.name;
        EXPECT_EQ(c.heroIndex, level.heroIndex) << c.name;
        EXPECT_EQ(c.gameEnding, p.is_game_ending) << c.name;
        EXPECT_EQ(c.heroState, p.heroinfo_state[c.before.chapter]) << c.name << ": the city step opens the hero";
    }
}

// Chapter 9 is held at 7: heroIndex 7, is_game_ending set, and exactly one Error line naming the
// bad chapter.
TEST(AdvanceAfterWin, ChapterOutsideTheRecordsIsHeldAndLogged) {
    ErrorLog log;
    _PROFILE p;
    p.chapter = 9;
    p.level_type = 2;
    LevelWinRules rules;  // no medal parts: the win ends the chapter
    WonLevel level;
    level.levelMode = "normal";
    AdvanceAfterWin(p, level, rules);
    EXPECT_EQ(7, level.heroIndex);
    EXPECT_EQ(7, p.chapter);
    EXPECT_TRUE(p.is_game_ending);
    ASSERT_EQ(1u, g_errors.size());
    EXPECT_NE(std::string::npos, g_errors[0].find("profile chapter 9 is outside 0 to 7"));
}

TEST(AddWinToCity, MenDemandAndHeroGame) {
    LevelWinRules rules;
    rules.foodDecK = 0.5;
    rules.defenceDecK = 0.45;
    rules.cultureDecK = 0.1;
    for (int h = 0; h < kHeroCount; ++h) rules.heroMinigames[h] = 10 + h;

    _PROFILE p;
    p.men = 20;
    p.food_dec = 2;
    p.defence_dec = 1;
    p.culture_dec = 1;
    p.heroinfo_state[3] = 0;
    WonLevel level;
    level.menWon = 5;
    level.heroGameDue = true;
    level.heroIndex = 3;
    // With 5 men won: men 20 + 5 = 25; food 0.5 x 5 = 2.5 rounds to 3; defence 0.45 x 5 = 2.25 to
    // 2; culture 0.1 x 5 = 0.5 to 1; hero 3's state becomes heroMinigames[3], 13.
    AddWinToCity(p, level, rules);
    EXPECT_EQ(25, p.men);
    EXPECT_EQ(2 + 3, p.food_dec);
    EXPECT_EQ(1 + 2, p.defence_dec);
    EXPECT_EQ(1 + 1, p.culture_dec);
    EXPECT_EQ(13, p.heroinfo_state[3]);

    // No men and no hero game: nothing changes.
    const _PROFILE before = p;
    level.menWon = 0;
    level.heroGameDue = false;
    AddWinToCity(p, level, rules);
    EXPECT_EQ(before.men, p.men);
    EXPECT_EQ(before.food_dec, p.food_dec);
    EXPECT_EQ(before.defence_dec, p.defence_dec);
    EXPECT_EQ(before.culture_dec, p.culture_dec);
    for (int h = 0; h < kHeroCount; ++h) EXPECT_EQ(before.heroinfo_state[h], p.heroinfo_state[h]);

    // Counters at the int limit stay there; a huge factor does not overflow.
    p.men = p.food_dec = 2147483647;
    rules.defenceDecK = 1e30;
    level.menWon = 5;
    AddWinToCity(p, level, rules);
    EXPECT_EQ(2147483647, p.men);
    EXPECT_EQ(2147483647, p.food_dec);
    // The defence increase stops at kCounterMax however large the factor, and counters already at
    // INT_MAX are not pushed past it.
    EXPECT_EQ(before.defence_dec + kCounterMax, p.defence_dec);
}

// CountLevelWin over the globals: an active player with files in a
// temporary storage folder and a configuration of its own.
const char* const kConfig = R"(
debug = { is_gamelog = true }
m_common = { init_gold = 150, init_lives = 3, init_skips = 2, num_houses = 2, init_houses = { true, false },
             res_food_dec_k = 0.5, res_defence_dec_k = 0.45, res_culture_dec_k = 0 }
g_interface = { chapter_0 = { build_open = { 0 } } }
a21_wall = { heroes_minigames = { 1, 2, 1, 2, 1, 2, 1, 2 } }
a44_gamehelp = { open_pages = { "mode_normal" } }
levels_man = { level_1_basic_03 = 4, level_1_med_02 = 6, level_extra_bonus_02 = 3 }
)";

// Prepare runs from SetUp and again at the top of loop cases, so each case starts from the same
// player, config, city and globals; TearDown resets build slots, base workers and GameConfig.
class CountLevelWinTest : public ::testing::Test {
protected:
    void SetUp() override { Prepare(); }

    // A player in chapter 1 who has just won basic level 3 with 2 men from
    // prizes.
    void Prepare() {
        // Player files are written under the test's temporary folder.
        p_engine::Settings().storageDir = dir.path();
        GameConfigState().Reset();
        ASSERT_EQ(0, GameConfigState().DoString(kConfig, "test config"));
        GameConfig() = _GAME_CONFIG();
        GameConfig().is_gamelog = true;
        // Chapter 1 gets 2 medal parts, 8 basic and 4 reserve levels, so basic level 2 is far from
        // the chapter end.
        GameConfig().chapter[1].med_parts = 2;
        GameConfig().chapter[1].basic_levels = 8;
        GameConfig().chapter[1].reserve_levels = 4;
        Options().SetDefaults();
        ProfileList().Reset();
        ASSERT_TRUE(ProfileList().AddPlayer("Ann"));

        _PROFILE& p = Profile();
        p.chapter = 1;
        p.level_type = 0;
        p.level_common = 3;
        p.max_level = 3;
        p.level_basic = 2;
        p.men = 30;
        p.gold = 500;
        p.score = 7000;
        p.food_dec = p.defence_dec = p.culture_dec = 0;
        // The log's level man 8 and level gold 80 equal the differences from this snapshot, 36 -
        // 28 and 500 - 420.
        LevelStartSnapshot() = _PROFILE();
        LevelStartSnapshot().men = 28;
        LevelStartSnapshot().gold = 420;

        _M_MAP::baseWorkers = 4;
        for (int s = 0; s < kBuildSlots; ++s) BuildSlot(s) = _M_BUILD();
        p.is_map_build[2] = p.is_map_build_work[2] = true;
        BuildSlot(2).built = BuildSlot(2).work = true;
        BuildSlot(2).workers = 5;

        namespace S = _LEVEL_SESSION;
        // levels_man gives this id 4 men, added to the 2 won from prizes.
        S::levelId = "level_1_basic_03";
        S::levelMode = "normal";
        S::menWon = 2;
        S::snapshotHeld = true;
        S::heroGameDue = true;

        namespace T = _G_INT_TIMER;
        // These show in the log: 65000 and 5000 ms print as 01:05 and 00:05, rank 1 as expert, and
        // the parts as gold=11, score=12, chest=13.
        T::timeUsedMs = 65000;
        T::timeRemainingMs = 5000;
        T::timePrize = 40;
        T::rank = 1;
        T::rankPrize = 25;
        T::goldPart = 11;
        T::scorePart = 12;
        T::chestPart = 13;
        T::puzzleTurnsLeft = 3;
        T::levelTurns = 20;
        _G_LEVEL_STAT::bonusChestsOpened = 2;
        g_errors.clear();
    }
    void TearDown() override {
        for (int s = 0; s < kBuildSlots; ++s) BuildSlot(s) = _M_BUILD();
        _M_MAP::baseWorkers = 0;
        GameConfig() = _GAME_CONFIG();
    }

    std::string GameplayLog() const { return testsupport::ReadFile(GameLogPath()); }

    testsupport::TempDir dir;
    ErrorLog log;
};

TEST_F(CountLevelWinTest, BooksABasicLevelAndSavesThePlayer) {
    CountLevelWin();
    namespace S = _LEVEL_SESSION;
    const _PROFILE& p = Profile();
    // menWon 2 + 4 = 6 adds to the 30 men and drives the demand checked below; level_common 3 to 4
    // and level_basic 2 to 3 are the basic-level step.
    EXPECT_FALSE(S::snapshotHeld);
    EXPECT_FALSE(S::heroGameDue);
    EXPECT_EQ(6, S::menWon) << "2 from prizes and 4 from levels_man";
    EXPECT_EQ(36, p.men);
    EXPECT_EQ(3, p.food_dec);     // 0.5 x 6
    EXPECT_EQ(3, p.defence_dec);  // 0.45 x 6 = 2.7
    EXPECT_EQ(1, p.culture_dec);  // at least 1
    EXPECT_EQ(4, p.level_common);
    EXPECT_EQ(3, p.level_basic);
    EXPECT_EQ(30, _M_MAP::menTotal) << "the city counted its power before the men joined";
    EXPECT_TRUE(g_errors.empty()) << g_errors[0];

    // The saved profile holds the booked level.
    _PROFILE saved;
    // Reading the active profile file and a fresh profile list back shows CountLevelWin saved
    // both.
    saved.LoadFrom(ProfileList().ActiveProfilePath());
    EXPECT_EQ(4, saved.level_common);
    EXPECT_EQ(36, saved.men);
    _PROFILE_LIST list;
    list.Load();
    EXPECT_EQ("Ann", list.name[list.active_num]);

    EXPECT_NE(std::string::npos,
              GameplayLog().find("========== LEVEL - level_1_basic_03 WIN, mode: normal. TIME = 65000(01:05) "
                                 "remain=5000(00:05)(prize=40). RANK = expert(prize=25) ==========\n"
                                 "level man = 8, level gold = 80 (gold=11,score=12,rank=25,time=40)\n"
                                 "common man = 36(27), common gold = 500, common score = 7000\n"))
        << GameplayLog();
}

TEST_F(CountLevelWinTest, LogLinesByMode) {
    struct Case {
        std::string mode;
        std::string levelId;
        int levelType;
        std::string lines;
    };
    // Neither mode adds levels_man men, the bonus row of 3 included: men end at 30 + 2 = 32.
    const std::vector<Case> cases = {
        {"bonus", "level_extra_bonus_02", 2,
         "========== LEVEL - level_extra_bonus_02 WIN, mode: bonus. CHESTS = 2 ==========\n"
         "level man = 4, level gold = 80 (gold=11,score=12,chest=13)\n"
         "common man = 32(23), common gold = 500, common score = 7000\n"},
        {"puzzle", "level_1_reserve_02", 1,
         "========== LEVEL - level_1_reserve_02 WIN, mode: puzzle. TURNS REMAIN = 3(20) ==========\n"
         "level man = 4, level gold = 80\n"
         "common man = 32(23), common gold = 500, common score = 7000\n"},
    };
    for (const Case& c : cases) {
        // Prepare runs again because the previous CountLevelWin changed the profile; the log keeps
        // growing, so each case searches the whole text.
        Prepare();
        _LEVEL_SESSION::levelId = c.levelId;
        _LEVEL_SESSION::levelMode = c.mode;
        Profile().level_type = c.levelType;
        CountLevelWin();
        EXPECT_NE(std::string::npos, GameplayLog().find(c.lines)) << c.mode << "\n" << GameplayLog();
        EXPECT_TRUE(g_errors.empty()) << c.mode << ": levels_man is not read for this level";
    }
}

TEST_F(CountLevelWinTest, MedalLevelThatEndsTheChapterMakesTheHeroGameDue) {
    _LEVEL_SESSION::levelId = "level_1_med_02";
    _LEVEL_SESSION::levelMode = "med";
    Profile().chapter_med[0] = 2;
    Profile().chapter_med[1] = 1;
    Profile().heroinfo_state[1] = 0;
    // chapter_med[0] is done and [1], the last of 2 parts, is due, so the win ends chapter 1:
    // chapter 2, level_common 0, heroIndex 1, and hero 1 gets heroes_minigames[2] of the 1-based
    // Lua list; men 30 + 2 + 6 from levels_man.
    CountLevelWin();
    const _PROFILE& p = Profile();
    EXPECT_TRUE(_LEVEL_SESSION::heroGameDue);
    EXPECT_EQ(1, _LEVEL_SESSION::heroIndex);
    EXPECT_EQ(2, p.heroinfo_state[1]) << "a21_wall.heroes_minigames[2]";
    EXPECT_EQ(2, p.chapter);
    EXPECT_EQ(0, p.level_common);
    EXPECT_EQ(30 + 2 + 6, p.men);
}

// A kind that names no wall game leaves the hero closed rather than in a
// state the wall would open a blank board for.
TEST_F(CountLevelWinTest, AHeroGameTheWallDoesNotKnowLeavesTheHeroClosed) {
    // The numbers 7 and -1 and the string '2' each replace heroes_minigames[2]; Prepare reloads
    // the config, so one change never reaches the next kind.
    for (const char* kind : {"7", "-1", "'2'"}) {
        Prepare();
        ASSERT_EQ(0, GameConfigState().DoString(std::string("a21_wall.heroes_minigames[2] = ") + kind, "damage"));
        _LEVEL_SESSION::levelId = "level_1_med_02";
        _LEVEL_SESSION::levelMode = "med";
        Profile().chapter_med[0] = 2;
        Profile().chapter_med[1] = 1;
        Profile().heroinfo_state[1] = 0;
        CountLevelWin();
        EXPECT_EQ(0, Profile().heroinfo_state[1]) << kind;
    }
}

// No levels_man row: one Error line, only the prize men, 30 + 2 = 32, and level_common still moves
// from 3 to 4.
TEST_F(CountLevelWinTest, LevelWithoutMenRowIsLoggedAndStillBooked) {
    _LEVEL_SESSION::levelId = "level_1_basic_04";
    CountLevelWin();
    ASSERT_EQ(1u, g_errors.size());
    EXPECT_NE(std::string::npos, g_errors[0].find("level [level_1_basic_04] has no row in [levels_man]"));
    EXPECT_EQ(32, Profile().men);
    EXPECT_EQ(4, Profile().level_common);
}

}  // namespace
