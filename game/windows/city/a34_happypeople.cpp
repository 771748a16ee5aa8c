/*
 * Shows, over the castle screen, the city's current men total and how many the next castle upgrade
 * needs, with one ok button. Open builds the frame, fills both numbers and sets the castle's
 * popupFlag. Escape or the button only start the frame's closing. Update runs OnClosed once the
 * closing ends, which finishes the frame and clears the flag.
 */
#include "game/windows/city/a34_happypeople.h"

#include "engine/p_gui_button.h"
#include "engine/p_node_factory.h"
#include "engine/p_text_node.h"
#include "game/city/m_map.h"
#include "game/shell/game_config.h"
#include "game/shell/key_bindings.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/windows/city/a26_castle.h"
#include "game/windows/front/window_frame.h"

namespace game {
namespace _A34_HAPPYPEOPLE {
namespace {
constexpr int kWindowId = window_id::kHappyPeople;

WindowFrame g_frame(kWindowId);
p_engine::Gui::ButtonPtr g_ok;

// A missing text node is skipped; otherwise the number is written and the node added to the
// window.
void SetNumber(const std::string& id, int value) {
    auto node = GetTextNode(id);
    if (!node) return;
    node->SetText(std::to_string(value));
    if (g_frame.window) g_frame.window->AddChild(node, false);
}

void OnClosed() {
    g_frame.Finish();
    _A26_CASTLE::popupFlag = false;
}
}  // namespace

WindowFrame& Frame() { return g_frame; }

// Lua lists start at 1, so castle_upgrade 2 reads the third entry. The result is 0 when m_castle
// or its mantotal_need is not a table.
int MenNeeded() {
    const p_engine::Lua::StackValue castle = GameConfigState().GetGlobal("m_castle");
    if (!castle.IsTable()) return 0;
    const p_engine::Lua::StackValue need = castle.GetField("mantotal_need");
    return need.IsTable() ? LuaToInt(need.GetIndex(Profile().castle_upgrade + 1)) : 0;
}

void Open() {
    FrameParams params = NormalFrame(kWindowId, "a34_win", "");
    params.textureGroup = kWindowId;
    g_frame.Build(params);
    if (g_frame.window) g_frame.window->AddChild(p_engine::GetNode("a34_happy_people_2"), false);
    SetNumber("nt_a34_manjoy_cur", _M_MAP::menTotal);
    SetNumber("nt_a34_manjoy_need", MenNeeded());
    g_ok = GetButton("a34_ok");
    if (g_ok) {
        g_ok->SetOnClick([](p_engine::Gui::Button*) { Close(); });
        if (g_frame.window) g_frame.window->AddChild(g_ok, false);
    }
    g_frame.Show();
    _A26_CASTLE::popupFlag = true;
}

void Close() {
    // Guarded so that a second Escape or click while closing does not restart the animation.
    if (!g_frame.closing) g_frame.StartClosing();
}

bool Control() {
    if (!g_frame.AcceptsInput()) return true;
    if (_KEY_ESCAPE.IsReleased()) {
        Close();
        return true;
    }
    // The button's click handler calls Close, so both ways out end in the same closing.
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

}  // namespace _A34_HAPPYPEOPLE

namespace {
const WindowRegistration kRegistration(34, {_A34_HAPPYPEOPLE::Control, _A34_HAPPYPEOPLE::Update,
                                            _A34_HAPPYPEOPLE::Render, _A34_HAPPYPEOPLE::Open,
                                            _A34_HAPPYPEOPLE::Close});
}  // namespace

}  // namespace game
