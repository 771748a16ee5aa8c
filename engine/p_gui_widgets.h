// Composite widgets built from buttons, text and image nodes: a check box
// that swaps a checked and an unchecked button, a list that steps through
// captions with a left and a right button (wrapping at both ends), and a
// slider whose handle is dragged along a track, filling a picture up to it.
// Each serves the input steps of its own buttons.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/p_gui_button.h"
#include "engine/p_gui_element.h"

namespace p_engine {

class ImageNode;
class TextNode;

namespace Gui {

class CheckBox : public Element {
public:
    explicit CheckBox(const Lua::StackValue& descriptor);
    ~CheckBox() override;

    bool IsChecked() const { return checked_; }
    // Shows exactly the button of the new state; only that one takes input.
    void SetChecked(bool checked);

    const ButtonPtr& GetCheckedButton() const { return checkedButton_; }
    const ButtonPtr& GetUncheckedButton() const { return uncheckedButton_; }
    const std::shared_ptr<TextNode>& GetLabel() const { return text_; }

protected:
    void OnControl() override;

private:
    ButtonPtr uncheckedButton_;
    ButtonPtr checkedButton_;
    std::shared_ptr<TextNode> text_;
    bool checked_ = false;
};

class List : public Element {
public:
    using ChangeCallback = std::function<void(List*, int)>;

    explicit List(const Lua::StackValue& descriptor);
    ~List() override;

    // Shows captions[index modulo count] and reports it; nothing without captions.
    void Select(int index);
    void SetOnChange(ChangeCallback callback) { onChange_ = std::move(callback); }

    int GetCurrent() const { return current_; }
    int GetCount() const { return count_; }
    const std::vector<std::string>& GetCaptions() const { return captions_; }
    const ButtonPtr& GetLeftButton() const { return leftButton_; }
    const ButtonPtr& GetRightButton() const { return rightButton_; }
    const std::shared_ptr<TextNode>& GetTextNode() const { return text_; }

protected:
    void OnControl() override;

private:
    ButtonPtr rightButton_;
    ButtonPtr leftButton_;
    NodePtr background_;
    std::shared_ptr<TextNode> text_;
    std::vector<std::string> captions_;
    int count_ = 0;
    int current_ = 0;
    ChangeCallback onChange_;
};

class Slider : public Element {
public:
    using ChangeCallback = std::function<void(Slider*, int)>;

    explicit Slider(const Lua::StackValue& descriptor);
    ~Slider() override;

    // Clamps to the range, moves the handle, cuts the fill and reports.
    void SetValue(int value);
    void SetOnChange(ChangeCallback callback) { onChange_ = std::move(callback); }

    int GetValue() const { return value_; }
    int GetMinValue() const { return minValue_; }
    int GetMaxValue() const { return maxValue_; }
    bool IsDragging() const { return dragging_; }
    const ButtonPtr& GetHandle() const { return handle_; }
    const std::shared_ptr<ImageNode>& GetBackground() const { return background_; }
    const std::shared_ptr<ImageNode>& GetForeground() const { return foreground_; }

protected:
    void OnControl() override;

private:
    // Share of the range that value covers; 0 for an empty range.
    float Fraction() const;

    std::shared_ptr<ImageNode> background_;
    std::shared_ptr<ImageNode> foreground_;
    float fillX1_ = 0, fillY1_ = 0, fillX2_ = 0, fillY2_ = 0;
    ButtonPtr handle_;
    int minValue_ = 0;
    int maxValue_ = 0;
    int value_ = 0;
    float trackWidth_ = 0;
    bool dragging_ = false;
    ChangeCallback onChange_;
};

}  // namespace Gui
}  // namespace p_engine
