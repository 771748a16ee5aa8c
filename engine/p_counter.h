// Frame clock for frame-by-frame animation, described by COUNTER[id]: walks a
// frame number between two bounds, each frame lasting its own (possibly
// random) time, wrapping or swinging back, repeating inner loops
// (subcycles) and optionally ending on a stop frame.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace p_engine {

class Counter {
public:
    static constexpr int kMaxSteps = 1000;      // frames moved per frame time, at most
    static constexpr int kMaxFrames = 100;      // frame numbers 0..99 carry times
    static constexpr int kMaxSubcycles = 100;
    static constexpr int kNoStopFrame = -10000;
    enum Mode { kWrap = 0, kPingPong = 1 };
    enum Direction { kForward = 0, kBackward = 1 };

    struct Subcycle {
        int frame1 = 0, frame2 = 0;
        int repeatMin = 0, repeatMax = 0;
    };

    // Not set up, no subcycles.
    void Reset();
    // Reads COUNTER[id]; a missing descriptor is logged and changes nothing.
    void Load(const std::string& id);
    // Advances by the frame time of the engine.
    void Update();
    // Advances by the given milliseconds (Update with an explicit time).
    void Advance(int ms);

    int GetFrame() const { return setUp_ ? current_ : 0; }
    int GetPreviousFrame() const { return setUp_ ? previous_ : 0; }
    float GetFrameTime() const { return setUp_ ? static_cast<float>(FrameTime(TimeSlot(current_))) : 0.0f; }
    float GetElapsed() const { return setUp_ ? static_cast<float>(elapsed_) : 0.0f; }
    bool IsEnded() const { return ended_; }
    bool IsSetUp() const { return setUp_; }

private:
    // The descriptor's time range of each frame, shared by copies.
    struct TimeRanges {
        std::array<int, kMaxFrames> min{};
        std::array<int, kMaxFrames> max{};
    };

    // Takes a new time for every frame from the effects' random stream. The
    // draws are reserved at once and each read when its frame comes: a node
    // keeps no table of times, and the stream moves on as if all were drawn.
    void DrawFrameTimes();
    // The drawn time of a slot, in milliseconds.
    int FrameTime(int slot) const;
    void CheckSubcycles();
    static int TimeSlot(int frame) { return frame >= 0 && frame < kMaxFrames ? frame : 0; }

    std::vector<Subcycle> subcycles_;
    int active_ = -1;  // index into subcycles_, -1 none
    int repeatsLeft_ = 0;
    bool setUp_ = false;
    std::shared_ptr<const TimeRanges> ranges_;
    uint32_t draws_ = 0;  // the random state the frame times are drawn from
    // The last slot read and its time; -1 none since the last draw.
    mutable int readSlot_ = -1;
    mutable int readTime_ = 0;
    int mode_ = kWrap;
    int direction_ = kForward;
    int frame1_ = 0, frame2_ = 0;
    int start_ = 0;
    int current_ = 0, previous_ = 0;
    int stopFrame_ = kNoStopFrame;
    int stopCount_ = 0;
    int steps_ = 1;
    int backwardPercent_ = 100;
    int elapsed_ = 0;
    int stopHits_ = 0;
    bool ended_ = false;
};

}  // namespace p_engine
