#include "engine/p_gui_menu.h"

#include "engine/p_gui_factory.h"
#include "engine/p_log.h"

namespace p_engine {
namespace Gui {

Menu::Menu(const Lua::StackValue& d) : Element(d) {
    const int n = d.Length();
    for (int i = 1; i <= n; ++i) {
        const std::string id = d.GetIndex(i).ToString();
        if (IsGuiElementLoading(id)) {
            P_LOG(LOG_ERROR, "p_gui_menu", boost::format("menu [%1%] lists itself") % id);
            continue;
        }
        // Ids the factory cannot build are logged there and left out.
        ElementPtr e = CreateGuiElement(id);
        if (!e) continue;
        elements_.push_back(e);
        AddChild(e, true);
    }
}

Menu::~Menu() = default;

ElementPtr Menu::FindElement(const std::string& name) const {
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it)
        if ((*it)->GetName() == name) return *it;
    return ElementPtr();
}

void Menu::OnControl() {
    // By index, holding each element: a callback may change the list's owner.
    for (size_t i = 0; i < elements_.size(); ++i) {
        ElementPtr e = elements_[i];
        e->Control();
    }
}

}  // namespace Gui
}  // namespace p_engine
