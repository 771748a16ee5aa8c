#include "game/field/g_field_prizes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/p_node_factory.h"
#include "game/field/g_element_kind.h"
#include "game/field/g_field_input.h"
#include "game/field/g_field_update.h"
#include "game/level/g_int_med.h"
#include "game/level/g_int_task.h"
#include "prizes_fixture.h"

using namespace game;
namespace G = _G_GAMEFIELD;

namespace {

class Prizes : public fieldtest::PrizesTest {
protected:
    // The cells a coin in flight has chosen.
    std::set<int> CoinCells() {
        std::set<int> cells;
        for (const G::_G_FLIGHT_SLOT& s : F().coin_slots)
            if (s.used) cells.insert(CellIndex(s.x, s.y));
        return cells;
    }
    int Flying(const G::_G_FLIGHT_SLOT* slots, int n) {
        int count = 0;
        for (int i = 0; i < n; ++i) count += slots[i].used;
        return count;
    }
    // Every flight of pool 2 has ended.
    void EndFlights() { F().effect_pool_2.RemoveAll(); }
    static int Gold() { return _G_INT_TIMER::gold + _G_INT_TIMER::goldPending; }
    static std::string Row(const std::string& token, int n) {
        std::string row;
        for (int i = 0; i < n; ++i) row += (i ? " " : "") + token;
        return row;
    }
    // n chips then stones, 16 cells a row, 32 cells.
    static std::string ChipsAndStones(int n) {
        std::string board;
        for (int i = 0; i < 32; ++i)
            board += std::string(i == 0 ? "" : i % 16 == 0 ? "\n" : " ") + (i < n ? "R" : "s");
        return board;
    }
    // The element of the cell is still there.
    bool Stays(int x, int y, int kind) {
        return Cell(x, y).occupied && Element(x, y).present && Element(x, y).kind == kind;
    }
};

}  // namespace

// Three coins onto 20 plain chips fly onto 3 different chips; with 7 chips
// two fly, with 5 none (five stay chips). What cannot fly waits.
TEST_F(Prizes, CoinsLeaveFivePlainChipsAndKeepTheRest) {
    struct Case {
        int chips;
        int thrown;
    };
    for (const Case c : {Case{20, 3}, Case{7, 2}, Case{5, 0}}) {
        UseWith(ChipsAndStones(c.chips), "");
        G::LaunchCoins(0, 0, 3);
        EXPECT_EQ(c.thrown, Flying(F().coin_slots, 50)) << c.chips;
        EXPECT_EQ(static_cast<size_t>(c.thrown), CoinCells().size()) << c.chips << ": a chip chosen twice";
        EXPECT_EQ(3 - c.thrown, F().coin_queue) << c.chips << ": no coin is lost";
        EXPECT_EQ(1, F().prizes_falling);
        for (const G::_G_FLIGHT_SLOT& s : F().coin_slots)
            if (s.used) {
                EXPECT_TRUE(IsChipKind(Element(s.x, s.y).kind));
            }
    }
}

// Two launches while the first coins fly never pick a chip twice; when all
// have landed the chips are coins and the field refills once.
TEST_F(Prizes, CoinsLandOnDifferentChips) {
    UseWith(Row("R", 16) + "\n" + Row("G", 16), "");
    G::LaunchCoins(0, 0, 4);
    G::LaunchCoins(0, 0, 4);
    const std::set<int> cells = CoinCells();
    EXPECT_EQ(8u, cells.size());
    const std::vector<std::string> nodes = PoolNodes(F().effect_pool_2);
    ASSERT_EQ(8u, nodes.size());
    EXPECT_EQ("moneta_fly moneta_fly", nodes[0]);
    G::LandCoins();
    EXPECT_EQ(1, F().coins_landing) << "still in flight";
    EndFlights();
    G::LandCoins();
    EXPECT_EQ(0, F().coins_landing);
    for (int i : cells) EXPECT_EQ(EL_COIN, F().board.elements[i].kind);
    EXPECT_EQ(8, F().prize_counts.coins_landed);
    EXPECT_EQ(8, F().prize_counts.coins_asked);
}

// Coins asked for during another hero's power wait for its end; aphrodite's
// own coins fly during hers. Coins beyond the 50 flight slots and a coin
// whose chip went meanwhile come later. None is lost.
TEST_F(Prizes, CoinsThatCannotFlyYetAreKept) {
    UseWith(Row("R", 16) + "\n" + Row("G", 16) + "\n" + Row("B", 16) + "\n" + Row("Y", 16) + "\n" + Row("P", 16),
            "");
    F().hero_power_active = 1;
    F().hero_power = 1;
    G::LaunchCoins(0, 0, 3);
    EXPECT_EQ(0, Flying(F().coin_slots, 50));
    EXPECT_EQ(3, F().coin_queue);
    F().hero_power = 8;
    G::LaunchCoins(0, 0, 2);
    EXPECT_EQ(2, Flying(F().coin_slots, 50)) << "aphrodite's coins do not wait for her";
    G::LaunchQueuedCoins();
    EXPECT_EQ(3, F().coin_queue) << "not while a power runs";
    F().hero_power_active = 0;

    G::LaunchCoins(0, 0, 55);
    EXPECT_EQ(50, Flying(F().coin_slots, 50));
    EXPECT_EQ(3 + 7, F().coin_queue);
    // One chip is taken away before its coin lands.
    const G::_G_FLIGHT_SLOT& first = F().coin_slots[0];
    Cell(first.x, first.y).occupied = 0;
    Element(first.x, first.y).present = 0;
    EndFlights();
    G::LandCoins();
    EXPECT_EQ(11, F().coin_queue);
    EXPECT_EQ(49, F().prize_counts.coins_landed);
    // The field at rest again.
    F().turn_phase = 3;
    for (_G_FIELD_ELEMENT& e : F().board.elements) e.falling = 0;
    G::LaunchQueuedCoins();
    EXPECT_EQ(0, F().coin_queue);
    EXPECT_EQ(11, Flying(F().coin_slots, 50));
    EXPECT_EQ(60, F().prize_counts.coins_asked) << "each coin counted once";
}

// Elements of the kinds that leave at the bottom go when they rest in row
// 10 or above a missing cell, not above an existing one.
TEST_F(Prizes, BottomExitsTakeTheLeavingKinds) {
    struct Case {
        const char* name;
        const char* token;
        bool collected;
    };
    const Case cases[] = {
        {"gem", "g2", true}, {"stone", "s", true}, {"medallion part", "m", true}, {"chest", "c", true},
        {"key", "k1", true}, {"chip", "R", false}, {"bomb", "b", false},
    };
    std::string column;
    for (int y = 0; y < 10; ++y) column += ".\n";
    for (const Case& c : cases) {
        // The element, where it rests, and whether that is the bottom.
        for (const char* shape : {"%\nR", "%\n#", ".\n%", "11 rows"}) {
            std::string board = shape == std::string("11 rows") ? column + "%" : shape;
            board.replace(board.find('%'), 1, c.token);
            UseWith(board, "");
            const int y = shape == std::string("11 rows") ? 10 : board[0] == '.' ? 1 : 0;
            const bool atBottom = y > 0 || board.back() == '#';
            const int kind = Element(0, y).kind;
            G::CollectAtBottom(0, y);
            EXPECT_EQ(c.collected && atBottom, !Stays(0, y, kind)) << c.name << " in\n" << board;
        }
    }
}

// A chest or key left of px 400 turns right on its way to the middle of the
// screen, from 400 on it turns left.
TEST_F(Prizes, ChestsAndKeysFlyBySide) {
    struct Case {
        const char* token;
        int px;
        const char* flight;
    };
    const Case cases[] = {{"c", 399, "sunduk_show sunduk_show_right"},
                          {"c", 400, "sunduk_show sunduk_show_left"},
                          {"k2", 399, "rom_klyuch_2 key_show_right"},
                          {"k2", 400, "rom_klyuch_2 key_show_left"}};
    for (const Case& c : cases) {
        UseWith(c.token, "");
        Cell(0, 0).px = c.px;
        G::CollectAtBottom(0, 0);
        EXPECT_EQ((std::vector<std::string>{c.flight}), PoolNodes(F().effect_pool_2)) << c.px;
    }
}

// The chest's prize kind is drawn by its weights; a chest without weights
// pays nothing (no stale prize of an earlier chest).
TEST_F(Prizes, ChestPrizeDrawnByWeights) {
    const int goldOnly[5] = {0, 10, 0, 0, 0};
    for (int r = 0; r < 10; ++r) EXPECT_EQ(1, G::ChestPrizeKind(goldOnly, r)) << r;
    const int mixed[5] = {2, 0, 3, 0, 1};
    const int expected[] = {0, 0, 2, 2, 2, 4};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(expected[r], G::ChestPrizeKind(mixed, r)) << r;

    UseWith("c", "");
    F().chest_slots[0] = {0, -1, 1, 50, 51};  // an earlier chest's gold prize left in the record
    const int gold = Gold(), score = fieldtest::ReportedScore();
    G::CollectAtBottom(0, 0);
    EXPECT_EQ(-1, F().chest_slots[0].prize_kind);
    G::UpdateChests();
    EXPECT_EQ(gold, Gold());
    EXPECT_EQ(score, fieldtest::ReportedScore());
    EXPECT_EQ(0, F().chests_pending);
    EXPECT_EQ(1, F().prize_counts.chests_paid);
}

// Two chests paying coins in one frame add up before the coins are
// thrown; the last chest clears the flag in the same call. A chest whose
// node has left the pool still pays.
TEST_F(Prizes, TwoChestsCoinsAddUp) {
    UseWith("R", "");
    for (int i : {0, 1}) F().chest_slots[i] = {1, -1, 4, 3, 4, 0, 0, 0, 100, 100};
    F().chests_pending = 1;
    G::UpdateChests();
    EXPECT_EQ(6, F().coin_launch_count);
    EXPECT_EQ(1, F().coin_launch_pending);
    EXPECT_EQ(0, F().chests_pending);
    EXPECT_EQ((std::vector<std::string>{"sunduk_dis sunduk_dis", "sunduk_dis sunduk_dis"}),
              PoolNodes(F().effect_pool_2));
}

// One key opens both doors of its type and a second key of that type on
// the field; the field refills only when the last door effect has ended.
TEST_F(Prizes, OneKeyOpensTwoDoorsThenTheFieldRefills) {
    UseWith("d2 R d2 k2 d1\nk2 R R R R", "");
    G::CollectAtBottom(0, 1);
    EXPECT_EQ(1, F().doors_pending);
    G::UpdateDoors();
    EXPECT_EQ(0, F().doors_pending);
    EXPECT_EQ(1, F().door_wait);
    for (int x : {0, 2, 3}) {
        EXPECT_FALSE(Cell(x, 0).occupied) << x;
        EXPECT_EQ(0, Element(x, 0).door_type) << x;
    }
    EXPECT_TRUE(Cell(4, 0).occupied) << "a door of another type stays";
    EXPECT_EQ(3, Flying(F().door_slots, 30));
    EXPECT_EQ(1, F().prize_counts.keys_arrived);
    // One door effect is still playing.
    const int last = F().door_slots[2].flight_id;
    const std::vector<int> ids = PoolIds(F().effect_pool_2);
    for (int id : ids)
        if (id != last) F().effect_pool_2.Remove(id);
    G::WaitForDoors();
    EXPECT_EQ(1, F().door_wait);
    EXPECT_FALSE(Cell(0, 0).occupied) << "no refill while a door still opens";
    F().effect_pool_2.Remove(last);
    G::WaitForDoors();
    EXPECT_EQ(0, F().door_wait);
    EXPECT_TRUE(Cell(0, 0).occupied) << "refilled after the last door";
}

// With every key slot busy a key waits at the bottom, and goes as soon as
// a slot frees; a key whose node has left the pool has arrived.
TEST_F(Prizes, KeysWaitForAFreeSlot) {
    UseWith("k1 k1 k1 k2", "");
    for (int x = 0; x < 4; ++x) G::CollectAtBottom(x, 0);
    EXPECT_EQ(3, Flying(F().key_slots, 3));
    EXPECT_TRUE(Stays(3, 0, EL_KEY)) << "the fourth key waits";
    F().effect_pool_2.Remove(F().key_slots[0].flight_id);
    G::UpdateDoors();
    EXPECT_FALSE(Stays(3, 0, EL_KEY)) << "the waiting key took the free slot";
    EXPECT_EQ(2, F().key_slots[0].type);
    EXPECT_EQ(4, F().prize_counts.keys_out);
}

// With all five chest slots open a sixth chest waits at the bottom until
// one has paid.
TEST_F(Prizes, ChestsWaitForAFreeSlot) {
    UseWith("c c c c c c", "");
    for (int x = 0; x < 6; ++x) G::CollectAtBottom(x, 0);
    EXPECT_EQ(5, Flying(F().chest_slots, 5));
    EXPECT_TRUE(Stays(5, 0, EL_CHEST));
    EXPECT_EQ(5, F().prize_counts.chests_out);
    G::UpdateChests();
    EXPECT_FALSE(Stays(5, 0, EL_CHEST));
    EXPECT_EQ(6, F().prize_counts.chests_out);
    EXPECT_EQ(5, F().prize_counts.chests_paid);
}

// A medallion piece lands in two steps: the end of its fall starts the
// bounce and the dust, the end of the bounce makes the cell's element the
// medallion part. Replaced chips do not stop it; a chest under it is not
// overwritten: the piece waits.
TEST_F(Prizes, AMedallionPieceLandsInTwoSteps) {
    ASSERT_EQ(0, GameConfigState().DoString("levels_med = { level_test = { pos = { 1, 0 } } }", "medal"));
    _LEVEL_SESSION::levelId = "level_test";
    UseWith("R c", "");
    G::DropMedallion();
    G::DropMedallion();
    EXPECT_EQ(1, F().falling_prizes[0].in_use);
    EXPECT_EQ(1, F().falling_prizes[1].in_use);
    EXPECT_EQ((std::vector<std::string>{"med_gf_train medalyon_padenie", "med_gf_train medalyon_padenie"}),
              PoolNodes(F().effect_pool_7));
    F().chips_replaced = 1;
    G::UpdateFallingPrizes();
    EXPECT_EQ(0, F().falling_prizes[0].bounce_due);
    EXPECT_EQ(2u, PoolNodes(F().effect_pool_2).size()) << "the dust of each";
    EXPECT_EQ(EL_CHEST, Element(1, 0).kind);
    G::UpdateFallingPrizes();
    EXPECT_EQ(1, F().falling_prizes[0].in_use) << "a chest is never overwritten";
    EXPECT_EQ(1, F().prizes_falling);
    Element(1, 0).kind = 0;
    Element(1, 0).skin = 0;
    G::UpdateFallingPrizes();
    EXPECT_EQ(0, F().falling_prizes[0].in_use);
    EXPECT_EQ(EL_MEDALLION, Element(1, 0).kind);
    EXPECT_EQ(-1, Element(1, 0).skin);
    EXPECT_EQ(1, F().falling_prizes[1].in_use) << "the second waits on the part the first became";
    EXPECT_EQ(1, F().prize_counts.pieces_landed);
}

// While keys fly, doors open, coins land or a trigger acts, the turn does
// not go on and the field takes no input.
TEST_F(Prizes, TheTurnWaitsForKeysDoorsCoinsAndTriggers) {
    struct Case {
        const char* name;
        uint8_t G::FieldState::*flag;
        int G::FieldState::*wide;
    };
    const Case cases[] = {{"keys", &G::FieldState::doors_pending, nullptr},
                          {"doors", nullptr, &G::FieldState::door_wait},
                          {"coins", &G::FieldState::coins_landing, nullptr},
                          {"trigger", &G::FieldState::trigger_pending, nullptr}};
    for (const Case& c : cases) {
        UseWith("R R R\nG G G", "");
        if (c.flag) F().*(c.flag) = 1;
        if (c.wide) F().*(c.wide) = 1;
        fieldtest::PointerFrame(true, Cell(0, 0).px, Cell(0, 0).py);
        EXPECT_EQ(0, F().chain_length) << c.name << ": input taken";
        F().turn_phase = 1;
        G::UpdateWith(20);
        EXPECT_EQ(1, F().turn_phase) << c.name << ": the refill ran";
        EXPECT_EQ(0, F().is_idle) << c.name;
    }
}

// In the frame update an item leaves at the bottom when its fall ends
// there, or in the bottom check of a settle pass; not while it rests and
// no check is due.
TEST_F(Prizes, TheFrameUpdateLetsItemsOutAtTheBottom) {
    struct Case {
        const char* name;
        bool falling, settle, check;
        bool out;
    };
    const Case cases[] = {
        {"its fall ends", true, false, false, true},
        {"the settle pass checks", false, true, true, true},
        {"no check due", false, true, false, false},
        {"resting", false, false, false, false},
    };
    for (const Case& c : cases) {
        UseWith("k1 R R R\nR G B Y", "");
        _G_FIELD_ELEMENT& key = Element(0, 0);
        key.node = nullptr;
        Cell(0, 1).exists = 0;
        key.falling = c.falling;
        key.bounce_pending = 0;
        F().settle_pending = c.settle;
        F().bottom_check_pending = c.check;
        G::UpdateWith(20);
        EXPECT_EQ(c.out, F().prize_counts.keys_out == 1) << c.name;
        EXPECT_EQ(c.out, !Stays(0, 0, EL_KEY)) << c.name;
    }
}

// What leaves at the bottom at the end of its fall counts for the task of
// its kind: a gem for the gem task, a stone and a chest for theirs, and
// no other counter moves.
TEST_F(Prizes, ItemsOutAtTheBottomCountForTheirTasks) {
    struct Case {
        const char* name;
        const char* token;
        int counter;  // the task panel's counter that moves
    };
    const Case cases[] = {
        {"gem", "g2", 1},
        {"stone", "s", 6},
        {"chest", "c", 3},
    };
    for (const Case& c : cases) {
        UseWith(std::string(c.token) + " R R R\nR G B Y", "");
        _G_FIELD_ELEMENT& e = Element(0, 0);
        e.node = nullptr;
        Cell(0, 1).exists = 0;
        e.falling = 1;
        e.bounce_pending = 0;
        int before[_G_INT_TASK::kCounters];
        std::copy(std::begin(_G_INT_TASK::panel.counter), std::end(_G_INT_TASK::panel.counter), before);
        const int kind = e.kind;
        G::UpdateWith(20);
        EXPECT_FALSE(Stays(0, 0, kind)) << c.name << " left";
        for (int i = 0; i < _G_INT_TASK::kCounters; ++i)
            EXPECT_EQ(before[i] + (i == c.counter ? 1 : 0), _G_INT_TASK::panel.counter[i]) << c.name << ", counter " << i;
    }
}
