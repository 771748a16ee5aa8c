// The task panel of the level screen.
#pragma once

namespace game {
namespace _G_INT_TASK {

// Called by the level launcher for the running level's tasks.
void LoadTasks();
// Called by the level-failed window's skip before the level is booked.
void RecountPrizeMen();

// What the field asks and reports. Kinds: 0 medal (asked only), 1 tile,
// 2 gem, 3 monolith, 5 chest, 6 feather, 7 coin, 8 chip (sub = skin),
// 9 stone, 11 bomb or bonus pattern, 12 combo element.
void AddProgress(int kind, int amount, int sub);
bool HasOpenTask(int kind, int sub);
int OpenTaskRemaining(int kind, int sub);
bool NoTaskOpen();
void CompleteMonolithTask();

}  // namespace _G_INT_TASK
}  // namespace game
