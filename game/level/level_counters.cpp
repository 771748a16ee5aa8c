/*
 * Adds frame time to the profile's play-time stat without letting it overflow, and copies the
 * level-start score, gold, phoenix and men back into the profile.
 */
#include "game/level/level_counters.h"

#include <algorithm>

#include "engine/p_core.h"
#include "game/level/g_int_timer.h"
#include "game/shell/level_session.h"
#include "game/shell/profile.h"

namespace game {

void AddPlayTime() { AddPlayTime(p_engine::GetFrameDeltaMs()); }

void AddPlayTime(int frameMs) {
    int& playtime = Profile().stat[kStatPlaytime];
    // Held to the limit the profile reads back, or every later start warns.
    playtime = std::min(SaturatingAdd(playtime, frameMs), kCounterMax);
}

bool& LevelStartSnapshotHeld() { return _LEVEL_SESSION::snapshotHeld; }

void RestoreLevelStartCounters() {
    if (!LevelStartSnapshotHeld()) return;
    const _PROFILE& start = LevelStartSnapshot();
    _PROFILE& p = Profile();
    p.score = start.score;
    p.gold = start.gold;
    p.phoenix = start.phoenix;
    p.men = start.men;
    // Clearing the mark makes any later restore do nothing until a new snapshot is held.
    LevelStartSnapshotHeld() = false;
    _G_INT_TIMER::ZeroCounters();
}

}  // namespace game
