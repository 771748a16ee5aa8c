// The shell's window table: each window id's operations. Every window
// registers its own from its own file, so the passes and the shell reach
// a window only through its id.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

// How the window on top shares the frame's clicks and keys. The window
// drawn on top takes them all; the ground beneath everything (the city)
// takes them too where the window on top lets it.
enum class InputLayer {
    kTakesAll,           // dialogs and screens
    kLetsGroundThrough,  // screens over the city that leave it its input (main menu, map interface, view mode, tips)
    kGround,             // the city itself
};

struct WindowOps {
    std::function<bool()> control, update, render;
    // Empty where the window's Open needs arguments only its callers know.
    std::function<void()> open, close;
    InputLayer input = InputLayer::kTakesAll;
    // Its Control lets a shown tip's pointed-at buttons take input (and
    // close the tip); the tip window on top lets this window's Control run.
    bool pointedAtUnderTips = false;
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
