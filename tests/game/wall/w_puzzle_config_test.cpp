/*
 * Tests ReadPuzzleConfig against the a21_wall table in the game's configuration state. Read runs a
 * known-good table followed by a change snippet inside an EngineFixture and collects the error
 * lines that fixture gathered. It resets the config state before and after, so no case sees
 * another's table. The cases check the values read, the fallback for bad time factors, and that a
 * layout entry that is not a table clears ok without throwing.
 */
#include "game/wall/w_puzzle_config.h"

#include <gtest/gtest.h>

#include "game/shell/game_config.h"
#include "support/engine/engine_fixture.h"

using namespace game;
using puzzle::PuzzleConfig;

namespace {

const char* kGood = R"(
a21_wall = {
    puzzle_init_draw_pos = { 30.7, 74 },
    puzzle_color_close = { 255, 204, 102, 0 },
    puzzle_color_open = { 128, 255, 255, 255 },
    play_button_pos = { 393, 384 },
    puzzle_piece_move_pause_len = { 150, 600 },
    puzzle_piece_move_pause_k = { 1, 2 },
    tube_hide_pos = { 1150, 384 },
    tube_show_pos = { 890, 384 },
    tube_puzzle_pic_pos = { -91, -307 },
    puzzle_is_help = true,
    puzzle_help_loading_time = 5000,
}
)";

// The change runs after kGood, so an assignment in it replaces one field, or the whole table, of
// the already defined a21_wall. DoString must return 0 for both snippets together.
PuzzleConfig Read(const std::string& change, std::vector<std::string>* errors) {
    testsupport::EngineFixture env;
    GameConfigState().Reset();
    EXPECT_EQ(0, GameConfigState().DoString(std::string(kGood) + change, "a21_wall test"));
    PuzzleConfig c = puzzle::ReadPuzzleConfig();
    *errors = env.Errors();
    GameConfigState().Reset();
    return c;
}

}  // namespace

TEST(PuzzleConfig, ReadsTheTable) {
    std::vector<std::string> errors;
    const PuzzleConfig c = Read("", &errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(c.ok);
    // 30.7 is read as 30, so the origin is truncated to an integer.
    EXPECT_EQ(30, c.origin_x);
    EXPECT_EQ(74, c.origin_y);
    // Colour tables hold alpha, red, green and blue from 0 to 255, each divided by 255. So { 255,
    // 204, 102, 0 } gives a = 1, r = 204/255, g = 102/255 and b = 0.
    EXPECT_FLOAT_EQ(204 / 255.0f, c.closed_colour.r) << "alpha, red, green, blue";
    EXPECT_FLOAT_EQ(102 / 255.0f, c.closed_colour.g);
    EXPECT_FLOAT_EQ(0, c.closed_colour.b);
    EXPECT_FLOAT_EQ(1, c.closed_colour.a);
    EXPECT_FLOAT_EQ(128 / 255.0f, c.open_colour.a);
    EXPECT_FLOAT_EQ(600, c.move_len[1]);
    EXPECT_FLOAT_EQ(2, c.move_k[1]);
    EXPECT_FLOAT_EQ(-307, c.tube_picture_pos.y);
    EXPECT_TRUE(c.hint_enabled);
    EXPECT_EQ(5000, c.hint_loading_ms);
}

// A time factor of 0 or less would make a flight run forever and leave the
// wall without input: each such factor is an Error line and runs at 1.
TEST(PuzzleConfig, FlightFactorsAboveZero) {
    // Each case gives the expected factors, how many error lines are expected, and ok. A bad
    // factor becomes 1 rather than rejecting the config, so ok stays true. { 0, -1 } replaces both
    // factors and logs two errors; nil or 7 replaces both with one error.
    struct Case {
        const char* change;
        float k1, k2;
        size_t errors;
        bool ok;
    } cases[] = {
        {"a21_wall.puzzle_piece_move_pause_k = nil", 1, 1, 1, true},
        {"a21_wall.puzzle_piece_move_pause_k = { 0, 2 }", 1, 2, 1, true},
        {"a21_wall.puzzle_piece_move_pause_k = { -3, 0.5 }", 1, 0.5f, 1, true},
        {"a21_wall.puzzle_piece_move_pause_k = { 0, -1 }", 1, 1, 2, true},
        {"a21_wall.puzzle_piece_move_pause_k = 7", 1, 1, 1, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        const PuzzleConfig config = Read(c.change, &errors);
        EXPECT_FLOAT_EQ(c.k1, config.move_k[0]) << c.change;
        EXPECT_FLOAT_EQ(c.k2, config.move_k[1]) << c.change;
        EXPECT_EQ(c.errors, errors.size()) << c.change;
        EXPECT_EQ(c.ok, config.ok) << c.change;
    }
}

// An entry that lays out the board but is not a table: an Error line naming
// it, and the jigsaw is not offered; nothing throws.
TEST(PuzzleConfig, EntryThatIsNotATable) {
    const char* changes[] = {
        "a21_wall.puzzle_init_draw_pos = 5",         "a21_wall.puzzle_color_close = 'red'",
        "a21_wall.puzzle_color_open = nil",          "a21_wall.play_button_pos = true",
        "a21_wall.tube_show_pos = 1",                "a21_wall.tube_puzzle_pic_pos = nil",
    };
    for (const char* change : changes) {
        std::vector<std::string> errors;
        PuzzleConfig config;
        EXPECT_NO_THROW(config = Read(change, &errors)) << change;
        EXPECT_FALSE(config.ok) << change;
        ASSERT_EQ(1u, errors.size()) << change;
        // Position 9 is just past "a21_wall.", and the key runs to the first space. So
        // "a21_wall.tube_show_pos = 1" gives tube_show_pos, which the error must name in brackets.
        const std::string key = std::string(change).substr(9, std::string(change).find(' ') - 9);
        EXPECT_NE(std::string::npos, errors[0].find("[" + key + "]")) << errors[0];
    }
    std::vector<std::string> errors;
    // Replacing the whole table with a number also clears ok, with a single error line.
    EXPECT_FALSE(Read("a21_wall = 3", &errors).ok);
    EXPECT_EQ(1u, errors.size());
}
