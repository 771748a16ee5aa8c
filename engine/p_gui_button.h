// The clickable element: a normal look, a hover look brought in and out by
// FX when the mouse enters and leaves, a pressed look while the left button
// is held on it, a caption per look, a press and a click callback. A click
// needs the left button to go down over the button, the mouse to stay over
// it, and the button to go up over it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/p_gui_element.h"

namespace p_engine {

class TextNode;

namespace Gui {

class Button : public Element {
public:
    using Callback = std::function<void(Button*)>;

    // Holders of the normal group, each carrying the FX of its part.
    enum Holder { kNormalVisual = 0, kNormalText, kCoverVisual, kCoverText, kHolderCount };

    explicit Button(const Lua::StackValue& descriptor);
    ~Button() override;

    // Sets the caption of all three looks.
    void SetText(const std::string& utf8);
    void SetOnPress(Callback callback) { onPress_ = std::move(callback); }
    void SetOnClick(Callback callback) { onClick_ = std::move(callback); }

    bool IsHeld() const { return held_; }
    bool IsCoverFxRunning() const { return coverFxRunning_; }
    const NodePtr& GetNormalGroup() const { return normalGroup_; }
    const NodePtr& GetPressedGroup() const { return pressedGroup_; }
    const NodePtr& GetHolder(Holder h) const { return holders_[h]; }
    // Empty only when the text node class is not registered.
    const std::shared_ptr<TextNode>& GetNormalText() const { return normalText_; }
    const std::shared_ptr<TextNode>& GetCoverText() const { return coverText_; }
    const std::shared_ptr<TextNode>& GetPressedText() const { return pressedText_; }

protected:
    void OnControl() override;
    void OnCover() override;
    void OnUncover() override;
    void OnPress() override;
    void OnRelease() override;

private:
    void StartHolderFx(const std::string (&ids)[kHolderCount]);
    void ShowPressed(bool pressed);

    bool held_ = false;
    bool coverFxRunning_ = false;
    NodePtr normalGroup_;
    NodePtr pressedGroup_;
    NodePtr holders_[kHolderCount];
    std::shared_ptr<TextNode> normalText_, coverText_, pressedText_;
    // Per holder, in Holder order.
    std::string coverFx_[kHolderCount];
    std::string uncoverFx_[kHolderCount];
    Callback onPress_;
    Callback onClick_;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace Gui
}  // namespace p_engine
