#include "game/shell/game_time.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/p_core.h"
#include "engine/p_random_stream.h"

namespace game {

namespace {

constexpr int kTickMs = 33;

FrameTick g_tick;

}  // namespace

const FrameTick& GetFrameTick() { return g_tick; }

void ResetFrameTick() { g_tick = FrameTick(); }

void UpdateFrameTick() { AdvanceFrameTick(p_engine::GetFrameDeltaMs()); }

void AdvanceFrameTick(int frameMs) {
    g_tick.accumulatorMs += frameMs;
    // One tick a frame at most; a long frame's backlog falls in later frames.
    if (g_tick.accumulatorMs >= kTickMs) {
        g_tick.accumulatorMs -= kTickMs;
        g_tick.tick = true;
    } else {
        g_tick.tick = false;
    }
}

static int IntFrom(int (*between)(int, int), int lo, int hi) {
    // hi - 1 in 64 bits: hi may be INT_MIN.
    long long top = static_cast<long long>(hi) - 1;
    if (lo >= top) return lo;
    return between(lo, static_cast<int>(top));
}

int RandomInt(int lo, int hi) { return IntFrom(p_engine::RandomBetween, lo, hi); }

int EffectRandomInt(int lo, int hi) { return IntFrom(p_engine::EffectRandomBetween, lo, hi); }

bool RandomChance(int n, int k) {
    if (!g_tick.tick) return false;
    if (n <= 1) return true;
    return p_engine::EffectRandomBetween(0, n - 1) == k;
}

// Whole pixels between two coordinates; a difference beyond an int (or not
// a number) is held, never converted out of range.
static int Span(float from, float to) {
    constexpr float kMaxSpan = 1 << 30;
    const float d = std::fabs(to - from);
    if (!(d < kMaxSpan)) return d >= kMaxSpan ? static_cast<int>(kMaxSpan) : 0;
    return static_cast<int>(d);
}

hgeVector RandomPointInRect(float x1, float y1, float x2, float y2) {
    int w = Span(x1, x2);
    int h = Span(y1, y2);
    int dx = w - 1 > 0 ? p_engine::RandomBetween(0, w - 1) : 0;
    int dy = h - 1 > 0 ? p_engine::RandomBetween(0, h - 1) : 0;
    return hgeVector(x1 + static_cast<float>(dx), y1 + static_cast<float>(dy));
}

void _COUNTDOWN_TIMER::Start(int ms) {
    running = true;
    done = false;
    elapsed_ms = 0;
    duration_ms = ms;
}

void _COUNTDOWN_TIMER::Restart() {
    running = true;
    done = false;
    elapsed_ms = 0;
}

void _COUNTDOWN_TIMER::SetDuration(int ms) {
    elapsed_ms = 0;
    duration_ms = ms;
}

void _COUNTDOWN_TIMER::Finish() {
    running = false;
    done = true;
    elapsed_ms = duration_ms;
}

bool _COUNTDOWN_TIMER::Update() { return Update(p_engine::GetFrameDeltaMs()); }

bool _COUNTDOWN_TIMER::Update(int frameMs) {
    if (!running) return true;
    // Wide: a duration may be as long as an int allows.
    elapsed_ms = static_cast<int>(std::clamp(static_cast<long long>(elapsed_ms) + frameMs,
                                             static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
    if (elapsed_ms > duration_ms) {
        running = false;
        done = true;
        return true;
    }
    return false;
}

}  // namespace game
