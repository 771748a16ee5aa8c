// Boards drawn by the field's own render from the shipped nodes and
// compared with stored pictures (see support/engine/golden.h to store new
// ones): a board holding every element kind, and the outline of an
// irregular board tinted by its background.
#include "game/field/g_field_render.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/p_core.h"
#include "game/field/g_board_text.h"
#include "game/field/g_gamefield.h"
#include "game/shell/game_config.h"
#include "game/shell/level_session.h"
#include "support/engine/golden.h"
#include "support/engine/headless_engine.h"
#include "support/temp_dir.h"

using namespace game;
namespace F = _G_GAMEFIELD;

namespace {

constexpr long kFrames = 20;

// Rows of every element kind the field draws (lightning elements 20..25
// have no picture of their own: they take the node of what they replaced).
const char* const kEveryElement =
    "# R G B Y P C W R* G^ BL1 YL2 PL3 CL4 WL5 #\n"
    "# M0 M1 M2 MM s g3 g9 c x k1 k2 k3 d1 . #\n"
    ". e15 e16 e10 e11 e12 e26 e27 e28 e29 e30 e31 e32 e35 e36 .\n"
    ". +1 +2 +3 +4 . d2 d3 T0 T3 T6 . . . . .\n"
    ". . . . . . . . . . . . . . . .\n"
    ". . . . . . . . . . . . . . . .\n"
    ". . . . . . . . . . . . . . . .\n"
    ". . . . . . . . . . . . . . . .\n"
    ". . . . . . . . . . . . . . . .\n"
    "# . . . . . . . . . . . . . . #\n"
    "# # . . . . . . . . . . . . # #\n";

// Ragged edges, a hole in the middle, a lone cell and a narrow neck.
const char* const kIrregular =
    "# # # . . . # # # # . . . # # #\n"
    "# # . . . . . # # . . . . . # #\n"
    "# . . . . . . . . . . . . . . #\n"
    "# . . . # # . . . . # # . . . #\n"
    "# . . # # # . . . # # # . . . #\n"
    "# . . . # # . . . . # # . . . #\n"
    "# # . . . . . # . . . . . . # #\n"
    "# # # . . . # # # . . . . # # #\n"
    "# # # # . # # . # # . . # # # #\n"
    "# # # # . # # # # # # . # # # #\n"
    "# # # # # # # # # # # # # # # #\n";

class FieldPictures : public ::testing::Test {
protected:
    // The board started as a level of its own through the field's start,
    // with `background` tinting its outline, and shown at once.
    bool StartBoard(const std::string& board, const std::string& background) {
        std::string error;
        const std::string source = BoardTextToLevelFile(board, {0, 2, 4, 6, 8, 10, 12}, "", &error);
        EXPECT_TRUE(error.empty()) << error;
        const std::string file = dir.File("level_test.lua");
        testsupport::WriteFile(file, source);
        if (!RunGameConfigFile()) return false;
        if (GameConfigState().DoString("for name, rows in pairs(_G) do\n"
                                       "  if type(name) == 'string' and name:sub(1, 7) == 'levels_' and "
                                       "type(rows) == 'table' then rows.level_test = rows.level_0_basic_01 end\n"
                                       "end\n"
                                       "levels_startxy.level_test = { 107, 58 }\n"
                                       "levels_chips.level_test = { num = 7, skin = { 0, 2, 4, 6, 8, 10, 12 } }\n",
                                       "rows") != 0)
            return false;
        namespace S = _LEVEL_SESSION;
        S::levelId = "level_test";
        S::levelMode = "normal";
        S::background = background;
        S::LevelFileState().Reset();
        if (S::LevelFileState().DoFile(file) != 0) return false;
        p_engine::SeedRandom(11);
        if (!F::Start(S::levelMode)) return false;
        for (_G_FIELD_CELL& c : F::State().board.cells)
            if (c.exists) c.appeared = 1;
        F::State().is_shown = 1;
        return true;
    }

    void Draw(const std::string& golden, const std::string& board, const std::string& background) {
        testsupport::HeadlessEngine env;
        const testsupport::GoldenPicture picture("game", golden);
        env.Prepare(testsupport::Frames(kFrames, 1.0f / 60));
        testsupport::UseGameScreen();
        long frame = 0;
        bool started = false;
        auto onFrame = [&] {
            if (frame == 0) started = StartBoard(board, background);
            if (++frame == kFrames) p_engine::TakeScreenshot(picture.Shot());
            return false;
        };
        auto onRender = [&] {
            if (started) F::Render();
            return false;
        };
        ASSERT_TRUE(env.Start(onFrame, onRender));
        p_engine::RunMainLoop();
        ASSERT_TRUE(started);
        EXPECT_EQ(std::vector<std::string>(), env.NewErrors());
        picture.ExpectMatches(testsupport::kPictureTolerance);
        F::ClearNodePools();
        env.Shutdown();
    }

    testsupport::TempDir dir;
};

}  // namespace

TEST_F(FieldPictures, EveryElementKindOnOneBoard) { Draw("field_every_element", kEveryElement, "g_back_meadow"); }

TEST_F(FieldPictures, TheOutlineOfAnIrregularBoard) { Draw("field_irregular_borders", kIrregular, "g_back_zeus_night"); }
