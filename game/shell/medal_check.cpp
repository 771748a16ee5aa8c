/*
 * Compares the medal name in a level's levels_med row with the hero its chapter should free, and
 * reports a mismatch as a ContentFault keyed levels_med.<id>.name.
 */
#include "game/shell/medal_check.h"

#include <boost/format.hpp>

#include "game/shell/game_config.h"
#include "game/shell/hero_ids.h"
#include "game/shell/lua_text.h"
#include "game/shell/table_check.h"

namespace game {

std::string ChapterMedalHero(int chapter) {
    return chapter >= 0 && chapter < kChapterCount ? HeroNameByIndex(chapter + 1) : std::string();
}

std::vector<ContentFault> CheckMedalHero(p_engine::Lua::State& config, const std::string& levelId, int chapter) {
    std::vector<ContentFault> faults;
    const std::string noted = ConfigFileOf(config, {std::string("levels_med"), levelId});
    // Faults name the file the config noted for the row, or p_game.lua when none was noted.
    const std::string file = noted.empty() ? "p_game.lua" : noted;
    const std::string key = "levels_med." + levelId + ".name";
    try {
        const p_engine::Lua::StackValue table = config.GetGlobal("levels_med");
        // When levels_med is not a table, the non-table value itself stands for the row, so the
        // check below returns no faults.
        const p_engine::Lua::StackValue row = table.IsTable() ? table.GetField(levelId) : table;
        if (!row.IsTable()) return faults;  // a missing row of a medal level is the rows check's
        const std::string medal = LuaToText(row.GetField("name"));
        const std::string expected = ChapterMedalHero(chapter);
        if (medal != expected)
            faults.push_back({file, key,
                              (boost::format("a medal level of chapter %1% gives the medal of [%2%]; the hero wall "
                                             "frees [%3%] for chapter %1%") %
                               chapter % medal % expected)
                                  .str()});
    } catch (const p_engine::Lua::Error& e) {
        // A Lua error while reading becomes a fault for this key instead of leaving the function.
        faults.push_back({file, key, std::string("cannot be read: ") + e.what()});
    }
    return faults;
}

}  // namespace game
