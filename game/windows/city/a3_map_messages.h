// The map's messages after a level and after a purchase: the level's own
// message, and one medal-part message ("med") at a time over a building the
// chapter opened, once the player has built it and played far enough.
#pragma once

#include <vector>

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

}  // namespace game
