// A level's letter over a building asks the player to build it, so the
// building must be open to buy when the letter comes: the town status that
// opens it needs a men total, and the most men a player can have by the
// letter must reach it. The most is what the tables tell without the extra
// levels, whose number is the player's: the start's men, then each level
// before the letter once at the most men it can bring (the level's own men
// of basic and medal levels, its tasks' men prizes, a puzzle's prize draw).
// The level_check tool and the tests call this.
#pragma once

#include <vector>

#include "engine/p_lua.h"
#include "game/shell/content_fault.h"

namespace game {

// One fault per letter of `levels_custom_msg` at a basic or reserve level
// whose building no town status opens, or whose status needs more men than
// a player can have after that level; letters over houses and at levels
// whose place in the chapter the tables do not tell are passed over.
std::vector<ContentFault> CheckLetters(p_engine::Lua::State& config);

}  // namespace game
