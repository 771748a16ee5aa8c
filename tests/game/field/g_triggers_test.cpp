#include "game/field/g_triggers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/field/g_element_kind.h"
#include "game/field/g_field_update.h"
#include "engine/p_node_factory.h"
#include "game/shell/intersects.h"
#include "prizes_fixture.h"

using namespace game;
namespace G = _G_GAMEFIELD;

namespace {

class Triggers : public fieldtest::PrizesTest {
protected:
    // A trigger record of skin 0 at (x, y) with its effect, element and
    // targets.
    static std::string Trigger(int x, int y, int effect, int element, const std::vector<CellXY>& targets) {
        std::string cells;
        for (const CellXY& c : targets)
            cells += "{ " + std::to_string(c.x) + ", " + std::to_string(c.y) + " }, ";
        return "{ element = 46, pos = { " + std::to_string(x) + ", " + std::to_string(y) + " }, cvet = 0, effect = " +
               std::to_string(effect) + ", el_vozd = " + std::to_string(element) +
               ", kol_el = " + std::to_string(targets.size()) + ", cell = { " + cells + "} }";
    }
    bool Held(int x, int y) { return Element(x, y).trigger_hold != 0; }
};

}  // namespace

// Each target waits trunc(d * 1.95 + 2700) ms: a neighbour 62 px away 2820
// ms, a cell 310 px away 3304 ms; not a millisecond less.
TEST_F(Triggers, TargetsWaitByTheirDistance) {
    UseWith(".\nR\nR\nR\nR\nR", Trigger(0, 0, 2, 0, {{0, 1}, {0, 5}}));
    struct Case {
        CellXY target;
        int distance, delay;
    };
    const Case cases[] = {{{0, 1}, 62, 2820}, {{0, 5}, 310, 3304}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.distance, IntDistance(Cell(0, 0).px, Cell(0, 0).py, Cell(c.target.x, c.target.y).px,
                                          Cell(c.target.x, c.target.y).py));
        EXPECT_EQ(c.delay, G::TriggerDelay(c.distance));
    }
    G::FireTrigger(0, 0);
    EXPECT_EQ(1, F().trigger_pending);
    int clock = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(c.delay, Element(c.target.x, c.target.y).trigger_delay);
        G::ApplyTriggerAction(c.delay - 1 - clock);
        EXPECT_TRUE(Element(c.target.x, c.target.y).present) << c.delay << " ms: still there a ms before";
        G::ApplyTriggerAction(1);
        clock = c.delay;
        EXPECT_FALSE(Element(c.target.x, c.target.y).present) << c.delay << " ms";
    }
    EXPECT_EQ(0, F().trigger_pending) << "cleared once the last target is done";
    EXPECT_EQ(1, F().bottom_check_pending);
}

// Destroying takes a lock off in one go (no lock score) with its chip, and
// a monolith of level 2 pays 3 x score_monolith x combo.
TEST_F(Triggers, DestroyTakesALockWholeAndPaysTheMonolith) {
    UseWith(". RL2 M2", Trigger(0, 0, 2, 0, {{1, 0}, {2, 0}}));
    F().combo = 2;
    G::FireTrigger(0, 0);
    G::ApplyTriggerAction(5000);
    EXPECT_EQ(0, Cell(1, 0).lock);
    EXPECT_FALSE(Cell(1, 0).occupied);
    EXPECT_FALSE(Element(1, 0).present);
    EXPECT_EQ(-1, Cell(2, 0).monolith);
    EXPECT_EQ(1, F().monolith_recount);
    EXPECT_EQ(3 * 25 * 2, fieldtest::ReportedScore()) << "the monolith's score and nothing for the lock";
    EXPECT_EQ(0, F().trigger_pending);
}

// Replacing: code 82 makes level-1 monoliths with a picture 0..2, a chip
// colour gives that colour's skin, a special kind no skin.
TEST_F(Triggers, ReplaceByMonolithChipOrSpecial) {
    struct Case {
        int code;
        int kind, skin, monolith;
    };
    const Case cases[] = {{82, -2, -2, 1}, {1, 1, 1, -1}, {EL_BOMB, EL_BOMB, -1, -1}};
    for (const Case& c : cases) {
        UseWith(". R s", Trigger(0, 0, 3, c.code, {{1, 0}, {2, 0}}));
        G::FireTrigger(0, 0);
        G::ApplyTriggerAction(5000);
        for (int x : {1, 2}) {
            const _G_FIELD_CELL& cell = Cell(x, 0);
            const _G_FIELD_ELEMENT& e = Element(x, 0);
            EXPECT_EQ(c.monolith, cell.monolith) << c.code;
            if (c.monolith >= 0) {
                EXPECT_FALSE(cell.occupied) << c.code;
                EXPECT_FALSE(e.present) << c.code;
                EXPECT_GE(e.monolith_variant, 0);
                EXPECT_LE(e.monolith_variant, 2);
                continue;
            }
            EXPECT_TRUE(cell.occupied && e.present) << c.code;
            EXPECT_EQ(c.kind, e.kind) << c.code;
            EXPECT_EQ(c.skin, e.skin) << c.code;
        }
        EXPECT_EQ(0, F().trigger_pending);
    }
}

// With no targets a trigger still plays its firing effects and leaves; the
// next action call ends its work.
TEST_F(Triggers, AnEmptyTargetListStillFiresAndLeaves) {
    UseWith(". R", Trigger(0, 0, 2, 0, {}));
    G::FireTrigger(0, 0);
    EXPECT_EQ((std::vector<std::string>{"rom_triger_load rom_triger_load"}), PoolNodes(F().effect_pool_1));
    EXPECT_EQ((std::vector<std::string>{"triger_0 rom_ugasan_trigera"}), PoolNodes(F().effect_pool_3));
    EXPECT_FALSE(Element(0, 0).present);
    EXPECT_EQ(-1, Element(0, 0).kind);
    EXPECT_TRUE(Cell(0, 0).emptied);
    EXPECT_EQ(1, F().trigger_pending);
    RunDelayed(2301);
    EXPECT_EQ(2u, PoolNodes(F().effect_pool_1).size()) << "the explosion after 2300 ms";
    G::ApplyTriggerAction(0);
    EXPECT_EQ(0, F().trigger_pending);
}

// Two triggers at work at once: each target gets its own trigger's action,
// not the last one fired.
TEST_F(Triggers, EachTargetKeepsItsOwnTriggersAction) {
    UseWith(". R . R", Trigger(0, 0, 2, 0, {{1, 0}}) + ", " + Trigger(2, 0, 3, 82, {{3, 0}}));
    G::FireTrigger(0, 0);
    G::FireTrigger(2, 0);
    G::ApplyTriggerAction(5000);
    EXPECT_EQ(-1, Cell(1, 0).monolith) << "destroyed, not turned into a monolith";
    EXPECT_FALSE(Cell(1, 0).occupied);
    EXPECT_EQ(1, Cell(3, 0).monolith);
}

// Revived cells exist again at once and are held until their tile's
// appearance has ended (here at once: no such effect is loaded); a tile
// without a node does not hold them for ever.
TEST_F(Triggers, RevivedCellsComeBackAndAreReleased) {
    UseWith(". . .", Trigger(0, 0, 1, 0, {{1, 0}, {2, 0}}));
    EXPECT_FALSE(Cell(1, 0).exists);
    Cell(1, 0).tile_node = p_engine::CreatePlainNode();
    Cell(2, 0).tile_node = nullptr;
    G::FireTrigger(0, 0);
    ASSERT_TRUE(Cell(1, 0).tile_node->GetFx());
    EXPECT_EQ("poyavlenie_el_trigera", Cell(1, 0).tile_node->GetFx()->GetId());
    EXPECT_TRUE(Cell(1, 0).exists && Cell(2, 0).exists);
    EXPECT_TRUE(Held(1, 0) && Held(2, 0));
    EXPECT_EQ(2u, PoolNodes(F().effect_pool_2).size()) << "a glow on each revived cell";
    G::ApplyTriggerAction(20);
    EXPECT_EQ(0, F().trigger_pending);
    EXPECT_TRUE(Element(1, 0).present) << "the hidden chip stays";
}

// A target cell that is not on the field is not held (it would never be
// walked again), and a full list of 176 targets is cleared within bounds.
TEST_F(Triggers, MissingTargetsAndAFullListEndTheAction) {
    UseWith(". #", Trigger(0, 0, 2, 0, {{1, 0}}));
    G::FireTrigger(0, 0);
    EXPECT_FALSE(Held(1, 0));
    G::ApplyTriggerAction(0);
    EXPECT_EQ(0, F().trigger_pending);

    std::string board;
    for (int y = 0; y < kRows; ++y) board += std::string(y ? "\n" : "") + ". . . . . . . . . . . . . . . .";
    std::vector<CellXY> all;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) all.push_back({x, y});
    UseWith(board, Trigger(0, 0, 2, 0, all));
    ASSERT_EQ(kCellCount, Element(0, 0).trigger_cell_count);
    G::FireTrigger(0, 0);
    for (int j = 0; j < kCellCount; ++j) EXPECT_EQ(-1, Element(0, 0).trigger_cell_x[j]);
    G::ApplyTriggerAction(10000);
    EXPECT_EQ(0, F().trigger_pending);
}

// A removal that reaches a trigger fires it; the refill waits until the
// trigger's last target is done, then fills the destroyed cell.
TEST_F(Triggers, ARemovalFiresTheTriggerAndTheRefillWaitsForIt) {
    UseWith(". R R\nG B G", Trigger(0, 0, 2, 0, {{2, 0}}));
    Cell(0, 0).in_chain = 1;
    Element(0, 0).hit_times[0] = 0;
    F().turn_phase = 0;
    G::UpdateWith(20);
    EXPECT_EQ(1, F().trigger_pending);
    EXPECT_TRUE(Held(2, 0));
    EXPECT_FALSE(Element(0, 0).present) << "the trigger left";
    G::UpdateWith(20);
    EXPECT_EQ(1, F().turn_phase) << "the removal is over";
    G::UpdateWith(20);
    EXPECT_EQ(1, F().turn_phase) << "no refill while the trigger acts";
    G::UpdateWith(3000);
    EXPECT_EQ(0, F().trigger_pending);
    EXPECT_FALSE(Cell(2, 0).occupied) << "destroyed";
    G::UpdateWith(20);
    EXPECT_EQ(2, F().turn_phase) << "refilled";
    EXPECT_TRUE(Cell(2, 0).occupied);
}
