/*
 * Drives a frame counter for animations, loaded from a COUNTER entry in the engine's Lua state and
 * stepped by frame time. Load reads the descriptor's numbered fields in a fixed order, clamps what
 * it reads, and reserves one random draw per frame slot from the effect random stream. Advance
 * spends elapsed milliseconds frame by frame, applying subcycles, wrap or ping-pong at the range
 * ends, and the stop frame. Reset leaves the counter idle until the next successful Load.
 */
#include "engine/p_counter.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_random_stream.h"

namespace p_engine {

namespace {

const char* const kSource = "p_counter";
const int kLuaNumber = 3;

// Data numbers as ints without undefined casts of huge values.
int ReadInt(const Lua::StackValue& v) {
    const double d = v.ToNumber();
    // Catches NaN as well as values at or below INT_MIN, since every comparison with NaN is false;
    // NaN gives 0.
    if (!(d > INT_MIN)) return d != d ? 0 : INT_MIN;
    if (d >= INT_MAX) return INT_MAX;
    return static_cast<int>(d);
}

}  // namespace

// Advance does nothing while setUp_ is false.
void Counter::Reset() {
    setUp_ = false;
    subcycles_.clear();
    active_ = -1;
}

// A missing descriptor leaves every member as it was, so a counter loaded before keeps running.
void Counter::Load(const std::string& id) {
    Lua::StackValue all = Lua::GetEngineLuaState()->GetGlobal("COUNTER");
    if (!all.IsTable() || !all.GetField(id).IsTable()) {
        P_LOG(LOG_ERROR, kSource, boost::format("counter descriptor [%1%] not found") % id);
        return;
    }
    Lua::StackValue desc = all.GetField(id);
    // k walks the descriptor's array part; every read advances it, so the field order below is the
    // data format.
    int k = 1;
    auto next = [&]() { return ReadInt(desc.GetIndex(k++)); };

    mode_ = next();
    direction_ = next();
    frame1_ = next();
    frame2_ = next();
    start_ = next();
    stopFrame_ = next();
    stopCount_ = next();
    steps_ = next();
    // Each step is walked one by one every time a frame's time runs out.
    if (steps_ < 0 || steps_ > kMaxSteps) {
        const int held = std::clamp(steps_, 0, kMaxSteps);
        P_LOG(LOG_ERROR, kSource,
              boost::format("counter [%1%]: steps %2% outside 0 to %3%; %4% used") % id % steps_ % kMaxSteps % held);
        steps_ = held;
    }
    // Without ranges, each frame entry has one time (min equals max) and the list holds pairs;
    // with ranges it holds triples.
    const bool ranges = desc.GetIndex(k++).ToBool();
    auto times = std::make_shared<TimeRanges>();
    const int defaultMin = next();
    times->min.fill(defaultMin);
    times->max.fill(ranges ? next() : defaultMin);

    for (int i = 0; i < kMaxFrames; ++i) {
        if (desc.GetIndex(k).Type() != kLuaNumber) break;
        const int frame = next();
        // A frame number of 1000 or more marks the end of the list; a non-number ends it too.
        if (frame >= 1000) break;
        const int lo = next();
        const int hi = ranges ? next() : lo;
        // Only frames 0..99 have times; an entry for any other frame is
        // skipped whole so the list stays in step.
        if (frame < 0 || frame >= kMaxFrames) {
            P_LOG(LOG_WARNING, kSource,
                  boost::format("counter [%1%]: no frame time for frame %2% (0..99)") % id % frame);
            continue;
        }
        times->min[frame] = lo;
        times->max[frame] = hi;
    }
    ranges_ = std::move(times);
    Lua::StackValue percent = desc.GetIndex(k);
    // The number after the list, if any, scales backward frame times; 100 leaves them as drawn.
    backwardPercent_ = percent.Type() == kLuaNumber ? ReadInt(percent) : 100;

    current_ = previous_ = start_;
    setUp_ = true;
    elapsed_ = 0;
    stopHits_ = 0;
    active_ = -1;
    ended_ = false;

    subcycles_.clear();
    Lua::StackValue list = desc.GetField("subcycles");
    if (list.IsTable()) {
        const int n = list.Length();
        if (n > kMaxSubcycles) {
            P_LOG(LOG_WARNING, kSource,
                  boost::format("counter [%1%]: %2% subcycles, only the first %3% are used") % id % n %
                      kMaxSubcycles);
        }
        for (int i = 1; i <= std::min(n, kMaxSubcycles); ++i) {
            Lua::StackValue entry = list.GetIndex(i);
            if (!entry.IsTable()) continue;
            Subcycle s;
            s.frame1 = ReadInt(entry.GetField("frame1"));
            s.frame2 = ReadInt(entry.GetField("frame2"));
            s.repeatMin = ReadInt(entry.GetField("repeat_min"));
            s.repeatMax = ReadInt(entry.GetField("repeat_max"));
            // Swapping accepts either order; clamping then keeps the loop inside the counter's own
            // frame1_ to frame2_.
            if (s.frame1 > s.frame2) std::swap(s.frame1, s.frame2);
            if (s.repeatMin > s.repeatMax) std::swap(s.repeatMin, s.repeatMax);
            s.frame1 = std::max(s.frame1, frame1_);
            s.frame2 = std::min(s.frame2, frame2_);
            subcycles_.push_back(s);
        }
    }
    DrawFrameTimes();
}

// Reserving kMaxFrames draws fixes each slot's time until the next redraw, and readSlot_ = -1
// drops the cached time.
void Counter::DrawFrameTimes() {
    draws_ = ReserveEffectRandomDraws(kMaxFrames);
    readSlot_ = -1;
}

int Counter::FrameTime(int slot) const {
    // Only the last slot read is cached; its draw stays the same, so rereading it gives the same
    // time.
    if (slot == readSlot_) return readTime_;
    const int lo = ranges_->min[static_cast<size_t>(slot)], max = ranges_->max[static_cast<size_t>(slot)];
    // The draw is inclusive, so for min 100 and max 150 a time from 100 to 151 comes out; a draw
    // of 120 going backward at 50 percent gives 60.
    const int hi = max < INT_MAX ? max + 1 : INT_MAX;
    long long t = ReservedRandomBetween(draws_, static_cast<uint32_t>(slot), lo, hi);
    // The direction only turns where the times are drawn anew.
    if (direction_ == kBackward && backwardPercent_ != 100) t = t * backwardPercent_ / 100;
    // A frame takes at least a millisecond: frames of no time would let
    // one update step forever.
    readTime_ = static_cast<int>(std::min<long long>(std::max<long long>(t, 1), INT_MAX));
    readSlot_ = slot;
    return readTime_;
}

// Only the first subcycle whose entry frame matches counts, even if it draws zero repeats. For
// frame1 3, frame2 5 and two repeats moving forward, frames run 3,4,5,3,4,5,3,4,5,6.
void Counter::CheckSubcycles() {
    if (active_ >= 0) return;
    const bool forward = direction_ == kForward;
    for (size_t i = 0; i < subcycles_.size(); ++i) {
        const Subcycle& s = subcycles_[i];
        if (current_ != (forward ? s.frame2 : s.frame1)) continue;
        repeatsLeft_ = EffectRandomBetween(s.repeatMin, s.repeatMax);
        if (repeatsLeft_ > 0) active_ = static_cast<int>(i);
        return;
    }
}

void Counter::Update() { Advance(GetFrameDeltaMs()); }

void Counter::Advance(int ms) {
    if (!setUp_ || ended_) return;
    elapsed_ += ms;
    // Nothing moves until the elapsed time exceeds the current frame's time.
    if (elapsed_ <= FrameTime(TimeSlot(current_))) return;
    int f;
    do {
        previous_ = current_;
        f = TimeSlot(current_);
        elapsed_ -= FrameTime(f);
        // Every time period consumed moves the counter steps_ frames.
        for (int step = 0; step < steps_; ++step) {
            const bool forward = direction_ == kForward;
            current_ += forward ? 1 : -1;

            if (active_ >= 0) {
                const Subcycle& s = subcycles_[active_];
                if (forward && current_ > s.frame2) {
                    // Stepping past the subcycle end jumps back while a repeat remains; at -1 the
                    // subcycle ends and the frame stays past its end.
                    if (--repeatsLeft_ >= 0) current_ = s.frame1;
                } else if (!forward && current_ < s.frame1) {
                    if (--repeatsLeft_ >= 0) current_ = s.frame2;
                }
                if (repeatsLeft_ < 0) active_ = -1;
            }
            CheckSubcycles();

            if (forward && current_ > frame2_) {
                if (mode_ == kWrap) {
                    current_ = frame1_;
                } else if (mode_ == kPingPong) {
                    direction_ = kBackward;
                    current_ = frame2_ - 1;
                }
                // After a wrap or turn, frame times are drawn anew, as the backward scaling is
                // applied only on new draws.
                DrawFrameTimes();
            } else if (!forward && current_ < frame1_) {
                if (mode_ == kWrap) {
                    current_ = frame2_;
                } else if (mode_ == kPingPong) {
                    direction_ = kForward;
                    current_ = frame1_ + 1;
                }
                DrawFrameTimes();
            }
            CheckSubcycles();

            // The counter ends on the stopCount_-th arrival at the stop frame, leaving the rest of
            // the time unspent.
            if (stopFrame_ != kNoStopFrame && current_ == stopFrame_) {
                if (++stopHits_ >= stopCount_) {
                    ended_ = true;
                    return;
                }
            }
        }
    } while (elapsed_ > FrameTime(f));
}

}  // namespace p_engine
