// The chip blinks on a shipped level: the wave's glints land in the blink
// pool and keep the hover from blinking the chip again; a hovered chip drops
// out; the random glint adds one node.
#include "board_fixture.h"
#include "game/field/g_field_blinks.h"

#include <gtest/gtest.h>

#include "game/field/g_field_autoplay.h"
#include "game/field/g_field_update.h"
#include "game/field/g_gamefield.h"

using namespace game;
namespace F = _G_GAMEFIELD;

namespace {

int ActiveBlinks() {
    int n = 0;
    for (bool a : F::State().effect_pool_8.active) n += a;
    return n;
}

}  // namespace

TEST(FieldBlinks, TheWaveGlintsChipByChipAndEnds) {
    fieldtest::AutoPlayEngine env;
    ASSERT_TRUE(fieldplay::LoadContentTables());
    ASSERT_TRUE(fieldplay::StartShippedLevel("level_0_basic_01", 3));
    F::FieldState& f = F::State();
    f.effect_pool_8.RemoveAll();
    // As the frame update starts a wave.
    f.blink_wave_done = 0;
    F::ScheduleBlinkWave();
    // The nearest chip to the corner and one further away.
    int first = -1, later = -1, hovered = -1;
    for (int i = 0; i < kCellCount; ++i) {
        if (!f.board.elements[i].blink_pending) continue;
        if (first < 0 || f.board.elements[i].blink_delay < f.board.elements[first].blink_delay) first = i;
    }
    ASSERT_GE(first, 0);
    for (int i = 0; i < kCellCount; ++i) {
        if (!f.board.elements[i].blink_pending || f.board.elements[i].blink_delay <= f.board.elements[first].blink_delay)
            continue;
        if (later < 0) later = i;
        else if (hovered < 0) hovered = i;
    }
    ASSERT_GE(hovered, 0);
    f.board.elements[hovered].hover_blinked = 1;

    F::UpdateChipBlinks(f.board.elements[first].blink_delay);
    EXPECT_FALSE(f.board.elements[first].blink_pending);
    EXPECT_NE(-1, f.board.elements[first].hover_blink_id);
    EXPECT_FALSE(f.effect_pool_8.IsGone(f.board.elements[first].hover_blink_id)) << "its glint is in the blink pool";
    EXPECT_TRUE(f.board.elements[later].blink_pending);
    EXPECT_FALSE(f.board.elements[hovered].blink_pending) << "a hovered chip drops out";
    EXPECT_EQ(-1, f.board.elements[hovered].hover_blink_id);
    EXPECT_FALSE(f.blink_wave_done);

    F::UpdateChipBlinks(100000);
    for (const _G_FIELD_ELEMENT& e : f.board.elements) EXPECT_FALSE(e.blink_pending);
    EXPECT_TRUE(f.blink_wave_done);
    EXPECT_EQ(0, f.blink_wave_clock);
}

TEST(FieldBlinks, TheRandomGlintAddsOneNode) {
    fieldtest::AutoPlayEngine env;
    ASSERT_TRUE(fieldplay::LoadContentTables());
    ASSERT_TRUE(fieldplay::StartShippedLevel("level_0_basic_01", 3));
    F::State().effect_pool_8.RemoveAll();
    F::BlinkRandomChip();
    EXPECT_EQ(1, ActiveBlinks());
}

// Every gold tile left gets its glint in the tile-hint pool, and the next
// hint waits for one of the configured pauses.
TEST(FieldTileHints, EveryTileLeftGlints) {
    fieldtest::AutoPlayEngine env;
    ASSERT_TRUE(fieldplay::LoadContentTables());
    ASSERT_TRUE(fieldplay::StartShippedLevel("level_0_basic_02", 3));
    F::FieldState& f = F::State();
    int tiles = 0;
    for (const _G_FIELD_CELL& c : f.board.cells) tiles += c.exists && c.tile_layers > 0;
    ASSERT_GT(tiles, 0);
    f.effect_pool_6.RemoveAll();
    f.tile_hint_pause = 0;
    F::ShowTileHints();
    int glints = 0;
    for (bool a : f.effect_pool_6.active) glints += a;
    EXPECT_EQ(tiles, glints);
    EXPECT_GT(f.tile_hint_pause, 0);
}
