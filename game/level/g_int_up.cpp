/*
 * Loads the plank over the board and builds the level's caption for it. Init fills the caption
 * text node from the `up_text` format and the mode's own caption. Both the back and the text are
 * attached to the panel only when the Lua config's debug switch is on, and Render draws nothing
 * otherwise.
 */
#include "game/level/g_int_up.h"

#include <boost/format.hpp>

#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_text_node.h"
#include "game/level/panel_node.h"
#include "game/shell/game_config.h"
#include "game/shell/level_session.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"

namespace game {
namespace _G_INT_UP {
namespace {
PanelNode main;
bool captionShown = false;

bool DebugSwitchOn() {
    try {
        // A missing `debug` table, a missing field or any Lua error leaves the switch off.
        p_engine::Lua::StackValue debug = GameConfigState().GetGlobal("debug");
        return debug.IsTable() && LuaToBool(debug.GetField("gamefield_up_panel"));
    } catch (const p_engine::Lua::Error&) {
        return false;
    }
}
}  // namespace

std::string ModeCaptionKey(const std::string& mode) {
    // For example "puzzle" gives "puzzle_mode"; any other mode gives "".
    if (mode == "normal" || mode == "bonus" || mode == "puzzle" || mode == "med") return mode + "_mode";
    return "";
}

std::string Caption(const std::string& upText, int chapter, int levelCommon, const std::string& modeCaption) {
    try {
        boost::format f(upText);
        // A caption may leave some of the three values out.
        f.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
        // For example chapter 0 and levelCommon 4 fill in as 1 and 5.
        return (f % (chapter + 1) % (levelCommon + 1) % modeCaption).str();
    } catch (const boost::io::format_error&) {
        // A format that does not take three values shows as it stands.
        return upText;
    }
}

bool Init() {
    main.Load("g_int_up");
    const std::string key = ModeCaptionKey(_LEVEL_SESSION::levelMode);
    // An unknown mode looks up no text and passes "" to the caption.
    const std::string mode = key.empty() ? "" : EngineText("g_int_common", key);
    p_engine::NodePtr text = p_engine::GetNode("nt_g_int_up_text");
    // A node that is not a text node keeps its own text.
    if (auto t = std::dynamic_pointer_cast<p_engine::TextNode>(text))
        t->SetText(Caption(EngineText("g_int_common", "up_text"), Profile().chapter, Profile().level_common, mode));
    captionShown = DebugSwitchOn();
    if (captionShown) {
        main.node->AddChild(p_engine::GetNode("g_int_up_back"), false);
        main.node->AddChild(text, false);
    }
    return true;
}
bool CaptionShown() { return captionShown; }
void Control() {}
// Without its caption the plank is an empty plate over the board's border.
void Render() {
    if (captionShown) main.Render();
}
void Show() { main.Show(); }
void Hide() { main.Hide(); }

}  // namespace _G_INT_UP
}  // namespace game
