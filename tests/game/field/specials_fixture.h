// Text boards for the tests of bolts, bombs and combo elements: the board
// put into the field with no move under way, and what the field's effect
// pools and delayed calls hold.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_fixture.h"
#include "engine/p_lua.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_int_timer.h"
#include "game/shell/game_config.h"
#include "game/shell/level_session.h"

namespace fieldtest {

class SpecialsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, game::GameConfigState().DoString(
                         "g_interface = { score_flying_bomb = 3, score_element_combo = 4, score_chain_bonus = 20 }",
                         "scores"));
        // Every node id gives a plain node named by its id.
        ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString(
                         "NODES = setmetatable({}, { __index = function(_, id) return { type = 0, id = id, node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } } end }) "
                         "FX = {} SOUNDS = {}",
                         "tables"));
        game::_LEVEL_SESSION::levelMode = "normal";
        fieldtest::ResetReportedScore();
    }
    void TearDown() override {
        game::_LEVEL_SESSION::DelayedCalls().Clear();
        for (game::_NODE_POOL_1000* p : {&F().effect_pool_1, &F().effect_pool_2}) p->RemoveAll();
    }

    static game::_G_GAMEFIELD::FieldState& F() { return game::_G_GAMEFIELD::State(); }

    // The board in the field, every hit slot free, the pools and delayed
    // calls empty.
    void Use(const std::string& board) {
        ScriptedRandom random;
        level = LoadText(LevelText{board}, random.Source());
        ASSERT_TRUE(level->loaded) << board;
        PutInField(*level);
        game::_G_GAMEFIELD::ClearMoveMarks();
        F().combo = 1;
        F().last_scheduled_hit = 0;
        F().monolith_hits_pending = 0;
        game::_LEVEL_SESSION::DelayedCalls().Clear();
        for (game::_NODE_POOL_1000* p : {&F().effect_pool_1, &F().effect_pool_2}) p->RemoveAll();
    }
    game::_G_FIELD_CELL& Cell(int x, int y) { return F().board.Cell(x, y); }
    game::_G_FIELD_ELEMENT& Element(int x, int y) { return F().board.Element(x, y); }

    // The used hit slots of a cell, in slot order.
    std::vector<int> Hits(int x, int y) {
        std::vector<int> out;
        for (int t : Element(x, y).hit_times)
            if (t != -1) out.push_back(t);
        return out;
    }

    // The nodes of a pool in slot order, as "node fx".
    static std::vector<std::string> PoolNodes(const game::_NODE_POOL_1000& pool) {
        std::vector<std::string> out;
        for (int i = 0; i < game::_NODE_POOL_1000::kSize; ++i)
            if (pool.active[i] && pool.node[i])
                out.push_back(pool.node[i]->GetName() + " " +
                              (pool.node[i]->GetFx() ? pool.node[i]->GetFx()->GetId() : std::string("-")));
        return out;
    }

    // Advances the delayed calls by ms (float seconds: check a time with a
    // millisecond to spare on either side).
    static void RunDelayed(int ms) { game::_LEVEL_SESSION::DelayedCalls().Update(ms / 1000.0f); }

    std::unique_ptr<LoadedLevel> level;
};

}  // namespace fieldtest
