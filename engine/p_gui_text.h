// A caption as an element of its own: a text node inside a menu that can
// have hover sounds and callbacks like any element and otherwise only shows
// its text.
#pragma once

#include <memory>

#include "engine/p_gui_element.h"

namespace p_engine {

class TextNode;

namespace Gui {

class Text : public Element {
public:
    // `text_node` names the text node; a non-empty `text` replaces its text.
    explicit Text(const Lua::StackValue& descriptor);
    ~Text() override;

    // Empty only when the text node class is not registered.
    const std::shared_ptr<TextNode>& GetTextNode() const { return textNode_; }

private:
    std::shared_ptr<TextNode> textNode_;
};

}  // namespace Gui
}  // namespace p_engine
