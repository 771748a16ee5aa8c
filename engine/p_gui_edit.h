// A one-line text field: a background, the text and a cursor after it. It
// takes the characters typed in the frame, in order (every edit whose step
// runs gets them: there is no keyboard focus), lets the window's key filter
// veto each, handles Backspace and Enter, and appends letters, digits,
// punctuation and spaces that the font can draw, keeping the text within
// max_width pixels.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/p_gui_element.h"

namespace p_engine {

class TextNode;

namespace Gui {

// Whether a typed character may join the text: a letter, a decimal digit,
// punctuation other than the apostrophe and the double quote, or a space.
// Control characters never do (a tab or line break would break the line a
// saved name is written on). Fixed tables, so the answer does not depend on
// the process locale.
bool IsEditCharacter(char16_t c);

class Edit : public Element {
public:
    using EnterCallback = std::function<void(Edit*, const std::string&)>;
    // The text as UTF-8 and the typed character; false discards it.
    using KeyFilter = std::function<bool(Edit*, const std::string&, char16_t)>;

    explicit Edit(const Lua::StackValue& descriptor);
    ~Edit() override;

    // No filter and no width limit apply.
    void SetText(const std::string& utf8);
    std::string GetText() const;
    void SetOnEnter(EnterCallback callback) { onEnter_ = std::move(callback); }
    void SetOnKey(KeyFilter filter) { keyFilter_ = std::move(filter); }

    float GetMaxWidth() const { return maxWidth_; }
    const NodePtr& GetBackground() const { return background_; }
    const NodePtr& GetCursor() const { return cursor_; }
    // Empty only when the text node class is not registered.
    const std::shared_ptr<TextNode>& GetTextNode() const { return textNode_; }

protected:
    void OnControl() override;

private:
    void Refresh();

    NodePtr background_;
    NodePtr cursor_;
    std::shared_ptr<TextNode> textNode_;
    std::u16string text_;
    float maxWidth_ = 0;
    EnterCallback onEnter_;
    KeyFilter keyFilter_;
};

using EditPtr = std::shared_ptr<Edit>;

}  // namespace Gui
}  // namespace p_engine
