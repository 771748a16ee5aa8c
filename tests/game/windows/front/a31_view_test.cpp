#include "game/windows/front/a31_view.h"

#include <gtest/gtest.h>

#include "game/city/m_build.h"
#include "game/city/m_map.h"
#include "game/shell/intersects.h"
#include "game/windows/city/a3_map.h"
#include "game/windows/level/flow_window_fixture.h"

using namespace game;

namespace {

// The city with the map interface, view mode opened over it from the map;
// the panel hides after 100 ms outside its area.
class A31ViewTest : public flowtest::FlowWindowTest {
protected:
    void OpenView(long frames) {
        Begin(frames, "a31_view.show_time = 100");
        // The headless screen here is 800 x 600: the panel's area moved up.
        ASSERT_EQ(0, IntersectsState().DoString("a31_view.main = { nr = 1, rect = { { 12, 500, 200, 90 } } }", "test"));
        _M_MAP::Init();
        _M_MAP::Start();
        _M_MAP::Open();
        _A3_MAP::Open();
        Mouse(600, 400);
        _A31_VIEW::Open(_A31_VIEW::kFromCityMap);
    }
    static void Mouse(float x, float y) { platform::CurrentHeadless()->MoveMouse(x, y); }
    void TearDown() override {
        for (int i = 0; i < kBuildSlots; ++i) BuildSlot(i) = _M_BUILD();
        FlowWindowTest::TearDown();
    }
};

}  // namespace

TEST_F(A31ViewTest, JitterNeverBringsThePanelBackAMoveOfTwoPixelsDoes) {
    OpenView(200);
    long hiddenAt = -1, shownAgainAt = -1;
    bool shownDuringJitter = false;
    Play([&](long frame) {
        if (hiddenAt < 0) {
            if (!_A31_VIEW::PanelShown()) hiddenAt = frame;
            return;
        }
        const long t = frame - hiddenAt;
        if (t < 20) {
            // One pixel back and forth, and a fraction on the other axis.
            Mouse(600 + static_cast<float>(t % 2), 400.6f);
            if (_A31_VIEW::PanelShown()) shownDuringJitter = true;
        } else if (t == 20) {
            Mouse(603, 400);
        } else if (shownAgainAt < 0 && _A31_VIEW::PanelShown()) {
            shownAgainAt = frame;
        }
    });
    ASSERT_GT(hiddenAt, 0);
    EXPECT_FALSE(shownDuringJitter);
    EXPECT_GT(shownAgainAt, hiddenAt + 20);
}

// After a castle upgrade the map opens in view mode under the volley: a
// player who clicks without moving (a touchpad's tap) finds the back button.
TEST_F(A31ViewTest, AClickWithoutAMoveBringsThePanelBack) {
    OpenView(200);
    long hiddenAt = -1, shownAgainAt = -1;
    Play([&](long frame) {
        if (hiddenAt < 0) {
            if (!_A31_VIEW::PanelShown()) hiddenAt = frame;
            return;
        }
        const long t = frame - hiddenAt;
        // Pressed and let go on the same spot.
        if (t == 10) Key(flowtest::kLeftButton, true);
        if (t == 11) Key(flowtest::kLeftButton, false);
        if (t <= 11) {
            EXPECT_FALSE(_A31_VIEW::PanelShown()) << "shown before the click, frame " << frame;
        } else if (shownAgainAt < 0 && _A31_VIEW::PanelShown()) {
            shownAgainAt = frame;
        }
    });
    ASSERT_GT(hiddenAt, 0);
    // Within the frames the release takes to be seen.
    EXPECT_GT(shownAgainAt, hiddenAt + 11);
    EXPECT_LE(shownAgainAt, hiddenAt + 14);
    EXPECT_TRUE(IsWindowOpen(31));
}

TEST_F(A31ViewTest, RestingOnThePanelKeepsItMovingOutsideStillHidesIt) {
    OpenView(120);
    bool hiddenWhileResting = false, hiddenOutside = false;
    Play([&](long frame) {
        if (frame < 60) {
            Mouse(112, 540);  // on the panel's area
            if (!_A31_VIEW::PanelShown()) hiddenWhileResting = true;
        } else {
            // Moving around outside: the time outside still adds up.
            Mouse(500 + static_cast<float>((frame % 2) * 30), 300);
            if (!_A31_VIEW::PanelShown()) hiddenOutside = true;
        }
    });
    EXPECT_FALSE(hiddenWhileResting);
    EXPECT_TRUE(hiddenOutside);
}

TEST_F(A31ViewTest, EscapeDuringTheSlideInVanishesAndGivesTheMapBack) {
    OpenView(120);
    bool vanishingSeen = false;
    Play([&](long frame) {
        if (frame == 1) Key(platform::kKeyEscape, true);
        if (frame == 2) Key(platform::kKeyEscape, false);
        if (_A31_VIEW::Vanishing()) vanishingSeen = true;
    });
    EXPECT_TRUE(vanishingSeen);
    EXPECT_FALSE(IsWindowOpen(31));
    EXPECT_FALSE(_A3_MAP::popupFlag);
    EXPECT_TRUE(_M_MAP::IsInputEnabled());
}
