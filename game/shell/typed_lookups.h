// Nodes and GUI elements of a known class by descriptor id. The results are
// checked casts: an object of another class than asked for is logged at
// Error and gives an empty handle, never a wrongly typed one.
#pragma once

#include <boost/core/demangle.hpp>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/p_gui_button.h"
#include "engine/p_gui_factory.h"
#include "engine/p_gui_menu.h"

namespace p_engine {
class ImageNode;
class AnimatedImageNode;
class TextNode;
}  // namespace p_engine

namespace game {

// A new node on every call; a missing or differently typed descriptor is
// logged by the node factory and gives an unloaded node of the class.
std::shared_ptr<p_engine::ImageNode> GetImageNode(const std::string& id);
std::shared_ptr<p_engine::AnimatedImageNode> GetAnimatedImageNode(const std::string& id);
std::shared_ptr<p_engine::TextNode> GetTextNode(const std::string& id);

// A new empty node where `node` stood, holding it at its own origin: an
// effect sets the whole colour of its node, so a fade run on the holder
// leaves the node's own ink (a text's) as it is. Empty without a node.
p_engine::NodePtr HoldForEffects(const p_engine::NodePtr& node);

// Empty when GUI holds no table for the id or one of another type (logged).
p_engine::Gui::ButtonPtr GetButton(const std::string& id);
p_engine::Gui::MenuPtr GetMenu(const std::string& id);

// The menu's last element of that name as the class the caller names;
// empty without a menu, without such an element, or when the element is of
// another class (that last case logged).
template <class T>
std::shared_ptr<T> GetMenuChild(const p_engine::Gui::MenuPtr& menu, const std::string& name) {
    if (!menu) return std::shared_ptr<T>();
    p_engine::Gui::ElementPtr element = menu->FindElement(name);
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(element);
    if (element && !typed)
        p_engine::LogWrongElementClass(name, "menu [" + menu->Node::GetName() + "]",
                                       boost::core::demangle(typeid(T).name()));
    return typed;
}

}  // namespace game
