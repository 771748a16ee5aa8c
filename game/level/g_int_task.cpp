#include "game/level/g_int_task.h"

namespace game {
namespace _G_INT_TASK {

void LoadTasks() {}
void RecountPrizeMen() {}

// Until the tasks are loaded the level has none open.
void AddProgress(int, int, int) {}
bool HasOpenTask(int, int) { return false; }
int OpenTaskRemaining(int, int) { return 0; }
bool NoTaskOpen() { return true; }
void CompleteMonolithTask() {}

}  // namespace _G_INT_TASK
}  // namespace game
