#include "game/windows/city/a47_end.h"

#include <gtest/gtest.h>

#include "game/city/m_build.h"
#include "game/city/m_map.h"
#include "game/windows/city/a3_map.h"
#include "game/windows/front/a31_view.h"
#include "game/windows/level/flow_window_fixture.h"

using namespace game;

namespace {

// View mode over the city, as the map's View button leaves it.
class A47EndTest : public flowtest::FlowWindowTest {
protected:
    void OpenView(long frames) {
        Begin(frames);
        _M_MAP::Init();
        _M_MAP::Start();
        _M_MAP::Open();
        _A3_MAP::Open();
        _A31_VIEW::Open(_A31_VIEW::kFromCityMap);
        env.MarkErrors();
    }
    void TearDown() override {
        for (int i = 0; i < kBuildSlots; ++i) BuildSlot(i) = _M_BUILD();
        FlowWindowTest::TearDown();
    }
};

}  // namespace

// The end message holds view mode and the city while it is open, gives
// both back when it has closed, and opens again at once.
TEST_F(A47EndTest, HoldsViewModeAndGivesItBack) {
    OpenView(120);
    _A47_END::Open();
    EXPECT_TRUE(_A31_VIEW::popupFlag);
    EXPECT_FALSE(_M_MAP::IsInputEnabled());
    EXPECT_FALSE(_A47_END::Message().empty());
    long closedAt = -1, reopenedAt = -1;
    Play([&](long frame) {
        Key(flowtest::kEscape, frame % 2 == 0);
        if (closedAt < 0 && IsWindowClosed(47)) {
            closedAt = frame;
            EXPECT_FALSE(_A31_VIEW::popupFlag);
            EXPECT_TRUE(_M_MAP::IsInputEnabled());
            EXPECT_TRUE(IsWindowOpen(31));
            _A47_END::Open();
            if (IsWindowOpen(47) && _A31_VIEW::popupFlag) reopenedAt = frame;
        }
    });
    // Escape, let go every other frame, waits for both appear steps.
    EXPECT_GT(closedAt, 30);
    ASSERT_GT(reopenedAt, 0);
    EXPECT_TRUE(env.NewErrors().empty());
}
