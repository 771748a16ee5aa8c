// The timer, score and gold panel of the level screen, and the level result
// values that the level-win accounting reads from it.
#pragma once

namespace game {
namespace _G_INT_TIMER {

// Stops the level timer while set (the program window lost the focus).
extern bool paused;

// Results of the level just played.
extern int timeUsedMs;
extern int rank;  // 0, 1 or 2
extern int timePrize;
extern int timeRemainingMs;
extern int rankPrize;
extern int goldPart;
extern int scorePart;
extern int chestPart;
extern int puzzleTurnsLeft;
extern int levelTurns;  // the level's turns at its start

// The panel's three running counters, zeroed when the level-start counters
// are restored.
constexpr int kCounterCount = 3;
extern int counters[kCounterCount];
void ZeroCounters();

}  // namespace _G_INT_TIMER
}  // namespace game
