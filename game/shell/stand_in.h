// A plain labelled panel with buttons that lead where a player would expect,
// for a window that has no look of its own (the help window 18, which the
// game names but never opens), so that no screen traps a player. One Notice
// per window and run says that the window is drawn so.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {
namespace _STAND_IN {

struct Way {
    std::string label;
    std::function<void()> go;
    bool escape = false;  // Escape takes this way too
};

class Panel {
public:
    // A dialog: veil, panel, title and one button per way.
    Panel(int windowId, std::string title, std::vector<Way> ways);
    // A screen drawn under others (the city): its ground and its name only.
    Panel(int windowId, std::string title);

    // Clicks and Escape reach only the panel opened last of those still open,
    // and only while no transition runs; a button lights only then.
    bool TakesInput() const;
    bool Control();
    bool Render();

    // The button under the point, or -1.
    int ButtonAt(float x, float y) const;
    // Where a button lies (its centre), for those that click it.
    float ButtonX() const;
    float ButtonY(int way) const;
    int Id() const { return windowId_; }

private:
    int windowId_;
    std::string title_;
    std::vector<Way> ways_;
    bool ground_ = false;
};

// The window id of the panel that takes input now, or 0.
int TopPanel();
// Forgets which panels were opened and logged (tests).
void Reset();

}  // namespace _STAND_IN
}  // namespace game
