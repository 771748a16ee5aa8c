// The task panel of the level screen.
#pragma once

namespace game {
namespace _G_INT_TASK {

// Called by the level launcher for the running level's tasks.
void LoadTasks();
// Called by the level-failed window's skip before the level is booked.
void RecountPrizeMen();

}  // namespace _G_INT_TASK
}  // namespace game
