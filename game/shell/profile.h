// `_PROFILE`: the saved game of the active player, kept in "profile_N.lua"
// of the storage folder (N: the player's file number in the player list).
#pragma once

#include <string>

namespace p_engine {
namespace Lua {
class State;
}
}  // namespace p_engine

namespace game {

class _OPTIONS;

constexpr int kHeroCount = 8;
constexpr int kTrophyCount = 27;
constexpr int kCastleNames = 50;
constexpr int kTipCount = 114;
constexpr int kBuildingCount = 28;
constexpr int kMessageSlots = 10;
constexpr int kHelpPages = 30;
constexpr int kMedalParts = 5;
constexpr int kStatCount = 18;
constexpr int kHouseSlots = 20;

class _PROFILE {
public:
    int uin = 0;
    bool is_play = false;
    int dif = 0;
    int lap = 0;
    int score = 0;
    int lives = 0;
    int gold = 0;
    int phoenix = 0;
    int men = 0;
    int food_dec = 0;
    int defence_dec = 0;
    int culture_dec = 0;
    int max_level = 0;
    int chapter = 0;
    int level_type = 0;
    int level_common = 0;
    int level_basic = 0;
    int level_reserve = 0;
    int level_extra = 0;
    int chapter_med[kMedalParts] = {};
    int castle_upgrade = 0;
    std::string castle_name[kCastleNames];
    int heroinfo_state[kHeroCount] = {};
    bool is_trophy[kTrophyCount] = {};
    bool is_show_tips = false;
    bool is_show_help = false;
    bool is_map_house[kHouseSlots] = {};
    bool is_map_build[kBuildingCount] = {};
    bool is_map_build_work[kBuildingCount] = {};
    bool is_tip[kTipCount] = {};
    int stat[kStatCount] = {};
    bool is_msg[kMessageSlots] = {};
    std::string msg_place_name[kMessageSlots];
    int msg_place_num[kMessageSlots] = {};
    std::string msg_name[kMessageSlots];
    int msg_guin[kMessageSlots] = {};
    int msg_last_guin = 0;
    bool is_gamehelp[kHelpPages] = {};
    int skips = 0;
    int town_status = 0;
    bool is_build_open[kBuildingCount] = {};
    bool is_build_msg[kBuildingCount] = {};
    bool is_game_ending = false;
    bool is_game_win = false;
    int build_need_res_gold[kBuildingCount] = {};
    int intro_reel_skip = 0;

    // New game (new_game.cpp). A full reset also clears what a player keeps
    // across games: trophies, statistics, hero states, help pages, the tip
    // and help switches and the skipped-comic count. uin is never changed.
    void NewGame(bool fullReset);
    void NewGame(bool fullReset, p_engine::Lua::State& config);
    // The difficulty window's new game: no full reset.
    void StartNewGame();
    // uin from the player list's next_uin, then a full reset.
    void InitNewPlayer();

    // Reads the active player's file. Nothing happens without an active
    // player; a missing file leaves the record; a file that cannot be run or
    // has the wrong shape is moved aside and leaves the record and options.
    void Load();
    // Writes the active player's file in one piece over the old one. False
    // when there is no active player or the write failed.
    bool Save() const;
    // The same for a given file; an empty path does nothing.
    void LoadFrom(const std::string& path);
    bool SaveTo(const std::string& path) const;

    // The 66 statements of the file; key is_map_house has numHouses elements
    // and the three options_ keys come from the options.
    std::string ToText(int numHouses, const _OPTIONS& options) const;
    // Takes every key of a state that ran a profile file (`source` names it
    // in log lines). Returns false with nothing taken when an array key is
    // missing or not a table (`problem` then says which). A chapter or
    // town_status outside 0 to 7 is logged and the field keeps its value.
    bool ReadFrom(p_engine::Lua::State& state, int numHouses, _OPTIONS& options, const std::string& source,
                  std::string* problem = nullptr);
};

// The active player's profile.
_PROFILE& Profile();
// The level-start snapshot: only score, gold, phoenix and men are used.
_PROFILE& LevelStartSnapshot();

// "profile_N.lua" of the storage folder.
std::string ProfilePath(int fileNumber);

}  // namespace game
