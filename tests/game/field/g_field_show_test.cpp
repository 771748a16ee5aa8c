// The field coming into view, leaving it at level end and hiding in view
// mode, on a shipped level with its real nodes and effects.
#include "board_fixture.h"
#include "game/field/g_field_show.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/p_core.h"
#include "game/field/g_field_appear.h"
#include "game/field/g_field_autoplay.h"
#include "game/field/g_field_input.h"
#include "game/field/g_field_update.h"
#include "game/field/g_gamefield.h"
#include "game/shell/game_config.h"

using namespace game;
namespace F = _G_GAMEFIELD;

namespace {

// level_0_basic_01 grows from one seed, (7, 5), one ring every 45 ms.
constexpr int kSeedX = 7, kSeedY = 5;
constexpr int kRingMs = 45;

using ShowEngine = fieldtest::AutoPlayEngine;

// Returns the id of the effect on a node, or an empty string when the node is null or has no
// effect, so cells never touched by an effect still compare unequal to any effect name.
std::string FxOf(const p_engine::NodePtr& node) {
    if (!node || !node->GetFx()) return "";
    return node->GetFx()->GetId();
}

// The level as the launcher leaves it: loaded, nothing in view.
void StartHidden() {
    ASSERT_TRUE(fieldplay::LoadContentTables());
    ASSERT_TRUE(fieldplay::StartShippedLevel("level_0_basic_01", 5));
    F::FieldState& f = F::State();
    // Clearing every cell's appeared flag and is_shown makes the appearance start from nothing,
    // whatever the shipped start left drawn.
    for (_G_FIELD_CELL& c : f.board.cells) c.appeared = 0;
    f.is_shown = 0;
}

// Takes a pointer to a uint8_t flag of the cell and counts the existing cells where it is set;
// cells with exists at 0 never count, e.g. CountCells(&_G_FIELD_CELL::appeared) after a full
// appearance equals ExistingCells().
int CountCells(uint8_t _G_FIELD_CELL::*flag) {
    int n = 0;
    for (const _G_FIELD_CELL& c : F::State().board.cells) n += c.exists && c.*flag;
    return n;
}

int ExistingCells() {
    int n = 0;
    for (const _G_FIELD_CELL& c : F::State().board.cells) n += c.exists;
    return n;
}

// Steps the field at kFrameMs per frame until the appearance ends, for at most 200 frames; the
// assert fails if it is still running after that.
void AppearFully() {
    F::BeginAppearance();
    for (int frame = 0; F::State().is_appearing && frame < 200; ++frame) F::UpdateWith(fieldplay::kFrameMs);
    ASSERT_FALSE(F::State().is_appearing);
}

}  // namespace

TEST(FieldAppearance, RingsShowFromTheSeedAndThenOpenTheField) {
    ShowEngine env;
    StartHidden();
    F::FieldState& f = F::State();
    F::BeginAppearance();
    EXPECT_TRUE(f.is_appearing);
    // The seed is ring 0, and the cell just below it is one ring out, so its delay is one ring: 45
    // ms.
    EXPECT_EQ(0, f.board.Cell(kSeedX, kSeedY).aim_ring);
    EXPECT_EQ(kRingMs, f.board.Cell(kSeedX, kSeedY + 1).appear_delay);

    // A 0 ms update reaches only cells with no delay, which here is the seed alone, and plays the
    // appear effect on both its tile and its element.
    F::UpdateWith(0);
    EXPECT_EQ(1, CountCells(&_G_FIELD_CELL::appeared)) << "only the seed on the first frame";
    EXPECT_EQ("Poyavlenie", FxOf(f.board.Cell(kSeedX, kSeedY).tile_node));
    EXPECT_EQ("Poyavlenie", FxOf(f.board.Element(kSeedX, kSeedY).node));
    EXPECT_FALSE(f.is_shown);

    // One ring later, at 45 ms, ring 1 joins: the seed plus its six neighbours makes 7.
    F::UpdateWith(kRingMs);
    EXPECT_EQ(7, CountCells(&_G_FIELD_CELL::appeared)) << "the seed and its six neighbours";

    // Set by hand before the rest of the appearance so that the last check proves the end of the
    // appearance clears it.
    f.blinks_off = 1;
    for (int frame = 0; f.is_appearing && frame < 200; ++frame) F::UpdateWith(fieldplay::kFrameMs);
    EXPECT_FALSE(f.is_appearing);
    EXPECT_EQ(ExistingCells(), CountCells(&_G_FIELD_CELL::appeared));
    EXPECT_TRUE(f.is_shown);
    EXPECT_FALSE(f.blinks_off);
}

TEST(FieldAppearance, TheNextLevelAppearsFromItsSeedAgain) {
    ShowEngine env;
    StartHidden();
    AppearFully();
    StartHidden();
    F::BeginAppearance();
    F::UpdateWith(0);
    EXPECT_EQ(1, CountCells(&_G_FIELD_CELL::appeared)) << "only the seed on the first frame";
}

TEST(FieldAppearance, TheLevelEndWaveRunsOnADoubleClockAndKeepsCellsDrawn) {
    ShowEngine env;
    StartHidden();
    AppearFully();
    F::FieldState& f = F::State();
    f.board.Cell(3, 3).in_chain = 1;
    f.board.Element(3, 3).arrow_shown = 1;

    F::StartFailDisappearance();
    EXPECT_FALSE(f.is_shown);
    EXPECT_TRUE(f.is_disappearing);
    EXPECT_TRUE(f.blinks_blocked);
    EXPECT_FALSE(f.board.Cell(3, 3).in_chain);
    EXPECT_FALSE(f.board.Element(3, 3).arrow_shown);
    EXPECT_TRUE(f.board.Cell(kSeedX, kSeedY).disappeared);
    EXPECT_EQ("Poyavl_LevelFailed", FxOf(f.board.Cell(kSeedX, kSeedY).tile_node));

    // The wave's clock gains twice the frame time: a 10 ms update moves it from before to before +
    // 20.
    const int before = f.appear_clock;
    F::UpdateWith(10);
    EXPECT_EQ(before + 20, f.appear_clock) << "the frame update and the step each add the frame time";

    for (int frame = 0; f.is_disappearing && frame < 200; ++frame) F::UpdateWith(fieldplay::kFrameMs);
    EXPECT_FALSE(f.is_disappearing);
    // After the wave ends, the disappeared marks are reset while appeared stays set on every
    // existing cell.
    EXPECT_EQ(0, CountCells(&_G_FIELD_CELL::disappeared)) << "cleared for the next wave";
    EXPECT_EQ(ExistingCells(), CountCells(&_G_FIELD_CELL::appeared)) << "still drawn as the effect fades them";
    EXPECT_TRUE(f.blinks_blocked);
}

TEST(FieldAppearance, HideDropsTheChainAndShowBringsTheFieldBack) {
    ShowEngine env;
    StartHidden();
    F::FieldState& f = F::State();
    // Half the field in view: Hide and Show touch only the cells shown.
    F::BeginAppearance();
    F::UpdateWith(0);
    const _G_FIELD_CELL& seed = f.board.Cell(kSeedX, kSeedY);
    const _G_FIELD_CELL& far = f.board.Cell(0, 5);
    ASSERT_TRUE(seed.appeared);
    ASSERT_FALSE(far.appeared);
    // Stopping the appearance by hand after one frame leaves only the seed shown, so Hide and Show
    // can be seen to touch the seed and pass over cell (0, 5).
    f.is_appearing = 0;
    f.is_shown = 1;
    f.board.Cell(kSeedX, kSeedY).in_chain = 1;
    f.board.Element(kSeedX, kSeedY).arrow_shown = 1;
    // A blink pending on (4, 4) shows that Hide drops pending blinks as well as the chain marks.
    f.board.Element(4, 4).blink_pending = 1;

    F::Hide();
    EXPECT_FALSE(f.is_shown);
    EXPECT_TRUE(f.blinks_off);
    EXPECT_FALSE(f.board.Element(4, 4).blink_pending);
    EXPECT_FALSE(seed.in_chain);
    EXPECT_FALSE(f.board.Element(kSeedX, kSeedY).arrow_shown);
    EXPECT_EQ("Poyavl_Hide", FxOf(seed.tile_node));
    EXPECT_NE("Poyavl_Hide", FxOf(far.tile_node));

    F::Show();
    EXPECT_TRUE(f.is_shown);
    EXPECT_FALSE(f.blinks_off);
    EXPECT_EQ("Poyavl_Show", FxOf(seed.tile_node));
    EXPECT_NE("Poyavl_Show", FxOf(far.tile_node));
}

// Every shipped level grows from seeds on its own cells.
TEST(FieldAppearance, EveryShippedLevelHasSeedsOnItsCells) {
    ShowEngine env;
    ASSERT_TRUE(fieldplay::LoadContentTables());
    int levels = 0;
    // Each file in the shipped levels folder is one level, its file name without extension being
    // the level id.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TOLLAMIR_TEST_CONTENT) + "/data/levels")) {
        const std::string id = entry.path().stem().string();
        ASSERT_TRUE(fieldplay::StartShippedLevel(id, 1)) << id;
        const field::FieldAppearData data = field::ReadFieldAppear(GameConfigState(), id);
        EXPECT_GT(data.msPerRing, 0) << id;
        ASSERT_FALSE(data.seeds.empty()) << id;
        for (const auto& seed : data.seeds) {
            // The seed is checked to lie in the grid before Cell is asked for it, so an
            // out-of-grid seed stops the test instead of reading outside the board.
            ASSERT_TRUE(InGrid(seed.first, seed.second)) << id;
            EXPECT_TRUE(F::State().board.Cell(seed.first, seed.second).exists)
                << id << ": seed " << seed.first << "," << seed.second;
        }
        ++levels;
    }
    // Guards against an empty folder, where the loop would run zero times and pass.
    EXPECT_GT(levels, 0);
}
