// The 33-ms frame tick, the game's random helpers and the countdown timer.
// All count whole milliseconds of frame time.
#pragma once

#include "engine/p_vector.h"

namespace game {

// The steady beat: a tick falls every 33 ms of frame time, at most one a frame.
struct FrameTick {
    int accumulatorMs = 0;
    bool tick = false;
};

const FrameTick& GetFrameTick();
void ResetFrameTick();
// Once a frame, before the windows' update pass.
void UpdateFrameTick();
// The same for a given frame time; UpdateFrameTick passes this frame's.
void AdvanceFrameTick(int frameMs);

// A random integer in [lo, hi - 1]; lo without drawing when the range is empty.
int RandomInt(int lo, int hi);
// The same from the effects' stream, for whatever only shows or sounds (a
// variant, a pause between flashes): the boards' draws stay where they were.
int EffectRandomInt(int lo, int hi);
// On a tick frame, a chance of EffectRandomBetween(0, n - 1) == k; always on
// a tick when n <= 1; never on other frames.
bool RandomChance(int n, int k);
// A point of the rectangle, offsets added to the first corner.
hgeVector RandomPointInRect(float x1, float y1, float x2, float y2);

// Counts down a number of milliseconds of frame time; embedded by value.
struct _COUNTDOWN_TIMER {
    bool running = false;
    int elapsed_ms = 0;
    int duration_ms = 0;
    bool done = false;

    void Start(int ms);
    void Restart();
    // Counts the new duration from zero; running and done stay.
    void SetDuration(int ms);
    void Finish();
    // True when not running or when it has just run out.
    bool Update();
    // The same for a given frame time.
    bool Update(int frameMs);
    bool IsDone() const { return done; }
};

}  // namespace game
