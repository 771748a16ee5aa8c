/*
 * Builds the composite widgets check box, list and slider out of separate button and node parts.
 * Each constructor takes its parts from the descriptor and wires the part buttons' callbacks
 * through WhileAlive with the element's alive token. Then it adds the parts as children with z
 * values that order their drawing. In OnControl each widget forwards the input step only to the
 * part buttons that should take input, so those buttons' hover, press and click run inside the
 * widget's own step. Every part may be missing; each use checks for null.
 */
#include "engine/p_gui_widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/p_core.h"
#include "engine/p_gui_factory.h"
#include "engine/p_image_node.h"
#include "engine/p_input.h"
#include "engine/p_node_factory.h"
#include "engine/p_text_node.h"

namespace p_engine {
namespace Gui {

namespace {

constexpr int kLeftButton = 1;

// The getters hand the parts out, so a part may outlive its widget: its
// callback reaches the widget only while the widget lives.
template <class F>
Button::Callback WhileAlive(std::weak_ptr<const bool> alive, F f) {
    // The weak token is captured by value. Once the widget is destroyed it expires, and the call
    // does nothing instead of reaching the widget's this.
    return [alive = std::move(alive), f](Button*) {
        if (!alive.expired()) f();
    };
}

// The button is found by entry[1] with a checked cast and placed by entry[2]. It is null on any
// failure, and PlaceSubElement skips a null part.
ButtonPtr PartButton(const Lua::StackValue& entry) {
    ButtonPtr b = GetGuiElementAs<Button>(SubElementId(entry), kTypeButton);
    PlaceSubElement(b, entry);
    return b;
}

std::shared_ptr<TextNode> PartText(const Lua::StackValue& entry) {
    std::shared_ptr<TextNode> t = GetNodeAs<TextNode>(SubElementId(entry), kNodeText);
    PlaceSubElement(t, entry);
    return t;
}

template <class T>
void SetPartZ(const std::shared_ptr<T>& node, float z) {
    if (node) node->SetZ(z);
}

}  // namespace

// ---- CheckBox ---------------------------------------------------------------

CheckBox::CheckBox(const Lua::StackValue& d) : Element(d) {
    checkedButton_ = PartButton(d.GetField("button_checked"));
    uncheckedButton_ = PartButton(d.GetField("button_unchecked"));
    text_ = PartText(d.GetField("text"));
    // The buttons are this box's own parts and never outlive its steps.
    if (checkedButton_) checkedButton_->SetOnClick(WhileAlive(AliveToken(), [this] { SetChecked(false); }));
    // Clicking the shown button switches to the other one. OnControl steps only the shown button,
    // so one click flips the state once.
    if (uncheckedButton_) uncheckedButton_->SetOnClick(WhileAlive(AliveToken(), [this] { SetChecked(true); }));
    AddChild(checkedButton_, true);
    AddChild(uncheckedButton_, true);
    AddChild(text_, true);
    // Each box starts unchecked, with the checked button hidden.
    SetChecked(false);
}

CheckBox::~CheckBox() = default;

// Only visibility and the flag change; no callback runs.
void CheckBox::SetChecked(bool checked) {
    checked_ = checked;
    if (checkedButton_) checkedButton_->SetVisible(checked);
    if (uncheckedButton_) uncheckedButton_->SetVisible(!checked);
}

void CheckBox::OnControl() {
    // The copy keeps the shown button alive through its own click callback, which swaps the
    // buttons.
    const ButtonPtr shown = checked_ ? checkedButton_ : uncheckedButton_;
    if (shown) shown->Control();
}

// ---- List -------------------------------------------------------------------

List::List(const Lua::StackValue& d) : Element(d) {
    Lua::StackValue background = d.GetField("background");
    // The background here is optional; without a table it stays null.
    if (background.IsTable()) {
        background_ = GetNode(SubElementId(background));
        PlaceSubElement(background_, background);
    }
    leftButton_ = PartButton(d.GetField("button_left"));
    rightButton_ = PartButton(d.GetField("button_right"));
    text_ = PartText(d.GetField("text"));
    if (rightButton_)
        rightButton_->SetOnClick(WhileAlive(AliveToken(), [this] {
            // Wraps forward: with count_ 3 and current_ 2, the next index is 0.
            if (count_ > 0) Select((current_ + 1) % count_);
        }));
    if (leftButton_)
        leftButton_->SetOnClick(WhileAlive(AliveToken(), [this] {
            // count_ is added before subtracting so the operand never goes negative: current_ 0
            // and count_ 3 give (0 + 3 - 1) % 3 = 2.
            if (count_ > 0) Select((current_ + count_ - 1) % count_);
        }));

    Lua::StackValue caption = d.GetField("caption");
    if (caption.IsTable()) {
        const int n = caption.Length();
        for (int i = 1; i <= n; ++i) captions_.push_back(caption.GetIndex(i).ToString());
    }
    // The caption count is fixed once construction ends.
    count_ = static_cast<int>(captions_.size());
    current_ = 0;
    if (count_ > 0 && text_) text_->SetText(captions_[0]);

    SetPartZ(background_, -0.1f);
    SetPartZ(text_, 0.0f);
    SetPartZ(leftButton_, 0.1f);
    SetPartZ(rightButton_, 0.1f);
    AddChild(background_, true);
    AddChild(text_, true);
    AddChild(leftButton_, true);
    AddChild(rightButton_, true);
}

List::~List() = default;

void List::Select(int index) {
    if (count_ == 0) return;
    // Wraps any index into range. For -1 with count_ 3, -1 % 3 is -1, plus 3 is 2, and 2 % 3 is 2.
    // The callback runs after the caption is updated.
    current_ = ((index % count_) + count_) % count_;
    if (text_) text_->SetText(captions_[static_cast<size_t>(current_)]);
    if (ChangeCallback change = onChange_) change(this, current_);
}

void List::OnControl() {
    // Held: a click callback may replace the parts' owners.
    const ButtonPtr right = rightButton_, left = leftButton_;
    // The right button takes its step before the left one.
    if (right) right->Control();
    if (left) left->Control();
}

// ---- Slider -----------------------------------------------------------------

Slider::Slider(const Lua::StackValue& d) : Element(d) {
    handle_ = GetGuiElementAs<Button>(d.GetField("button").ToString(), kTypeButton);
    // Pressing the handle starts a drag; OnControl then follows the mouse until the left button
    // goes up.
    if (handle_) handle_->SetOnPress(WhileAlive(AliveToken(), [this] { dragging_ = true; }));
    background_ = GetNodeAs<ImageNode>(d.GetField("background").ToString(), kNodeImage);
    foreground_ = GetNodeAs<ImageNode>(d.GetField("foreground").ToString(), kNodeImage);
    // The full texture rectangle is kept so that SetValue can crop the fill's width to the
    // fraction.
    if (foreground_) {
        float x, y, w, h;
        foreground_->GetSprite().GetTextureRect(&x, &y, &w, &h);
        fillX1_ = x;
        fillY1_ = y;
        fillX2_ = x + w;
        fillY2_ = y + h;
    }
    trackWidth_ = static_cast<float>(d.GetField("width").ToNumber());
    minValue_ = d.GetField("min_value").ToInt();
    maxValue_ = d.GetField("max_value").ToInt();

    SetPartZ(background_, 0.0f);
    SetPartZ(foreground_, 0.1f);
    SetPartZ(handle_, 0.2f);
    AddChild(background_, true);
    AddChild(foreground_, true);
    AddChild(handle_, true);
    SetValue(minValue_);
}

Slider::~Slider() = default;

float Slider::Fraction() const {
    // A range of one value would divide by zero: its only value sits at the start.
    if (maxValue_ == minValue_) return 0.0f;
    // Wide: the range may span more than an int holds.
    return static_cast<float>((static_cast<double>(value_) - minValue_) /
                              (static_cast<double>(maxValue_) - minValue_));
}

void Slider::SetValue(int value) {
    // Clamped to the range: with 0..10, a value of 15 becomes 10.
    value_ = std::min(std::max(value, minValue_), maxValue_);
    const float f = Fraction();
    if (handle_) {
        // The handle moves from -trackWidth_/2 to +trackWidth_/2 and keeps its y. A track of 200
        // at fraction 0.25 puts it at -50.
        handle_->SetPosition(f * trackWidth_ - trackWidth_ * 0.5f, handle_->GetPosition().y, true);
        handle_->UpdateTransform(true);
    }
    if (foreground_)
        foreground_->GetSprite().SetTextureRect(fillX1_, fillY1_, (fillX2_ - fillX1_) * f, fillY2_ - fillY1_, true);
    // The callback runs on every SetValue, the constructor's call included, when one is set.
    if (ChangeCallback change = onChange_) change(this, value_);
}

void Slider::OnControl() {
    // A release anywhere ends the drag, and the check comes first, so the release step moves
    // nothing.
    if (WasKeyReleased(kLeftButton)) dragging_ = false;
    if (dragging_) {
        const float half = trackWidth_ * 0.5f;
        // The mouse x is taken relative to the slider's world x and clamped to the track.
        const float d = std::min(std::max(GetMousePos().x - GetWorldData().x, -half), half);
        // A track of no length has only its start to offer.
        const float share = trackWidth_ > 0 ? (d + half) / trackWidth_ : 0.0f;
        const float range = static_cast<float>(static_cast<double>(maxValue_) - minValue_);
        // Rounds half up. With a track of 200 and a range of 0..10, a mouse 30 px right of centre
        // gives share 130/200 = 0.65, then 6.5, then 7.
        const double offset = std::floor(static_cast<double>(share * range) + 0.5);
        const double value = std::clamp(minValue_ + offset, static_cast<double>(std::min(minValue_, maxValue_)),
                                        static_cast<double>(std::max(minValue_, maxValue_)));
        SetValue(static_cast<int>(value));
        // While dragging, the handle takes no step of its own.
        return;
    }
    // The copy keeps the handle alive through its own callbacks.
    if (const ButtonPtr handle = handle_) handle->Control();
}

}  // namespace Gui
}  // namespace p_engine
