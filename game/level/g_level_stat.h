// The statistics record of the running level.
#pragma once

namespace game {
namespace _G_LEVEL_STAT {

// Bonus chests opened in this level.
extern int bonusChestsOpened;

// Called by the level-win accounting at level end.
void CommitLevelEnd();

}  // namespace _G_LEVEL_STAT
}  // namespace game
