/*
 * Checks how a released chain is paid for and removed. Release loads a text board and sets the
 * field the way a release leaves it: the links are marked in the drag chain and on their cells,
 * and chain_score_pending is raised. Each test then calls ScoreChain and checks the reported
 * score, coins, locks, tile gold or the turn phase. The pending flag makes the first call pay and
 * clear it. Later calls carry the removal on, one pass at a time, until turn_phase becomes 1.
 */
#include "game/level/g_level_stat.h"
#include "game/field/g_chain_scoring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_fixture.h"
#include "engine/p_lua.h"
#include "game/field/g_element_kind.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_int_timer.h"
#include "game/shell/game_config.h"
#include "game/shell/level_session.h"
#include "game/shell/profile.h"

using namespace game;
using fieldtest::LevelText;
namespace F = _G_GAMEFIELD;

namespace {

class ChainScoring : public ::testing::Test {
protected:
    // The cases read their expected scores from this table, so it must be loaded before any
    // Release. The engine's NODES, FX and SOUNDS tables are set to empty tables here.
    void SetUp() override {
        // score_chain[i] = 100 x i, so a total names its entry.
        ASSERT_EQ(0, GameConfigState().DoString(
                         "g_interface = { score_chain = { 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, "
                         "1200, 1300, 1400, 1500 }, score_chain_bonus = 20, score_chain_tile = 10, score_lock = 5 }",
                         "scores"));
        ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString("NODES = {} FX = {} SOUNDS = {}", "tables"));
        _LEVEL_SESSION::levelMode = "normal";
        // The coin rule depends on the chapter: chapter 1 allows coins, and the last test drops to
        // chapter 0 to turn them off.
        Profile().chapter = 1;
    }
    // Resets the whole profile, so the chapter and level_common changes made by a test do not
    // carry over into the next one.
    void TearDown() override { Profile() = _PROFILE(); }

    // The board with a released chain over `links`, as the release leaves it.
    void Release(const std::string& board, const std::vector<CellXY>& links, int combo = 1) {
        fieldtest::ScriptedRandom random;
        level = fieldtest::LoadText(LevelText{board}, random.Source());
        ASSERT_TRUE(level->loaded);
        fieldtest::PutInField(*level);
        F::FieldState& f = F::State();
        for (size_t i = 0; i < links.size(); ++i) {
            const CellXY& l = links[i];
            f.drag_chain[i] = {1, 0, l.x, l.y};
            f.board.Cell(l.x, l.y).in_chain = 1;
            f.board.Cell(l.x, l.y).removed_flag = 0;
            f.board.Cell(l.x, l.y).tile_hit_ok[0] = 1;
            f.board.Element(l.x, l.y).hit_times[0] = 0;
        }
        f.chain_length = static_cast<int>(links.size());
        f.chain_score_pending = 1;
        f.combo = combo;
        f.turn_phase = 0;
        fieldtest::ResetReportedScore();
    }

    // Builds n links along row 0 from column 0 to n-1, in order.
    static std::vector<CellXY> Row0(int n) {
        std::vector<CellXY> links;
        for (int x = 0; x < n; ++x) links.push_back({x, 0});
        return links;
    }

    std::unique_ptr<fieldtest::LoadedLevel> level;
};

}  // namespace

// The expected values follow the table as 100 x (links + 1), capped at its last entry, times
// combo. Three links give 400, or 800 at combo 2. Thirteen links give 1400, and fourteen or more
// give 1500. The bomb adds score_chain_bonus 20, the tile score_chain_tile 10 and the lock
// score_lock 5.
TEST_F(ChainScoring, TheChainPaysOnceByItsLengthAndLinks) {
    const std::string row = "R R R R R R R R R R R R R R R R";
    struct Case {
        const char* name;
        std::string board;
        int links, combo, score;
    };
    const std::vector<Case> cases = {
        {"three links", row, 3, 1, 400},
        {"three links at combo 2", row, 3, 2, 800},
        {"thirteen links", row, 13, 1, 1400},
        {"fourteen links", row, 14, 1, 1500},
        {"sixteen links", row, 16, 1, 1500},
        {"a bomb, a tile and a locked chip add once each", "R b R+1 RL1", 4, 1, 500 + 20 + 10 + 5},
        {"a tiled and locked link adds both", "R R RL1+2", 3, 1, 400 + 10 + 5},
    };
    // Calling ScoreChain a second time checks that it does not pay again: once the pending flag is
    // cleared, the reported score stays the same.
    for (const Case& c : cases) {
        Release(c.board, Row0(c.links), c.combo);
        F::ScoreChain();
        EXPECT_EQ(c.score, fieldtest::ReportedScore()) << c.name;
        EXPECT_EQ(0, F::State().chain_score_pending) << c.name;
        F::ScoreChain();
        EXPECT_EQ(c.score, fieldtest::ReportedScore()) << c.name << ": paid once";
    }
}

// The middle link is locked at level 2, so it loses one lock level and stays occupied. The plain
// links around it are emptied.
TEST_F(ChainScoring, ALockedChipStaysAndItsLockLosesALevel) {
    Release("R RL2 R", Row0(3));
    F::ScoreChain();
    const F::FieldState& f = F::State();
    EXPECT_TRUE(f.board.Cell(1, 0).occupied);
    EXPECT_EQ(1, f.board.Cell(1, 0).lock);
    EXPECT_FALSE(f.board.Cell(0, 0).occupied);
    EXPECT_TRUE(f.board.Cell(0, 0).emptied);
}

// The expected coins are on the last link at 5 links, the last two at 7 and the last three at 9. A
// locked last link gives its coin to the link before it, and a bomb link is skipped.
TEST_F(ChainScoring, LongChainsLeaveCoinsOnTheirLastEligibleLinks) {
    struct Case {
        const char* name;
        std::string board;
        int links;
        std::vector<int> coins;  // columns of row 0 that hold a coin afterwards
    };
    const std::vector<Case> cases = {
        {"four links: none", "R R R R", 4, {}},
        {"five links: the last", "R R R R R", 5, {4}},
        {"seven links: the last two", "R R R R R R R", 7, {5, 6}},
        {"nine links: the last three", "R R R R R R R R R", 9, {6, 7, 8}},
        {"a locked last link passes its coin back", "R R R R RL2", 5, {3}},
        {"a bomb is passed over", "R R R R R b", 6, {4}},
    };
    // Only columns that hold an occupied EL_COIN count, so a coin kind left on an emptied cell is
    // not reported.
    for (const Case& c : cases) {
        Release(c.board, Row0(c.links));
        F::ScoreChain();
        std::vector<int> coins;
        for (int x = 0; x < c.links; ++x)
            if (F::State().board.Element(x, 0).kind == EL_COIN && F::State().board.Cell(x, 0).occupied)
                coins.push_back(x);
        EXPECT_EQ(c.coins, coins) << c.name;
    }
    // No coins while the player is in the first chapter's first level.
    Profile().chapter = 0;
    Profile().level_common = 0;
    Release("R R R R R R R R R", Row0(9));
    F::ScoreChain();
    for (int x = 0; x < 9; ++x) EXPECT_NE(EL_COIN, F::State().board.Element(x, 0).kind) << x;
}

// A second hit on link 1 is set for time 200. Up to clock 199 and at 200, the pass that applies
// it, turn_phase stays 0. Only the next call, which finds no hit left, sets turn_phase to 1.
TEST_F(ChainScoring, TheRemovalEndsInAPassThatFindsNothingLeft) {
    Release("R R R", Row0(3));
    F::FieldState& f = F::State();
    f.board.Element(1, 0).hit_times[1] = 200;  // a later strike
    F::ScoreChain();
    EXPECT_EQ(0, f.turn_phase);
    f.removal_clock = 199;
    F::ScoreChain();
    EXPECT_EQ(0, f.turn_phase);
    f.removal_clock = 200;
    F::ScoreChain();
    EXPECT_EQ(0, f.turn_phase) << "the pass that applied it";
    F::ScoreChain();
    EXPECT_EQ(1, f.turn_phase);
}

TEST_F(ChainScoring, TilesGiveGoldUntilTheirLastLayer) {
    // A tile's gold flies the configured value, whatever the field passes.
    ASSERT_EQ(0, game::GameConfigState().DoString("g_interface = { gold_tile = 7 }", "tile gold"));
    // The first link has two tile layers: one hit takes off one layer, adds 7 gold and leaves one
    // tile hit pending.
    Release("R+2 R R", Row0(3));
    const int gold = _G_LEVEL_STAT::gold;
    F::ScoreChain();
    EXPECT_EQ(1, F::State().board.Cell(0, 0).tile_layers);
    EXPECT_EQ(gold + 7, _G_LEVEL_STAT::gold);
    EXPECT_EQ(1, F::State().tile_hits_pending);
    EXPECT_EQ(0, F::State().board.Cell(1, 0).tile_layers) << "a cell without gold stays at 0";
}
