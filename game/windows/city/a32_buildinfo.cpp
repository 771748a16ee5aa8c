/*
 * Shows one building's information window: its picture, name, description and up to three resource
 * icons, placed from the Lua table a32_buildinfo. Open clamps the index, builds and shows the
 * frame, slides out the panels of the screen below and turns the city's input off. Escape and the
 * ok button lead to Disappear, which starts the frame's closing animation. Update runs OnClosed
 * once that animation ends, and Close runs it at once while the window is still open. OnClosed
 * gives back only what the g_over flags say Open took, so Open must set them before any closing.
 */
#include "game/windows/city/a32_buildinfo.h"

#include <boost/format.hpp>

#include "engine/p_gui_button.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "engine/p_text_node.h"
#include "game/city/m_build.h"
#include "game/city/m_map.h"
#include "game/shell/lua_text.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/city/a3_map.h"
#include "game/windows/front/a2_mainmenu.h"
#include "game/windows/front/a31_view.h"
#include "game/windows/front/window_frame.h"
#include "game/windows/level/flow_config.h"

namespace game {
namespace _A32_BUILDINFO {

namespace {
constexpr int kWindowId = window_id::kBuildInfo;
// Always three places are filled: those past the shown kinds get the node "noimage", which is
// added to the window but never positioned.
constexpr int kIconPlaces = 3;

WindowFrame g_frame(kWindowId);
p_engine::Gui::ButtonPtr g_ok;
// Rebuilt on each Build, in the order of the places, and handed out by ShownIcons.
std::vector<std::string> g_icons;

// Which screens gave way when the window opened.
bool g_overView = false, g_overMap = false, g_overMenu = false;

// A missing node or a frame without a window is skipped, so a missing asset only leaves its part
// out.
void AddChild(const p_engine::NodePtr& node) {
    if (node && g_frame.window) g_frame.window->AddChild(node, false);
}

void AddText(const char* node, const std::string& group, const std::string& id) {
    auto text = GetTextNode(node);
    if (!text) return;
    text->SetText(EngineText(group, id));
    AddChild(text);
}

void Build(const std::string& id) {
    FrameParams params = NormalFrame(kWindowId, "a32_win", "");
    params.openSound.clear();  // the window's own, played by Open
    params.closeSound = "build_info_dis";
    params.textureGroup = kWindowId;
    g_frame.Build(params);
    g_ok = g_frame.AddButton("a32_ok", OnOk);
    std::optional<p_engine::Lua::StackValue> config = ConfigTable("a32_buildinfo");
    // Without the config table every position is a default FlowPoint; ReadFlowPoint gets the full
    // key name, such as "a32_buildinfo.icon_pos".
    auto point = [&](const std::string& key) {
        return config ? ReadFlowPoint(config->GetField(key), "a32_buildinfo." + key) : FlowPoint();
    };
    if (p_engine::NodePtr picture = p_engine::GetNode("a32_icon_" + id)) {
        const FlowPoint at = point("icon_pos");
        picture->SetPosition(at.x, at.y, true);
        AddChild(picture);
    }
    AddText("nt_a32_title", "builds", id);
    AddText("nt_a32_desc", "builds_desc", id);
    // Reads buildIndex, which Open sets before it calls Build; called the other way round, this
    // would show the previous building's resources.
    const _M_BUILD& slot = BuildSlot(buildIndex);
    const std::vector<std::string> kinds = IconKinds(slot.GetTotalFood(), slot.GetTotalDefence(), slot.GetTotalCulture());
    const int n = static_cast<int>(kinds.size());
    g_icons.clear();
    // Example: totals food 5, defence 0, culture 2 give kinds {food, culture} and n = 2. Place 1
    // is res_icon_food_big at res_icon_pos_2_1, place 2 is res_icon_culture_big at
    // res_icon_pos_2_2, and place 3 is "noimage".
    for (int i = 1; i <= kIconPlaces; ++i) {
        g_icons.push_back(i <= n ? "res_icon_" + kinds[i - 1] + "_big" : "noimage");
        p_engine::NodePtr icon = p_engine::GetNode(g_icons.back());
        if (icon && i <= n) {
            const FlowPoint at = point(IconPosKey(i, n));
            icon->SetPosition(at.x, at.y, true);
        }
        AddChild(icon);
    }
}

void OnClosed() {
    g_frame.Finish();
    if (g_overView) {
        _A31_VIEW::popupFlag = false;
        _A31_VIEW::ShowPanel();
    }
    if (g_overMap) {
        _A3_MAP::popupFlag = false;
        _A3_MAP::ShowPanels();
    }
    if (g_overMenu) {
        _A2_MAINMENU::PopupFlag() = false;
        _A2_MAINMENU::ShowPanels();
    }
    // Cleared so that a second OnClosed gives nothing back twice.
    g_overView = g_overMap = g_overMenu = false;
    _M_MAP::EnableInput();
}
}  // namespace

int buildIndex = 0;

std::vector<std::string> IconKinds(int food, int defence, int culture) {
    std::vector<std::string> kinds;
    if (food > 0) kinds.push_back("food");
    if (defence > 0) kinds.push_back("defence");
    if (culture > 0) kinds.push_back("culture");
    return kinds;
}

std::string IconPosKey(int i, int n) { return (boost::format("res_icon_pos_%1%_%2%") % n % i).str(); }

const std::vector<std::string>& ShownIcons() { return g_icons; }

void Open(int index) {
    // An index outside 0..kBuildSlots-1 falls back to slot 0, and the same value is then used for
    // the name and the resources.
    buildIndex = index >= 0 && index < kBuildSlots ? index : 0;
    const std::string id = _M_MAP::GetBuildName(buildIndex);
    Build(id);
    g_frame.Show();
    // View mode excludes the other two. With view closed, the map and the main menu flags can both
    // be set, and then both screens have their panels hidden and later restored.
    g_overView = IsWindowOpen(window_id::kView);
    g_overMap = !g_overView && IsWindowOpen(window_id::kMapInterface);
    g_overMenu = !g_overView && IsWindowOpen(window_id::kMainMenu);
    if (g_overView) {
        _A31_VIEW::popupFlag = true;
        _A31_VIEW::HidePanel();
    }
    if (g_overMap) {
        _A3_MAP::popupFlag = true;
        _A3_MAP::HidePanels();
    }
    if (g_overMenu) {
        _A2_MAINMENU::PopupFlag() = true;
        _A2_MAINMENU::HidePanels();
    }
    _M_MAP::DisableInput();
    p_engine::PlaySound("build_info_app", -1000);
    p_engine::PlaySound("a_build_" + id, -1000);
}

void Disappear() { g_frame.StartClosing(); }
void OnOk() { Disappear(); }

// Guarded by the registry's open state, so a transition that closes an already closed window
// restores nothing.
void Close() {
    if (IsWindowOpen(kWindowId)) OnClosed();
}

bool Control() {
    g_frame.Control(Disappear, {g_ok});
    return true;
}

bool Update() {
    if (g_frame.UpdateEnded()) OnClosed();
    return true;
}

bool Render() {
    g_frame.Render();
    return true;
}

}  // namespace _A32_BUILDINFO

namespace {
// The open entry is empty because Open needs a building index and is called directly with it.
const WindowRegistration kRegistration(32, {_A32_BUILDINFO::Control, _A32_BUILDINFO::Update, _A32_BUILDINFO::Render,
                                            {}, _A32_BUILDINFO::Close});
}  // namespace

}  // namespace game
