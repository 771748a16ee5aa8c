// The level launcher: which level the player's progress asks for next, and
// the start of that level (level file, snapshot, level screen, field,
// background, tasks, music, level-start window).
#pragma once

#include <functional>
#include <string>

#include "game/shell/game_config.h"
#include "game/shell/game_time.h"

namespace game {

class _PROFILE;

// What the level choice reads besides the profile.
struct LevelChoiceConfig {
    _CHAPTER_CONFIG chapter;  // the record of the profile's chapter
    int maxExtraBonusLevels = 0;
    int maxExtraBonusLevelsChapter0 = 0;
    // `levels_mode`[id].name; "" for a level without a row.
    std::function<std::string(const std::string& levelId)> levelMode;
    // An integer from lo to hi - 1, lo when that range is empty (RandomInt).
    std::function<int(int lo, int hi)> randomInt = RandomInt;
};

// The level id the profile's progress gives, by the first rule that applies:
// a medal level due, the next basic level (level_type 0), the next reserve
// level (1), an extra bonus level or a random basic or reserve level (2; a
// random basic level in "puzzle" mode gives way to a random reserve level).
// Any other level_type keeps `previousId`.
std::string ChooseLevelId(const _PROFILE& profile, const LevelChoiceConfig& config, const std::string& previousId);

// The choice's configuration for a chapter, from the game configuration
// state and `_GAME_CONFIG` (the chapter number is held to the records).
LevelChoiceConfig ReadLevelChoiceConfig(int chapter);

// `dir_leveldata` of the engine's state + id + ".lua".
std::string LevelFilePath(const std::string& levelId);

// The volume the level music slides to for the options' music volume: half
// of it, 3 when the half is 0; 0 when the music is off (no slide).
int LevelMusicSlideVolume(int musicVolume);

// Chooses the level and starts it: `_LEVEL_SESSION` is set, the level file
// runs into the level file state, the snapshot is taken, the level screen,
// field, background, tasks and music start and window 35 opens. A level
// whose id has no row in `levels_mode`, `levels_back` or `levels_music` is
// not started: an Error line names it and the main menu opens over the
// city instead. Runs inside a transition's action, while the screen is
// covered.
void StartLevel();

}  // namespace game
