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

// What the field reports. Sources and kinds: AddScore 0 chest, 2 prize or
// monolith of a cell, 5 score made on the field; AddGold 0 chest and 2 cell
// prize pay the amount at once, 4 tile, 5 gem (extra = its number), 6 coin,
// 7 coin bundle, 8 feather fly the configured value; AddTime 2 a time
// element, 3 a chest prize, 4 a cell prize.
void AddScore(int source, int amount, float x, float y);
void AddGold(int kind, int amount, float x, float y, int extra);
void AddTime(int source, int amount, float x, float y, int extra);
void ShowPrizeAmount(int source, int amount, float x, float y, int extra);
void ShowCombo(int n, float x, float y);
// Ends a puzzle level's turns when no move is left (unless every task is
// done).
void ExhaustPuzzleTurns();

// The level's score and gold as the field's reports add them up.
extern int score;
extern int gold;

}  // namespace _G_INT_TIMER
}  // namespace game
