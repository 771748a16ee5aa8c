/*
 * Tests how the city map chooses its build and medal messages. ChooseBuildMessage picks at most
 * one building and one medal part from a chapter's built and posted flags, thresholds on
 * level_common, and the medal states. KeepBuildOpen filters and caps a chapter's list of building
 * ids. The city fixture then posts messages through the map interface. It checks that a level's
 * own message keeps the build message back, and that an extra level posts only build messages.
 */
#include "game/windows/city/a3_map_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/city/m_build.h"
#include "game/city/m_map.h"
#include "game/city/m_messages.h"
#include "game/shell/game_config.h"
#include "game/shell/level_session.h"
#include "game/windows/city/a3_map.h"
#include "game/windows/level/flow_window_fixture.h"

using namespace game;

namespace {

// A chapter's state in a line: the buildings built ("b"), those whose
// message was posted ("p"), and the medal parts ("0" not found, "1" waiting,
// "2" won), e.g. built "1 2", posted "1", medals "20".
struct Chapter {
    // Sizes match the 28 building ids and 5 medal parts the functions read.
    bool built[28] = {};
    bool posted[28] = {};
    int med[5] = {};
    Chapter(const std::vector<int>& b, const std::vector<int>& p, const std::string& medals) {
        for (int i : b) built[i] = true;
        for (int i : p) posted[i] = true;
        // Each medal character becomes its digit value, and characters past the fifth are ignored.
        for (size_t i = 0; i < medals.size() && i < 5; ++i) med[i] = medals[i] - '0';
    }
};

}  // namespace

TEST(A3MapMessages, OneBuildMessageAtATime) {
    const std::vector<int> open = {5, 1, 2};
    const std::vector<int> thresholds = {1, 3, 5};
    struct Case {
        const char* what;
        Chapter chapter;
        int levelCommon;
        int medParts;
        int building, medal;
    };
    // The threshold index follows the count already posted. With nothing posted, building 5 needs
    // level_common 1; once it is posted, building 1 needs 3. A medal part in state 1 blocks a new
    // message. The medal chosen is the first part in state 0, and parts past medParts are not
    // read, so "01" with one part still gives medal 0.
    const Case cases[] = {
        {"nothing built", Chapter({}, {}, "00"), 9, 2, -1, -1},
        {"built below the threshold", Chapter({5}, {}, "00"), 0, 2, -1, -1},
        {"threshold met exactly", Chapter({5}, {}, "00"), 1, 2, 5, 0},
        {"two built at once: list order", Chapter({1, 5}, {}, "00"), 1, 2, 5, 0},
        {"second message needs the second threshold", Chapter({1, 5}, {5}, "20"), 2, 2, -1, -1},
        {"second threshold met", Chapter({1, 5}, {5}, "20"), 3, 2, 1, 1},
        {"a medal part waits", Chapter({1, 5}, {5}, "10"), 3, 2, -1, -1},
        {"no medal part left", Chapter({1, 5}, {5}, "22"), 3, 2, -1, -1},
        {"a waiting part past the chapter's parts counts not", Chapter({5}, {}, "01"), 1, 1, 5, 0},
        {"built but not listed", Chapter({7}, {}, "00"), 9, 2, -1, -1},
    };
    for (const Case& c : cases) {
        const BuildMessageChoice r = ChooseBuildMessage(open, thresholds, c.chapter.built, c.chapter.posted,
                                                        c.levelCommon, c.chapter.med, c.medParts);
        EXPECT_EQ(c.building, r.building) << c.what;
        EXPECT_EQ(c.medal, r.medal) << c.what;
    }
    const Chapter all({1, 2, 5}, {}, "00");
    // With an empty list, no building can be chosen.
    EXPECT_EQ(-1, ChooseBuildMessage({}, {}, all.built, all.posted, 9, all.med, 2).building) << "empty list";
}

TEST(A3MapMessages, BuildOpenListsKeepBuildingsAndAtMostEight) {
    std::vector<std::string> refused;
    // Ids outside 0 to 27 are refused and named by their 1-based entry; the ids kept retain their
    // order.
    EXPECT_EQ((std::vector<int>{0, 27}), KeepBuildOpen({0, 28, -1, 27}, &refused));
    EXPECT_EQ((std::vector<std::string>{"entry 2 = 28", "entry 3 = -1"}), refused);
    refused.clear();
    const std::vector<int> kept = KeepBuildOpen({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, &refused);
    EXPECT_EQ(8u, kept.size());
    // Only the first eight entries are kept; entries 9 and 10 are refused.
    EXPECT_EQ((std::vector<std::string>{"entry 9 = 8", "entry 10 = 9"}), refused);
}

namespace {

class A3MapMessagesCity : public flowtest::FlowWindowTest {
protected:
    void OpenCity(const std::string& config = "") {
        Begin(3, config);
        _M_MAP::Init();
        _M_MAP::Start();
        _M_MAP::Open();
        env.MarkErrors();
    }
    void TearDown() override {
        for (int i = 0; i < kBuildSlots; ++i) BuildSlot(i) = _M_BUILD();
        FlowWindowTest::TearDown();
    }
};

}  // namespace

TEST_F(A3MapMessagesCity, TheLevelsOwnMessageKeepsTheBuildMessageBack) {
    OpenCity("levels_custom_msg.level_x = { is_msg = true, place_name = 'build', place_num = 3, msg_name = 'hello' }");
    Profile().chapter = 0;
    Profile().level_common = 9;  // the tutorial's medal part waits for its basic and reserve levels
    Profile().is_map_build[1] = true;
    _LEVEL_SESSION::levelId = "level_x";
    _A3_MAP::PostLevelMessages();
    // The level's own "hello" message takes the first board slot at place 3. Building 1's message
    // is held back: slot 1 stays empty and chapter_med[0] stays 0.
    EXPECT_EQ("hello", _M_MESSAGES::Slot(0).name);
    EXPECT_EQ(3, _M_MESSAGES::Slot(0).place);
    EXPECT_FALSE(_M_MESSAGES::Slot(1).active);
    EXPECT_EQ(0, Profile().chapter_med[0]);
    EXPECT_TRUE(env.NewErrors().empty());
}

TEST_F(A3MapMessagesCity, AnExtraLevelPostsOnlyBuildMessages) {
    OpenCity("levels_custom_msg.level_x = { is_msg = true, place_name = 'build', place_num = 3, msg_name = 'hello' }");
    Profile().chapter = 0;
    Profile().level_type = 2;
    Profile().level_common = 9;
    Profile().is_map_build[1] = true;
    _LEVEL_SESSION::levelId = "level_x";
    _A3_MAP::PostLevelMessages();
    // Level type 2 skips the level's own message: building 1's message is posted at once at place
    // 1, medal part 0 becomes waiting (1), and is_build_msg[1] is set.
    EXPECT_EQ("med", _M_MESSAGES::Slot(0).name);
    EXPECT_EQ(1, _M_MESSAGES::Slot(0).place);
    EXPECT_EQ(0, _M_MESSAGES::Slot(0).appearDelay);
    EXPECT_EQ(1, Profile().chapter_med[0]);
    EXPECT_TRUE(Profile().is_build_msg[1]);
    // The next call finds a message on the board: nothing more.
    Profile().is_map_build[2] = true;
    _A3_MAP::PostBuildMessages(true);
    EXPECT_FALSE(_M_MESSAGES::Slot(1).active);
}
