#include "game/shell/stand_in.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/p_core.h"
#include "engine/p_input.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/headless_engine.h"

using namespace game;

namespace {

class StandIn : public testsupport::HeadlessEngineTest {
protected:
    void SetUp() override {
        HeadlessEngineTest::SetUp();
        _STAND_IN::Reset();
        ClearWindowTable();
        p_engine::ResetInput();
    }
    void TearDown() override {
        _TRANSITION::Reset();
        ClearWindowTable();
        HeadlessEngineTest::TearDown();
    }
    // One frame: input sampled, the panels' control, then their drawing.
    void Frame(std::initializer_list<_STAND_IN::Panel*> panels) {
        p_engine::UpdateInput();
        for (_STAND_IN::Panel* p : panels)
            if (IsWindowOpen(p->Id())) p->Control();
        p_engine::GetGraphics()->BeginScene();
        for (_STAND_IN::Panel* p : panels)
            if (IsWindowOpen(p->Id())) p->Render();
        p_engine::GetGraphics()->EndScene();
    }
    // A button goes down in one frame and up in the next.
    void Click(float x, float y, std::initializer_list<_STAND_IN::Panel*> panels) {
        gfx().MoveMouse(x, y);
        gfx().SetKey(platform::kKeyLButton, true);
        Frame(panels);
        gfx().SetKey(platform::kKeyLButton, false);
        Frame(panels);
    }
    static platform::HeadlessGraphics& gfx() { return *platform::CurrentHeadless(); }

    std::string ran;
};

}  // namespace

// Two panels at the same place: only the one opened last takes the click;
// Escape takes the way marked for it; every window says once that it is a
// stand-in.
TEST_F(StandIn, OnlyThePanelOpenedLastTakesInput) {
    _STAND_IN::Panel below(3, "Below", {{"Next", [&] { ran += "next;"; }}, {"Back", [&] { ran += "back;"; }, true}});
    _STAND_IN::Panel above(45, "Above", {{"OK", [&] { ran += "ok;"; CloseWindow(45); }, true}});
    OpenWindow(3);
    Frame({&below, &above});
    OpenWindow(45);
    Frame({&below, &above});
    EXPECT_EQ(45, _STAND_IN::TopPanel());

    Click(below.ButtonX(), below.ButtonY(0), {&below, &above});
    EXPECT_EQ("ok;", ran) << "the panel under it stays put";
    EXPECT_EQ(3, _STAND_IN::TopPanel());

    Click(below.ButtonX(), below.ButtonY(0), {&below, &above});
    Click(below.ButtonX() + 400, below.ButtonY(0), {&below, &above});  // beside the buttons
    gfx().SetKey(platform::kKeyEscape, true);
    gfx().SetKey(platform::kKeyEscape, false);
    Frame({&below, &above});  // a quick tap: down in this frame
    Frame({&below, &above});  // and up in this one
    EXPECT_EQ("ok;next;back;", ran);

    EXPECT_EQ(1, env.CountLines("window 3 (Below) is a stand-in"));
    EXPECT_EQ(1, env.CountLines("window 45 (Above) is a stand-in"));
    EXPECT_TRUE(env.NewErrors().empty());
}

// The panel is drawn: a plain screen a player can read, not a black frame.
TEST_F(StandIn, PanelAndGroundAreDrawn) {
    _STAND_IN::Panel ground(29, "Ground");
    _STAND_IN::Panel panel(45, "Panel", {{"OK", nullptr, true}});
    OpenWindow(29);
    Frame({&ground});
    EXPECT_NE(0xFF000000u, gfx().PixelAt(100, 700)) << "the ground covers the screen";
    OpenWindow(45);
    gfx().MoveMouse(0, 0);
    Frame({&ground, &panel});
    const uint32_t face = gfx().PixelAt(static_cast<int>(panel.ButtonX()) - 140, static_cast<int>(panel.ButtonY(0)));
    gfx().MoveMouse(panel.ButtonX(), panel.ButtonY(0));
    Frame({&ground, &panel});
    const uint32_t lit = gfx().PixelAt(static_cast<int>(panel.ButtonX()) - 140, static_cast<int>(panel.ButtonY(0)));
    EXPECT_NE(face, lit) << "the button under the mouse lights up";
    EXPECT_NE(gfx().PixelAt(100, 700), gfx().PixelAt(512, 560)) << "the panel stands out of the veil";
}

// While a transition uncovers the screen a new one cannot start, so the
// panel's ways could not run: its button does not light and a click does
// nothing; once the screen is uncovered the lit button takes the first click.
TEST_F(StandIn, AButtonLightsOnlyWhenItTakesTheClick) {
    _STAND_IN::Panel panel(3, "Panel", {{"Next", [&] { ran += "next;"; }}});
    OpenWindow(3);
    const int x = static_cast<int>(panel.ButtonX()) - 140, y = static_cast<int>(panel.ButtonY(0));
    gfx().MoveMouse(0, 0);
    Frame({&panel});
    const uint32_t face = gfx().PixelAt(x, y);

    _TRANSITION::Start(0);  // uncovers at once
    ASSERT_TRUE(_TRANSITION::IsRunning() && !_TRANSITION::IsStarting());
    Click(panel.ButtonX(), panel.ButtonY(0), {&panel});
    EXPECT_EQ(face, gfx().PixelAt(x, y)) << "not lit while the click would be lost";
    EXPECT_EQ("", ran);

    _TRANSITION::Reset();
    Frame({&panel});
    EXPECT_NE(face, gfx().PixelAt(x, y)) << "lit once it takes clicks";
    Click(panel.ButtonX(), panel.ButtonY(0), {&panel});
    EXPECT_EQ("next;", ran) << "the first click after it lit";
}
