// The shell's window table: each window id's operations. Every window
// registers its own from its own file, so the passes and the shell reach
// a window only through its id.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

struct WindowOps {
    std::function<bool()> control, update, render;
    // Empty where the window's Open needs arguments only its callers know.
    std::function<void()> open, close;
};

// One window's registration, kept as a static object at the bottom of the
// window's own file. The game library is linked whole, so none is dropped.
class WindowRegistration {
public:
    WindowRegistration(int id, WindowOps ops);
};

// The live entry of an id 0 to 49 (an empty entry for others). Tests
// replace entries to watch the passes; ResetWindowOps puts back what the
// windows registered.
WindowOps& WindowOpsOf(int id);
void ResetWindowOps();

// What is wrong with the registrations of these ids: one line for each id
// registered twice, or with a missing pass operation. Empty when sound.
std::vector<std::string> WindowTableFaults(const std::vector<int>& ids);

}  // namespace game
