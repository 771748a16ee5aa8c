/*
 * Checks the field's chain search. A text board is loaded and FindChains or FindEveryChain is run.
 * Chains reads the chains back from State().chains as sets of "x,y" cells, so the order of links
 * inside a chain does not matter. In bonus mode the search keeps every chain it finds, up to
 * kMaxChains. In normal mode it keeps only what it shows as a hint. Other tests check the no-moves
 * sequence, the hint marks and the cap on chains.
 */
#include "game/field/g_chain_search.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "engine/p_lua.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_int_timer.h"
#include "game/shell/level_session.h"

using namespace game;
using fieldtest::LevelText;
namespace F = _G_GAMEFIELD;

namespace {

// The chains a search keeps in a bonus level (where they stay on record),
// each as its set of cells "x,y".
std::vector<std::set<std::string>> Chains(const std::string& board) {
    fieldtest::ScriptedRandom random;
    auto level = fieldtest::LoadText(LevelText{board}, random.Source());
    EXPECT_TRUE(level->loaded);
    fieldtest::PutInField(*level);
    // Bonus mode is set only for this search and set back to normal right after, so the next test
    // starts in normal mode.
    _LEVEL_SESSION::levelMode = "bonus";
    F::FindChains(1);
    _LEVEL_SESSION::levelMode = "normal";
    std::vector<std::set<std::string>> chains;
    for (const auto& chain : F::State().chains) {
        // The list of chains ends at the first chain whose first link is unused, and only used
        // links are collected.
        if (!chain[0].used) break;
        std::set<std::string> cells;
        for (const F::_G_CHAIN_LINK& l : chain)
            if (l.used) cells.insert(std::to_string(l.x) + "," + std::to_string(l.y));
        chains.push_back(cells);
    }
    return chains;
}

using Cells = std::set<std::string>;

}  // namespace

// A bomb next to two colours joins both groups. A black chip breaks a group in two. T1 forms a
// chain with G G but none with R R. Chains are listed in the order the search finds them.
TEST(ChainSearch, GroupsOfThreeWithTheSpecialsNextToThem) {
    // Sets NODES, FX and SOUNDS to empty tables before the search.
    ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString("NODES = {} FX = {} SOUNDS = {}", "tables"));
    struct Case {
        const char* name;
        std::string board;
        std::vector<Cells> chains;
    };
    const std::vector<Case> cases = {
        {"a line of three", "R R R G", {{"0,0", "1,0", "2,0"}}},
        {"two chips and a bomb", "R R b G", {{"0,0", "1,0", "2,0"}}},
        {"two chips alone", "R R G G", {}},
        {"a black chip splits a group", "R R R* R R", {}},
        {"a special between two colours belongs to both", "R R b G G", {{"0,0", "1,0", "2,0"}, {"2,0", "3,0", "4,0"}}},
        {"a trigger joins its own colour only", "R R T1 G G", {{"2,0", "3,0", "4,0"}}},
        {"two separate groups", "R R R G G G", {{"0,0", "1,0", "2,0"}, {"3,0", "4,0", "5,0"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.chains, Chains(c.board)) << c.name;
}

TEST(ChainSearch, NoChainStartsTheNoMovesSequence) {
    ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString("NODES = {} FX = {} SOUNDS = {}", "tables"));
    fieldtest::ScriptedRandom random;
    auto level = fieldtest::LoadText(LevelText{"R G B R"}, random.Source());
    fieldtest::PutInField(*level);
    F::FieldState& f = F::State();
    _LEVEL_SESSION::levelMode = "normal";
    // No three chips of one colour are next to each other. A search with argument 1 in normal mode
    // therefore sets nomoves_state to 1.
    F::FindChains(1);
    EXPECT_EQ(1, f.nomoves_state);
    EXPECT_EQ(1, f.chains_found);

    // A puzzle without turns left, or with its tasks done, does not.
    fieldtest::PutInField(*level);
    _LEVEL_SESSION::levelMode = "puzzle";
    // A puzzle with no turns left does not start the no-moves sequence.
    _G_INT_TIMER::puzzleTurnsLeft = 0;
    F::FindChains(1);
    EXPECT_EQ(0, f.nomoves_state);
    EXPECT_EQ(1, f.chains_found);
    _LEVEL_SESSION::levelMode = "normal";

    // A hint request without chains shows nothing.
    fieldtest::PutInField(*level);
    // Argument 0 asks for a hint. With no chains, nothing is shown and nomoves_state stays 0.
    F::FindChains(0);
    EXPECT_EQ(0, f.hint_shown);
    EXPECT_EQ(0, f.nomoves_state);
}

TEST(ChainSearch, AHintShowsOneFoundChain) {
    ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString("NODES = {} FX = {} SOUNDS = {}", "tables"));
    fieldtest::ScriptedRandom random;
    auto level = fieldtest::LoadText(LevelText{"R R R G G G"}, random.Source());
    fieldtest::PutInField(*level);
    _LEVEL_SESSION::levelMode = "normal";
    // The board has two groups of three, so both are counted, but only one is hinted: three cells
    // get in_hint. The searched flags used during the search are all cleared by the end.
    F::FindChains(0);
    const F::FieldState& f = F::State();
    EXPECT_EQ(1, f.hint_shown);
    EXPECT_EQ(2, f.chains_found);
    int hinted = 0, searched = 0;
    for (const _G_FIELD_CELL& c : f.board.cells) {
        hinted += c.in_hint;
        searched += c.searched;
    }
    EXPECT_EQ(3, hinted);
    EXPECT_EQ(0, searched) << "nothing stays marked after the search";
}

// Bombs spread so that nearly every chip has two next to it: each chip with
// its bombs is a chain of its own, far more than the 58 kept.
TEST(ChainSearch, AFieldOfManyGroupsKeepsTheFirst58) {
    ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString("NODES = {} FX = {} SOUNDS = {}", "tables"));
    LevelText t{
        "b R b G b R b G b R b G b R b G\n"
        "G b B b Y b B b Y b B b Y b B b\n"
        "Y P C R P G C R P G C R P G C R\n"
        "b G b B b Y b B b Y b B b Y b B\n"
        "R b Y b C b P b C b P b C b P b\n"
        "B P W R G B R G W R G Y R G W R\n"
        "b G b Y b P b Y b B b P b B b Y\n"
        "R b B b C b W b P b C b W b P b\n"
        "Y P W R G B R G R Y G R Y G R B\n"
        "b G b Y b P b C b B b P b C b Y\n"
        "R b B b C b Y b P b C b B b P b\n"};
    // Gives this board seven skins.
    t.skins = {0, 1, 2, 3, 4, 5, 6};
    fieldtest::ScriptedRandom random;
    auto level = fieldtest::LoadText(t, random.Source());
    ASSERT_TRUE(level->loaded);
    fieldtest::PutInField(*level);
    _LEVEL_SESSION::levelMode = "bonus";
    F::FindChains(1);
    _LEVEL_SESSION::levelMode = "normal";
    const F::FieldState& f = F::State();
    // The cap is reached: exactly kMaxChains chains are found and every one of them is used.
    EXPECT_EQ(F::kMaxChains, f.chains_found);
    for (int i = 0; i < F::kMaxChains; ++i) EXPECT_TRUE(f.chains[i][0].used) << i;
    // The search stopped at the 58th: the last cell of the field started none.
    for (int i = 0; i < F::kMaxChains; ++i) EXPECT_FALSE(f.chains[i][0].x == 14 && f.chains[i][0].y == 10) << i;
}

// Outside bonus levels the search keeps only its hint; a player program
// asks for every chain, with no hint shown.
TEST(ChainSearch, EveryChainKeptWithoutAHint) {
    ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString("NODES = {} FX = {} SOUNDS = {}", "tables"));
    fieldtest::ScriptedRandom random;
    auto level = fieldtest::LoadText(LevelText{"R R R G G G B B B"}, random.Source());
    ASSERT_TRUE(level->loaded);
    fieldtest::PutInField(*level);
    _LEVEL_SESSION::levelMode = "normal";
    // FindEveryChain in normal mode keeps all three groups and raises no hint.
    F::FindEveryChain();
    const F::FieldState& f = F::State();
    EXPECT_EQ(3, f.chains_found);
    int kept = 0;
    for (const auto& chain : f.chains) kept += chain[0].used;
    EXPECT_EQ(3, kept);
    EXPECT_EQ(0, f.hint_shown);
}
