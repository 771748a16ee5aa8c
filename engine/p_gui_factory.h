// GUI factory: elements by id from the descriptor table GUI, of the widget
// class registered under the descriptor's `type` (1 button, 2 list, 3 slider,
// 4 check box, 5 edit, 6 menu, 7 text). Failures are logged and give an empty
// handle; the caller decides what to do without the element.
#pragma once

#include <boost/core/demangle.hpp>
#include <functional>
#include <memory>
#include <typeinfo>
#include <string>
#include <unordered_map>

#include "engine/p_gui_element.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"

namespace p_engine {

namespace Gui {

// The creator of a widget class: the element part first (the base
// constructor), then the widget's own keys.
template <class T>
ElementPtr ElementCreator(const Lua::StackValue& descriptor) {
    return std::make_shared<T>(descriptor);
}

}  // namespace Gui

using GuiCreator = std::function<Gui::ElementPtr(const Lua::StackValue&)>;

class GuiFactory {
public:
    GuiFactory();
    // False, and no change, when the type is already registered.
    bool Register(int type, GuiCreator creator);
    // Empty, with a Critical line, for a type that is not registered.
    Gui::ElementPtr Create(int type, const Lua::StackValue& descriptor);

private:
    std::unordered_map<int, GuiCreator> creators_;
};

// The one factory; its first use registers the seven widget classes.
GuiFactory& GetGuiFactory();

// The element of whatever type GUI[id] names.
Gui::ElementPtr CreateGuiElement(const std::string& id);
// The element only when GUI[id] has the required type.
Gui::ElementPtr GetGuiElement(const std::string& id, int requiredType);
// True while GUI[id] is being built, the elements of its menus included: a
// menu listing such an id would contain itself.
bool IsGuiElementLoading(const std::string& id);

// Checked look-ups of a concrete class. The factories make the class of the
// type, so a failed cast means a registry that maps the type to another
// class: it is logged at Error and gives an empty handle, never a wrongly
// typed one. `where` names the menu of an element found by name.
void LogWrongNodeClass(const std::string& id, int type, const std::string& className);
void LogWrongElementClass(const std::string& id, const std::string& where, const std::string& className);

template <class T>
std::shared_ptr<T> GetNodeAs(const std::string& id, int type) {
    NodePtr node = GetTypedNode(id, type);
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(node);
    if (node && !typed) LogWrongNodeClass(id, type, boost::core::demangle(typeid(T).name()));
    return typed;
}

template <class T>
std::shared_ptr<T> GetGuiElementAs(const std::string& id, int type) {
    Gui::ElementPtr element = GetGuiElement(id, type);
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(element);
    if (element && !typed) LogWrongElementClass(id, "", boost::core::demangle(typeid(T).name()));
    return typed;
}

}  // namespace p_engine
