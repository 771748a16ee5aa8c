#include "game/field/g_lightning.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/field/g_bombs.h"
#include "game/field/g_element_kind.h"
#include "specials_fixture.h"

using namespace game;
namespace G = _G_GAMEFIELD;

namespace {

class Lightning : public fieldtest::SpecialsTest {};

using Cells = std::map<std::pair<int, int>, std::vector<int>>;

struct Walk {
    const char* what;
    const char* board;
    int x, y, dir;
    Cells hits;         // every cell of the board that must hold these hits
    int endX, endY;     // the blocker, or -1 for a bolt off the field
    int effectMs;       // when the hit effect is due (-1: none)
    int effectDx, effectDy;
    bool blockerMarked = true;  // a door takes its hit outside the removal
};

}  // namespace

// One walk from its source at time 0: the hits it schedules, where its one
// bolt goes and when and where the blocker's hit effect shows.
TEST_F(Lightning, WalksScheduleTheirHitsAndEndAtTheFirstBlocker) {
    const Walk walks[] = {
        {"top row", "e20", 0, 0, DIR_U, {{{0, 0}, {}}}, -1, -1, -1, 0, 0},
        {"column of six", "R\nR\nR\nR\nR\nR\ne20", 0, 6, DIR_U,
         {{{0, 5}, {150}}, {{0, 4}, {300}}, {{0, 3}, {450}}, {{0, 2}, {600}}, {{0, 1}, {750}}, {{0, 0}, {900}}},
         -1, -1, -1, 0, 0},
        {"a hole takes a step", "R\n#\ne20", 0, 2, DIR_U, {{{0, 0}, {300}}}, -1, -1, -1, 0, 0},
        {"a settled stone", "R\ns\nR\nR\ne20", 0, 4, DIR_U,
         {{{0, 3}, {150}}, {{0, 2}, {300}}, {{0, 1}, {450}}, {{0, 0}, {}}}, 0, 1, 450, 0, 30},
        {"a combo element is passed without time", "R\nx\nR\ne20", 0, 3, DIR_U,
         {{{0, 2}, {150}}, {{0, 1}, {}}, {{0, 0}, {300}}}, -1, -1, -1, 0, 0},
        {"a trigger of another skin is passed", "R\nT3\nR\ne20", 0, 3, DIR_U,
         {{{0, 2}, {150}}, {{0, 1}, {}}, {{0, 0}, {300}}}, -1, -1, -1, 0, 0},
        {"a trigger of skin 15 is taken", "R\nT15\ne20", 0, 2, DIR_U, {{{0, 1}, {150}}, {{0, 0}, {300}}}, -1, -1,
         -1, 0, 0},
        {"a black chip", "R\nR*\nR\ne20", 0, 3, DIR_U, {{{0, 2}, {150}}, {{0, 1}, {300}}, {{0, 0}, {}}}, 0, 1, 300,
         0, 30},
        {"a door", "R\nd1\ne20", 0, 2, DIR_U, {{{0, 1}, {150}}, {{0, 0}, {}}}, 0, 1, 150, 0, 30, false},
        {"d_l from an odd column", "# e24\ns #", 1, 0, DIR_D_L, {{{0, 1}, {150}}}, 0, 1, 150, 20, -20},
        {"d from the top", "e23\nR\nR\ns", 0, 0, DIR_D, {{{0, 1}, {150}}, {{0, 2}, {300}}, {{0, 3}, {450}}}, 0, 3,
         450, 0, -30},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.what);
        Use(w.board);
        G::LightningHit(w.dir, w.x, w.y, 150);
        for (const auto& cell : w.hits) {
            const int x = cell.first.first, y = cell.first.second;
            EXPECT_EQ(cell.second, Hits(x, y)) << "cell " << x << "," << y;
            const bool hit = !cell.second.empty() && (w.blockerMarked || x != w.endX || y != w.endY);
            EXPECT_EQ(hit, Cell(x, y).in_chain != 0) << "cell " << x << "," << y;
            EXPECT_EQ(hit, Cell(x, y).lightning_hit != 0) << "cell " << x << "," << y;
            for (int k = 0; hit && k < int(cell.second.size()); ++k) EXPECT_EQ(1, Cell(x, y).tile_hit_ok[k]);
        }
        EXPECT_EQ(-1, Element(w.x, w.y).hit_times[0]) << "the source's slot is given back";
        EXPECT_EQ(1, F().specials_running);
        const std::vector<std::string> bolts = PoolNodes(F().effect_pool_2);
        ASSERT_EQ(1u, bolts.size()) << "one bolt per walk";
        const int slot = F().effect_pool_2.Find(F().effect_pool_2.counter);
        ASSERT_GE(slot, 0);
        const p_engine::FxPtr& fx = F().effect_pool_2.node[slot]->GetFx();
        ASSERT_TRUE(fx);
        EXPECT_EQ("molniya_move", fx->GetId());
        const _G_FIELD_CELL& s = Cell(w.x, w.y);
        static const float kAngles[] = {270, 330, 30, 90, 150, 210};
        const hgeVector end = w.endX < 0 ? G::PointAtAngle(float(s.px), float(s.py), kAngles[w.dir])
                                         : hgeVector(float(Cell(w.endX, w.endY).px), float(Cell(w.endX, w.endY).py));
        EXPECT_FLOAT_EQ(end.x, fx->GetEndX());
        EXPECT_FLOAT_EQ(end.y, fx->GetEndY());
        EXPECT_EQ(w.effectMs < 0 ? 0u : 1u, _LEVEL_SESSION::DelayedCalls().Size());
        if (w.effectMs >= 0) {
            RunDelayed(w.effectMs - 1);
            EXPECT_TRUE(PoolNodes(F().effect_pool_1).empty()) << "not before the blocker's hit";
            RunDelayed(2);
            const std::vector<std::string> shown = PoolNodes(F().effect_pool_1);
            ASSERT_EQ(1u, shown.size());
            EXPECT_NE(std::string::npos, shown[0].find("molniya_popala")) << shown[0];
            const int id = F().effect_pool_1.counter;
            const p_engine::FxPtr& shownFx = F().effect_pool_1.node[F().effect_pool_1.Find(id)]->GetFx();
            ASSERT_TRUE(shownFx);
            const hgeVector at(shownFx->GetStartX(), shownFx->GetStartY());
            const _G_FIELD_CELL& b = Cell(w.endX, w.endY);
            EXPECT_EQ(hgeVector(float(b.px + w.effectDx), float(b.py + w.effectDy)), at);
        }
    }
}

// Bolts of one move add up on a lock or a monolith: each stops until the
// hits scheduled on it use it up; a megamonolith stops every bolt unharmed.
TEST_F(Lightning, LocksAndMonolithsStopBoltsUntilTheirHitsAreUsedUp) {
    struct Case {
        const char* board;
        std::vector<std::vector<int>> middle;  // hits on (0, 1) after bolt 1, 2, 3
        std::vector<std::vector<int>> top;     // hits on (0, 0)
        std::vector<int> lockHits, monolithHits;
    };
    const Case cases[] = {
        {"R\nRL2\ne20", {{150}, {150, 150}, {150, 150, 150}}, {{}, {}, {300}}, {1, 2, 2}, {0, 0, 0}},
        {"R\nM0\ne20", {{150}, {150, 150}, {150, 150, 150}}, {{}, {300}, {300, 300}}, {0, 0, 0}, {1, 1, 1}},
        {"R\nMM\ne20", {{150}, {150, 150}, {150, 150, 150}}, {{}, {}, {}}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        Use(c.board);
        for (int bolt = 0; bolt < 3; ++bolt) {
            G::LightningHit(DIR_U, 0, 2, 150);
            EXPECT_EQ(c.middle[bolt], Hits(0, 1)) << "bolt " << bolt + 1;
            EXPECT_EQ(c.top[bolt], Hits(0, 0)) << "bolt " << bolt + 1;
            EXPECT_EQ(c.lockHits[bolt], Cell(0, 1).lock_hits) << "bolt " << bolt + 1;
            EXPECT_EQ(c.monolithHits[bolt], Cell(0, 1).monolith_hits) << "bolt " << bolt + 1;
        }
        EXPECT_EQ(c.monolithHits[0], F().monolith_hits_pending);
    }
}

// An all-ways pattern fires u, u_r, d_r, d, d_l, u_l, each counting from the
// element's own time; a chip already in the removal gets one more slot but
// is not taken for a bolt's.
TEST_F(Lightning, AllWaysFiresSixWalksFromItsOwnTime) {
    Use("R R R\nR e30 R\nR R R");
    Element(1, 1).hit_times[0] = 40;
    Cell(1, 0).in_chain = 1;
    Element(1, 0).hit_times[0] = 0;
    int dirs[6];
    ASSERT_EQ(6, G::LightningDirections(EL_BON_VSE, dirs));
    for (int d : dirs) G::LightningHit(d, 1, 1, 150);
    EXPECT_EQ((std::vector<int>{0, 190}), Hits(1, 0));
    EXPECT_EQ(0, Cell(1, 0).lightning_hit);
    for (CellXY c : {CellXY{2, 1}, CellXY{2, 2}, CellXY{1, 2}, CellXY{0, 2}, CellXY{0, 1}}) {
        EXPECT_EQ((std::vector<int>{190}), Hits(c.x, c.y)) << c.x << "," << c.y;
        EXPECT_EQ(1, Cell(c.x, c.y).lightning_hit);
    }
    EXPECT_EQ((std::vector<std::string>{"molniya_u molniya_move", "molniya_u_r molniya_move",
                                        "molniya_d_r molniya_move", "molniya_d molniya_move",
                                        "molniya_d_l molniya_move", "molniya_u_l molniya_move"}),
              PoolNodes(F().effect_pool_2));
    EXPECT_EQ(40, Element(1, 1).hit_times[0]);
}

// A target without a free slot takes no hit and the time does not move on
// for it; a bolt whose end is level with its start is not launched.
TEST_F(Lightning, FullSlotsAndFlatBoltsAddNothing) {
    Use("R\nR\ne20");
    for (int& t : Element(0, 1).hit_times) t = 5;
    G::LightningHit(DIR_U, 0, 2, 150);
    EXPECT_EQ(5, Element(0, 1).hit_times[99]);
    EXPECT_EQ((std::vector<int>{150}), Hits(0, 0));
    F().effect_pool_2.RemoveAll();
    G::LaunchBolt(10, 10, 50, 10, 0);
    G::LaunchBolt(10, 10, -7, -7, 0);
    EXPECT_TRUE(PoolNodes(F().effect_pool_2).empty());
}
