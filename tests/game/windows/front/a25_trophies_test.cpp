#include "game/windows/front/a25_trophies.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "game/level/g_level_stat.h"
#include "game/shell/player_list.h"
#include "game/shell/profile.h"
#include "game/wall/w_wall.h"

using namespace game;
namespace T = game::_A25_TROPHIES;

namespace {

// Thresholds i + 1 in place i: each condition has its own small bar.
std::array<int, T::kThresholdCount> SmallThresholds() {
    std::array<int, T::kThresholdCount> t{};
    for (int i = 0; i < T::kThresholdCount; ++i) t[i] = i + 1;
    return t;
}

// A profile and level record just short of every condition; each row of the
// condition table then moves one value onto its bar.
struct Fixture {
    _PROFILE profile;
    T::Facts facts;
    Fixture() {
        for (int& h : profile.heroinfo_state) h = 3;
        profile.heroinfo_state[7] = 2;
        for (bool& b : profile.is_map_build) b = true;
        profile.is_map_build[27] = false;
        for (bool& b : profile.is_trophy) b = true;
        profile.is_trophy[5] = false;
        facts.profile = &profile;
        facts.maxUpgrades = 12;
        profile.castle_upgrade = 11;
    }
};

}  // namespace

TEST(A25Trophies, EachConditionHoldsExactlyAtItsBar) {
    const auto t = SmallThresholds();
    // stat places: chips 1, coins 9, puzzles 12, hero-rank run 13, zeus help
    // 14, no-zeus run 15, buildings bought 17.
    const struct {
        int trophy;
        void (*reach)(Fixture&);  // moves the fixture onto the bar
    } rows[] = {
        {1, [](Fixture& f) { f.profile.heroinfo_state[7] = 3; }},
        {2, [](Fixture& f) { f.profile.castle_upgrade = 12; }},
        {3, [](Fixture& f) { f.facts.levelLongestChain = 1; }},
        {4, [](Fixture& f) { f.facts.levelBombs = 2; }},
        {5, [](Fixture& f) { f.facts.levelBombs = 3; }},
        // The level's value and the profile's total count together.
        {6, [](Fixture& f) { f.facts.levelPuzzles = 1, f.profile.stat[12] = 3; }},
        {7, [](Fixture& f) { f.facts.levelPuzzles = 1, f.profile.stat[12] = 4; }},
        {8, [](Fixture& f) { f.facts.levelBonusChests = 6; }},
        {9, [](Fixture& f) { f.facts.levelBonusChests = 7; }},
        {10, [](Fixture& f) { f.facts.levelBonusChests = 8; }},
        {11, [](Fixture& f) { f.facts.levelRankHero = 1, f.profile.stat[13] = 8; }},
        {12, [](Fixture& f) { f.facts.levelRankHero = 1, f.profile.stat[13] = 9; }},
        {13, [](Fixture& f) { f.profile.stat[9] = 11; }},
        {14, [](Fixture& f) { f.profile.stat[9] = 12; }},
        {15, [](Fixture& f) { f.profile.stat[1] = 13; }},
        {16, [](Fixture& f) { f.profile.stat[1] = 14; }},
        {17, [](Fixture& f) { f.facts.levelNoZeus = 1, f.profile.stat[15] = 14; }},
        {18, [](Fixture& f) { f.facts.levelNoZeus = 1, f.profile.stat[15] = 15; }},
        {19, [](Fixture& f) { f.facts.cityMen = 17; }},
        {20, [](Fixture& f) { f.facts.cityMen = 18; }},
        {21, [](Fixture& f) { f.facts.cityMen = 19; }},
        {22, [](Fixture& f) { f.profile.is_map_build[27] = true; }},
        {23, [](Fixture& f) { f.profile.stat[14] = 20; }},
        {24, [](Fixture& f) { f.profile.is_trophy[5] = true; }},
        {25, [](Fixture& f) { f.profile.stat[17] = 21; }},
        {26, [](Fixture& f) { f.profile.gold = 22; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.trophy);
        Fixture f;
        EXPECT_FALSE(T::Holds(row.trophy, f.facts, t));
        row.reach(f);
        EXPECT_TRUE(T::Holds(row.trophy, f.facts, t));
    }
    Fixture f;
    EXPECT_TRUE(T::Holds(0, f.facts, t));
    for (int outside : {-1, 27}) EXPECT_FALSE(T::Holds(outside, f.facts, t)) << outside;
}

TEST(A25Trophies, ThresholdsReadFromTheConfigurationAndMissingKeysReadZero) {
    p_engine::Lua::State config;
    ASSERT_EQ(0, config.DoString("a25_treasures = { trophy_long_chain = 15.9, trophy_gold = 10000 }", "config"));
    T::Manager m;
    m.LoadThresholds(config);
    EXPECT_EQ(15, m.Thresholds()[0]);
    EXPECT_EQ(10000, m.Thresholds()[21]);
    EXPECT_EQ(0, m.Thresholds()[1]);
}

// A damaged bar leaves its trophy out, never handed out at once, and one
// Error line names every such key.
TEST(A25Trophies, DamagedThresholdsLeaveTheirTrophiesOutWithOneError) {
    static std::vector<std::string> errors;
    p_engine::SetLogObserver([](int level, const std::string& line) {
        if (level >= p_engine::LOG_ERROR) errors.push_back(line);
    });
    p_engine::Lua::State config;
    ASSERT_EQ(0, config.DoString("a25_treasures = { trophy_long_chain = '12', trophy_bombs_1 = -1, "
                                 "trophy_bombs_2 = 0/0, trophy_coins_1 = {}, trophy_gold = 0 }",
                                 "config"));
    T::Manager m;
    m.LoadThresholds(config);
    p_engine::SetLogObserver(nullptr);
    for (int i : {0, 1, 2, 10}) EXPECT_EQ(std::numeric_limits<int>::max(), m.Thresholds()[i]) << i;
    EXPECT_EQ(0, m.Thresholds()[21]);
    ASSERT_EQ(1u, errors.size());
    for (const char* key : {"trophy_long_chain", "trophy_bombs_1", "trophy_bombs_2", "trophy_coins_1"})
        EXPECT_NE(std::string::npos, errors[0].find(key)) << key;
    EXPECT_EQ(std::string::npos, errors[0].find("trophy_gold"));
}

TEST(A25Trophies, QueueTakesEachTrophyOnceAndAtMostTen) {
    Fixture f;
    for (bool& b : f.profile.is_trophy) b = false;
    f.facts.cityMen = 1000;
    T::Manager m;  // thresholds all 0: every condition of a statistic holds
    m.Check(3, T::kBoard, f.facts);
    m.Check(3, T::kBoard, f.facts);
    EXPECT_EQ(1, m.Count());

    f.profile.is_trophy[4] = true;  // owned: never queued again
    m.Check(4, T::kBoard, f.facts);
    // A bad index is refused before the owned flags are read.
    m.Check(-1, T::kBoard, f.facts);
    m.Check(27, T::kBoard, f.facts);
    EXPECT_EQ(1, m.Count());

    for (int t : {5, 6, 7, 8, 9, 10, 11, 12, 13}) m.Check(t, T::kLevelEnded, f.facts);
    EXPECT_EQ(10, m.Count());
    m.Check(19, T::kCityMap, f.facts);
    EXPECT_EQ(10, m.Count());
    EXPECT_FALSE(m.IsQueued(19));
    // Any queued notice holds its screens, not only the head.
    EXPECT_TRUE(m.IsPendingForScreen(T::kLevelEnded));
    EXPECT_FALSE(m.IsPendingForScreen(T::kCityMap));
}

TEST(A25Trophies, HeadWaitsOnlyForFramesOfItsOwnContextAndRetriesWhenRefused) {
    Fixture f;
    for (bool& b : f.profile.is_trophy) b = false;
    T::Manager m;
    m.Check(6, T::kLevelEnded, f.facts);  // 700 ms
    m.Check(3, T::kBoard, f.facts);       // 2000 ms, behind it
    std::vector<int> shown;
    bool accept = true;
    auto show = [&](int trophy) {
        if (accept) shown.push_back(trophy);
        return accept;
    };
    // Frames of the board do not count for the head, and do not show the
    // board notice behind it.
    m.Tick(T::kBoard, 5000, show);
    for (int i = 0; i < 7; ++i) m.Tick(T::kLevelEnded, 100, show);
    EXPECT_TRUE(shown.empty()) << "700 ms is not yet past 700";
    accept = false;
    m.Tick(T::kLevelEnded, 1, show);
    EXPECT_EQ(2, m.Count());
    accept = true;
    m.Tick(T::kLevelEnded, 0, show);  // retried without a new wait
    EXPECT_EQ(std::vector<int>{6}, shown);
    ASSERT_EQ(1, m.Count());
    EXPECT_EQ(3, m.At(0).trophy);
    // The next head counts its own delay from its promotion.
    m.Tick(T::kBoard, 2000, show);
    EXPECT_EQ(1, m.Count());
    m.Tick(T::kBoard, 1, show);
    EXPECT_EQ((std::vector<int>{6, 3}), shown);
    EXPECT_EQ(0, m.Count());
}

TEST(A25Trophies, BonusLevelEndQueuesOneChestTrophyAtATime) {
    Fixture f;
    for (bool& b : f.profile.is_trophy) b = false;
    T::Trophies().SetThresholds(SmallThresholds());
    // CheckLevelEnd reads the running game: the level record and profile.
    _G_LEVEL_STAT::bonusChestsOpened = 100;
    const _PROFILE saved = Profile();
    Profile() = f.profile;
    struct Case {
        bool owned8, owned9;
        int queued;
    } cases[] = {{false, false, 8}, {true, false, 9}, {true, true, 10}};
    for (const Case& c : cases) {
        T::Clear();
        Profile().is_trophy[8] = c.owned8;
        Profile().is_trophy[9] = c.owned9;
        T::CheckLevelEnd(true);
        int chests = 0;
        for (int t : {8, 9, 10}) chests += T::IsQueued(t) ? 1 : 0;
        EXPECT_EQ(1, chests);
        EXPECT_TRUE(T::IsQueued(c.queued)) << c.queued;
    }
    T::Clear();
    _G_LEVEL_STAT::bonusChestsOpened = 0;
    Profile() = saved;
}

TEST(A25Trophies, EachTrophyIsShownInTheHallFromWhereItWasWon) {
    const struct {
        int trophy, wallMode, code;
    } cases[] = {
        {0, _W_WALL::kFromMainMenu, 43}, {1, _W_WALL::kAfterLevel, 43}, {0, _W_WALL::kFromTreasures, 44},
        {2, 0, 49},   {3, 0, 52},  {5, 0, 52},  {6, 0, 52},  {12, 0, 52}, {13, 0, 52}, {16, 0, 52},
        {17, 0, 52},  {18, 0, 52}, {23, 0, 52}, {19, 0, 16}, {22, 0, 16}, {25, 0, 16}, {26, 0, 16},
        {24, 0, -1},  {-1, 0, -1}, {27, 0, -1},
    };
    for (const auto& c : cases) {
        _W_WALL::entryMode = c.wallMode;
        EXPECT_EQ(c.code, _A25_TROPHIES::ShowTransition(c.trophy)) << c.trophy;
    }
}

// A notice one player earned is never shown to the next: a new game, a new
// player and another player's file each empty the queue and forget the
// current trophy. Another record's new game leaves the active player's alone.
TEST(A25Trophies, ANewGameOrAnotherPlayerDropsTheNotices) {
    const _PROFILE saved = Profile();
    const int savedActive = ProfileList().active_num;
    ProfileList().active_num = -1;  // no file to read: Load gives a fresh record
    const auto savedThresholds = T::Trophies().Thresholds();
    T::Trophies().SetThresholds({});  // every statistic's condition holds
    _PROFILE other;
    const struct {
        const char* name;
        std::function<void()> act;
        bool dropped;
    } cases[] = {
        {"new game", [] { Profile().StartNewGame(); }, true},
        {"new player", [] { Profile().InitNewPlayer(); }, true},
        {"another player's file", [] { Profile().Load(); }, true},
        {"a new game of a record not playing", [&other] { other.StartNewGame(); }, false},
    };
    for (const auto& c : cases) {
        Fixture f;
        for (bool& b : f.profile.is_trophy) b = false;
        T::Clear();
        T::Trophies().Check(3, T::kBoard, f.facts);
        T::Trophies().Check(19, T::kCityMap, f.facts);
        T::Trophies().current = 3;
        ASSERT_EQ(2, T::Trophies().Count()) << c.name;
        c.act();
        EXPECT_EQ(c.dropped ? 0 : 2, T::Trophies().Count()) << c.name;
        EXPECT_EQ(c.dropped ? -1 : 3, T::Trophies().current) << c.name;
        EXPECT_EQ(!c.dropped, T::Trophies().IsQueued(19)) << c.name;
    }
    T::Clear();
    T::Trophies().SetThresholds(savedThresholds);
    ProfileList().active_num = savedActive;
    Profile() = saved;
}

namespace {

std::string SourceText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string text, line;
    // Lines without their comments: a call written only in a comment is none.
    while (std::getline(in, line)) text += line.substr(0, line.find("//")) + "\n";
    return text;
}

// The trophies a check call of the game queues when every condition holds
// (thresholds 0, every hero opened, every building standing, the castle
// done): called again with what it queued owned until nothing new comes,
// so a call that checks one trophy only while another is not queued shows
// each of them.
std::set<int> TrophiesQueuedBy(const std::function<void()>& call) {
    std::set<int> seen;
    for (;;) {
        T::Trophies().Clear();
        call();
        bool fresh = false;
        for (int i = 0; i < T::Trophies().Count(); ++i) {
            const int t = T::Trophies().At(i).trophy;
            fresh |= seen.insert(t).second;
            Profile().is_trophy[t] = true;
        }
        if (!fresh) return seen;
    }
}

}  // namespace

// No trophy can be left unwinnable by a check nobody makes: each trophy of
// the table is checked by a call in the game's code, directly by its number
// (or a named number) or through one of the manager's check calls, whose
// trophies are found by making every condition hold.
TEST(A25Trophies, EveryTrophyIsCheckedFromTheGamesCode) {
    const std::filesystem::path root = std::filesystem::path(TOLLAMIR_TEST_DATA) / ".." / "..";
    const std::regex direct(R"(_A25_TROPHIES::Check\(\s*([A-Za-z0-9_:]+)\s*,)");
    const std::regex through(R"(_A25_TROPHIES::(CheckLevelEnd|CheckCityFrame|CheckBuildingBought|CheckCastleUpgrade)\()");
    std::set<int> checked;
    std::set<std::string> calls;
    const std::string header = SourceText(root / "game/windows/front/a25_trophies.h");
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "game")) {
        if (entry.path().extension() != ".cpp" || entry.path().filename() == "a25_trophies.cpp") continue;
        ++files;
        const std::string text = SourceText(entry.path());
        for (std::sregex_iterator m(text.begin(), text.end(), through), end; m != end; ++m) calls.insert((*m)[1]);
        for (std::sregex_iterator m(text.begin(), text.end(), direct), end; m != end; ++m) {
            std::string arg = (*m)[1];
            if (std::isdigit(static_cast<unsigned char>(arg[0]))) {
                checked.insert(std::stoi(arg));
                continue;
            }
            // A named number: its constant in the calling file or the manager's header.
            arg = arg.substr(arg.rfind(':') == std::string::npos ? 0 : arg.rfind(':') + 1);
            const std::regex constant("constexpr int " + arg + R"(\s*=\s*(\d+))");
            std::smatch value;
            if (std::regex_search(text, value, constant) || std::regex_search(header, value, constant))
                checked.insert(std::stoi(value[1]));
            else
                ADD_FAILURE() << entry.path() << " checks the trophy " << arg << ", whose number is not found";
        }
    }
    ASSERT_GT(files, 100);

    Profile() = _PROFILE();
    for (int& h : Profile().heroinfo_state) h = 3;
    for (bool& b : Profile().is_map_build) b = true;
    T::Trophies().SetThresholds({});
    const std::map<std::string, std::function<void()>> wrappers = {
        {"CheckLevelEnd", [] { T::CheckLevelEnd(true); }},
        {"CheckCityFrame", T::CheckCityFrame},
        {"CheckBuildingBought", T::CheckBuildingBought},
        {"CheckCastleUpgrade", T::CheckCastleUpgrade},
    };
    for (const auto& w : wrappers) {
        if (!calls.count(w.first)) continue;
        const std::set<int> queued = TrophiesQueuedBy(w.second);
        EXPECT_FALSE(queued.empty()) << w.first;
        checked.insert(queued.begin(), queued.end());
    }
    T::Trophies().Clear();
    Profile() = _PROFILE();

    for (int t = 0; t < T::kTrophyCount; ++t) EXPECT_TRUE(checked.count(t)) << "trophy " << t << " is never checked";
    for (int t : checked) EXPECT_TRUE(t >= 0 && t < T::kTrophyCount) << "trophy " << t << " is not in the table";
}
