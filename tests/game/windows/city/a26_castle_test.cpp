/*
 * Tests the castle screen in two layers. The first layer is its pure rules: which window the
 * castle offers, where its exit leads, and how replaced parts are cleared. The flow tests then use
 * a fixture that sets the profile's men and upgrades, starts the city map and opens the castle.
 * Play drives frames with a per-frame callback that presses keys or closes the upgrade choice (27)
 * or happy-people (34) window. Each test then checks the profile, the map's castle_state, part
 * nodes and new errors. TearDown resets every build slot and the trophy queue, because both
 * outlive a test.
 */
#include "game/windows/city/a26_castle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/p_image_node.h"
#include "engine/p_node_factory.h"
#include "game/city/m_build.h"
#include "game/city/m_map.h"
#include "game/shell/game_config.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"
#include "game/windows/city/a27_upgrades.h"
#include "game/windows/city/a34_happypeople.h"
#include "game/windows/front/a25_trophies.h"
#include "game/windows/front/window_frame.h"
#include "game/windows/level/flow_window_fixture.h"

using namespace game;

TEST(A26CastleRules, WhatOpensAndWhereTheButtonLeads) {
    struct Offer {
        int state;
        bool offer;
        CastleOffer expected;
    };
    const Offer offers[] = {
        {kCastleNotDue, true, CastleOffer::kHappyPeople},   {kCastleNotDue, false, CastleOffer::kHappyPeople},
        {kCastleDue, true, CastleOffer::kUpgradeChoice},    {kCastleDue, false, CastleOffer::kNothing},
        {kCastleDone, true, CastleOffer::kComplete},        {kCastleDone, false, CastleOffer::kComplete},
    };
    // A castle that is not due always offers the happy-people window and a finished one always
    // offers completion; only a due castle depends on the offer flag, giving the upgrade choice or
    // nothing.
    for (const Offer& o : offers) EXPECT_EQ(o.expected, CastleOfferFor(o.state, o.offer)) << o.state << o.offer;
    // From the main menu the exit is 46 whatever the flag; from the city map the flag chooses 48
    // or 47.
    EXPECT_EQ(46, CastleExitTransition(_A26_CASTLE::kFromMainMenu, true));
    EXPECT_EQ(46, CastleExitTransition(_A26_CASTLE::kFromMainMenu, false));
    EXPECT_EQ(48, CastleExitTransition(_A26_CASTLE::kFromCityMap, true));
    EXPECT_EQ(47, CastleExitTransition(_A26_CASTLE::kFromCityMap, false));
}

TEST(A26CastleRules, ReplacedPartsLeaveTheirSlotsEmpty) {
    std::string names[5] = {"keep", "west_tower", "keep", "chapel", ""};
    // Only the first four names are scanned. Both "keep" entries, at 0 and 2, are emptied and
    // their indices returned in order, while "west_tower" and "chapel" stay.
    EXPECT_EQ((std::vector<int>{0, 2}), ClearReplacedParts(names, 4, {"keep", ""}));
    EXPECT_EQ("", names[0]);
    EXPECT_EQ("west_tower", names[1]);
    EXPECT_EQ("", names[2]);
    // When no name matches, the result is empty and nothing changes.
    EXPECT_TRUE(ClearReplacedParts(names, 4, {"gatehouse"}).empty());
    // A trees part needs a suffix after "trees".
    EXPECT_TRUE(IsTreesPart("trees_2"));
    EXPECT_FALSE(IsTreesPart("trees"));
}

namespace {

// The castle screen entered as a transition enters it, over a city whose
// men and upgrades the test sets.
class A26CastleTest : public flowtest::FlowWindowTest {
protected:
    // The profile is set between Init and Start so that Start reads these men and upgrades;
    // MarkErrors follows Start, so NewErrors reports only what opening the castle logs.
    void Enter(int men, int upgrades, int entry = _A26_CASTLE::kFromCityMap) {
        _M_MAP::Init();
        Profile().men = men;
        Profile().castle_upgrade = upgrades;
        _M_MAP::Start();
        env.MarkErrors();
        _A26_CASTLE::Open(true);
        _A26_CASTLE::entry = entry;
    }
    void TearDown() override {
        // Build slots are global, so a test that builds would otherwise leave its parts for the
        // next test.
        for (int i = 0; i < kBuildSlots; ++i) BuildSlot(i) = _M_BUILD();
        _A25_TROPHIES::Clear();
        FlowWindowTest::TearDown();
    }
};

}  // namespace

TEST_F(A26CastleTest, OkUntouchedBuildsTheFirstChoiceWithoutInputAndOffersNoMore) {
    Begin(300);
    // 9999 men with no upgrades makes an upgrade due, so the choice window opens at once with the
    // keep as its first choice.
    Enter(9999, 0);
    ASSERT_TRUE(IsWindowOpen(27));
    EXPECT_TRUE(_A26_CASTLE::popupFlag);
    EXPECT_EQ("keep", _A27_UPGRADES::ChoiceName(0));
    EXPECT_EQ("chapel", _A27_UPGRADES::ChoiceName(1));
    bool inputDuringBuild = false, runningAtEscape = false;
    long builtAt = -1;
    Play([&](long f) {
        // Closing without choosing builds choice 0.
        if (f == 30) _A27_UPGRADES::Close();
        // Escape while the build runs does nothing.
        if (f == 70) {
            runningAtEscape = _A26_CASTLE::BuildRunning();
            Key(flowtest::kEscape, true);
        }
        if (f == 71) Key(flowtest::kEscape, false);
        // Escape was pressed at frame 70; no transition is running three frames later, so the key
        // was ignored during the build.
        if (f == 73) inputDuringBuild = _TRANSITION::IsRunning();
        if (f > 30 && builtAt < 0 && _A26_CASTLE::NewPartBuilt() && !_A26_CASTLE::BuildRunning()) builtAt = f;
    });
    EXPECT_TRUE(runningAtEscape);
    EXPECT_FALSE(inputDuringBuild);
    // At 20 ms a frame, the 1200 and 900 ms spans take 105 frames, so the part cannot be finished
    // before frame 135.
    EXPECT_GT(builtAt, 30 + (1200 + 900) / 20);
    EXPECT_EQ("keep", Profile().castle_name[0]);
    EXPECT_EQ(1, Profile().castle_upgrade);
    EXPECT_EQ(1, _A26_CASTLE::PartNodeCount(0));
    EXPECT_FALSE(_A26_CASTLE::popupFlag);
    // The men cover the next upgrade too; it waits for the next visit.
    EXPECT_EQ(kCastleDue, _M_MAP::castle_state);
    EXPECT_FALSE(IsWindowOpen(27));
    EXPECT_TRUE(env.NewErrors().empty());
}

// A map picture stretched 2.4 times reads soft on the castle screen: the
// screen has pictures of its own, 2.4 times the map's, drawn at the scale
// the part has on the map.
TEST_F(A26CastleTest, TheCastleAndItsPartsAreDrawnAtTheScreensSize) {
    Begin(3);
    Enter(0, 0);
    const char* parts[] = {"castle_main", "castle_west_tower_1", "castle_keep_1", "castle_north_wall_1",
                           "castle_banners_1", "castle_chapel_1", "castle_gatehouse_1"};
    for (const char* part : parts) {
        const std::string name = part;
        // substr(7) drops the 7-character "castle_" prefix, so "castle_keep_1" is looked up as
        // "a26_keep_1" while the main picture keeps its full name.
        const std::string screenId = "a26_" + (name == "castle_main" ? name : name.substr(7));
        auto screen = std::dynamic_pointer_cast<p_engine::ImageNode>(p_engine::GetNode(screenId));
        auto map = std::dynamic_pointer_cast<p_engine::ImageNode>(p_engine::GetNode("m_" + name));
        ASSERT_TRUE(screen && map) << part;
        EXPECT_FLOAT_EQ(map->GetLocalData().hscale, screen->GetLocalData().hscale) << screenId;
        EXPECT_FLOAT_EQ(map->GetLocalData().vscale, screen->GetLocalData().vscale) << screenId;
        // The tolerances of 1 and 1.5 pixels allow for the screen pictures' sizes being rounded.
        EXPECT_NEAR(2.4f * map->GetSprite().GetWidth(), screen->GetSprite().GetWidth(), 1.0f) << screenId;
        EXPECT_NEAR(2.4f * map->GetSprite().GetHeight(), screen->GetSprite().GetHeight(), 1.5f) << screenId;
    }
    EXPECT_TRUE(env.NewErrors().empty());
}

TEST_F(A26CastleTest, APartThatReplacesAnotherTakesItsPlace) {
    Begin(200);
    // Upgrade 7 offers the great tower first, which replaces the west tower.
    Profile().castle_name[0] = "keep";
    Profile().castle_name[1] = "west_tower";
    for (int u = 2; u < 6; ++u) Profile().castle_name[u] = "chapel";
    // Slots 0 to 5 are filled and 6 upgrades are done, so the build that follows is written to
    // slot 6.
    Enter(9999, 6);
    // Before the build, the west tower in slot 1 has one node; afterwards its profile name is
    // emptied and the node is gone.
    EXPECT_EQ(1, _A26_CASTLE::PartNodeCount(1));
    ASSERT_EQ("great_tower", _A27_UPGRADES::ChoiceName(0));
    Play([&](long f) {
        if (f == 30) _A27_UPGRADES::Close();
    });
    EXPECT_EQ("great_tower", Profile().castle_name[6]);
    EXPECT_EQ("", Profile().castle_name[1]);
    EXPECT_EQ(7, Profile().castle_upgrade);
    EXPECT_EQ(0, _A26_CASTLE::PartNodeCount(1));
    EXPECT_FALSE(_A26_CASTLE::HasPart("west_tower"));
    EXPECT_TRUE(_A26_CASTLE::HasPart("great_tower"));
}

TEST_F(A26CastleTest, TheSecondChoiceAndTheLastUpgradeQueueTheCastleTrophy) {
    Begin(200);
    const int last = GameConfig().max_upgrades;
    for (int u = 0; u < last - 1; ++u) Profile().castle_name[u] = "chapel";
    // With last - 1 upgrades done and that many slots filled, this choice is the final upgrade.
    Enter(99999, last - 1);
    ASSERT_TRUE(IsWindowOpen(27));
    Play([&](long f) {
        if (f == 30) {
            // Choice 0 is the selected one here, so covering it shows no hover mark; covering
            // choice 1 does, until it is selected.
            _A27_UPGRADES::OnCoverChoice(0);
            EXPECT_FALSE(_A27_UPGRADES::HoverMarkShown()) << "the selected choice shows no hover mark";
            _A27_UPGRADES::OnCoverChoice(1);
            EXPECT_TRUE(_A27_UPGRADES::HoverMarkShown());
            _A27_UPGRADES::OnSelectChoice(1);
            EXPECT_FALSE(_A27_UPGRADES::HoverMarkShown());
            _A27_UPGRADES::Close();
        }
    });
    EXPECT_EQ(_A27_UPGRADES::ChoiceName(1), Profile().castle_name[last - 1]);
    EXPECT_EQ(last, Profile().castle_upgrade);
    // The final upgrade finishes the castle and queues trophy 2.
    EXPECT_EQ(kCastleDone, _M_MAP::castle_state);
    EXPECT_TRUE(_A25_TROPHIES::IsQueued(2));
}

TEST_F(A26CastleTest, FewMenShowTheNeedAndTheMainMenuEntryLeadsBackThere) {
    Begin(80);
    Enter(0, 0, _A26_CASTLE::kFromMainMenu);
    // With no men, the happy-people window opens instead of the upgrade choice and states that 20
    // men are needed.
    ASSERT_TRUE(IsWindowOpen(34));
    EXPECT_FALSE(IsWindowOpen(27));
    EXPECT_EQ(20, _A34_HAPPYPEOPLE::MenNeeded());
    Play([&](long f) {
        // The frame-1 press falls in the appear effect, which frame 3 confirms did not start
        // closing.
        if (f == 1) Key(flowtest::kEscape, true);  // during the appear effect: nothing
        if (f == 2) Key(flowtest::kEscape, false);
        if (f == 3) {
            EXPECT_FALSE(_A34_HAPPYPEOPLE::Frame().closing);
        }
        // These presses come after the appear effect; by the end window 34 is closed, the pop-up
        // flag is back, and code 46 is the main-menu exit.
        if (f == 30) Key(flowtest::kEscape, true);
        if (f == 31) Key(flowtest::kEscape, false);
        if (f == 60) Key(flowtest::kEscape, true);
        if (f == 61) Key(flowtest::kEscape, false);
    });
    EXPECT_FALSE(IsWindowOpen(34));
    EXPECT_FALSE(_A26_CASTLE::popupFlag);
    EXPECT_EQ(46, _TRANSITION::GetCode());
}

TEST_F(A26CastleTest, AnUnknownPartIsSaidAndTheRestStands) {
    Begin(3);
    Profile().castle_name[0] = "keep";
    Profile().castle_name[1] = "ghost";
    Enter(0, 2);
    int said = 0;
    // Only errors quoting "ghost" are counted, so exactly one must name it.
    for (const std::string& e : env.NewErrors())
        if (e.find("\"ghost\"") != std::string::npos) ++said;
    EXPECT_EQ(1, said);
    // Slot 0's keep still gets its node even though slot 1's name is unknown.
    EXPECT_EQ(1, _A26_CASTLE::PartNodeCount(0));
    EXPECT_EQ(0, _A26_CASTLE::PartNodeCount(1));
}
