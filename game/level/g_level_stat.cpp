#include "game/level/g_level_stat.h"

namespace game {
namespace _G_LEVEL_STAT {

int bonusChestsOpened = 0;

void CommitLevelEnd() {}

int turns = 0;
int maxChain = 0;
int maxCombo = 0;
int maxBombs = 0;
bool fieldIdle = false;

void AddTurn() { ++turns; }
void SetMaxChain(int length) { if (length > maxChain) maxChain = length; }
void SetMaxCombo(int n) { if (n > maxCombo) maxCombo = n; }
void SetMaxBombs(int n) { if (n > maxBombs) maxBombs = n; }
void SetFieldIdle() { fieldIdle = true; }

}  // namespace _G_LEVEL_STAT
}  // namespace game
