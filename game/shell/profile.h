// `_PROFILE`: the saved game of the active player, kept in "profile_N.lua"
// of the storage folder (N: the player's file number in the player list).
#pragma once

#include <string>
#include <vector>

namespace p_engine {
namespace Lua {
class State;
}
}  // namespace p_engine

namespace game {

class _OPTIONS;
struct _GAME_CONFIG;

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
constexpr int kMaxUin = 9999;
// heroinfo_state: 0 closed, 1 jigsaw to play, 2 hidden objects to play, 3 opened.
constexpr int kHeroOpened = 3;
// Counters and statistics read from a file are held to 0..kCounterMax, far
// enough below the int limit that no level's adds can overflow them; level
// counters to 0..kLevelCounterMax.
constexpr int kCounterMax = 1000000000;
constexpr int kLevelCounterMax = 9999;

// a + b held inside the int range, for counters that only grow.
int SaturatingAdd(int a, int b);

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

    // Gives the record a new player's values (uin = the list's next_uin,
    // full reset), then reads the active player's file into it: without an
    // active player or a file those values stay; a refused file is moved
    // aside; keys the file lacks keep their new-game values, and a copy of
    // such a file is kept aside. A player whose file gave no uin takes
    // next_uin for good (the list advances it). The record then belongs to
    // that player's file.
    void Load();
    // Writes the record in one piece over the file it belongs to. The active
    // player may have changed since (player select waits for OK): the record
    // still goes to its own file, and to none once its player was deleted.
    // False when it belongs to no live player or the write failed.
    bool Save() const;
    // Reads a given file over the record as it is; an empty path does
    // nothing. True when the file was read and gave the record its uin.
    bool LoadFrom(const std::string& path);
    // Values the content bounds, held to it with one Warning naming `source`:
    // castle_upgrade to the castle's upgrades, a hero to play to the game
    // the content gives it (content that names no game leaves it as read).
    void HoldToContent(const _GAME_CONFIG& config, const std::string& source);
    bool SaveTo(const std::string& path) const;
    // The profile file number the record was loaded from or made for; -1
    // for none.
    int file_number = -1;

    // The 66 statements of the file; key is_map_house has numHouses elements
    // and the three options_ keys come from the options.
    std::string ToText(int numHouses, const _OPTIONS& options) const;
    // Takes every key of a state that read a profile file (`source` names
    // it in log lines), each number held to its range. Returns the keys the
    // writer always writes that the state lacks or holds in the wrong shape;
    // those fields keep their values.
    std::vector<std::string> ReadFrom(p_engine::Lua::State& state, int numHouses, _OPTIONS& options,
                                      const std::string& source);
};

// The active player's profile.
_PROFILE& Profile();
// The level-start snapshot: only score, gold, phoenix and men are used.
_PROFILE& LevelStartSnapshot();

// "profile_N.lua" of the storage folder.
std::string ProfilePath(int fileNumber);

}  // namespace game
