/*
 * Puts a profile back to new-game values. Most fields take fixed starts or numbers from the
 * config's m_common, and the buildings open at first come from g_interface.chapter_0.build_open.
 * With fullReset, the trophies, help pages, statistics and hero info are cleared too, and the
 * pages listed in a44_gamehelp.open_pages are opened. A missing config table is logged, and its
 * values read 0 or false instead of stopping the reset. The public entry points all lead into the
 * two-argument NewGame with the game config state.
 */
#include "game/shell/new_game.h"

#include <optional>

#include <boost/format.hpp>

#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "game/shell/game_config.h"
#include "game/shell/lua_text.h"
#include "game/shell/player_list.h"
#include "game/windows/front/a25_trophies.h"

namespace game {

using p_engine::Lua::StackValue;

namespace {

// The position in this list is the page index that GamehelpPageIndex returns and is_gamehelp uses.
const char* const kHelpPageNames[kHelpPages] = {
    "mode_normal",  "mode_med",        "mode_bonus",      "mode_puzzle",    "el_coin",        "el_bunch",
    "el_lightning", "el_bomb",         "el_time",         "el_tile",        "el_gem",         "el_med",
    "el_chest",     "el_trigger",      "el_phoenix",      "el_monolith",    "el_monolithgem", "el_megamonolith",
    "el_lock",      "el_blackchip",    "el_stone",        "el_door",        "hero_zeus",      "hero_prometheus",
    "hero_athena",  "hero_poseidon",   "hero_cyclop",     "hero_heracles",  "hero_odysseus",  "hero_aphrodite"};

// Statistics a new game restarts while the others stay with the player.
const int kStatPuzzleCompleted = 12;
const int kStatRankHeroContract = 13;
const int kStatZeusNohelplevelContract = 15;

// Each missing table gives one Error line naming its dotted path; callers go on with nullopt.
std::optional<StackValue> Table(const StackValue& value, const std::string& path) {
    if (value.IsTable()) return value;
    P_LOG(p_engine::LOG_ERROR, "new_game", boost::format("table [%1%] not found") % path);
    return std::nullopt;
}

int IntField(const std::optional<StackValue>& table, const char* key) {
    return table ? LuaToInt(table->GetField(key)) : 0;
}

}  // namespace

int GamehelpPageIndex(const std::string& pageName) {
    for (int i = 0; i < kHelpPages; ++i)
        if (pageName == kHelpPageNames[i]) return i;
    return 0;
}

void _PROFILE::NewGame(bool fullReset) {
    // A new player or a new game: a notice another game earned is dropped.
    if (this == &Profile()) _A25_TROPHIES::Clear();
    NewGame(fullReset, GameConfigState());
}

void _PROFILE::StartNewGame() { NewGame(false); }

void _PROFILE::InitNewPlayer() {
    // The id is taken before the reset, and the reset below does not touch uin.
    uin = ProfileList().next_uin;
    NewGame(true);
}

void _PROFILE::NewGame(bool fullReset, p_engine::Lua::State& config) {
    // A Lua error partway through leaves the fields set before it reset and the later ones as they
    // were.
    try {
        const std::optional<StackValue> common = Table(config.GetGlobal("m_common"), "m_common");
        is_play = false;
        dif = 1;
        lap = 0;
        score = IntField(common, "init_score");
        lives = IntField(common, "init_lives");
        gold = IntField(common, "init_gold");
        phoenix = IntField(common, "init_phoenix");
        men = IntField(common, "init_man_total");
        food_dec = IntField(common, "init_food_dec");
        defence_dec = IntField(common, "init_defence_dec");
        culture_dec = IntField(common, "init_culture_dec");
        max_level = chapter = level_type = level_common = level_basic = level_reserve = level_extra = 0;
        for (int& m : chapter_med) m = 0;
        for (bool& t : is_tip) t = true;
        castle_upgrade = 0;
        for (std::string& n : castle_name) n.clear();

        const int houses = ReadNumHouses(config);
        std::optional<StackValue> initHouses;
        if (common) initHouses = Table(common->GetField("init_houses"), "m_common.init_houses");
        // Lua lists start at 1, so house i reads entry i + 1. Example: init_houses = {true, 0, 1}
        // opens houses 0 and 2, because the number 0 is false and any other number is true.
        for (int i = 0; i < houses; ++i) is_map_house[i] = initHouses && LuaToBool(initHouses->GetIndex(i + 1));

        for (int b = 0; b < kBuildingCount; ++b) {
            is_map_build[b] = is_map_build_work[b] = is_build_open[b] = false;
            build_need_res_gold[b] = 0;
            is_build_msg[b] = false;
        }
        if (auto inter = Table(config.GetGlobal("g_interface"), "g_interface")) {
            if (auto first = Table(inter->GetField("chapter_0"), "g_interface.chapter_0")) {
                if (auto open = Table(first->GetField("build_open"), "g_interface.chapter_0.build_open")) {
                    // Exactly entries 1 to 3 are read. A missing entry reads 0 and so opens
                    // building 0, while a value such as -1 or kBuildingCount is logged and
                    // skipped.
                    for (int i = 1; i <= 3; ++i) {
                        const int b = LuaToInt(open->GetIndex(i));
                        if (b >= 0 && b < kBuildingCount)
                            is_build_open[b] = true;
                        else
                            P_LOG(p_engine::LOG_ERROR, "new_game",
                                  boost::format("g_interface.chapter_0.build_open[%1%] = %2% is not a building "
                                                "0 to %3%") %
                                      i % b % (kBuildingCount - 1));
                    }
                }
            }
        }

        for (int m = 0; m < kMessageSlots; ++m) {
            is_msg[m] = false;
            msg_place_name[m].clear();
            msg_name[m].clear();
            msg_place_num[m] = 0;
            msg_guin[m] = 0;
        }
        msg_last_guin = 0;
        skips = IntField(common, "init_skips");
        town_status = 0;
        is_game_ending = false;
        is_game_win = false;
        // A plain new game restarts only these three statistics; a full reset clears all of them
        // below.
        stat[kStatPuzzleCompleted] = 0;
        stat[kStatRankHeroContract] = 0;
        stat[kStatZeusNohelplevelContract] = 0;

        // When only a new game starts, the trophies, help pages, statistics, hero info and show
        // flags carry over from the old game.
        if (!fullReset) return;
        for (bool& t : is_trophy) t = false;
        for (bool& h : is_gamehelp) h = false;
        for (int& s : stat) s = 0;
        for (int& h : heroinfo_state) h = 0;
        is_show_tips = true;
        is_show_help = true;
        intro_reel_skip = 0;
        if (auto help = Table(config.GetGlobal("a44_gamehelp"), "a44_gamehelp")) {
            if (auto pages = Table(help->GetField("open_pages"), "a44_gamehelp.open_pages")) {
                const int n = pages->Length();
                // A page name that is not in kHelpPageNames maps to index 0 and opens mode_normal.
                for (int i = 1; i <= n; ++i) is_gamehelp[GamehelpPageIndex(LuaToText(pages->GetIndex(i)))] = true;
            }
        }
    } catch (const p_engine::Lua::Error& e) {
        P_LOG(p_engine::LOG_ERROR, "new_game", boost::format("new game values not read: %1%") % e.what());
    }
}

}  // namespace game
