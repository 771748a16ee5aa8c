/*
 * Helpers the two help windows call. ReadHelpPage and UnlockedHelpPages turn the configuration and
 * the profile's flags into the pages to show. TurnPage, HelpArrowsFor and HelpCounter keep the
 * current page index, its arrows and the counter text consistent with the page count.
 * TintHelpArrows and ControlHelpButtons then colour the arrows and pass only those in use to the
 * frame's control pass.
 */
#include "game/windows/city/help_pages.h"

#include <boost/algorithm/string/replace.hpp>
#include <boost/format.hpp>

#include "engine/p_log.h"
#include "game/shell/game_config.h"
#include "game/shell/lua_text.h"
#include "game/shell/new_game.h"

namespace game {

HelpPage ReadHelpPage(const p_engine::Lua::StackValue& list, const std::string& where) {
    HelpPage page;
    if (!list.IsTable()) return page;
    // Lua lists count from 1, so indices run from 1 to n, capped at kMaxHelpPageNodes. For
    // example, a 12-entry list logs once and keeps entries 1 to 10.
    const int n = list.Length();
    if (n > kMaxHelpPageNodes)
        P_LOG(p_engine::LOG_ERROR, "help_pages",
              boost::format("%1% lists %2% nodes, a page holds %3%: the rest is left out") % where % n %
                  kMaxHelpPageNodes);
    for (int i = 1; i <= n && i <= kMaxHelpPageNodes; ++i) page.push_back(LuaToText(list.GetIndex(i)));
    return page;
}

int TurnPage(int current, int count, int step) {
    if (count <= 0) return 0;
    // C++ % keeps the sign of the dividend, so stepping back from page 0 of 5 gives -1, which is
    // corrected to 4. Stepping forward from 4 gives 5 % 5 = 0. The remainder always lies strictly
    // between -count and count, so adding count once is enough.
    const int next = (current + step) % count;
    return next < 0 ? next + count : next;
}

HelpArrows HelpArrowsFor(int count) {
    HelpArrows a;
    // A single page, or none, leaves both arrows off.
    a.previous = a.next = count > 1;
    return a;
}

FlowColor HelpArrowDisabledColor() {
    p_engine::Lua::StackValue wall = GameConfigState().GetGlobal("a21_wall");
    // When a21_wall is not a table, that non-table value itself is handed to ReadFlowColor.
    return ReadFlowColor(wall.IsTable() ? wall.GetField("color_set_no_active") : wall);
}

void TintHelpArrows(const p_engine::Gui::ButtonPtr& previous, const p_engine::Gui::ButtonPtr& next,
                    HelpArrows arrows, const FlowColor& disabled) {
    // A default-constructed FlowColor serves as the in-use white.
    const FlowColor white;
    const auto tint = [&](const p_engine::Gui::ButtonPtr& arrow, bool inUse) {
        const FlowColor& c = inUse ? white : disabled;
        if (arrow) arrow->SetColor(c.r, c.g, c.b, c.a);
    };
    tint(previous, arrows.previous);
    tint(next, arrows.next);
}

void ControlHelpButtons(WindowFrame& frame, const std::function<void()>& onEscape,
                        std::vector<p_engine::Gui::ButtonPtr> buttons, const p_engine::Gui::ButtonPtr& previous,
                        const p_engine::Gui::ButtonPtr& next, HelpArrows arrows) {
    // Next is handled before previous, so arrows in use are appended in that order after the given
    // buttons. An arrow out of use still gets a ControlWithoutInput pass every frame.
    for (const auto& [arrow, inUse] : {std::make_pair(next, arrows.next), std::make_pair(previous, arrows.previous)}) {
        if (!arrow) continue;
        if (inUse)
            buttons.push_back(arrow);
        else
            arrow->ControlWithoutInput();
    }
    frame.Control(onEscape, buttons);
}

std::string HelpCounter(const std::string& format, int current, int count) {
    // current counts from 0. For example, current 2 of 5 prints "3" and "5"; a count of 0 prints 0
    // for both.
    std::string text = boost::replace_all_copy(format, "%1%", std::to_string(count > 0 ? current + 1 : 0));
    boost::replace_all(text, "%2%", std::to_string(count));
    return text;
}

UnlockedPages UnlockedHelpPages(const std::vector<std::string>& order, const bool (&flags)[kHelpPages]) {
    UnlockedPages r;
    for (const std::string& name : order) {
        const int index = GamehelpPageIndex(name);
        // GamehelpPageIndex gives 0 both for "mode_normal" and for names it does not know, so 0 is
        // trusted only for that one name. Other names go to unknown and are never shown.
        if (index == 0 && name != "mode_normal") {
            r.unknown.push_back(name);
            continue;
        }
        if (!flags[index]) continue;
        // cut is set only when another unlocked page turns up after kMaxHelpPages have been taken.
        // Names after the break, unknown ones included, are not examined.
        if (static_cast<int>(r.pages.size()) == kMaxHelpPages) {
            r.cut = true;
            break;
        }
        r.pages.push_back({name, index});
    }
    return r;
}

}  // namespace game
