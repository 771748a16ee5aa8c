/*
 * Maps integer widget types to creators, with the seven widget classes registered on first use,
 * and builds elements from the Lua table GUI. Both builders read GUI[id] and log a missing entry.
 * They keep the id in a shared loading set while the creator runs, so a menu built inside can see
 * its own id through IsGuiElementLoading. GetGuiElement also refuses a descriptor whose type
 * differs from the one asked for. The log helpers report failed class casts for the typed look-ups
 * in the header.
 */
#include "engine/p_gui_factory.h"

#include "engine/p_gui_button.h"
#include "engine/p_gui_edit.h"
#include "engine/p_gui_menu.h"
#include "engine/p_gui_text.h"
#include "engine/p_gui_widgets.h"
#include "engine/p_log.h"
#include "engine/p_node_factory.h"

namespace p_engine {

namespace {

// The source tag of every log line written here.
constexpr const char* kSource = "p_gui_factory";

void RegisterGuiTypes(GuiFactory& factory) {
    factory.Register(Gui::kTypeButton, Gui::ElementCreator<Gui::Button>);
    factory.Register(Gui::kTypeList, Gui::ElementCreator<Gui::List>);
    factory.Register(Gui::kTypeSlider, Gui::ElementCreator<Gui::Slider>);
    factory.Register(Gui::kTypeCheckBox, Gui::ElementCreator<Gui::CheckBox>);
    factory.Register(Gui::kTypeEdit, Gui::ElementCreator<Gui::Edit>);
    factory.Register(Gui::kTypeMenu, Gui::ElementCreator<Gui::Menu>);
    factory.Register(Gui::kTypeText, Gui::ElementCreator<Gui::Text>);
}

// GUI[id]; not a table (nil included) when the id or GUI itself is missing.
Lua::StackValue Descriptor(const std::string& id) {
    // GUI is read from the engine's Lua state on every call, so changes to the table are seen by
    // later builds.
    Lua::StackValue gui = Lua::GetEngineLuaState()->GetGlobal("GUI");
    if (!gui.IsTable()) return gui;
    return gui.GetField(id);
}

void LogNotFound(const std::string& id) {
    P_LOG(LOG_ERROR, kSource, boost::format("gui element [%1%] not found") % id);
}

// One set shared by every nested build, created on first use.
LoadingIds& ElementsLoading() {
    static LoadingIds ids;
    return ids;
}

}  // namespace

// The map starts with 100 buckets.
GuiFactory::GuiFactory() : creators_(100) {}

bool GuiFactory::Register(int type, GuiCreator creator) {
    // emplace keeps an existing creator; .second is false for a duplicate type.
    return creators_.emplace(type, std::move(creator)).second;
}

Gui::ElementPtr GuiFactory::Create(int type, const Lua::StackValue& descriptor) {
    auto it = creators_.find(type);
    if (it == creators_.end()) {
        P_LOG(LOG_CRITICAL, kSource, boost::format("gui element with id %1% not registered in factory") % type);
        return Gui::ElementPtr();
    }
    return it->second(descriptor);
}

GuiFactory& GetGuiFactory() {
    // The lambda runs once, on the first call, so all seven types are registered before any caller
    // gets the factory.
    static GuiFactory factory = [] {
        GuiFactory f;
        RegisterGuiTypes(f);
        return f;
    }();
    return factory;
}

Gui::ElementPtr CreateGuiElement(const std::string& id) {
    Lua::StackValue d = Descriptor(id);
    if (!d.IsTable()) {
        LogNotFound(id);
        return Gui::ElementPtr();
    }
    // The scope keeps the id in the loading set while the creator runs, including the creation of
    // any menu elements.
    LoadingIds::Scope scope(ElementsLoading(), id);
    return GetGuiFactory().Create(d.GetField("type").ToInt(), d);
}

Gui::ElementPtr GetGuiElement(const std::string& id, int requiredType) {
    Lua::StackValue d = Descriptor(id);
    if (!d.IsTable()) {
        LogNotFound(id);
        return Gui::ElementPtr();
    }
    // The type is checked before anything is built, so a mismatch logs and creates nothing.
    const int type = d.GetField("type").ToInt();
    if (type != requiredType) {
        P_LOG(LOG_ERROR, kSource,
              boost::format("gui element [%1%] has type %2%, required type %3%") % id % type % requiredType);
        return Gui::ElementPtr();
    }
    LoadingIds::Scope scope(ElementsLoading(), id);
    return GetGuiFactory().Create(requiredType, d);
}

bool IsGuiElementLoading(const std::string& id) { return ElementsLoading().Contains(id); }

void LogWrongNodeClass(const std::string& id, int type, const std::string& className) {
    P_LOG(LOG_ERROR, kSource, boost::format("node [%1%] of type %2% is not a %3%") % id % type % className);
}

void LogWrongElementClass(const std::string& id, const std::string& where, const std::string& className) {
    // An empty `where` selects the message without the menu's name.
    if (where.empty())
        P_LOG(LOG_ERROR, kSource, boost::format("gui element [%1%] is not a %2%") % id % className);
    else
        P_LOG(LOG_ERROR, kSource, boost::format("gui element [%1%] in %2% is not a %3%") % id % where % className);
}

}  // namespace p_engine
