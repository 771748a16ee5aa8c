// The medal a chapter's medal levels give must be the hero the hero wall
// frees for that chapter: slot c of the wall, hero id c + 1 (prometheus for
// chapter 0, the player's own for chapter 7). CheckLevelRows checks each
// medal level by it.
#pragma once

#include <string>
#include <vector>

#include "engine/p_lua.h"
#include "game/shell/content_fault.h"

namespace game {

// The hero chapter `chapter`'s medal frees; empty outside chapters 0 to 7.
std::string ChapterMedalHero(int chapter);

// One fault when the level has a `levels_med` row (its medal show runs
// whatever its mode) naming another hero than its chapter's; none for a
// level without a row.
std::vector<ContentFault> CheckMedalHero(p_engine::Lua::State& config, const std::string& levelId, int chapter);

}  // namespace game
