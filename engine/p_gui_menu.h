// The element group of one window or panel: builds the elements its
// descriptor lists (GUI ids in the array part), holds them as its children,
// passes the input step on to each in list order and finds one by name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/p_gui_element.h"

namespace p_engine {
namespace Gui {

class Menu : public Element {
public:
    explicit Menu(const Lua::StackValue& descriptor);
    ~Menu() override;

    // The last element of that name; empty when none has it.
    ElementPtr FindElement(const std::string& name) const;
    const std::vector<ElementPtr>& GetElements() const { return elements_; }

protected:
    void OnControl() override;

private:
    std::vector<ElementPtr> elements_;
};

using MenuPtr = std::shared_ptr<Menu>;

}  // namespace Gui
}  // namespace p_engine
