#include "game/level/g_level_stat.h"

namespace game {
namespace _G_LEVEL_STAT {

int bonusChestsOpened = 0;

void CommitLevelEnd() {}

}  // namespace _G_LEVEL_STAT
}  // namespace game
