#include "game/windows/level/a7_levelsummary.h"

#include <gtest/gtest.h>

#include "game/shell/level_session.h"

#include "engine/p_lua.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "support/engine/engine_fixture.h"

using namespace game;

TEST(A7LevelSummary, ContinueChoosesTheNextScreenInOrder) {
    testsupport::EngineFixture env;
    ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoFile("p_engine.lua"));
    ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoFile("data/engine/transitions.lua"));
    const struct {
        bool heroGame, ending;
        int chapter, levelCommon, code;
    } cases[] = {
        {true, true, 0, 1, 57},   // a hero mini-game first of all
        {false, true, 0, 1, 27},  // then the end of the game
        {false, false, 0, 1, 51}, {false, false, 0, 2, 51},
        {false, false, 0, 0, 55}, {false, false, 0, 3, 55}, {false, false, 1, 1, 55},
    };
    for (const auto& c : cases) {
        _TRANSITION::Reset();
        _LEVEL_SESSION::heroGameDue = c.heroGame;
        Profile().is_game_ending = c.ending;
        Profile().chapter = c.chapter;
        Profile().level_common = c.levelCommon;
        _A7_LEVELSUMMARY::OnContinue();
        EXPECT_EQ(c.code, _TRANSITION::GetCode()) << c.heroGame << c.ending << c.chapter << c.levelCommon;
    }
    _TRANSITION::Reset();
}
