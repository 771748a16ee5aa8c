// The game as the scenario runner plays it: its entry point and seed, the
// named conditions and actions the scripts use, and the probe view that
// `lua` conditions read.
#pragma once

#include <string>

#include "support/engine/scenario.h"

namespace testsupport {

// Run options for the shipped scenarios; shots and goldens in the runner's
// default folders for the scenario.
ScenarioRunOptions GameScenarioOptions();

// Lua code setting the probe view's globals from the game as it is now:
//   window[id]   { open, control, update, render }, ids 0 to 49
//   modal        the dialogs' modal byte
//   inactive     the program window has no focus
//   transition   { code, running, covering }
//   loading      { phase, done, preload }   (the logo window's loading)
//   player       { name, count }            (the active player, "" for none)
//   profile      the active profile's fields, as its file names them
//   level        the level session: id, mode, mode_index, background, music,
//                popup, snapshot_held, field_in_play, play_started, men_won,
//                timer_paused, counters { 3 }
//   fullscreen
std::string GameProbeView();

}  // namespace testsupport
