/*
 * Tests the building info window (32). It covers the pure helpers that pick the resource icons and
 * build position keys, and flows over the opened city map. The flows check how a second level's
 * icons include its first level's yields. They also check how opening and closing the window holds
 * and then hands back the map's or the view panel's input.
 */
#include "game/windows/city/a32_buildinfo.h"

#include <gtest/gtest.h>

#include "game/city/m_build.h"
#include "game/city/m_map.h"
#include "game/windows/city/a3_map.h"
#include "game/windows/front/a31_view.h"
#include "game/windows/level/flow_window_fixture.h"

using namespace game;

using Kinds = std::vector<std::string>;

TEST(A32BuildInfo, IconsShowTheKindsAboveZeroInTheirOrder) {
    struct Case {
        int food, defence, culture;
        Kinds kinds;
    } cases[] = {
        {5, 0, 0, {"food"}},
        {5, 0, 2, {"food", "culture"}},
        {0, 3, 0, {"defence"}},
        {1, 1, 1, {"food", "defence", "culture"}},
        {0, 0, 0, {}},
        {-4, 0, 0, {}},
    };
    // Only positive amounts give an icon, always in food, defence, culture order; zero and
    // negative amounts are dropped.
    for (const Case& c : cases)
        EXPECT_EQ(c.kinds, _A32_BUILDINFO::IconKinds(c.food, c.defence, c.culture))
            << c.food << " " << c.defence << " " << c.culture;
    // The second argument comes first in the key: (1, 2) reads "pos_2_1".
    EXPECT_EQ("res_icon_pos_2_1", _A32_BUILDINFO::IconPosKey(1, 2));
    EXPECT_EQ("res_icon_pos_3_3", _A32_BUILDINFO::IconPosKey(3, 3));
}

namespace {

class A32BuildInfoTest : public flowtest::FlowWindowTest {
protected:
    void OpenMap(long frames) {
        Begin(frames);
        _M_MAP::Init();
        _M_MAP::Start();
        _M_MAP::Open();
        _A3_MAP::Open();
        env.MarkErrors();
    }
    // Looks a slot up by building id, so tests can set yields by name.
    static _M_BUILD& Slot(const char* id) { return BuildSlot(_M_MAP::GetBuildIndex(id)); }
    void TearDown() override {
        for (int i = 0; i < kBuildSlots; ++i) BuildSlot(i) = _M_BUILD();
        FlowWindowTest::TearDown();
    }
};

}  // namespace

// A second level counts what its first level yields too.
TEST_F(A32BuildInfoTest, ASecondLevelShowsTheKindsOfItsFirst) {
    OpenMap(5);
    Slot("theatre_1").res_food = 0;
    Slot("theatre_1").res_defence = 0;
    Slot("theatre_1").res_joy = 4;
    Slot("theatre_2").res_food = 2;
    Slot("theatre_2").res_defence = 0;
    Slot("theatre_2").res_joy = 0;
    _A32_BUILDINFO::Open(_M_MAP::GetBuildIndex("theatre_2"));
    // theatre_1 brings culture (res_joy 4) and theatre_2 brings food (2). Food comes first in the
    // order, culture second, and the unused third place shows "noimage".
    EXPECT_EQ((Kinds{"res_icon_food_big", "res_icon_culture_big", "noimage"}), _A32_BUILDINFO::ShownIcons());
    EXPECT_TRUE(env.NewErrors().empty());
}

TEST_F(A32BuildInfoTest, OverTheMapItHoldsTheMapAndGivesItBack) {
    OpenMap(60);
    _A32_BUILDINFO::Open(0);
    // Opening over the map raises its pop-up flag and turns the map's input off; both come back
    // only after the closing started at frame 20 completes.
    EXPECT_TRUE(_A3_MAP::popupFlag);
    EXPECT_FALSE(_M_MAP::IsInputEnabled());
    bool closed = false;
    Play([&](long frame) {
        if (frame == 20) _A32_BUILDINFO::Close();
        if (frame > 20 && IsWindowClosed(32)) closed = true;
    });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(_A3_MAP::popupFlag);
    EXPECT_TRUE(_M_MAP::IsInputEnabled());
}

// Over view mode only the view panel gives way; the map's panels stay out.
TEST_F(A32BuildInfoTest, OverViewModeOnlyTheViewPanelGivesWay) {
    OpenMap(60);
    _A31_VIEW::Open(_A31_VIEW::kFromCityMap);
    ASSERT_TRUE(_A3_MAP::popupFlag);
    _A32_BUILDINFO::Open(0);
    // The view had already raised the map's flag; the info window raises only the view's flag and
    // lowers only that one when it closes.
    EXPECT_TRUE(_A31_VIEW::popupFlag);
    bool closed = false;
    Play([&](long frame) {
        if (frame == 20) _A32_BUILDINFO::Close();
        if (frame > 20 && IsWindowClosed(32)) closed = true;
    });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(_A31_VIEW::popupFlag);
    EXPECT_TRUE(_A3_MAP::popupFlag) << "view mode still holds the map interface";
}
