#include "engine/p_delayed_calls.h"

#include <algorithm>

#include "engine/p_core.h"

namespace p_engine {

void DelayedCalls::Add(Callback callback, int delayMs) {
    entries_.push_back(Entry{static_cast<float>(delayMs) * 0.001f, std::move(callback)});
}

void DelayedCalls::Update(float dt) {
    if (dt < 0) dt = GetFrameDelta();
    unsigned generation = generation_;
    // By index against the current size: a callback may append (reached by
    // this walk) or clear the list (the walk ends with the list).
    for (size_t i = 0; i < entries_.size(); ++i) {
        entries_[i].secondsLeft -= dt;
        if (entries_[i].secondsLeft > 0) continue;
        // Taken out first: the callback may grow the vector and move the
        // entry; a run entry is removed below and never runs again.
        Callback callback = std::move(entries_[i].callback);
        try {
            callback();
        } catch (...) {
            // The entries that ran (this one included) leave the list, so the
            // next update goes on with the rest; the caller sees the error.
            if (generation == generation_) RemoveRun(i + 1);
            throw;
        }
        if (generation != generation_) return;  // cleared; entries added since are new and waiting
    }
    RemoveRun(entries_.size());
}

void DelayedCalls::RemoveRun(size_t walked) {
    auto end = entries_.begin() + static_cast<std::ptrdiff_t>(walked);
    entries_.erase(std::remove_if(entries_.begin(), end, [](const Entry& e) { return e.secondsLeft <= 0; }), end);
}

void DelayedCalls::Clear() {
    entries_.clear();
    ++generation_;
}

}  // namespace p_engine
