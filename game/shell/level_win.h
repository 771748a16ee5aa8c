// Booking a won level: the level's men, the medal, the move to the next
// level or chapter, the city's demand, the hero mini-game of a finished
// chapter, the saved player files and the gameplay log.
#pragma once

#include <string>

#include "game/shell/game_config.h"
#include "game/shell/profile.h"

namespace game {

// What the booking reads from the configuration.
struct LevelWinRules {
    _CHAPTER_CONFIG chapter;      // the record of the profile's chapter
    int levelMen = 0;             // `levels_man`[level id]
    bool levelMenListed = false;  // `levels_man` has a row for the level
    // `m_common` demand per man won.
    double foodDecK = 0.0;
    double defenceDecK = 0.0;
    double cultureDecK = 0.0;
    // `a21_wall`.heroes_minigames by hero id: the state a hero's mini-game
    // takes when it becomes playable.
    int heroMinigames[kHeroCount] = {};
};

// The running level's values the booking reads and writes (in the game they
// are `_LEVEL_SESSION`'s).
struct WonLevel {
    std::string levelMode;
    int menWon = 0;
    bool heroGameDue = false;
    int heroIndex = 0;
};

// The level's men, the medal of a "med" level, and either the end of the
// chapter (every medal part done) or the move to the next level. A chapter
// outside 0 to 7 is logged and held to that range first.
void AdvanceAfterWin(_PROFILE& profile, WonLevel& level, const LevelWinRules& rules);

// The men won join the city, its demand rises with them, and the finished
// chapter's hero mini-game becomes playable when one is due.
void AddWinToCity(_PROFILE& profile, const WonLevel& level, const LevelWinRules& rules);

// Demand added for the men won: factor x men rounded half up, at least 1;
// 0 when no men were won.
int DemandIncrease(double factor, int menWon);

// The whole seconds of a time, as the summary shows it and the time
// bonus pays for it.
int WholeSeconds(int ms);
// Milliseconds as "mm:ss" (whole minutes, remaining whole seconds).
std::string MinSecText(int ms);

// The configuration the booking reads for a level of a chapter.
LevelWinRules ReadLevelWinRules(const std::string& levelId, int chapter);

// Books the running level (`_LEVEL_SESSION`) as won into the active profile
// and the city, saves the player list and the profile, and writes the
// result to the gameplay log. Called once per won or skipped level.
void CountLevelWin();

}  // namespace game
