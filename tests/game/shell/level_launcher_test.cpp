/*
 * Tests how ChooseLevelId picks the next level id from a player profile and a LevelChoiceConfig,
 * and how LevelMusicSlideVolume scales the music volume. Most cases build a _PROFILE with
 * ProfileFor and a config with ConfigFor. That config's random source is a ScriptedDraws that
 * replays fixed draws and logs each range asked, and its mode lookup logs each id it is asked
 * about. The checks cover the returned id, the exact draw ranges and which ids had their mode
 * queried. One test instead seeds the engine's own random numbers to check the spread and
 * repeatability of random picks.
 */
#include "game/shell/level_launcher.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/p_core.h"
#include "game/shell/profile.h"

using namespace game;

namespace {

// A random source that hands out scripted draws and records the ranges
// asked for.
struct ScriptedDraws {
    std::vector<int> values;
    std::vector<std::pair<int, int>> ranges;
    size_t next = 0;

    int operator()(int lo, int hi) {
        ranges.emplace_back(lo, hi);
        // Once the script runs out, each further draw returns lo, so a case that lists too few
        // draws still gets an in-range value.
        return next < values.size() ? values[next++] : lo;
    }
};

// One table row: the profile fields, the chapter record sizes, the scripted draws, and the id and
// draw ranges expected.
struct ChoiceCase {
    const char* name;
    int chapter;
    int levelType;
    int levelBasic;
    int levelReserve;
    int levelExtra;
    std::vector<int> chapterMed;
    int medParts;
    int basicLevels;
    int reserveLevels;
    std::vector<int> draws;
    std::string expected;
    std::vector<std::pair<int, int>> expectedRanges;
};

// Extra bonus levels: 2 in chapter 0, 12 elsewhere. Only level_N_basic_06
// is a puzzle.
LevelChoiceConfig ConfigFor(const ChoiceCase& c, ScriptedDraws* draws, std::vector<std::string>* modeAsked) {
    LevelChoiceConfig config;
    config.chapter.med_parts = c.medParts;
    config.chapter.basic_levels = c.basicLevels;
    config.chapter.reserve_levels = c.reserveLevels;
    config.maxExtraBonusLevels = 12;
    config.maxExtraBonusLevelsChapter0 = 2;
    // Both lambdas hold the caller's pointers, so draws and modeAsked must outlive every use of
    // the returned config.
    config.randomInt = [draws](int lo, int hi) { return (*draws)(lo, hi); };
    config.levelMode = [modeAsked](const std::string& id) {
        modeAsked->push_back(id);
        return id.find("_basic_06") != std::string::npos ? std::string("puzzle") : std::string("normal");
    };
    return config;
}

_PROFILE ProfileFor(const ChoiceCase& c) {
    _PROFILE p;
    p.chapter = c.chapter;
    p.level_type = c.levelType;
    p.level_basic = c.levelBasic;
    p.level_reserve = c.levelReserve;
    p.level_extra = c.levelExtra;
    // Copies at most kMedalParts entries, so a longer chapterMed list is cut short rather than
    // written past the array.
    for (size_t i = 0; i < c.chapterMed.size() && i < static_cast<size_t>(kMedalParts); ++i)
        p.chapter_med[i] = c.chapterMed[i];
    // The member after the medal entries: a read past them would find a 1.
    p.castle_upgrade = 1;
    return p;
}

// In "random basic" the range is 0 to 13, the 9 basic plus 4 reserve levels; draw 4 gives
// basic_05, and in "random reserve" draw 10 gives reserve_02. In "random puzzle swapped" draw 5
// lands on basic_06, which the mode lookup calls a puzzle, so a second draw over the 4 reserve
// levels gives reserve_03.
TEST(ChooseLevelId, FollowsTheRulesInTheirOrder) {
    // Chapter records of 9 basic and 4 reserve levels, or 12 and 11 where
    // the numbers must reach 10 and beyond.
    const std::vector<ChoiceCase> cases = {
        {"medal due, whatever the type", 2, 2, 0, 0, 3, {2, 1, 0, 0, 0}, 3, 9, 4, {}, "level_2_med_02", {}},
        {"medal due in a basic run", 2, 0, 4, 0, 0, {2, 1, 0, 0, 0}, 3, 9, 4, {}, "level_2_med_02", {}},
        {"medal past med_parts", 2, 0, 4, 0, 0, {2, 2, 1, 0, 0}, 2, 9, 4, {}, "level_2_basic_05", {}},
        {"med_parts above five", 4, 0, 0, 0, 0, {2, 2, 2, 2, 2}, 7, 9, 4, {}, "level_4_basic_01", {}},
        {"basic 8", 4, 0, 8, 0, 0, {}, 3, 9, 4, {}, "level_4_basic_09", {}},
        {"basic 9: no zero at 10", 4, 0, 9, 0, 0, {}, 3, 9, 4, {}, "level_4_basic_10", {}},
        {"reserve 0", 4, 1, 0, 0, 0, {}, 3, 9, 4, {}, "level_4_reserve_01", {}},
        {"reserve 9: zero up to 10", 4, 1, 0, 9, 0, {}, 3, 9, 4, {}, "level_4_reserve_010", {}},
        {"reserve 10", 4, 1, 0, 10, 0, {}, 3, 9, 4, {}, "level_4_reserve_11", {}},
        {"extra bonus, chapter 0", 0, 2, 0, 0, 0, {}, 1, 9, 4, {1}, "level_extra_bonus_chapter0_02", {{0, 2}}},
        {"extra bonus, chapter 3", 3, 2, 0, 0, 14, {}, 3, 9, 4, {0}, "level_extra_bonus_01", {{0, 12}}},
        {"tenth extra bonus", 3, 2, 0, 0, 63, {}, 3, 9, 4, {9}, "level_extra_bonus_010", {{0, 12}}},
        {"11th extra bonus, chapter 0", 0, 2, 0, 0, 2, {}, 1, 9, 4, {10}, "level_extra_bonus_11", {{0, 2}}},
        {"random basic", 5, 2, 0, 0, 3, {}, 3, 9, 4, {4}, "level_5_basic_05", {{0, 13}}},
        {"random tenth basic", 5, 2, 0, 0, 3, {}, 3, 12, 11, {9}, "level_5_basic_010", {{0, 23}}},
        {"random reserve", 5, 2, 0, 0, 4, {}, 3, 9, 4, {10}, "level_5_reserve_02", {{0, 13}}},
        {"random 11th reserve", 5, 2, 0, 0, 4, {}, 3, 12, 11, {22}, "level_5_reserve_11", {{0, 23}}},
        {"random puzzle swapped", 5, 2, 0, 0, 6, {}, 3, 9, 4, {5, 2}, "level_5_reserve_03", {{0, 13}, {0, 4}}},
        {"type 3 keeps the id", 5, 3, 0, 0, 0, {}, 3, 9, 4, {}, "previous", {}},
    };
    for (const ChoiceCase& c : cases) {
        ScriptedDraws draws;
        draws.values = c.draws;
        std::vector<std::string> modeAsked;
        // Level type 3 returns this previous id unchanged, as the last case expects.
        const std::string id = ChooseLevelId(ProfileFor(c), ConfigFor(c, &draws, &modeAsked), "previous");
        EXPECT_EQ(c.expected, id) << c.name;
        // An empty expected list asserts that no draw was made, as for medal and fixed basic or
        // reserve picks.
        EXPECT_EQ(c.expectedRanges, draws.ranges) << c.name;
    }
}

TEST(ChooseLevelId, ModeAskedOnlyOfARandomBasicLevel) {
    // Draw 4 of chapter 5's 13 levels lands on basic_05, which should be the only id whose mode is
    // asked.
    ChoiceCase c{"", 5, 2, 0, 0, 3, {}, 3, 9, 4, {4}, "", {}};
    ScriptedDraws draws;
    draws.values = c.draws;
    std::vector<std::string> asked;
    ChooseLevelId(ProfileFor(c), ConfigFor(c, &draws, &asked), "");
    EXPECT_EQ(std::vector<std::string>{"level_5_basic_05"}, asked);

    // A random reserve level is played whatever its mode.
    c.draws = {10};
    // Fresh draws, so the script restarts at its first value and the range log starts empty.
    draws = ScriptedDraws();
    draws.values = c.draws;
    asked.clear();
    ChooseLevelId(ProfileFor(c), ConfigFor(c, &draws, &asked), "");
    EXPECT_TRUE(asked.empty());
}

TEST(ChooseLevelId, AnEmptyExtraBonusRangeGivesTheFirst) {
    // With a maximum of 0 or 1 the extra bonus range holds at most the first level, so the pick
    // must be level_extra_bonus_01; this config sets no random source.
    for (int max : {0, 1}) {
        LevelChoiceConfig config;
        config.maxExtraBonusLevels = max;
        _PROFILE p;
        p.chapter = 3;
        p.level_type = 2;
        p.level_extra = 0;
        EXPECT_EQ("level_extra_bonus_01", ChooseLevelId(p, config, "")) << max;
    }
}

// With the game's own random numbers under a fixed seed: the chapter's
// puzzle never comes up at random, the swap does happen, and the same seed
// gives the same levels again.
TEST(ChooseLevelId, RandomPuzzleSwappedUnderFixedSeed) {
    LevelChoiceConfig config;
    config.chapter.basic_levels = 6;
    config.chapter.reserve_levels = 3;
    int swaps = 0;
    // Counts each time basic_06, the only puzzle, is asked about; it is never reset, so it spans
    // both runs, though it is only checked after the first.
    config.levelMode = [&swaps](const std::string& id) {
        const bool puzzle = id == "level_0_basic_06";
        swaps += puzzle;
        return std::string(puzzle ? "puzzle" : "normal");
    };
    _PROFILE p;
    p.level_type = 2;
    p.level_extra = 3;

    // Seeding before the 200 picks makes a run reproducible, which the final comparison of two
    // seed-7 runs relies on.
    auto run = [&](unsigned seed) {
        p_engine::SeedRandom(seed);
        std::vector<std::string> ids;
        for (int i = 0; i < 200; ++i) ids.push_back(ChooseLevelId(p, config, ""));
        return ids;
    };
    const std::vector<std::string> first = run(7);
    std::set<std::string> seen(first.begin(), first.end());
    EXPECT_EQ(0u, seen.count("level_0_basic_06"));
    EXPECT_GT(swaps, 0);
    // The 9 levels less the puzzle: 5 basic and 3 reserve.
    const std::set<std::string> all = {"level_0_basic_01",   "level_0_basic_02",  "level_0_basic_03",
                                       "level_0_basic_04",   "level_0_basic_05",  "level_0_reserve_01",
                                       "level_0_reserve_02", "level_0_reserve_03"};
    EXPECT_EQ(all, seen) << "every other level can come up";
    EXPECT_EQ(first, run(7));
}

TEST(LevelMusicSlideVolume, HalfTheMusicVolume) {
    // Negative volumes give 0, and even ones halve exactly, as 8 gives 4 and 100 gives 50; 5 gives
    // 2.
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {-4, 0}, {1, 3}, {2, 1}, {5, 2}, {8, 4}, {100, 50}};
    for (const auto& c : cases) EXPECT_EQ(c.second, LevelMusicSlideVolume(c.first)) << c.first;
}

}  // namespace
