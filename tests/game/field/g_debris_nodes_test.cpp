// Debris thrown by the real turn: a chain dragged and released on a text
// board, hits applied by the frame update, fragments counted in the field's
// effect pool and sounds counted by the engine's log (no sound is loaded,
// so every play is logged by its id).
#include "game/field/g_debris_nodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "specials_fixture.h"
#include "game/field/g_field_input.h"
#include "game/field/g_field_obstacles.h"
#include "game/field/g_field_update.h"

using namespace game;
namespace GF = _G_GAMEFIELD;

namespace {

class Debris : public fieldtest::SpecialsTest {
protected:
    void SetUp() override {
        SpecialsTest::SetUp();
        ASSERT_EQ(0, GameConfigState().DoString("g_interface.score_monolith = 10 g_interface.score_megamonolith = 100 "
                                                "g_interface.score_blackchip = 7",
                                                "scores"));
    }

    static int Px(const CellXY& c) { return F().board.Cell(c.x, c.y).px; }
    static int Py(const CellXY& c) { return F().board.Cell(c.x, c.y).py; }
    // Holds the button over each cell in turn, then lets go over the last.
    static void DragOver(const std::vector<CellXY>& cells) {
        for (const CellXY& c : cells) fieldtest::PointerFrame(true, Px(c), Py(c));
        fieldtest::PointerFrame(false, Px(cells.back()), Py(cells.back()), true);
    }
    // Frames of the update until the removal is over.
    static void RunRemoval() {
        for (int frame = 0; frame < 200 && F().turn_phase == 0; ++frame) GF::UpdateWith(20);
        EXPECT_NE(0, F().turn_phase) << "the removal ended";
    }

    // Nodes of effect pool 1 whose name begins with `prefix`.
    static int PoolCount(const std::string& prefix) {
        int n = 0;
        for (const std::string& line : PoolNodes(F().effect_pool_1)) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // Plays of a sound logged since the watch began.
    static int Plays(const std::string& sound) {
        int n = 0;
        for (const std::string& line : fieldtest::LogWatch::Lines())
            n += line.find("not found [" + sound + "]") != std::string::npos ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(Debris, EachBrokenThingThrowsItsFragmentsOnce) {
    const std::vector<CellXY> row = {{0, 0}, {1, 0}, {2, 0}};
    // A later hit in the removal, as a bolt or bomb schedules it.
    const auto boltOn = [](int x, int y) {
        F().board.Cell(x, y).in_chain = 1;
        F().board.Cell(x, y).removed_flag = 0;
        F().board.Element(x, y).hit_times[0] = 60;
    };
    const auto monolithBoltOn = [](int x, int y) {
        F().board.Cell(x, y).monolith_hits = 1;
        F().board.Element(x, y).hit_times[0] = 60;
        F().monolith_hits_pending = 1;
    };
    const struct {
        const char* name;
        const char* board;
        std::vector<CellXY> chain;
        std::function<void()> afterRelease;
        const char* fragment;
        int fragments;
        const char* burst;
        const char* sound;
        CellXY at;  // the broken cell
    } cases[] = {
        {"stone struck by a bolt", "R R R s", row, [&] { boltOn(3, 0); }, "oskolok_kam_", 40, nullptr,
         "g_stone_destroy", {3, 0}},
        {"lock of a chained chip", "R RL1 R", row, nullptr, "oskolok_zam_", 20, nullptr, "g_lock_destroy", {1, 0}},
        {"monolith 0 beside the chain", "R R R M0", row, nullptr, "oskolok_mono_0_", 27, "g_monolith_expl",
         "g_monolith_1_destroy", {3, 0}},
        {"monolith 1 beside the chain", "R R R M1", row, nullptr, "oskolok_mono_1_", 36, nullptr,
         "g_monolith_2_destroy", {3, 0}},
        {"monolith 2 beside the chain", "R R R M2", row, nullptr, "oskolok_mono_2_", 36, nullptr,
         "g_monolith_2_destroy", {3, 0}},
        {"megamonolith struck by a bolt", "R R R MM", row, [&] { monolithBoltOn(3, 0); }, "oskolok_megamono_", 27,
         "g_monolith_expl", "g_megamonolith_destroy", {3, 0}},
        {"black coat beside the chain", "R R R G*", row, nullptr, "oskolok_ch_f_", 60, "g_blackchip_dis",
         "g_black_chip_destroy", {3, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Use(c.board);
        F().monolith_sound_count = 0;
        fieldtest::LogWatch watch;
        DragOver(c.chain);
        ASSERT_EQ(0, F().turn_phase) << "the chain was taken";
        if (c.afterRelease) c.afterRelease();
        RunRemoval();
        EXPECT_EQ(c.fragments, PoolCount(c.fragment));
        EXPECT_EQ(c.fragments + (c.burst ? 1 : 0), PoolCount("oskolok_") + (c.burst ? PoolCount(c.burst) : 0))
            << "nothing else broke";
        if (c.burst) {
            EXPECT_EQ(1, PoolCount(c.burst));
        }
        EXPECT_EQ(1, Plays(c.sound));
        // Every fragment starts at the broken cell's centre with one of the
        // ten flights.
        for (int i = 0; i < _NODE_POOL_1000::kSize; ++i) {
            const p_engine::NodePtr& n = F().effect_pool_1.node[i];
            if (!F().effect_pool_1.active[i] || !n || n->GetName().rfind(c.fragment, 0) != 0) continue;
            ASSERT_TRUE(n->GetFx());
            EXPECT_EQ(0u, n->GetFx()->GetId().rfind("g_debris_lock_", 0)) << n->GetFx()->GetId();
            EXPECT_EQ(Px(c.at), static_cast<int>(n->GetFx()->GetStartX()));
            EXPECT_EQ(Py(c.at), static_cast<int>(n->GetFx()->GetStartY()));
        }
    }
}

TEST_F(Debris, PlainMonolithBreaksOfOneReleaseSoundThreeTimesABoltAlways) {
    // Five monoliths of level 1 over a chain of five.
    Use("M1 M1 M1 M1 M1\nR R R R R");
    F().monolith_sound_count = 0;
    fieldtest::LogWatch watch;
    DragOver({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
    ASSERT_EQ(0, F().turn_phase);
    EXPECT_EQ(5 * 36, PoolCount("oskolok_mono_1_")) << "every break shows its debris";
    EXPECT_EQ(3, Plays("g_monolith_2_destroy"));

    // A bolt's hit on one of them sounds whatever the ration says; a second
    // hit on another, with its first entry spent, is rationed.
    F().monolith_sound_count = 3;
    F().board.Cell(0, 0).monolith_hits = 1;
    F().board.Element(0, 0).hit_times[0] = 40;
    F().board.Cell(1, 0).monolith_hits = 1;
    F().board.Element(1, 0).hit_times[1] = 40;
    F().monolith_hits_pending = 1;
    F().removal_clock = 40;
    GF::ApplyMonolithHits();
    EXPECT_EQ(-1, F().board.Cell(0, 0).monolith);
    EXPECT_EQ(-1, F().board.Cell(1, 0).monolith);
    EXPECT_EQ(2 * 27, PoolCount("oskolok_mono_0_"));
    EXPECT_EQ(1, Plays("g_monolith_1_destroy")) << "the bolt's break sounds, the rationed one does not";
    EXPECT_EQ(3, F().monolith_sound_count) << "a bolt's break is not counted";

    // A hero power's breaks always sound.
    F().hero_power_active = 1;
    GF::BreakMonolith(2, 0);
    EXPECT_EQ(2, Plays("g_monolith_1_destroy"));
    F().hero_power_active = 0;
    // A cell without a monolith throws nothing.
    const int before = PoolCount("oskolok_");
    GF::BreakMonolith(0, 0);
    EXPECT_EQ(before, PoolCount("oskolok_"));
}

TEST_F(Debris, TwoBreaksInOneFrameDrawTheirOwnFragments) {
    Use("s s");
    GF::BreakStone(0, 0);
    GF::BreakStone(1, 0);
    std::vector<std::string> first, second;
    const std::vector<std::string> nodes = PoolNodes(F().effect_pool_1);
    ASSERT_EQ(80u, nodes.size());
    first.assign(nodes.begin(), nodes.begin() + 40);
    second.assign(nodes.begin() + 40, nodes.end());
    EXPECT_NE(first, second);
}
