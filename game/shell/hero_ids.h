// Hero ids: the eight heroes (and "player", the ninth entry of tables that
// also hold the player's figure) by number and by name.
#pragma once

#include <string>

namespace game {

// The id 0 to 8 of a name (exact, case-sensitive); -1 for any other name.
int HeroIndexByName(const std::string& name);
// The name of an id; empty for an id outside 0 to 8.
std::string HeroNameByIndex(int id);

}  // namespace game
