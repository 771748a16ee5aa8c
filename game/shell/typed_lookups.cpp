/*
 * Typed lookups by descriptor id: the node getters and GUI getters each pass their class and kind
 * constant to the engine's checked getters. HoldForEffects wraps a node in a new empty holder.
 */
#include "game/shell/typed_lookups.h"

#include "engine/p_image_node.h"
#include "engine/p_node_factory.h"
#include "engine/p_text_node.h"

namespace game {

using namespace p_engine;

std::shared_ptr<ImageNode> GetImageNode(const std::string& id) {
    return GetNodeAs<ImageNode>(id, kNodeImage);
}

std::shared_ptr<AnimatedImageNode> GetAnimatedImageNode(const std::string& id) {
    return GetNodeAs<AnimatedImageNode>(id, kNodeAnimatedImage);
}

std::shared_ptr<TextNode> GetTextNode(const std::string& id) {
    return GetNodeAs<TextNode>(id, kNodeText);
}

// The position is read before the node is moved to the origin, so the holder takes the node's old
// place and the node sits at the holder's origin as its child.
NodePtr HoldForEffects(const NodePtr& node) {
    if (!node) return NodePtr();
    NodePtr holder = GetNode("empty");
    const hgeVector at = node->GetPosition();
    holder->SetPosition(at.x, at.y, true);
    node->SetPosition(0, 0, true);
    holder->AddChild(node, false);
    return holder;
}

Gui::ButtonPtr GetButton(const std::string& id) { return GetGuiElementAs<Gui::Button>(id, Gui::kTypeButton); }

Gui::MenuPtr GetMenu(const std::string& id) { return GetGuiElementAs<Gui::Menu>(id, Gui::kTypeMenu); }

}  // namespace game
