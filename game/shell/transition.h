// Screen transitions: a covering effect over the whole screen, an action at
// its end that closes the old windows and opens the new ones, then an
// uncovering effect. A code 0 to 60 names the effect, the action and the
// sounds. At most one transition runs at a time.
#pragma once

#include <memory>

namespace p_engine {
class Node;
}

namespace game {
namespace _TRANSITION {

constexpr int kFirstCode = 0;
constexpr int kLastCode = 60;

// Starts a transition unless one runs; a request while one runs is dropped.
// A code outside 0 to 60 is logged and ignored.
void Start(int code);
// Once a frame (frame callback, after the control pass and the tick, before
// the window updates): ends a finished phase and runs the mid-point action.
void Update();
// Render callback, after the windows and before the cursor layer: advances
// and draws the effect node while a phase runs.
void Render();
// Back to idle; the code and the node stay.
bool Reset();

// Either phase runs.
bool IsRunning();
// The covering phase runs: no window gets input.
bool IsStarting();

// The code of the running or last transition.
int GetCode();
// The effect node of the current phase (kept after the end).
const std::shared_ptr<p_engine::Node>& GetNode();

}  // namespace _TRANSITION
}  // namespace game
