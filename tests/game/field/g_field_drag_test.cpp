// A window that takes the input away (pause, tips, trophies) drops the
// dragged chain; a removal already under way runs on to its end.
#include "game/field/g_field_drag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_fixture.h"
#include "game/field/g_chain_search.h"
#include "game/field/g_element_kind.h"
#include "game/field/g_field_autoplay.h"
#include "game/field/g_field_refill.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_level_stat.h"

using namespace game;
namespace F = _G_GAMEFIELD;
namespace P = fieldplay;

namespace {

// Quiet frames until the field waits for the player; false when it never does.
bool SettleWithin(int frames) {
    for (int n = 0; n < frames; ++n) {
        if (P::WaitsForInput()) return true;
        P::QuietFrame();
    }
    return P::WaitsForInput();
}

// The longest chain the search finds, as a drag path.
std::vector<CellXY> SomeChain() {
    F::FindChains(0);
    std::vector<CellXY> best;
    for (int c = 0; c < F::kMaxChains; ++c) {
        std::vector<CellXY> p = P::PathThroughChain(c);
        if (p.size() > best.size()) best = p;
    }
    return best;
}

struct Put {
    int x, y, kind;
};

// Pause (CancelSelection) within the first frames of a removal started by bolts, a bomb
// or a combo wave; the pause closes again (the field saw no frame in
// between). The removal ends, the field waits, and the next chain is taken.
TEST(CancelSelection, APauseDuringARemovalLetsItEnd) {
    struct Case {
        const char* name;
        std::vector<Put> puts;
        std::vector<CellXY> drag;  // empty: the settle pass's combo wave strikes
        int frames;                // before the pause
    };
    const std::vector<Case> cases = {
        {"a chain through a bolt cross",
         {{6, 2, EL_CHIP_0}, {6, 3, EL_BON_KREST}, {6, 4, EL_CHIP_0}, {6, 5, EL_CHIP_0}},
         {{6, 2}, {6, 3}, {6, 4}, {6, 5}},
         2},
        {"a chain through the level's bomb", {{4, 3, EL_CHIP_0}, {4, 4, EL_CHIP_0}, {4, 6, EL_CHIP_0}},
         {{4, 3}, {4, 4}, {4, 5}, {4, 6}},
         0},
        {"a combo wave", {{6, 2, 1}, {6, 3, 1}, {6, 4, 1}, {7, 3, EL_COMBO}}, {}, 2},
    };
    fieldtest::AutoPlayEngine env;
    ASSERT_TRUE(env.started);
    ASSERT_TRUE(P::LoadContentTables());
    for (const Case& c : cases) {
        ASSERT_TRUE(P::StartShippedLevel("level_0_basic_05", 5)) << c.name;
        ASSERT_TRUE(SettleWithin(600)) << c.name;
        F::FieldState& f = F::State();
        for (const Put& p : c.puts) F::PlaceElement(p.x, p.y, p.kind, false);
        if (c.drag.empty()) {
            // The combo element lands; the settle pass fires it.
            f.settle_pending = 1;
            for (int n = 0; n < 300 && f.turn_phase != 0; ++n) P::QuietFrame();
            ASSERT_EQ(0, f.turn_phase) << c.name << ": no combo wave";
        } else {
            ASSERT_TRUE(SettleWithin(300)) << c.name;
            P::DragAndRelease(c.drag);
            ASSERT_EQ(0, f.turn_phase) << c.name << ": the chain was not taken";
            ASSERT_EQ(1, f.specials_running) << c.name;
        }
        for (int n = 0; n < c.frames; ++n) P::QuietFrame();
        ASSERT_EQ(0, f.turn_phase) << c.name << ": the removal is still under way";
        F::CancelSelection();
        EXPECT_EQ(0, f.turn_phase) << c.name << ": the removal is not cut short";

        ASSERT_TRUE(SettleWithin(1500)) << c.name << ": the field never waits again";
        EXPECT_EQ(0, f.specials_running) << c.name;
        const std::vector<CellXY> next = SomeChain();
        ASSERT_GE(next.size(), 3u) << c.name;
        const int turns = _G_LEVEL_STAT::turns;
        P::DragAndRelease(next);
        EXPECT_EQ(turns + 1, _G_LEVEL_STAT::turns) << c.name << ": the next chain is not taken";
    }
}

}  // namespace
