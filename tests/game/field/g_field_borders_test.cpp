/*
 * Checks PlanCellBorders, which decides for each of a cell's six sides whether its border piece is
 * built, kept or faded. It works from the neighbour indices, the existence flags, the sides
 * already shown, a trigger position and the cell position. It also checks the fade delay, which
 * grows with the distance to the trigger, and the piece ids per side. Last, it checks that the
 * border colour is read from a background file, with white used and an error logged when the file
 * or its entry is bad.
 */
#include "game/field/g_field_borders.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/engine/headless_engine.h"
#include "support/temp_dir.h"

using namespace game::field;

namespace {

// Counts how many of the six sides carry the given change.
int Count(const std::array<BorderSidePlan, 6>& plan, BorderChange change) {
    int n = 0;
    for (const BorderSidePlan& side : plan) n += side.change == change ? 1 : 0;
    return n;
}

}  // namespace

TEST(FieldBorders, OneCellAloneGetsSixPieces) {
    CellFlags exists{};
    exists[40] = 1;
    // Neighbours inside the grid that do not exist count as open sides too.
    const std::array<int, 6> neighbours = {39, 51, 52, 41, 30, 29};
    // Nothing is shown yet, so every open side is built: six pieces around a single cell.
    const auto plan = PlanCellBorders(neighbours, exists, {}, {0, 0}, {300, 200});
    EXPECT_EQ(6, Count(plan, BorderChange::kBuild));
}

TEST(FieldBorders, SidesAreBuiltOnceAndFadeWhenTheirNeighbourAppears) {
    CellFlags exists{};
    for (int c : {40, 41, 51}) exists[c] = 1;
    // u off the grid, u_r and d existing, the rest holes.
    const std::array<int, 6> neighbours = {-1, 51, 52, 41, 30, 29};

    // Sides 1 (cell 51) and 3 (cell 41) face existing cells and are kept. Side 0 is off the grid
    // and sides 2, 4 and 5 face holes, so those four are built.
    auto plan = PlanCellBorders(neighbours, exists, {}, {0, 0}, {300, 200});
    EXPECT_EQ(BorderChange::kBuild, plan[0].change);
    EXPECT_EQ(BorderChange::kKeep, plan[1].change);
    EXPECT_EQ(BorderChange::kBuild, plan[2].change);
    EXPECT_EQ(BorderChange::kKeep, plan[3].change);
    EXPECT_EQ(4, Count(plan, BorderChange::kBuild));

    // Built sides are not built again on an unchanged layout.
    const std::array<uint8_t, 6> shown = {1, 0, 1, 0, 1, 1};
    // shown matches exactly the four built sides, so a second plan with the same layout keeps all
    // six.
    plan = PlanCellBorders(neighbours, exists, shown, {0, 0}, {300, 200});
    EXPECT_EQ(6, Count(plan, BorderChange::kKeep));

    // A trigger 100 px away brings the hole at d_l into existence: its piece
    // stays 2500 ms plus 1.95 ms a pixel, then fades.
    exists[30] = 1;
    // The trigger at (300, 100) is 100 px from the cell at (300, 200); side 4 now faces an
    // existing cell while its piece is still shown.
    plan = PlanCellBorders(neighbours, exists, shown, {300, 100}, {300, 200});
    EXPECT_EQ(BorderChange::kFade, plan[4].change);
    // 2500 + 1.95 × 100 = 2695.
    EXPECT_EQ(2695, plan[4].fadeDelayMs);
    EXPECT_EQ(5, Count(plan, BorderChange::kKeep));
    EXPECT_EQ(2500, BorderFadeDelayMs(0));
    // 2500 + 1.95 = 2501.95 comes out as 2501, so the fraction is dropped, not rounded.
    EXPECT_EQ(2501, BorderFadeDelayMs(1));
}

TEST(FieldBorders, PieceIdsBySide) {
    const char* const sides[] = {"u", "u_r", "d_r", "d", "d_l", "u_l"};
    for (int side = 0; side < 6; ++side) {
        // Sides 0 to 5 run u, u_r, d_r, d, d_l, u_l; the inner piece id adds its second argument
        // as a suffix.
        EXPECT_EQ(std::string("border_") + sides[side], BorderNodeId(side));
        EXPECT_EQ(std::string("border2_") + sides[side] + "_3", BorderInnerNodeId(side, 3));
    }
}

class BorderColour : public testsupport::HeadlessEngineTest {};

// In the good case the four values become the A, R, G and B bytes in order: 255, 200, 100 and 50
// give 0xFFC86432. Any other case gives white and at least one new error.
TEST_F(BorderColour, ReadOnceFromTheBackgroundFileOrLoggedAndWhite) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.File("g_back"));
    const struct {
        const char* file;
        const char* text;
        uint32_t argb;
        bool error;
    } cases[] = {
        {"good", "border_color = { 255, 200, 100, 50 }\n", 0xFFC86432, false},
        {"none", "sky = { 1, 2, 3 }\n", 0xFFFFFFFF, true},
        {"short", "border_color = { 255, 10 }\n", 0xFFFFFFFF, true},
        {"text", "border_color = \"red\"\n", 0xFFFFFFFF, true},
        {"broken", "border_color = {\n", 0xFFFFFFFF, true},
    };
    for (const auto& c : cases) {
        std::ofstream(dir.File("g_back/" + std::string(c.file) + ".lua")) << c.text;
        env.MarkErrors();
        // The folder written the way the game's data writes it.
        const p_engine::Color colour = ReadBorderColorFile(dir.path() + "\\g_back\\" + c.file + ".lua");
        EXPECT_EQ(c.argb, colour.ColorToARGB()) << c.file;
        EXPECT_EQ(c.error, !env.NewErrors().empty()) << c.file;
    }
    env.MarkErrors();
    // An unknown background has no file, so the colour falls back to white and an error is logged.
    EXPECT_EQ(0xFFFFFFFFu, ReadBorderColor("no such background").ColorToARGB());
    EXPECT_FALSE(env.NewErrors().empty());
    // A background name maps to its .lua file under config_gamedata\g_back.
    EXPECT_EQ("config_gamedata\\g_back\\demo.lua", BackgroundFilePath("demo"));
}
