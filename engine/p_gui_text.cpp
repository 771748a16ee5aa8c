/*
 * Builds a caption element: finds its text node, sets the descriptor's non-empty text on it and
 * adds it as a child.
 */
#include "engine/p_gui_text.h"

#include <string>

#include "engine/p_gui_factory.h"
#include "engine/p_node_factory.h"
#include "engine/p_text_node.h"

namespace p_engine {
namespace Gui {

Text::Text(const Lua::StackValue& d) : Element(d) {
    textNode_ = GetNodeAs<TextNode>(d.GetField("text_node").ToString(), kNodeText);
    const std::string text = d.GetField("text").ToString();
    if (textNode_ && !text.empty()) textNode_->SetText(text);
    AddChild(textNode_, true);
}

Text::~Text() = default;

}  // namespace Gui
}  // namespace p_engine
