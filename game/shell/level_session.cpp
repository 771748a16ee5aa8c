/*
 * Defines the running level's globals declared in the header. Reset returns each of them to its
 * start value and empties the delayed calls. The delayed-call list and the level file's script
 * state are function-local statics, built on first use.
 */
#include "game/shell/level_session.h"

#include "engine/p_lua.h"

namespace game {
namespace _LEVEL_SESSION {

std::string levelId;
std::string levelMode;
int modeIndex = kModeIndexNormal;

// An empty or unknown mode string falls to the normal index, so "med" maps to 0 just like
// "normal".
int ModeIndexOf(const std::string& mode) {
    return mode == "bonus" ? kModeIndexBonus : mode == "puzzle" ? kModeIndexPuzzle : kModeIndexNormal;
}
std::string background;
std::string music;
int levelMusicVolume = 0;
bool levelPopup = false;
bool snapshotHeld = false;
int fieldInPlay = 0;
bool playStarted = false;
int menWon = 0;
bool heroGameDue = false;
int heroIndex = 0;

void Reset() {
    levelId.clear();
    levelMode.clear();
    modeIndex = kModeIndexNormal;
    background.clear();
    music.clear();
    levelMusicVolume = 0;
    levelPopup = false;
    snapshotHeld = false;
    fieldInPlay = 0;
    playStarted = false;
    menWon = 0;
    heroGameDue = false;
    heroIndex = 0;
    // The delayed calls are emptied through the accessor, which also creates the list if Reset is
    // the first caller.
    DelayedCalls().Clear();
}

p_engine::DelayedCalls& DelayedCalls() {
    static p_engine::DelayedCalls calls;
    return calls;
}

p_engine::Lua::State& LevelFileState() {
    // Made on first use, like the other states, and kept to program exit.
    static p_engine::Lua::State state;
    return state;
}

}  // namespace _LEVEL_SESSION
}  // namespace game
