/*
 * Builds a button out of two groups of child nodes and switches between them from the element's
 * input steps. The normal group holds four holders: the normal and hover visuals and their
 * captions, with z values that place the hover look over the normal one. The pressed group holds
 * the pressed visual and its caption. OnCover starts the cover FX on every holder, and OnControl
 * starts the uncover FX in the first step the mouse is out. Press, release and uncover share
 * held_, so a click needs a press over the button, no exit in between, and a release over it.
 */
#include "engine/p_gui_button.h"

#include "engine/p_data_readers.h"
#include "engine/p_fx.h"
#include "engine/p_gui_factory.h"
#include "engine/p_node_factory.h"
#include "engine/p_text_node.h"

namespace p_engine {
namespace Gui {

namespace {

// Local z of the holders, in Holder order: the hover look over the normal one.
constexpr float kHolderZ[Button::kHolderCount] = {0.0f, 1.0f, 0.5f, 1.5f};
// The pressed caption (2.5) sits above the pressed visual (2.0).
constexpr float kPressedVisualZ = 2.0f;
constexpr float kPressedTextZ = 2.5f;

// s starts empty, so the result is empty unless ReadString writes to it.
std::string Key(const Lua::StackValue& d, const char* key) {
    std::string s;
    ReadString(d.GetField(key), s);
    return s;
}

// A null handle when GetNodeAs finds no TextNode under the id; SetText and the z setting below
// skip a null caption.
std::shared_ptr<TextNode> Caption(const std::string& id) {
    return GetNodeAs<TextNode>(id, kNodeText);
}

}  // namespace

Button::Button(const Lua::StackValue& d) : Element(d) {
    normalGroup_ = CreatePlainNode();
    pressedGroup_ = CreatePlainNode();
    // Each holder gets its z before it joins the normal group: normal visual 0.0, normal text 0.5,
    // hover visual 1.0, hover text 1.5.
    for (int h = 0; h < kHolderCount; ++h) {
        holders_[h] = CreatePlainNode();
        holders_[h]->SetZ(kHolderZ[h]);
        normalGroup_->AddChild(holders_[h], true);
    }

    const std::string constantId = Key(d, "constant_node");
    // The constant node is a child of the button itself, not of either group, so it shows in the
    // normal and the pressed look alike.
    if (!constantId.empty()) AddChild(GetNode(constantId), true);
    holders_[kNormalVisual]->AddChild(GetNode(Key(d, "normal_visual")), true);
    holders_[kCoverVisual]->AddChild(GetNode(Key(d, "cover_visual")), true);
    normalText_ = Caption(Key(d, "normal_text"));
    holders_[kNormalText]->AddChild(normalText_, true);
    coverText_ = Caption(Key(d, "cover_text"));
    holders_[kCoverText]->AddChild(coverText_, true);
    NodePtr pressedVisual = GetNode(Key(d, "pressed_visual"));
    pressedVisual->SetZ(kPressedVisualZ);
    pressedGroup_->AddChild(pressedVisual, true);
    pressedText_ = Caption(Key(d, "pressed_text"));
    if (pressedText_) pressedText_->SetZ(kPressedTextZ);
    pressedGroup_->AddChild(pressedText_, true);

    // The ids are stored by Holder index, so StartHolderFx pairs ids[h] with holders_[h].
    coverFx_[kNormalVisual] = Key(d, "fx_normal_cover");
    coverFx_[kNormalText] = Key(d, "fx_txt_normal_cover");
    coverFx_[kCoverVisual] = Key(d, "fx_cover_cover");
    coverFx_[kCoverText] = Key(d, "fx_txt_cover_cover");
    uncoverFx_[kNormalVisual] = Key(d, "fx_normal_uncover");
    uncoverFx_[kNormalText] = Key(d, "fx_txt_normal_uncover");
    uncoverFx_[kCoverVisual] = Key(d, "fx_cover_uncover");
    uncoverFx_[kCoverText] = Key(d, "fx_txt_cover_uncover");

    // This runs after all three captions are looked up, so each one that exists gets the same
    // text.
    SetText(Key(d, "text"));

    AddChild(pressedGroup_, true);
    AddChild(normalGroup_, true);

    // Each holder keeps the starting values of its cover FX until the mouse
    // first enters.
    for (int h = 0; h < kHolderCount; ++h) {
        holders_[h]->StartFx(coverFx_[h]);
        holders_[h]->GetFx()->Stop();
    }
    held_ = false;
    coverFxRunning_ = false;
    // Every button starts with the normal group visible and the pressed group hidden.
    ShowPressed(false);
}

Button::~Button() = default;

// Null captions are skipped.
void Button::SetText(const std::string& utf8) {
    for (const auto& text : {normalText_, coverText_, pressedText_})
        if (text) text->SetText(utf8);
}

// Every holder starts its own FX in the same call, so the four parts of the look move together.
void Button::StartHolderFx(const std::string (&ids)[kHolderCount]) {
    for (int h = 0; h < kHolderCount; ++h)
        holders_[h]->GetFx()->Start(ids[h], kFxNoCoord, kFxNoCoord, kFxNoCoord, kFxNoCoord);
}

// Exactly one of the two groups is visible after each call.
void Button::ShowPressed(bool pressed) {
    pressedGroup_->SetVisible(pressed);
    normalGroup_->SetVisible(!pressed);
}

// Runs from the element's cover step when the mouse enters; the flag lets OnControl start the
// uncover FX once.
void Button::OnCover() {
    StartHolderFx(coverFx_);
    coverFxRunning_ = true;
}

// Clearing the flag limits the uncover FX to one start per exit. Example: the mouse enters in step
// 1 and leaves in step 5; step 5 starts the uncover FX, and step 6 does nothing.
void Button::OnControl() {
    // The uncover FX start in the step the mouse left, finished or not.
    if (!IsCovered() && coverFxRunning_) {
        StartHolderFx(uncoverFx_);
        coverFxRunning_ = false;
    }
}

// held_ is set before the callback runs, so the callback sees IsHeld() as true. A copy of the
// callback runs, so it may replace itself.
void Button::OnPress() {
    held_ = true;
    if (Callback press = onPress_) press(this);
    ShowPressed(true);
}

// held_ is cleared before any callback runs. A release without an earlier press over the button,
// such as a drag that began elsewhere, changes nothing.
void Button::OnRelease() {
    const bool wasHeld = held_;
    held_ = false;
    if (!wasHeld) return;
    ShowPressed(false);
    if (Callback click = onClick_) click(this);
}

// Leaving cancels the hold. A release after the mouse comes back over the button gives no click.
void Button::OnUncover() {
    if (held_) ShowPressed(false);
    held_ = false;
}

}  // namespace Gui
}  // namespace p_engine
