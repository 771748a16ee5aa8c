#include "game/level/g_int_timer.h"

namespace game {
namespace _G_INT_TIMER {

bool paused = false;

int timeUsedMs = 0;
int rank = 0;
int timePrize = 0;
int timeRemainingMs = 0;
int rankPrize = 0;
int goldPart = 0;
int scorePart = 0;
int chestPart = 0;
int puzzleTurnsLeft = 0;
int levelTurns = 0;

int counters[kCounterCount] = {};

void ZeroCounters() {
    for (int& c : counters) c = 0;
}

int score = 0;
int gold = 0;

// Until the panel is on screen its reports only add up.
void AddScore(int, int amount, float, float) { score += amount; }
void AddGold(int, int amount, float, float, int) { gold += amount; }
void AddTime(int, int, float, float, int) {}
void ShowPrizeAmount(int, int, float, float, int) {}
void ShowCombo(int, float, float) {}
void ExhaustPuzzleTurns() { puzzleTurnsLeft = 0; }

}  // namespace _G_INT_TIMER
}  // namespace game
