// The game's entry point: sets up the engine and runs the game.
#pragma once

namespace game {

// Runs the whole game; the process exit status.
int GameMain();

}  // namespace game
