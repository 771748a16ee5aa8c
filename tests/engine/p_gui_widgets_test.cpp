/*
 * Tests the check box, list and slider widgets, each built from a Lua descriptor out of button
 * elements and driven one frame at a time with the headless mouse and left button. The checks
 * cover which part is visible, which values the change callbacks report, and where the slider's
 * handle and fill end up. Make builds an element and brings up its transforms, so its rectangles
 * are placed before the first step. Click is three such frames: move, press, release. FillWidth
 * reads the slider foreground's texture rectangle, whose origin and height stay those of t_bar
 * while only its width changes.
 */
#include "engine/p_gui_widgets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_gui_factory.h"
#include "engine/p_image_node.h"
#include "engine/p_input.h"
#include "engine/p_lua.h"
#include "engine/p_text_node.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/headless_engine.h"

using namespace p_engine;

namespace {

class GuiWidgets : public testsupport::EngineSuite {
protected:
    static void SetUpTestSuite() {
        // Every button face is the one-pixel t_px and every cover and uncover effect is t_still.
        // The check box sits at 100,100 with its label 40 to the right, and the list at 300,100
        // has arrows 60 to either side, at 240 and 360. Sliders sit at 500,300 and are 200 wide;
        // the handle is offset 3 down, and the track image t_bar is 200 by 10 starting at 4,6.
        // t_slider_flat has a single value and t_slider_wide spans the whole int range.
        StartSuite(R"(
            IMAGES.t_px = { tex = "null_texture", x = 0, y = 0, w = 1, h = 1, hot_spot = { 0, 0 } }
            IMAGES.t_bar = { tex = "null_texture", x = 4, y = 6, w = 200, h = 10, hot_spot = { 0, 5 } }
            NODES.t_face = { type = 1, id = "t_face", image = "t_px", node_data = at(0, 0) }
            NODES.t_track = { type = 1, id = "t_track", image = "t_bar", node_data = at(0, 0) }
            NODES.t_label = { type = 4, id = "t_label", font = "font_small", text = "own caption",
                              node_data = at(0, 0) }
            FX.t_still = { stopflags = 1, lifetime = 0, pos = { 0, 0, -1000, -1000 } }
            local function button(id, y)
                GUI[id] = { type = 1, id = id, width = 20, height = 20, node_data = at(0, y or 0),
                    normal_visual = "t_face", cover_visual = "t_face", pressed_visual = "t_face",
                    normal_text = "t_label", cover_text = "t_label", pressed_text = "t_label" }
                for _, k in ipairs({ "fx_normal_cover", "fx_txt_normal_cover", "fx_cover_cover",
                                     "fx_txt_cover_cover", "fx_normal_uncover", "fx_txt_normal_uncover",
                                     "fx_cover_uncover", "fx_txt_cover_uncover" }) do
                    GUI[id][k] = "t_still"
                end
            end
            button("t_box_on")
            button("t_box_off")
            button("t_arrow")
            button("t_handle", 3)
            GUI.t_check = { type = 4, id = "t_check", node_data = at(100, 100),
                            button_checked = { "t_box_on", at(0, 0) }, button_unchecked = { "t_box_off", at(0, 0) },
                            text = { "t_label", at(40, 0) } }
            local function list(id, captions)
                GUI[id] = { type = 2, id = id, node_data = at(300, 100), background = { "t_face", at(0, 0) },
                            button_left = { "t_arrow", at(-60, 0) }, button_right = { "t_arrow", at(60, 0) },
                            text = { "t_label", at(0, 0) }, caption = captions }
            end
            list("t_list", { "a", "b", "c" })
            list("t_list_empty", nil)
            local function slider(id, min, max)
                GUI[id] = { type = 3, id = id, width = 200, height = 20, node_data = at(500, 300),
                            button = "t_handle", background = "t_track", foreground = "t_track",
                            min_value = min, max_value = max }
            end
            slider("t_slider", 0, 100)
            slider("t_slider_flat", 5, 5)
            slider("t_slider_wide", -2147483648, 2147483647)
        )", "gui widgets test");
    }
    void SetUp() override {
        ResetInput();
        // The left button is released first so a press left by an earlier test cannot start this
        // one held.
        Gfx().SetKey(platform::kKeyLButton, false);
        EngineSuite::SetUp();
    }

    // The cast gives null when the built element is not a T, and then no transform is updated.
    template <class T>
    static std::shared_ptr<T> Make(const std::string& id) {
        auto e = std::dynamic_pointer_cast<T>(CreateGuiElement(id));
        if (e) e->UpdateTransform(true);
        return e;
    }

    // One frame: mouse, optionally the left button, the element's step, then
    // the transforms as a window's drawing brings them up to date.
    static void Step(Gui::Element& e, float x, float y, int left = -1) {
        Gfx().MoveMouse(x, y);
        // left is -1 to leave the button as it was, 1 to press it and 0 to release it.
        if (left >= 0) Gfx().SetKey(platform::kKeyLButton, left == 1);
        UpdateInput();
        e.Control();
        e.UpdateTransform(true);
    }
    static void Click(Gui::Element& e, float x, float y) {
        Step(e, x, y);
        Step(e, x, y, 1);
        Step(e, x, y, 0);
    }

    static float FillWidth(const Gui::Slider& s) {
        float x, y, w, h;
        s.GetForeground()->GetSprite().GetTextureRect(&x, &y, &w, &h);
        // Only the width may follow the value; the other three stay t_bar's 4, 6 and 10.
        EXPECT_FLOAT_EQ(4, x);
        EXPECT_FLOAT_EQ(6, y);
        EXPECT_FLOAT_EQ(10, h);
        return w;
    }
};

}  // namespace

TEST_F(GuiWidgets, CheckBoxSwapsItsButtons) {
    auto box = Make<Gui::CheckBox>("t_check");
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_FALSE(box->GetCheckedButton()->IsVisible());
    EXPECT_TRUE(box->GetUncheckedButton()->IsVisible());
    // The label's world x is the box's 100 plus its 40 offset.
    EXPECT_FLOAT_EQ(140, box->GetLabel()->GetWorldData().x);

    // The mouse starts away from the box so the click begins from an uncovered state.
    Step(*box, 0, 0);
    Click(*box, 100, 100);
    EXPECT_TRUE(box->IsChecked()) << "checked from the click on";
    EXPECT_TRUE(box->GetCheckedButton()->IsVisible());
    EXPECT_FALSE(box->GetUncheckedButton()->IsVisible());

    // The checked button takes its first step only now, so its rectangle
    // holds no point yet: this press and release reach nothing.
    Step(*box, 100, 100, 1);
    Step(*box, 100, 100, 0);
    EXPECT_TRUE(box->IsChecked());
    // This second press and release on the now-placed checked button turns the box off again.
    Step(*box, 100, 100, 1);
    Step(*box, 100, 100, 0);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_TRUE(box->GetUncheckedButton()->IsVisible());
    EXPECT_EQ(0u, NewErrors().size());
}

// A part kept after its widget is gone still takes clicks; they no longer
// reach the widget: the list's change callback, which a click on its arrow
// calls through the widget, is never called.
TEST_F(GuiWidgets, PartsKeptPastTheirWidgetReachItNoMore) {
    auto box = Make<Gui::CheckBox>("t_check");
    ASSERT_TRUE(box);
    Gui::ButtonPtr unchecked = box->GetUncheckedButton();
    auto list = Make<Gui::List>("t_list");
    ASSERT_TRUE(list);
    int changes = 0;
    list->SetOnChange([&changes](Gui::List*, int) { ++changes; });
    Gui::ButtonPtr right = list->GetRightButton();
    auto slider = Make<Gui::Slider>("t_slider");
    ASSERT_TRUE(slider);
    Gui::ButtonPtr handle = slider->GetHandle();
    // These are the points where each part sat: the unchecked button at 100,100, the right arrow
    // at its world position, and the handle at x 400 for value 0, 3 below the slider.
    const hgeVector at[] = {{100, 100}, {right->GetWorldData().x, right->GetWorldData().y}, {400, 303}};
    // Only the three buttons the test still holds stay alive past this point.
    box.reset();
    list.reset();
    slider.reset();
    const Gui::ButtonPtr parts[] = {unchecked, right, handle};
    for (int i = 0; i < 3; ++i) {
        // Each part is detached so its click runs on the button alone.
        parts[i]->SetParent(nullptr);
        Click(*parts[i], at[i].x, at[i].y);
    }
    // No click reached the list, so its callback stayed at zero calls.
    EXPECT_EQ(0, changes);
    EXPECT_EQ(0u, NewErrors().size());
}

TEST_F(GuiWidgets, ListWrapsAroundBothWays) {
    auto list = Make<Gui::List>("t_list");
    ASSERT_TRUE(list);
    std::vector<int> reported;
    list->SetOnChange([&](Gui::List* self, int index) {
        EXPECT_EQ(list.get(), self);
        reported.push_back(index);
    });
    EXPECT_EQ(u"a", list->GetTextNode()->GetText());

    // The arrows sit at the list's 300 plus or minus 60, both at y 100.
    const float right = 360, left = 240, y = 100;
    std::u16string shown;
    Step(*list, 0, 0);
    for (int i = 0; i < 3; ++i) {
        Click(*list, right, y);
        shown += list->GetTextNode()->GetText();
    }
    // Three right clicks from "a" give b and c, then wrap back to a.
    EXPECT_EQ(u"bca", shown);
    // A left click from "a" wraps to the last caption, "c".
    Click(*list, left, y);
    EXPECT_EQ(u"c", list->GetTextNode()->GetText());
    Click(*list, left, y);
    EXPECT_EQ(u"b", list->GetTextNode()->GetText());

    // With three captions, Select(4) lands on index 1, that is 4 mod 3.
    list->Select(4);
    EXPECT_EQ(1, list->GetCurrent());
    EXPECT_EQ(u"b", list->GetTextNode()->GetText());
    // The last 1 comes from Select, reported although the current caption was already "b".
    EXPECT_EQ((std::vector<int>{1, 2, 0, 2, 1, 1}), reported);

    // Without captions the text keeps its own and nothing steps.
    auto empty = Make<Gui::List>("t_list_empty");
    ASSERT_TRUE(empty);
    bool changed = false;
    empty->SetOnChange([&](Gui::List*, int) { changed = true; });
    // With no captions, Select leaves the index at 0 and reports nothing.
    empty->Select(2);
    Step(*empty, 0, 0);
    Click(*empty, right, y);
    Click(*empty, left, y);
    EXPECT_FALSE(changed);
    EXPECT_EQ(0, empty->GetCurrent());
    EXPECT_EQ(u"own caption", empty->GetTextNode()->GetText());
    EXPECT_EQ(0u, NewErrors().size());
}

TEST_F(GuiWidgets, SliderMapsValuesToHandleAndFill) {
    auto slider = Make<Gui::Slider>("t_slider");
    ASSERT_TRUE(slider);
    EXPECT_EQ(0, slider->GetValue());
    // Value 0 puts the handle at -100, the left end of the 200-wide track measured from the
    // slider's centre.
    EXPECT_FLOAT_EQ(-100, slider->GetHandle()->GetPosition().x);
    EXPECT_FLOAT_EQ(3, slider->GetHandle()->GetPosition().y);
    EXPECT_FLOAT_EQ(0, FillWidth(*slider));

    struct Case {
        int set, value;
        float handleX, fill;
    };
    // With range 0 to 100 on a 200-wide track, 25 maps to -100 + 25 * 2 = -50 with fill 50, and 1
    // to -98 with fill 2. 150 and -5 clamp to 100 and 0.
    const Case cases[] = {
        {150, 100, 100, 200}, {-5, 0, -100, 0}, {25, 25, -50, 50}, {100, 100, 100, 200}, {1, 1, -98, 2},
    };
    std::vector<int> reported;
    slider->SetOnChange([&](Gui::Slider*, int v) { reported.push_back(v); });
    for (const Case& c : cases) {
        slider->SetValue(c.set);
        EXPECT_EQ(c.value, slider->GetValue()) << c.set;
        EXPECT_FLOAT_EQ(c.handleX, slider->GetHandle()->GetPosition().x) << c.set;
        // World x is 500 plus the local x right after SetValue, with no extra transform update.
        EXPECT_FLOAT_EQ(500 + c.handleX, slider->GetHandle()->GetWorldData().x) << "world data at once";
        EXPECT_FLOAT_EQ(c.fill, FillWidth(*slider)) << c.set;
    }
    // Every SetValue reports its clamped value, including the repeated 100.
    EXPECT_EQ((std::vector<int>{100, 0, 25, 100, 1}), reported);
    EXPECT_EQ(0u, NewErrors().size());
}

// A range as wide as an int: positions and values without overflow.
TEST_F(GuiWidgets, SliderOverTheWholeIntRange) {
    auto slider = Make<Gui::Slider>("t_slider_wide");
    ASSERT_TRUE(slider);
    struct Case {
        int set;
        float handleX;
    } cases[] = {{-2147483647 - 1, -100}, {2147483647, 100}, {0, 0}};
    for (const Case& c : cases) {
        slider->SetValue(c.set);
        EXPECT_EQ(c.set, slider->GetValue());
        EXPECT_NEAR(c.handleX, slider->GetHandle()->GetPosition().x, 1e-3) << c.set;
    }
    // Dragged to either end of the track.
    Step(*slider, 0, 0);
    // Value 0 left the handle at the slider's centre, x 500, so the press lands on it.
    Step(*slider, 500, 303);
    Step(*slider, 500, 303, 1);
    // Both x values lie far past the track's ends at 400 and 600, so the drag clamps to the
    // extreme ints.
    const std::pair<float, int> moves[] = {{2000, 2147483647}, {-2000, -2147483647 - 1}};
    for (const auto& m : moves) {
        Step(*slider, m.first, 700);
        EXPECT_EQ(m.second, slider->GetValue()) << m.first;
    }
    // Releasing ends the drag.
    Step(*slider, 0, 700, 0);
    EXPECT_EQ(0u, NewErrors().size());
}

TEST_F(GuiWidgets, SliderFollowsTheDraggedHandle) {
    auto slider = Make<Gui::Slider>("t_slider");
    std::vector<int> reported;
    slider->SetOnChange([&](Gui::Slider*, int v) { reported.push_back(v); });
    const float y = 303;  // the handle: x 400 at value 0, 3 below the slider
    Step(*slider, 0, 0);
    Step(*slider, 400, y);
    // Pressing on the handle starts the drag, but this frame reports no value.
    Step(*slider, 400, y, 1);
    EXPECT_TRUE(slider->IsDragging());
    EXPECT_TRUE(slider->GetHandle()->IsHeld());
    EXPECT_TRUE(reported.empty()) << "the drag moves from the next frame on";

    // Only x counts, clamped to the track; the callback runs every frame.
    const std::pair<float, int> moves[] = {{450, 25}, {450, 25}, {2000, 100}, {-300, 0}, {551, 76}, {500, 50}};
    std::vector<int> expected;
    for (const auto& m : moves) {
        Step(*slider, m.first, 700);
        expected.push_back(m.second);
        EXPECT_EQ(m.second, slider->GetValue()) << m.first;
        // The handle takes no step of its own while dragged: off the mouse
        // it keeps its pressed look.
        EXPECT_TRUE(slider->GetHandle()->GetPressedGroup()->IsVisible()) << m.first;
        EXPECT_FALSE(slider->GetHandle()->GetNormalGroup()->IsVisible()) << m.first;
    }
    // Repeating 450 still adds a report, so the callback runs once for every drag frame.
    EXPECT_EQ(expected, reported);

    // Let go far from the handle: the drag ends and the handle's own step
    // returns it to its normal look.
    Step(*slider, 900, 700, 0);
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_EQ(50, slider->GetValue());
    EXPECT_FALSE(slider->GetHandle()->IsHeld());
    EXPECT_TRUE(slider->GetHandle()->GetNormalGroup()->IsVisible());
    // The release frame adds no report.
    EXPECT_EQ(expected.size(), reported.size());
    EXPECT_EQ(0u, NewErrors().size());
}

TEST_F(GuiWidgets, SliderWithOneValueDividesByNothing) {
    auto slider = Make<Gui::Slider>("t_slider_flat");
    ASSERT_TRUE(slider);
    for (int v : {7, 5, -3}) {
        slider->SetValue(v);
        // Every value is pinned to the single value 5, and the handle stays at the track's left
        // end with no fill.
        EXPECT_EQ(5, slider->GetValue());
        EXPECT_FLOAT_EQ(-100, slider->GetHandle()->GetPosition().x);
        EXPECT_FLOAT_EQ(0, FillWidth(*slider));
    }
    // Dragged anywhere it keeps its one value.
    Step(*slider, 0, 0);
    Step(*slider, 400, 303);
    Step(*slider, 400, 303, 1);
    Step(*slider, 560, 303);
    EXPECT_EQ(5, slider->GetValue());
    // With a zero-width value range the dragged handle's world x must stay a finite number.
    EXPECT_TRUE(std::isfinite(slider->GetHandle()->GetWorldData().x));
    EXPECT_EQ(0u, NewErrors().size());
}
