// The rules the two help windows share (the map's help 43 and the game
// help 44): pages of node ids read from the configuration within the
// windows' room, turning that wraps both ways, the counter, and which game
// help pages a player has unlocked.
#pragma once

#include <string>
#include <vector>

#include "engine/p_lua.h"
#include "game/shell/profile.h"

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
