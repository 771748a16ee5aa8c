#include "game/windows/city/a38_festival.h"

#include <gtest/gtest.h>

#include "engine/p_core.h"
#include "engine/p_texture.h"
#include "game/city/m_build.h"
#include "game/city/m_firework.h"
#include "game/city/m_map.h"
#include "game/city/m_messages.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"
#include "game/windows/city/a3_map.h"
#include "game/windows/front/window_frame.h"
#include "game/windows/level/flow_window_fixture.h"

using namespace game;

namespace {

// The map interface over the city, as the new men's count leaves it when an
// upgrade of the castle is due.
class A38FestivalTest : public flowtest::FlowWindowTest {
protected:
    void OpenMap(long frames) {
        Begin(frames);
        _M_MAP::Init();
        _M_MAP::Start();
        _M_MAP::Open();
        _A3_MAP::Open();
        env.MarkErrors();
    }
    void TearDown() override {
        for (int i = 0; i < kBuildSlots; ++i) BuildSlot(i) = _M_BUILD();
        _M_MAP::CityCeleb().Stop();
        FlowWindowTest::TearDown();
    }
    static bool GroupLoaded() { return p_engine::FindTexture("atlas_a38") != nullptr; }
};

}  // namespace

// The festival starts the celebration behind it and holds the map; Escape
// while it appears does nothing; once shown, Escape closes it and leads to
// the castle, once; its closing frees its own pictures, gives the modal byte
// and the pop-up flag back and leaves the city's input off for the
// transition, and the celebration goes on.
TEST_F(A38FestivalTest, OpensTheCelebrationAndEveryCloseLeadsToTheCastle) {
    OpenMap(200);
    _A38_FESTIVAL::Open();
    EXPECT_TRUE(IsWindowOpen(38));
    EXPECT_TRUE(_A3_MAP::popupFlag);
    EXPECT_TRUE(ModalByte());
    EXPECT_FALSE(_M_MAP::IsInputEnabled());
    EXPECT_TRUE(_M_MAP::CityCeleb().active);
    EXPECT_TRUE(GroupLoaded());
    bool closedDuringAppear = false, transitionDuringAppear = false;
    long shownAt = -1, closedAt = -1;
    int startsSeen = 0;
    bool wasRunning = false;
    Play([&](long frame) {
        const bool appearing = _A38_FESTIVAL::Frame().appearing;
        if (frame == 1) Key(flowtest::kEscape, true);
        if (frame == 2) Key(flowtest::kEscape, false);
        if (frame == 3) {
            closedDuringAppear = _A38_FESTIVAL::Frame().closing;
            transitionDuringAppear = _TRANSITION::IsRunning();
        }
        if (shownAt < 0 && !appearing && frame > 3) {
            shownAt = frame;
            Key(flowtest::kEscape, true);
        }
        // Escape again while it closes starts nothing more.
        if (shownAt > 0 && frame == shownAt + 1) Key(flowtest::kEscape, false);
        if (shownAt > 0 && frame == shownAt + 2) Key(flowtest::kEscape, true);
        if (shownAt > 0 && frame == shownAt + 3) Key(flowtest::kEscape, false);
        const bool running = _TRANSITION::IsRunning();
        if (running && !wasRunning) ++startsSeen;
        wasRunning = running;
        if (closedAt < 0 && shownAt > 0 && !IsWindowOpen(38)) {
            closedAt = frame;
            EXPECT_FALSE(GroupLoaded());
            EXPECT_FALSE(ModalByte());
            EXPECT_FALSE(_A3_MAP::popupFlag);
            EXPECT_FALSE(_M_MAP::IsInputEnabled());
            EXPECT_TRUE(_M_MAP::CityCeleb().active);
        }
    });
    EXPECT_FALSE(closedDuringAppear);
    EXPECT_FALSE(transitionDuringAppear);
    ASSERT_GT(shownAt, 3);
    ASSERT_GT(closedAt, shownAt);
    EXPECT_EQ(15, _TRANSITION::GetCode());
    EXPECT_EQ(1, startsSeen);
    EXPECT_TRUE(IsWindowOpen(26)) << "the castle screen follows";
    EXPECT_TRUE(_M_MAP::CityCeleb().active);
}

// The celebration goes on until the player leaves the map for the next
// level: by the play button at once, or by the closing of the message the
// play button shows first.
TEST_F(A38FestivalTest, TheCelebrationStopsWhenThePlayerLeavesForTheLevel) {
    OpenMap(200);
    _M_MAP::StartCelebration();
    _M_MESSAGES::Add("build", 4, "first_harvest", false);
    _A3_MAP::OnPlay();
    ASSERT_TRUE(IsWindowOpen(40)) << "the waiting message shows first";
    EXPECT_TRUE(_M_MAP::CityCeleb().active);
    long stoppedAt = -1;
    Play([&](long frame) {
        Key(flowtest::kEscape, frame % 2 == 0);
        if (stoppedAt < 0 && !_M_MAP::CityCeleb().active) {
            stoppedAt = frame;
            EXPECT_FALSE(IsWindowOpen(40));
            EXPECT_EQ(14, _TRANSITION::GetCode());
            EXPECT_TRUE(_TRANSITION::IsRunning());
            // Before the level's transition reaches its mid-point.
            p_engine::RequestQuit();
        }
    });
    EXPECT_GT(stoppedAt, 0);

    // Without a waiting message the play button stops it at once.
    _TRANSITION::Reset();
    _M_MAP::StartCelebration();
    _A3_MAP::OnPlay();
    EXPECT_FALSE(_M_MAP::CityCeleb().active);
    EXPECT_EQ(14, _TRANSITION::GetCode());
    EXPECT_TRUE(env.NewErrors().empty());
}
