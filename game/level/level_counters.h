// Profile counters the level screen keeps: the play time, and the score,
// gold, phoenix and men as they were when the level started.
#pragma once

namespace game {

// Index of `stat_playtime` in the profile's statistics.
constexpr int kStatPlaytime = 7;

// Adds this frame's time in milliseconds to the active profile's play time.
void AddPlayTime();
// The same with a given frame time.
void AddPlayTime(int frameMs);

// Set when the level-start snapshot holds the counters of a running level
// (the snapshot-held field of `_LEVEL_SESSION`).
bool& LevelStartSnapshotHeld();

// When the snapshot is held: copies score, gold, phoenix and men back into
// the active profile, clears the held mark and drops the timer panel's
// pending score and gold. Otherwise does nothing.
void RestoreLevelStartCounters();

}  // namespace game
