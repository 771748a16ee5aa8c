/*
 * Tests the functions that decide, from a level's facts, which tips and summary hints concern it.
 * TipSubjectOnLevel is checked through LevelTips, which keeps only the ids 0 to 64 that hold on
 * the given facts but not on a plain normal level. DrawHint is driven by a scripted pick so that
 * every hint a range can yield is listed. ReadLevelTipFacts is checked against small boards loaded
 * through the field fixture and against the shipped chapter 0 level files with their levels_hints
 * rows.
 */
#include "game/windows/level/tip_subjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../field/board_fixture.h"
#include "engine/p_lua.h"
#include "game/shell/lua_text.h"
#include "support/engine/engine_fixture.h"

using namespace game;
using p_engine::Lua::StackValue;

namespace {

// The board tips whose subject is a fact of the level (the others hold on
// every level and wait for something in play).
std::set<int> LevelTips(const LevelTipFacts& f) {
    // A tip that holds on a plain level has no level-bound subject, so removing the plain set
    // leaves only the tips the given facts add. For example, tasks {{8,0,false}} give {1}.
    LevelTipFacts plain;
    plain.mode = "normal";
    std::set<int> tips;
    // Only ids 0 to 64 are examined.
    for (int t = 0; t <= 64; ++t)
        if (TipSubjectOnLevel(t, f) && !TipSubjectOnLevel(t, plain)) tips.insert(t);
    return tips;
}

LevelTipFacts Plain() {
    LevelTipFacts f;
    f.mode = "normal";
    return f;
}

}  // namespace

TEST(TipSubjects, EachTipNeedsItsSubjectOnTheLevel) {
    using Set = std::function<void(LevelTipFacts&)>;
    const struct {
        std::set<int> tips;
        Set set;
    } cases[] = {
        {{1}, [](LevelTipFacts& f) { f.tasks = {{8, 0, false}}; }},
        {{43}, [](LevelTipFacts& f) { f.tasks = {{8, 1, false}}; }},
        {{2}, [](LevelTipFacts& f) { f.heroes[0] = "zeus"; }},
        {{4, 9}, [](LevelTipFacts& f) { f.tasks = {{1, 0, false}}, f.tiles = true; }},
        // Golden tiles are explained where a task asks for them, not on a
        // level that only has some.
        {{}, [](LevelTipFacts& f) { f.tiles = true; }},
        {{}, [](LevelTipFacts& f) { f.tasks = {{0, 0, false}}, f.tiles = true; }},
        {{9, 16, 43}, [](LevelTipFacts& f) { f.tasks = {{8, 1, false}, {1, 0, false}}, f.tiles = true; }},
        {{8}, [](LevelTipFacts& f) { f.mode = "med"; }},
        {{12}, [](LevelTipFacts& f) { f.monoliths = true; }},
        {{13, 14}, [](LevelTipFacts& f) { f.mode = "bonus"; }},
        {{20, 21}, [](LevelTipFacts& f) { f.mode = "puzzle"; }},
        {{24}, [](LevelTipFacts& f) { f.backgroundScenario = 1; }},
        {{16, 42, 44}, [](LevelTipFacts& f) { f.tasks = {{7, 0, false}, {9, 0, false}}; }},
        {{16, 40, 42, 45}, [](LevelTipFacts& f) { f.tasks = {{7, 0, false}, {3, 0, false}, {10, 0, true}}; }},
        {{39, 40, 42, 45}, [](LevelTipFacts& f) { f.tasks = {{7, 0, false}, {3, 0, false}, {10, 0, false}, {6, 0, false}}; }},
        {{17}, [](LevelTipFacts& f) { f.locks = true; }},
        {{18, 19, 35, 36, 37}, [](LevelTipFacts& f) { f.triggers = true; }},
        {{23}, [](LevelTipFacts& f) { f.monolithGem = true; }},
        {{25}, [](LevelTipFacts& f) { f.stones = true; }},
        {{27}, [](LevelTipFacts& f) { f.timeBonus = true; }},
        {{29}, [](LevelTipFacts& f) { f.bombs = true; }},
        {{31}, [](LevelTipFacts& f) { f.megamonolith = true; }},
        {{32}, [](LevelTipFacts& f) { f.blackChips = true; }},
        {{33}, [](LevelTipFacts& f) { f.doors = true; }},
        {{34}, [](LevelTipFacts& f) { f.keys = true; }},
        {{38}, [](LevelTipFacts& f) { f.feathers = true; }},
        {{50, 52}, [](LevelTipFacts& f) { f.heroes[1] = "prometheus", f.heroes[2] = "athena"; }},
        {{54, 59, 61},
         [](LevelTipFacts& f) { f.heroes[0] = "poseidon", f.heroes[1] = "heracles", f.heroes[2] = "odysseus"; }},
        {{63}, [](LevelTipFacts& f) { f.heroes[1] = "aphrodite"; }},
        {{56}, [](LevelTipFacts& f) { f.heroes[2] = "cyclop"; }},
        {{17, 56, 58}, [](LevelTipFacts& f) { f.heroes[2] = "cyclop", f.locks = true; }},
    };
    int row = 0;
    for (const auto& c : cases) {
        // Each row starts from a plain normal level, so the expected set is exactly what its
        // setter adds. For example, tiles alone, or tiles with a type-0 task, add nothing.
        LevelTipFacts f = Plain();
        c.set(f);
        EXPECT_EQ(c.tips, LevelTips(f)) << "case " << row++;
    }
    // The charged-Zeus tip holds outside a medal level only; the rest of
    // the tips wait for what happens in play.
    LevelTipFacts med = Plain();
    med.mode = "med";
    // Tip 3 holds on a plain level, so LevelTips never lists it; its refusal on a med level is
    // checked directly.
    EXPECT_FALSE(TipSubjectOnLevel(3, med));
    // Each of these holds on a plain level, so no case above can list it.
    for (int tip : {0, 3, 6, 7, 10, 22, 51, 53, 55, 57, 60, 62, 64}) EXPECT_TRUE(TipSubjectOnLevel(tip, Plain())) << tip;
}

// A summary hint is drawn among the level's range whose subject is on the
// level; with none of them, among every hint that fits it.
TEST(TipSubjects, HintsAreDrawnAmongThoseTheLevelCallsFor) {
    LevelTipFacts f = Plain();
    // On a plain level, hints 1, 2, 7, 8 and 12 hold, while 3, 4, 5, 6, 9, 10 and 11 do not. Bonus
    // mode turns off 2 and 12.
    for (int hint : {1, 2, 4, 7, 8, 12}) EXPECT_EQ(hint != 4, HintSubjectOnLevel(hint, f)) << hint;
    for (int hint : {3, 5, 6, 9, 10, 11}) EXPECT_FALSE(HintSubjectOnLevel(hint, f)) << hint;
    LevelTipFacts bonus = Plain();
    bonus.mode = "bonus";
    EXPECT_FALSE(HintSubjectOnLevel(2, bonus));
    EXPECT_FALSE(HintSubjectOnLevel(12, bonus));
    // Every draw the random source can make, by the index it gives.
    auto draws = [](int first, int end, const LevelTipFacts& facts) {
        std::vector<int> got;
        for (int k = 0; k < 13; ++k) {
            int size = 0;
            const int hint = DrawHint(first, end, facts, [&](int lo, int hi) {
                size = hi - lo;
                return lo + std::min(k, hi - lo - 1);
            });
            if (k < size) got.push_back(hint);
        }
        return got;
    };
    // Range 3 to 9 on a bonus level with athena in slot 1 yields 4, 7 and 8.
    EXPECT_EQ((std::vector<int>{4, 7, 8}), draws(3, 9, [] {
                  LevelTipFacts h = Plain();
                  h.mode = "bonus";
                  h.heroes[1] = "athena";
                  return h;
              }()));
    LevelTipFacts stones = Plain();
    stones.stones = true;
    // Range 9 to 10 with stones on the level yields hint 9.
    EXPECT_EQ((std::vector<int>{9}), draws(9, 10, stones));
    // Range 10 to 12 has no hint whose subject holds on a plain level, so the draw falls back to
    // every fitting hint. That gives 1, 2, 7, 8 and 12, the same set found true on a plain level
    // above.
    EXPECT_EQ((std::vector<int>{1, 2, 7, 8, 12}), draws(10, 12, Plain())) << "puzzle and chest hints on neither";
}

// The facts come from the board as the level file sets it, and from the
// level's rows of `levels_mode`, `levels_task` and `levels_hero`.
TEST(TipSubjects, FactsAreReadFromTheLoadedBoardAndTheLevelsRows) {
    const struct {
        const char* board;
        const char* extra;
        std::function<bool(const LevelTipFacts&)> fact;
    } cases[] = {
        {". +2 .", "", [](const LevelTipFacts& f) { return f.tiles; }},
        {". L2 .", "", [](const LevelTipFacts& f) { return f.locks; }},
        {"M0 . .", "", [](const LevelTipFacts& f) { return f.monoliths && !f.monolithGem; }},
        {". . .", "{ element = 83, pos = { 1, 0 }, drag_kam = 2 }",
         [](const LevelTipFacts& f) { return f.monoliths && f.monolithGem; }},
        {"MM . .", "", [](const LevelTipFacts& f) { return f.megamonolith && !f.monoliths; }},
        {". s .", "", [](const LevelTipFacts& f) { return f.stones; }},
        {". R^ .", "", [](const LevelTipFacts& f) { return f.feathers; }},
        {". T1 .", "", [](const LevelTipFacts& f) { return f.triggers; }},
        {". d1 k1", "", [](const LevelTipFacts& f) { return f.doors && f.keys; }},
        {". R* .", "", [](const LevelTipFacts& f) { return f.blackChips; }},
        {". b .", "", [](const LevelTipFacts& f) { return f.bombs; }},
        {". e15 .", "", [](const LevelTipFacts& f) { return f.timeBonus; }},
        {". e35 c", "", [](const LevelTipFacts& f) { return f.coins && f.chests; }},
    };
    // Each row loads a one-row board text, plus an optional extra element entry, and checks the
    // fact it names. For example, element 83 set through extra must give both monoliths and
    // monolithGem, while MM gives megamonolith without monoliths.
    for (const auto& c : cases) {
        fieldtest::LevelText text(c.board);
        text.extra = c.extra;
        auto level = fieldtest::LoadText(text, fieldtest::ScriptedRandom().Source());
        ASSERT_TRUE(level->loaded) << c.board;
        EXPECT_TRUE(level->errors.empty()) << c.board << ": " << level->errors.front();
        EXPECT_TRUE(c.fact(ReadLevelTipFacts(*level->board, level->config, fieldtest::kLevelId))) << c.board;
    }
    // A plain board has none of them.
    auto plain = fieldtest::LoadText(fieldtest::LevelText(". . ."), fieldtest::ScriptedRandom().Source());
    ASSERT_TRUE(plain->loaded);
    // The rows give the mode, two tasks, heroes in slots 1 and 3, and background scenario 2, keyed
    // by the level id the reads below pass as fieldtest::kLevelId.
    ASSERT_EQ(0, plain->config.DoString("levels_mode = { level_test = { name = 'bonus' } }\n"
                                        "levels_task = { level_test = { { type = 5, num = 3, optional = true },"
                                        " { type = 8, num = 9, param = 2 } } }\n"
                                        "levels_hero = { level_test = { hero_1 = 'zeus', hero_3 = 'cyclop' } }\n"
                                        "levels_back = { level_test = { name = 'g_back_meadow', scenario = 2 } }",
                                        "rows"));
    const LevelTipFacts f = ReadLevelTipFacts(*plain->board, plain->config, fieldtest::kLevelId);
    // None of the board facts come from these rows, so every one stays false on the plain board.
    EXPECT_FALSE(f.tiles || f.locks || f.monoliths || f.monolithGem || f.megamonolith || f.stones || f.feathers ||
                 f.triggers || f.doors || f.keys || f.blackChips || f.timeBonus || f.bombs || f.coins || f.chests);
    EXPECT_EQ(2, f.backgroundScenario);
    EXPECT_EQ("bonus", f.mode);
    ASSERT_EQ(2u, f.tasks.size());
    EXPECT_EQ(5, f.tasks[0].type);
    EXPECT_TRUE(f.tasks[0].optional);
    EXPECT_EQ(8, f.tasks[1].type);
    EXPECT_EQ(2, f.tasks[1].param);
    EXPECT_FALSE(f.tasks[1].optional);
    EXPECT_EQ("zeus", f.heroes[0]);
    // hero_3 lands in heroes[2], and the missing hero_2 reads as an empty name.
    EXPECT_EQ("", f.heroes[1]);
    EXPECT_EQ("cyclop", f.heroes[2]);
}

// Every shipped level, loaded as the game loads it, gets the tips its own
// facts call for: no bonus-level tips on a normal level, no "two tasks" on
// a level with one, the puzzle tips on the puzzle.
TEST(ShippedLevelFiles, EachGetsTheTipsItsFactsCallFor) {
    testsupport::EngineFixture env;
    p_engine::Lua::State config;
    // p_game.lua is loaded into its own state, and each level file goes into a fresh state of its
    // own below.
    ASSERT_EQ(0, config.DoFile("p_game.lua"));
    const std::map<std::string, std::set<int>> expected = {
        {"level_0_basic_01", {1, 16, 42}},
        {"level_0_basic_02", {2, 4, 9, 16, 24, 38, 43}},
        {"level_0_basic_03", {2, 12, 16, 17, 23, 25, 29, 40}},
        {"level_0_basic_04", {13, 14}},
        {"level_0_basic_05", {2, 16, 24, 29, 33, 34, 43}},
        {"level_0_basic_06", {1, 16, 17, 20, 21, 24}},
        {"level_0_med_01", {2, 8, 25, 27, 29}},
        {"level_0_prizes_01", {8, 12, 17, 18, 19, 25, 33, 34, 35, 36, 37}},
        {"level_0_reserve_01", {2, 24, 25, 32, 43}},
        {"level_0_reserve_02", {2, 18, 19, 24, 35, 36, 37}},
        {"level_0_reserve_03", {13, 14, 27, 42}},
        {"level_extra_bonus_chapter0_01", {13, 14}},
        {"level_extra_bonus_chapter0_02", {13, 14, 31}},
    };
    // The hints each summary can draw (3 only where tiles lie, 10 on the
    // puzzle, 6 where coins fall...).
    const std::map<std::string, std::set<int>> expectedHints = {
        {"level_0_basic_01", {1, 2}},
        {"level_0_basic_02", {1, 2, 3, 4}},
        {"level_0_basic_03", {4, 5, 7, 8}},
        {"level_0_basic_04", {6}},
        {"level_0_basic_05", {1, 2, 4, 5, 7, 8, 12}},
        {"level_0_basic_06", {10}},
        {"level_0_med_01", {1, 2, 3, 4, 5, 7, 8, 9, 12}},
        {"level_0_prizes_01", {1, 2, 3, 7, 8, 9, 11, 12}},
        {"level_0_reserve_01", {1, 2, 4, 7, 8, 9, 12}},
        {"level_0_reserve_02", {1, 2, 4, 7, 8, 12}},
        {"level_0_reserve_03", {6}},
        {"level_extra_bonus_chapter0_01", {6, 7}},
        {"level_extra_bonus_chapter0_02", {6, 7}},
    };
    // Chapter 0's levels, each a lesson of its own.
    for (const auto& entry : expected) {
        const std::string& id = entry.first;
        p_engine::Lua::State file;
        ASSERT_EQ(0, file.DoFile("data/levels/" + id + ".lua")) << id;
        auto board = std::make_unique<FieldBoard>();
        // The fixed seed 3 makes the loaded board the same on every run.
        ASSERT_TRUE(LoadLevel(config, file, id, *board, SeededRandomSource(3))) << id;
        const LevelTipFacts facts = ReadLevelTipFacts(*board, config, id);
        const std::set<int> tips = LevelTips(facts);
        std::string got;
        for (int t : tips) got += std::to_string(t) + ", ";
        EXPECT_EQ(expected.at(id), tips) << id << ": " << got;
        // Every hint its summary can draw is about something on the level.
        const StackValue hints = config.GetGlobal("levels_hints").GetField(id);
        ASSERT_TRUE(hints.IsTable()) << id;
        std::set<int> drawn;
        // Indices k from 0 to 12 cover every pick from a range of up to 13 hints, and the set
        // merges repeats.
        for (int k = 0; k < 13; ++k)
            drawn.insert(DrawHint(LuaToInt(hints.GetIndex(1)), LuaToInt(hints.GetIndex(2)), facts,
                                  [k](int lo, int hi) { return lo + std::min(k, hi - lo - 1); }));
        std::string hintList;
        for (int h : drawn) hintList += std::to_string(h) + ", ";
        EXPECT_EQ(expectedHints.at(id), drawn) << id << ": " << hintList;
    }
}
