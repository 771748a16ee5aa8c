#include "game/field/g_bombs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/field/g_element_kind.h"
#include "game/level/g_int_timer.h"
#include "game/level/g_level_stat.h"
#include "specials_fixture.h"

using namespace game;
namespace G = _G_GAMEFIELD;

namespace {

class Bombs : public fieldtest::SpecialsTest {
protected:
    // The cell taken into the removal at time t, as a chain release leaves it.
    void Take(int x, int y, int t = 0) {
        Cell(x, y).in_chain = 1;
        Element(x, y).hit_times[0] = t;
    }
};

}  // namespace

// A bomb in the chain hits its six neighbours 2 ms after itself, blows the
// chips away in its directions and shows its explosion when its time comes.
TEST_F(Bombs, ABombHitsItsSixNeighboursTwoMsLater) {
    Use("R R R\nR b R\nR R R");
    Take(1, 1, 10);
    G::ExplodeBomb();
    EXPECT_EQ(1, Element(1, 1).fired);
    EXPECT_EQ(0, F().removal_clock);
    EXPECT_EQ(1, F().specials_running);
    const CellXY around[] = {{1, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    for (int d = 0; d < 6; ++d) {
        const _G_FIELD_CELL& c = Cell(around[d].x, around[d].y);
        EXPECT_EQ((std::vector<int>{12}), Hits(around[d].x, around[d].y)) << "direction " << d;
        EXPECT_EQ(1, c.in_chain);
        EXPECT_EQ(0, c.lightning_hit) << "a bomb's chips pay no bolt score";
        EXPECT_EQ(1, c.blown_away);
        EXPECT_EQ(d, c.blow_direction);
        EXPECT_EQ(1, c.tile_hit_ok[0]);
    }
    EXPECT_TRUE(Hits(0, 0).empty());
    ASSERT_EQ(1u, _LEVEL_SESSION::DelayedCalls().Size());
    RunDelayed(9);
    EXPECT_TRUE(PoolNodes(F().effect_pool_2).empty());
    RunDelayed(2);
    EXPECT_EQ((std::vector<std::string>{"vzriv_bomba vzriv_bomba"}), PoolNodes(F().effect_pool_2));

    // Taken out, a blown-away chip flies off in its direction once.
    _G_FIELD_CELL& up = Cell(1, 0);
    up.occupied = 0;
    up.emptied = 1;
    Element(1, 0).present = 0;
    G::BlowAwayElement(1, 0, 0, -1);
    EXPECT_EQ(0, up.blown_away);
    const std::vector<std::string> flights = PoolNodes(F().effect_pool_1);
    ASSERT_EQ(1u, flights.size());
    EXPECT_EQ("element_fly_0_" + std::to_string(Element(1, 0).skin) + " razlet_el_ot_bombi_u", flights[0]);
    EXPECT_EQ(1, F().prizes_falling);
}

// Chain reactions are worked out at once: a neighbouring bomb goes off at
// 2 ms and hits its own neighbours at 4 ms (the first bomb again too); a
// bolt pattern taken in by a bomb starts its bolts at the bomb's hit time.
TEST_F(Bombs, ChainReactionsCountFromEachElementsOwnTime) {
    Use("R\nb\nb\nR");
    Take(0, 2);
    G::ExplodeBomb();
    EXPECT_EQ((std::vector<int>{2}), Hits(0, 1));
    EXPECT_EQ((std::vector<int>{0, 4}), Hits(0, 2));
    EXPECT_EQ((std::vector<int>{2}), Hits(0, 3));
    EXPECT_EQ((std::vector<int>{4}), Hits(0, 0));
    EXPECT_EQ(1, Element(0, 1).fired);
    EXPECT_EQ(2u, _LEVEL_SESSION::DelayedCalls().Size());

    Use("R\ne27\nb\nR");
    Take(0, 2);
    G::ExplodeBomb();
    EXPECT_EQ(1, Element(0, 1).fired);
    EXPECT_EQ((std::vector<int>{2}), Hits(0, 1));
    EXPECT_EQ((std::vector<int>{152}), Hits(0, 0)) << "the u bolt's first cell";
    EXPECT_EQ(1, Cell(0, 0).lightning_hit);
}

// A bomb that a hero strike took in keeps its slot 0 free: it goes off at
// once and its neighbours are hit at 1 ms.
TEST_F(Bombs, ABombWithoutATimeGoesOffAtOnce) {
    Use("b\nR");
    Cell(0, 0).in_chain = 1;
    G::ExplodeBomb();
    EXPECT_EQ((std::vector<int>{1}), Hits(0, 1));
    EXPECT_TRUE(Hits(0, 0).empty());
    RunDelayed(1);
    EXPECT_EQ((std::vector<std::string>{"vzriv_bomba vzriv_bomba"}), PoolNodes(F().effect_pool_2));
}

// A bomb breaks a monolith level, a megabomb only a megamonolith's shell.
TEST_F(Bombs, BombsAndMegabombsDamageOnlyTheirOwnKindOfMonolith) {
    struct Case {
        const char* board;
        int hits;
    };
    const Case cases[] = {{"b\nM1", 1}, {"b\nMM", 0}, {"e32\nM1", 0}, {"e32\nMM", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        Use(c.board);
        Take(0, 0);
        G::ExplodeBomb();
        EXPECT_EQ(c.hits, Cell(0, 1).monolith_hits);
        EXPECT_EQ(c.hits, F().monolith_hits_pending);
        EXPECT_EQ(1, Cell(0, 1).in_chain) << "the cell is taken in either way";
        EXPECT_EQ((std::vector<int>{2}), Hits(0, 1));
    }
    // The megabomb's explosion waits in the pool with its effect paused.
    EXPECT_EQ((std::vector<std::string>{"vzriv_megabomba vzriv_megabomba"}), PoolNodes(F().effect_pool_2));
    EXPECT_EQ(0u, _LEVEL_SESSION::DelayedCalls().Size());
}

// What a bomb leaves alone or takes in part.
TEST_F(Bombs, LocksKeysDoorsBlackChipsAndTriggersAndFallingChips) {
    Use("bL1\nR");
    Take(0, 0);
    G::ExplodeBomb();
    EXPECT_EQ(0, Element(0, 0).fired) << "a locked bomb stays quiet";
    EXPECT_EQ(0, Cell(0, 1).in_chain);

    Use("b\nRL2");
    Take(0, 0);
    G::ExplodeBomb();
    EXPECT_EQ(1, Cell(0, 1).lock_hits);
    EXPECT_EQ((std::vector<int>{2}), Hits(0, 1));

    for (const char* board : {"b\nk1", "b\nd1", "b\nR*", "b\nT15"}) {
        SCOPED_TRACE(board);
        Use(board);
        Take(0, 0);
        G::ExplodeBomb();
        EXPECT_EQ(0, Cell(0, 1).in_chain);
        EXPECT_TRUE(Hits(0, 1).empty());
    }

    // A falling chip is taken in but not blown away: it falls when removed.
    Use("b\nR");
    Element(0, 1).present = 0;
    Take(0, 0);
    G::ExplodeBomb();
    EXPECT_EQ(1, Cell(0, 1).in_chain);
    EXPECT_EQ(0, Cell(0, 1).blown_away);
    Cell(0, 1).occupied = 0;
    Cell(0, 1).emptied = 1;
    G::BlowAwayElement(0, 1);
    const std::vector<std::string> flights = PoolNodes(F().effect_pool_1);
    ASSERT_EQ(1u, flights.size());
    EXPECT_NE(std::string::npos, flights[0].find(" padenie_free_el_")) << flights[0];

    // A bomb whose cell is not occupied does not go off.
    Use("b\nR");
    Cell(0, 0).occupied = 0;
    Take(0, 0);
    G::ExplodeBomb();
    EXPECT_EQ(0, Element(0, 0).fired);
}

// A chip blown away by one bomb keeps its direction and its single hit when
// a second bomb reaches it; two bombs at one time hit a common cell once.
TEST_F(Bombs, ASecondBombPassesABlownAwayChip) {
    Use("b\nR\nb");
    Take(0, 0);
    Take(0, 2);
    G::ExplodeBomb();
    EXPECT_EQ(3, Cell(0, 1).blow_direction) << "seen from the first bomb";
    EXPECT_EQ((std::vector<int>{2}), Hits(0, 1));

    Use("b\ns\nb");
    Take(0, 0);
    Take(0, 2);
    G::ExplodeBomb();
    EXPECT_EQ((std::vector<int>{2}), Hits(0, 1)) << "equal times are one hit";
    EXPECT_EQ(0, Cell(0, 1).blown_away) << "only chips are blown away";
}

// Coins taken out of an emptied, unlocked cell pay their gold; a locked or
// still-standing one pays nothing here.
TEST_F(Bombs, RemovedCoinsPayGold) {
    struct Case {
        const char* board;
        bool emptied;
        int gold;
    };
    // The gold flies the configured value of its kind.
    const Case cases[] = {{"e35", true, 100}, {"e36", true, 250}, {"e35L1", true, 0}, {"e35", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        Use(c.board);
        ASSERT_EQ(0, game::GameConfigState().DoString("g_interface = { gold_coin = 100, gold_bunch = 250 }", "gold"));
        Cell(0, 0).emptied = c.emptied;
        const int before = _G_LEVEL_STAT::gold;
        G::BlowAwayElement(0, 0);
        EXPECT_EQ(c.gold, _G_LEVEL_STAT::gold - before);
        EXPECT_TRUE(PoolNodes(F().effect_pool_1).empty()) << "a coin does not fly as a chip";
    }
}
