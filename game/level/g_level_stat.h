// The statistics record of the running level.
#pragma once

namespace game {
namespace _G_LEVEL_STAT {

// Bonus chests opened in this level.
extern int bonusChestsOpened;

// At every level start.
void Init();
// Once a frame from the level screen's panel update: clears the idle flag.
void Update();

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

// What the task panel and the timer panel report.
void AddChips(int n);
void AddGold(int n);
void AddMonoliths(int n);
void AddHeroPower();
void AddZeusHelp();
void AddCoins(int n);
void AddChests(int n);
// Facts of a won level.
void AddPuzzleCompleted();
void AddRankHero();
void AddNoZeus();

extern bool clockStarted;
extern int puzzleTurns;
extern int turns;  // chains completed
extern int chips;
extern int maxChain;
extern int maxCombo;
extern int gold;
extern int monoliths;
extern int heroPowers;
extern int coins;
extern int chests;
extern int puzzlesCompleted;
extern int rankHero;
extern int zeusHelp;
extern int noZeus;
extern int maxBombs;
extern bool fieldIdle;

}  // namespace _G_LEVEL_STAT
}  // namespace game
