/*
 * Tests the GUI button. One Lua setup for the whole suite defines a one-pixel face image, a
 * caption node, eight FX and two buttons, one with caption text and one without. Each test makes a
 * button and steps it frame by frame through the headless graphics layer. A step moves the mouse,
 * may set the left button, then runs UpdateInput and Control. The tests then check which look is
 * visible, which callbacks ran, which FX each holder carries and how the child tree is stacked.
 * Make, Step and FxIds all share the global input state, so SetUp releases the button and resets
 * input before each test.
 */
#include "engine/p_gui_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_fnt.h"
#include "engine/p_gui_factory.h"
#include "engine/p_input.h"
#include "engine/p_lua.h"
#include "engine/p_text_node.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/headless_engine.h"

using namespace p_engine;
using Gui::Button;

namespace {

// The buttons are 100 by 40 about (200, 200), so they span x 150 to 250 and y 180 to 220; the in
// point is their centre and the out point lies well clear of them.
constexpr float kInX = 200, kInY = 200, kOutX = 500, kOutY = 500;

class GuiButton : public testsupport::EngineSuite {
protected:
    static void SetUpTestSuite() {
        // The loop gives all eight FX the same table, so only their ids differ; the _in ones are
        // the cover set and the _out ones the uncover set. Every visual slot uses t_face and every
        // text slot uses t_cap, so looks can be told apart only by which group is visible.
        StartSuite(R"(
            IMAGES.t_px = { tex = "null_texture", x = 0, y = 0, w = 1, h = 1, hot_spot = { 0, 0 } }
            NODES.t_face = { type = 1, id = "t_face", image = "t_px", node_data = at(0, 0) }
            NODES.t_cap = { type = 4, id = "t_cap", font = "font_small", text = "descriptor text",
                            node_data = at(0, 0) }
            for _, id in ipairs({ "nv_in", "nt_in", "cv_in", "ct_in", "nv_out", "nt_out", "cv_out", "ct_out" }) do
                FX["t_" .. id] = { stopflags = 1, lifetime = 100, pos = { 0, 0, -1000, -1000 } }
            end
            local function button(id, text)
                GUI[id] = { type = 1, id = id, width = 100, height = 40, node_data = at(200, 200),
                    constant_node = "t_face", normal_visual = "t_face", cover_visual = "t_face",
                    normal_text = "t_cap", cover_text = "t_cap", pressed_visual = "t_face",
                    pressed_text = "t_cap",
                    fx_normal_cover = "t_nv_in", fx_txt_normal_cover = "t_nt_in",
                    fx_cover_cover = "t_cv_in", fx_txt_cover_cover = "t_ct_in",
                    fx_normal_uncover = "t_nv_out", fx_txt_normal_uncover = "t_nt_out",
                    fx_cover_uncover = "t_cv_out", fx_txt_cover_uncover = "t_ct_out", text = text }
            end
            button("t_button", "Play")
            button("t_bare_button", nil)
        )", "gui button test");
    }
    // The left button is released before the base SetUp, so a press left by the previous test
    // cannot reach this one.
    void SetUp() override {
        ResetInput();
        Gfx().SetKey(platform::kKeyLButton, false);
        EngineSuite::SetUp();
    }

    // A button placed on screen whose first step (with the mouse away) is done.
    static Gui::ButtonPtr Make(const std::string& id) {
        // The first step with the mouse outside gives the button its hit rectangle, which a later
        // step tests against. Without it, the first frame of a case could not count as over the
        // button.
        auto b = std::dynamic_pointer_cast<Button>(CreateGuiElement(id));
        b->UpdateTransform(true);
        Step(*b, false, -1);
        return b;
    }

    // A left of -1 leaves the key as it is, 0 releases it and 1 presses it. The mouse and key are
    // set before UpdateInput so that Control sees this frame's input.
    static void Step(Button& b, bool over, int left) {
        Gfx().MoveMouse(over ? kInX : kOutX, over ? kInY : kOutY);
        if (left >= 0) Gfx().SetKey(platform::kKeyLButton, left == 1);
        UpdateInput();
        b.Control();
    }

    // Ids come out in Holder order 0 to kHolderCount - 1, and the hover test compares them with
    // lists in that same order.
    static std::vector<std::string> FxIds(const Button& b) {
        std::vector<std::string> ids;
        for (int h = 0; h < Button::kHolderCount; ++h)
            ids.push_back(b.GetHolder(static_cast<Button::Holder>(h))->GetFx()->GetId());
        return ids;
    }
};

// One frame of the table-driven click test. The six constants pair over or outside with pressed,
// unchanged or released.
struct Input {
    bool over;
    int left;  // -1 unchanged, 0 up, 1 down
};
constexpr Input kInDown{true, 1}, kIn{true, -1}, kInUp{true, 0};
constexpr Input kOutDown{false, 1}, kOut{false, -1}, kOutUp{false, 0};

}  // namespace

TEST_F(GuiButton, ClickNeedsPressStayAndReleaseOverIt) {
    struct Case {
        const char* what;
        std::vector<Input> frames;
        std::string looks;  // after each frame: P pressed look, N normal look
        int presses, clicks;
    };
    // The looks string has one letter per frame. In the case of a press outside, then entering and
    // releasing, the press never began over the button, so there is no press, no click and no
    // pressed look. Leaving while held drops the pressed look, and coming back with the key still
    // down does not bring it back.
    const Case cases[] = {
        {"press and release over it", {kIn, kInDown, kIn, kInUp}, "NPPN", 1, 1},
        {"enter and press in one frame", {kInDown, kInUp}, "PN", 1, 1},
        {"press, leave, release outside", {kInDown, kOut, kOutUp}, "PNN", 1, 0},
        {"press, leave, come back, release over it", {kInDown, kOut, kIn, kInUp}, "PNNN", 1, 0},
        {"press outside, enter, release over it", {kOutDown, kIn, kInUp}, "NNN", 0, 0},
        {"two clicks", {kInDown, kInUp, kInDown, kInUp}, "PNPN", 2, 2},
        {"held on", {kInDown, kIn, kIn, kIn}, "PPPP", 1, 0},
        {"released outside, pressed again over it", {kInDown, kOut, kOutUp, kIn, kInDown, kInUp}, "PNNNPN", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new button and a released key. The callbacks capture b and the counters
        // by reference, so they stay inside the loop body.
        ResetInput();
        Gfx().SetKey(platform::kKeyLButton, false);
        Gui::ButtonPtr b = Make("t_button");
        int presses = 0, clicks = 0;
        b->SetOnPress([&](Button* self) {
            EXPECT_EQ(b.get(), self);
            ++presses;
        });
        b->SetOnClick([&](Button* self) {
            EXPECT_EQ(b.get(), self);
            // This checks the order inside the step: the normal look is restored before the click
            // callback runs.
            EXPECT_TRUE(b->GetNormalGroup()->IsVisible()) << "the normal look is back before the click runs";
            ++clicks;
        });
        std::string looks;
        for (const Input& in : c.frames) {
            Step(*b, in.over, in.left);
            const bool pressed = b->GetPressedGroup()->IsVisible();
            // In every frame exactly one of the two groups is visible, and the pressed look
            // matches IsHeld.
            EXPECT_NE(pressed, b->GetNormalGroup()->IsVisible());
            EXPECT_EQ(pressed, b->IsHeld());
            looks += pressed ? 'P' : 'N';
        }
        EXPECT_EQ(c.looks, looks);
        EXPECT_EQ(c.presses, presses);
        EXPECT_EQ(c.clicks, clicks);
    }
    EXPECT_EQ(0u, NewErrors().size());
}

TEST_F(GuiButton, HoverFxStartWhenTheMouseEntersAndLeaves) {
    Gui::ButtonPtr b = Make("t_button");
    const std::vector<std::string> cover = {"t_nv_in", "t_nt_in", "t_cv_in", "t_ct_in"};
    const std::vector<std::string> uncover = {"t_nv_out", "t_nt_out", "t_cv_out", "t_ct_out"};
    // Built: each holder holds the first values of its cover FX, stopped.
    EXPECT_EQ(cover, FxIds(*b));
    for (int h = 0; h < Button::kHolderCount; ++h)
        EXPECT_TRUE(b->GetHolder(static_cast<Button::Holder>(h))->GetFx()->IsStopped());
    EXPECT_FALSE(b->IsCoverFxRunning());

    // Entering starts the cover FX at once, while each holder keeps the same cover FX ids.
    Step(*b, true, -1);
    EXPECT_EQ(cover, FxIds(*b));
    EXPECT_FALSE(b->GetHolder(Button::kCoverVisual)->GetFx()->IsStopped());
    EXPECT_TRUE(b->IsCoverFxRunning());
    Step(*b, true, -1);
    EXPECT_TRUE(b->IsCoverFxRunning());

    // Left in the next frame: the uncover FX start at once, cover FX unfinished.
    Step(*b, false, -1);
    EXPECT_EQ(uncover, FxIds(*b));
    EXPECT_FALSE(b->IsCoverFxRunning());
    EXPECT_FALSE(b->GetHolder(Button::kNormalVisual)->GetFx()->IsStopped());
    EXPECT_EQ(0u, NewErrors().size());
}

TEST_F(GuiButton, CaptionsAndTree) {
    Gui::ButtonPtr bare = Make("t_bare_button");
    // The bare button still has all three captions, and they stay empty even though t_cap carries
    // text of its own.
    for (const auto& text : {bare->GetNormalText(), bare->GetCoverText(), bare->GetPressedText()}) {
        ASSERT_TRUE(text);
        EXPECT_TRUE(text->GetText().empty()) << "no `text`: empty captions, whatever the nodes say";
    }

    Gui::ButtonPtr b = Make("t_button");
    EXPECT_EQ(u"Play", b->GetPressedText()->GetText());
    Step(*b, true, -1);
    // SetText takes UTF-8, and the same caption reaches all three text nodes as UTF-16.
    b->SetText("Играть");
    for (const auto& text : {b->GetNormalText(), b->GetCoverText(), b->GetPressedText()})
        EXPECT_EQ(u"Играть", text->GetText());
    EXPECT_TRUE(b->IsCoverFxRunning()) << "a new caption leaves the hover state alone";

    // Constant node, then the pressed look, then the normal look with the
    // hover parts over the normal ones.
    ASSERT_EQ(3, b->GetChildCount());
    EXPECT_EQ(b->GetPressedGroup(), b->GetChild(1));
    EXPECT_EQ(b->GetNormalGroup(), b->GetChild(2));
    // Holders run normal visual, normal text, cover visual, cover text, so the z values 0, 1.0,
    // 0.5 and 1.5 put each text above each visual and each cover part above its normal part. The
    // pressed parts, at 2.0 and 2.5, sit above all of them.
    const float holderZ[] = {0, 1.0f, 0.5f, 1.5f};
    for (int h = 0; h < Button::kHolderCount; ++h) {
        EXPECT_EQ(b->GetHolder(static_cast<Button::Holder>(h)), b->GetNormalGroup()->GetChild(h));
        EXPECT_FLOAT_EQ(holderZ[h], b->GetNormalGroup()->GetChild(h)->GetZ());
    }
    EXPECT_FLOAT_EQ(2.0f, b->GetPressedGroup()->GetChild(0)->GetZ());
    EXPECT_EQ(b->GetPressedText(), b->GetPressedGroup()->GetChild(1));
    EXPECT_FLOAT_EQ(2.5f, b->GetPressedText()->GetZ());
    EXPECT_EQ(0u, NewErrors().size());
}
