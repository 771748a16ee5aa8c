// The gameplay log: an optional plain-text record of game events in
// "gameplay.log" of the storage folder, kept across runs.
#pragma once

#include <ctime>
#include <string>

namespace game {

// Appends the text and one line break when `_GAME_CONFIG`.is_gamelog is
// set; otherwise does nothing. A file that cannot be opened drops the line.
void GameLog(const std::string& text);

// The line that opens a run's part of the log, for a local date and time:
// "\n\n\nSTART GAME ( 2009 December 25 Friday 09:05:03 )\n\n".
std::string GameStartLine(const std::tm& local);

// Writes the start line for the current local time.
void LogGameStart();

std::string GameLogPath();

}  // namespace game
