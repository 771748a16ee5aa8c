/*
 * The shared dialog life cycle. Build takes the parameters, marks the window open and fetches the
 * nodes, and the caller then hangs its own children before AttachGui. Show starts the appearing
 * and takes over the global modal byte. After that, each frame runs Control, UpdateEnded and
 * Render. Once UpdateEnded returns true, the caller runs Finish, which gives the byte back.
 * NormalFrame and SmallFrame preset the effects and sounds that StartClosing and Show use.
 */
#include "game/windows/front/window_frame.h"

#include "engine/p_cursor.h"
#include "engine/p_fx.h"
#include "engine/p_gui_button.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "engine/p_texture.h"
#include "game/shell/key_bindings.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_state.h"

namespace game {

namespace {
// Node and effect ids used by every frame; the shadow is one shared node.
const char* const kShadow = "windows_shadow";
const char* const kShadowDisappear = "windows_shadow_disappear_normal";
const char* const kScrollFirst = "win_app_scrool";
const char* const kScrollSecond = "win_app_scrool2";
const char* const kDisappearNormal = "win_dis_scale";
const char* const kDisappearSmall = "win_dis_angle";
}  // namespace

// Only the scroll steps and the two disappear effects; the shadow's disappear effect and the
// logo's effects are not in this list.
std::vector<std::string> FrameWaitEffects() {
    return {kScrollFirst, kScrollSecond, kDisappearNormal, kDisappearSmall};
}

// Scroll, logo, texture group and alwaysShadow keep their defaults; the caller sets them on the
// returned value.
FrameParams NormalFrame(int windowId, const std::string& node, const std::string& gui) {
    FrameParams p;
    p.windowId = windowId;
    p.windowNode = node;
    p.gui = gui;
    p.disappearFx = kDisappearNormal;
    p.openSound = "win_normal_app";
    p.closeSound = "win_normal_dis";
    return p;
}

// Built from NormalFrame, so only the disappear effect and the two sounds differ.
FrameParams SmallFrame(int windowId, const std::string& node, const std::string& gui) {
    FrameParams p = NormalFrame(windowId, node, gui);
    p.disappearFx = kDisappearSmall;
    p.openSound = "win_small_app";
    p.closeSound = "win_small_dis";
    return p;
}

// Replaces the whole parameter set, so the id given to the constructor is overwritten by
// params.windowId.
void WindowFrame::Build(const FrameParams& params) {
    params_ = params;
    // Open first: the window is in the passes from the next pass on.
    OpenWindow(params_.windowId);
    if (params_.textureGroup >= 0) p_engine::LoadTextureGroup(params_.textureGroup);
    window = p_engine::GetNode(params_.windowNode);
    shadow = p_engine::GetNode(kShadow);
    // An empty id leaves gui null, and then AttachGui and ControlGui do nothing.
    gui = params_.gui.empty() ? p_engine::Gui::MenuPtr() : GetMenu(params_.gui);
    logo = params_.logo.empty() ? p_engine::NodePtr() : p_engine::GetNode(params_.logo);
    // The logo's appear effect starts even when there is no window node to hang it under.
    if (logo) {
        if (window) window->AddChild(logo, false);
        logo->StartFx("a35_logo_app");
    }
    // Reset so that a frame built again unrolls from its first step; UpdateEnded starts the second
    // step.
    appearPhase = 0;
    if (params_.scroll && window) window->StartFx(kScrollFirst);
}

void WindowFrame::AttachGui() {
    if (gui) window->AddChild(gui, false);
}

void WindowFrame::Show() {
    appearing = true;
    closing = false;
    popup = false;
    if (params_.menuCursor) p_engine::SelectCursor("cursor_menu");
    // Read before it is set to true. A dialog opened over another one therefore saves true,
    // restores true in Finish, and skips the shadow in Render unless alwaysShadow is set.
    savedModal = ModalByte();
    ModalByte() = true;
    if (!params_.openSound.empty()) p_engine::PlaySound(params_.openSound, -1000);
}

void WindowFrame::ControlGui() {
    if (gui) gui->Control();
}

void WindowFrame::Control(const std::function<void()>& onEscape) {
    if (!AcceptsInput()) return;
    // Escape is checked first and returns, so the GUI gets no input in the same frame.
    if (onEscape && _KEY_ESCAPE.IsReleased()) {
        onEscape();
        return;
    }
    ControlGui();
}

void WindowFrame::Control(const std::function<void()>& onEscape,
                          const std::vector<p_engine::Gui::ButtonPtr>& buttons) {
    if (!AcceptsInput()) return;
    if (onEscape && _KEY_ESCAPE.IsReleased()) {
        onEscape();
        return;
    }
    // Null entries are skipped, because AddButton returns an empty pointer for a missing id.
    for (const auto& button : buttons)
        if (button) button->Control();
}

p_engine::Gui::ButtonPtr WindowFrame::AddButton(const std::string& id, std::function<void()> click) {
    p_engine::Gui::ButtonPtr button = GetButton(id);
    if (!button) return button;
    button->SetOnClick([click](p_engine::Gui::Button*) { click(); });
    if (window) window->AddChild(button, false);
    return button;
}

// Setting closing first makes AcceptsInput false at once.
void WindowFrame::StartClosing() {
    closing = true;
    if (window) window->StartFx(params_.disappearFx);
    if (shadow) shadow->StartFx(kShadowDisappear);
    if (logo) logo->StartFx("a35_logo_dis");
    if (!params_.closeSound.empty()) p_engine::PlaySound(params_.closeSound, -1000);
}

// Trace for a scroll window: when the first step settles, phase goes to 1, the second step starts
// and the call returns false. When that settles, appearing is cleared and the call still returns
// false. After StartClosing, a settled window resets closing and returns true exactly once. A
// closing that begins during phase 0 skips the second step.
bool WindowFrame::UpdateEnded() {
    if (!appearing && !closing) return false;
    if (!NodeSettled(window)) return false;
    if (params_.scroll && !closing && appearPhase == 0) {
        appearPhase = 1;
        if (window) window->StartFx(kScrollSecond);
        return false;
    }
    appearing = false;
    if (!closing) return false;
    closing = false;
    return true;
}

// Leaves appearing and closing untouched; UpdateEnded has already cleared them on the animated
// path.
void WindowFrame::Finish() {
    if (params_.textureGroup >= 0) p_engine::FreeTextureGroup(params_.textureGroup);
    ModalByte() = savedModal;
    CloseWindow(params_.windowId);
}

void WindowFrame::Render() {
    if (shadow && (params_.alwaysShadow || !savedModal)) p_engine::UpdateAndRenderNode(shadow);
    if (window) p_engine::UpdateAndRenderNode(window);
}

// A null node counts as settled.
bool NodeSettled(const p_engine::NodePtr& node) {
    if (!node) return true;
    const p_engine::FxPtr& fx = node->GetFx();
    return !fx || fx->IsFinished();
}

void BindClick(const p_engine::Gui::MenuPtr& menu, const std::string& name, std::function<void()> callback) {
    auto button = GetMenuChild<p_engine::Gui::Button>(menu, name);
    // This look-up failure is logged here with the "window_frame" source, and no click is bound.
    if (!button) {
        P_LOG(p_engine::LOG_ERROR, "window_frame", boost::format("button [%1%] not found") % name);
        return;
    }
    button->SetOnClick([callback](p_engine::Gui::Button*) { callback(); });
}

}  // namespace game
