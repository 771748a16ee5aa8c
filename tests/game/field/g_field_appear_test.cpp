#include "game/field/g_field_appear.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/p_lua.h"
#include "support/engine/headless_engine.h"

using namespace game::field;

namespace {

int Cell(int x, int y) { return x * kRows + y; }

// A board of hand-made links: only the cells named exist, and each link
// joins two cells both ways (direction numbers do not matter to the wave).
struct Board {
    CellFlags exists{};
    NeighbourTable links;

    Board() {
        for (auto& row : links) row.fill(-1);
    }
    void Add(int c) { exists[c] = 1; }
    void Link(int a, int b) {
        Put(a, b);
        Put(b, a);
    }
    void Put(int a, int b) {
        for (int& slot : links[a])
            if (slot < 0) {
                slot = b;
                return;
            }
        FAIL() << "cell " << a << " has six links already";
    }
};

// A centre with six neighbours, each of which has one more cell beyond it.
Board Flower(int centre) {
    Board b;
    b.Add(centre);
    for (int i = 0; i < 6; ++i) {
        const int petal = centre + 1 + i, outer = centre + 20 + i;
        b.Add(petal);
        b.Add(outer);
        b.Link(centre, petal);
        b.Link(petal, outer);
    }
    return b;
}

}  // namespace

TEST(AppearWave, RingsSpreadFromTheSeedOneStepPerRing) {
    const int centre = Cell(5, 5);
    const Board b = Flower(centre);
    const AppearWave w = SetUpAppearWave(b.exists, {{5, 5}}, 100, b.links);
    EXPECT_EQ(1, w.seedCount);
    EXPECT_EQ(0, w.ring[centre]);
    EXPECT_EQ(0, w.delay[centre]);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(1, w.ring[centre + 1 + i]);
        EXPECT_EQ(100, w.delay[centre + 1 + i]);
        EXPECT_EQ(200, w.delay[centre + 20 + i]);
    }

    // The seed on the first frame, the petals at 100 ms, the rest at 200 ms.
    CellFlags shown{};
    const struct {
        int clock;
        size_t due;
        int waiting;
    } frames[] = {{0, 1, 12}, {99, 0, 12}, {100, 6, 6}, {199, 0, 6}, {200, 6, 0}};
    for (const auto& f : frames) {
        const WaveStep step = StepWave(b.exists, shown, w.delay, f.clock);
        EXPECT_EQ(f.due, step.due.size()) << "clock " << f.clock;
        EXPECT_EQ(f.waiting, step.waiting) << "clock " << f.clock;
        for (int c : step.due) shown[c] = 1;
    }
}

TEST(AppearWave, NoTimePerRingShowsTheWholeFieldAtOnce) {
    const Board b = Flower(Cell(5, 5));
    const AppearWave w = SetUpAppearWave(b.exists, {{5, 5}}, 0, b.links);
    const WaveStep step = StepWave(b.exists, CellFlags{}, w.delay, 0);
    EXPECT_EQ(13u, step.due.size());
    EXPECT_EQ(0, step.waiting);
}

TEST(AppearWave, AnUnseededGroupStartsAtRing17) {
    Board b;
    // The seeded pair, and apart from it a chain of three with no seed.
    const int s = Cell(0, 0), t = Cell(1, 0);
    const int a = Cell(8, 3), m = Cell(9, 3), z = Cell(10, 3);
    for (int c : {s, t, a, m, z}) b.Add(c);
    b.Link(s, t);
    b.Link(a, m);
    b.Link(m, z);
    const AppearWave w = SetUpAppearWave(b.exists, {{0, 0}}, 10, b.links);
    EXPECT_EQ(10, w.delay[t]);
    // The first cell of the group met in scan order is its source: its
    // neighbour comes at ring 17, and the rest follow from there.
    EXPECT_EQ(17, w.ring[m]);
    EXPECT_EQ(170, w.delay[m]);
    EXPECT_EQ(18, w.ring[a]);
    EXPECT_EQ(18, w.ring[z]);
    for (int c : {s, t, a, m, z}) EXPECT_TRUE(w.reached[c]) << c;
}

TEST(AppearWave, FaultySeedsAndUnreachableCellsEndTheSetUp) {
    Board b;
    const int seed = Cell(2, 2), next = Cell(2, 3), lonely = Cell(12, 8);
    for (int c : {seed, next, lonely}) b.Add(c);
    b.Link(seed, next);
    // Seeds off the grid are skipped; a seed on a missing cell is no source.
    const std::vector<std::pair<int, int>> seeds = {{-1, 0}, {16, 3}, {4, 11}, {2, 2}, {7, 7}};
    const AppearWave w = SetUpAppearWave(b.exists, seeds, 100, b.links);
    EXPECT_EQ(5, w.seedCount);
    EXPECT_EQ(100, w.delay[next]);
    // The cell no ring can reach keeps delay 0 and shows on the first step.
    EXPECT_FALSE(w.reached[lonely]);
    EXPECT_EQ(0, w.delay[lonely]);
    EXPECT_EQ(0, w.ring[Cell(7, 7)]);

    // No seed at all: every group waits for ring 16.
    const AppearWave none = SetUpAppearWave(b.exists, {}, 100, b.links);
    EXPECT_EQ(1700, none.delay[next]);
}

TEST(AppearWave, EffectsGoToTheCellNodesInTheirOrder) {
    CellLook chip;
    chip.occupied = true;
    CellLook everything = chip;
    everything.hasFeather = true;
    everything.lock = 2;
    everything.inChain = true;
    everything.turnPhase = 3;
    everything.borderShown = {1, 0, 0, 1, 0, 1};
    CellLook monolith = chip;
    monolith.monolith = 0;
    CellLook released = everything;
    released.turnPhase = 0;
    CellLook hole;

    const struct {
        const char* what;
        CellLook cell;
        std::vector<int> nodes;
    } cases[] = {
        {"a chip", chip, {kNodeTile, kNodeElement}},
        {"everything on", everything,
         {kNodeFeather, kNodeLock, kNodeTile, kNodeTileSelect, kNodeElement, kNodeBorder + 0, kNodeBorder + 3,
          kNodeBorder + 5}},
        {"a monolith hides the element", monolith, {kNodeTile, kNodeMonolith}},
        {"no selection mark while the chain is removed", released,
         {kNodeFeather, kNodeLock, kNodeTile, kNodeElement, kNodeBorder + 0, kNodeBorder + 3, kNodeBorder + 5}},
        {"an empty cell", hole, {kNodeTile}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.nodes, CellEffectNodes(c.cell)) << c.what;
}

class FieldAppearTable : public testsupport::HeadlessEngineTest {};

TEST_F(FieldAppearTable, SeedsAndPaceAreReadAndChecked) {
    using Seeds = std::vector<std::pair<int, int>>;
    const struct {
        const char* what;
        const char* lua;
        Seeds seeds;
        int pace;
        bool error;
    } cases[] = {
        {"two seeds", "levels_fieldappear = { time_do_poyavlenie_tile = 120, L = { { 2, 7, 5, 0, 10 }, { 9 } } }",
         {{7, 5}, {0, 10}}, 120, false},
        {"no seed", "levels_fieldappear = { time_do_poyavlenie_tile = 80, L = { { 0 } } }", {}, 80, false},
        {"level missing", "levels_fieldappear = { time_do_poyavlenie_tile = 80, M = { { 1, 2, 2 } } }", {}, 80, true},
        {"entry without its list", "levels_fieldappear = { time_do_poyavlenie_tile = 80, L = { 5 } }", {}, 80, true},
        {"more counted than listed", "levels_fieldappear = { time_do_poyavlenie_tile = 80, L = { { 3, 1, 1, 4 } } }",
         {{1, 1}}, 80, true},
        {"negative count", "levels_fieldappear = { time_do_poyavlenie_tile = 80, L = { { -2, 1, 1 } } }", {}, 80,
         true},
        {"pace too long", "levels_fieldappear = { time_do_poyavlenie_tile = 2e9, L = { { 1, 3, 3 } } }", {{3, 3}},
         60000, true},
        {"negative pace", "levels_fieldappear = { time_do_poyavlenie_tile = -5, L = { { 1, 3, 3 } } }", {{3, 3}}, 0,
         true},
        {"no table", "x = 1", {}, 0, true},
    };
    for (const auto& c : cases) {
        p_engine::Lua::State game;
        ASSERT_EQ(0, game.DoString(c.lua, "levels")) << c.what;
        env.MarkErrors();
        const FieldAppearData data = ReadFieldAppear(game, "L");
        EXPECT_EQ(c.seeds, data.seeds) << c.what;
        EXPECT_EQ(c.pace, data.msPerRing) << c.what;
        EXPECT_EQ(c.error, !env.NewErrors().empty()) << c.what;
    }
}
