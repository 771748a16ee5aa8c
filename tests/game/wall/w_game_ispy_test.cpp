/*
 * Tests the hidden-object game as the wall runs it, opened from the main menu on a prometheus
 * table that each test supplies. A table that cannot be played leaves the wall open with a plain
 * panel in place of the game. Parts found while the tube is busy wait in a queue. An object lands
 * only on its own place, and the fourth place starts the win. The Search button must leave every
 * hero's drop places uncovered.
 */
#include "game/wall/w_game_ispy.h"

#include <gtest/gtest.h>

#include "engine/p_lua.h"
#include "game/shell/game_config.h"
#include "game/shell/intersects.h"
#include "game/shell/lua_text.h"
#include "game/wall/w_minigame.h"
#include "game/wall/w_tube_ispy.h"
#include "game/wall/w_wall.h"
#include "tests/game/windows/front/front_fixture.h"

using namespace game;

namespace {

// The wall from the main menu with prometheus' game to play, on a table of
// the test's own.
class WGameIspy : public FrontWindows {
protected:
    // The table has to be in a21_wall.ispy_prometheus before the wall opens, because opening reads
    // it. Hero 0's state is set to 2 and the entry mode is the main menu.
    void OpenWith(const std::string& table) {
        ASSERT_EQ(0, GameConfigState().DoString("a21_wall.ispy_prometheus = " + table, "ispy test"));
        Profile().heroinfo_state[0] = 2;
        _W_WALL::entryMode = _W_WALL::kFromMainMenu;
        _W_WALL::Open(-1);
    }
    // The wall is closed before the base fixture tears down the windows.
    void TearDown() override {
        _W_WALL::Close();
        FrontWindows::TearDown();
    }
};

TEST_F(WGameIspy, ATableOfTwentyPartsIsRefusedAndTheWallOpens) {
    // Twenty parts is over the limit of 15, so the reader refuses the table.
    OpenWith("{ num_parts = { 20, 1, 1, 1 }, part_depend = {}, object_to_hidden = { 1, 2, 3, 4 } }");
    EXPECT_TRUE(IsWindowOpen(21));
    EXPECT_FALSE(_W_GAME_ISPY::shown) << "that game is not offered";
    EXPECT_TRUE(_W_NOT_BUILT::IsShown()) << "a plain panel instead";
    EXPECT_TRUE(_W_WALL::inputEnabled) << "the tube goes on working";
}

TEST_F(WGameIspy, PartsFoundWhileTenFlyWaitForAFlight) {
    OpenWith(
        "{ num_parts = { 6, 6, 0, 0 }, part_depend = { { 0, 0, 0, 0, 0, 0 }, { 0, 0, 0, 0, 0, 0 }, {}, {} },"
        "  object_to_hidden = { 1, 2, 3, 4 }, hidden_depend = { 0, 0, 0, 0 } }");
    ASSERT_TRUE(_W_GAME_ISPY::shown);
    _W_GAME_ISPY::Start();
    // All twelve parts are taken at once, and the two that do not fit in the flight are kept in
    // the tube's queue.
    for (int n = 0; n < 2; ++n)
        for (int m = 0; m < 6; ++m) _W_GAME_ISPY::TakePart(n, m);
    EXPECT_EQ(2, _W_TUBE_ISPY::QueuedParts()) << "kept for later, not lost";
    EXPECT_TRUE(_W_GAME_ISPY::parts[1][5].found);
    // A new game starts with nothing in the air.
    _W_TUBE_ISPY::Reset();
    EXPECT_EQ(0, _W_TUBE_ISPY::QueuedParts());
}

TEST_F(WGameIspy, AWrongPlaceKeepsTheObjectItsOwnPlaceTakesIt) {
    // Here object 0 belongs to place 1 (0-based) and object 1 belongs to place 0, so place 0 is
    // the wrong place for object 0.
    OpenWith(
        "{ num_parts = { 1, 1, 1, 1 }, part_depend = { { 0 }, { 0 }, { 0 }, { 0 } },"
        "  object_to_hidden = { 2, 1, 3, 4 }, hidden_depend = { 0, 0, 0, 0 } }");
    _W_GAME_ISPY::Start();
    _W_GAME_ISPY::SelectObject(0);
    _W_GAME_ISPY::UseObject(0);
    EXPECT_TRUE(_W_GAME_ISPY::object_selected) << "still carried";
    EXPECT_FALSE(_W_GAME_ISPY::hidden[0].used);
    _W_GAME_ISPY::UseObject(1);
    EXPECT_FALSE(_W_GAME_ISPY::object_selected);
    EXPECT_TRUE(_W_GAME_ISPY::hidden[1].used);
    // Using object 0 also marks its tube slot 0 as used.
    EXPECT_TRUE(_W_TUBE_ISPY::SlotUsed(0));
    EXPECT_FALSE(_W_GAME_ISPY::win_running) << "three places to go";
    for (int object : {1, 2, 3}) {
        _W_GAME_ISPY::SelectObject(object);
        // Each remaining object goes to its own place, read from object_to_hidden.
        _W_GAME_ISPY::UseObject(_W_GAME_ISPY::object_to_hidden[object]);
    }
    EXPECT_TRUE(_W_GAME_ISPY::win_running) << "the fourth place wins";
    // The win sequence has started but not finished, so gold is still 0.
    EXPECT_EQ(0, Profile().gold) << "paid at the end of the sequence";
}

// The Search button, shown over the picture before the game starts, leaves
// every hero's four drop places free.
TEST_F(WGameIspy, TheSearchButtonCoversNoDropPlace) {
    // The drop places' boxes come from the intersect data, so it is loaded first.
    LoadIntersectsFile();
    const p_engine::Lua::StackValue button =
        p_engine::Lua::GetEngineLuaState()->GetGlobal("GUI").GetField("w_game_ispy_start");
    ASSERT_TRUE(button.IsTable());
    const int w = LuaToInt(button.GetField("width")), h = LuaToInt(button.GetField("height"));
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    const hgeVector at = _W_WALL::ConfigPoint("ispy_play_button_pos");
    // The button's rectangle is centred on its configured point, with the half sizes rounded down
    // by integer division.
    const int left = static_cast<int>(at.x) - w / 2, right = static_cast<int>(at.x) + w / 2;
    const int top = static_cast<int>(at.y) - h / 2, bottom = static_cast<int>(at.y) + h / 2;
    for (const char* hero : {"prometheus", "athena", "cyclop", "odysseus", "aphrodite"})
        for (int n = 1; n <= 4; ++n) {
            const std::string place = std::string("w_hidden_") + hero + "_" + std::to_string(n);
            IntersectBox box;
            ASSERT_TRUE(IntersectBoundsOf(IntersectsState(), "a21_wall", place, kNoAnchor, kNoAnchor, &box)) << place;
            // A box is clear when it lies wholly to the left of, to the right of, above or below
            // the button.
            EXPECT_TRUE(box.right < left || box.left > right || box.bottom < top || box.top > bottom)
                << place << " lies under the button";
        }
}

}  // namespace
