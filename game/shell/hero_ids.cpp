/*
 * Maps hero ids 0 to 8 to their lowercase names and back by a linear scan of one fixed table,
 * whose order defines the ids.
 */
#include "game/shell/hero_ids.h"

namespace game {
namespace {

const char* const kHeroNames[9] = {"zeus",     "prometheus", "athena",    "poseidon", "cyclop",
                                   "heracles", "odysseus",   "aphrodite", "player"};

}  // namespace

int HeroIndexByName(const std::string& name) {
    for (int i = 0; i < 9; ++i)
        if (name == kHeroNames[i]) return i;
    return -1;
}

std::string HeroNameByIndex(int id) { return id >= 0 && id < 9 ? kHeroNames[id] : ""; }

}  // namespace game
