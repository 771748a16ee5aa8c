// The game field: the 16 by 11 board of a level.
#pragma once

#include <string>

namespace game {
namespace _G_GAMEFIELD {

// Keeps the level mode and starts the field for the level the launcher has
// just read. Always true.
bool Start(const std::string& levelMode);
// Called by Start for the level file's `Time`, `tiles` and
// `predefined_element`.
void Init();
// Called when the level starts and when it closes.
void ClearNodePools();
// Called before the level is left for the treasures hall.
void CancelSelection();

// The mode of the running level ("normal", "med", "bonus", "puzzle").
const std::string& GetLevelMode();

}  // namespace _G_GAMEFIELD
}  // namespace game
