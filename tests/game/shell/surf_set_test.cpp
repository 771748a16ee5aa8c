/*
 * Exercises the _SURFS set against small Lua NODES and FX tables that SetUp loads into the
 * engine's Lua state. Init sets the node and FX bases, their counts, the target range, the roll
 * and chance periods and the common time, and SetRects gives the birth and end areas. Frame
 * advances the shared frame tick before calling Update, so a surf can only be born on a tick,
 * while ended FX and dead nodes free their slots on any Update. The tests check the drawn target
 * range, spawning per roll, slot reuse, the common-time stop, timer periods, id building, full
 * slots, parent offsets and loading from Lua tables.
 */
#include "game/shell/surf_set.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "game/shell/game_time.h"

using namespace game;

namespace {

// Surf nodes that rest where their FX starts them for ten seconds; a parent
// FX that moves right at 100 pixels a second from (100, 0).
class Surfs : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random targets and birth points the same on every run.
        p_engine::SeedRandom(11);
        // Tick counting restarts for each test, so whether a 10 ms or 33 ms advance lands on a
        // tick does not depend on earlier tests.
        ResetFrameTick();
        ASSERT_EQ(0, lua->DoString(R"(
            local plain = { type = 0, node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
            NODES = { leaf_1 = plain, leaf_2 = plain }
            FX = {
              nofx = { stopflags = 1, lifetime = 0, pos = { 0, 0, 0, 0 } },
              rest_1 = { stopflags = 1, lifetime = 10000 },
              rest_2 = { stopflags = 1, lifetime = 10000 },
              wind_1 = { stopflags = 2, motion = { type = 1 },
                         velocity = { type = 1, param = 0, data = { 0, 100, 100 } },
                         pos = { 100, 0, 1100, 0 } },
            }
        )", "surf content"));
    }

    // min/max surfs, every time, common time; targets and chances held for
    // a long time, the chance 1 in 1.
    void Init(int minSurfs, int maxSurfs, int everyTime, int commonTime = 0, const std::string& fx = "rest") {
        // The target periods 1000000..1000001 and chance periods 1000000..1000001 keep both values
        // from being drawn again during a test, and the chance range 1..2 gives 1 because the
        // upper bound is excluded.
        set.Init("leaf", 2, fx, 2, minSurfs, maxSurfs, 1000000, 1000001, 1, 2, 1000000, 1000001, everyTime,
                 commonTime);
        // Each rectangle is one unit wide and the upper bound is excluded, so every point is the
        // corner: start (10, 20) and end (500, 600), as SpawnsOnTicksUntilTheTarget checks.
        const float start[4] = {10, 20, 11, 21}, end[4] = {500, 600, 501, 601};
        set.SetRects(start, end);
    }
    // One frame on a tick.
    void Frame(int ms = 33) {
        // The tick is advanced before Update so that Update sees whether this frame is a tick.
        AdvanceFrameTick(ms);
        set.Update(ms);
    }
    int Used() const {
        int n = 0;
        // Each true slot adds 1, so this counts occupied slots rather than the live counter.
        for (bool u : set.used) n += u;
        return n;
    }

    p_engine::Lua::State* lua = p_engine::Lua::GetEngineLuaState();
    _SURFS set;
};

TEST_F(Surfs, TargetsExcludeTheUpperBound) {
    struct Case {
        int min, max, lo, hi;
    } cases[] = {{3, 4, 3, 3}, {5, 5, 5, 5}, {2, 7, 2, 6}, {4, 1, 4, 4}};
    for (const Case& c : cases)
        for (int i = 0; i < 20; ++i) {
            // The target is random, so each range is drawn 20 times.
            Init(c.min, c.max, 1);
            ASSERT_GE(set.target, c.lo) << c.min << ".." << c.max;
            ASSERT_LE(set.target, c.hi) << c.min << ".." << c.max;
        }
}

TEST_F(Surfs, SpawnsOnTicksUntilTheTarget) {
    // With min 3 and max 4 the target is 3, and each tick spawns 2.
    Init(3, 4, 2);
    EXPECT_TRUE(set.active);
    AdvanceFrameTick(10);  // no tick
    set.Update(10);
    EXPECT_EQ(0, Used());
    Frame();
    EXPECT_EQ(2, Used()) << "num_every_time per roll";
    EXPECT_EQ(2, set.live);
    // The second tick adds only 1 because 2 + 2 would pass the target 3.
    Frame();
    EXPECT_EQ(3, Used()) << "stops at the target";
    Frame();
    EXPECT_EQ(3, Used());

    // Each surf runs its FX from a point of the start rectangle to one of
    // the end rectangle.
    const p_engine::Fx& fx = *set.node[0]->GetFx();
    EXPECT_EQ(10, fx.GetStartX());
    EXPECT_EQ(20, fx.GetStartY());
    EXPECT_EQ(500, fx.GetEndX());
    EXPECT_EQ(600, fx.GetEndY());

    // A surf whose FX ends frees its slot; the set fills up again.
    set.node[1]->GetFx()->Update(10.0f);
    Frame();
    EXPECT_TRUE(set.used[1]) << "the lowest free slot is taken again";
    EXPECT_EQ(3, set.live);
    set.node[2]->Die();
    AdvanceFrameTick(1);
    // A 1 ms advance is no tick, yet the dead node's slot is freed, so dropping happens on every
    // Update.
    set.Update(1);
    EXPECT_FALSE(set.used[2]) << "a dead node is dropped";
}

TEST_F(Surfs, NoSpawnWithoutSurfsPerRoll) {
    // A zero or negative count per roll spawns nothing even when the target is 5.
    for (int everyTime : {0, -3}) {
        Init(5, 6, everyTime);
        for (int i = 0; i < 10; ++i) Frame();
        EXPECT_EQ(0, Used()) << everyTime;
    }
}

TEST_F(Surfs, UnknownFxDropsTheSurfNextFrame) {
    // There is no "nope_1" FX, yet the surf still takes a slot on the tick and is only dropped on
    // the next Update.
    Init(1, 2, 1, 0, "nope");
    Frame();
    ASSERT_EQ(1, Used());
    AdvanceFrameTick(1);
    set.Update(1);  // no tick: nothing new
    EXPECT_EQ(0, Used());
}

TEST_F(Surfs, SpawningStopsForGoodAfterTheCommonTime) {
    // The target is 100, so only the common time of 5000 ms can stop spawning.
    Init(100, 101, 1, 5000);
    // Targets drawn anew every frame while the set spawns.
    set.min_surfs_time = 100;
    set.max_surfs_time = 200;
    set.target_period = 100;
    // Five 1000 ms frames reach 5000 ms and spawn one surf each.
    for (int i = 0; i < 5; ++i) Frame(1000);
    EXPECT_EQ(5, Used()) << "up to 5000 ms";
    // The RNG state and both timers are kept so the next five frames can be shown to draw nothing.
    const uint32_t random = p_engine::Settings().randomState;
    const int targetTimer = set.target_timer, chanceTimer = set.chance_timer;
    for (int i = 0; i < 5; ++i) Frame(1000);
    EXPECT_EQ(5, Used()) << "nothing after 5000 ms";
    EXPECT_EQ(random, p_engine::Settings().randomState) << "no target or chance drawn again";
    EXPECT_EQ(targetTimer, set.target_timer);
    EXPECT_EQ(chanceTimer, set.chance_timer);
    set.node[0]->GetFx()->Update(10.0f);
    Frame();
    EXPECT_FALSE(set.used[0]) << "living surfs still run out";

    // Init again with a common time of 0 resets the set, and twenty frames spawn twenty surfs.
    Init(100, 101, 1, 0);
    for (int i = 0; i < 20; ++i) Frame(1000);
    EXPECT_EQ(20, Used()) << "common_time 0 never stops";
}

TEST_F(Surfs, TargetAndChanceAreDrawnAgainAfterTheirPeriods) {
    // The target period is 50 ms and the chance period is 30 ms, with the time ranges 50..51 and
    // 30..31.
    set.Init("leaf", 2, "rest", 2, 1, 2, 50, 51, 1, 2, 30, 31, 1, 0);
    const float r[4] = {0, 0, 1, 1};
    set.SetRects(r, r);
    // With 25 ms frames a timer goes back to 0 only once it passes its period: target 25, 50, 75
    // becomes 0, then 25; chance 25, 50 becomes 0, 25, 50 becomes 0.
    const int expectedTarget[] = {25, 50, 0, 25};
    const int expectedChance[] = {25, 0, 25, 0};
    for (int i = 0; i < 4; ++i) {
        Frame(25);
        EXPECT_EQ(expectedTarget[i], set.target_timer) << "frame " << i;
        EXPECT_EQ(expectedChance[i], set.chance_timer) << "frame " << i;
    }
}

TEST_F(Surfs, IdsAreBuiltFromTheBases) {
    set.Init("leaf", 25, "rest", 20, 1, 2, 1, 2, 1, 2, 1, 2, 1, 0);
    // Counts of 25 nodes and 20 FX both give 19 ids.
    EXPECT_EQ(19, set.num_nodes);
    EXPECT_EQ(19, set.num_fx);
    EXPECT_EQ("leaf_1", set.node_ids[0]);
    EXPECT_EQ("leaf_19", set.node_ids[18]);
    // Entries past the id count stay empty.
    EXPECT_EQ("", set.node_ids[19]);
    EXPECT_EQ("rest_19", set.fx_ids[18]);
    EXPECT_FALSE(set.active) << "Init alone leaves the set inactive";
    set.Update(100);
    // An inactive set ignores Update, so its timer stays at 0.
    EXPECT_EQ(0, set.target_timer);
}

TEST_F(Surfs, FullSlotsRefuseFurtherSurfs) {
    // A target of 300 with 250 per roll asks for more surfs than there are slots.
    Init(300, 301, 250);
    Frame();
    EXPECT_EQ(_SURFS::kSlots, Used());
    Frame();
    EXPECT_EQ(_SURFS::kSlots, set.live);
}

TEST_F(Surfs, ParentMovesTheBirthPlace) {
    Init(10, 11, 1);
    const float start[4] = {0, 0, 1, 1};
    set.SetRects(start, start);
    // This makes wind_1, moving right at 100 per second from (100, 0), the parent of every surf.
    set.SetParent("wind", 1);
    Frame(1000);  // "nofx" has ended: the parent starts at (100, 0)
    Frame(1000);  // and has moved to (200, 0)
    ASSERT_EQ(2, Used());
    EXPECT_EQ(100, set.node[0]->GetFx()->GetStartX());
    EXPECT_EQ(200, set.node[1]->GetFx()->GetStartX());
    // The end rectangle is at the origin, and the birth offset of 100 is added to it as well.
    EXPECT_EQ(100, set.node[0]->GetFx()->GetEndX()) << "a surf keeps the offset it was born with";
}

TEST_F(Surfs, LoadsRectangleAndCircleTables) {
    ASSERT_EQ(0, lua->DoString(R"(
        local function surf(extra)
          local t = { node = "leaf", num_nodes = 2, fx = "rest", num_fx = 2, min_surfs = 4, max_surfs = 5,
                      min_surfs_time = 1000, max_surfs_time = 2000, min_surfs_ver = 1, max_surfs_ver = 2,
                      min_surfs_ver_time = 1000, max_surfs_ver_time = 2000, num_every_time = 4, common_time = 0 }
          for k, v in pairs(extra) do t[k] = v end
          return t
        end
        rects = surf({ intersect_rect = { start = { 1.5, 2.5, 3.5, 4.5 }, endd = { 5, 6, 7, 8 } } })
        circles = surf({ intersect_col = { start = { 100, 200, 10 }, endd = { 300, 400, 0 } },
                         is_parent = true, parent_name = "wind", parent_num = 1 })
        neither = surf({})
    )", "surf tables"));
    set.Load(lua->GetGlobal("rects"));
    EXPECT_TRUE(set.active);
    EXPECT_EQ(_SURFS::kRectangles, set.mode);
    EXPECT_EQ(1.5f, set.start_rect[0]);
    EXPECT_EQ(8.0f, set.end_rect[3]);
    // min_surfs 4 and max_surfs 5 give the target 4.
    EXPECT_EQ(4, set.target);
    EXPECT_FALSE(set.has_parent);

    set.Load(lua->GetGlobal("circles"));
    EXPECT_EQ(_SURFS::kCircles, set.mode);
    EXPECT_TRUE(set.active);
    EXPECT_TRUE(set.has_parent);
    EXPECT_EQ("wind", set.parent_name);
    EXPECT_EQ(1, set.parent_num);
    set.has_parent = false;  // keep the points around the circles' centres
    Frame();
    ASSERT_EQ(4, Used());
    for (int i = 0; i < 4; ++i) {
        const p_engine::Fx& fx = *set.node[i]->GetFx();
        const float dx = fx.GetStartX() - 100, dy = fx.GetStartY() - 200;
        // The start circle has a radius of 10, so the squared distance from (100, 200) is at most
        // 100.
        EXPECT_LE(dx * dx + dy * dy, 100.0f);
        // The end circle has a radius of 0, so every end is exactly its centre (300, 400).
        EXPECT_EQ(300, fx.GetEndX());
        EXPECT_EQ(400, fx.GetEndY());
    }

    set.Load(lua->GetGlobal("circles"));
    EXPECT_EQ(0, Used()) << "loading again empties every slot";
    // A table with neither intersect_rect nor intersect_col is refused with a Lua error.
    EXPECT_THROW(set.Load(lua->GetGlobal("neither")), p_engine::Lua::Error);
}

}  // namespace
