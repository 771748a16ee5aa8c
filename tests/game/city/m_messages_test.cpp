/*
 * Tests the city's message signs at two levels. First come the pure helpers that pick the oldest
 * active slot, check a place against its kind and find a free slot. Then, through a fixture that
 * opens the city map on a new game's profile, it covers messages saved to and loaded from the
 * profile, where a sign stands over a building or house, the delay before a sign shows, and how
 * damaged saved slots are dropped. Each fixture test calls Begin, then OpenCity, then Add.
 * OpenCity marks the error log, so only errors raised after the city is open are counted.
 */
#include "game/city/m_messages.h"

#include <gtest/gtest.h>

#include <string>

#include "game/city/m_build.h"
#include "game/city/m_draw_list.h"
#include "game/city/m_houses.h"
#include "game/city/m_map.h"
#include "game/shell/window_state.h"
#include "game/windows/city/a3_map.h"
#include "game/windows/city/a40_message.h"
#include "game/windows/front/window_frame.h"
#include "game/windows/level/flow_window_fixture.h"

using namespace game;

// Each case gives the active flags and stamps per slot; shorter initialisers are zero-filled, so
// unnamed slots are inactive, and -1 means no active slot.
TEST(MMessages, OldestMessageTakesTheSmallestStampAndTheLowerSlotOnATie) {
    struct Case {
        const char* what;
        bool active[kMessageSlotCount];
        int stamp[kMessageSlotCount];
        int oldest;
    };
    // In "tie: lower slot" slots 1 and 3 both carry stamp 4 and slot 1 wins; in the long game
    // 1000001 in slot 1 beats 1000003 in slot 0.
    const Case cases[] = {
        {"none active", {}, {}, -1},
        {"one", {false, false, true}, {0, 0, 7}, 2},
        {"smallest stamp", {true, true, true}, {5, 2, 9}, 1},
        {"inactive ignored", {true, false, true}, {5, 1, 9}, 0},
        {"tie: lower slot", {false, true, false, true}, {0, 4, 0, 4}, 1},
        {"stamps of a long game", {true, true}, {1000003, 1000001}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.oldest, OldestMessage(c.active, c.stamp)) << c.what;
}

TEST(MMessages, PlacesAndFreeSlots) {
    struct Case {
        const char* kind;
        int place;
        bool valid;
    };
    // Build places run from 0 to 27 and house places stay below the house count passed in (12
    // here); an unknown or empty kind is never valid.
    const Case cases[] = {
        {"build", 0, true},  {"build", 27, true}, {"build", 28, false}, {"build", -1, false},
        {"house", 0, true},  {"house", 11, true}, {"house", 12, false}, {"castle", 0, false},
        {"", 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.valid, MessagePlaceValid(MessageKindOf(c.kind), c.place, 12)) << c.kind << " " << c.place;
    // Slot 2 is the lowest inactive index, so it is the one handed out.
    bool active[kMessageSlotCount] = {true, true, false, true};
    EXPECT_EQ(2, FreeMessageSlot(active));
    // With every slot active there is no free slot and -1 comes back.
    for (bool& a : active) a = true;
    EXPECT_EQ(-1, FreeMessageSlot(active));
}

namespace {

// The city from a new game's profile, its map open as a transition opens it.
class MMessagesCity : public flowtest::FlowWindowTest {
protected:
    // Init, Start and Open run in the order a transition uses; the error mark comes last so errors
    // from opening are not counted.
    void OpenCity() {
        _M_MAP::Init();
        _M_MAP::Start();
        _M_MAP::Open();
        env.MarkErrors();
    }
    // Counts the errors logged since the last mark whose text contains part anywhere.
    int ErrorsNaming(const std::string& part) {
        int n = 0;
        for (const std::string& e : env.NewErrors())
            if (e.find(part) != std::string::npos) ++n;
        return n;
    }
    void TearDown() override {
        // Tests set build slots to built, so every slot is reset before the next test; the last
        // test also calls this between its cases.
        for (int i = 0; i < kBuildSlots; ++i) BuildSlot(i) = _M_BUILD();
        FlowWindowTest::TearDown();
    }
    // The foot a building's picture stands on: its centre lies half the
    // picture's height (84 for a first stage, 104 for a second) above.
    static float Foot(int place) {
        // A second stage is told by its id ending in '2', as in "mill_2". A first stage whose
        // centre y is 300 has its foot at 342.
        const bool second = BuildSlot(place).id.back() == '2';
        return BuildSlot(place).pos_center[1] + (second ? 52.0f : 42.0f);
    }
};

}  // namespace

TEST_F(MMessagesCity, SavedMessagesComeBackInPlaceAndTheOldestOpensFirst) {
    Begin(3);
    OpenCity();
    _M_MESSAGES::Add("build", 4, "first_harvest", false);
    _M_MESSAGES::Add("build", 26, "oracle_dream", true);
    _M_MESSAGES::Add("build", 1, "med", false);
    // The first message read frees slot 0; the next one takes it with a newer stamp.
    _M_MESSAGES::Slot(0).Open(false);
    // Closing window 40 after reading ends that message, so slot 0 is free for the next Add.
    CloseWindow(40);
    _M_MESSAGES::Add("build", 2, "med", false);
    const _PROFILE saved = Profile();
    // Four messages were added in all, and the saved counter reads 4.
    EXPECT_EQ(4, saved.msg_last_guin);

    // Loading a blank profile must clear every slot; otherwise the second Load could pass on
    // leftovers rather than on the saved data.
    Profile() = _PROFILE();
    _M_MESSAGES::Load();
    EXPECT_FALSE(_M_MESSAGES::IsAnyActive());
    Profile() = saved;
    _M_MESSAGES::Load();
    // Slot 1's message was added delayed, yet after loading it has no delay like the others.
    for (int i = 0; i < 3; ++i) {
        const _M_MSG& m = _M_MESSAGES::Slot(i);
        EXPECT_TRUE(m.active);
        EXPECT_TRUE(m.appearPending);
        EXPECT_EQ(0, m.appearDelay) << "a loaded sign shows at once";
        EXPECT_TRUE(m.onSite) << "none of the buildings stands";
        EXPECT_EQ(BuildSlot(m.place).pos_center[0], m.x);
        EXPECT_FLOAT_EQ(Foot(m.place) + kSiteSignBelowFoot, m.y);
    }
    // Slot 0 now holds the message added last, at place 2, not the one that was read.
    EXPECT_EQ(2, _M_MESSAGES::Slot(0).place);
    // The oldest is the one in slot 1 (stamp 1), not slot 0 (stamp 3).
    ASSERT_TRUE(_M_MESSAGES::OpenFirst());
    EXPECT_TRUE(IsWindowOpen(40));
    EXPECT_TRUE(_A40_MESSAGE::BeforePlay());
    EXPECT_EQ("oracle_dream", _A40_MESSAGE::ContentName());
    EXPECT_FALSE(_M_MESSAGES::Slot(1).active);
    EXPECT_FALSE(Profile().is_msg[1]);
    EXPECT_EQ("", Profile().msg_name[1]);
    EXPECT_EQ(4, Profile().msg_last_guin);
    EXPECT_TRUE(env.NewErrors().empty());
}

// A house's message stands over the house's centre, comes back there from
// the profile, and its window flies in from there; a house the city lacks
// is refused.
TEST_F(MMessagesCity, AHouseMessageStandsOverItsHouse) {
    Begin(3);
    OpenCity();
    const _M_HOUSES& houses = CityHouses();
    ASSERT_GE(houses.house_count, 3);
    const int last = houses.house_count - 1;
    // Houses 2 and the last one both exist because the count was asserted to be at least 3.
    _M_MESSAGES::Add("house", 2, "first_harvest", false);
    _M_MESSAGES::Add("house", last, "oracle_dream", false);
    const _PROFILE saved = Profile();
    Profile() = _PROFILE();
    _M_MESSAGES::Load();
    Profile() = saved;
    _M_MESSAGES::Load();
    const int houseOf[2] = {2, last};
    for (int i = 0; i < 2; ++i) {
        const _M_MSG& m = _M_MESSAGES::Slot(i);
        ASSERT_TRUE(m.active) << i;
        EXPECT_EQ(houseOf[i], m.place);
        // A non-zero x keeps the comparison from passing against an unplaced, all-zero centre.
        EXPECT_NE(0.0f, houses.center[houseOf[i]][0]) << "the house has a place";
        EXPECT_FLOAT_EQ(houses.center[houseOf[i]][0], m.x) << i;
        EXPECT_FLOAT_EQ(houses.center[houseOf[i]][1], m.y) << i;
    }
    // Distinct centres show that each sign follows its own house and not one shared spot.
    EXPECT_NE(houses.center[2][0], houses.center[last][0]);
    ASSERT_TRUE(_M_MESSAGES::OpenFirst());
    EXPECT_EQ("first_harvest", _A40_MESSAGE::ContentName());
    // The message window's shadow starts at the house centre, so the window flies in from the
    // sign.
    const hgeVector from = _A40_MESSAGE::Frame().shadow->GetPosition();
    EXPECT_FLOAT_EQ(houses.center[2][0], from.x);
    EXPECT_FLOAT_EQ(houses.center[2][1], from.y);
    EXPECT_TRUE(env.NewErrors().empty());
    // house_count is one past the last house, so it is refused with exactly one error.
    _M_MESSAGES::Add("house", houses.house_count, "nowhere", false);
    EXPECT_EQ(1, ErrorsNaming("no such place"));
}

TEST_F(MMessagesCity, ADelayedSignShowsAfterTheMapsPauseAndNeverInBuyMode) {
    Begin(100);
    OpenCity();
    OpenWindow(29);
    _M_MESSAGES::Add("build", 0, "med", true);
    const _M_MSG& m = _M_MESSAGES::Slot(0);
    // A delayed Add waits 1500 ms before the sign may show.
    EXPECT_EQ(1500, m.appearDelay);
    long shownAt = -1;
    // Records the first frame at which the sign is shown.
    Play([&](long f) {
        if (shownAt < 0 && m.Shown()) shownAt = f;
    });
    // 20 ms frames: 1500 ms have passed after frame 75, the sign shows once they are exceeded.
    EXPECT_GE(shownAt, 75);
    EXPECT_LE(shownAt, 78);

    DrawList().Flush([](const p_engine::NodePtr&) {});
    _M_MESSAGES::Render();
    EXPECT_EQ(2, DrawList().Pending()) << "the sign and the mill's site";
    DrawList().Flush([](const p_engine::NodePtr&) {});
    OpenWindow(3);
    // In buy mode Render draws nothing. The mode is static, so it is set back afterwards to keep
    // it from leaking into later tests.
    _A3_MAP::mode = _A3_MAP::kBuyMode;
    _M_MESSAGES::Render();
    EXPECT_EQ(0, DrawList().Pending());
    _A3_MAP::mode = _A3_MAP::kMainMode;
}

TEST_F(MMessagesCity, DamagedSlotsAreDroppedAndAnEleventhMessageIsSaid) {
    Begin(3);
    // Slot 0 names build place 99 and slot 1 names the unknown kind "tower"; only slot 2 is well
    // formed.
    Profile().is_msg[0] = true;
    Profile().msg_place_name[0] = "build";
    Profile().msg_place_num[0] = 99;
    Profile().is_msg[1] = true;
    Profile().msg_place_name[1] = "tower";
    Profile().is_msg[2] = true;
    Profile().msg_place_name[2] = "build";
    Profile().msg_place_num[2] = 3;
    Profile().msg_name[2] = "med";
    Profile().msg_guin[2] = 6;
    _M_MAP::Init();
    EXPECT_EQ(2, ErrorsNaming("which the city lacks"));
    EXPECT_FALSE(_M_MESSAGES::Slot(0).active);
    EXPECT_FALSE(Profile().is_msg[0]);
    EXPECT_FALSE(Profile().is_msg[1]);
    EXPECT_TRUE(_M_MESSAGES::Slot(2).active);
    EXPECT_EQ(3, _M_MESSAGES::Slot(2).place);

    env.MarkErrors();
    // With slot 2 still waiting, these nine make ten messages, and no line is logged yet.
    for (int i = 0; i < 9; ++i) _M_MESSAGES::Add("build", i, "med", false);
    EXPECT_EQ(0, env.CountLines("ten messages wait"));
    // The eleventh is logged by name as an ordinary line, not as an error.
    _M_MESSAGES::Add("build", 20, "eleventh", false);
    EXPECT_EQ(1, env.CountLines("ten messages wait; message \"eleventh\""));
    EXPECT_TRUE(env.NewErrors().empty());
    // House 40 is beyond the city's houses and is refused.
    _M_MESSAGES::Add("house", 40, "nowhere", false);
    EXPECT_EQ(1, ErrorsNaming("no such place"));
}

// A message about a building stands planted in the building's staked-out
// site, drawn by depth at the building's foot, until a building of its kind
// (either stage) stands; then the site goes and the sign floats over it.
TEST_F(MMessagesCity, ASignStandsOnItsBuildingsSiteUntilTheBuildingStands) {
    // Slot indices into the build table; the asserts below check the ids they hold.
    constexpr int kMill1 = 0, kMill2 = 1, kBarn1 = 2, kOracle = 26;
    struct Case {
        const char* what;
        const char* kind;
        int place;
        int built;  // a slot bought before the message, or -1
        bool onSite;
    };
    const Case cases[] = {
        {"not bought", "build", kMill1, -1, true},
        {"bought", "build", kMill1, kMill1, false},
        {"second stage standing", "build", kMill1, kMill2, false},
        {"first stage standing, message at the second", "build", kMill2, kMill1, false},
        {"another building bought", "build", kMill1, kBarn1, true},
        {"the oracle", "build", kOracle, -1, true},
        {"a house", "house", 1, -1, false},
    };
    // Each case after the first gets a fresh fixture through TearDown and SetUp, so built flags
    // and messages from one case do not carry over.
    bool first = true;
    for (const Case& c : cases) {
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        Begin(100);
        OpenCity();
        OpenWindow(29);
        ASSERT_EQ("mill_1", BuildSlot(kMill1).id);
        ASSERT_EQ("mill_2", BuildSlot(kMill2).id);
        ASSERT_EQ("oracle_1", BuildSlot(kOracle).id);
        // The building stands before the message is added, so the sign starts off its site.
        if (c.built >= 0) BuildSlot(c.built).built = true;
        _M_MESSAGES::Add(c.kind, c.place, "med", false);
        const _M_MSG& m = _M_MESSAGES::Slot(0);
        Play([](long) {});
        ASSERT_TRUE(m.Shown()) << c.what;
        EXPECT_EQ(c.onSite, m.onSite) << c.what;
        float x = 0, y = 0;
        if (std::string(c.kind) == "house") {
            ASSERT_TRUE(HouseCenter(c.place, &x, &y));
        } else {
            x = BuildSlot(c.place).pos_center[0];
            // On its site the sign stands below the foot; once the building stands it floats at
            // the building's centre.
            y = c.onSite ? Foot(c.place) + kSiteSignBelowFoot : BuildSlot(c.place).pos_center[1];
        }
        EXPECT_FLOAT_EQ(x, m.x) << c.what;
        EXPECT_FLOAT_EQ(y, m.y) << c.what;
        // The site is drawn with the sign, on the foot's row.
        DrawList().Flush([](const p_engine::NodePtr&) {});
        _M_MESSAGES::Render();
        // A sign on its site draws two nodes, the sign and the site; a floating sign draws one.
        EXPECT_EQ(c.onSite ? 2 : 1, DrawList().Pending()) << c.what;
        DrawList().Flush([](const p_engine::NodePtr&) {});

        // Bought while the sign waits: the sign moves over the building.
        if (c.onSite && std::string(c.kind) == "build") {
            BuildSlot(c.place).built = true;
            // One 20 ms update is enough to notice the building and move the sign over it.
            _M_MESSAGES::Slot(0).Update(20);
            EXPECT_FALSE(m.onSite) << c.what;
            EXPECT_FLOAT_EQ(BuildSlot(c.place).pos_center[1], m.y) << c.what;
            _M_MESSAGES::Render();
            EXPECT_EQ(1, DrawList().Pending()) << c.what;
            DrawList().Flush([](const p_engine::NodePtr&) {});
        }
    }
}
