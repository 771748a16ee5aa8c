// The rules the two help windows share (the map's help 43 and the game
// help 44): pages of node ids read from the configuration within the
// windows' room, turning that wraps both ways and the arrows that turn, the
// counter, and which game help pages a player has unlocked.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/p_gui_button.h"
#include "engine/p_lua.h"
#include "game/shell/profile.h"
#include "game/windows/front/window_frame.h"
#include "game/windows/level/flow_config.h"

namespace game {

constexpr int kMaxHelpPages = 20;
constexpr int kMaxHelpPageNodes = 10;

// A page: its node ids in drawing order.
using HelpPage = std::vector<std::string>;

// The node ids of a Lua list; past kMaxHelpPageNodes the rest is cut with
// an Error line naming `where`. Not a table: an empty page.
HelpPage ReadHelpPage(const p_engine::Lua::StackValue& list, const std::string& where);

// The page after `step` pages (+1 next, -1 previous), wrapping at both
// ends; 0 when there is no page.
int TurnPage(int current, int count, int step);

// The arrows a help offers. Turning wraps, so every page offers the same.
struct HelpArrows {
    bool previous = false, next = false;
};
// Both arrows from two pages on; one page or none has nothing to turn to.
HelpArrows HelpArrowsFor(int count);

// The tint of an arrow out of use: the hero wall's `color_set_no_active`.
FlowColor HelpArrowDisabledColor();
// An arrow in use is white, one out of use takes `disabled`.
void TintHelpArrows(const p_engine::Gui::ButtonPtr& previous, const p_engine::Gui::ButtonPtr& next,
                    HelpArrows arrows, const FlowColor& disabled);
// The frame's Control over `buttons` and the arrows in use (next, then
// previous); an arrow out of use takes no input and loses the light the
// pointer gave it before it went out of use.
void ControlHelpButtons(WindowFrame& frame, const std::function<void()>& onEscape,
                        std::vector<p_engine::Gui::ButtonPtr> buttons, const p_engine::Gui::ButtonPtr& previous,
                        const p_engine::Gui::ButtonPtr& next, HelpArrows arrows);

// The counter format with %1% the page counted from 1 and %2% the count;
// with no page both are 0.
std::string HelpCounter(const std::string& format, int current, int count);

struct GamehelpPage {
    std::string name;
    int index = 0;  // its flag in the profile's is_gamehelp
};
struct UnlockedPages {
    std::vector<GamehelpPage> pages;  // the unlocked ones, in showing order
    std::vector<std::string> unknown;  // names that are no help page at all
    bool cut = false;                  // more than kMaxHelpPages were unlocked
};
// The pages of a mode's order that the flags unlock. A name that is no
// help page is never shown (it would share "mode_normal"'s flag).
UnlockedPages UnlockedHelpPages(const std::vector<std::string>& order, const bool (&flags)[kHelpPages]);

}  // namespace game
