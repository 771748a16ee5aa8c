// The game's one-time start-up, run after the engine has started and the
// shared files are loaded, before the main loop.
#pragma once

#include <cstdint>

namespace game {

// Reads the game configuration, sets the shell's start values, loads the
// options and the players, applies cursor mode, key bindings and volumes,
// writes the gameplay log's start line, loads the trophy thresholds and tip
// settings, and opens the logo window. False when the configuration could
// not be read: the start ends there, before any player file is read and
// before any window opens.
bool InitGame();

// True once the start-up has read the options and the player files. The
// exit saves only run then, so that a start that ended early never writes
// default values over the player's files.
bool PlayerFilesLoaded();

// The seed of the random generator at start; 0 (the default) takes it from
// the clock. The scenario runner fixes it so that a run repeats exactly.
void SetStartSeed(uint32_t seed);

}  // namespace game
