/*
 * Shows one treasures-hall trophy in a card. Open builds the frame without open or close sounds,
 * marks the hall's popup and closes its covers. It then fills the icon, a title that depends on
 * isNew, and the trophy's name and description from the a25_treasures texts, and plays one of two
 * sounds. The ok button and Escape start the closing. After it ends, Update's OnClosed frees the
 * icon texture groups, finishes the frame, clears the hall's popup flag and, only for a new
 * trophy, calls the hall back.
 */
#include "game/windows/city/a37_newtrophy.h"

#include <boost/format.hpp>

#include "engine/p_gui_button.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "engine/p_text_node.h"
#include "engine/p_texture.h"
#include "game/shell/key_bindings.h"
#include "game/shell/lua_text.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/windows/front/a25_treasures.h"

namespace game {
namespace _A37_NEWTROPHY {
namespace {
constexpr int kWindowId = window_id::kNewTrophy;
// Icon texture groups start at 600, one per trophy, and are freed together on closing.
constexpr int kFirstIconGroup = 600;
const char* const kTexts = "a25_treasures";

WindowFrame g_frame(kWindowId);
bool g_isNew = false;
p_engine::Gui::ButtonPtr g_ok;

void SetText(const std::shared_ptr<p_engine::TextNode>& node, const std::string& text) {
    if (!node) return;
    node->SetText(text);
    if (g_frame.window) g_frame.window->AddChild(node, false);
}

void OnClosed() {
    // Every trophy's group is freed, whichever trophy was shown.
    for (int g = kFirstIconGroup; g < kFirstIconGroup + _A25_TREASURES::kTrophies; ++g) p_engine::FreeTextureGroup(g);
    g_frame.Finish();
    _A25_TREASURES::PopupFlag() = false;
    // Only a new trophy's card reports back to the hall, whose appearance sequence goes on from
    // there.
    if (g_isNew) _A25_TREASURES::OnNewTrophyWindowClosed();
}
}  // namespace

WindowFrame& Frame() { return g_frame; }

bool Open(int trophy, bool isNew) {
    FrameParams params = NormalFrame(kWindowId, "a37_win", "");
    params.openSound.clear();
    params.closeSound.clear();
    g_frame.Build(params);
    g_isNew = isNew;
    _A25_TREASURES::PopupFlag() = true;
    _A25_TREASURES::CloseCovers();
    const std::string& name = _A25_TREASURES::TrophyName(trophy);
    g_ok = GetButton("a37_ok");
    if (g_ok) {
        g_ok->SetOnClick([](p_engine::Gui::Button*) { Close(); });
        if (g_frame.window) g_frame.window->AddChild(g_ok, false);
    }
    if (p_engine::NodePtr icon = p_engine::GetNode("a25_trophy_icon_" + name))
        if (g_frame.window) g_frame.window->AddChild(icon, false);
    SetText(GetTextNode("nt_a25_title_trophy_window"), EngineText(kTexts, isNew ? "new_trophy" : "your_trophy"));
    SetText(GetTextNode("nt_a25_info_trophy_name"), EngineText(kTexts, "trophy_name_" + name));
    // The description is keyed by the 1-based trophy number and the name by the trophy's name:
    // trophy 0 reads "trophy_desc_1".
    SetText(GetTextNode("nt_a25_info_trophy_desc"),
            EngineText(kTexts, (boost::format("trophy_desc_%1%") % (trophy + 1)).str()));
    g_frame.Show();
    p_engine::PlaySound(isNew ? "treasures_win_new" : "treasures_win_app", -1000);
    // Always true.
    return true;
}

void Close() { g_frame.StartClosing(); }

bool Control() {
    if (!g_frame.AcceptsInput()) return true;
    if (_KEY_ESCAPE.IsReleased()) {
        Close();
        return true;
    }
    if (g_ok) g_ok->Control();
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

}  // namespace _A37_NEWTROPHY

namespace {
// The open entry is empty because Open needs the trophy and isNew.
const WindowRegistration kRegistration(37, {_A37_NEWTROPHY::Control, _A37_NEWTROPHY::Update, _A37_NEWTROPHY::Render, {}, _A37_NEWTROPHY::Close});
}  // namespace

}  // namespace game
