// The map's messages after a level and after a purchase: the level's own
// message, and one medal-part message ("med") at a time over a building the
// chapter opened, once the player has built it and played far enough.
#pragma once

#include <string>
#include <vector>

#include "engine/p_lua.h"

namespace game {

struct BuildMessageChoice {
    int building = -1;  // -1: nothing to post
    int medal = -1;     // the medal part that counts as found
};

// open: the chapter's buildings in list order; thresholds[k]: the
// `level_common` from which message k + 1 may come (missing: 0). The first
// listed building that is built and has no message yet, when the player's
// `level_common` has reached the threshold of the next message and no medal
// part of the chapter waits.
BuildMessageChoice ChooseBuildMessage(const std::vector<int>& open, const std::vector<int>& thresholds,
                                      const bool built[], const bool posted[], int levelCommon,
                                      const int chapterMed[], int medParts);

struct _CHAPTER_CONFIG;
// The thresholds a chapter's messages wait on: one a medal part.
size_t BuildMessageCount(const _CHAPTER_CONFIG& chapter);

// `levels_build_msg`.chapter_N: the first `count` thresholds of the chapter
// (`all` is the table `levels_build_msg`). A missing table, a list that is
// not one, or an entry that is not a number 0 or more reads 0 and is said in
// `error` (empty when the list is sound).
std::vector<int> ReadBuildMessageThresholds(const p_engine::Lua::StackValue& all, int chapter, size_t count,
                                            std::string* error);

}  // namespace game
