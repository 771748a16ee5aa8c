/*
 * Brings the men a level won into the city, either after a card that shows their number or at
 * once. Open asks NewMenWindowShown whether the card is wanted; if not, ApplyNewMen runs straight
 * away and no frame is built. While the card is up, Control turns an Escape or left-click release
 * into Close, which starts the frame's closing. Update waits for that closing to end and then runs
 * OnClosed, which hands back the screens covered in Open and applies the men. ApplyNewMen recounts
 * the city and starts the map interface's new-men lock and count-up animation, timed by the a3_map
 * config table.
 */
#include "game/windows/city/a39_newman.h"

#include <boost/format.hpp>

#include "engine/p_gui_button.h"
#include "engine/p_node_factory.h"
#include "engine/p_text_node.h"
#include "game/city/m_houses.h"
#include "game/city/m_man.h"
#include "game/city/m_man_rules.h"
#include "game/city/m_map.h"
#include "game/shell/game_config.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/key_bindings.h"
#include "game/shell/level_session.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/windows/city/a3_map.h"
#include "game/windows/city/map_popup.h"

namespace game {
namespace _A39_NEWMAN {
namespace {
constexpr int kWindowId = window_id::kNewMan;
WindowFrame g_frame(kWindowId);
// Holds what CoverScreensBelow returned in Open, so OnClosed uncovers exactly those screens.
MapPopupBelow g_below;

// Does nothing when the node or the frame's window is missing. A null text keeps the node's own
// text.
void AddText(const std::string& id, const std::string* text = nullptr) {
    auto node = GetTextNode(id);
    if (!node || !g_frame.window) return;
    if (text) node->SetText(*text);
    g_frame.window->AddChild(node, false);
}

// The frame is finished before the screens below are uncovered. g_below is then reset so a later
// close cannot uncover the same screens twice, and only then are the men applied.
void OnClosed() {
    g_frame.Finish();
    // The city's input comes back with the men, not before.
    g_below.cityInput = false;
    UncoverScreensBelow(g_below, false);
    g_below = MapPopupBelow();
    ApplyNewMen();
}
}  // namespace

WindowFrame& Frame() { return g_frame; }

void Open() {
    const int men = _LEVEL_SESSION::menWon;
    const _PROFILE& p = Profile();
    // Without the card nothing is built or covered, so the men are applied here and the window
    // never shows.
    if (!NewMenWindowShown(men, GameConfig().is_newman_window, p.chapter, p.level_common)) {
        ApplyNewMen();
        return;
    }
    g_frame.Build(NormalFrame(kWindowId, "a39_win", ""));
    if (g_frame.window) {
        for (const char* id : {"a39_newman_icon", "a39_res_icon_man_med2"})
            g_frame.window->AddChild(p_engine::GetNode(id), false);
    }
    AddText("nt_a39_text_man");
    AddText("nt_a39_text_resources");
    AddText("nt_a39_text_continue");
    // A text without its "%1%" (or none) shows as it is.
    boost::format format(EngineText("a39_newman", "num_man"));
    format.exceptions(boost::io::no_error_bits);
    // For example, with menWon 3 and a text "%1% men", this gives "3 men".
    const std::string number = (format % men).str();
    AddText("nt_a39_num_man", &number);
    // Any click closes the card: its button is there but never seen.
    if (auto ok = GetButton("a39_ok")) {
        ok->SetOnClick([](p_engine::Gui::Button*) { Close(); });
        ok->SetVisible(false);
        if (g_frame.window) g_frame.window->AddChild(ok, false);
    }
    g_frame.Show();
    // Covers the screens below only after the card is shown. OnClosed later hands the same cover
    // back.
    g_below = CoverScreensBelow(false);
}

// A second click while the closing effect runs does not restart it.
void Close() {
    if (g_frame.closing) return;
    g_frame.StartClosing();
}

bool Control() {
    if (!g_frame.AcceptsInput()) return true;
    if (_KEY_ESCAPE.IsReleased() || _KEY_MOUSE_LEFT.IsReleased()) Close();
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

// Called either from OnClosed or straight from Open. The men count picks both config keys: 1 or
// more takes the "plus" keys, 0 or fewer the "null" ones.
void ApplyNewMen() {
    const int men = _LEVEL_SESSION::menWon;
    _M_MAP::CountPower();
    _M_MEN::CountMoodAll();
    CityHouses().Refresh(true);
    const char* timeKey = men >= 1 ? "info_ctext_man_plus_time" : "info_ctext_man_null_time";
    const char* inputKey = men >= 1 ? "info_ctext_man_plus_input_time" : "info_ctext_man_null_input_time";
    const p_engine::Lua::StackValue a3 = GameConfigState().GetGlobal("a3_map");
    // If the a3_map table or its time list is missing, the lock and all five timings stay 0.
    int lock = 0, times[5] = {0, 0, 0, 0, 0};
    if (a3.IsTable()) {
        lock = LuaToInt(a3.GetField(inputKey));
        const p_engine::Lua::StackValue t = a3.GetField(timeKey);
        // Lua lists start at 1, so entry i+1 fills times[i]. Only the first five entries are read.
        for (int i = 0; i < 5 && t.IsTable(); ++i) times[i] = LuaToInt(t.GetIndex(i + 1));
    }
    // _A3_MAP::Control polls this lock every frame and, once it is done, moves on to the festival,
    // the status window or the level messages.
    _A3_MAP::newMenLock.Start(lock);
    _A3_MAP::SetChangeTextAnim(times[0], times[1], times[2], times[3], times[4]);
    _A3_MAP::UpdateCoverTexts();
    _A3_MAP::UpdateBuildButtonLight();
    _M_MAP::EnableInput();
    const int* w = _M_MAP::power;
    const _PROFILE& p = Profile();
    GameLog((boost::format("========== A3 MAP. man = %1%, food = (%2%-%3%=%4%), defence = (%5%-%6%=%7%), "
                           "culture = (%8%-%9%=%10%) ==========") %
             w[kPowerMen] % w[kPowerFood] % p.food_dec % w[kPowerBalanceFood] % w[kPowerFood + 1] % p.defence_dec %
             w[kPowerBalanceFood + 1] % w[kPowerFood + 2] % p.culture_dec % w[kPowerBalanceFood + 2])
                .str());
    // Closes the log block with a rule line of 69 '=' characters.
    GameLog(std::string(69, '=') + "\n");
}

}  // namespace _A39_NEWMAN

namespace {
// Registers this window under id 39 with its five callbacks.
const WindowRegistration kRegistration(39, {_A39_NEWMAN::Control, _A39_NEWMAN::Update, _A39_NEWMAN::Render,
                                            _A39_NEWMAN::Open, _A39_NEWMAN::Close});
}  // namespace

}  // namespace game
