/*
 * Checks two obstacle steps of the field on small text boards: monolith hits that wait for their
 * time on the removal clock, and where a black coat may be placed. Each test loads a board through
 * the fixture, which sets the scores, empties the engine tables, resets the reported score and
 * level mode, and starts the field at combo 1.
 */
#include "game/field/g_field_obstacles.h"

#include <gtest/gtest.h>

#include <string>

#include "board_fixture.h"
#include "engine/p_lua.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_int_timer.h"
#include "game/shell/game_config.h"
#include "game/shell/level_session.h"

using namespace game;
using fieldtest::LevelText;
namespace F = _G_GAMEFIELD;

namespace {

class Obstacles : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected totals rest on these scores: 10 a monolith level, 100 a megamonolith shell,
        // 7 a black chip.
        ASSERT_EQ(0, GameConfigState().DoString(
                         "g_interface = { score_monolith = 10, score_megamonolith = 100, score_blackchip = 7 }",
                         "scores"));
        ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString("NODES = {} FX = {} SOUNDS = {}", "tables"));
        fieldtest::ResetReportedScore();
        _LEVEL_SESSION::levelMode = "normal";
    }
    void Use(const std::string& board) {
        fieldtest::ScriptedRandom random;
        level = fieldtest::LoadText(LevelText{board}, random.Source());
        ASSERT_TRUE(level->loaded);
        fieldtest::PutInField(*level);
        F::State().combo = 1;
    }
    std::unique_ptr<fieldtest::LoadedLevel> level;
};

}  // namespace

// A bolt's hit on a megamonolith takes the shell and the monolith's last
// level at once, paying both, when its time comes on the removal clock.
TEST_F(Obstacles, TimedHitsBreakMonolithsWhenTheirTimeComes) {
    Use("MM M2");
    F::FieldState& f = F::State();
    for (int x : {0, 1}) {
        f.board.Cell(x, 0).monolith_hits = 1;
        f.board.Element(x, 0).hit_times[0] = 100;
    }
    f.monolith_hits_pending = 1;
    // Both hits are due at 100, so at 99 nothing may break or pay.
    f.removal_clock = 99;
    F::ApplyMonolithHits();
    EXPECT_EQ(1, f.board.Cell(0, 0).megamonolith) << "not yet";
    EXPECT_EQ(0, fieldtest::ReportedScore());
    // At 100 the megamonolith loses its shell and last level at once (100 + 10), and M2 drops to
    // level 1 (10).
    f.removal_clock = 100;
    F::ApplyMonolithHits();
    EXPECT_EQ(0, f.board.Cell(0, 0).megamonolith);
    EXPECT_EQ(-1, f.board.Cell(0, 0).monolith);
    EXPECT_EQ(1, f.board.Cell(1, 0).monolith);
    EXPECT_EQ(100 + 10 + 10, fieldtest::ReportedScore());
    // The applying pass leaves the pending flag set; only the next pass, with no hit left, clears
    // it and asks for a recount.
    EXPECT_EQ(1, f.monolith_hits_pending) << "the pass that applied them";
    F::ApplyMonolithHits();
    EXPECT_EQ(0, f.monolith_hits_pending);
    EXPECT_EQ(1, f.monolith_recount);
}

TEST_F(Obstacles, BlackCoatsGoOnPlainChipsOnly) {
    Use("R* GL1 b");
    // With only a locked chip and a bomb beside the black chip, no coat is placed; the second
    // board offers a plain blue chip, which takes it.
    F::PlaceBlackChip();
    EXPECT_EQ(0, F::State().board.Element(1, 0).is_black) << "a locked chip takes no coat";
    EXPECT_EQ(0, F::State().board.Element(2, 0).is_black);
    Use("R* GL1 B");
    F::PlaceBlackChip();
    EXPECT_EQ(1, F::State().board.Element(2, 0).is_black);
    EXPECT_EQ(2, F::State().board.Element(2, 0).kind) << "it keeps its colour";
}
