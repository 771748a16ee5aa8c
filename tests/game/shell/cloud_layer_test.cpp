/*
 * Checks the cloud layer _CLOUDS against content the fixture writes into the engine Lua state: two
 * 200 by 50 cloud nodes and a drift effect that moves 100 pixels a second. Each test builds a
 * layer table with the Lua helpers layer and cloud, then loads it. It steps the effect clock of
 * one slot by hand and runs the layer's Update, so every position is start plus seconds times 100.
 * The checks read back which slots are used, the texture rectangle left after a cut at a border,
 * and the start and end points handed to each slot's effect.
 */
#include "game/shell/cloud_layer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/p_core.h"
#include "engine/p_lua.h"

using namespace game;

namespace {

// Clouds 200 x 50 cut from (10, 20) of their texture, carried at 100 pixels
// a second; the tests advance the FX clocks themselves.
class Clouds : public ::testing::Test {
protected:
    // A fixed seed makes the random start and end points inside the areas repeat from run to run.
    void SetUp() override {
        p_engine::SeedRandom(5);
        // The cloud helper puts the start area left of the screen and makes the end area one pixel
        // wide at x = to, so a cloud or copy ends exactly at to. The extra table overrides any
        // field.
        ASSERT_EQ(0, lua->DoString(R"(
            local white = { 255, 255, 255, 255 }
            IMAGES = {
              cloud = { name = "cloud", tex = "null_texture", x = 10, y = 20, w = 200, h = 50, hot_spot = { 0, 0 } },
              cloud_hot = { name = "cloud_hot", tex = "null_texture", x = 0, y = 0, w = 200, h = 50,
                            hot_spot = { 50, 10 } },
            }
            NODES = {
              cloud = { type = 1, id = "cloud", image = "cloud",
                        node_data = { hscale = 1, vscale = 1, color = white } },
              cloud_hot = { type = 1, id = "cloud_hot", image = "cloud_hot",
                            node_data = { hscale = 1, vscale = 1, color = white } },
            }
            local drift = { stopflags = 2, motion = { type = 1 },
                            velocity = { type = 1, param = 0, data = { 0, 100, 100 } } }
            FX = {
              drift = drift,
              drift_paused = { stopflags = 2, motion = { type = 1 },
                               velocity = { type = 1, param = 0, data = { 0, 100, 100 } },
                               pause = { type = 1, param = 0, data = { 0, 0, 0, 500, 0, 0, 500, 1, 1 } } },
            }
            function layer(rule, min, max, clouds)
              return { dir_border = rule, limit_border_min = min, limit_border_max = max, num_clouds = #clouds,
                       clouds = clouds }
            end
            -- A cloud from pos_start to x = `to` on its row; copies start left of the screen.
            function cloud(x, to, extra)
              local c = { node = "cloud", fx = "drift", rect_start_area = { -300, 100, -200, 140 },
                          rect_end_area = { to, 300, to + 1, 400 }, rect_full_area = { 0, 0, 1, 1 },
                          is_random_appear = false, pos_start = { x, 100 }, move_type = 1 }
              for k, v in pairs(extra or {}) do c[k] = v end
              return c
            end
        )", "cloud content"));
    }

    void Load(const std::string& table) {
        // The table goes to the global t and then to Load, which replaces whatever the layer held
        // before, as the reload in the thirty-slot test shows.
        ASSERT_EQ(0, lua->DoString("t = " + table, "cloud table"));
        layer.Load(lua->GetGlobal("t"));
    }
    // Advances the FX of slot i and runs the layer's step.
    void Advance(int i, float seconds) {
        // The effect is stepped first because the layer decides cuts and copies from the positions
        // the effects report.
        layer.clouds[i].node->GetFx()->Update(seconds);
        layer.Update();
    }
    float VisibleWidth(int i) const {
        float x, y, w, h;
        layer.clouds[i].node->GetSprite().GetTextureRect(&x, &y, &w, &h);
        // A cut never moves the texture origin (10, 20). Only the width shrinks, or the height
        // under a vertical rule.
        EXPECT_EQ(10, x);
        EXPECT_EQ(20, y);
        return w;
    }
    int Used() const {
        int n = 0;
        // used adds as 0 or 1, so this counts occupied slots, configured clouds and copies alike.
        for (const _CLOUDS::Cloud& c : layer.clouds) n += c.used;
        return n;
    }

    p_engine::Lua::State* lua = p_engine::Lua::GetEngineLuaState();
    _CLOUDS layer;
};

// Rule 2 with maximum 800. The cloud at 500 is 200 wide, so after 1 s its right edge sits exactly
// on 800 and it stays whole. 0.01 s later the edge is at 801, 199 pixels show, and this first
// crossing starts a copy in slot 1.
TEST_F(Clouds, RightRuleCutsAtTheLimitAndCopiesOnTheFirstCrossing) {
    Load("layer(2, 0, 800, { cloud(500, 2000) })");
    layer.Update();
    EXPECT_EQ(200, VisibleWidth(0));
    Advance(0, 1.0f);  // left edge at 600, right edge on the line
    EXPECT_EQ(200, VisibleWidth(0));
    EXPECT_EQ(1, Used());
    Advance(0, 0.01f);
    EXPECT_NEAR(199, VisibleWidth(0), 0.01);
    ASSERT_EQ(2, Used()) << "a copy starts when the right edge passes 800";
    const _CLOUDS::Cloud& copy = layer.clouds[1];
    EXPECT_EQ(0, copy.rank) << "the copy draws with the rank of its cloud";
    EXPECT_EQ(200, copy.width);
    const p_engine::Fx& fx = *copy.node->GetFx();
    // The start area spans -300..-200 and the check allows -300 through -201.
    EXPECT_GE(fx.GetStartX(), -300);
    EXPECT_LE(fx.GetStartX(), -201);
    EXPECT_EQ(fx.GetStartY(), fx.GetEndY()) << "move type 1 keeps the row";
    EXPECT_EQ(2000, fx.GetEndX());

    Advance(0, 0.99f);  // left edge at 700
    EXPECT_NEAR(100, VisibleWidth(0), 0.01);
    Advance(0, 0.995f);  // at 799.5: less than a pixel left
    // At 799.5 only half a pixel remains, but the width does not drop below 1.
    EXPECT_EQ(1, VisibleWidth(0));
    float x, y, w, h;
    // Once less than a pixel is left, the height also falls to 1.
    layer.clouds[0].node->GetSprite().GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ(1, h) << "shown as a 1 by 1 rectangle";
    EXPECT_EQ(2, Used()) << "one copy per cloud";

    // After 20 s the effect reaches its end x 2000 and the slot is freed. The cloud has already
    // crossed, so no second copy starts.
    Advance(0, 20.0f);  // the end of its path
    EXPECT_FALSE(layer.clouds[0].used);
    EXPECT_EQ(1, Used()) << "a crossed cloud leaves no second copy";
}

// Rule 1 copies once the left edge goes below the minimum 100, yet still trims at the maximum 800.
// Starting at 900, 1 pixel shows; at 700, 100 pixels show. At exactly 100 the cloud is whole and
// not yet copied, and 0.01 s later it copies.
TEST_F(Clouds, LeftRuleCopiesPastTheMinimumAndStillCutsOnTheRight) {
    Load("layer(1, 100, 800, { cloud(900, -1000, { rect_start_area = { 1000, 100, 1001, 101 } }) })");
    layer.Update();
    EXPECT_EQ(1, VisibleWidth(0)) << "wholly right of the cut line";
    Advance(0, 2.0f);  // left edge at 700
    EXPECT_NEAR(100, VisibleWidth(0), 0.01);
    Advance(0, 6.0f);  // left edge at 100: not yet past the line
    EXPECT_EQ(200, VisibleWidth(0));
    EXPECT_EQ(1, Used());
    Advance(0, 0.01f);
    EXPECT_EQ(2, Used());
}

// Rule 4 uses the vertical axis. From y 100, after 1.5 s the top is at 250 and the bottom at 300,
// on the limit. 0.2 s later the bottom is at 320, a copy starts, and the height is cut to 300 -
// 270 = 30.
TEST_F(Clouds, VerticalRulesUseTopAndBottom) {
    Load("layer(4, 0, 300, { cloud(0, 0, { move_type = 2, rect_end_area = { 0, 1000, 1, 1001 } }) })");
    // Move type 2 takes its end y from the end area and keeps its end x on the start column 0.
    EXPECT_EQ(1000, layer.clouds[0].node->GetFx()->GetEndY());
    EXPECT_EQ(0, layer.clouds[0].node->GetFx()->GetEndX()) << "move type 2 keeps the column";
    Advance(0, 1.5f);  // top at 250, bottom at 300
    EXPECT_EQ(1, Used());
    Advance(0, 0.2f);  // bottom at 320
    EXPECT_EQ(2, Used());
    float x, y, w, h;
    layer.clouds[0].node->GetSprite().GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ(200, w);
    EXPECT_NEAR(30, h, 0.01);
}

// Rule 0 neither trims nor copies along the way. The copy appears only when the cloud reaches x
// 1500 after 10 s, in the same step that frees slot 0, and it lands in slot 1.
TEST_F(Clouds, WithoutARuleCloudsAreNeverCutAndCopyAtTheirEnd) {
    Load("layer(0, 0, 800, { cloud(500, 1500) })");
    Advance(0, 5.0f);
    EXPECT_EQ(200, VisibleWidth(0));
    EXPECT_EQ(1, Used());
    Advance(0, 5.0f);
    EXPECT_FALSE(layer.clouds[0].used) << "freed at its end";
    ASSERT_TRUE(layer.clouds[1].used) << "and copied in the same step";
}

TEST_F(Clouds, HotSpotShiftsTheEdges) {
    // Left edge = position - 50: at position 660 the right edge is at 810.
    Load("layer(2, 0, 800, { cloud(600, 2000, { node = 'cloud_hot' }) })");
    // The hot spot puts the left edge 50 left of the position. At 650 the edges are at 600 and
    // 800, exactly on the line, so no copy starts yet.
    Advance(0, 0.5f);  // position 650, right edge 800
    EXPECT_EQ(1, Used());
    Advance(0, 0.1f);
    EXPECT_EQ(2, Used());
}

TEST_F(Clouds, StartPointsAndEndPoints) {
    // Move type 0 starts at pos_start and picks its end inside the end area 500..510 by 600..610.
    // is_random_appear picks the start inside rect_full_area instead. Move type 7 ends at (0, 0)
    // rather than in the end area. Each configured cloud gets a rank equal to its slot.
    Load(R"(layer(0, 0, 0, {
        cloud(30, 0, { rect_end_area = { 500, 600, 510, 610 }, move_type = 0 }),
        cloud(30, 0, { is_random_appear = true, rect_full_area = { 40, 50, 45, 52 } }),
        cloud(30, 0, { move_type = 7 }),
    }))");
    const p_engine::Fx& fixed = *layer.clouds[0].node->GetFx();
    EXPECT_EQ(30, fixed.GetStartX());
    EXPECT_EQ(100, fixed.GetStartY());
    EXPECT_GE(fixed.GetEndX(), 500);
    EXPECT_LE(fixed.GetEndX(), 509);
    EXPECT_GE(fixed.GetEndY(), 600);
    EXPECT_LE(fixed.GetEndY(), 609);
    const p_engine::Fx& random = *layer.clouds[1].node->GetFx();
    EXPECT_GE(random.GetStartX(), 40);
    EXPECT_LE(random.GetStartX(), 44);
    EXPECT_GE(random.GetStartY(), 50);
    EXPECT_LE(random.GetStartY(), 51);
    const p_engine::Fx& other = *layer.clouds[2].node->GetFx();
    EXPECT_EQ(0, other.GetEndX());
    EXPECT_EQ(0, other.GetEndY());
    EXPECT_EQ(3, layer.ranks);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(i, layer.clouds[i].rank);
}

// The pause is skipped by the configured cloud, which is at 25 after 0.25 s, but kept by its copy,
// whose x does not move over the same 0.25 s.
TEST_F(Clouds, ConfiguredCloudsSkipTheStartPauseCopiesKeepIt) {
    Load("layer(0, 0, 0, { cloud(0, 100, { fx = 'drift_paused', pos_start = { 0, 0 } }) })");
    Advance(0, 0.25f);
    EXPECT_NEAR(25, layer.clouds[0].node->GetFx()->GetX(), 0.01);
    Advance(0, 1.0f);  // at its end: a copy starts
    ASSERT_TRUE(layer.clouds[1].used);
    const float startX = layer.clouds[1].node->GetFx()->GetX();
    layer.clouds[1].node->GetFx()->Update(0.25f);
    EXPECT_EQ(startX, layer.clouds[1].node->GetFx()->GetX()) << "the copy waits for its pause";
}

// Thirty-two clouds at 700, each 200 wide, are all past 800 already. Only 30 slots exist, so two
// clouds get neither slot nor rank. The Update that marks every cloud crossed finds no free slot
// for a copy.
TEST_F(Clouds, ThirtySlotsBoundConfiguredCloudsAndCopies) {
    std::string many = "layer(2, 0, 800, {";
    for (int i = 0; i < 32; ++i) many += "cloud(700, 2000),";
    Load(many + "})");
    EXPECT_EQ(30, Used());
    EXPECT_EQ(30, layer.ranks) << "clouds without a slot get no rank";
    layer.Update();  // every cloud has crossed; no slot is free for a copy
    EXPECT_EQ(30, Used());
    for (const _CLOUDS::Cloud& c : layer.clouds) EXPECT_TRUE(c.crossed);

    // An empty cloud list still makes the layer active and clears slots and ranks, so Render has
    // nothing to draw.
    Load("layer(2, 0, 800, {})");
    EXPECT_TRUE(layer.active);
    EXPECT_EQ(0, Used()) << "a new load empties the layer";
    EXPECT_EQ(0, layer.ranks);
    layer.Render();
}

TEST_F(Clouds, MissingTablesThrow) {
    _CLOUDS fresh;
    EXPECT_FALSE(fresh.active);
    fresh.Render();  // inactive: nothing to draw
    // bad gives a start area of the wrong type, and short declares two clouds but lists one. Load
    // throws Lua::Error for each.
    ASSERT_EQ(0, lua->DoString("bad = layer(2, 0, 800, { cloud(0, 10, { rect_start_area = false }) })\n"
                               "short = { num_clouds = 2, clouds = { cloud(0, 10) } }",
                               "bad tables"));
    EXPECT_THROW(layer.Load(lua->GetGlobal("bad")), p_engine::Lua::Error);
    EXPECT_THROW(layer.Load(lua->GetGlobal("short")), p_engine::Lua::Error);
}

}  // namespace
