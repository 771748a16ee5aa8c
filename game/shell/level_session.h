// `_LEVEL_SESSION`: the globals of the running level. The level launcher
// sets them when a level starts; the level screen, the field, the level-flow
// windows and the level-win accounting read them during and after the level.
#pragma once

#include <string>

#include "engine/p_delayed_calls.h"

namespace p_engine {
namespace Lua {
class State;
}
}  // namespace p_engine

namespace game {
namespace _LEVEL_SESSION {

// Mode index of the level modes.
constexpr int kModeIndexNormal = 0;  // "normal" and "med"
constexpr int kModeIndexBonus = 1;
constexpr int kModeIndexPuzzle = 2;
// The index of a field mode: "bonus", "puzzle", else normal.
int ModeIndexOf(const std::string& mode);

// Key of the running level in every per-level table, e.g. "level_2_basic_07".
extern std::string levelId;
// "normal", "med", "bonus" or "puzzle".
extern std::string levelMode;
extern int modeIndex;
extern std::string background;
// The level's `SOUNDS` music id and the options' music volume at level start.
extern std::string music;
extern int levelMusicVolume;
// A pop-up window over the level halts it.
extern bool levelPopup;
// The level-start snapshot holds counters that a restart or abort restores.
extern bool snapshotHeld;
// 1 from level start.
extern int fieldInPlay;
// Set by the level screen when play begins; the field takes no input before.
extern bool playStarted;
// Men the level gives: prizes during and after the level and the level's
// own men when it is booked.
extern int menWon;
// Set by the level-win accounting when the win finished a chapter whose hero
// mini-game was still locked; `heroIndex` is that chapter (and hero id).
extern bool heroGameDue;
extern int heroIndex;

// No level yet, as at the process's start: the game's start calls it, so that
// a game started again in the same process does not take the last run's
// level for the one just played (its messages, its results).
void Reset();

// The level's delayed calls (field effects and sounds), emptied at level start.
p_engine::DelayedCalls& DelayedCalls();

// The state the level file runs into; it keeps the last level file's
// globals (`tiles`, `predefined_element`) for the field.
p_engine::Lua::State& LevelFileState();

}  // namespace _LEVEL_SESSION
}  // namespace game
