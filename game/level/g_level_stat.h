// The statistics record of the running level.
#pragma once

namespace game {
namespace _G_LEVEL_STAT {

// Bonus chests opened in this level.
extern int bonusChestsOpened;

// Called by the level-win accounting at level end.
void CommitLevelEnd();

// What the field reports: a completed chain, the longest chain, the largest
// combo, the most bombs and bonus patterns in one chain, and that it waits
// for input this frame.
void AddTurn();
void SetMaxChain(int length);
void SetMaxCombo(int n);
void SetMaxBombs(int n);
void SetFieldIdle();

extern int turns;
extern int maxChain;
extern int maxCombo;
extern int maxBombs;
extern bool fieldIdle;

}  // namespace _G_LEVEL_STAT
}  // namespace game
