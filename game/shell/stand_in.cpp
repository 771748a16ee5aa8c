/*
 * Draws and drives plain panels. A Panel either draws a veil, panel, title and one button per way,
 * or, for a screen drawn under others, only a ground and a title; all of these nodes are looked up
 * once from the data. Dialog panels add their window id to a shared open order when they render.
 * Windows that have closed are dropped from that order whenever it is read, and only the last one
 * still open takes clicks and Escape. Each window id is logged once, until Reset clears both
 * records.
 */
#include "game/shell/stand_in.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <boost/format.hpp>

#include "engine/p_image_node.h"
#include "engine/p_input.h"
#include "engine/p_log.h"
#include "engine/p_node.h"
#include "engine/p_text_node.h"
#include "game/shell/transition.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_state.h"

namespace game {
namespace _STAND_IN {
namespace {

// Screen positions in pixels. Buttons are stacked downward from kFirstButtonY, kButtonStep apart,
// and each is kButtonW by kButtonH around its centre.
constexpr float kCentreX = 512;
constexpr float kTitleY = 250;
constexpr float kFirstButtonY = 370;
constexpr float kButtonStep = 72;
constexpr float kButtonW = 300;
constexpr float kButtonH = 52;
constexpr float kGroundTitleY = 40;

// Panels in the order they were first drawn open; the last takes input.
std::vector<int>& OpenOrder() {
    static std::vector<int> order;
    return order;
}

// Window ids already announced in the log. The result of insert tells Render whether this is the
// first time an id is drawn.
std::set<int>& Logged() {
    static std::set<int> logged;
    return logged;
}

void ForgetClosed() {
    auto& order = OpenOrder();
    // Erase-remove: ids whose windows are closed go, and the rest keep their relative order, so
    // the last entry stays the most recently opened live panel.
    order.erase(std::remove_if(order.begin(), order.end(), [](int id) { return !IsWindowOpen(id); }), order.end());
}

// The nodes of the look, from the data, made once.
struct Look {
    p_engine::NodePtr veil, panel, ground, button, buttonHover;
    std::shared_ptr<p_engine::TextNode> title, label, labelHover;
};

Look& GetLook() {
    // The lambda runs once, on the first call, and every panel then shares the same image and text
    // nodes. Render moves and retexts them before each draw, so no panel keeps state in them.
    static Look look = [] {
        Look l;
        l.veil = GetImageNode("stand_in_veil");
        l.panel = GetImageNode("stand_in_panel");
        l.ground = GetImageNode("stand_in_ground");
        l.button = GetImageNode("stand_in_button");
        l.buttonHover = GetImageNode("stand_in_button_hover");
        l.title = GetTextNode("stand_in_title");
        l.label = GetTextNode("stand_in_label");
        l.labelHover = GetTextNode("stand_in_label_hover");
        return l;
    }();
    return look;
}

void Draw(const p_engine::NodePtr& node, float x, float y) {
    node->SetPosition(x, y, false);
    node->UpdateTransform(true);
    node->Render(true);
}

void DrawText(const std::shared_ptr<p_engine::TextNode>& node, const std::string& text, float x, float y) {
    node->SetText(text);
    Draw(node, x, y);
}

}  // namespace

Panel::Panel(int windowId, std::string title, std::vector<Way> ways)
    : windowId_(windowId), title_(std::move(title)), ways_(std::move(ways)) {}

Panel::Panel(int windowId, std::string title) : windowId_(windowId), title_(std::move(title)), ground_(true) {}

int TopPanel() {
    ForgetClosed();
    // Cleaning first means that a panel closed since its last render cannot stay on top and
    // swallow input.
    return OpenOrder().empty() ? 0 : OpenOrder().back();
}

void Reset() {
    OpenOrder().clear();
    Logged().clear();
}

float Panel::ButtonX() const { return kCentreX; }

// Way 0 is centred at y 370, way 1 at 442 and way 2 at 514.
float Panel::ButtonY(int way) const { return kFirstButtonY + kButtonStep * static_cast<float>(way); }

int Panel::ButtonAt(float x, float y) const {
    for (size_t i = 0; i < ways_.size(); ++i) {
        const float cy = ButtonY(static_cast<int>(i));
        // The point must lie within half a button on both axes. At x 512, y 390 hits way 0 (|390 -
        // 370| = 20 <= 26), while y 400 hits nothing (30 > 26). Buttons are 52 tall and 72 apart,
        // so the 20-pixel gaps between them hit no button.
        if (std::abs(x - kCentreX) <= kButtonW / 2 && std::abs(y - cy) <= kButtonH / 2) return static_cast<int>(i);
    }
    return -1;
}

// A transition drops a new one while it runs, so a click then would be
// lost: the panel neither takes input nor lights a button until it ends.
bool Panel::TakesInput() const { return !ground_ && !_TRANSITION::IsRunning() && TopPanel() == windowId_; }

bool Panel::Control() {
    // Every path returns true, including the one for a panel that takes no input.
    if (!TakesInput()) return true;
    int chosen = -1;
    // A click is looked at first. Escape counts only when no button was clicked, and it then takes
    // the first way marked escape.
    if (p_engine::WasKeyReleased(platform::kKeyLButton)) {
        const hgeVector m = p_engine::GetMousePos();
        chosen = ButtonAt(m.x, m.y);
    }
    if (chosen < 0 && p_engine::WasKeyReleased(platform::kKeyEscape)) {
        for (size_t i = 0; i < ways_.size() && chosen < 0; ++i)
            if (ways_[i].escape) chosen = static_cast<int>(i);
    }
    // A way without a go function can be chosen but does nothing.
    if (chosen >= 0 && ways_[static_cast<size_t>(chosen)].go) ways_[static_cast<size_t>(chosen)].go();
    return true;
}

bool Panel::Render() {
    // .second is true only for an id not yet in the set, so the notice appears once per window
    // until Reset.
    if (Logged().insert(windowId_).second) {
        P_LOG(p_engine::LOG_NOTICE, "stand_in",
              boost::format("window %1% (%2%) is a stand-in: a plain panel with its ways on") % windowId_ % title_);
    }
    Look& look = GetLook();
    // Ground screens never enter the open order. They therefore never become the top panel and
    // never take input.
    if (ground_) {
        Draw(look.ground, kCentreX, 384);
        DrawText(look.title, title_, kCentreX, kGroundTitleY);
        return true;
    }
    ForgetClosed();
    auto& order = OpenOrder();
    // An id is appended only when it is missing. A panel that is re-rendered keeps its place, so
    // it does not jump above a panel opened after it.
    if (std::find(order.begin(), order.end(), windowId_) == order.end()) order.push_back(windowId_);

    Draw(look.veil, kCentreX, 384);
    Draw(look.panel, kCentreX, 384);
    DrawText(look.title, title_, kCentreX, kTitleY);
    const hgeVector m = p_engine::GetMousePos();
    // Hover is worked out only for the panel that takes input, so buttons under another panel, or
    // during a transition, never light.
    const int hover = TakesInput() ? ButtonAt(m.x, m.y) : -1;
    for (size_t i = 0; i < ways_.size(); ++i) {
        const bool lit = static_cast<int>(i) == hover;
        const float y = ButtonY(static_cast<int>(i));
        Draw(lit ? look.buttonHover : look.button, kCentreX, y);
        DrawText(lit ? look.labelHover : look.label, ways_[i].label, kCentreX, y);
    }
    return true;
}

}  // namespace _STAND_IN
}  // namespace game
