// Text boards for the tests of triggers, coins, bottom exits and falling
// prizes: the special-elements fixture with level-file records added to a
// board and the scores and pauses those rules read.
#pragma once

#include <string>

#include "specials_fixture.h"

namespace fieldtest {

class PrizesTest : public SpecialsTest {
protected:
    void SetUp() override {
        SpecialsTest::SetUp();
        ASSERT_EQ(0, game::GameConfigState().DoString(
                         "g_interface.score_monolith = 25 g_interface.score_megamonolith = 60 "
                         "g_interface.coin_fly_pause = { 100, 200 }",
                         "prize scores"));
        ResetPrizes();
    }
    void TearDown() override {
        ResetPrizes();
        SpecialsTest::TearDown();
    }

    static void ResetPrizes() {
        game::_G_GAMEFIELD::FieldState& f = F();
        for (game::_G_GAMEFIELD::_G_FLIGHT_SLOT& s : f.chest_slots) s = {};
        for (game::_G_GAMEFIELD::_G_FLIGHT_SLOT& s : f.key_slots) s = {};
        for (game::_G_GAMEFIELD::_G_FLIGHT_SLOT& s : f.door_slots) s = {};
        for (game::_G_GAMEFIELD::_G_FLIGHT_SLOT& s : f.coin_slots) s = {};
        for (game::_G_GAMEFIELD::_G_FALLING_PRIZE& p : f.falling_prizes) p.in_use = 0;
        f.chests_pending = f.doors_pending = f.coins_landing = f.trigger_pending = 0;
        f.door_wait = 0;
        f.coin_queue = 0;
        f.coin_launch_pending = 0;
        f.coin_launch_count = 0;
        f.prizes_falling = f.chips_replaced = 0;
        f.hero_power_active = 0;
        f.hero_power = 0;
        f.prize_counts = {};
        for (game::_NODE_POOL_1000* p : {&f.effect_pool_3, &f.effect_pool_7}) p->RemoveAll();
    }

    // The board with further level-file records.
    void UseWith(const std::string& board, const std::string& extra) {
        ScriptedRandom random;
        LevelText t{board};
        t.extra = extra;
        level = LoadText(t, random.Source());
        ASSERT_TRUE(level->loaded) << board;
        PutInField(*level);
        game::_G_GAMEFIELD::ClearMoveMarks();
        F().combo = 1;
        game::_LEVEL_SESSION::DelayedCalls().Clear();
        for (game::_NODE_POOL_1000* p : {&F().effect_pool_1, &F().effect_pool_2}) p->RemoveAll();
        ResetPrizes();
    }

    // The ids of a pool's nodes, in slot order.
    static std::vector<int> PoolIds(const game::_NODE_POOL_1000& pool) {
        std::vector<int> ids;
        for (int i = 0; i < game::_NODE_POOL_1000::kSize; ++i)
            if (pool.active[i]) ids.push_back(pool.id[i]);
        return ids;
    }
};

}  // namespace fieldtest
