#include "game/level/g_int_task.h"

namespace game {
namespace _G_INT_TASK {

void LoadTasks() {}
void RecountPrizeMen() {}

}  // namespace _G_INT_TASK
}  // namespace game
