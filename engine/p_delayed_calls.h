// Callbacks run once after a delay, advanced by their owner once a frame.
#pragma once

#include <functional>
#include <vector>

namespace p_engine {

class DelayedCalls {
public:
    using Callback = std::function<void()>;

    // Runs `callback` in the update in which `delayMs` has run out.
    void Add(Callback callback, int delayMs);
    // Advances by dt seconds (negative: this frame's delta) and runs what came
    // due, in the order added. Callbacks may add to or clear this list.
    void Update(float dt);
    // Drops every waiting entry without running it.
    void Clear();

    size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        float secondsLeft;
        Callback callback;
    };
    // Removes the entries that ran among the first `walked` ones.
    void RemoveRun(size_t walked);

    std::vector<Entry> entries_;
    // Bumped by Clear, so an update can tell that a callback cleared the list.
    unsigned generation_ = 0;
};

}  // namespace p_engine
