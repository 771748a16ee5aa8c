/*
 * Runs the city map's inhabitant pop-up as window 30. Open builds the frame, attaches the default
 * face and three text nodes to its window, wires the OK button and covers the screens below; Show
 * then swaps in the texts and face. Escape, a left click or the button call Close, which only
 * starts the frame's closing. Update notices when that has ended and runs OnClosed. The g_ globals
 * hold this one pop-up's nodes between these calls.
 */
#include "game/city/m_man_info.h"

#include "engine/p_node_factory.h"
#include "engine/p_text_node.h"
#include "game/city/m_man.h"
#include "game/shell/key_bindings.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/windows/city/map_popup.h"

namespace game {
namespace _M_MAN_INFO {

namespace {
constexpr int kWindowId = window_id::kManInfo;
WindowFrame g_frame(kWindowId);
MapPopupBelow g_below;
p_engine::NodePtr g_face;
std::shared_ptr<p_engine::TextNode> g_name, g_action, g_prop;

// Runs once the closing has ended: the screens below are uncovered, g_below is emptied so it keeps
// nothing from this opening, and the men's selection is cleared.
void OnClosed() {
    g_frame.Finish();
    UncoverScreensBelow(g_below, true);
    g_below = MapPopupBelow();
    _M_MEN::ClearSelection();
}
}  // namespace

WindowFrame& Frame() { return g_frame; }

void Open() {
    FrameParams params;
    params.windowId = kWindowId;
    params.windowNode = "m_man_info_win";
    params.gui = "m_man_info";
    params.disappearFx = "win_maninfo_dis";
    g_frame.Build(params);
    g_face = p_engine::GetNode("m_man_info_face_default");
    g_name = GetTextNode("nt_m_man_info_name");
    g_action = GetTextNode("nt_m_man_info_action");
    g_prop = GetTextNode("nt_m_man_info_prop");
    if (g_frame.window) {
        g_frame.window->AddChild(g_face, false);
        for (const auto& t : {g_name, g_action, g_prop})
            if (t) g_frame.window->AddChild(t, false);
    }
    g_frame.AttachGui();
    BindClick(g_frame.gui, "m_man_info_ok", [] { Close(); });
    g_frame.Show();
    g_below = CoverScreensBelow(true);
    _M_MEN::ResetHover();
}

void Show(const std::string& name, const std::string& action, const std::string& prop, const std::string& face) {
    if (g_name) g_name->SetText(name);
    if (g_action) g_action->SetText(action);
    if (g_prop) g_prop->SetText(prop);
    // The current face leaves the window before g_face is replaced, so only one face stays
    // attached; with no window, only the texts and g_face change.
    if (g_frame.window && g_face) g_frame.window->RemoveChild(g_face, false);
    g_face = p_engine::GetNode(face);
    if (g_frame.window && g_face) g_frame.window->AddChild(g_face, false);
}

void Close() {
    // Repeated Escape or clicks during the closing are ignored here.
    if (g_frame.closing) return;
    g_frame.StartClosing();
}

bool IsAppearing() { return g_frame.appearing; }

bool Control() {
    // While the frame refuses input nothing is read, but the pass still reports true.
    if (!g_frame.AcceptsInput()) return true;
    if (_KEY_ESCAPE.IsReleased()) {
        Close();
        return true;
    }
    if (_KEY_MOUSE_LEFT.IsReleased()) {
        Close();
        return true;
    }
    g_frame.ControlGui();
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

}  // namespace _M_MAN_INFO

namespace {
// The passes do not act on this window's results.
const WindowRegistration kRegistration(30, {[] { return _M_MAN_INFO::Control(), true; },
                                            [] { return _M_MAN_INFO::Update(), true; },
                                            [] { return _M_MAN_INFO::Render(), true; },
                                            _M_MAN_INFO::Open, _M_MAN_INFO::Close, InputLayer::kGround});
}  // namespace

}  // namespace game
